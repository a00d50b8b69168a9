#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "gui/widget.h"

namespace ko {

// A widget that carries a value.
class control : public widget {
public:
    // It may close the editor, so nothing but the control itself is touched after a call.
    using callback = std::function<void(control&)>;

    explicit control(const rect& bounds, callback on_change = {}, int control_id = -1);
    ~control() override;

    callback on_change;

    // The setters below also pass these on to the linked controls.
    float minimum = 0;
    float maximum = 1;
    float default_value = 0;
    float wheel_step = 0.0625f;
    float fine_divisor = 4;  // of the wheel step, with shift
    bool clamps = true;
    bool integer = false;
    bool rounds_half_up = true;  // or else an integer is rounded down

    void set_range(float lowest, float highest);
    void set_integer(bool on);  // a wheel notch then moves by at least 1
    void set_default(float value);
    void copy_settings_to(control& destination) const;
    void spread_settings() const;

    // Setting a value never calls back.
    float value() const { return value_; }
    void set_value(float value);
    float normalized() const { return (value_ - minimum) / (maximum - minimum); }
    void set_normalized(float position) { set_value(minimum + (maximum - minimum) * position); }

    // Calls back if the latest set_value() changed the value.
    void notify(bool force = false);

    // The follower takes this control's values and settings until either is destroyed. Links must form no cycle.
    void link(control& follower);
    const std::vector<control*>& linked_controls() const { return followers_; }

    // A callback for another control, which makes this one take its value and notify in turn.
    callback listener();

    press_result mouse_down(gui_window& window, point mouse) override;
    bool wheel(gui_window& window, point mouse, float steps) override;

protected:
    virtual void value_changed();

    // What a gesture does.
    void change_to(float value) {
        set_value(value);
        notify();
    }

private:
    // Values that nobody sets, so that the first one counts as a change.
    float previous_value_ = std::numeric_limits<float>::max();
    float value_ = std::numeric_limits<float>::min();
    std::vector<control*> followers_;
    std::vector<control*> leaders_;
};

}  // namespace ko
