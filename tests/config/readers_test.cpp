#include "config/readers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "config/expression.h"
#include "config/numbers.h"
#include "tests/support/comma_locale.h"

namespace ko {
namespace {

using enum sign_constraint;

template <class T, class Rule>
using reader = bool (*)(const config_node&, std::string_view, T&, Rule, std::string&);

// Checks the reader's value, or its message and that the value stayed.
template <class T, class Rule>
void expect_read(reader<T, Rule> get, const char* text, Rule rule, T expected, std::string_view message = "") {
    config_node node;
    node.set_child("k", text);
    T value{};
    std::string error;
    EXPECT_FALSE(get(node, "missing", value, rule, error));
    EXPECT_EQ(get(node, "k", value, rule, error), !message.empty()) << text;
    EXPECT_EQ(value, expected) << text;
    EXPECT_EQ(error, message);
}

TEST(readers, numbers) {
    expect_read(get_decimal, "12.5px", positive, 12.5f);
    expect_read(get_decimal, "0", negative, 0.0f, "Not a valid decimal value. (0.000000)\nMust be negative only.:k");
    expect_read(get_decimal, "nan", positive, 0.0f, "Not a valid decimal value. (nan)\nMust be positive only.:k");
    expect_read(get_integer, " -12", negative_or_zero, -12);
    expect_read(get_integer, "", none, 0);
    expect_read(get_integer, nullptr, positive, 0);
    expect_read(get_integer, "99999999999999999999", none, INT_MAX);
    expect_read(get_integer, "12px", none, 0, "Not a valid integer. \"12px\":k");
    expect_read(get_integer, "-3", positive_or_zero, 0, "Not a valid integer. (-3)\nMust be positive or zero.:k");
}

TEST(readers, points_and_rectangles) {
    expect_read(get_point, "(-3.9,x)", none, point{-3, 0});
    expect_read(get_point, "(3,4,5)", none, point{}, "Not a valid point.\nMust be 2d (x, y);:k");
    expect_read(get_point, "(0,5)", positive, point{}, "Not a valid point. (0, 5)\nMust be positive only.:k");
    expect_read(get_rect, "1,2,3,4", positive, rect{1, 2, 3, 4});
    expect_read(get_rect, "(1,2)", none, rect{}, "Not a valid point.\nMust be 4d (left, top, right, bottom);:k");
    expect_read(get_rect, "(1,2,3,0)", positive, rect{}, "Not a valid rect. (1, 2, 3, 0)\nMust be positive only.:k");
}

TEST(readers, words) {
    for (const char* word : {"true", "enable", "on", "1"}) expect_read(get_bool, word, bool_words, true);
    for (const char* word : {"false", "disable", "off", "0"}) expect_read(get_bool, word, bool_words, false);
    expect_read(get_bool, "tru", plain_bool_words, false, "Not a known key. \"tru\":k");
    EXPECT_EQ(lookup_enum("c", "a,,b=5,c"), 6u);
    EXPECT_EQ(lookup_enum("C", "a,,b=5,c"), std::nullopt);
}

TEST(numbers, decimals_read_as_in_the_c_locale) {
    for (const char* text : {"", "x", " +1.5e2x", "1,5", "-.5", "--1", "+-1", "1e", "0x1.8p1", "0xg", "-inf", "1e999",
                             "-1e999", "1e-999", "0.001e99999999999", "1000e-99999999999"}) {
        EXPECT_EQ(leading_decimal(text), std::strtod(text, nullptr)) << text;
    }
}

// Hosts may set the user's locale, whose decimal mark can be a comma. The configuration is read and written as it
// always is.
TEST(numbers, the_host_locale_leaves_numbers_alone) {
    const test::comma_locale comma;
    EXPECT_EQ(leading_decimal("2.5e1"), 25);
    EXPECT_EQ(expression().evaluate("1.5*2"), 3);
    EXPECT_EQ(decimal_text(0.5, std::chars_format::fixed), "0.500000");
    EXPECT_EQ(decimal_text(0.25, std::chars_format::general), "0.25");
    expect_read(get_decimal, "-0.5", positive, 0.0f,
                "Not a valid decimal value. (-0.500000)\nMust be positive only.:k");
}

TEST(numbers, decimal_texts_are_those_of_printf) {
    for (const double value : {0.0, -0.0, 0.5, 1.0 / 3, -2.75, 123456.0, 0.0001}) {
        EXPECT_EQ(decimal_text(value, std::chars_format::fixed), format("%f", value));
        EXPECT_EQ(decimal_text(value, std::chars_format::general), format("%g", value));
    }
}

}  // namespace
}  // namespace ko
