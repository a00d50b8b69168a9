#include "config/expression.h"

#include <gtest/gtest.h>

namespace ko {
namespace {

TEST(expression, computes) {
    const std::pair<const char*, float> cases[] = {
        {"2 * 3 - 1", 5}, {"2*(3-1)", 4},         {"8/4/2", 1},   {"1e-2", 0.01f}, {"2e", 2},
        {"-2^2", 4},      {"2^3^2", 64},          {"2^-1", 0.5f}, {"4&1+2", 3},    {"-7%3", -1},
        {"x=1;x+1", 2},   {"unknown", 0},         {"x=2;X", 0},   {"3!+1", 3},     {"1e99%1", 0},
        {"(x=2)+x", 2},   {"1+1+1+1+1+1+1+1", 8},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(expression().evaluate(text), expected) << text;
}

TEST(expression, a_failing_statement_leaves_the_result_and_the_variables) {
    expression calculator;
    calculator.evaluate("a=0.25");
    for (const char* text : {"", "3/0", "3%0", "0^-1", "-2^0.5", "(1+2", "1+2)", "()", "1+", "1,2", "1 2", "=1", "&1",
                             "#", "a=1/0", "1+1+1+1+1+1+1+1+1", "((((((((((((((((((1))))))))))))))))))"}) {
        EXPECT_EQ(calculator.evaluate(text), 0.25f) << text;
    }
    EXPECT_EQ(calculator.evaluate("a*2"), 0.5f);
}

}  // namespace
}  // namespace ko
