#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/named_child.h"
#include "core/containers.h"
#include "core/text.h"

namespace ko {

// A node of the skin configuration. Nodes point at their root, so a tree stays where it was made.
class config_node {
public:
    explicit config_node(std::string_view node_name = {}) : name(node_name) {}
    config_node(const config_node&) = delete;
    config_node& operator=(const config_node&) = delete;

    std::string name;
    std::optional<std::string> value;
    list<config_node> children;

    // Null in the root itself.
    const config_node* root() const { return root_; }

    // The value, or the empty text when there is none.
    std::string_view text() const { return value ? std::string_view(*value) : std::string_view(); }

    std::string_view text_or(std::string_view fallback) const { return text().empty() ? fallback : text(); }

    config_node* find_child(std::string_view key) { return find_named_child(children, key); }
    const config_node* find_child(std::string_view key) const { return find_named_child(children, key); }

    // The child, or an empty node when it is missing: `config.section("knob").section("type").text()`.
    const config_node& section(std::string_view key) const;

    // In all three, a null text stands for no value.
    void set_value(string_ref text);
    config_node& set_child(std::string_view key, string_ref text = {});  // finds or appends it
    config_node& append_child(std::string_view key, string_ref text = {});

private:
    const config_node* root_ = nullptr;
};

}  // namespace ko
