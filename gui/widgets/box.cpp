/*
 * Paints a panel from its style: the fill, a bevel over it if wanted, then the border on top. A
 * rounded fill takes two steps, as its shape first goes into the target's alpha, and shading and
 * bevel are then drawn through that. Fill and border share the corner sizes but each has its own
 * shape. The widget's blend steps stay on the surface's stack throughout.
 */
#include "gui/widgets/box.h"

#include <optional>

#include "gui/widgets/painting.h"

namespace ko {
namespace {

rect inset(const rect& area, int by) { return {area.left + by, area.top + by, area.right - by, area.bottom - by}; }

// With a half_side of 20, a size of 0.5 becomes 10 and a size of 8 stays 8, while a size of
// exactly 1 is one pixel. Negative and NaN sizes end as 0.
corner_radii radii_of(const box_style& style, const rect& area) {
    const int half_side = std::min(area.width(), area.height()) / 2;
    const auto radius = [&](int corner) {
        const float size = style.corner_sizes[corner];
        return std::max(0, truncate_bounded(size >= 1 ? size : static_cast<float>(half_side) * size));
    };
    return {radius(0), radius(1), radius(2), radius(3)};
}

void draw_shading(surface& target, const rect& area, const box_style& style) {
    // The factor scales red, green and blue and leaves the alpha alone, so all the shades are
    // equally opaque.
    const auto shade = [&](float k) { return pack_color(style.fill_color * color(k, k, k, 1)); };
    const auto gradient = [&](const rect& over, std::array<packed_color, 4> corners) {
        target.draw_gradient_rect(over, false, corners[0], corners[1], corners[2], corners[3], true);
    };
    const packed_color light = shade(1.2f);
    const packed_color base = shade(1);
    const packed_color dark = shade(0.8f);
    const packed_color darker = shade(0.6f);

    switch (style.shading) {
        case box_shading::none: break;
        case box_shading::flat: target.draw_rect(area, true, base); break;
        case box_shading::tl_gradient: gradient(area, {light, base, dark, darker}); break;
        case box_shading::top_gradient: gradient(area, {light, light, darker, darker}); break;
        case box_shading::invert_tl_gradient:
            gradient(area, {darker, dark, base, light});
            // Covers all but a two-pixel rim of the first gradient, so the rim runs against the
            // face.
            gradient(inset(area, 2), {light, base, dark, darker});
            break;
        case box_shading::user_gradient: gradient(area, style.user_gradient); break;
    }
}

void draw_bevel(surface& target, const rect& area) {
    constexpr packed_color neutral = 0x80808080;
    const scoped_blend shade(target, blend_mode::add_midpoint, neutral);
    int depth = 0;
    // Three nested frames, fainter toward the inside. The outermost has 0xb0 and 0x50 in the
    // colour channels; no contrast is large enough to carry into the next channel, and the alpha
    // byte stays 0x80.
    for (const packed_color contrast : {0x303030, 0x202020, 0x101010}) {
        const packed_color lit = neutral + contrast;
        const packed_color shaded = neutral - contrast;
        target.draw_rect_edges(inset(area, depth++), lit, lit, shaded, shaded);
    }
}

void draw_fill(surface& target, const rect& area, const box_style& style) {
    // Declared outside the branch so that it outlives it and covers both shading and bevel. It
    // starts only after the mask is drawn, which must not pass through it.
    std::optional<scoped_blend> through_mask;
    if (style.shape == box_shape::rounded_rectangle) {
        draw_round_mask(target, area, radii_of(style, area), pack_color(style.fill_color));
        through_mask.emplace(target, blend_mode::destalpha);
    }
    draw_shading(target, area, style);
    if (style.bevel == box_bevel::bevel) draw_bevel(target, area);
}

void draw_border(surface& target, const rect& area, const box_style& style) {
    const packed_color line = pack_color(style.border_color);
    if (style.border_shape == box_shape::rectangle) target.draw_rect(area, false, line);
    if (style.border_shape == box_shape::rounded_rectangle)
        target.draw_round_rect(area, false, radii_of(style, area), line);
}

}  // namespace

box::box(const rect& area) : widget(area, "box") {}

void box::paint(gui_window& window) {
    surface& target = window.surface();
    const scoped_blend_list blend(target, blend_steps);
    // Put back at the end, because the surface belongs to the window and others draw on it later.
    const bool gamma_coverage = target.gamma_coverage();
    target.set_gamma_coverage(false);
    if (style.fill_shown) draw_fill(target, bounds().inclusive(), style);
    if (style.border_shown) draw_border(target, bounds().inclusive(), style);
    target.set_gamma_coverage(gamma_coverage);
}

}  // namespace ko
