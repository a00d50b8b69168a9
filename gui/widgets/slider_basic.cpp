#include "gui/widgets/slider_basic.h"

#include "gui/widgets/painting.h"

namespace ko {
namespace {

// Above and below the track.
int margin_of(const rect& bounds) { return bounds.height() / 10; }

// Only the alpha channel knows the thumb's shape, and the shading uses it up.
void draw_thumb(surface& target, const rect& area, corner_radii radii, color c) {
    const packed_color base = pack_color(c);
    draw_round_mask(target, area, radii, base);
    {
        const scoped_blend inside(target, blend_mode::destalpha);
        target.draw_gradient_rect(area, false, pack_color(c * 1.25f), base, pack_color(c * 0.75f), pack_color(c * 0.5f),
                                  true);
    }

    draw_round_mask(target, area, radii, base);
    const auto grey = [](float level) { return pack_color({level, level, level, level}); };
    const scoped_blend inside(target, blend_mode::destalpha);
    const scoped_blend highlight(target, blend_mode::add);
    target.draw_gradient_rect(area, false, grey(0.4f), grey(0.25f), grey(0.1f), 0, true);
}

}  // namespace

slider_basic::slider_basic(const rect& area, callback changed, int control_id)
    : slider(area, std::move(changed), control_id),
      track(add<box>({0, margin_of(area), area.width(), area.height() - margin_of(area)})),
      label(track.add<text>(rect::at({}, area.size()))) {
    set_kind("slider basic");
    track.set_name("bg");
    track.style.fill_color = {0, 0, 0, 1};
    track.style.shape = box_shape::rounded_rectangle;
    track.style.corner_sizes.fill(0.25f * static_cast<float>(area.height()));
    label.set_name("label");
}

rect slider_basic::thumb_rect() const {
    const rect& area = bounds();
    const int width = integer
                          ? std::max(2, truncate_bounded(static_cast<float>(area.width()) / (maximum - minimum + 1)))
                          : area.height();
    const int left = area.left + truncate_bounded(normalized() * static_cast<float>(area.width() - width - 1));
    return {left, area.top + margin_of(area), left + width, area.bottom - margin_of(area) - 1};
}

void slider_basic::paint(gui_window& window) {
    track.paint(window);
    label.paint(window);

    surface& target = window.surface();
    const rect thumb = thumb_rect();
    const int radius = bounds().height() / 4;
    const corner_radii radii{radius, radius, radius, radius};
    draw_thumb(target, thumb, radii, thumb_color);
    if (hovered()) {
        const scoped_blend brighten(target, blend_mode::add);
        target.draw_round_rect(thumb, false, radii, 0x00c0c0c0);
    }
}

}  // namespace ko
