/*
 * Looks an effect up in the linked-in list by its folder name, and creates instances from the
 * entry found.
 */
#include "tests/support/plugin_library.h"

#include <stdexcept>

#include "core/plugin.h"

namespace ko::test {
namespace {

// Spaces and case do not count, so an entry named "Two Words" answers to "twowords". The library
// keeps a pointer to the entry and does not own it.
const effect_entry& linked_effect(const std::string& folder) {
    for (const effect_entry& entry : effect_list()) {
        std::string name = entry.name;
        std::erase(name, ' ');
        if (equals_nocase(name, folder)) return entry;
    }
    throw std::runtime_error("no effect is registered for " + folder);
}

}  // namespace

plugin_library::plugin_library(const std::string& effect) : handle_(&linked_effect(effect)) {}

plugin_library::~plugin_library() = default;

vst::effect_record* plugin_library::instantiate(vst::host_callback host) const {
    return create_plugin(host, *static_cast<const effect_entry*>(handle_));
}

}  // namespace ko::test
