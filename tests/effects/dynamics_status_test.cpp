// What the editors of the Compressor, the Limiter and the Gate read.
#include <gtest/gtest.h>

#include "effects/compressor/compressor.h"
#include "effects/gate/gate.h"
#include "effects/limiter/limiter.h"
#include "tests/support/signals.h"

namespace ko {
namespace {

// Drives the effects directly, without a host, and reads the values that they publish through
// status_value. start() gives a unit its default parameters and a sample rate, play() processes
// one block, and status() copies out one group of values. Extremes are held from block to block
// until they have been read, so the order of playing and reading is part of what is tested.
void start(effect& unit) {
    unit.reset_parameters();
    unit.restart_at(test::default_rate);
}

// One block, with a silent right channel.
void play(effect& unit, float level, int frames) {
    test::signal left = test::constant(level, frames);
    test::signal right = test::constant(0, frames);
    float* const buffers[] = {left.data(), right.data(), nullptr, nullptr};
    unit.process({buffers, buffers, frames}, true);
}

template <int Count = stereo>
std::array<float, Count> status(effect& unit, int index) {
    std::array<float, Count> values{};
    unit.status_value(index, values);
    return values;
}

TEST(dynamics_status, the_limiter_keeps_its_lowest_gain_until_it_is_read) {
    limiter::limiter_effect unit;
    start(unit);
    // The loud block that follows needs a gain of 0.5 to bring 2 down to 1, and the long silence
    // then lets the gain recover.
    play(unit, 0, 16);
    play(unit, 2, 1000);
    play(unit, 0, 48000);
    EXPECT_NEAR(status(unit, metered_effect::current_gains)[1], 1, 0.001);
    // Reading twice gives the same value: a reading alone does not clear the extreme, but the next
    // block played after it does.
    for (int reading = 0; reading < 2; ++reading)
        EXPECT_NEAR(status(unit, metered_effect::extreme_gains)[1], 0.5, 0.001);
    play(unit, 0, 16);
    EXPECT_NEAR(status(unit, metered_effect::extreme_gains)[1], 1, 0.001);
}

TEST(dynamics_status, the_meter_falls_as_the_editor_asks) {
    compressor::compressor_effect unit;
    start(unit);
    unit.set_meter_decay_ratio(0.5f);
    play(unit, 0.1f, 2000);
    play(unit, 0, 12048);  // the hold and one release time
    // The decay ratio of 0.5 takes the level from 0.1 to 0.05 in one release time, while the
    // unread peak stays at 0.1.
    EXPECT_NEAR(status(unit, metered_effect::output_levels)[0], 0.05, 0.0005);
    EXPECT_NEAR(status(unit, metered_effect::output_peaks)[0], 0.1, 0.0005);
    EXPECT_EQ(status(unit, metered_effect::output_peaks)[1], 0);
    play(unit, 0, 16);
    EXPECT_NEAR(status(unit, metered_effect::output_peaks)[0], 0.05, 0.0005);
}

TEST(dynamics_status, the_gates_indicators_stay_in_range_with_long_blocks) {
    using leds = std::array<float, gate::indicator_count>;
    gate::gate_effect unit;
    start(unit);
    const auto after = [&](float level) {
        play(unit, level, 8192);
        return status<gate::indicator_count>(unit, gate::indicators);
    };
    EXPECT_EQ(after(1), (leds{1, 0, 0, 1, 1, 0}));
    // 0.08 lies between the closing and the opening threshold, so this result depends on the gate
    // having been opened by the call before.
    EXPECT_EQ(after(0.08f), (leds{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(after(0), (leds{0, 0, 1, 0, 0, 0}));
    unit.set_value(gate::invert, 1);
    // Inverting moves the light for silence from the third indicator to the first.
    EXPECT_EQ(after(0), (leds{1, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace ko
