/*
 * Lookup and growth of a configuration tree: section() reads without adding nodes, while
 * set_child() finds a child or appends one through append_child().
 */
#include "config/config_node.h"

namespace ko {

const config_node& config_node::section(std::string_view key) const {
    static const config_node empty;
    const config_node* child = find_child(key);
    return child ? *child : empty;
}

void config_node::set_value(string_ref text) {
    value = text.is_null() ? std::nullopt : std::optional(std::string(text.view()));
}

config_node& config_node::set_child(std::string_view key, string_ref text) {
    config_node* child = find_child(key);
    if (!child) return append_child(key, text);
    child->set_value(text);
    return *child;
}

config_node& config_node::append_child(std::string_view key, string_ref text) {
    config_node& child = children.append(key);
    // Set before anything is appended below the child, so that grandchildren get the same root.
    child.root_ = root_ ? root_ : this;
    child.set_value(text);
    return child;
}

}  // namespace ko
