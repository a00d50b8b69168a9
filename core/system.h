// What the framework asks of the operating system, files and locks aside. Built in core/win32/.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ko {

using native_handle = void*;  // a window or a module
using thread_id = std::uint32_t;

// The library that this code is linked into.
native_handle module_handle();
std::string module_path();  // its folder, ending in a separator
std::string module_file_name();

// The bytes of one of the library's resources, which stay valid while it is loaded. Empty when there is none.
std::span<const std::uint8_t> module_resource(const char* name, const char* type);

thread_id current_thread();  // never 0
void yield_thread();

// Microseconds since some fixed moment.
std::int64_t monotonic_time_us();

// A modal box with an OK button. Only levels of 0 and below are shown.
void message_box(native_handle owner, const std::string& caption, const std::string& text, int level);

}  // namespace ko
