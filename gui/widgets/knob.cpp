#include "gui/widgets/knob.h"

#include <algorithm>
#include <cmath>

#include "core/curves.h"

namespace ko {
namespace {

int fine_level_of(const input_state& state) { return state.right + state.shift; }

}  // namespace

knob::knob(const rect& bounds, callback on_change, int control_id) : control(bounds, std::move(on_change), control_id) {
    set_kind("knob");
    input.accept_all_buttons();
}

press_result knob::mouse_down(gui_window& window, point mouse) {
    const input_state& state = window.input_state();
    if (state.middle || (state.left && (state.ctrl || state.double_click))) {
        change_to(default_value);
        return press_result::refused;
    }

    const rect& area = bounds();
    fine_level_ = fine_level_of(state);
    start_position_ = relative_drag ? normalized() : 0;
    start_point_ = relative_drag ? mouse : point{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    return press_result::captured;
}

bool knob::mouse_move(gui_window& window, point mouse) {
    // Starting over keeps the value from jumping when shift is pressed or released.
    if (const int level = fine_level_of(window.input_state()); level != fine_level_) {
        fine_level_ = level;
        start_position_ = normalized();
        start_point_ = mouse;
    }
    set_normalized(dragged_position(mouse));
    notify();
    return true;
}

// In half turns, clockwise from straight up.
float knob::angle_of(point mouse) const {
    const float x = static_cast<float>(mouse.x) - static_cast<float>(bounds().left + bounds().right) * 0.5f;
    const float y = static_cast<float>(mouse.y) - static_cast<float>(bounds().top + bounds().bottom) * 0.5f;
    return std::atan2(x, -y) / pi;
}

float knob::dragged_position(point mouse) const {
    if (style == drag_style::circular) {
        const auto position_at = [this](float angle) { return (angle / (1 - gap) + 1) * 0.5f; };
        if (fine_level_ == 0) return position_at(angle_of(mouse));
        return start_position_ + (position_at(angle_of(mouse) - angle_of(start_point_)) - 0.5f) * 0.125f;
    }

    constexpr float slowdown[] = {1, 10, 100};
    const float per_pixel = 1 / (slowdown[fine_level_] * drag_distance_px);
    const int moved_px = style == drag_style::vertical ? start_point_.y - mouse.y : mouse.x - start_point_.x;
    return start_position_ + static_cast<float>(moved_px) * per_pixel;
}

void knob::update() {
    const float target = normalized();
    const float pull = (target - shown_position_) * 5;
    // The timer is asked only while there is a way to go, so a knob at rest takes a new value at the next paint.
    if (!std::islessgreater(pull, 0.0f) || !animation_due()) return;

    const float snap = 1 / (static_cast<float>(frame_count) * static_cast<float>(frame_multiplier) * 10);
    if (eased && std::abs(pull) >= snap) {
        // A third of the remaining way in each frame.
        const float next = shown_position_ + pull * 0.06666666f * frame_ratio();
        shown_position_ = pull > 0 ? std::min(next, target) : std::max(next, target);
    } else {
        shown_position_ = target;
    }
    set_dirty();
}

}  // namespace ko
