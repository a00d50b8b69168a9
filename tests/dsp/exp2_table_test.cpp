/*
 * Compares octaves_to_ratio with std::exp2: equal at whole octaves, and within a relative error of
 * 3e-5 on the fine steps between them.
 */
#include "dsp/exp2_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ko {
namespace {

TEST(exp2_table, is_exact_at_octaves_and_close_between) {
    EXPECT_EQ(octaves_to_ratio(0), 1);
    EXPECT_EQ(octaves_to_ratio(3), 8);
    EXPECT_EQ(octaves_to_ratio(-3), 0.125f);
    for (float octaves = -3; octaves < 11; octaves += 0.003f)
        ASSERT_NEAR(octaves_to_ratio(octaves) / std::exp2(octaves), 1, 3e-5) << octaves;
}

}  // namespace
}  // namespace ko
