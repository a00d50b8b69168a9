#pragma once

#include <vector>

#include "gfx/bitmap_surface.h"
#include "gui/cache/cache_entry.h"
#include "gui/widgets/knob.h"

namespace ko {

// A knob drawn from a film strip of `frame_count` frames, through which a revolution runs `frame_multiplier` times.
class knob_strip : public knob {
public:
    explicit knob_strip(const rect& area, callback changed = {}, int control_id = -1);

    void paint(gui_window& window) override;

    // These six are set before the first paint, which fetches the bitmaps.
    string strip_name;
    color strip_color{0, 0, 0, 1};
    cache_entry::render_function strip_render = nullptr;  // null when the strip can only be loaded
    string background_name;
    color background_color{1, 1, 1, 1};
    cache_entry::render_function background_render = nullptr;  // null for no background

    bool cross_fade = true;
    bool sharpen = true;  // what the cross-fade has softened

protected:
    // The shown position as a fraction of a revolution, clockwise from straight down.
    float rotation() const { return (1 - gap) * shown_position() + gap * 0.5f; }

private:
    void fetch_entries();
    void draw_strip(surface& target, const bitmap& strip);
    void blend_frames(const bitmap& strip, int frame, float fraction);

    cache_entry* strip_ = nullptr;
    cache_entry* background_ = nullptr;

    // Each knob has work space of its own, so that editors on different threads share none.
    bitmap_surface blended_;
    std::vector<packed_color> sharpen_buffer_;
};

}  // namespace ko
