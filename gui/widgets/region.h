#pragma once

#include "gui/control.h"

namespace ko {

enum class region_mode {
    notify = -1,  // reports the chosen events and leaves the value alone
    drag,
    click,  // calls back at every press
    toggle,
};

enum class region_event { press, release, wheel, key, activation, deactivation };

// An invisible area that takes the mouse, outlined while it is hovered.
class region : public control {
public:
    explicit region(const rect& bounds, callback on_change = {}, int control_id = -1);

    region_mode mode = region_mode::drag;

    bool notify_on_press = false;
    bool notify_on_release = false;
    bool notify_on_wheel = false;
    bool notify_on_key = false;
    bool notify_on_activate = false;
    bool notify_on_deactivate = false;

    // In drag mode.
    bool click_step = true;  // the left button adds 1, the right one subtracts 1
    bool drag = true;

    region_event event() const { return event_; }  // the latest reported
    int key() const { return key_; }               // the latest pressed

    void paint(gui_window& window) override;
    bool key_down(gui_window& window, int key) override;
    press_result mouse_down(gui_window& window, point mouse) override;
    bool mouse_up(gui_window& window, point mouse) override;
    bool mouse_move(gui_window& window, point mouse) override;
    bool wheel(gui_window& window, point mouse, float steps) override;
    void activate(gui_window&) override { report(notify_on_activate, region_event::activation); }
    void deactivate(gui_window&) override { report(notify_on_deactivate, region_event::deactivation); }

private:
    bool report(bool wanted, region_event event);
    void start_drag(const input_state& state);

    region_event event_ = region_event::press;
    int key_ = 0;
    float drag_start_ = 0;
    point press_point_;
    bool toggle_pending_ = false;
};

}  // namespace ko
