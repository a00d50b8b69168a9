/*
 * Makes a popup window that is never shown, to serve as a parent, and delivers the thread's
 * waiting messages on request.
 */
#include "tests/support/parent_window.h"

#include <windows.h>

namespace ko::test {

parent_window::parent_window()
    : handle_(CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr)) {}

parent_window::~parent_window() { DestroyWindow(static_cast<HWND>(handle_)); }

void parent_window::pump() const {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace ko::test
