// Uncompressed, bottom-up BMP files. A palette is expected right after the classic 40-byte information header.
#include "gfx/codecs/bmp.h"

#include <utility>

#include "gfx/bitmap.h"

namespace ko {
namespace {

constexpr std::size_t header_size = 54;

struct bmp_header {
    std::uint32_t data_offset;
    int width;
    int height;
    int bits_per_pixel;

    std::size_t row_bytes() const { return (static_cast<std::size_t>(width) * bits_per_pixel + 7) / 8; }
    std::size_t stride() const { return (row_bytes() + 3) / 4 * 4; }
    std::size_t data_size() const { return stride() * (height - 1) + row_bytes(); }  // the last padding may be missing
};

bmp_header read_header(byte_reader& reader) {
    bmp_header header;
    reader.seek(10);
    header.data_offset = reader.u32();
    reader.seek(18);
    header.width = reader.i32();
    header.height = reader.i32();
    reader.seek(28);
    header.bits_per_pixel = reader.u16();
    return header;
}

bool supported_depth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

void read_direct_row(byte_reader& source, int bits, std::span<packed_color> row) {
    for (packed_color& pixel : row) pixel = bits == 32 ? source.u32() : source.u24();
}

void read_indexed_row(byte_reader& source, byte_reader& palette, int bits, std::span<packed_color> row) {
    unsigned byte = 0;
    int bits_left = 0;
    for (packed_color& pixel : row) {
        if (bits_left == 0) {
            byte = source.u8();
            bits_left = 8;
        }
        bits_left -= bits;
        palette.seek(4 * (byte >> bits_left & ((1u << bits) - 1)));
        pixel = palette.u32();
    }
}

}  // namespace

bool bmp_check_header(byte_span data) { return data.size() >= header_size && as_text(data).starts_with("BM"); }

decode_result bitmap::decode_bmp(byte_span data) {
    if (data.size() < header_size) return decode_result::short_header;
    if (!bmp_check_header(data)) return decode_result::not_bmp;
    byte_reader reader(data);
    const bmp_header header = read_header(reader);
    const int bits = header.bits_per_pixel;
    if (!supported_depth(bits)) return decode_result::unsupported;
    if (!valid_size(header.width, header.height)) return decode_result::bad_size;
    reader.seek(header.data_offset);
    if (reader.remaining() < header.data_size()) return decode_result::truncated;

    byte_reader palette(data.subspan(header_size));
    bitmap image(header.width, header.height);
    for (int y = 0; y < header.height; ++y) {
        reader.seek(header.data_offset + y * header.stride());
        const auto target = image.row(header.height - 1 - y);
        if (bits > 8) {
            read_direct_row(reader, bits, target);
        } else {
            read_indexed_row(reader, palette, bits, target);
        }
    }
    if (palette.failed()) return decode_result::truncated;
    *this = std::move(image);
    return decode_result::ok;
}

}  // namespace ko
