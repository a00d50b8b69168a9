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
