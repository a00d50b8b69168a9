// Files and folders. Paths are UTF-8, and a folder's path ends in a separator.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"

namespace ko {

constexpr const char* path_separator() { return "\\"; }
constexpr const char* product_subfolders() { return "zemu/effects"; }
constexpr const char* bitmap_cache_folder() { return "6/bitmap cache/"; }

// A whole file in memory, followed by a NUL.
class file_blob {
public:
    file_blob() = default;
    explicit file_blob(const std::string& path) { load(path); }

    // False, leaving the blob empty, when the file cannot be read or is too large to be one of ours.
    bool load(const std::string& path);
    std::span<std::uint8_t> allocate(std::size_t size);
    void clear() { *this = {}; }

    std::size_t size() const { return storage_.empty() ? 0 : storage_.size() - 1; }
    byte_span bytes() const { return {storage_.data(), size()}; }
    std::string_view text() const { return as_text(bytes()); }
    const std::string& name() const { return name_; }

private:
    byte_buffer storage_;
    std::string name_;
};

bool file_exists(const std::string& path);

enum class if_exists { keep, replace };

// Writes under a temporary name and then renames, so that no other plug-in or process ever sees half a file.
bool save_file(const std::string& path, byte_span contents, if_exists policy);

enum class folder_scope { per_user, all_users };

// Creates the "/"-separated `levels` below `folder`, and answers the path of the last.
std::string create_subfolders(std::string folder, std::string_view levels);

// The product's folder in the application data, created when missing.
std::optional<std::string> product_folder(folder_scope scope);

// The rest is built in core/win32/.

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, file_closer>;

struct folder_entry {
    std::string name;
    std::uint64_t size = 0;
    bool is_folder = false;
};

file_handle open_file_utf8(const std::string& path, const char* mode);
bool rename_file(const std::string& from, const std::string& to, if_exists policy);
void remove_file(const std::string& path);
void create_folder(const std::string& path);

// The entries whose names match the wildcard `pattern`, without "." and "..", in the system's order.
std::vector<folder_entry> read_folder(const std::string& folder, const std::string& pattern);

// The system's application-data folder.
std::optional<std::string> known_folder(folder_scope scope);

}  // namespace ko
