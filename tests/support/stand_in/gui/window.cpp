/*
 * Plays a native window in memory, so that events can be fed to it without a window system.
 * create_window() makes a scripted_window, which enters itself in a shared list where inside()
 * finds it by its parent handle. The input methods update input_ first and then go through send(),
 * so the state already fits the event when it is delivered.
 */
#include <mutex>
#include <vector>

#include "tests/support/stand_in/gui/stand_in.h"

namespace ko {
namespace stand_in {
namespace {

std::mutex windows_mutex;
// Holds plain pointers and owns nothing: the constructor adds a window and the destructor takes it
// out, both under windows_mutex.
std::vector<scripted_window*> windows;

}  // namespace

scripted_window::scripted_window(ko::native_handle parent, string_ref name, event_callback callback, point size,
                                 window_kind kind)
    : window(name, std::move(callback), size, kind), parent_(parent) {
    // A window of kind none starts out as not created, so send() answers event_ignored for it.
    created_ = kind != window_kind::none;
    const std::lock_guard guard(windows_mutex);
    windows.push_back(this);
}

scripted_window::~scripted_window() {
    const std::lock_guard guard(windows_mutex);
    std::erase(windows, this);
}

scripted_window* scripted_window::inside(ko::native_handle parent) {
    const std::lock_guard guard(windows_mutex);
    for (scripted_window* candidate : windows) {
        if (candidate->parent_ == parent && candidate->created()) return candidate;
    }
    return nullptr;
}

int scripted_window::send(window_event event) {
    // Keeps the window alive if the callback drops the last other owner, since input_ is still
    // written after delivery. This needs a window owned by a shared_ptr, as create_window() makes.
    const auto self = shared_from_this();
    const int result = created_ ? deliver(event) : event_ignored;
    // The flag lasts for one event, so a later press does not look like another double click.
    input_.double_click = false;
    return result;
}

int scripted_window::send_button(button which, bool down) {
    switch (which) {
        case button::left: input_.left = down; return send(down ? window_event::left_down : window_event::left_up);
        case button::right: input_.right = down; return send(down ? window_event::right_down : window_event::right_up);
        default: input_.middle = down; return send(down ? window_event::middle_down : window_event::middle_up);
    }
}

int scripted_window::press(point at, button which) {
    input_.position = at;
    return send_button(which, true);
}

int scripted_window::double_click(point at) {
    input_.position = at;
    input_.left = input_.double_click = true;
    return send(window_event::left_double_click);
}

int scripted_window::release(button which) { return send_button(which, false); }

int scripted_window::move_to(point at) {
    input_.position = at;
    return send(window_event::mouse_move);
}

int scripted_window::turn_wheel(float steps) {
    input_.wheel_steps = steps;
    return send(window_event::wheel);
}

int scripted_window::send_key(window_event event, int key) {
    input_.key = key;
    return send(event);
}

int scripted_window::expose(const rect& area) {
    update_rect_ = area;
    return send(window_event::paint);
}

void scripted_window::drag(point from, point to, button which) {
    const auto self = shared_from_this();
    press(from, which);
    // A drag that ends where it began sends only the press and the release.
    if (to != from) move_to(to);
    release(which);
}

void scripted_window::lose_capture() { captured_ = input_.left = input_.middle = input_.right = false; }

void scripted_window::destroy() {
    // Has to come first: once created_ is false, send() delivers nothing.
    send(window_event::destroy);
    running_ = created_ = captured_ = shown = false;
}

void scripted_window::refresh_modifiers() {
    input_.shift = shift_held;
    input_.ctrl = ctrl_held;
}

}  // namespace stand_in

std::shared_ptr<window> create_window(native_handle parent, string_ref name, window::event_callback callback,
                                      point size, window_kind kind) {
    return std::make_shared<stand_in::scripted_window>(parent, name, std::move(callback), size, kind);
}

}  // namespace ko
