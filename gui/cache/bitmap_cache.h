#pragma once

#include <string>
#include <vector>

#include "core/containers.h"
#include "gui/cache/cache_entry.h"

namespace ko {

struct resource_node;

// Keeps each bitmap of one kind once for all the editors of the library. Any thread may use it.
// Entries keep their addresses until clear().
template <class Entry>
class bitmap_cache {
public:
    // Looks among the entries, in the resources and in the disk cache, and renders as a last resort.
    // Null when all of that fails.
    Entry* find_or_create(const Entry& request, bool may_render = true);

    // Registers the files in the resource folder of this kind, once it exists, and only once.
    void index();

    // In the order of search: the resource files, last registered first, and then what was created.
    std::vector<Entry*> entries();

    // No widget may hold an entry.
    void clear();

private:
    void index_folder(const resource_node& folder, const std::string& prefix);

    list<Entry> entries_;
    bool indexed_ = false;
};

bitmap_cache<knob_strip_entry>& knob_strip_cache();
bitmap_cache<slider_strip_entry>& slider_strip_cache();
bitmap_cache<led_entry>& led_cache();
bitmap_cache<image_entry>& image_cache();

void index_bitmap_caches();

}  // namespace ko
