#pragma once

#include <windows.h>

namespace ko {

// Shows the system's text for the call that has just failed on this thread.
inline void show_last_error(const char* caption) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   GetLastError(), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text), 0,
                   nullptr);
    MessageBoxA(nullptr, text, caption, MB_ICONINFORMATION);
    LocalFree(text);
}

}  // namespace ko
