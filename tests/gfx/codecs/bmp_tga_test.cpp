/*
 * Builds small BMP and TGA files in memory and checks what the decoder makes of them, and which
 * packets the TGA writer cuts. bmp_file and tga_file write a header from their arguments and
 * append the caller's bytes, so a test can pair a true or a lying header with its data. Both kinds
 * go through bitmap::decode, which has to tell the formats apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/codecs/tga.h"

namespace ko {
namespace {

using pixel_list = std::vector<packed_color>;

pixel_list pixels_of(const bitmap& image) { return {image.pixels().begin(), image.pixels().end()}; }

// The pixel data starts after 54 bytes of headers and 4 for each palette entry, so at 62 with two
// entries. The size is written unchecked.
byte_buffer bmp_file(point size, std::uint16_t bits, const pixel_list& palette, const byte_buffer& rows) {
    byte_buffer file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0};
    byte_writer out(file);
    for (const int field : {54 + 4 * static_cast<int>(palette.size()), 40, size.x, size.y}) out.u32(field);
    out.u16(1);
    out.u16(bits);
    // Zeroes the last 24 header bytes, so that the palette starts at 54.
    file.resize(54);
    for (const packed_color entry : palette) out.u32(entry);
    out.bytes(rows);
    return file;
}

byte_buffer tga_file(std::uint8_t type, point size, std::uint8_t bits, std::uint8_t descriptor,
                     const byte_buffer& data) {
    // With an identifier of one byte and a colour map of two, which the reader must step over.
    byte_buffer file = {1, 1, type, 0, 0, 1, 0, 16, 0, 0, 0, 0};
    byte_writer out(file);
    out.u16(size.x);
    out.u16(size.y);
    out.bytes(byte_buffer{bits, descriptor, 9, 9, 9});
    out.bytes(data);
    return file;
}

TEST(bmp_and_tga, decode_every_depth_and_fail_when_cut_short) {
    constexpr packed_color a = 0x11223344, b = 0xaabbccdd;
    // BMP rows lie bottom up, padded to 4 bytes: in the first case 0x80, 0 is the lower row, and
    // 0x40, 0x80 sets pixels 1 and 8 of the upper one. The 16-bit TGA bytes 0x1f, 0xfc make
    // 0xfc1f, where a five-bit 31 becomes 0xf8 and the top bit an alpha of 0xff.
    const std::pair<byte_buffer, pixel_list> cases[] = {
        {bmp_file({9, 2}, 1, {a, b}, {0x80, 0, 9, 9, 0x40, 0x80}),
         {a, b, a, a, a, a, a, a, b, b, a, a, a, a, a, a, a, a}},
        {bmp_file({3, 1}, 4, {a, b}, {0x10, 0x10}), {b, a, b}},
        {bmp_file({1, 2}, 8, {a, b}, {0, 9, 9, 9, 1}), {b, a}},
        {bmp_file({1, 2}, 24, {}, {1, 2, 3, 9, 4, 5, 6}), {0x060504, 0x030201}},
        {bmp_file({1, 1}, 32, {}, {1, 2, 3, 4}), {0x04030201}},
        {tga_file(2, {2, 1}, 16, 0, {0x1f, 0xfc, 0xe0, 0x03}), {0xfff800f8, 0x0000f800}},
        {tga_file(2, {1, 2}, 24, 0x28, {1, 2, 0x83, 4, 5, 6}), {0xff830201, 0xff060504}},
        {tga_file(10, {1, 3}, 32, 0x08, {0x81, 1, 0, 0, 0, 0x00, 2, 0, 0, 0}), {2, 1, 1}},
        {tga_file(10, {2, 1}, 32, 0, {0xff, 7, 0, 0, 0}), {7, 7}},  // the run is too long
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(file));
        bitmap image;
        // Each shorter prefix has to fail, so a case must not end in spare bytes.
        for (std::size_t size = 0; size < file.size(); ++size) {
            EXPECT_NE(image.decode({file.data(), size}), decode_result::ok) << size;
        }
        EXPECT_FALSE(image.allocated());
        EXPECT_EQ(image.decode(file), decode_result::ok);
        EXPECT_EQ(pixels_of(image), expected);
    }
}

TEST(bmp_and_tga, refuse_unsupported_and_lying_headers) {
    const byte_buffer data(16, 0xff);
    // Palette index 0xff would lie at 54 + 4 * 255 = 1074 in a file of 74 bytes.
    const std::pair<byte_buffer, decode_result> cases[] = {
        {bmp_file({1, 1}, 16, {}, data), decode_result::unsupported},
        {bmp_file({1, -1}, 24, {}, data), decode_result::bad_size},
        {bmp_file({65536, 65536}, 32, {}, data), decode_result::bad_size},
        {bmp_file({5000, 5000}, 1, {}, data), decode_result::truncated},
        {bmp_file({1, 1}, 8, {0}, data), decode_result::truncated},  // the palette entry lies beyond the file
        {tga_file(1, {1, 1}, 24, 0, data), decode_result::unsupported},
        {tga_file(2, {1, 1}, 8, 0, data), decode_result::unsupported},
        {tga_file(10, {65535, 65535}, 32, 0, data), decode_result::bad_size},
        {tga_file(10, {5000, 5000}, 32, 0, data), decode_result::truncated},
        {tga_file(2, {0, 1}, 32, 0, data), decode_result::unknown_format},
    };
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(bitmap().decode(file), expected) << testing::PrintToString(file);
}

TEST(tga_writer, cuts_pixels_into_packets) {
    // A packet's first byte is its pixel count less one, with the top bit set for a run: 130 equal
    // pixels give 0xff for 128 and 0x81 for 2.
    const std::pair<pixel_list, byte_buffer> cases[] = {
        {pixel_list(130, 5), {0xff, 5, 0, 0, 0, 0x81, 5, 0, 0, 0}},
        {pixel_list(129, 5), {0xff, 5, 0, 0, 0, 0x00, 5, 0, 0, 0}},
        {{1, 2, 3, 3}, {0x01, 1, 0, 0, 0, 2, 0, 0, 0, 0x81, 3, 0, 0, 0}},
        {{1, 2, 3}, {0x01, 1, 0, 0, 0, 2, 0, 0, 0, 0x00, 3, 0, 0, 0}},
    };
    for (const auto& [pixels, packets] : cases) {
        bitmap image(static_cast<int>(pixels.size()), 1);
        std::ranges::copy(pixels, image.pixels().begin());
        // The width gets one byte here, so a case must stay below 256 pixels.
        byte_buffer expected = {0, 0, 10, 0, 0, 0, 0, 32, 0, 0, 0, 0, std::uint8_t(pixels.size()), 0, 1, 0, 32, 0x20};
        byte_writer(expected).bytes(packets);
        EXPECT_EQ(tga_encode_rle(image, true), expected);
    }
}

}  // namespace
}  // namespace ko
