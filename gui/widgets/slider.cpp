#include "gui/widgets/slider.h"

#include <algorithm>

namespace ko {

slider::slider(const rect& bounds, callback on_change, int control_id)
    : control(bounds, std::move(on_change), control_id) {
    set_kind("slider");
    input.accept_all_buttons();
    rounds_half_up = false;
}

int slider::thumb_width() const {
    constexpr int narrowest = 12;
    const float positions = maximum - minimum + 1;
    const bool stepped = integer && positions >= 1 && positions <= static_cast<float>(bounds().width());
    return stepped ? std::max(narrowest, bounds().width() / static_cast<int>(positions)) : narrowest;
}

press_result slider::mouse_down(gui_window& window, point mouse) {
    const input_state& state = window.input_state();
    if (state.middle || (state.right && state.ctrl) || (state.left && state.double_click)) set_value(default_value);
    if (state.left) set_normalized(static_cast<float>(mouse.x - bounds().left) / travel_px());
    start_position_ = normalized();
    start_x_ = mouse.x;
    notify();
    return press_result::captured;
}

bool slider::mouse_move(gui_window& window, point mouse) {
    const input_state& state = window.input_state();
    const float per_pixel = 1 / travel_px();
    if (state.right || state.shift) {
        set_normalized(start_position_ - static_cast<float>(start_x_ - mouse.x) * 0.01f * per_pixel);
    } else if (state.left) {
        set_normalized(static_cast<float>(mouse.x - bounds().left) * per_pixel);
        start_position_ = normalized();
    }
    notify();
    return true;
}

}  // namespace ko
