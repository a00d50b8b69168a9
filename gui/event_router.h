#pragma once

#include <functional>
#include <memory>

#include "gui/widget_lists.h"

namespace ko {

// Hands a window's input to the right widget. The captured widget gets the mouse until it is released; the hovered one
// is highlighted. While there is either, the window holds the mouse, so that it sees it leave.
//
// Any call to a widget may change the tree or close the window, so each is made through a reference of its own.
class event_router {
public:
    using list_source = std::function<std::shared_ptr<const widget_lists>()>;

    event_router(gui_window& window, list_source lists) : window_(window), lists_(std::move(lists)) {}

    bool route(window_event event);  // true when handled
    bool wheel(float steps);
    void release_capture();
    void deactivate_captured();

    void set_keyboard_handler(widget* handler) { keyboard_handler_ = handler; }
    const widget* captured() const { return captured_.get(); }

private:
    bool open() const { return window_.window().created(); }
    void notice_lost_mouse();
    void key(window_event event);
    bool button_down();
    bool hit_test();
    bool button_up();
    void mouse_move();
    bool capture(const std::shared_ptr<widget>& target);
    void update_hover();
    void hover(const std::shared_ptr<widget>& target);
    void hold_mouse();

    gui_window& window_;
    list_source lists_;
    widget* keyboard_handler_ = nullptr;
    std::shared_ptr<widget> captured_;
    std::shared_ptr<widget> hovered_;
    point mouse_;
    bool holds_mouse_ = false;
};

}  // namespace ko
