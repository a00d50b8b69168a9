/*
 * Pins down pow_int, including 0^0 = 1 and the sign of an odd power, and both ends of the two time
 * curves.
 */
#include "dsp/time_curves.h"

#include <gtest/gtest.h>

namespace ko {
namespace {

TEST(time_curves, powers_and_end_points) {
    EXPECT_EQ(pow_int(0, 0), 1);
    EXPECT_EQ(pow_int(-1.5f, 3), -3.375f);
    EXPECT_EQ(pow_int(2, 10), 1024);
    EXPECT_FLOAT_EQ(short_time_curve(0), 0.001f);
    EXPECT_FLOAT_EQ(short_time_curve(1), 0.5f);
    EXPECT_FLOAT_EQ(long_time_curve(0), 0.01f);
    EXPECT_FLOAT_EQ(long_time_curve(1), 5);
}

}  // namespace
}  // namespace ko
