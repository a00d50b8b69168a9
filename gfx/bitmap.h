#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/geometry.h"
#include "gfx/color.h"

namespace ko {

enum class decode_result {
    unknown_format = -1,
    ok,
    short_header,
    not_bmp,
    unsupported,
    bad_size,  // no pixels, or more than bitmap::max_pixels
    truncated,
};

// A 32-bit image in memory: top row first, no padding between rows.
class bitmap {
public:
    static constexpr std::int64_t max_pixels = 1 << 25;  // 128 MB, which a 32-bit host may just be able to spare

    static constexpr bool valid_size(int width, int height) {
        return width > 0 && height > 0 && std::int64_t{width} * height <= max_pixels;
    }

    bitmap() = default;
    bitmap(int width, int height) { allocate(width, height); }

    // Fills the image with transparent black. False, leaving it empty, when the size is not a valid one.
    bool allocate(int width, int height);
    void free_pixels() { *this = {}; }

    bool allocated() const { return !pixels_.empty(); }
    int width() const { return allocated() ? size_.x : 0; }
    int height() const { return allocated() ? size_.y : 0; }
    point size() const { return {width(), height()}; }

    std::span<packed_color> pixels() { return pixels_; }
    std::span<const packed_color> pixels() const { return pixels_; }
    std::span<packed_color> row(int y) { return pixels().subspan(y * size_.x, size_.x); }
    std::span<const packed_color> row(int y) const { return pixels().subspan(y * size_.x, size_.x); }

    void and_pixels(std::uint32_t mask);
    void or_pixels(std::uint32_t mask);
    void flip_vertical();

    // These read BMP and TGA files, and leave the bitmap as it was when they fail.
    decode_result load_file(const std::string& path);
    decode_result decode(byte_span data);
    decode_result decode_bmp(byte_span data);
    decode_result decode_tga(byte_span data);

    // The rows go out top row first either way: `top_left` only sets the flag that tells a reader so.
    bool save_tga_rle(const std::string& path, bool top_left) const;

private:
    std::vector<packed_color> pixels_;
    point size_;
};

}  // namespace ko
