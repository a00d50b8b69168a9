/*
 * Joins fast_log2 and fast_exp2 into a power function, compares it with std::pow and checks the
 * edges for exact results.
 */
#include "dsp/fast_exp_log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ko {
namespace {

// Uses base^exponent = 2^(log2(base) * exponent).
float power(float base, float exponent) { return fast_exp2(fast_log2(base) * exponent)[0]; }

TEST(fast_exp_log, agrees_with_the_library_over_the_range_of_gains) {
    for (float base = 1e-4f; base < 300; base *= 1.01f) {
        for (const float exponent : {0.1f, 0.5f, 1.0f}) {
            ASSERT_NEAR(power(base, exponent) / std::pow(base, exponent), 1, 1e-6) << base << ' ' << exponent;
        }
    }
}

TEST(fast_exp_log, is_exact_at_the_edges) {
    for (const float exponent : {0.0f, 0.3f, 1.0f}) EXPECT_EQ(power(1.0f, exponent), 1);  // the Limiter at rest
    // Minus infinity times 0 would be NaN, yet the result here has to be 1.
    EXPECT_EQ(power(0.0f, 0.0f), 1);
    EXPECT_EQ(power(0.0f, 1.0f), 0);
}

}  // namespace
}  // namespace ko
