/*
 * Checks the conversions between packed pixels, floating-point colours and hue, lightness and
 * saturation, and the gamma tables. Most cases pack the result and compare it with a literal in
 * the order alpha, red, green, blue.
 */
#include "gfx/color.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gfx/gamma.h"
#include "gfx/window_surface.h"

namespace ko {
namespace {

TEST(color, packing_saturates_and_keeps_every_byte) {
    // 0.5 * 255 = 127.5 rounds up to 0x80.
    EXPECT_EQ(pack_color({1, 0.5f, 0, 1}), 0xffff8000);
    // A NaN has to come out as 0, which a plain clamp by comparisons may not ensure.
    EXPECT_EQ(pack_color({0.999f, -3, NAN, INFINITY}), 0xffff0000);
    for (unsigned byte = 0; byte < 256; ++byte) {
        const packed_color c = pack_bytes(byte, 255 - byte, byte / 2, byte ^ 0x55);
        EXPECT_EQ(pack_color(color(c)), c);
    }
}

TEST(color, names_follow_the_case_rule_and_fall_back_to_black) {
    EXPECT_EQ(pack_color(named_color({"LED AMBER", letter_case::ignored})), 0xffe08000);
    EXPECT_EQ(pack_color(named_color("led blue")), 0xff0820f0);
    for (const char* unknown : {"LED AMBER", "led", ""}) EXPECT_EQ(pack_color(named_color(unknown)), 0xff000000);
}

TEST(color, survives_the_trip_through_hls) {
    const auto check = [](packed_color c) { EXPECT_EQ(pack_color(color(c).adjust_hls(0, 1, 1)), c); };
    // The step of 0x1003 moves the lower channels together while alpha stays at 0x40.
    for (packed_color c = 0x40000000; c < 0x41000000; c += 4099) check(c);
    check(0xffffffff);
    check(0xff808080);
}

TEST(color, hue_wraps_and_the_rest_is_clamped) {
    EXPECT_EQ(color::from_hls(1.25f, 0.5f, 1), color::from_hls(0.25f, 0.5f, 1));
    EXPECT_EQ(color::from_hls(0.3f, 1.4f, -2), color(1, 1, 1, 1));
    EXPECT_EQ(pack_color(named_color("red").adjust_hls(0.5f, 1, 1)), 0xff00ffff);
    // Lightness falls from 0.5 to 0.25 and saturation from 1 to 0.5, so the channels span 0.25 *
    // (1 - 0.5) = 0.125 to 0.375, which are 0x20 and 0x60.
    EXPECT_EQ(pack_color(named_color("blue").adjust_hls(0, 0.5f, 0.5f)), 0xff202060);
}

TEST(color, layered_pixels_are_premultiplied_and_never_clear) {
    // An alpha of 0 is raised to 1, and the colour, scaled by 1/255, rounds to nothing.
    EXPECT_EQ(layered_pixel(0x00123456), 0x01000000u);
    EXPECT_EQ(layered_pixel(0xff123456), 0xff123456);
    EXPECT_EQ(layered_pixel(0x80ff4000), 0x80802000);
}

TEST(gamma_tables, have_the_known_ends) {
    const gamma_tables8& bytes = display_gamma8();
    EXPECT_EQ(std::vector<int>(bytes.gamma.begin(), bytes.gamma.begin() + 5), (std::vector{0, 21, 28, 34, 39}));
    EXPECT_EQ(std::vector<int>(bytes.gamma.end() - 4, bytes.gamma.end()), (std::vector{254, 255, 255, 255}));
    EXPECT_EQ(std::vector<int>(bytes.inverse.end() - 4, bytes.inverse.end()), (std::vector{247, 249, 252, 254}));
    EXPECT_EQ(display_gamma16().gamma[1], 424u);
    // The top entry needs 17 bits, so the table's elements must be wider than its index.
    EXPECT_EQ(display_gamma16().gamma[65535], 65536u);
    EXPECT_EQ(display_gamma16().inverse[65535], 65534u);
}

}  // namespace
}  // namespace ko
