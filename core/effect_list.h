// The effects that this module can make. A library registers exactly one.
#pragma once

#include <memory>
#include <type_traits>

#include "core/containers.h"
#include "core/host_editor.h"
#include "core/plugin_effect.h"
#include "core/text.h"

namespace ko {

struct effect_entry {
    const char* name;
    std::unique_ptr<plugin_effect> (*factory)();
    // Takes an effect made by `factory`. May answer null.
    std::unique_ptr<host_editor> (*create_editor)(plugin_effect&);
};

list<effect_entry>& effect_list();

// Null when no entry has this name.
const effect_entry* find_effect(string_ref name);
std::unique_ptr<plugin_effect> create_effect(string_ref name);

// For a static initialiser in the effect's folder. Effect::title is the name it goes by.
template <class Effect, class Editor = void>
const effect_entry& register_effect() {
    return effect_list().append(effect_entry{
        .name = Effect::title,
        .factory = []() -> std::unique_ptr<plugin_effect> { return std::make_unique<Effect>(); },
        .create_editor = []([[maybe_unused]] plugin_effect& shown) -> std::unique_ptr<host_editor> {
            if constexpr (std::is_void_v<Editor>) {
                return nullptr;
            } else {
                return std::make_unique<Editor>(static_cast<Effect&>(shown));
            }
        },
    });
}

}  // namespace ko
