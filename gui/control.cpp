#include "gui/control.h"

#include <algorithm>
#include <cmath>

namespace ko {

control::control(const rect& bounds, callback on_change, int control_id)
    : widget(bounds, "control"), on_change(std::move(on_change)) {
    id = control_id;
    set_layer(paint_layer::controls);
}

control::~control() {
    for (control* follower : followers_) std::erase(follower->leaders_, this);
    for (control* leader : leaders_) std::erase(leader->followers_, this);
}

void control::set_range(float lowest, float highest) {
    minimum = lowest;
    maximum = highest;
    clamps = true;
    spread_settings();
}

void control::set_integer(bool on) {
    integer = on;
    if (integer) wheel_step = std::max(wheel_step, 1.0f);
    spread_settings();
}

void control::set_default(float value) {
    default_value = value;
    spread_settings();
}

void control::copy_settings_to(control& destination) const {
    destination.default_value = default_value;
    destination.integer = integer;
    destination.wheel_step = wheel_step;
    destination.set_range(minimum, maximum);
}

void control::spread_settings() const {
    for (control* follower : followers_) copy_settings_to(*follower);
}

void control::set_value(float value) {
    if (clamps) value = value >= minimum ? std::min(value, maximum) : minimum;
    if (integer) value = std::floor(rounds_half_up ? value + 0.5f : value);
    previous_value_ = std::exchange(value_, value);
    if (std::islessgreater(value_, previous_value_)) value_changed();
}

void control::value_changed() {
    set_dirty();
    for (control* follower : followers_) follower->set_value(value_);
}

void control::notify(bool force) {
    if (on_change && (force || std::islessgreater(value_, previous_value_))) on_change(*this);
}

void control::link(control& follower) {
    followers_.push_back(&follower);
    follower.leaders_.push_back(this);
}

control::callback control::listener() {
    return [this](control& source) { change_to(source.value()); };
}

press_result control::mouse_down(gui_window& window, point) {
    return accepts_press(window.input_state()) ? press_result::captured : press_result::refused;
}

bool control::wheel(gui_window& window, point, float steps) {
    if (window.input_state().shift) steps *= 1 / fine_divisor;
    change_to(value_ + steps * wheel_step);
    return true;
}

}  // namespace ko
