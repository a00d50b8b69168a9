/*
 * Scales small striped bitmaps and checks single pixels of the result against worked values.
 * repeating makes the source from a list of columns, and scaled draws it into a larger bitmap
 * filled with a marker colour. Pixels that still hold the marker were not written, which shows how
 * far the scaler reached.
 */
#include "gfx/scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gfx/bitmap_surface.h"

namespace ko {
namespace {

constexpr packed_color untouched = 0x12345678;

bitmap repeating(point size, const std::vector<packed_color>& columns) {
    bitmap image(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) image.row(y)[x] = columns[x % columns.size()];
    }
    return image;
}

// Into a destination that starts at (1, 1) and leaves a margin of one pixel.
bitmap scaled(const bitmap& source, float factor, bool smooth = true) {
    bitmap result = repeating({24, 24}, {untouched});
    // The surface borrows the bitmap's pixels, so drawing on it changes result.
    bitmap_surface target(result.size(), result.pixels());
    scale_blit(target, {1, 1, 23, 23}, source, factor, smooth);
    return result;
}

TEST(scaler, averages_whole_boxes_in_linear_light) {
    for (const int side : {2, 4}) {
        // Two whole boxes fit across and one down; the odd column and row are left over. Half of
        // each box is 0 and half 0xff in red and alpha, and 0.5 to the power 1/2.2, times 255, is
        // 186 or 0xba.
        const bitmap result = scaled(repeating({2 * side + 1, side + 1}, {0x0000ff00, 0xffffff00}), 1.0f / side);
        EXPECT_EQ(std::ranges::count(result.pixels(), untouched), 24 * 24 - 2);
        EXPECT_EQ(result.row(0)[1], 0xbabaff00);
    }
}

TEST(scaler, enlarges_with_one_cubic_and_reduces_with_a_sharper_one) {
    const bitmap line = repeating({8, 8}, {0, 0, 0, 0xff, 0, 0, 0, 0});
    const bitmap larger = scaled(line, 2);
    // Source column 3 lands at 1 + 2 * 3 = 7.
    EXPECT_EQ(larger.row(7)[7], 0xffu);
    EXPECT_EQ(larger.row(7)[8], 144u);  // 9/16, half way to the next column
    EXPECT_EQ(larger.row(7)[9], 0u);
    // Target column 2 reads the source at 1 / 0.4 = 2.5.
    EXPECT_EQ(scaled(line, 0.4f).row(3)[2], 160u);  // 5/8, half way from the one before
}

TEST(scaler, fades_out_past_the_right_and_bottom_edges) {
    const bitmap result = scaled(repeating({4, 4}, {0xffffffff}), 2);
    EXPECT_EQ(result.row(1)[1], 0xffffffff);
    // Column 8 reads the source at 7 / 2 = 3.5, half way between the last column and nothing.
    // Further right, the area is overwritten with 0 up to its edge.
    EXPECT_EQ(result.row(3)[8], 0x80808080);
    EXPECT_EQ(result.row(8)[3], 0x80808080);
    EXPECT_EQ(result.row(3)[22], 0u);
    EXPECT_EQ(result.row(3)[23], untouched);
    EXPECT_EQ(result.row(22)[3], untouched);
}

TEST(scaler, repeats_pixels_without_smoothing) {
    const bitmap result = scaled(repeating({3, 3}, {1, 2, 3}), 2, false);
    EXPECT_TRUE(
        std::ranges::equal(result.row(2).first(7), std::vector<packed_color>{untouched, 1, 1, 2, 2, 3, untouched}));
}

TEST(scaler, stays_in_bounds_for_any_factor) {
    for (const bool smooth : {false, true}) {
        // The reciprocal of 1e-42f overflows to infinity; that of 2e-38f is finite but far too
        // large for an integer coordinate.
        for (const float factor : {0.0f, -1.0f, 1e-42f, 2e-38f, 1e38f, INFINITY, NAN}) {
            EXPECT_EQ(scaled(bitmap(3, 3), factor, smooth).row(0)[0], untouched);
            EXPECT_EQ(scaled(bitmap(), factor, smooth).row(0)[0], untouched);
        }
    }
}

}  // namespace
}  // namespace ko
