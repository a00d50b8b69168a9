/*
 * Draws an indicator light as two widgets that share one value. The LED itself paints the gem, and
 * a child of the same class, on the overlay layer, paints the halo from its parent's brightness.
 * Whether glow_ is set tells the two apart. A colour set on the LED is passed on to the child.
 */
#include "gui/widgets/led.h"

#include <cmath>

#include "gui/cache/bitmap_cache.h"
#include "gui/widgets/painting.h"

namespace ko {
namespace {

void draw_led_frame(surface& target, const rect& bounds, const bitmap& frames, led_entry::frame frame) {
    const int side = bounds.width();
    // draw_frame() finds a frame by the height of the bounds it gets, so it is given the square
    // and not the widget's own bounds.
    draw_frame(target, rect::at(bounds.origin(), {side, side}), frames, frame);
}

void add_light(surface& target, const rect& bounds, const bitmap& frames, led_entry::frame frame, blend_mode mode,
               float strength) {
    // Negative strengths end here too, which the halo relies on.
    const int level = truncate_bounded(strength * 255);
    if (level < 1) return;
    const scoped_blend blend(target, mode);
    const scoped_blend dim(target, blend_mode::scale, level);
    draw_led_frame(target, bounds, frames, frame);
}

void draw_gem(surface& target, const rect& bounds, const bitmap& frames, float brightness) {
    {
        const scoped_blend over(target, blend_mode::sourcealpha);
        draw_led_frame(target, bounds, frames, led_entry::unlit);
    }
    // Rises faster at the dark end: a brightness of 0.5 gives a strength of 0.625, and 1 gives 1.
    add_light(target, bounds, frames, led_entry::lit, blend_mode::add,
              (1.5f - 0.5f * std::abs(brightness)) * brightness);
}

void draw_halo(surface& target, const rect& bounds, const bitmap& frames, float brightness) {
    // The halo starts above half brightness: 0.75 gives an excess of 0.5 and a strength of 0.375,
    // and 1 gives 1.
    const float excess = (brightness - 0.5f) * 2;
    add_light(target, bounds, frames, led_entry::halo, blend_mode::delta, (std::abs(excess) + 1) * 0.5f * excess);
}

}  // namespace

led::led(const rect& area, string_ref color_name, bool is_glow) : control(area) {
    set_kind("led");
    if (is_glow) {
        set_layer(paint_layer::overlay);
    } else {
        // Passing true keeps the child from making a glow of its own, which would never end.
        glow_ = &add<led>(rect::at({}, area.size()), color_name, true);
        glow_->set_name("glow");
    }
    if (!color_name.is_null()) set_color(named_color(color_name));
}

void led::set_color(color light) {
    const packed_color packed = pack_color(light);
    if (!entry_ || entry_->color != packed) {
        entry_ = led_cache().find_or_create(led_entry(bounds().size(), packed));
        set_dirty();
    }
    if (glow_) glow_->set_color(light);
}

void led::paint(gui_window& window) {
    const bitmap* frames = entry_ ? entry_->load() : nullptr;
    if (!frames) return;
    if (glow_) {
        draw_gem(window.surface(), bounds(), *frames, normalized());
    } else if (parent() && parent()->kind() == kind()) {
        // The cast rests on the kind test just made.
        draw_halo(window.surface(), bounds(), *frames, static_cast<const led*>(parent())->normalized());
    }
}

}  // namespace ko
