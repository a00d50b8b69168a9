// What a test on Linux may tell the stand-in for core/win32/.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace ko::stand_in {

// The real path behind one that the framework spells with backslashes.
std::filesystem::path native_path(std::string path);

// The application-data folders are inside a temporary folder of this process. This deletes what they hold.
void empty_known_folders();

void set_module_file_name(std::string name);

// Puts the clock forward, so that a test need not sleep.
void skip_time(std::chrono::microseconds time);

}  // namespace ko::stand_in
