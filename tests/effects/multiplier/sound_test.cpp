/*
 * Plays tones, noise and deliberately unusable samples through the multiplier and checks its gain,
 * aliasing, stereo placement and recovery. Each measurement builds its own test_host, so no filter
 * state or knob setting carries over to the next. Most tests go through wet_tone, which turns the
 * mix fully wet, and level_at, which reads one frequency near the end of the result. The recovery
 * tests compare a run that met a bad sample with one that did not.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effects/multiplier/multiplier.h"
#include "tests/support/test_host.h"

namespace ko::multiplier {
namespace {

using namespace test;

stereo_signal wet_tone(const test_host& host, double hz, float amplitude, double seconds = 0.2) {
    host.set(mix, 1);
    return host.process(both(sine(hz, amplitude, frames_in(seconds))), 101);
}

// Leaves out the first half of a default 0.2 s tone, so that the settling of the filters does not
// count.
double level_at(const signal& output, double hz) { return amplitude_at(last(output, frames_in(0.1)), hz); }

TEST(multiplier, without_mix_it_passes_the_input) {
    const test_host host("multiplier");
    host.set(mix, 0);
    const stereo_signal input = stereo_noise(0.5f, 500);
    EXPECT_EQ(host.process(input), input);
}

TEST(multiplier, quiet_signals_get_the_gain_of_the_curve_and_the_tones) {
    const struct {
        parameter changed;
        float knob;
        double gain_db;
    } cases[] = {{mode, 0, 35.6}, {mode, 0.5f, 28},      {mode, 1, 31.3}, {depth, 0, 5.8},
                 {gain, 1, 59.6}, {oversample, 1, 35.6}, {tone, 0, 1.6},  {pre_tone, 0, 1.6}};
    for (const auto& expected : cases) {
        const test_host host("multiplier");
        host.set(expected.changed, expected.knob);
        // At an amplitude of 1e-5 the curve acts as a plain gain, so output over input can be
        // given in decibels: 35.6 dB is a factor of about 60, an output near 6e-4.
        EXPECT_NEAR(to_db(level_at(wet_tone(host, 1000, 1e-5f).left, 1000) / 1e-5), expected.gain_db, 0.2)
            << "case " << &expected - cases;
    }
}

TEST(multiplier, oversampling_lowers_aliasing) {
    const auto alias_level = [](float knob) {
        const test_host host("multiplier");
        host.set(oversample, knob);
        // The third harmonic of 13 kHz lies at 39 kHz and folds around the 48 kHz rate to 9 kHz,
        // where the input has nothing.
        return level_at(wet_tone(host, 13000, 0.01f).left, 48000 - 3 * 13000);
    };
    EXPECT_LT(alias_level(1), alias_level(0) / 4);
}

TEST(multiplier, phase_biases_the_channels_in_opposite_directions) {
    const test_host host("multiplier");
    host.set(phase, 0.1f);
    // With an amplitude of 0 the input is silent, so whatever comes out is the bias itself.
    const stereo_signal output = wet_tone(host, 1000, 0);
    EXPECT_GT(output.right[10], 0.1);
    EXPECT_NEAR(output.left[10], -output.right[10], 1e-5);
}

TEST(multiplier, width_puts_the_left_lfo_half_a_cycle_ahead) {
    const test_host host("multiplier");
    host.set(mod, 0.02f);
    host.set(rate, 1);
    host.set(width, 1);
    const stereo_signal output = wet_tone(host, 1000, 0, 0.4);
    const int half_cycle = frames_in(0.1);
    EXPECT_GT(amplitude_at(last(output.left, 2 * half_cycle), 5), 0.02);
    // Starting after two of the four half cycles skips the settling, and stopping before the
    // fourth keeps i + half_cycle inside the signal.
    for (int i = 2 * half_cycle; i < 3 * half_cycle; i += 500)
        EXPECT_NEAR(output.left[i], output.right[i + half_cycle], 0.001);
}

TEST(multiplier, plays_on_after_samples_that_break_its_filters) {
    for (const float oversampling : {0.0f, 1.0f}) {
        const auto level_after = [&](float poison) {
            const test_host host("multiplier");
            host.set(oversample, oversampling);
            // The reference run plays these 64 frames too, as zeros, so both tones start at the
            // same point and the runs differ in nothing but the poison.
            host.process(both(constant(poison, 64)));
            return level_at(wet_tone(host, 1000, 0.1f).left, 1000);
        };
        const double expected = level_after(0);
        std::vector<float> poisons = {NAN, INFINITY};
        if (sizeof(void*) == 8) poisons.push_back(-3e38f);  // rounding toward zero, the 32-bit libraries never overflow
        for (const float poison : poisons)
            EXPECT_NEAR(level_after(poison), expected, 1e-3 * expected) << poison << " oversampling " << oversampling;
    }
}

// Rounding toward zero, the 32-bit libraries never overflow there.
#if UINTPTR_MAX > UINT32_MAX
TEST(multiplier, plays_on_oversampled_after_a_finite_sample_that_overflows_the_drive) {
    const auto level_after = [](float loud) {
        const test_host host("multiplier");
        host.set(oversample, 1);
        host.set(mode, 0.5f);
        host.set(depth, 1);
        host.process(
            both(joined(impulse(1, loud), constant(0, frames_in(1)))));  // long enough for the pre-tone to settle
        return level_at(wet_tone(host, 1000, 0.1f).left, 1000);
    };
    const double expected = level_after(0);
    EXPECT_NEAR(level_after(1e38f), expected, 1e-3 * expected);
}
#endif

TEST(multiplier, a_sample_that_breaks_one_channel_leaves_the_other_as_it_was) {
    for (const float oversampling : {0.0f, 1.0f}) {
        const auto played = [&](float poison) {
            const test_host host("multiplier");
            host.set(oversample, oversampling);
            stereo_signal input = stereo_noise(0.5f, 2000);
            // The other run has a plain 0.1 here. Exact equality of the right channels then shows
            // that recovering the left one does not touch them.
            input.left[1000] = poison;
            return host.process(input);
        };
        EXPECT_EQ(played(NAN).right, played(0.1f).right) << "oversampling " << oversampling;
    }
}

}  // namespace
}  // namespace ko::multiplier
