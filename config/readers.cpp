/*
 * Reads typed settings from the children of a configuration node. Each getter returns true on an
 * error, not on success: a missing value gives false and leaves `out` as it was, so callers can
 * fill in defaults beforehand. Text is converted first, then checked against the sign rule, and
 * `out` is written only after both have passed. Errors are a description, a colon and the key, and
 * qualify_error() puts section names before that key.
 */
#include "config/readers.h"

#include <algorithm>
#include <array>

#include "config/numbers.h"

namespace ko {
namespace {

// What the value must be, or null when it is that.
const char* broken_rule(double value, sign_constraint sign) {
    switch (sign) {
        case sign_constraint::negative: return value >= 0 ? "negative only" : nullptr;
        case sign_constraint::positive: return value > 0 ? nullptr : "positive only";
        case sign_constraint::negative_or_zero: return value > 0 ? "negative or zero" : nullptr;
        case sign_constraint::positive_or_zero: return value >= 0 ? nullptr : "positive or zero";
        default: return nullptr;
    }
}

bool report_sign(std::string& error, const char* kind, const std::string& value, const char* rule,
                 std::string_view key) {
    return report_error(error, format("Not a valid %s. (%s)\nMust be %s.", kind, value.c_str(), rule), key);
}

bool check_signs(std::initializer_list<int> parts, const char* kind, std::string_view key, sign_constraint sign,
                 std::string& error) {
    const char* rule = nullptr;
    std::string listed;
    // Goes on after a broken rule, because the message lists all the parts, as in `3, -1`.
    for (const int part : parts) {
        if (!rule) rule = broken_rule(part, sign);
        listed += format(listed.empty() ? "%i" : ", %i", part);
    }
    return rule && report_sign(error, kind, listed, rule, key);
}

// Writes `error` only when the number of pieces is wrong, and then fills the result with -1. The
// pieces themselves are read leniently: `(3px, 4)` gives 3 and 4.
template <std::size_t Count>
std::array<int, Count> parse_tuple(std::string_view text, const char* complaint, std::string& error) {
    const string_splitter pieces(text, "(),");
    std::array<int, Count> parts;
    if (pieces.size() == Count) {
        std::ranges::transform(pieces, parts.begin(), [](string_ref piece) { return leading_integer(piece.view()); });
    } else {
        error = complaint;
        parts.fill(-1);
    }
    return parts;
}

// False for an empty complaint, so that a caller can go on to its sign check.
bool report_tuple(std::string& error, const std::string& complaint, std::string_view key) {
    return !complaint.empty() && report_error(error, "Not a valid point.\n" + complaint, key);
}

}  // namespace

// Values count up from 0, and an entry with `=` restarts the count: in `a,b=5,c` the words stand
// for 0, 5 and 6. The match is exact, including case, and the first one wins.
std::optional<std::uint32_t> lookup_enum(std::string_view word, std::string_view words) {
    std::uint32_t value = 0;
    for (const string_ref piece : string_splitter(words, ",")) {
        const std::string_view entry = piece.view();
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos) value = leading_integer(entry.substr(equals + 1));
        if (entry.substr(0, equals) == word) return value;
        ++value;
    }
    return std::nullopt;
}

bool get_decimal(const config_node& node, std::string_view key, float& out, sign_constraint sign, std::string& error) {
    const auto& text = node.section(key).value;
    if (!text) return false;
    const auto value = static_cast<float>(leading_decimal(*text));
    // The rule sees the value as a float, so `1e-50` has become 0 and fails "positive only". Text
    // that is no number reads as 0 and is judged as such.
    if (const char* rule = broken_rule(value, sign)) {
        return report_sign(error, "decimal value", decimal_text(value, std::chars_format::fixed), rule, key);
    }
    out = value;
    return false;
}

bool get_integer(const config_node& node, std::string_view key, int& out, sign_constraint sign, std::string& error) {
    const auto& text = node.section(key).value;
    if (!text) return false;
    // Stricter than get_decimal(): `12a` is an error here, though an empty value still counts as
    // 0.
    const std::optional<int> value = whole_integer(*text);
    if (!value) return report_error(error, format("Not a valid integer. \"%s\"", text->c_str()), key);
    if (check_signs({*value}, "integer", key, sign, error)) return true;
    out = *value;
    return false;
}

bool get_point(const config_node& node, std::string_view key, point& out, sign_constraint sign, std::string& error) {
    const auto& text = node.section(key).value;
    if (!text) return false;
    // Must start out empty, because parse_2d() leaves it alone on success and report_tuple() takes
    // whatever is in it for a failure.
    std::string complaint;
    const point value = parse_2d(*text, complaint);
    if (report_tuple(error, complaint, key) || check_signs({value.x, value.y}, "point", key, sign, error)) return true;
    out = value;
    return false;
}

bool get_rect(const config_node& node, std::string_view key, rect& out, sign_constraint sign, std::string& error) {
    const auto& text = node.section(key).value;
    if (!text) return false;
    std::string complaint;
    const rect value = parse_4d(*text, complaint);
    if (report_tuple(error, complaint, key)) return true;
    // One rule applies to all four sides. Their order is not checked, so `right` may be less than
    // `left`.
    if (check_signs({value.left, value.top, value.right, value.bottom}, "rect", key, sign, error)) return true;
    out = value;
    return false;
}

bool get_bool(const config_node& node, std::string_view key, bool& out, std::string_view words, std::string& error) {
    return get_enum(node, key, out, words.empty() ? plain_bool_words : words, error);
}

bool get_enum(const config_node& node, std::string_view key, std::uint32_t& out, std::string_view words,
              std::string& error) {
    const auto& text = node.section(key).value;
    if (!text) return false;
    const std::optional<std::uint32_t> value = lookup_enum(*text, words);
    if (!value) return report_error(error, format("Not a known key. \"%s\"", text->c_str()), key);
    out = *value;
    return false;
}

point parse_2d(std::string_view text, std::string& error) {
    const auto [x, y] = parse_tuple<2>(text, "Must be 2d (x, y);", error);
    return {x, y};
}

rect parse_4d(std::string_view text, std::string& error) {
    const auto [left, top, right, bottom] = parse_tuple<4>(text, "Must be 4d (left, top, right, bottom);", error);
    return {left, top, right, bottom};
}

// Returns true so that a getter can report and return in one statement. The colon is what
// qualify_error() later splits at.
bool report_error(std::string& error, const std::string& description, std::string_view key) {
    error = description;
    error.append(":").append(key);
    return true;
}

// Call it from the innermost section outwards, as each call puts its name in front: `Bad:x`
// becomes `Bad:knob.x` with "knob", and then `Bad:skin.knob.x` with "skin". An error without a key
// gets the section alone.
std::string qualify_error(std::string_view error, std::string_view section) {
    const string_splitter pieces(error, ":");
    if (pieces.size() == 0) return {};
    std::string message(pieces.token(0).view());
    message.append(":").append(section);
    for (std::size_t i = 1; i < pieces.size(); ++i) message.append(".").append(pieces.token(i).view());
    return message;
}

}  // namespace ko
