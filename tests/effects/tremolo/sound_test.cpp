/*
 * Reads the tremolo's gain straight from its output by feeding it a constant 1. The slow tests
 * look at fixed points of one long LFO cycle, at a low rate that keeps the signal short, while the
 * first test measures the fastest rate as a tone.
 */
#include <gtest/gtest.h>

#include "effects/tremolo/tremolo.h"
#include "tests/support/test_host.h"

namespace ko::tremolo {
namespace {

using namespace test;

// At Rate 0 the LFO takes two seconds a cycle.
constexpr float low_rate = 8000;
constexpr int cycle = 16000;

stereo_signal gain_over_a_cycle(const test_host& host) {
    host.set(rate, 0);
    return host.process(both(constant(1, cycle)));
}

TEST(tremolo, modulates_at_the_rate_it_shows) {
    const test_host host("tremolo");
    host.set(rate, 1);
    host.set(shape, 0.75f);
    EXPECT_EQ(host.display(rate), "15.0 Hz");
    // A gain swinging between 0 and 1 is a sine of amplitude 0.5 around 0.5.
    EXPECT_NEAR(amplitude_at(host.process(both(constant(1, frames_in(1)))).left, 15), 0.5, 0.06);
}

TEST(tremolo, every_shape_swings_from_full_level_to_silence) {
    const struct {
        float knob;
        const char* name;
        float gain_at_an_eighth;
    } shapes[] = {{0, "Bump", 0.522f}, {0.5f, "Triangle", 0.752f}, {0.75f, "Sine", 0.9f}, {1, "Pulse", 0.994f}};
    for (const auto& expected : shapes) {
        SCOPED_TRACE(expected.name);
        const test_host host("tremolo", low_rate);
        host.set(shape, expected.knob);
        const signal gain = gain_over_a_cycle(host).left;
        EXPECT_EQ(host.display(shape), expected.name);
        EXPECT_NEAR(gain[0], 1, 0.002);
        // Start and middle are alike for the four shapes, so this point tells them apart. A
        // triangle has fallen by 2 / 8 there, to about 0.75.
        EXPECT_NEAR(gain[cycle / 8], expected.gain_at_an_eighth, 0.002);
        EXPECT_NEAR(gain[cycle / 2], 0, 0.002);
    }
}

TEST(tremolo, depth_sets_the_floor_and_width_opposes_the_channels) {
    const test_host host("tremolo", low_rate);
    host.set(depth, 0.25f);
    host.set(width, 1);
    const stereo_signal gain = gain_over_a_cycle(host);
    for (const int at : {0, cycle / 2, cycle - 1}) {
        // The floor is 1 - 0.25 = 0.75. At full width one channel is at its floor while the other
        // is at full level.
        EXPECT_NEAR(gain.left[at], at == cycle / 2 ? 0.75 : 1, 0.002);
        EXPECT_NEAR(gain.right[at], at == cycle / 2 ? 1 : 0.75, 0.002);
    }
}

}  // namespace
}  // namespace ko::tremolo
