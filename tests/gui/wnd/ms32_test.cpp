#include "gui/wnd/ms32.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/gui/wnd/desktop.h"

namespace ko {
namespace {

class native_window : public testing::Test {
protected:
    using event_list = std::vector<std::pair<window_event, int>>;

    native_window() { open(window_kind::child); }

    void open(window_kind kind) {
        const auto record = [this](window& source, window_event event) {
            events.emplace_back(event, source.input().key);
            seen = source.input();
            if (reaction) reaction();
            return event_ignored;
        };
        tested = create_window(parent.handle, "test", record, {200, 100}, kind);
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
    EXPECT_EQ(events_of(WM_KEYDOWN, 'A'), (event_list{{e::key_down, 'A'}, {e::character, 'a'}}));
    EXPECT_EQ(events_of(WM_KEYDOWN, VK_DOWN), (event_list{{e::key_down, 135}}));
    EXPECT_EQ(events_of(WM_KEYDOWN, VK_DIVIDE), (event_list{{e::key_down, 158}, {e::character, '/'}}));
    EXPECT_EQ(events_of(WM_KEYDOWN, VK_F1), event_list{});
    EXPECT_EQ(events_of(WM_KEYUP, VK_F1), (event_list{{e::key_up, 0}}));
    EXPECT_EQ(events_of(WM_KEYDOWN, VK_SHIFT), (event_list{{e::key_down, 20}}));
    EXPECT_EQ(events_of(WM_KEYDOWN, '1', 1 << 30), (event_list{{e::key_repeat, '1'}, {e::character, '!'}}));
}

TEST_F(native_window, the_mouse_state_is_there_for_the_callback) {
    test::send_mouse(handle, WM_RBUTTONDOWN, {5, 5}, MK_RBUTTON);  // and released outside
    test::send_mouse(handle, WM_LBUTTONDBLCLK, {-3, 7}, MK_LBUTTON | MK_CONTROL);
    EXPECT_TRUE(seen.left && seen.ctrl && seen.double_click);
    EXPECT_FALSE(seen.right || tested->input().double_click);
    EXPECT_EQ(seen.position, (point{-3, 7}));

    events_of(WM_MOUSEWHEEL, MAKEWPARAM(0, -240));
    EXPECT_FLOAT_EQ(seen.wheel_steps, -2);

    tested->capture();
    tested->capture();
    EXPECT_TRUE(tested->captured());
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
        EXPECT_EQ(tested->client_size(), (point{300, 150}));
        if (kind != window_kind::edit) {
            EXPECT_EQ(tested->bounds(), (rect{60, 70, 360, 220}));
        }
        EXPECT_EQ(SendMessageW(handle, WM_GETDLGCODE, 0, 0), kind == window_kind::edit ? DLGC_WANTALLKEYS : 0);
    }
    open(window_kind::none);
    EXPECT_FALSE(tested->created());

    open(window_kind::captioned);
    EXPECT_TRUE(tested->set_layered(true) & WS_EX_LAYERED);
    EXPECT_FALSE(tested->set_layered(false) & WS_EX_LAYERED);
}

TEST_F(native_window, the_wheel_is_forwarded_to_where_the_cursor_was_put) {
    tested->show();
    tested->pump();
    tested->warp_cursor({10, 20});
    EXPECT_EQ(tested->cursor_position(), tested->client_screen_rect().origin() + (point{10, 20}));

    events_of(WM_MOUSEMOVE, MK_SHIFT | MK_CONTROL);
    tested->forward_wheel({3, -4}, 0.5f);
    EXPECT_FLOAT_EQ(seen.wheel_steps, 0.5f);
    EXPECT_EQ(seen.position, (point{3, -4}));
    EXPECT_TRUE(seen.shift && !seen.ctrl);
}

TEST_F(native_window, a_callback_may_throw_or_drop_the_window) {
    reaction = [] { throw std::runtime_error("failed"); };
    EXPECT_NO_THROW(events_of(WM_KEYDOWN, 'A'));

    reaction = [&] { tested.reset(); };
    events_of(WM_KEYDOWN, 'A');
    EXPECT_FALSE(IsWindow(handle));
}

void CALLBACK accept_dialog(HWND, UINT, UINT_PTR, DWORD) {
    if (const HWND dialog = FindWindowW(nullptr, L"Save \u00e9")) PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(native_window, the_file_dialog_answers_the_chosen_path) {
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, accept_dialog);
    std::string path = "C:\\caf\xc3\xa9";
    EXPECT_TRUE(tested->file_dialog(true, "Save \xc3\xa9", "All\t*.*\t", path, 260));
    KillTimer(nullptr, timer);
    EXPECT_EQ(path, "C:\\caf\xc3\xa9");
}

}  // namespace
}  // namespace ko
