/*
 * Turns an image name into pixels. The name is walked through the resource tree and matched
 * against a fixed list of extensions, and the entry found is decoded from its own bytes or from
 * the file it points to. Failing that, the name may be looked up in the cache folder. Loading and
 * saving share one check of the name before it touches that folder.
 */
#include "gfx/image_lookup.h"

#include <algorithm>
#include <utility>

#include "config/resource_tree.h"
#include "core/files.h"
#include "gfx/codecs/jpeg.h"

namespace ko {
namespace {

// PNG and GIF entries are found, and so hide the disk cache, but are not decoded.
constexpr std::string_view extensions[] = {".tga", ".jpg", ".bmp", ".png", ".gif"};

const resource_node* find_image(const resource_node& root, std::string_view name) {
    const string_splitter parts(name, "/");
    if (parts.size() == 0) return nullptr;
    const resource_node* directory = &root;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        directory = directory->find_child(parts.token(i).view());
        if (!directory) return nullptr;
    }
    const std::string stem(parts.token(parts.size() - 1).view());
    for (const std::string_view extension : extensions) {
        // The order of the list decides between entries with the same stem: with both logo.tga and
        // logo.jpg present, the first is taken.
        if (const resource_node* entry = directory->find_child(stem + std::string(extension))) return entry;
    }
    return nullptr;
}

bool decode_image(std::string_view extension, byte_span data, bitmap& out) {
    if (extension == "tga") return out.decode(data) == decode_result::ok;
    const bool decoded =
        extension == "jpg" ? jpeg_decode(data, out) : extension == "bmp" && out.decode(data) == decode_result::ok;
    // Only TGA keeps the alpha it was stored with; the other formats are made fully opaque.
    if (decoded) out.or_pixels(0xff000000);
    return decoded;
}

bool load_entry(const resource_node& entry, bitmap& out) {
    const string_splitter parts(entry.name, ".");
    // Exactly one stem and one extension are accepted, so "a.b.tga", with three parts, is refused.
    if (parts.size() != 2) return false;
    const std::string_view extension = parts.token(1).view();
    // Bytes held by the entry win over its path. The path is joined to the name as it stands, so
    // it must bring its own separator.
    if (entry.path.empty() || !entry.data.empty()) return decode_image(extension, entry.data, out);
    return decode_image(extension, file_blob(entry.path + entry.name).bytes(), out);
}

// Windows takes these names for devices in every folder, whatever their extension.
bool is_device_name(std::string_view part) {
    // Cuts at the first dot and then drops trailing blanks, so "nul .tga" is tested as "nul".
    part = part.substr(0, part.find('.'));
    part = part.substr(0, part.find_last_not_of(' ') + 1);
    const bool numbered = part.size() == 4 && part[3] >= '1' && part[3] <= '9';
    const auto is = [&](std::string_view device) { return equals_nocase(part.substr(0, 3), device); };
    return numbered ? is("com") || is("lpt") : part.size() == 3 && (is("con") || is("prn") || is("aux") || is("nul"));
}

// Windows drops the dots and blanks that end a name, so ".. " climbs as well as "..".
bool stays_inside_folder(std::string_view name) {
    // The explicit length of 3 keeps the null character in the set.
    if (name.empty() || name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    return std::ranges::none_of(string_splitter(name, "/"), [](string_ref part) {
        return part.view().find_first_not_of(". ") == std::string_view::npos || is_device_name(part.view());
    });
}

std::optional<std::string> cache_folder_for(std::string_view name) {
    // The name is tested first because cache_folder() creates folders.
    return stays_inside_folder(name) ? cache_folder() : std::nullopt;
}

}  // namespace

bool load_image(const resource_node& resources, std::string_view name, bitmap& out, bool try_disk) {
    // A found entry settles the result: if it fails to decode, the disk is not tried.
    if (const resource_node* entry = find_image(resources, name)) return load_entry(*entry, out);
    const auto folder = try_disk ? cache_folder_for(name) : std::nullopt;
    return folder && out.load_file(*folder + std::string(name) + ".tga") == decode_result::ok;
}

bool load_image(std::string_view name, bitmap& out, bool try_disk) {
    return load_image(resource_root(), name, out, try_disk);
}

std::optional<std::string> cache_folder() {
    const auto product = product_folder(folder_scope::all_users);
    if (!product) return std::nullopt;
    return make_path_folders(*product, bitmap_cache_folder());
}

std::string make_path_folders(std::string folder, std::string_view relative) {
    const std::size_t file_start = relative.rfind('/') + 1;  // 0 without a "/"
    // For "a/b/c", file_start is 4: "a/b/" is created and "c" is merely appended.
    return create_subfolders(std::move(folder), relative.substr(0, file_start)).append(relative.substr(file_start));
}

void save_cached_image(std::string_view name, const bitmap& image) {
    if (const auto folder = cache_folder_for(name)) image.save_tga_rle(make_path_folders(*folder, name) + ".tga", true);
}

// With 20 wanted and a best difference of 5, a height of 17 is accepted and lowers it to 3. A
// second 17 is then refused, so the first of equals stays.
bool nearest_size_match(int& best_difference, const named_height& candidate, const named_height& wanted) {
    if (!wanted.name.is_null() && !wanted.name.matches(candidate.name)) return false;
    if (candidate.height > wanted.height || wanted.height - candidate.height >= best_difference) return false;
    best_difference = wanted.height - candidate.height;
    return true;
}

}  // namespace ko
