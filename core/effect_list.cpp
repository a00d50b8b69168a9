/*
 * Keeps the registered effects in one list, created on first use so that static initialisers can
 * add to it in any order.
 */
#include "core/effect_list.h"

namespace ko {

list<effect_entry>& effect_list() {
    static list<effect_entry> entries;
    return entries;
}

const effect_entry* find_effect(string_ref name) {
    for (const effect_entry& entry : effect_list()) {
        // The entry registered first wins if two share a name.
        if (name.matches(entry.name)) return &entry;
    }
    return nullptr;
}

std::unique_ptr<plugin_effect> create_effect(string_ref name) {
    const effect_entry* entry = find_effect(name);
    return entry ? entry->factory() : nullptr;
}

}  // namespace ko
