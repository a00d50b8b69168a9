/*
 * Plays constant levels through a hosted compressor and compares the last samples with the curve
 * gain = 1 / (1 + level * factor). With a constant input the output shows the gain directly. The
 * cases cover the settled curve, release, stereo link, make-up gain with mix, a gliding threshold
 * and recovery from a bad sample.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/compressor/compressor.h"
#include "tests/support/test_host.h"

namespace ko::compressor {
namespace {

using namespace test;

constexpr float minus_24_db = 0.5f;
// At level 1 the gain is 1 / 15.89 = 0.063, about -24 dB.
constexpr double factor_at_minus_24_db = 14.89;

TEST(compressor, settles_on_its_curve_in_both_modes) {
    for (const float timing : {0.0f, 1.0f}) {
        for (const float level : {0.01f, 0.1f, 1.0f}) {
            const test_host host("compressor");
            host.set(mode, timing);
            host.set(threshold, minus_24_db);
            const float settled = host.process(both(constant(level, 12000))).left.back();
            EXPECT_NEAR(settled / level, 1 / (1 + level * factor_at_minus_24_db), 0.001) << timing << ' ' << level;
        }
    }
}

TEST(compressor, recovers_in_the_release_time_it_shows) {
    const test_host host("compressor");
    host.set(threshold, 0);
    host.set(side_chain, 1);
    EXPECT_EQ(host.display(release), "379 ms");
    host.process(both(constant(1, 2000)));
    const int frames = frames_in(0.379);
    // The audio stays at 1 while the key falls silent, so the output is the gain itself. After one
    // release time 1% of the way back is left, hence 0.99.
    EXPECT_NEAR(host.process(both(constant(1, frames)), both(constant(0, frames))).left.back(), 0.99, 0.001);
}

TEST(compressor, linked_channels_follow_the_louder_one) {
    const test_host host("compressor");
    host.set(threshold, minus_24_db);
    const stereo_signal input{constant(0.001f, 2000), constant(1, 2000)};
    // On its own level the left channel is hardly reduced: 1 / (1 + 0.001 * 14.89) = 0.985.
    EXPECT_GT(host.process(input).left.back(), 0.00098);
    host.set(stereo_link, 1);
    const stereo_signal linked = host.process(input);
    // With one gain for both channels, the input ratio of 0.001 survives in the output.
    EXPECT_FLOAT_EQ(linked.left.back(), linked.right.back() * 0.001f);
}

TEST(compressor, makes_up_only_the_wet_signal) {
    const test_host host("compressor");
    host.set(gain, 0.5f);
    host.set(mix, 0.25f);
    EXPECT_EQ(host.display(gain), "+24.0 dB");
    EXPECT_EQ(host.display(threshold), "-0.0 dB");
    // +24 dB is a factor of 15.85. It applies to the wet quarter alone, so the total factor is
    // 0.75 + 3.96 = 4.71.
    EXPECT_NEAR(host.process(both(constant(0.01f, 100))).left.back(), 0.01 * (0.75 + 0.25 * 15.85), 1e-5);
}

TEST(compressor, glides_to_a_new_threshold) {
    const test_host host("compressor");
    host.process(both(constant(1, 100)));
    host.set(threshold, minus_24_db);
    const signal out = host.process(both(constant(1, frames_in(0.25)))).left;
    // A jump would show the final gain of 0.063 here already; 5 ms after the change it must still
    // be above 0.3.
    EXPECT_GT(out[frames_in(0.005)], 0.3);
    EXPECT_NEAR(out.back(), 1 / (1 + factor_at_minus_24_db), 0.001);
}

TEST(compressor, keeps_compressing_after_a_sample_that_is_not_a_number) {
    for (const float poison : {NAN, INFINITY}) {
        for (const float linked : {0.0f, 1.0f}) {
            const test_host host("compressor");
            host.set(threshold, minus_24_db);
            host.set(stereo_link, linked);
            // A NaN that got into recursive state would stay there, so the block after this one
            // has to settle on the normal curve.
            host.process(with_one_bad_sample(0.1f, poison));
            const float settled = host.process(both(constant(1, 12000))).right.back();
            EXPECT_NEAR(settled, 1 / (1 + factor_at_minus_24_db), 0.001) << poison << ' ' << linked;
        }
    }
}

}  // namespace
}  // namespace ko::compressor
