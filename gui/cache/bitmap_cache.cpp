/*
 * Answers a request from the cheapest source that has it: the entries already listed, then a
 * stored image under the request's key, then the entry's render function. What is found or made
 * joins the list, so the next equal request ends there. index() lists resource files without their
 * pixels, which load() brings in later. One lock covers all of this, and a thread must be able to
 * take it again while holding it, since find_or_create() calls index() and load().
 */
#include "gui/cache/bitmap_cache.h"

#include <cstdint>
#include <utility>

#include "config/resource_tree.h"
#include "gfx/image_lookup.h"
#include "gui/cache/renderers.h"

namespace ko {
namespace {

// A bitmap is one column of frames: 64 frames of 32x32 need 32x2048. The product is taken in 64
// bits, where two ints cannot overflow it.
template <class Entry>
bool has_requested_size(const Entry& entry) {
    if (entry.size.x == 0 || entry.size.y == 0) return true;
    return entry.pixels.width() == entry.size.x &&
           entry.pixels.height() == std::int64_t{entry.size.y} * entry.frame_count();
}

template <class Entry>
bitmap_cache<Entry> shared_cache;

}  // namespace

template <class Entry>
Entry* bitmap_cache<Entry>::find_or_create(const Entry& request, bool may_render) {
    const scoped_lock held(bitmap_cache_lock());
    index();
    for (Entry& entry : entries_)
        if (request.matches(entry)) return &entry;

    Entry entry = request;
    const std::string key = entry.key();
    if (!load_image(key, entry.pixels, true) || !has_requested_size(entry)) {
        if (!entry.render || !may_render) return nullptr;
        // An image of the wrong size counts as missing, and its pixels must go first, since load()
        // renders only an entry that has none.
        entry.pixels.free_pixels();
        if (entry.load() && entry.save) save_cached_image(key, entry.pixels);
    }
    return &entries_.append(std::move(entry));
}

template <class Entry>
void bitmap_cache<Entry>::index() {
    const scoped_lock held(bitmap_cache_lock());
    if (indexed_) return;
    if (const resource_node* folder = resource_root().find_child(Entry::kind)) {
        index_folder(*folder, Entry::kind);
        indexed_ = true;
    }
}

template <class Entry>
void bitmap_cache<Entry>::index_folder(const resource_node& folder, const std::string& prefix) {
    for (const resource_node& child : folder.children) {
        const std::string path = prefix + "/" + child.name;
        const std::size_t extension = path.find('.');
        // A name without a dot is taken for a folder.
        if (extension == std::string::npos) {
            index_folder(child, path);
            continue;
        }
        Entry entry;
        entry.resource_path = path.substr(0, extension);
        // Only the name is read here; the pixels wait for the first load().
        entry.render = load_indexed_entry;
        if (entry.parse_name(entry.resource_path)) entries_.push_front(std::move(entry));
    }
}

template <class Entry>
std::vector<Entry*> bitmap_cache<Entry>::entries() {
    const scoped_lock held(bitmap_cache_lock());
    std::vector<Entry*> all;
    for (Entry& entry : entries_) all.push_back(&entry);
    return all;
}

template <class Entry>
void bitmap_cache<Entry>::clear() {
    const scoped_lock held(bitmap_cache_lock());
    entries_.clear();
    // Lets the next search register the resource files again.
    indexed_ = false;
}

// The members are defined in this file alone, so a new kind of entry needs its own line here to
// link elsewhere.
template class bitmap_cache<knob_strip_entry>;
template class bitmap_cache<slider_strip_entry>;
template class bitmap_cache<led_entry>;
template class bitmap_cache<image_entry>;

bitmap_cache<knob_strip_entry>& knob_strip_cache() { return shared_cache<knob_strip_entry>; }
bitmap_cache<slider_strip_entry>& slider_strip_cache() { return shared_cache<slider_strip_entry>; }
bitmap_cache<led_entry>& led_cache() { return shared_cache<led_entry>; }
bitmap_cache<image_entry>& image_cache() { return shared_cache<image_entry>; }

void index_bitmap_caches() {
    slider_strip_cache().index();
    knob_strip_cache().index();
    led_cache().index();
    image_cache().index();
}

}  // namespace ko
