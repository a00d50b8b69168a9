/*
 * Drives windows made by create_window with real system messages and checks the events, input
 * state and handles that come out. The fixture opens a child window in a parent that stands for
 * the host's; its callback notes each event with the key, copies the input state and then runs a
 * reaction that a test may set. Most messages are sent, not posted, so their events are there when
 * the call returns; timers need a pump. Tests that run into a modal box first set up a
 * desktop_user, whose timer answers it, as the call would otherwise not return.
 */
#include "gui/wnd/ms32.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text.h"
#include "tests/gui/wnd/desktop.h"

namespace ko {
namespace {

// The window is declared after the things its callback writes to, and after the parent. Members go
// in reverse order, so events that come while it is destroyed still find them alive.
class native_window : public testing::Test {
protected:
    using event_list = std::vector<std::pair<window_event, int>>;

    native_window() { open(window_kind::child); }

    void open(window_kind kind) {
        // Uses source and not tested, which is not set until create_window has returned.
        const auto record = [this](window& source, window_event event) {
            events.emplace_back(event, source.input().key);
            seen = source.input();
            // Comes last because it may throw or drop the window; source must not be touched after
            // it.
            if (reaction) reaction();
            return event_ignored;
        };
        tested = create_window(parent.handle, "test", record, {200, 100}, kind);
        // Kept apart from the window object, so that a test can ask the system about the handle
        // after the object is gone.
        handle = static_cast<HWND>(tested->native_handle());
    }

    event_list events_of(UINT message, WPARAM wparam, LPARAM lparam = 0) {
        events.clear();
        SendMessageW(handle, message, wparam, lparam);
        return events;
    }

