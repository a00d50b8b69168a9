/*
 * Holds fast_pow to a relative error of 1e-6 against std::pow, and to exact results for the bases
 * 0 and 1.
 */
#include "dsp/fast_pow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ko {
namespace {

TEST(fast_pow, agrees_with_the_library_over_the_range_of_gains) {
    // Growing by 1% a step spaces the bases evenly in decibels.
    for (float base = 1e-4f; base < 300; base *= 1.01f) {
        for (const float exponent : {0.1f, 0.5f, 1.0f}) {
            ASSERT_NEAR(fast_pow(base, exponent)[0] / std::pow(base, exponent), 1, 1e-6) << base << ' ' << exponent;
        }
    }
}

TEST(fast_pow, is_exact_at_the_edges) {
    EXPECT_EQ(fast_pow(1.0f, 0.3f)[0], 1);
    EXPECT_EQ(fast_pow(0.0f, 0.0f)[0], 1);
    EXPECT_EQ(fast_pow(0.0f, 1.0f)[0], 0);
}

}  // namespace
}  // namespace ko
