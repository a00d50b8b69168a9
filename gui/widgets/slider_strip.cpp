#include "gui/widgets/slider_strip.h"

#include <optional>

#include "gui/cache/bitmap_cache.h"
#include "gui/widgets/painting.h"

namespace ko {

slider_strip::slider_strip(const rect& area, callback changed, int control_id)
    : slider(area, std::move(changed), control_id) {
    set_kind("slider_strip");
}

void slider_strip::fetch_entry() {
    const int frames = truncate_bounded(maximum - minimum + 1);
    if (frames > 0) strip_ = slider_strip_cache().find_or_create({bounds().size(), strip_color, frames, strip_name});
}

void slider_strip::paint(gui_window& window) {
    if (!strip_) fetch_entry();
    const bitmap* strip = strip_ ? strip_->load() : nullptr;
    if (!strip) return;

    surface& target = window.surface();
    const scoped_blend over(target, blend_mode::sourcealpha);
    std::optional<scoped_blend> tinted;
    if (hovered()) tinted.emplace(target, blend_mode::colorize, hover_tint(tint));
    draw_frame(target, bounds(), *strip, std::clamp(truncate_bounded(value() - minimum), 0, strip_->frames - 1));
}

}  // namespace ko
