#pragma once

#include <windows.h>

#include <string>

namespace ko::wnd {

constexpr char error_caption[] = "wnd::ms32";

// Keeps the library's window class registered. The last of these unregisters it: Windows would let it outlive the
// library, with a procedure that points nowhere.
class window_class {
public:
    explicit window_class(WNDPROC procedure);
    ~window_class();
    window_class(const window_class&) = delete;
    window_class& operator=(const window_class&) = delete;

    // It holds the library's address, so that each library in a process has its own.
    static std::wstring name();

private:
    std::wstring name_ = name();
};

}  // namespace ko::wnd
