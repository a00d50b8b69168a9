/*
 * Tests the limiter through a host: reported delay, lookahead, ratio, hold and recovery from a bad
 * sample. Even at rest the output is 0.999 times the input, so that factor turns up in most of the
 * expected values. Thresholds are knob positions on a scale where 0.25 of the range is 12 dB.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/limiter/limiter.h"
#include "tests/support/test_host.h"

namespace ko::limiter {
namespace {

using namespace test;

constexpr float minus_12_db = 0.75f;
// -12 dB is 10^(-12/20) = 0.2512, times the resting factor.
constexpr float ceiling = 0.2512f * 0.999f;

TEST(limiter, reports_its_true_delay) {
    // The delay is a share of at most 100 ms: half a lookahead at 96000 Hz gives 0.05 * 96000 =
    // 4800, and 1102.5 frames at 11025 Hz round up to 1103. With compensation on, the full 100 ms
    // is reported even for a short attack, 4410 instead of 51.
    const struct {
        float rate, attack, lookahead, compensated;
        int latency;
    } cases[] = {{44100, 0.2f, 1, 0, 51}, {44100, 0.2f, 1, 1, 4410}, {48000, 1, 0, 0, 0},
                 {11025, 1, 1, 0, 1103},  {8000, 1, 1, 1, 800},      {96000, 1, 0.5f, 0, 4800}};
    const test_host host("limiter");
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.latency);
        host.set(attack, expected.attack);
        host.set(lookahead, expected.lookahead);
        host.set(ltc_comp, expected.compensated);
        host.set_sample_rate(expected.rate);
        // The 5000 frames exceed the longest delay in the table, so the impulse is still inside
        // the output.
        const signal out = host.process(both(impulse(5000, 0.5f))).right;
        EXPECT_EQ(host.record().initial_delay, expected.latency);
        // The impulse enters at frame 0, so its place in the output is the true delay.
        EXPECT_EQ(out[expected.latency], 0.5f * 0.999f);
    }
}

TEST(limiter, has_the_gain_down_before_a_peak_comes_out) {
    for (const float linked : {0.0f, 1.0f}) {
        const test_host host("limiter");
        host.set(threshold, minus_12_db);
        host.set(stereo_link, linked);
        // With blocks of 77 frames the step at frame 100 falls inside the second block, not on a
        // boundary.
        const stereo_signal out = host.process({constant(0.1f, 1100), joined(constant(0, 100), constant(1, 1000))}, 77);
        EXPECT_NEAR(peak(out.right), ceiling, 0.001);
        // Linked, the left channel takes the reduction of the right one; unlinked, 0.1 is below
        // the threshold and meets the resting factor alone.
        EXPECT_NEAR(out.left.back(), linked * 0.1 * ceiling + (1 - linked) * 0.0999, 1e-4);
    }
}

TEST(limiter, ratio_scales_reduction_and_make_up_in_decibels) {
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        const test_host host("limiter");
        host.set(threshold, 0.5f);
        host.set(gain, 0.125f);
        host.set(ratio, share);
        const signal out = host.process(both(joined(constant(0, 1), constant(1, 1000)))).left;
        // The threshold asks for 24 dB of reduction and the gain adds 6 dB, so half the ratio
        // gives (6 - 24) * 0.5 = -9 dB.
        EXPECT_NEAR(to_db(out.back() / 0.999), (6 - 24) * share, 0.001);
    }
}

TEST(limiter, holds_the_gain_that_a_side_chain_peak_asked_for) {
    const test_host host("limiter");
    host.set(threshold, minus_12_db);
    host.set(side_chain, 1);
    host.set(hold, 0.5f);  // 125 ms
    host.set(release, 0);
    const int frames = frames_in(0.15);
    // The audio is a constant 1 and the key one impulse, so the output is the gain: still down at
    // 124 ms, and back at its resting value by 150 ms because the release is at its shortest.
    const signal gains =
        host.process(both(constant(1, frames)), both(joined(constant(0, 1), impulse(frames - 1)))).left;
    EXPECT_NEAR(gains[frames_in(0.124)], ceiling, 0.001);
    EXPECT_NEAR(gains.back(), 0.999, 0.001);
    EXPECT_EQ(host.display(hold), "126 ms");
}

TEST(limiter, keeps_limiting_after_a_sample_that_is_not_a_number) {
    for (const float poison : {NAN, INFINITY}) {
        for (const float linked : {0.0f, 1.0f}) {
            const test_host host("limiter");
            host.set(threshold, minus_12_db);
            host.set(stereo_link, linked);
            host.process(with_one_bad_sample(0.1f, poison));
            // Both channels must reach the ceiling again, linked or not, since a NaN left in the
            // gain or the delayed audio would fail the comparison.
            const stereo_signal out = host.process(both(constant(1, 4800)));
            EXPECT_NEAR(out.left.back(), ceiling, 0.001) << poison << ' ' << linked;
            EXPECT_NEAR(out.right.back(), ceiling, 0.001) << poison << ' ' << linked;
        }
    }
}

}  // namespace
}  // namespace ko::limiter
