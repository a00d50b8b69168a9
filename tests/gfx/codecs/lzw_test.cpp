#include "gfx/codecs/lzw.h"

#include <gtest/gtest.h>

namespace ko {
namespace {

TEST(lzw, decodes_short_streams) {
    EXPECT_EQ(lzw_decode({}), byte_buffer());
    EXPECT_EQ(lzw_decode(byte_buffer{0x20, 0x90, 0xa0, 0x00}), (byte_buffer{'A', 'B', 'A', 'B'}));
    EXPECT_EQ(lzw_decode(byte_buffer{0x20, 0xc0, 0x00}), (byte_buffer{'A', 'A', 'A'}));  // a code used as it is defined
    EXPECT_EQ(lzw_decode(byte_buffer{0x20}), byte_buffer{'A'});                          // completed with a one
    EXPECT_EQ(lzw_decode(byte_buffer{0b001'000'10, 0b0'001'0001}, 1), byte_buffer{0b101011'00});
}

TEST(lzw, starts_over_when_the_dictionary_is_full) {
    // The codes 1, 2, 4 fill a dictionary of 7. After that, in 3, 4, the code 4 has a new meaning.
    EXPECT_EQ(lzw_decode(byte_buffer{0b001'010'10, 0b0'011'100'0}, 2, 7), (byte_buffer{0b01'10'01'10, 0b11'11'11'00}));
}

TEST(lzw, refuses_undefined_codes) {
    EXPECT_EQ(lzw_decode(byte_buffer{0x80, 0x00}), std::nullopt);
    EXPECT_EQ(lzw_decode(byte_buffer{0x20, 0xc0, 0x40, 0x00, 0x00}), std::nullopt);
}

TEST(lzw, refuses_to_expand_without_bound) {
    // Each code is the one being defined, and so a symbol longer than the last.
    byte_buffer stream(20000);
    std::size_t position = 9;
    for (unsigned code = 256; position + 16 < stream.size() * 8; ++code) {
        for (int bit = std::bit_width(code + 1) - 1; bit >= 0; --bit, ++position) {
            stream[position / 8] |= (code >> bit & 1) << (7 - position % 8);
        }
    }
    EXPECT_GT(lzw_decode({stream.data(), 2000}).value().size(), 1'000'000u);
    EXPECT_FALSE(lzw_decode(stream));
}

}  // namespace
}  // namespace ko
