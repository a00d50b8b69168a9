/*
 * Tests the whole follower through a host: default texts, filter gain, control blocks, detector
 * routing and recovery from a bad sample. Most cases set the knobs and then measure how much of a
 * sine gets through. A tone well below the cutoff passes at about 1 and one well above it almost
 * vanishes, so gain_at tells where the detector has moved the cutoff.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/follower/follower.h"
#include "tests/support/test_host.h"

namespace ko::follower {
namespace {

using namespace test;

constexpr float middle = 0.5f;  // of a knob that runs from -1 to 1

// Stops the detector from moving the cutoff, since the middle of the depth knob is 0, and leaves
// the filter without saturation or added resonance.
void hold_still(const test_host& host, float cutoff_knob) {
    host.set(depth, middle);
    host.set(saturation, 0);
    host.set(q, 0);
    host.set(cutoff, cutoff_knob);
}

// Returns the left channel's gain at hz, measured over the last 0.1 s. A key is fed to the right
// side-chain channel alone, so a change on the left shows that both channels share one detector.
// Without a key the host gets no side-chain input.
double gain_at(const test_host& host, double hz, float rate = default_rate, const signal& key = {}) {
    const stereo_signal input = both(sine(hz, 0.1f, frames_in(0.2, rate), rate));
    const stereo_signal output =
        key.empty() ? host.process(input) : host.process(input, {constant(0, input.frames()), key});
    return amplitude_at(last(output.left, frames_in(0.1, rate)), hz, rate) * 10;
}

TEST(follower, shows_its_defaults) {
    const test_host host("follower");
    int index = 0;
    // The texts stand in the order of the parameter indices, starting at 0.
    for (const char* text : {"0%", "80%", "20%", "126 ms", "31.4 ms", "1.26 s", "100%", "On", "x2", "Off"})
        EXPECT_EQ(host.display(index++), text);
}

// Half way up, the corner is at 659 Hz.
TEST(follower, keeps_its_damping_after_a_sweep_and_its_corner_after_a_rate_change) {
    const test_host host("follower");
    hold_still(host, 1);
    // With the cutoff knob fully up 660 Hz passes unchanged, so the next setting makes the corner
    // sweep down to it.
    EXPECT_NEAR(gain_at(host, 660), 1, 0.02);
    host.set(cutoff, 0.75f);
    EXPECT_NEAR(gain_at(host, 660), 1 / 2.87, 0.02);
    host.set_sample_rate(96000);
    // The same gain at twice the rate shows that the coefficients were worked out again; otherwise
    // the corner would have moved with the rate.
    EXPECT_NEAR(gain_at(host, 660, 96000), 1 / 2.87, 0.02);
}

// The cutoff moves once per control block, and each host block starts a new one: 37 frames run as 16, 16 and 5.
TEST(follower, starts_its_control_blocks_with_each_host_block) {
    const stereo_signal input = stereo_noise(0.5f, 2000);
    const int ragged[] = {37};
    const int split[] = {16, 16, 5};
    const int even[] = {16};
    const stereo_signal played = test_host("follower").process_in_blocks(input, ragged);
    // Each run uses a new host, so no state is carried over, and the same sub-blocks must give
    // exactly equal samples.
    EXPECT_EQ(played, test_host("follower").process_in_blocks(input, split));
    EXPECT_NE(played, test_host("follower").process_in_blocks(input, even));
}

TEST(follower, the_level_that_the_detector_hears_moves_the_cutoff) {
    // The test tone is at 1000 Hz, above the resting corner at the middle knob setting and below
    // it at 1. A row thus starts closed or open, and the key has to change that or leave it alone.
    const struct {
        const char* name;
        float cutoff_knob, depth_knob, keytrack_knob, side_chain_knob;
        double key_hz;
        bool open;
    } cases[] = {
        {"a loud key opens", middle, 1, 0, 1, 50, true},
        {"the key is ignored while the switch is off", middle, 1, 0, 0, 50, false},
        {"keytrack ignores a low key", middle, 1, 1, 1, 50, false},
        {"keytrack hears a high key", middle, 1, 1, 1, 5000, true},
        {"a negative depth closes", 1, 0, 0, 1, 50, false},
    };
    for (const auto& setting : cases) {
        const test_host host("follower");
        hold_still(host, setting.cutoff_knob);
        host.set(attack, 0);
        // Must come after hold_still(), which puts the depth in the middle.
        host.set(depth, setting.depth_knob);
        host.set(keytrack, setting.keytrack_knob);
        host.set(side_chain, setting.side_chain_knob);
        const signal key = sine(setting.key_hz, 0.8f, frames_in(0.2));
        EXPECT_NEAR(gain_at(host, 1000, default_rate, key), setting.open ? 1 : 0, 0.05) << setting.name;
    }
}

TEST(follower, follows_as_before_after_a_sample_that_is_not_a_number) {
    for (const float poison : {NAN, INFINITY}) {
        for (const float tracking : {0.0f, 1.0f}) {
            // Plays the same sequence with a bad or a zero sample in the key. One second of
            // silence lets ordinary differences die away, so what is left in the noise that
            // follows would come from damaged state. Comparing two runs relies on stereo_noise
            // repeating its samples.
            const auto played = [&](float bad) {
                const test_host host("follower");
                host.set(keytrack, tracking);
                signal key = constant(0, 100);
                key[10] = bad;
                host.set(side_chain, 1);
                host.process(both(constant(0, 100)), {constant(0, 100), key});
                host.process(both(constant(0, frames_in(1))));
                return host.process(stereo_noise(0.5f, 4000));
            };
            EXPECT_LT(largest_difference(played(poison), played(0)), 1e-6) << poison << ' ' << tracking;
        }
    }
}

}  // namespace
}  // namespace ko::follower
