// Finds images by name: among the resources, or in the folder where rendered images are kept between runs.
// A name has no extension, and "/" separates its folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text.h"
#include "gfx/bitmap.h"

namespace ko {

struct resource_node;

// The disk cache is tried only when the resources have no entry of that name.
bool load_image(const resource_node& resources, std::string_view name, bitmap& out, bool try_disk);

// The same, in the process-wide resource tree.
bool load_image(std::string_view name, bitmap& out, bool try_disk);

// Created when missing.
std::optional<std::string> cache_folder();

// Appends the "/"-separated `relative` to `folder`, creating every level but the part after the last "/".
std::string make_path_folders(std::string folder, std::string_view relative);

// Writes nothing when the name could lead out of the cache folder.
void save_cached_image(std::string_view name, const bitmap& image);

struct named_height {
    string_ref name;
    int height = 0;
};

// Accepts a candidate of the wanted name (any, when that is null) that is no taller than wanted and comes nearer to it
// than `best_difference`, which it then lowers.
bool nearest_size_match(int& best_difference, const named_height& candidate, const named_height& wanted);

}  // namespace ko
