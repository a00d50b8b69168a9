// The JPEG fixtures come from `cjpeg`, and each BMP is what `djpeg -dct float -nosmooth` makes of its namesake.
#include "gfx/codecs/jpeg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/files.h"

namespace ko {
namespace {

// A blob kept in a variable, as good is below, can serve its bytes to several calls.
file_blob fixture(const std::string& name) { return file_blob(ZEMU_TESTS_FOLDER "gfx/fixtures/" + name); }

TEST(jpeg, agrees_with_an_outside_decoder) {
    // The file with restart markers shares its reference with 2x2.jpg, since the markers must not
    // change the picture.
    const std::pair<const char*, const char*> cases[] = {{"1x1.jpg", "1x1.bmp"},
                                                         {"1x2.jpg", "1x2.bmp"},
                                                         {"2x1.jpg", "2x1.bmp"},
                                                         {"2x2.jpg", "2x2.bmp"},
                                                         {"restarts.jpg", "2x2.bmp"}};
    for (const auto& [file, reference] : cases) {
        SCOPED_TRACE(file);
        bitmap image, expected;
        ASSERT_TRUE(jpeg_decode(fixture(file).bytes(), image));
        ASSERT_EQ(expected.decode(fixture(reference).bytes()), decode_result::ok);
        // The loop below indexes both images by the pixel count of one, so a difference in size
        // has to end the test here.
        ASSERT_EQ(image.size(), expected.size());
        for (std::size_t i = 0; i < image.pixels().size(); ++i) {
            for (const auto channel : {alpha_of, red_of, green_of, blue_of}) {
                ASSERT_NEAR(channel(image.pixels()[i]), channel(expected.pixels()[i]), 4)
                    << i;  // they round differently
            }
        }
    }
}

TEST(jpeg, keeps_step_when_restart_markers_are_one_byte_apart) {
    bitmap image;
    ASSERT_TRUE(jpeg_decode(fixture("short_restarts.jpg").bytes(), image));
    // 256 pixels of mid grey, with an alpha of 0.
    EXPECT_EQ(std::ranges::count(image.pixels(), 0x808080u), 32 * 8);
}

TEST(jpeg, fails_on_what_it_cannot_decode) {
    bitmap image;
    EXPECT_FALSE(jpeg_decode(fixture("progressive.jpg").bytes(), image));

    const file_blob good = fixture("restarts.jpg");
    for (std::size_t size = 0; size < good.size() - 2; ++size) {  // the end marker is not needed
        EXPECT_FALSE(jpeg_decode(good.bytes().first(size), image)) << size;
    }

    // Each case overwrites one byte, counted from the first occurrence of a marker. After the
    // frame marker 0xff 0xc0 come two bytes of length, the precision at 4, the height at 5, the
    // width at 7, and the first component's sampling at 11 and table at 12. Writing 0xfe at offset
    // 1 turns the frame header into a comment, which a decoder skips.
    const struct {
        const char* fault;
        const char* marker;
        std::size_t offset;
        std::uint8_t value;
    } cases[] = {
        {"no frame header", "\xff\xc0", 1, 0xfe},        {"12 bits", "\xff\xc0", 4, 12},
        {"taller than its data", "\xff\xc0", 5, 0xff},   {"no width", "\xff\xc0", 8, 0},
        {"sampling of 0", "\xff\xc0", 11, 0x02},         {"sampling of 4", "\xff\xc0", 11, 0x42},
        {"fifth quantisation table", "\xff\xc0", 12, 4}, {"16-bit quantisation", "\xff\xdb", 4, 0x10},
        {"fifth Huffman table", "\xff\xc4", 4, 4},       {"undefined Huffman table", "\xff\xda", 6, 0x33},
    };
    for (const auto& damage : cases) {
        // A fresh copy, so that the damage of one case does not carry over to the next.
        byte_buffer file(good.bytes().begin(), good.bytes().end());
        file.at(good.text().find(damage.marker) + damage.offset) = damage.value;
        EXPECT_FALSE(jpeg_decode(file, image)) << damage.fault;
    }
    // The same image went through each failed call above, and none may leave pixels in it.
    EXPECT_FALSE(image.allocated());
}

}  // namespace
}  // namespace ko
