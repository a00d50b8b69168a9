// Typed values from the children of a configuration node.
//
// A reader answers true when the value is bad: it has then put "description:key" into `error` and left `out` alone.
// A key that is missing, or has no value, touches neither.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/config_node.h"
#include "core/geometry.h"

namespace ko {

enum class sign_constraint { none, negative, positive, negative_or_zero, positive_or_zero };

// A list of words is comma-separated. A word counts on from the one before it, or from 0, unless "=N" follows it.
constexpr std::string_view plain_bool_words = "false,true";
constexpr std::string_view bool_words = "false,true,disable=0,enable,off=0,on,0=0,1,";

// The value of `word` in such a list, or nothing.
std::optional<std::uint32_t> lookup_enum(std::string_view word, std::string_view words);

bool get_decimal(const config_node& node, std::string_view key, float& out, sign_constraint sign, std::string& error);
bool get_integer(const config_node& node, std::string_view key, int& out, sign_constraint sign, std::string& error);
bool get_point(const config_node& node, std::string_view key, point& out, sign_constraint sign, std::string& error);
bool get_rect(const config_node& node, std::string_view key, rect& out, sign_constraint sign, std::string& error);
bool get_bool(const config_node& node, std::string_view key, bool& out, std::string_view words, std::string& error);
bool get_enum(const config_node& node, std::string_view key, std::uint32_t& out, std::string_view words,
              std::string& error);

template <class Enum>
bool get_enum(const config_node& node, std::string_view key, Enum& out, std::string_view words, std::string& error) {
    auto number = static_cast<std::uint32_t>(out);
    const bool reported = get_enum(node, key, number, words, error);
    out = static_cast<Enum>(number);
    return reported;
}

// "(x, y)" and "(left, top, right, bottom)". With another count of numbers they set `error`, and all parts are -1.
point parse_2d(std::string_view text, std::string& error);
rect parse_4d(std::string_view text, std::string& error);

// Sets `error` as a reader does, and answers true.
bool report_error(std::string& error, const std::string& description, std::string_view key);

// Turns "description:key" into "description:section.key".
std::string qualify_error(std::string_view error, std::string_view section);

}  // namespace ko
