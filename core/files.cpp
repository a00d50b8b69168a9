/*
 * Loads whole files into memory, saves files by way of a temporary one, and creates folders level
 * by level. Failures are reported through the return value, and a failed save also tries to remove
 * its temporary file.
 */
#include "core/files.h"

#include "core/system.h"
#include "core/text.h"

namespace ko {
namespace {

constexpr long max_file_size = 256L << 20;  // a 32-bit host has little address space to spare

bool write_file(const std::string& path, byte_span contents) {
    file_handle file = open_file_utf8(path, "wb");
    if (!file) return false;
    const bool written =
        contents.empty() || std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size();
    // Closing writes out what is still buffered, so a full disk may show only here. It stands
    // first in the condition so that the file is closed even after a failed write, and release()
    // prevents a second close.
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace

bool file_blob::load(const std::string& path) {
    const file_handle file = open_file_utf8(path, "rb");
    file_blob loaded;
    loaded.name_ = path;  // `path` may be this blob's own name
    // Done before any check, so a failed load does not leave the old contents in place.
    clear();
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file.get());
    if (size < 0 || size > max_file_size) return false;
    // An empty file counts as loaded, but the blob does not take over its name.
    if (size == 0) return true;

    std::rewind(file.get());
    loaded.storage_.resize(size + 1);
    if (std::fread(loaded.storage_.data(), 1, loaded.size(), file.get()) != loaded.size()) return false;
    *this = std::move(loaded);
    return true;
}

std::span<std::uint8_t> file_blob::allocate(std::size_t size) {
    // One byte more than was asked for; it stays outside the returned span and starts as 0.
    storage_.assign(size + 1, 0);
    name_ = "allocated";
    return {storage_.data(), size};
}

// A file that exists but cannot be opened for reading counts as missing.
bool file_exists(const std::string& path) { return open_file_utf8(path, "rb") != nullptr; }

bool save_file(const std::string& path, byte_span contents, if_exists policy) {
    // No two running threads of a machine share an id.
    const std::string temporary = format("%s.%u.tmp", path.c_str(), current_thread());
    // The target is touched only once the contents are completely written, so a failed write
    // leaves an older file as it was.
    if (write_file(temporary, contents) && rename_file(temporary, path, policy)) return true;
    remove_file(temporary);
    return false;
}

std::string create_subfolders(std::string folder, std::string_view levels) {
    for (const string_ref level : string_splitter(levels, "/")) {
        // Each parent comes before its child: "x/" with the levels "a/b" makes "x/a/", then
        // "x/a/b/". The path is returned whatever create_folder() achieved.
        folder.append(level.view()).append(path_separator());
        create_folder(folder);
    }
    return folder;
}

std::optional<std::string> product_folder(folder_scope scope) {
    const auto application_data = known_folder(scope);
    if (!application_data) return std::nullopt;
    return create_subfolders(*application_data, product_subfolders());
}

}  // namespace ko
