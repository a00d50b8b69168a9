/*
 * Takes a level_follower through attack, hold and release at 1000 Hz, where one frame is one
 * millisecond. Its state carries over between the follow() calls, so their order matters.
 */
#include "dsp/level_follower.h"

#include <gtest/gtest.h>

#include "tests/support/signals.h"

namespace ko {
namespace {

// The left level after `frames` of a constant input on that channel alone.
float follow(level_follower& follower, float input, int frames) {
    follower.run(test::constant(input, frames).data(), test::constant(0, frames).data(), frames);
    return follower.level()[0];
}

TEST(level_follower, closes_on_a_peak_while_it_holds_and_then_falls_to_exactly_zero) {
    level_follower follower;
    EXPECT_EQ(follow(follower, 1, 10), 0) << "without a rate";
    follower.set_sample_rate(1000);
    follower.set_attack_time(0.016f);
    follower.set_hold_time(0.0155f);
    follower.set_release_time(0.1f);

    // The attack covers 99% in 16 frames, so one frame gives 1 - 0.01^(1/16) = 0.25.
    EXPECT_NEAR(follow(follower, -1, 1), 0.25, 0.001);
    EXPECT_NEAR(follow(follower, 0, 15), 0.99, 1e-4);
    EXPECT_NEAR(follow(follower, 0, 100), 0.0099, 1e-5);
    // Five more release times would leave about 1e-12, which must have become exactly 0.
    EXPECT_EQ(follow(follower, 0, 500), 0);

    const float4 highest = follower.take_max_level();
    EXPECT_NEAR(highest[0], 0.99, 1e-4);
    EXPECT_EQ(highest[1], 0);
    // Taking the maximum restarts it from the present level, which is 0.
    EXPECT_EQ(follower.take_max_level()[0], 0);
}

}  // namespace
}  // namespace ko