    test::parent_window parent;
    event_list events;
    input_state seen;
    std::function<void()> reaction;
    std::shared_ptr<window> tested;
    HWND handle = nullptr;
};

TEST_F(native_window, keys_give_their_codes_and_characters) {
    using e = window_event;
    // One message gives both events: no WM_CHAR is sent here, so the window finds the character
    // itself.
    EXPECT_EQ(events_of(WM_KEYDOWN, 'A'), (event_list{{e::key_down, 'A'}, {e::character, 'a'}}));
    EXPECT_EQ(events_of(WM_KEYDOWN, VK_DOWN), (event_list{{e::key_down, 135}}));
    EXPECT_EQ(events_of(WM_KEYDOWN, VK_DIVIDE), (event_list{{e::key_down, 158}, {e::character, '/'}}));
    EXPECT_EQ(events_of(WM_KEYDOWN, VK_F1), event_list{});
    EXPECT_EQ(events_of(WM_KEYDOWN, VK_F12), event_list{});
    EXPECT_EQ(events_of(WM_KEYUP, VK_F1), (event_list{{e::key_up, 0}}));
    // No release follows, so the window goes on taking shift as held, and the '1' below gives '!'.
    // The order of these two lines matters.
    EXPECT_EQ(events_of(WM_KEYDOWN, VK_SHIFT), (event_list{{e::key_down, 20}}));
    // Bit 30 of lparam says that the key was already down, which makes it a repeat.
    EXPECT_EQ(events_of(WM_KEYDOWN, '1', 1 << 30), (event_list{{e::key_repeat, '1'}, {e::character, '!'}}));
}

TEST_F(native_window, the_mouse_state_is_there_for_the_callback) {
    test::send_mouse(handle, WM_RBUTTONDOWN, {5, 5}, MK_RBUTTON);  // and released outside
    // The flags of this message lack MK_RBUTTON, which is how the window learns of the release it
    // did not see. The negative x checks that coordinates are read as signed.
    test::send_mouse(handle, WM_LBUTTONDBLCLK, {-3, 7}, MK_LBUTTON | MK_CONTROL);
    EXPECT_TRUE(seen.left && seen.ctrl && seen.double_click);
    // The double click is there during the callback only; afterwards the window's own state has
    // dropped it.
    EXPECT_FALSE(seen.right || tested->input().double_click);
    EXPECT_EQ(seen.position, (point{-3, 7}));

    // One step is 120, and turning back is negative: -240 / 120 = -2.
    events_of(WM_MOUSEWHEEL, MAKEWPARAM(0, -240));
    EXPECT_FLOAT_EQ(seen.wheel_steps, -2);

    tested->capture();
    tested->capture();
    EXPECT_TRUE(tested->captured());
    // Another window takes the mouse away. The release of the button would go there, so the left
    // button has to count as up from now on.
    SetCapture(parent.handle);
    EXPECT_FALSE(tested->captured() || tested->input().left);
    ReleaseCapture();
}

TEST_F(native_window, every_kind_has_the_client_area_it_was_asked_for) {
    for (const auto kind : {window_kind::overlapped, window_kind::captioned, window_kind::layered_popup,
                            window_kind::edit, window_kind::child}) {
        SCOPED_TRACE(static_cast<int>(kind));
        open(kind);
        tested->set_rect({60, 70, 260, 170});
        tested->resize({300, 150});
        // The size asked for is that of the client area, whatever frame the kind has. Resizing
        // keeps the corner at (60, 70), hence the bounds up to 360 and 220.
        EXPECT_EQ(tested->client_size(), (point{300, 150}));
        if (kind != window_kind::edit) {
            EXPECT_EQ(tested->bounds(), (rect{60, 70, 360, 220}));
        }
        EXPECT_EQ(SendMessageW(handle, WM_GETDLGCODE, 0, 0), kind == window_kind::edit ? DLGC_WANTALLKEYS : 0);
    }
    open(window_kind::edit);
    SendMessageW(handle, EM_SETLIMITTEXT, 5, 0);
    EXPECT_EQ(SendMessageW(handle, EM_GETLIMITTEXT, 0, 0), 5) << "the edit control has lost its own behaviour";

    // This kind gives an object without a system window.
    open(window_kind::none);
    EXPECT_FALSE(tested->created());

    open(window_kind::captioned);
    EXPECT_TRUE(tested->set_layered(true) & WS_EX_LAYERED);
    EXPECT_FALSE(tested->set_layered(false) & WS_EX_LAYERED);
}

TEST_F(native_window, the_wheel_is_forwarded_to_where_the_cursor_was_put) {
    tested->show();
    tested->pump();
    // Forwarding goes by the window under the cursor, so this one has to be visible and the cursor
    // over it.
    tested->warp_cursor({10, 20});
    EXPECT_EQ(tested->cursor_position(), tested->client_screen_rect().origin() + (point{10, 20}));

    // Leaves both modifiers in the input state. Of these the forwarded wheel keeps shift and drops
    // ctrl, and it reports the position it was given, not the cursor's.
    events_of(WM_MOUSEMOVE, MK_SHIFT | MK_CONTROL);
    tested->forward_wheel({3, -4}, 0.5f);
    EXPECT_FLOAT_EQ(seen.wheel_steps, 0.5f);
    EXPECT_EQ(seen.position, (point{3, -4}));
    EXPECT_TRUE(seen.shift && !seen.ctrl);
}

TEST_F(native_window, a_callback_may_throw_or_drop_the_window) {
    reaction = [] { throw std::runtime_error("failed"); };
    // The exception must end within the window procedure, as it cannot pass through the system's
    // code.
    EXPECT_NO_THROW(events_of(WM_KEYDOWN, 'A'));

    // Drops the last reference held here while the window is still handling the message.
    reaction = [&] { tested.reset(); };
    events_of(WM_KEYDOWN, 'A');
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(native_window, timers_and_the_focus_come_as_events) {
    const auto saw = [this](window_event event) {
        return std::ranges::count(events, event, &event_list::value_type::first) > 0;
    };
    tested->set_timer(10);
    // Longer than the timer's 10 ms, so that the pump finds it due.
    Sleep(50);
    events.clear();
    tested->pump();
    EXPECT_TRUE(saw(window_event::timer));

    // Gives the focus a known owner, to which restore_focus and the destruction of the window have
    // to return it.
    SetFocus(parent.handle);
    events.clear();
    tested->take_focus();
    EXPECT_EQ(GetFocus(), handle);
    EXPECT_TRUE(saw(window_event::focus));
    tested->restore_focus();
    EXPECT_EQ(GetFocus(), parent.handle);
    EXPECT_TRUE(saw(window_event::unfocus));

    tested->take_focus();
    // While the user moves or sizes the window, it lets go of the focus; the end of the move
    // brings it back.
    SendMessageW(handle, WM_ENTERSIZEMOVE, 0, 0);
    EXPECT_EQ(GetFocus(), nullptr);
    SendMessageW(handle, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(GetFocus(), handle);
    tested.reset();
    EXPECT_EQ(GetFocus(), parent.handle);
}

TEST_F(native_window, a_window_that_the_system_refuses_is_reported) {
    // A handle that is no longer valid as a parent makes the creation fail.
    const HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    const test::desktop_user user({{"wnd::ms32"}});
    const auto refused = create_window(gone, "test", nullptr, {10, 10}, window_kind::child);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->created());
    ASSERT_EQ(user.seen().size(), 1u);
    EXPECT_FALSE(user.seen()[0].text.empty()) << "the system's text for the failure";

    // The object without a window has to take these calls and do nothing.
    refused->show();
    refused->invalidate({0, 0, 5, 5});
    refused->capture();
    EXPECT_FALSE(refused->captured());
}

constexpr char dialog_error_caption[] = "ko::wnd::win32::openfiledialog()";

// Only the pointer is captured, so the name has to outlive the answer, as a literal does. Which of
// the two controls holds the name depends on the style of the dialog; setting the absent one has
// no effect.
test::desktop_user::answer_type choose(const wchar_t* name) {
    return [name](HWND dialog) {
        SetDlgItemTextW(dialog, edt1, name);
        SetDlgItemTextW(dialog, cmb13, name);
        test::desktop_user::dismiss(dialog);
    };
}

TEST_F(native_window, the_file_dialog_answers_the_chosen_path) {
    std::string path = "C:\\caf\xc3\xa9";
    {
        // Ends with its block, before the next user is made: they share one pointer, which the
        // destructor clears.
        const test::desktop_user user({{"Save \xc3\xa9"}});
        EXPECT_TRUE(tested->file_dialog(true, "Save \xc3\xa9", "All\t*.*\t", path, 260));
        EXPECT_EQ(path, "C:\\caf\xc3\xa9");
    }
    const test::desktop_user user({{"Open it", choose(L"C:\\windows\\win.ini")}});
    EXPECT_TRUE(tested->file_dialog(false, "Open it", "Settings\t*.ini\tAll\t*.*\t", path, 260));
    EXPECT_TRUE(equals_nocase(path, "C:\\windows\\win.ini")) << path;
}

TEST_F(native_window, the_file_dialog_reports_a_choice_that_does_not_fit) {
    const test::desktop_user user({{"Save it", choose(L"C:\\a-name-that-is-too-long.txt")}, {dialog_error_caption}});
    std::string path = "C:\\a";
    EXPECT_FALSE(tested->file_dialog(true, "Save it", "All\t*.*\t", path, 8));
    EXPECT_EQ(path, "C:\\a") << "the buffer held a length, not a name";
    ASSERT_FALSE(user.seen().empty());
    // Only the last entry is compared, since the timer may meet the save dialog more than once
    // before it closes.
    EXPECT_EQ(user.seen().back(),
              (test::desktop_user::window_seen{dialog_error_caption, "The dialog function reported error 0x3003"}));
}

TEST_F(native_window, the_file_dialog_opens_only_with_what_it_can_show) {
    // Here only so that a dialog that did open would be noted and closed. "Open" is for the call
    // without a title.
    const test::desktop_user user({{"Open"}, {"Open it"}});
    // 11 characters, so a capacity of 11 falls short by the terminating zero.
    const std::string proposed = "C:\\file.txt";
    const struct {
        std::string_view title, filter;
        std::string path;
        int capacity;
    } refused[] = {
        {"", "All\t*.*\t", proposed, 260},          {"Open it", "", proposed, 260},
        {"Open \xff", "All\t*.*\t", proposed, 260}, {"Open it", "All\t*.*\t", "C:\\\xff", 260},
        {"Open it", "All\t*.*\t", proposed, 11},  // no room for the end of the text
        {"Open it", "All\t*.*\t", proposed, 0},
    };
    for (const auto& call : refused) {
        SCOPED_TRACE(call.capacity);
        std::string path = call.path;
        EXPECT_FALSE(tested->file_dialog(false, call.title, call.filter, path, call.capacity));
        EXPECT_EQ(path, call.path);
    }
    EXPECT_TRUE(user.seen().empty());
}

}  // namespace
}  // namespace ko
