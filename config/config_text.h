// The text form of a configuration: `name = value;`, `name { ... }` and `name = value { ... }`.
#pragma once

#include <string>
#include <string_view>

#include "config/config_node.h"

namespace ko {

// Adds to the children of `node`. A text whose braces do not balance adds nothing.
void parse_config_text(config_node& node, std::string_view text);

// False when the file is unreadable or empty.
bool parse_config_file(config_node& node, const std::string& path);

// Drops the quotes, and the `blanks` outside them.
std::string strip_config_blanks(std::string_view text, std::string_view blanks);

// These append to `out`, one statement to a line.
void write_config_node(const config_node& node, std::string& out, int depth);
void write_config_children(const config_node& node, std::string& out, int depth);

// Writes the children of `root` to a new file. One that exists is the user's, and stays as it is.
void save_config(const config_node& root, const std::string& path);

}  // namespace ko
