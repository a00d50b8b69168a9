// What the tests of real windows share.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/win32/wide_text.h"

namespace ko::test {

inline void dispatch_messages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

inline void send_mouse(HWND target, UINT message, point at, WPARAM buttons = 0) {
    SendMessageW(target, message, buttons, MAKELPARAM(at.x, at.y));
}

// Plays the window that a host gives to an editor.
struct parent_window {
    parent_window() { ShowWindow(handle, SW_SHOWNOACTIVATE); }
    parent_window(const parent_window&) = delete;
    parent_window& operator=(const parent_window&) = delete;
    ~parent_window() { DestroyWindow(handle); }

    HWND handle = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN | SS_NOTIFY, 30, 40, 400,
                                  200, nullptr, nullptr, nullptr, nullptr);
};

// Plays the user in front of the modal loops that a test runs into: a timer of the thread looks for the windows of the
// given captions (UTF-8), answers each and notes the text that it showed.
class desktop_user {
public:
    using answer_type = std::function<void(HWND)>;
    struct reply {
        std::string caption;
        answer_type answer = dismiss;
    };
    struct window_seen {
        std::string caption;
        std::string text;
        bool operator==(const window_seen&) const = default;
    };

    explicit desktop_user(std::vector<reply> replies) : replies_(std::move(replies)) {
        present() = this;
        timer_ = SetTimer(nullptr, 0, 50, look);
    }
    desktop_user(const desktop_user&) = delete;
    desktop_user& operator=(const desktop_user&) = delete;
    ~desktop_user() {
        KillTimer(nullptr, timer_);
        present() = nullptr;
    }

    const std::vector<window_seen>& seen() const { return seen_; }

    static void dismiss(HWND shown) { PostMessageW(shown, WM_COMMAND, IDOK, 0); }

private:
    static desktop_user*& present() {
        static desktop_user* user = nullptr;
        return user;
    }

    static void CALLBACK look(HWND, UINT, UINT_PTR, DWORD) {
        desktop_user* const user = present();
        if (!user) return;
        for (const reply& expected : user->replies_) {
            const HWND shown = FindWindowW(nullptr, to_wide(expected.caption).c_str());
            if (!shown || !IsWindowEnabled(shown)) continue;  // a box that it opened is on top
            char text[1024] = "";
            GetDlgItemTextA(shown, 0xffff, text, sizeof text);  // where a message box keeps it
            user->seen_.push_back({expected.caption, text});
            expected.answer(shown);
        }
    }

    std::vector<reply> replies_;
    std::vector<window_seen> seen_;
    UINT_PTR timer_ = 0;
};

}  // namespace ko::test
