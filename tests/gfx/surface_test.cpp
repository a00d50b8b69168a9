/*
 * Exercises surface drawing: blend stages, patterns, shapes, lines, blits and filters. Most tests
 * draw on a small canvas and compare its sketch, a text picture of the blue channel, with literal
 * rows. The last two run one shared list of drawings, from primitives, through checks that hold
 * for any of them: repainting in pieces equals painting at once, and the clip contains what is
 * drawn.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "gfx/bitmap_surface.h"
#include "tests/support/pictures.h"

namespace ko {
namespace {

using enum blend_mode;
using rows = std::vector<std::string>;
constexpr packed_color white = 0xffffffff;

// Opens the frame at once, since emitted pixels are dropped outside of one. The ground is filled
// in before, as it stands.
struct canvas : bitmap_surface {
    explicit canvas(point size, packed_color ground = 0) : bitmap_surface(size) {
        fill_rect(clip(), ground);
        begin_draw();
    }

    // The blue channel: a dot for 0, else its upper hexadecimal digit.
    rows sketch() const {
        rows result(height());
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                const int blue = blue_of(read_pixel(x, y));
                // A blue of 1 to 15 shows as 0, which tells it from the dot for nothing.
                result[y] += blue ? "0123456789abcdef"[blue >> 4] : '.';
            }
        }
        return result;
    }
};

TEST(blend, each_mode_follows_its_formula) {
    constexpr packed_color source = 0x80f04010, ground = 0x4020c0ff;
    // Modes with a level count it from one: transparent 191 weighs the source by 192/256, so alpha
    // is 0x80 * 3/4 + 0x40 * 1/4 = 0x70. Likewise scale 127 halves, and scale 511 doubles and
    // saturates. An alphamask of 127 lets the source alpha of 128 pass, and 128 does not.
    constexpr struct {
        blend_mode mode;
        std::uint32_t param;
        packed_color expected;
    } cases[] = {
        {normal, 0, source},
        {bit_and, 0, 0x00204010},
        {bit_or, 0, 0xc0f0c0ff},
        {bit_xor, 0, 0xc0d080ef},
        {add, 0, 0xc0ffffff},
        {add_midpoint, 0xf0804020, 0x0090c0ef},
        {sub, 0, 0x000080ef},
        {sub_midpoint, 0x01020304, 0x00007deb},
        {delta, 0x70108080, 0x60ff401f},
        {mul, 0, 0x201e3010},
        {blend_mode::gamma, 0, 0xbbf98849},
        {notgamma, 0, 0x38de0c01},
        {gamma_table, 0, source},
        {transparent, 191, 0x70bc604b},
        {premul, 0, 0x8000a08f},
        {sourcealpha, 0, 0xc0888087},
        {sourcealphasum, 0, 0xc0888087},
        {destalpha, 0, 0x5054a0c3},
        {dualalpha, 0, 0x51579ebf},
        {scale, 127, 0x40782008},
        {scale, 511, 0xffff8020},
        {colorize, 0x7f336699, 0x40336699},
        {mask, 0xff00f00f, 0x802040f0},
        {alphamask, 127, source},
        {alphamask, 128, ground},
        {alphamask, 0xffffffff, source},
        {ifsrceq, source, source},
        {ifsrceq, ground, ground},
        {ifsrcnoteq, source, ground},
        {ifsrcnoteq, ground, source},
        {ifdesteq, ground, source},
        {ifdesteq, source, ground},
        {ifdestnoteq, ground, ground},
        {ifdestnoteq, source, source},
        {checker, 0, source},
    };
    for (const auto& each : cases) {
        canvas s({300, 1}, ground);  // longer than one run
        s.push_blend_mode(each.mode, each.param);
        s.draw_hline(0, 0, 299, source);
        EXPECT_EQ(std::ranges::count(s.pixels(), each.expected), 300)
            << "mode " << static_cast<int>(each.mode) << " gave " << std::hex << s.read_pixel(0, 0);
    }
}

TEST(blend, patterns_are_anchored_to_the_surface) {
    // The rectangle starts at column 1, yet the checker's cells change at the surface's columns 2,
    // 4, 6 and 8, so shapes drawn separately share one pattern. The third argument, 0x10, appears
    // as 1 in the last pattern, where the others leave the ground.
    const auto pattern = [](blend_mode mode, std::uint32_t param) {
        canvas s({9, 3});
        s.push_blend_mode(mode, param, 0x10);
        s.draw_rect({1, 0, 8, 2}, true, white);
        return s.sketch();
    };
    EXPECT_EQ(pattern(checker, 0x000102), (rows{"..ff..ff.", ".f..ff..f", ".f..ff..f"}));
    EXPECT_EQ(pattern(tile_4x4, 0x00010041), (rows{"...f...f.", ".f...f...", "........."}));
    EXPECT_EQ(pattern(tile_alt_4x4, 0x02000100), (rows{".....ffff", "....ffff.", ".fff....f"}));
    EXPECT_EQ(pattern(tile_alt_4x4_ab, 0x0002), (rows{".f11f1ff1", ".111ffff1", ".111ffff1"}));
}

TEST(surface, runs_the_last_stage_first_and_forgets_stages_between_frames) {
    canvas s({3, 1}, 0x40);
    s.push_blend_mode(add);
    s.push_blend_mode(scale, 127);
    // Scaling comes first, then adding: 0x80 / 2 + 0x40 = 0x80. The other way round would give
    // 0x60. Once scale is popped, the next pixel is 0x80 + 0x40 = 0xc0.
    s.emit(0, 0, 0x80);
    s.pop_stage();
    s.emit(1, 0, 0x80);
    s.end_draw();
    // Dropped, as the frame has ended. The pixel after begin_draw comes out as 0x10 and not 0x50,
    // so the add stage is gone too.
    s.emit(0, 0, white);
    s.begin_draw();
    s.emit(2, 0, 0x10);
    EXPECT_EQ(s.sketch(), rows{"8c1"});
}

TEST(surface, borrows_pixels_until_it_changes_size) {
    std::array<packed_color, 4> memory{};
    bitmap_surface s({2, 2}, memory);
    // The same size keeps the borrowed memory, so the clipped fill reaches its second pixel. The
    // later size moves the surface to pixels of its own, and the 9s do not show up in memory.
    s.resize({2, 2});
    s.fill_rect({1, -4, 9, 0}, 7);
    s.resize({3, 1});
    s.fill_rect(s.clip(), 9);
    EXPECT_EQ(memory, (std::array<packed_color, 4>{0, 7, 0, 0}));
    EXPECT_EQ(s.clip(), (rect{0, 0, 2, 0}));
    // Six pixels do not fit into four, and the surface stays empty.
    EXPECT_TRUE(bitmap_surface({3, 2}, memory).pixels().empty());
}

TEST(surface, corners_belong_to_the_top_and_bottom_edges) {
    canvas s({4, 3});
    s.push_blend_mode(add);
    // The colours go left, top, right, bottom. Under add, a corner drawn by two edges would show
    // their sum.
    s.draw_rect_edges({0, 0, 3, 2}, 0x10, 0x20, 0x30, 0x40);
    // Its right edge lies left of its left one, so it is empty and draws nothing.
    s.draw_rect({2, 0, 1, 2}, false, white);
    EXPECT_EQ(s.sketch(), (rows{"2222", "1..3", "4444"}));
}

TEST(surface, gradients_run_between_their_corners) {
    canvas s({256, 3});
    s.draw_gradient_rect(s.clip(), false, 0xff000000, 0xff0000ff, 0xff800000, 0xff8000ff, false);
    // The middle row is half way down, so red is 0x80 / 2 = 0x40, and blue follows the column.
    // Alpha stays 0 because the first flag is false.
    for (unsigned x = 0; x < 256; ++x) EXPECT_EQ(s.read_pixel(x, 1), 0x400000 + x);

    // Only dither lifts three quarters of a step to a whole one, about half of the time.
    for (const bool dither : {false, true}) {
        // Row 0 is three of the four steps from -3 to 1, which makes each channel 0.75.
        s.draw_gradient_rect({0, -3, 255, 1}, true, 0, 0, 0x01010101, 0x01010101, dither);
        EXPECT_NEAR(std::ranges::count(s.pixels().first(256), 0x01010101u), dither ? 128 : 0, dither ? 25 : 0);
    }
}

TEST(surface, blits_mirror_and_stay_inside_their_source) {
    // A negative size mirrors that axis and aligns the picture with the far edge, hence the dot on
    // the left. A negative origin shifts the picture right or down. In the case of 900 rows, six
    // pixels hold one full row of four, and the incomplete second row is not read. The largest and
    // smallest integers must not overflow the coordinate sums.
    const auto blitted = [](point size, point origin) {
        const std::vector<packed_color> source{0x10, 0x20, 0x30, 0x40, 0x50, 0x60};
        canvas s({4, 2});
        s.blit(s.clip(), source, size, origin);
        return s.sketch();
    };
    EXPECT_EQ(blitted({3, 2}, {}), (rows{"123.", "456."}));
    EXPECT_EQ(blitted({-3, 2}, {}), (rows{".321", ".654"}));
    EXPECT_EQ(blitted({3, -2}, {-2, 1}), (rows{"....", "..45"}));
    EXPECT_EQ(blitted({4, 900}, {1, 0}), (rows{"234.", "...."}));
    EXPECT_EQ(blitted({-3, 2}, {INT_MAX, INT_MIN}), (rows{"....", "...."}));
    EXPECT_EQ(blitted({0, 2}, {}), (rows{"....", "...."}));
}

TEST(surface, a_dot_spreads_over_its_neighbours) {
    canvas s({2, 2});
    // Coverage is gamma-corrected here, which turns one half into 0xba. With the correction off,
    // the dot at 0.5 splits into near halves over two columns.
    s.plot_coverage(0, 1, white, 128);
    s.set_gamma_coverage(false);
    s.plot_subpixel(0.5f, 0, white);
    EXPECT_EQ(std::vector(s.pixels().begin(), s.pixels().end()),
              (std::vector<packed_color>{0x7d7d7d7d, 0x7e7e7e7e, 0xbabababa, 0}));
}

TEST(surface, each_corner_has_its_own_radius) {
    const auto drawn = [](bool filled, corner_radii radii) {
        canvas s({6, 6});
        s.set_gamma_coverage(false);
        s.draw_round_rect(s.clip(), filled, radii, white);
        return s.sketch();
    };
    // Radii go top left, top right, bottom left, bottom right; a radius of 0 leaves the corner
    // square.
    EXPECT_EQ(drawn(true, {3, 0, 0, 2}), (rows{"2cffff", "cfffff", "ffffff", "ffffff", "ffffff", "fffff9"}));
    EXPECT_EQ(drawn(false, {2, 2, 2, 2}), (rows{"9ffff9", "f....f", "f....f", "f....f", "f....f", "9ffff9"}));
}

TEST(surface, lines_are_cut_at_the_clip) {
    canvas s({5, 4});
    s.draw_aa_line({9, 9}, {-3, -3}, white);
    s.draw_aa_line({1, 0}, {1000, 0}, white);
    // Coordinates that are not finite draw nothing, and neither does a circle of infinite radius.
    s.draw_aa_line({NAN, 0}, {2, INFINITY}, white);
    s.draw_circle(1, 1, INFINITY, true, white);
    EXPECT_EQ(s.sketch(), (rows{"ffff.", ".f...", "..f..", "....."}));

    // The first cut lands on the other end, which leaves no slope for the second.
    float_point from{20, 20}, to{5, 10};
    ASSERT_TRUE(clip_line(from, to, {0, 0, 10, 10}));
    EXPECT_EQ(from.x, 5);
    EXPECT_EQ(from.y, 10);
}

TEST(filters, blur_reads_its_own_results_and_convolution_does_not) {
    canvas blurred({5, 3}), convolved({5, 3});
    blurred.emit(2, 1, 0xf0);
    // Here a pixel becomes the mean of its eight neighbours: (1, 1) gets 240 / 8 = 30. Then (2, 1)
    // sees that fresh 30 as its one lit neighbour and gets 30 / 8 = 3, where a copy of the source
    // would have given 0.
    blurred.blur3x3({1, 1, 4, 2}, -1);
    EXPECT_EQ(blurred.read_pixel(1, 1), 30u);
    EXPECT_EQ(blurred.read_pixel(2, 1), 3u);

    std::vector<packed_color> buffer;
    convolved.emit(2, 1, 0x80);
    // The weights take twice the left neighbour and once the one below. Right of the dot that is 2
    // * 0x80 * 0.5 plus the bias of 0x10, so 0x90; above it, 0x40 + 0x10 = 0x50. The bias leaves
    // alpha alone.
    sharpen3x3(convolved, convolved.bounds(), {.weights = {0, 0, 0, 2, 0, 0, 0, 1, 0}, .scale = 0.5f, .bias = 0.0625f},
               buffer);
    EXPECT_EQ(convolved.sketch(), (rows{"11511", "11191", "11111"}));
    EXPECT_EQ(convolved.read_pixel(0, 0), 0x00101010u);
}

TEST(filters, emboss_lights_the_two_diagonal_edges) {
    canvas s({6, 6});
    s.draw_rect({1, 1, 3, 3}, true, 0x40);
    // The middle of the square has equal neighbours on both sides and keeps its 0x40.
    s.emboss(s.clip(), 1, 0.5f);
    EXPECT_EQ(s.sketch(), (rows{"......", ".aac..", ".a46..", ".c66..", "......", "......"}));
}

constexpr point tile_size{64, 64};
// Leaves 6 pixels free on each side, where strays would show.
constexpr rect tile_area{6, 6, 57, 57};
constexpr packed_color tile_ground = 0xff304050, ink = 0xffffc040;
using drawing = std::function<void(surface&)>;

void draw_rainbow(surface& s) {
    s.draw_gradient_rect(tile_area, true, 0xffff0000, 0xff00ff00, 0x400000ff, white, false);
}
void draw_disc(surface& s) { s.draw_circle(31.5f, 31.25f, 22, true, 0xffa07030); }

// The modes are walked by number, so they have to be contiguous, with ifdestnoteq last; one added
// after it would go untested.
std::vector<drawing> primitives() {
    std::vector<drawing> all = {
        draw_rainbow,
        draw_disc,
        [](surface& s) { s.draw_circle(31.5f, 31.25f, 22, false, ink); },
        [](surface& s) { s.draw_rect_edges(tile_area, 0xffff0000, white, 0xff00ff00, ink); },
        [](surface& s) {
            s.draw_round_rect(tile_area, true, {20, 4, 0, 12}, ink);
        },
        [](surface& s) {
            s.draw_round_rect(tile_area, false, {16, 16, 8, 8}, ink);
        },
        [](surface& s) {
            s.draw_aa_line({3.3f, 60.6f}, {59.5f, 2.2f}, ink);
        },
    };
    for (int mode = 0; mode <= static_cast<int>(ifdestnoteq); ++mode) {
        // Captured by value, as the drawing runs long after the loop has ended.
        all.push_back([mode](surface& s) {
            const scoped_blend blend(s, static_cast<blend_mode>(mode),
                                     mode == static_cast<int>(checker) ? 8 : 0x80400088);
            draw_rainbow(s);
        });
    }
    return all;
}

canvas& draw_tile(canvas& tile, const drawing& draw) {
    // The fill covers just the clip, so a repaint wipes no more than its own piece and blends over
    // fresh ground.
    tile.fill_rect(tile.clip(), tile_ground);
    draw(tile);
    return tile;
}

TEST(surface, a_partial_repaint_gives_the_pixels_of_a_whole_one) {
    for (const drawing& draw : primitives()) {
        canvas whole(tile_size), pieced(tile_size);
        draw_tile(whole, draw);
        // The first three pieces, once cut to the tile, cover it without overlap: columns 0 to 10,
        // then rows 0 to 8 and 9 to 63 of the rest. The last is empty and must not change
        // anything. Equality is exact, so no pixel may depend on where the clip starts.
        for (const rect& piece :
             {rect{11, 9, 99, 99}, rect{-5, -5, 10, 63}, rect{11, 0, 63, 8}, rect{30, 30, 20, 40}}) {
            pieced.set_clip(piece);
            draw_tile(pieced, draw);
        }
        EXPECT_TRUE(std::ranges::equal(whole.pixels(), pieced.pixels()));
    }
}

TEST(surface, nothing_draws_outside_the_clip) {
    std::vector<drawing> all = primitives();
    std::vector<packed_color> buffer;
    const auto filtered = [](const drawing& filter) {
        // The disc goes first to give the filter edges to spread.
        return [filter](surface& s) {
            draw_disc(s);
            filter(s);
        };
    };
    all.push_back(filtered([](surface& s) { s.emboss({-9, -9, 99, 99}, 1, 0.5f); }));
    all.push_back(filtered([](surface& s) { s.blur3x3({-9, -9, 99, 99}, -1); }));
    all.push_back(filtered([&](surface& s) {
        sharpen3x3(s, {-9, -9, 99, 99}, {{-1, -1, -1, -1, 9, -1, -1, -1, -1}}, buffer);
    }));
    all.push_back([](surface& s) {
        for (float x = -30; x < 100; x += 17) s.draw_aa_line({32, 50}, {x, -4}, ink);
    });

    // Room for 45 tiles, nine to a row; a drawing beyond that would be checked but missing from
    // the saved picture.
    canvas sheet({tile_size.x * 9, tile_size.y * 5});
    for (int i = 0; i < std::ssize(all); ++i) {
        canvas tile(tile_size);
        sheet.blit(rect::at({i % 9 * tile_size.x, i / 9 * tile_size.y}, tile_size).inclusive(),
                   draw_tile(tile, all[i]).pixels(), tile_size);

        canvas clipped(tile_size);
        clipped.set_clip({12, 9, 40, 50});
        // Wiping the clip after drawing leaves a canvas of zeros, unless something was drawn
        // outside it.
        draw_tile(clipped, all[i]).fill_rect(clipped.clip(), 0);
        EXPECT_EQ(std::ranges::count(clipped.pixels(), 0u), std::ssize(clipped.pixels())) << "drawing " << i;
    }
    test::save_picture("primitives", sheet);
}

}  // namespace
}  // namespace ko
