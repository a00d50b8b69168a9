/*
 * Sends impulses and noise through the reverb and times or weighs what comes back. wet_response
 * plays one impulse fully wet, onset finds the first audible frame and late_level_db weighs the
 * end of the tail. Most tests run at 16 kHz, and their frame counts must be taken at that rate as
 * well. A host keeps its tail between calls, which the test of changing stages relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/reverb/reverb.h"
#include "tests/support/test_host.h"

namespace ko::reverb {
namespace {

using namespace test;

constexpr float low_rate = 16000;

stereo_signal wet_response(const test_host& host, double seconds) {
    host.set(mix, 1);
    return host.process(both(impulse(frames_in(seconds, low_rate))));
}

// Gives the length of the signal when nothing exceeds the threshold, so a silent output shows up
// as a very late onset.
int onset(const signal& out) {
    return static_cast<int>(std::ranges::find_if(out, [](float x) { return std::abs(x) > 1e-4f; }) - out.begin());
}

double late_level_db(const signal& out) { return to_db(rms(last(out, frames_in(0.25, low_rate)))); }

TEST(reverb, shows_its_parameters) {
    const test_host host("reverb");
    std::string shown;
    // Relies on the parameters being numbered without gaps from mix to high_cut.
    for (int i = mix; i <= high_cut; ++i) {
        shown += host.text(vst::opcode::get_parameter_name, i) + " " + host.display(i) + ", ";
    }
    EXPECT_EQ(shown,
              "Mix 12%, Gain 0%, Rate 0.71 Hz, Depth 12%, Delay 0%, Feedback 100%, Frequency 40%, Width 70%, "
              "Delay 0%, Direction On, Density 50%, Spread 50%, Distribution 50%, "
              "Algorithm On, Density 6, Size 40%, Decay 60%, Stereo 100%, Diffuse 90%, Direction On, Spread 50%, "
              "Distribution 50%, Low-cut 100%, High-cut 100%, ");
}

TEST(reverb, the_first_sound_comes_after_pre_delay_tap_and_line) {
    const test_host host("reverb", low_rate);
    for (const int index : {depth, diffuse_density, diffuse_direction, tail_density, tail_direction})
        host.set(index, 0);
    host.set(diffuse_delay, 1);
    host.set(tail_size, 0.5f);
    // The left sum is 0.51175 s, or 8188 frames, and the right one about 0.4957 s, or 7931 frames.
    // Both fit in the 9600 frames played.
    const stereo_signal out = wet_response(host, 0.6);
    // Stereo moves the taps a tenth apart, and tunes the right line a semitone up.
    EXPECT_NEAR(onset(out.left), frames_in(0.25 + 0.011 + 0.25075, low_rate), 2);
    EXPECT_NEAR(onset(out.right), frames_in(0.25 + 0.009 + 0.25075 / 1.059463, low_rate), 2);
}

TEST(reverb, decay_lengthens_the_tail_of_both_algorithms) {
    for (const float kind : {0.0f, 1.0f}) {
        // Starts far below the levels expected, so the shortest decay just has to be audible, and
        // the longer ones must gain 3 dB each.
        double shorter_db = -400;
        for (const float decay : {0.3f, 0.6f, 0.9f}) {
            const test_host host("reverb", low_rate);
            host.set(algorithm, kind);
            host.set(echo_feedback, 0);
            host.set(tail_decay, decay);
            const double level_db = late_level_db(wet_response(host, 1).left);
            EXPECT_GT(level_db, shorter_db + 3) << kind << " " << decay;
            shorter_db = level_db;
        }
    }
}

TEST(reverb, the_echo_repeats_the_reverb_after_its_delay) {
    for (const float kind : {0.0f, 1.0f}) {
        const test_host host("reverb", low_rate);
        // Keeps the first response short, so that it has died away before the search for the echo
        // begins.
        for (const int index : {stereo_width, tail_size, tail_decay}) host.set(index, 0);
        host.set(algorithm, kind);
        host.set(echo_delay, 0.75f);  // 0.5 s
        const signal out = wet_response(host, 0.6).left;
        const int gap = frames_in(0.25, low_rate);
        // Searching from 0.25 s on skips the first sound; adding the gap turns the result back
        // into a frame of the whole output.
        EXPECT_NEAR(onset({out.begin() + gap, out.end()}) + gap, frames_in(0.51, low_rate), frames_in(0.01, low_rate));
    }
}

TEST(reverb, rings_on_while_stages_come_and_go_but_not_into_another_algorithm) {
    const test_host host("reverb", low_rate);
    const stereo_signal silence = both(constant(0, 4000));
    host.set(tail_direction, 0);  // the first stage then keeps its length
    wet_response(host, 0.1);
    // The input stays silent throughout, so whatever is heard still stems from the one impulse
    // above. A stage change that cleared the lines would fail here.
    for (const float stages : {1.0f, 0.0f, 0.3f}) {
        host.set(tail_density, stages);
        EXPECT_GT(peak(host.process(silence).left), 1e-4) << stages;
    }
    host.set(algorithm, 0);
    // Changing the algorithm, by contrast, has to drop the old tail at once.
    EXPECT_LT(peak(host.process(silence).left), 1e-7);
}

TEST(reverb, a_tail_line_without_delay_stays_finite) {
    const test_host host("reverb", 32000);
    host.set(algorithm, 0);
    host.set(tail_size, 0);
    host.set(tail_spread, 1);
    EXPECT_TRUE(all_finite(host.process(stereo_noise(1, 4096))));
}

}  // namespace
}  // namespace ko::reverb
