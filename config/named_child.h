#pragma once

#include <algorithm>
#include <string_view>

namespace ko {

// The first of `children` with exactly this name, or null.
template <class Children>
auto* find_named_child(Children& children, std::string_view name) {
    const auto found = std::ranges::find_if(children, [name](const auto& child) { return child.name == name; });
    return found == children.end() ? nullptr : &*found;
}

// Configurations, archives and folders nest no deeper, so that a hostile one cannot exhaust the host's stack.
constexpr int max_tree_depth = 32;

}  // namespace ko
