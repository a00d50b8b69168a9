/*
 * Tests the gate through a host: thresholds with hysteresis, attack and hold times, the floor,
 * stereo link and recovery from a bad sample. Where the gain itself matters, gain_for plays a
 * constant 1 as audio and sends the test signal to the side-chain, so the output is the gain over
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/gate/gate.h"
#include "tests/support/test_host.h"

namespace ko::gate {
namespace {

using namespace test;

// The gain over time while the side-chain gets `key`.
signal gain_for(const test_host& host, const signal& key) {
    host.set(side_chain, 1);
    return host.process(both(constant(1, static_cast<int>(key.size()))), both(key)).left;
}

TEST(gate, opens_above_the_threshold_and_closes_below_the_hysteresis) {
    // The defaults open at 0.110 and close at 0.063.
    const struct { float level, gain; } steps[] = {{0.1f, 0}, {0.12f, 1}, {0.07f, 1}, {0.05f, 0}, {0.1f, 0}};
    for (const float inverted : {0.0f, 1.0f}) {
        const test_host host("gate");
        host.set(invert, inverted);
        // The steps share one host because the result depends on the state before: 0.07 keeps an
        // open gate open, while 0.1 cannot open a closed one.
        for (const auto& step : steps) {
            // Inverting swaps the two gains: |0 - 1| = 1 and |1 - 1| = 0.
            EXPECT_NEAR(gain_for(host, constant(step.level, 6000)).back(), std::abs(step.gain - inverted), 1e-4)
                << step.level;
        }
    }
}

TEST(gate, attacks_and_holds_for_the_times_it_shows) {
    const test_host host("gate");
    for (const parameter knob : {attack, detector_hold, envelope_hold}) {
        host.set(knob, 0.5f);
        EXPECT_EQ(host.display(knob), "126 ms");
    }
    // The key is a single impulse. The detector hold keeps the gate open for the 126 ms that the
    // attack needs, and the envelope hold adds another 126 ms, so the gain is 1 from 126 to 252 ms
    // and then falls.
    const signal gains = gain_for(host, impulse(frames_in(0.3)));
    EXPECT_LT(gains[frames_in(0.125)], 1);
    EXPECT_EQ(gains[frames_in(0.127)], 1);
    EXPECT_EQ(gains[frames_in(0.251)], 1);
    EXPECT_LT(gains[frames_in(0.257)], 0.01);
}

TEST(gate, rests_on_its_floor_unless_the_linked_channel_opens_it) {
    const test_host host("gate");
    EXPECT_EQ(host.display(floor_level), "-inf");
    host.set(floor_level, 0.5f);
    const stereo_signal input{constant(0.01f, 6000), constant(1, 6000)};
    // The left input is below the threshold, but the loud right channel opens both, so it passes
    // in full.
    EXPECT_FLOAT_EQ(host.process(input).left.back(), 0.01f);
    host.set(stereo_link, 0);
    // Unlinked, the left channel rests on the floor: 0.01 * 0.25 = 0.0025.
    EXPECT_NEAR(host.process(input).left.back(), 0.0025, 1e-6);
}

TEST(gate, opens_and_closes_as_before_after_a_sample_that_is_not_a_number) {
    for (const float poison : {NAN, INFINITY}) {
        const test_host host("gate");
        host.process(with_one_bad_sample(0.01f, poison));
        // A second of silence lets the gate close before the channels are judged separately.
        host.process(both(constant(0, frames_in(1))));
        host.set(stereo_link, 0);
        for (const auto& [level, gain] : {std::pair{0.2f, 1.0f}, std::pair{0.0f, 0.0f}}) {
            const stereo_signal out = host.process(both(constant(level, 6000)));
            EXPECT_NEAR(out.right.back(), level * gain, 1e-4) << poison << ' ' << level;
        }
    }
}

}  // namespace
}  // namespace ko::gate
