// What the tests of real windows share.
#pragma once

#include <windows.h>

#include "core/geometry.h"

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

}  // namespace ko::test
