#include "gui/widgets/region.h"

namespace ko {

region::region(const rect& bounds, callback on_change, int control_id)
    : control(bounds, std::move(on_change), control_id) {
    set_kind("region");
    input.accept_all_buttons();
}

void region::paint(gui_window& window) {
    if (!hovered()) return;
    const scoped_blend translucent(window.surface(), blend_mode::sourcealpha);
    window.surface().draw_rect(bounds().inclusive(), false, 0x800000C0);
}

bool region::report(bool wanted, region_event event) {
    if (mode != region_mode::notify || !wanted) return false;
    event_ = event;
    notify(true);
    return true;
}

bool region::key_down(gui_window&, int key) {
    key_ = key;
    return report(notify_on_key, region_event::key);
}

press_result region::mouse_down(gui_window& window, point mouse) {
    const input_state& state = window.input_state();
    const bool reset = state.middle || (state.left && state.double_click);
    press_point_ = mouse;
    toggle_pending_ = mode == region_mode::toggle && !reset;

    switch (mode) {
        case region_mode::notify: report(notify_on_press, region_event::press); break;
        case region_mode::drag: start_drag(state); break;
        case region_mode::click:
            if (reset) set_value(default_value);
            notify(true);
            break;
        case region_mode::toggle:
            if (reset) change_to(default_value);
            break;
    }
    return press_result::captured;
}

void region::start_drag(const input_state& state) {
    drag_start_ = normalized();
    if (state.middle) {
        change_to(default_value);
    } else if (click_step && (state.left || state.right)) {
        change_to(state.left ? value() + 1 : value() - 1);
    }
}

bool region::mouse_move(gui_window& window, point mouse) {
    if (mode != region_mode::drag || !drag) return false;
    const input_state& state = window.input_state();
    const float unit = integer ? 1 : 0.01f;
    const float divisor = (state.right || state.shift) && (input.left_button || integer) ? 8 : 1;
    set_normalized(drag_start_ - unit / ((maximum - minimum) * divisor) * static_cast<float>(mouse.y - press_point_.y));
    notify();
    return true;
}

bool region::mouse_up(gui_window&, point mouse) {
    report(notify_on_release, region_event::release);
    if (std::exchange(toggle_pending_, false) && is_under(mouse)) change_to(value() == maximum ? minimum : maximum);
    return false;
}

bool region::wheel(gui_window& window, point mouse, float steps) {
    switch (mode) {
        case region_mode::notify: report(notify_on_wheel, region_event::wheel); return true;
        case region_mode::toggle: change_to(steps > 0 ? maximum : minimum); return true;
        default: return control::wheel(window, mouse, steps);
    }
}

}  // namespace ko
