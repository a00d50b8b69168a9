#include "gfx/bitmap.h"

#include <algorithm>

#include "core/files.h"
#include "gfx/codecs/bmp.h"
#include "gfx/codecs/tga.h"

namespace ko {

bool bitmap::allocate(int width, int height) {
    free_pixels();
    if (!valid_size(width, height)) return false;
    pixels_.resize(width * height);
    size_ = {width, height};
    return true;
}

void bitmap::and_pixels(std::uint32_t mask) {
    for (packed_color& pixel : pixels_) pixel &= mask;
}

void bitmap::or_pixels(std::uint32_t mask) {
    for (packed_color& pixel : pixels_) pixel |= mask;
}

void bitmap::flip_vertical() {
    for (int y = 0; y < height() / 2; ++y) std::ranges::swap_ranges(row(y), row(height() - 1 - y));
}

decode_result bitmap::load_file(const std::string& path) { return decode(file_blob(path).bytes()); }

decode_result bitmap::decode(byte_span data) {
    if (bmp_check_header(data)) return decode_bmp(data);
    return tga_check_header(data) ? decode_tga(data) : decode_result::unknown_format;
}

bool bitmap::save_tga_rle(const std::string& path, bool top_left) const {
    if (width() > tga_max_side || height() > tga_max_side) return false;
    return save_file(path, tga_encode_rle(*this, top_left), if_exists::replace);
}

}  // namespace ko
