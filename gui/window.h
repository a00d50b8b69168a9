// A native window as the toolkit sees it. Everything here belongs to the thread that created the window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/geometry.h"
#include "core/system.h"
#include "core/text.h"

namespace ko {

enum class window_kind { overlapped, captioned, layered_popup, none, edit, child };

enum class window_event {
    destroy,
    close,
    create,
    activate,
    paint,
    size,
    focus,
    unfocus,
    key_down,
    key_up,
    key_repeat,
    character,
    left_down,
    left_up,
    left_double_click,
    middle_down,
    middle_up,
    middle_double_click,
    right_down,
    right_up,
    right_double_click,
    mouse_move,
    wheel,
    timer = 25,
};

// What an event callback answers. An ignored event gets the system's default treatment.
constexpr int event_handled = 0;
constexpr int event_ignored = -1;

// Letters, digits and the space bar have the code of their (capital) character.
enum key_code {
    key_backspace = 8,
    key_return = 13,
    key_shift = 20,
    key_ctrl = 21,
    key_pause = 23,
    key_caps_lock = 24,
    key_escape = 27,
    key_end = 130,
    key_home,
    key_left,
    key_up_arrow,
    key_right,
    key_down_arrow,
    key_select,
    key_insert = 140,
    key_delete,
    key_help,
    key_numpad_0,  // the other digits and the six operators follow
    key_page_up = 160,
    key_page_down,
    key_tab,
    key_alt,
};

// The keys and buttons that are held, and the data of the latest event.
struct input_state {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool left = false;
    bool middle = false;
    bool right = false;
    bool double_click = false;  // only during that event

    point position;     // in the client area; on the screen for the wheel; the new size for a size event
    bool flag = false;  // the window became active, or the key repeats
    int key = 0;        // a key code, or a character
    float wheel_steps = 0;

    bool any_button() const { return left || middle || right; }
};

class window : public std::enable_shared_from_this<window> {
public:
    // It may drop the last reference to the window, which then lives until the event is over.
    using event_callback = std::function<int(window&, window_event)>;

    window(const window&) = delete;
    window& operator=(const window&) = delete;
    virtual ~window() = default;

    const std::string& name() const { return name_; }
    void set_name(std::string_view name) { name_ = name; }
    window_kind kind() const { return kind_; }
    bool running() const { return running_; }  // until it is closed or destroyed
    bool created() const { return created_; }  // while the native window exists
    bool captured() const { return captured_; }
    const input_state& input() const { return input_; }
    const rect& update_rect() const { return update_rect_; }  // of the latest paint event

    virtual void create() = 0;
    virtual void close() = 0;  // minimises it
    virtual void destroy() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void invalidate(const rect& area) = 0;
    virtual int set_layered(bool layered) = 0;  // answers the extended style
    virtual ko::native_handle native_handle() const = 0;

    // Dispatches all of the thread's messages. Answers the exit code if the window was told to quit, else 0.
    virtual int pump() = 0;
    virtual void sleep(float time_ms) = 0;
    virtual void set_timer(std::uint32_t period_ms) = 0;

    // The client area: within the parent's for a child window, else on the screen.
    const rect& bounds() const { return bounds_; }
    void set_rect(const rect& bounds) {
        bounds_ = bounds;
        apply_rect();
    }
    virtual void apply_rect() = 0;
    virtual point client_size() const { return bounds_.size(); }
    virtual void resize(point size) = 0;

    // All on the screen. A window's rectangle takes in its frame.
    virtual rect window_rect() const = 0;
    virtual void set_window_rect(const rect& outer) = 0;
    virtual rect client_screen_rect() const { return bounds_; }
    virtual rect screen_rect() const = 0;
    virtual rect parent_rect() const = 0;
    virtual point cursor_position() const = 0;

    virtual void warp_cursor(point in_client_area) = 0;
    virtual void capture() = 0;
    virtual void release_capture() = 0;
    virtual void refresh_modifiers() = 0;
    virtual void forward_wheel(point at, float steps) = 0;  // to the window under the mouse

    virtual void take_focus() = 0;
    virtual void restore_focus() = 0;
    virtual bool is_foreground() const = 0;
    virtual bool parent_is_foreground() const = 0;
    virtual void bring_to_front(bool self) = 0;  // or else its parent

    // All texts are UTF-8; without a title or a filter there is no dialog. The filter is pairs of a description and a
    // pattern, with a tab after each of these. `path` proposes a file and receives the choice, of less than `capacity`
    // characters.
    virtual bool file_dialog(bool save, std::string_view title, std::string_view filter, std::string& path,
                             int capacity) = 0;

protected:
    window(string_ref name, event_callback callback, point size, window_kind kind)
        : bounds_(rect::at({}, size)),
          callback_(std::move(callback)),
          name_(name.is_null() ? "window" : name.view()),
          kind_(kind) {}

    bool has_callback() const { return callback_ != nullptr; }
    int deliver(window_event event) { return callback_ ? callback_(*this, event) : event_ignored; }

    rect bounds_;
    rect update_rect_;
    input_state input_;
    bool running_ = true;
    bool created_ = false;
    bool captured_ = false;

private:
    event_callback callback_;
    std::string name_;
    window_kind kind_;
};

// Built in gui/wnd/. Null without memory; where the system refuses the window, it is not created().
std::shared_ptr<window> create_window(native_handle parent, string_ref name, window::event_callback callback,
                                      point size, window_kind kind);

}  // namespace ko
