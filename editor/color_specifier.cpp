/*
 * Turns configuration text into colours. get_color() cuts a setting into operands and operator
 * symbols, parses each operand with parse_color() and folds it into the result from left to right,
 * without precedence; a setting without operators goes to get_color_spec(). Both readers answer
 * false when there is nothing to report, whereas parse_color() answers true on success.
 */
#include "editor/color_specifier.h"

#include <array>
#include <optional>

#include "config/expression.h"
#include "config/readers.h"

namespace ko {
namespace {

// The last `count` arguments as red, green and blue, and an optional one before them as alpha.
std::optional<color> evaluate_components(const string_splitter& pieces, std::size_t count) {
    // Token 0 is the function name. parse_color() has made sure that at least one more follows, so
    // the count is 1 or more.
    const std::size_t arguments = pieces.size() - 1;
    if (arguments != count && arguments != count + 1) return std::nullopt;

    // From the last to the first, which decides who sees a variable.
    expression calculator;
    std::array<float, 3> parts{};
    std::size_t next = arguments;
    // With four arguments for a count of 3, tokens 4, 3 and 2 fill blue, green and red, and `next`
    // stops at 1, the alpha. With three it stops at 0 and alpha is 1.
    for (std::size_t i = count; i-- > 0;) parts[i] = calculator.evaluate(pieces.token(next--).view());
    const float alpha = next == 1 ? calculator.evaluate(pieces.token(next).view()) : 1;
    return color(parts[0], parts[1], parts[2], alpha);
}

// The value is parsed without a root, so references cannot form a circle.
bool parse_reference(std::string_view path, color& out, const config_node* root) {
    if (!root) return false;
    const config_node* node = root;
    for (const string_ref name : string_splitter(path, ".")) node = &node->section(name.view());
    return parse_color(node->text(), out, nullptr);
}

color combine(color left, char symbol, color right) {
    // Keeps the right operand's own alpha out of & and !.
    const color without_alpha(right.r, right.g, right.b, 0);
    switch (symbol) {
        case '&': return left + without_alpha;
        case '!': return left - without_alpha;
        case '$': return left * right;
        case '#': return left / right;
        case '@': return left.adjust_hls(right.r, right.g, right.b);
        // Also taken by the first operand of a chain, which comes with '=' and replaces `left`.
        default: return right;
    }
}

std::string complaint_about(const std::string& value) {
    return format("Not a valid color specifier. \"%s\"", value.c_str());
}

}  // namespace

bool parse_color(std::string_view text, color& out, const config_node* root) {
    const string_splitter pieces(text, "(),");
    if (pieces.size() < 2) return false;
    const std::string_view function = pieces.token(0).view();
    if (function == "var") return parse_reference(pieces.token(1).view(), out, root);

    std::optional<color> result;
    if (function == "named" && pieces.size() == 2) {
        result = named_color(pieces.token(1));
    } else if (function == "rgb") {
        result = evaluate_components(pieces, 3);
    } else if (function == "gray") {
        if (const auto c = evaluate_components(pieces, 1)) result = color(c->r, c->r, c->r, c->a);
    } else if (function == "hls") {
        if (const auto c = evaluate_components(pieces, 3))
            result = color::from_hls(c->r, c->g, c->b) * color(1, 1, 1, c->a);
    }
    out = result.value_or(out);
    return result.has_value();
}

bool get_color_spec(const config_node& node, std::string_view key, color& out, std::string& error) {
    const auto& text = node.section(key).value;
    // An absent key is no error and leaves the caller's default in `out`.
    if (!text || parse_color(*text, out, node.section(key).root())) return false;
    return report_error(error, complaint_about(*text), key);
}

bool get_color(const config_node& node, std::string_view key, color& out, std::string& error) {
    const config_node& setting = node.section(key);
    string_splitter pieces(setting.text());
    pieces.split_keeping("&!$#@");
    if (pieces.size() <= 1) return get_color_spec(node, key, out, error);

    // Operands sit at even places, symbols at odd ones. Running up to size() itself makes a
    // trailing symbol ask for its missing operand: "gray(1)&" has two pieces, so the loop also
    // runs for i = 2.
    for (std::size_t i = 0; i <= pieces.size(); i += 2) {
        const std::string operand(i < pieces.size() ? pieces.token(i).view() : "");
        color right;
        if (!parse_color(operand, right, setting.root())) {
            return report_error(error, complaint_about(*setting.value) + " specifically \"" + operand + "\"", key);
        }
        out = combine(out, i == 0 ? '=' : pieces.token(i - 1).view().front(), right);
    }
    return false;
}

}  // namespace ko
