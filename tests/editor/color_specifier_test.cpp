/*
 * Evaluates color expressions stored in a config tree and checks both the color and the error
 * text. read_color builds a fresh tree for each call, with values under "a" for var() to look up
 * and the expression itself at knob.k.
 */
#include "editor/color_specifier.h"

#include <gtest/gtest.h>

#include "config/config_text.h"

namespace ko {
namespace {

// A value the expressions do not produce, so a test can tell that get_color wrote nothing.
constexpr color untouched(9, 9, 9, 9);

std::pair<color, std::string> read_color(const char* text) {
    config_node root;
    parse_config_text(root, "a { plain = gray(0.5); nested = var(a.plain); chain = gray(1) & gray(1); }");
    config_node& knob = root.set_child("knob");
    knob.set_child("k", text);
    color value = untouched;
    std::string error;
    // The result true means that an error was reported, not that a color was found.
    const bool reported = get_color(knob, "k", value, error);
    EXPECT_EQ(reported, !error.empty()) << text;
    return {value, error};
}

TEST(color_specifier, functions_and_operators) {
    // Alpha comes first when it is given: gray(0.25,1) is white with alpha 0.25. Arguments are
    // evaluated from right to left, so a=0.5 in the last place reaches the other two, while in the
    // first place it leaves them at 0.
    const std::pair<const char*, color> cases[] = {
        {nullptr, untouched},
        {"gray(0.25,1)", {1, 1, 1, 0.25f}},
        {"rgb(0.5,1/4,2,-1)", {0.25f, 2, -1, 0.5f}},
        {"rgb(a,a,a=0.5)", {0.5f, 0.5f, 0.5f, 1}},
        {"rgb(a=0.5,a,a)", {0.5f, 0, 0, 1}},
        {"hls(0.5,0,0.25,0)", {0.25f, 0.25f, 0.25f, 0.5f}},
        {"named(nothing)", {0, 0, 0, 1}},
        {"var(a.plain)&rgb(0.5,0,0)!gray(0.25)", {0.75f, 0.25f, 0.25f, 1}},
        {"gray(1)$gray(0.5,0.5)#rgb(2,1,2,4)", {0.5f, 0.25f, 0.125f, 0.25f}},
        {"gray(0.5)@rgb(0,0.5,1)", {0.25f, 0.25f, 0.25f, 1}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(read_color(text), std::pair(expected, std::string())) << text;
}

TEST(color_specifier, errors_name_the_value_and_the_bad_operand) {
    // A var() may not lead to another var() or to an expression with an operator.
    for (const char* text : {"", "RGB(1,0,0)", "rgb(1,0)", "gray(1,1,1)", "var()", "var(a)", "var(b.c)",
                             "var(a.nested)", "var(a.chain)", "var(knob.k)"}) {
        EXPECT_EQ(read_color(text), std::pair(untouched, format("Not a valid color specifier. \"%s\":k", text)));
    }
    const auto [value, error] = read_color("rgb(1,0,0)&foo(1)");
    // The operand before the bad one has already been stored.
    EXPECT_EQ(value, color(1, 0, 0, 1));
    EXPECT_EQ(error, "Not a valid color specifier. \"rgb(1,0,0)&foo(1)\" specifically \"foo(1)\":k");
    for (const char* text : {"&gray(1)", "gray(1)&", "gray(1)&&gray(1)"}) {
        EXPECT_TRUE(read_color(text).second.ends_with("specifically \"\":k")) << text;
    }
}

}  // namespace
}  // namespace ko
