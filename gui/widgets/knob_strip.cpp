/*
 * Turns a knob's shown position into a picture from a film strip. Each paint draws the background,
 * if any, and then either a single frame or a mix of two neighbours. The mix is built in the
 * knob's own bitmap, where sharpening and the hover tint are applied as well, and reaches the
 * window in one blit. The constructor makes the knob animated, so that update() keeps moving the
 * shown position.
 */
#include "gui/widgets/knob_strip.h"

#include <cmath>

#include "gui/cache/bitmap_cache.h"
#include "gui/widgets/painting.h"

namespace ko {
namespace {

// Strongest half-way between two frames, where the picture is softest.
kernel3x3 sharpening_kernel(float fraction) {
    // The scale undoes the sum of the weights, so even areas keep their brightness. At fraction 0
    // the centre is 60 and the scale 1/52; at 0.5 they are 20 and 1/12.
    const float centre = std::abs(fraction * 2 - 1) * 40 + 20;
    return {.weights = {-1, -1, -1, -1, centre, -1, -1, -1, -1}, .scale = 1 / (centre - 8)};
}

}  // namespace

knob_strip::knob_strip(const rect& area, callback changed, int control_id)
    : knob(area, std::move(changed), control_id) {
    set_kind("knob_strip");
    set_animated(true);
}

void knob_strip::fetch_entries() {
    const point size = bounds().size();
    if (frame_count > 0 && !strip_name.is_null())
        strip_ = knob_strip_cache().find_or_create(
            {size, pack_color(strip_color), frame_count, frame_multiplier, strip_name, strip_render});
    if (background_render)
        background_ = knob_strip_cache().find_or_create(
            {size, pack_color(background_color), 1, 1, background_name, background_render});
}

void knob_strip::paint(gui_window& window) {
    if (!strip_) fetch_entries();
    surface& target = window.surface();
    const scoped_blend over(target, blend_mode::sourcealpha);
    if (const bitmap* background = background_ ? background_->load() : nullptr)
        draw_frame(target, bounds(), *background, 0);
    if (const bitmap* strip = strip_ ? strip_->load() : nullptr) {
        // Must precede draw_strip(), which reads the shown position through rotation().
        place_for_paint();
        draw_strip(target, *strip);
    }
}

void knob_strip::draw_strip(surface& target, const bitmap& strip) {
    const float steps = static_cast<float>(frame_count) * static_cast<float>(std::max(frame_multiplier, 1));
    // With 65 frames, a multiplier of 1 and a rotation of 0.5, the position is 32.25: frame 32, a
    // quarter of the way to 33. The double remainder below also brings negative steps into range.
    const float position = rotation() * (steps - 0.5f);
    const float step = std::floor(position);
    const int frame = (truncate_bounded(step) % frame_count + frame_count) % frame_count;

    // The last step has no successor to fade to and is drawn alone, as is a position that isn't
    // finite, whose fraction would be useless.
    if (cross_fade && std::isfinite(step) && step < steps - 1) {
        blend_frames(strip, frame, position - step);
        target.blit(bounds().inclusive(), blended_.pixels(), blended_.size());
    } else {
        draw_frame(target, bounds(), strip, frame);
    }
}

void knob_strip::blend_frames(const bitmap& strip, int frame, float fraction) {
    blended_.resize(bounds().size());
    blended_.begin_draw();
    const rect whole = blended_.bounds();
    const auto add_frame = [&](int index, int weight) {
        const scoped_blend sum(blended_, blend_mode::add);
        const scoped_blend weighted(blended_, blend_mode::scale, weight);
        draw_frame(blended_, whole, strip, index);
    };

    // The weights add up to 255: a fraction of 0.25 gives 63 to the next frame and 192 to this
    // one.
    const int next_weight = static_cast<int>(fraction * 255);
    blended_.fill_rect(whole.inclusive(), 0);
    add_frame(frame, 255 - next_weight);
    add_frame((frame + 1) % frame_count, next_weight);

    if (sharpen) {
        const scoped_blend keep_alpha(blended_, blend_mode::mask, 0x00ffffff);
        // The outermost pixels are left out, as they lack neighbours for the kernel.
        sharpen3x3(blended_, {1, 1, whole.right - 1, whole.bottom - 1}, sharpening_kernel(fraction), sharpen_buffer_);
    }
    if (hovered()) {
        const scoped_blend tinted(blended_, blend_mode::mul);
        blended_.draw_rect(whole.inclusive(), true, hover_tint(tint));
    }
    blended_.end_draw();
}

}  // namespace ko
