/*
 * Gives cache tests an empty start and a way to plant resource files. Construction and destruction
 * both reset, which empties the memory caches, the resource tree and the folders on disk.
 * clear_caches alone leaves the files, so a later request can be served from disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/resource_tree.h"
#include "core/files.h"
#include "gfx/image_lookup.h"
#include "gui/cache/bitmap_cache.h"
#include "tests/support/stand_in/core/stand_in.h"

namespace ko::test {

inline std::vector<packed_color> copy_of(std::span<const packed_color> pixels) {
    return {pixels.begin(), pixels.end()};
}

// Plain frames of these colours, one below the other.
inline bitmap film_strip(point frame_size, const std::vector<packed_color>& frames) {
    bitmap strip(frame_size.x, frame_size.y * static_cast<int>(frames.size()));
    // Row y belongs to frame y / frame_size.y: with frames 4 high, rows 0 to 3 take the first
    // colour.
    for (int y = 0; y < strip.height(); ++y) std::ranges::fill(strip.row(y), frames[y / frame_size.y]);
    return strip;
}

// No resources, and nothing cached in memory or on disk.
class cache_fixture : public testing::Test {
public:
    cache_fixture() { reset(); }
    ~cache_fixture() override { reset(); }

protected:
    // As a new process finds them.
    static void clear_caches() {
        knob_strip_cache().clear();
        slider_strip_cache().clear();
        led_cache().clear();
        image_cache().clear();
    }

    static void add_resource(const std::string& name, const bitmap& picture) {
        const std::string folder = create_subfolders(*product_folder(folder_scope::all_users), "resources");
        ASSERT_TRUE(picture.save_tga_rle(make_path_folders(folder, name) + ".tga", true));
        // The whole folder is listed again, so the old children go first to keep earlier resources
        // from appearing twice.
        resource_root().children.clear();
        list_folder(resource_root().children, folder, nullptr, true);
    }

private:
    static void reset() {
        clear_caches();
        resource_root().children.clear();
        stand_in::empty_known_folders();
    }
};

}  // namespace ko::test
