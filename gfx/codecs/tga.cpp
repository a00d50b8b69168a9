// True-colour TGA files, plain and run-length encoded.
#include "gfx/codecs/tga.h"

#include <algorithm>
#include <utility>

namespace ko {
namespace {

enum image_type { true_color = 2, run_length = 10 };

constexpr std::size_t header_size = 18;
constexpr std::uint8_t top_left_flag = 0x20;
constexpr std::uint8_t run_flag = 0x80;
constexpr std::size_t max_packet_pixels = 128;

struct tga_header {
    int map_type;
    int type;
    std::size_t data_offset;
    int width;
    int height;
    int bits_per_pixel;
    bool top_left;

    int pixel_bytes() const { return bits_per_pixel / 8; }

    // Map type 1 passes because read_header() steps over the colour map. The depths are those
    // tga_read_pixel() can tell apart: it takes every count but 3 and 4 for 2 bytes.
    bool supported() const {
        return (type == true_color || type == run_length) && map_type <= 1 &&
               (bits_per_pixel == 16 || bits_per_pixel == 24 || bits_per_pixel == 32);
    }

    // A lower bound, so that decode_tga() can refuse short data before it allocates the image.
    // Run-length data needs at least a head and one pixel for each full 128 pixels: 100 x 100
    // pixels of 4 bytes give 10000 / 128 = 78 packets of 5 bytes, or 390.
    std::size_t least_data_size() const {
        const std::size_t pixels = width * height;
        return type == run_length ? pixels / max_packet_pixels * (1 + pixel_bytes()) : pixels * pixel_bytes();
    }
};

// The reads must keep the order of the fields in the file, as each moves the reader on.
tga_header read_header(byte_span data) {
    byte_reader reader(data);
    tga_header header;
    header.data_offset = header_size + reader.u8();  // past the identifier
    header.map_type = reader.u8();
    header.type = reader.u8();
    reader.skip(2);  // first map entry
    const std::size_t map_length = reader.u16();
    const std::size_t map_entry_bytes = reader.u8() / 8;
    if (header.map_type == 1) header.data_offset += map_length * map_entry_bytes;
    reader.skip(4);  // origin
    header.width = reader.u16();
    header.height = reader.u16();
    header.bits_per_pixel = reader.u8();
    header.top_left = reader.u8() & top_left_flag;
    return header;
}

// Writes exactly header_size bytes. Both sides must fit in 16 bits, as the casts drop the rest.
void write_header(byte_writer& out, point size, bool top_left) {
    out.u8(0);  // no identifier
    out.u8(0);  // no colour map
    out.u8(run_length);
    out.u32(0);  // first map entry and map length
    out.u8(32);  // bits per map entry
    out.u32(0);  // origin
    out.u16(static_cast<std::uint16_t>(size.x));
    out.u16(static_cast<std::uint16_t>(size.y));
    out.u8(32);  // bits per pixel
    out.u8(top_left ? top_left_flag : 0);
}

void read_pixels(byte_reader& reader, int pixel_bytes, std::span<packed_color> pixels) {
    for (packed_color& pixel : pixels) pixel = tga_read_pixel(reader, pixel_bytes);
}

void read_packets(byte_reader& reader, int pixel_bytes, std::span<packed_color> pixels) {
    while (!pixels.empty() && !reader.failed()) {
        const std::uint8_t head = reader.u8();
        // The low seven bits hold the count less one, so a head of 0x82 is a run of 3 pixels. A
        // packet that reaches past the image is cut to what is left, which keeps subspan() in
        // range.
        const auto packet = pixels.first(std::min(head % max_packet_pixels + 1, pixels.size()));
        if (head & run_flag) {
            std::ranges::fill(packet, tga_read_pixel(reader, pixel_bytes));
        } else {
            read_pixels(reader, pixel_bytes, packet);
        }
        pixels = pixels.subspan(packet.size());
    }
}

// Writes the packet that `pixels` start with, and answers how many it covers.
std::size_t write_packet(byte_writer& out, std::span<const packed_color> pixels) {
    const bool is_run = pixels.size() > 1 && pixels[0] == pixels[1];
    const auto joins = [&](std::size_t i) {
        // A raw packet stops before two equal pixels so that they can start a run: A B C C C
        // becomes a raw packet of 2 and a run of 3.
        return is_run ? i < pixels.size() && pixels[i] == pixels[0]
                      : i + 1 < pixels.size() && pixels[i] != pixels[i + 1];
    };
    // At least one pixel, so that the loop in tga_encode_rle() advances, and at most 128, so that
    // count - 1 leaves the bit of run_flag free.
    std::size_t count = 1;
    while (count < max_packet_pixels && joins(count)) ++count;

    out.u8(static_cast<std::uint8_t>((is_run ? run_flag : 0) + count - 1));
    for (const packed_color pixel : pixels.first(is_run ? 1 : count)) out.u32(pixel);
    return count;
}

}  // namespace

bool tga_check_header(byte_span data) {
    const tga_header header = read_header(data);
    // The offset is at least 18, so data shorter than a header is refused too.
    return data.size() > header.data_offset && header.pixel_bytes() >= 1 && header.width > 0 && header.height > 0;
}

packed_color tga_read_pixel(byte_reader& reader, int byte_count) {
    if (byte_count == 4) return reader.u32();
    if (byte_count == 3) return 0xff000000 | reader.u24();
    const std::uint32_t argb1555 = reader.u16();
    // Five bits go to the top of each byte and the low three stay zero, so 31 becomes 248.
    return (argb1555 & 0x8000 ? 0xff000000 : 0) | (argb1555 & 0x7c00) << 9 | (argb1555 & 0x03e0) << 6 |
           (argb1555 & 0x001f) << 3;
}

decode_result bitmap::decode_tga(byte_span data) {
    if (data.size() < header_size) return decode_result::short_header;
    const tga_header header = read_header(data);
    if (!header.supported()) return decode_result::unsupported;
    if (!valid_size(header.width, header.height)) return decode_result::bad_size;
    byte_reader reader(data);
    reader.seek(header.data_offset);
    if (reader.remaining() < header.least_data_size()) return decode_result::truncated;

    bitmap image(header.width, header.height);
    (header.type == run_length ? read_packets : read_pixels)(reader, header.pixel_bytes(), image.pixels());
    // Run-length data can meet the lower bound and still end early. The bitmap keeps its old
    // content on every failure, since `image` is moved in last.
    if (reader.failed()) return decode_result::truncated;
    if (!header.top_left) image.flip_vertical();
    *this = std::move(image);
    return decode_result::ok;
}

byte_buffer tga_encode_rle(const bitmap& image, bool top_left) {
    byte_buffer file;
    byte_writer out(file);
    write_header(out, image.size(), top_left);
    for (auto rest = image.pixels(); !rest.empty();) rest = rest.subspan(write_packet(out, rest));
    return file;
}

}  // namespace ko
