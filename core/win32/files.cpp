/*
 * Carries out file and folder operations through the wide Windows calls, converting UTF-8 paths on
 * the way in and found names on the way out. Failure shows as an empty handle, false, an empty
 * list or nullopt, while remove_file() and create_folder() report nothing. read_folder() joins
 * folder and pattern as they stand, so the folder must end in a separator, as the result of
 * known_folder() does.
 */
#include "core/files.h"

#include <windows.h>

#include <shlobj.h>

#include "core/win32/wide_text.h"

namespace ko {

file_handle open_file_utf8(const std::string& path, const char* mode) {
    const std::wstring wide_path = to_wide(path);
    // A path that is empty or can't be converted gives an empty handle without trying to open
    // anything.
    return file_handle(wide_path.empty() ? nullptr : _wfopen(wide_path.c_str(), to_wide(mode).c_str()));
}

bool rename_file(const std::string& from, const std::string& to, if_exists policy) {
    // Without the flag, an existing target makes the move fail.
    const DWORD flags = policy == if_exists::replace ? MOVEFILE_REPLACE_EXISTING : 0;
    return MoveFileExW(to_wide(from).c_str(), to_wide(to).c_str(), flags);
}

void remove_file(const std::string& path) { DeleteFileW(to_wide(path).c_str()); }

void create_folder(const std::string& path) { CreateDirectoryW(to_wide(path).c_str(), nullptr); }

std::vector<folder_entry> read_folder(const std::string& folder, const std::string& pattern) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(to_wide(folder + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return {};
    // Closes the search even if adding an entry throws.
    const std::unique_ptr<void, decltype(&FindClose)> closer(search, FindClose);

    std::vector<folder_entry> entries;
    do {
        const std::string name = to_utf8(found.cFileName);
        if (name == "." || name == "..") continue;
        entries.push_back({.name = name,
                           .size = std::uint64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow,
                           .is_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(search, &found));
    return entries;
}

std::optional<std::string> known_folder(folder_scope scope) {
    const int folder = scope == folder_scope::per_user ? CSIDL_APPDATA : CSIDL_COMMON_APPDATA;
    wchar_t path[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, folder | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path))) {
        return std::nullopt;
    }

    // The short form leaves more of MAX_PATH for the long names of cache files.
    wchar_t short_path[MAX_PATH];
    const DWORD length = GetShortPathNameW(path, short_path, MAX_PATH);
    // A length of 0 means failure and one of MAX_PATH or more a buffer too small; the long form
    // serves for both.
    return to_utf8(length > 0 && length < MAX_PATH ? short_path : path) + path_separator();
}

}  // namespace ko
