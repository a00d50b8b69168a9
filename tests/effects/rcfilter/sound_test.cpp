/*
 * Measures the response of the eight filter modes, four high-pass and then four low-pass, and
 * checks how their state survives mode changes and bad samples. The tests pick a mode by index
 * through choose, and response_db turns the last part of a full-scale sine into decibels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/rcfilter/rcfilter.h"
#include "tests/support/test_host.h"

namespace ko::rcfilter {
namespace {

using namespace test;

constexpr float corner_knob = 0.25f;
constexpr double corner_hz = 406.35;

void choose(const test_host& host, int index) { host.set(mode, static_cast<float>(index) / (mode_count - 1)); }

double response_db(const test_host& host, double hz) {
    const signal out = host.process(both(sine(hz, 1, 6000))).right;
    // Measures whole cycles: 406.35 Hz makes 40.6 cycles in 0.1 s, so the window is cut to 40
    // cycles, about 0.0984 s.
    return to_db(amplitude_at(last(out, frames_in(std::floor(hz * 0.1) / hz)), hz));
}

TEST(rc_filter, each_stage_takes_3_db_at_the_corner_and_7_db_an_octave_beyond) {
    const char* const labels[] = {"H 6", "H 12", "H 18", "H 24", "L 6", "L 12", "L 18", "L 24"};
    const test_host host("rcfilter");
    host.set(frequency, corner_knob);
    EXPECT_EQ(host.display(frequency), "406 Hz");
    for (int index = 0; index < mode_count; ++index) {
        SCOPED_TRACE(labels[index]);
        choose(host, index);
        const int stages = index % max_stages + 1;
        EXPECT_EQ(host.display(mode), labels[index]);
        EXPECT_NEAR(response_db(host, corner_hz), -3.01 * stages, 0.05);
        // An octave into the stopband, below the corner for high-pass and above it for low-pass, a
        // stage loses 10 log10(1 + 4) = 6.99 dB. Index 5 has 5 % 4 + 1 = 2 stages.
        EXPECT_NEAR(response_db(host, index < max_stages ? corner_hz / 2 : corner_hz * 2), -6.99 * stages, 0.05);
    }
}

TEST(rc_filter, a_mode_resumes_where_it_stopped) {
    const test_host host("rcfilter");
    host.set(frequency, corner_knob);
    choose(host, 5);
    host.process(both(constant(1, 1000)));
    choose(host, 1);
    EXPECT_EQ(peak(host.process(both(constant(0, 1000))).left), 0);
    choose(host, 5);
    // The very first sample is already near 1, so mode 5 kept its charge while mode 1 played.
    EXPECT_NEAR(host.process(both(constant(1, 1))).left[0], 1, 1e-4);
}

TEST(rc_filter, is_stable_with_the_cutoff_above_half_the_rate) {
    const test_host host("rcfilter", 8000);
    host.set(frequency, 1);
    choose(host, 7);
    const stereo_signal input = stereo_noise(0.5f, 8000);
    EXPECT_LT(largest_difference(host.process(input), input), 0.05);
}

TEST(rc_filter, plays_on_after_a_sample_that_is_not_a_number) {
    for (const float poison : {NAN, INFINITY}) {
        const test_host host("rcfilter");
        host.set(frequency, corner_knob);
        choose(host, 7);
        host.process(with_one_bad_sample(0.5f, poison));
        const stereo_signal out = host.process(both(constant(0.5f, 6000)));
        // A NaN or infinity left in either channel would fail this too, as the difference would
        // not be a number.
        EXPECT_NEAR(out.right.back(), out.left.back(), 1e-4) << poison;
    }
}

}  // namespace
}  // namespace ko::rcfilter
