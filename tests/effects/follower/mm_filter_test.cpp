/*
 * Measures the filter's gain at three frequencies for combinations of mode and output, and then
 * its distortion. filtered() sets up a new filter, runs half a second of a quiet sine through it
 * in blocks of up to 16 frames, and returns the settled right channel. amplitude_at then picks out
 * one frequency of that signal.
 */
#include "effects/follower/mm_filter.h"

#include <gtest/gtest.h>

#include "dsp/sub_blocks.h"
#include "tests/support/signals.h"

namespace ko::follower {
namespace {

using namespace test;
using enum filter_mode;
using enum filter_output;

constexpr double corner_hz = 523.25;  // five octaves up

signal filtered(filter_mode mode, filter_output output, double hz, float asymmetry = 0) {
    follower_mm_filter filter;
    filter.set_sample_rate(default_rate);
    filter.set_block_length(16);
    filter.set_mode(mode);
    filter.set_output(output);
    // One octave takes 0.09375 of the parameter's range, so this is five octaves above its lower
    // end.
    filter.store_value(follower_mm_filter::cutoff, 5 * 0.09375f);
    filter.store_value(follower_mm_filter::resonance, 0.25f);  // a damping of 1 in the first stage
    filter.store_value(follower_mm_filter::asymmetry, asymmetry);

    stereo_signal samples = both(sine(hz, 0.1f, frames_in(0.5)));
    float* channels[] = {samples.left.data(), samples.right.data()};
    for_each_sub_block({channels, channels, samples.frames()}, 16, [&](const audio_block& part, int /*start*/) {
        // update() comes before process() for each sub-block, which is no longer than the block
        // length set above.
        filter.update();
        filter.process(part, true);
    });
    EXPECT_NEAR(filter.cutoff_hz(), corner_hz, 0.01);
    // The first 0.1 s is dropped because the filter is still settling there.
    return {samples.right.begin() + frames_in(0.1), samples.right.end()};
}

TEST(follower_filter, every_mode_and_output_has_its_response) {
    // The slopes show in the outer columns: one pole falls to 0.1 in a decade, two poles to 0.01.
    // In zero_delay mode the notch setting is expected to respond like a low-pass.
    const struct {
        filter_mode mode;
        filter_output output;
        double gains[3];  // a decade below the corner, at it, and a decade above
    } cases[] = {
        {zero_delay, notch, {1, 1.5, 0.01}},
        {one_pole, low_pass, {1, 0.71, 0.1}},
        {one_pole, band_pass, {0.19, 0.63, 0.1}},
        {one_pole, high_pass, {0.1, 0.71, 1}},
        {one_pole, notch, {0.96, 0.45, 1}},
        {two_pole, low_pass, {1, 1, 0.01}},
        {two_pole, band_pass, {0.1, 1, 0.1}},
        {two_pole, high_pass, {0.1, 1.41, 1}},
        {two_pole, notch, {1, 0, 1}},
        {four_pole, low_pass, {1, 0.5, 0}},
        {four_pole, band_pass, {0.01, 0.5, 0.01}},
        {four_pole, high_pass, {0.02, 1.58, 1}},
        {four_pole, notch, {0.98, 0, 0.98}},
        {silent, low_pass, {0, 0, 0}},
    };
    for (const auto& expected : cases) {
        double hz = corner_hz / 10;
        for (const double gain : expected.gains) {
            // The factor of 10 undoes the input amplitude of 0.1. The tolerance is 8% of the gain
            // plus 0.02, so that rows expecting 0 have some room too.
            EXPECT_NEAR(amplitude_at(filtered(expected.mode, expected.output, hz), hz) * 10, gain, 0.02 + gain * 0.08)
                << "case " << &expected - cases << " at " << hz;
            hz *= 10;
        }
    }
}

TEST(follower_filter, asymmetry_adds_even_harmonics) {
    for (const filter_mode mode : {zero_delay, one_pole, two_pole, four_pole}) {
        // A symmetric curve makes odd harmonics only, so a 200 Hz tone must leave nothing at 400
        // Hz until the asymmetry is raised.
        EXPECT_LT(amplitude_at(filtered(mode, low_pass, 200), 400), 1e-5);
        EXPECT_GT(amplitude_at(filtered(mode, low_pass, 200, 0.5f), 400), 1e-3);
    }
}

}  // namespace
}  // namespace ko::follower
