#include "core/ramp_smoother.h"

#include <gtest/gtest.h>

#include <thread>

namespace ko {
namespace {

class ramp_smoother_test : public testing::Test {
protected:
    void SetUp() override {
        smoother.set_up(44100 * 0.2f);
        smoother.set(0, 2);  // lands at once: nothing has run yet
        run(1);
    }

    void run(int frames) {
        smoother.begin_block(frames);
        for (int i = 0; i < frames; ++i) smoother.advance();
    }

    ramp_smoother<2> smoother;
};

TEST_F(ramp_smoother_test, lands_on_the_goal_after_the_ramp_time) {
    smoother.set(0, 3);
    run(4000);
    smoother.set(0, 3);  // does not restart it
    run(4819);
    EXPECT_NEAR(smoother[0], 2.99, 1e-3);
    run(1);
    EXPECT_EQ(smoother[0], 3);
    EXPECT_TRUE(smoother.idle());
}

// The first ramp ends while the second runs on, and moves out of its way.
TEST_F(ramp_smoother_test, every_ramp_advances_once_per_sample) {
    const float coefficient = smoothing_coefficient(44100 * 0.2f);
    constexpr int length = 8820;
    constexpr int head_start = 100;
    const auto expected = [&](float from, float goal, int steps) {
        for (int i = 0; i < steps; ++i) from += (goal - from) * coefficient;
        return steps >= length ? goal : from;
    };

    smoother.set(0, 3);
    run(head_start);
    smoother.set(1, -1);
    int done = 0;
    for (const int steps : {length - head_start - 1, 1, 1, 500}) {
        run(steps);
        done += steps;
        EXPECT_EQ(smoother[0], expected(2, 3, done + head_start));
        EXPECT_EQ(smoother[1], expected(0, -1, done));
    }
}

TEST_F(ramp_smoother_test, away_and_back_between_blocks_stays) {
    smoother.set(0, 3);
    smoother.set(0, 2);
    run(9000);
    EXPECT_EQ(smoother[0], 2);
}

TEST_F(ramp_smoother_test, restore_loses_no_change_from_another_thread) {
    std::thread knob([&] {
        for (int i = 1; i <= 20000; ++i) smoother.set(i % 2, static_cast<float>(i));
    });
    for (int block = 0; block < 20000; ++block) {
        run(1);
        smoother.snapshot();
        smoother.advance();
        smoother.restore();
    }
    knob.join();
    run(9000);
    EXPECT_EQ(smoother[0], 20000);
    EXPECT_EQ(smoother[1], 19999);
}

TEST(mix_law, meets_at_minus_3_db) {
    const float rows[][3] = {
        {0, 1, 0}, {0.125f, 0.99694f, 0.07779f}, {0.5f, 0.708f, 0.708f}, {0.75f, 0.50025f, 0.86677f}, {1, 0, 1}};
    for (const auto& [mix, dry, wet] : rows) {
        EXPECT_NEAR(mix_law(mix).dry, dry, 1e-5);
        EXPECT_NEAR(mix_law(mix).wet, wet, 1e-5);
    }
}

}  // namespace
}  // namespace ko
