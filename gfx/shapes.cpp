// A surface's antialiased primitives.
#include <algorithm>
#include <cmath>
#include <utility>

#include "gfx/gamma.h"
#include "gfx/surface.h"

namespace ko {
namespace {

// Positions are carried in 1/256 pixel. Those that do not fit an int, or are not numbers, lie on no surface.
bool is_drawable(float coordinate) { return std::abs(coordinate) < 1e6f; }

// A bare cast would round toward zero and turn -0.5 into 0 instead of -1.
int floor_to_int(float x) { return static_cast<int>(std::floor(x)); }
int ceil_to_int(float x) { return static_cast<int>(std::ceil(x)); }

// Slides the point (along, across) on its line toward the other end, until `along` is at `edge`.
void slide(float& along, float& across, float end_along, float end_across, float edge) {
    if (along == end_along) return;  // an earlier slide has already reached the other end
    // This has to come before `along` is overwritten. From (0, 0) toward (10, 20) with the edge at
    // 4, `across` becomes 8.
    across += (end_across - across) * ((edge - along) / (end_along - along));
    along = edge;
}

}  // namespace

// Points on an edge count as inside. A NaN coordinate fails all comparisons and sets no bit, so
// callers must catch it themselves.
unsigned line_outcode(float_point p, const float_rect& area) {
    unsigned code = 0;
    if (p.y > area.bottom)
        code |= outside_below;
    else if (p.y < area.top)
        code |= outside_above;
    if (p.x > area.right)
        code |= outside_right;
    else if (p.x < area.left)
        code |= outside_left;
    return code;
}

// Moves the ends onto the area and tells whether something of the line is left. The ends may come
// back exchanged, and may have been changed even when the answer is false.
bool clip_line(float_point& from, float_point& to, const float_rect& area) {
    // Rounding can hand a line that grazes a corner from one edge to the other for ever.
    constexpr int most_rounds = 16;
    for (int round = 0; round < most_rounds; ++round) {
        unsigned code = line_outcode(from, area);
        const unsigned other_code = line_outcode(to, area);
        // Both ends lie beyond the same edge, so no part of the line can cross the area.
        if (code & other_code) return false;
        if (code == 0) {
            if (other_code == 0) return true;
            // After the swap `from` is the end that lies outside, so the slides below need to
            // treat one end only.
            std::swap(from, to);
            code = other_code;
        }
        // `code` is not renewed between these slides; the next round works it out afresh for the
        // moved point.
        if (code & outside_below) slide(from.y, from.x, to.y, to.x, area.bottom);
        if (code & outside_above) slide(from.y, from.x, to.y, to.x, area.top);
        if (code & outside_right) slide(from.x, from.y, to.x, to.y, area.right);
        if (code & outside_left) slide(from.x, from.y, to.x, to.y, area.left);
    }
    return false;
}

// `coverage` must lie in 0 to 255, as it indexes a table of 256 entries. With gamma_coverage_ set,
// 64 becomes 136, which strengthens faint edges. The clip is tested before the old pixel is read
// for mixing.
void surface::plot_coverage(int x, int y, packed_color c, int coverage) {
    if (!clip_.exclusive().contains({x, y})) return;
    emit(x, y, mix_packed(read_pixel(x, y), c, gamma_coverage_ ? display_gamma8().gamma[coverage] : coverage));
}

// Spreads one dot over the four pixels it touches. At x = 10.25 and a whole y, `right` is 64 and
// `left` 191, so pixel 10 gets a coverage of 190 and pixel 11 gets 63.
void surface::plot_subpixel(float x, float y, packed_color c) {
    if (!is_drawable(x) || !is_drawable(y)) return;
    const point fine{static_cast<int>(x * 256), static_cast<int>(y * 256)};
    const point pixel{fine.x / 256, fine.y / 256};
    const int right = fine.x & 255, below = fine.y & 255;
    const int left = 255 - right, above = 255 - below;
    plot_coverage(pixel.x, pixel.y, c, above * left >> 8);
    plot_coverage(pixel.x + 1, pixel.y, c, above * right >> 8);
    plot_coverage(pixel.x, pixel.y + 1, c, below * left >> 8);
    plot_coverage(pixel.x + 1, pixel.y + 1, c, below * right >> 8);
}

void surface::draw_circle(float centre_x, float centre_y, float radius, bool filled, packed_color c) {
    if (!is_drawable(centre_x) || !is_drawable(centre_y) || !is_drawable(radius) || radius < 0) return;
    if (radius < 1) {
        // A circle smaller than a pixel becomes one dimmed dot: a radius of 0.5 gives a brightness
        // of 192, a radius of 0 gives 1.
        const int brightness = 1 - static_cast<int>(255 * radius * (radius - 2));
        return plot_subpixel(centre_x - 0.5f, centre_y - 0.5f, scale_packed(c, brightness));
    }

    // Half a turn from the top, in steps of half a pixel, and its mirror image.
    constexpr float half_turn = 3.14159f;
    const float steps = radius * 2 * half_turn;
    // This equals 1 / (2 * radius), an arc of half a pixel. A radius of 10 takes 63 steps of 0.05
    // radians.
    const float angle = (1 / steps) * half_turn;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    float_point arm{0, -radius};
    for (int remaining = ceil_to_int(steps); remaining > 0; --remaining) {
        const float left = centre_x - arm.x, right = centre_x + arm.x;
        plot_subpixel(left, centre_y + arm.y, c);
        plot_subpixel(right, centre_y + arm.y, c);
        // A step moves at most half a pixel down, so no row between the first and the last is
        // skipped.
        if (filled) draw_hline(ceil_to_int(left), floor_to_int(centre_y + 0.5f + arm.y), floor_to_int(right), c);
        // Turns the arm by one angle without further trigonometry. Both new values need the old
        // arm, so they are assigned together.
        arm = {arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine};
    }
}

void surface::draw_aa_line(float_point from, float_point to, packed_color c) {
    // Cut to the surface and not to the clip, or a partial repaint would put the dots in other places.
    // A dot reaches one pixel further right and down.
    const float_rect area{0, 0, static_cast<float>(width() - 2), static_cast<float>(height() - 2)};
    if (!clip_line(from, to, area)) return;
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Catches NaN, which passes clip_line as if inside and would make the length below
    // meaningless.
    if (!is_drawable(dx) || !is_drawable(dy)) return;

    const float length = std::max(std::abs(dx), std::abs(dy));
    // Also covers two equal ends, for which the division below would be by zero.
    if (length <= 1) {
        plot_subpixel(from.x, from.y, c);
        plot_subpixel(to.x, to.y, c);
        return;
    }
    const float_point step{dx / length, dy / length};
    // The longer axis advances one pixel per dot. A length of 4.6 gives five dots, at distances 0
    // to 4 along that axis.
    for (int remaining = floor_to_int(length); remaining >= 0; --remaining) {
        plot_subpixel(from.x, from.y, c);
        from = {from.x + step.x, from.y + step.y};
    }
}

// `radius` must be above zero, since it divides below; draw_round_rect skips the other corners.
void surface::draw_corner(const rect& square, point centre, int radius, bool filled, packed_color c) {
    const rect visible = visible_part(square);
    for (int y = visible.top; y <= visible.bottom; ++y) {
        for (int x = visible.left; x <= visible.right; ++x) {
            // 64 bits keep the squares of far-off distances from overflowing.
            const std::int64_t dx = x - centre.x, dy = y - centre.y;
            const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            // How far the pixel lies inside the arc. With radius 10, dx = 9 and dy = 3, the
            // distance is about 9.49 and the depth 13 * 10 = 130, about half covered.
            const int depth =
                radius * static_cast<int>(256 - distance * (256 / static_cast<float>(radius)));  // in 1/256 pixel
            if (depth <= 0) continue;
            if (depth < 255)
                plot_coverage(x, y, c, depth);
            else if (filled)
                emit(x, y, c);
            else if (depth < 512)
                plot_coverage(x, y, c, std::min(511 - depth, 255));
        }
    }
}

void surface::draw_round_rect(const rect& area, bool filled, corner_radii radii, packed_color c) {
    const auto [left, top, right, bottom] = area;
    if (left > right || top > bottom) return;
    // Large radii reach out of the rectangle.
    const rect outer_clip = std::exchange(clip_, intersection(clip_, area));

    const auto corner = [&](point tip, point inward, int radius) {
        if (radius <= 0) return;
        // The centre lies radius - 1 pixels in, so the arc meets the straight edges at full
        // strength: with radius 5, the edge pixel level with the centre has a depth of 5 * 51 =
        // 255.
        const point centre = tip + point{inward.x * (radius - 1), inward.y * (radius - 1)};
        draw_corner(enclosing(rect::at(tip, {}), rect::at(centre, {})), centre, radius, filled, c);
    };
    // The row between two corners, at some distance from their edge.
    const auto band_row = [&](int y, int from_edge, int left_radius, int right_radius) {
        // Leaves out the columns that a corner paints in this row. With radii of 8 and 3, row 5
        // starts 8 pixels in but runs to the right edge.
        draw_hline(area.left + (from_edge < left_radius ? left_radius : 0), y,
                   area.right - (from_edge < right_radius ? right_radius : 0), c);
    };
    const int middle_top = top + std::max(radii.top_left, radii.top_right);
    const int middle_bottom = bottom - std::max(radii.bottom_left, radii.bottom_right);

    corner({left, top}, {1, 1}, radii.top_left);
    corner({right, top}, {-1, 1}, radii.top_right);
    if (filled) {
        for (int y = clip_.top; y <= std::min(middle_top, clip_.bottom); ++y)
            band_row(y, y - top, radii.top_left, radii.top_right);
        // Starts below the last row of the loop above and ends before the first of the loop below,
        // so with radii that fit the rectangle no row is blended twice.
        draw_rect({left, middle_top + 1, right, middle_bottom}, true, c);
    } else {
        band_row(top, 0, radii.top_left, radii.top_right);
        draw_vline(left, middle_top, middle_bottom, c);
        draw_vline(right, middle_top, middle_bottom, c);
    }
    corner({left, bottom}, {1, -1}, radii.bottom_left);
    corner({right, bottom}, {-1, -1}, radii.bottom_right);
    // An outline needs just the bottom row here, a filled shape all rows beneath the middle part.
    for (int y = std::max(filled ? middle_bottom + 1 : bottom, clip_.top); y <= clip_.bottom; ++y) {
        band_row(y, bottom - y, radii.bottom_left, radii.bottom_right);
    }
    clip_ = outer_clip;
}

}  // namespace ko
