/*
 * Declares a window that exists only as an object, whose events a test sends by hand. Showing,
 * resizing and capturing just change fields, and what would need a desktop does nothing or gives a
 * fixed answer.
 */
#pragma once

#include "gui/window.h"

namespace ko::stand_in {

enum class button { left, middle, right };

// What create_window() makes where there are no windows. A test plays the user; any pointer will do for a parent.
class scripted_window final : public window {
public:
    scripted_window(ko::native_handle parent, string_ref name, event_callback callback, point size, window_kind kind);
    ~scripted_window() override;

    // The open window inside that parent, or null.
    static scripted_window* inside(ko::native_handle parent);

    // Each answers what the callback did.
    int send(window_event event);
    int press(point at, button which = button::left);
    int double_click(point at);
    int release(button which = button::left);
    int move_to(point at);
    int turn_wheel(float steps);
    int send_key(window_event event, int key);
    int expose(const rect& area);

    // A drag that ends where it began, so clicks and drags take the same path.
    void click(point at, button which = button::left) { drag(at, at, which); }
    void drag(point from, point to, button which = button::left);
    void lose_capture();

    // A test sets these two directly to play held keys.
    bool shift_held = false;
    bool ctrl_held = false;
    bool shown = false;

    void create() override { created_ = true; }
    void destroy() override;
    void show() override { shown = true; }
    void hide() override { shown = false; }
    // The object's own address is the handle, unique while the window lives. The method is const
    // but the handle is not, hence the cast.
    ko::native_handle native_handle() const override { return const_cast<scripted_window*>(this); }
    // The origin stays where it was.
    void resize(point size) override { bounds_ = rect::at(bounds_.origin(), size); }
    void capture() override { captured_ = true; }
    void release_capture() override { captured_ = false; }
    void refresh_modifiers() override;

    // There is no desktop for these to act on.
    void close() override {}
    void invalidate(const rect&) override {}
    int set_layered(bool) override { return 0; }
    int pump() override { return 0; }
    void sleep(float) override {}
    // No timer runs, so a test that needs a timer event has to send it.
    void set_timer(std::uint32_t) override {}
    void apply_rect() override {}
    rect window_rect() const override { return bounds_; }
    void set_window_rect(const rect& outer) override { set_rect(outer); }
    // Screen and parent report the window's own bounds, so code that fits the window into either
    // finds that it fits exactly.
    rect screen_rect() const override { return bounds_; }
    rect parent_rect() const override { return bounds_; }
    // Follows the input state, not a real pointer, and warp_cursor does not move it.
    point cursor_position() const override { return input_.position; }
    void warp_cursor(point) override {}
    void forward_wheel(point, float) override {}
    void take_focus() override {}
    void restore_focus() override {}
    bool is_foreground() const override { return false; }
    // The parent counts as being in front although the window itself does not.
    bool parent_is_foreground() const override { return true; }
    void bring_to_front(bool) override {}
    // Answers false at once and leaves the string as it was, so no test waits for a person.
    bool file_dialog(bool, std::string_view, std::string_view, std::string&, int) override { return false; }

private:
    int send_button(button which, bool down);

    ko::native_handle parent_;
};

}  // namespace ko::stand_in
