/*
 * Carries out the framework's file functions with POSIX calls, turning backslashes into slashes on
 * the way in. The known folders lie in a temporary folder of this process, which known_folder
 * creates on demand and which is deleted when the process exits normally.
 */
#include "core/files.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/stand_in/core/stand_in.h"

namespace ko {
namespace {

namespace fs = std::filesystem;
using stand_in::native_path;

struct temporary_folder {
    // The process id keeps test programs that run at the same time apart.
    fs::path path = fs::temp_directory_path() / ("zemu-" + std::to_string(getpid()));

    ~temporary_folder() {
        std::error_code ignored;
        // With an error code, a file that cannot be deleted raises no exception in the destructor.
        fs::remove_all(path, ignored);
    }
};

const fs::path& application_data() {
    static const temporary_folder folder;
    return folder.path;
}

}  // namespace

fs::path stand_in::native_path(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

// This removes the folder itself too. The next known_folder call creates it again, so a path
// obtained earlier may lead nowhere until then.
void stand_in::empty_known_folders() { fs::remove_all(application_data()); }

file_handle open_file_utf8(const std::string& path, const char* mode) {
    std::error_code ignored;
    // On Linux fopen can open a folder for reading, so folders are turned away first.
    if (fs::is_directory(native_path(path), ignored)) return nullptr;  // as on Windows
    return file_handle(std::fopen(native_path(path).c_str(), mode));
}

bool rename_file(const std::string& from, const std::string& to, if_exists policy) {
    const fs::path source = native_path(from);
    const fs::path destination = native_path(to);
    if (policy == if_exists::replace) return std::rename(source.c_str(), destination.c_str()) == 0;
    // rename would overwrite an existing file, but link fails if the destination exists, with no
    // gap between check and move. If only the unlink fails, the answer is false and both names
    // remain.
    return link(source.c_str(), destination.c_str()) == 0 && unlink(source.c_str()) == 0;
}

void remove_file(const std::string& path) { unlink(native_path(path).c_str()); }

void create_folder(const std::string& path) {
    std::error_code ignored;
    fs::create_directory(native_path(path), ignored);
}

std::vector<folder_entry> read_folder(const std::string& folder, const std::string& pattern) {
    std::vector<folder_entry> entries;
    std::error_code ignored;
    // A folder that cannot be read gives an empty list.
    for (const fs::directory_entry& found : fs::directory_iterator(native_path(folder), ignored)) {
        const std::string name = found.path().filename();
        // On Windows "*.*" also matches names without a dot, which fnmatch would reject.
        if (pattern != "*.*" && fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        entries.push_back({.name = name,
                           .size = found.is_regular_file(ignored) ? found.file_size() : 0,
                           .is_folder = found.is_directory(ignored)});
    }
    // The file system lists entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(entries, {}, &folder_entry::name);
    return entries;
}

std::optional<std::string> known_folder(folder_scope scope) {
    const fs::path folder = application_data() / (scope == folder_scope::per_user ? "user" : "all users");
    fs::create_directories(folder);
    return folder.string() + path_separator();
}

}  // namespace ko
