// Colours in the configuration: gray(), rgb(), hls(), named() and var(), alone or chained by & ! $ # @.
#pragma once

#include <string>
#include <string_view>

#include "config/config_node.h"
#include "gfx/color.h"

namespace ko {

// One specifier. False, leaving `out` alone, when it is not valid. var() needs a root.
bool parse_color(std::string_view text, color& out, const config_node* root);

// Readers in the manner of config/readers.h, for one specifier and for a chain.
// A chain that fails leaves in `out` what its operands before the bad one gave.
bool get_color_spec(const config_node& node, std::string_view key, color& out, std::string& error);
bool get_color(const config_node& node, std::string_view key, color& out, std::string& error);

}  // namespace ko
