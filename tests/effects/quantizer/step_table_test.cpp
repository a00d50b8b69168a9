/*
 * Compares the table of step residuals with known points of its curve, 16 to a sample.
 */
#include "effects/quantizer/step_table.h"

#include <gtest/gtest.h>

namespace ko::quantizer {
namespace {

TEST(step_table, falls_early_rings_and_ends_at_zero) {
    const struct {
        int point;
        float residual;
    } marks[] = {{0, 1},        {16, 0.983f}, {32, 0.701f}, {40, 0.348f},
                 {57, -0.188f}, {77, 0.1f},   {95, -0.06f}, {128, -0.022f}};
    const auto& residuals = get_minblep().residuals;
    // Point 57 is read as row 57 % 16 = 9, column 57 / 16 = 3.
    for (const auto& [point, residual] : marks)
        EXPECT_NEAR(residuals[point % 16][point / 16], residual, 0.006) << point;
    // The extra row 16 continues into the next column.
    EXPECT_EQ(residuals[16][2], residuals[0][3]);
    EXPECT_EQ(residuals.back().back(), 0);
}

}  // namespace
}  // namespace ko::quantizer
