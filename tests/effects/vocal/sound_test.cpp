/*
 * Measures the vocal effect with full-scale sines, whose output amplitude is the gain itself.
 * Peaks are found by comparing neighbouring frequencies, and noise checks stability at a low
 * sample rate.
 */
#include <gtest/gtest.h>

#include "effects/vocal/vocal.h"
#include "tests/support/test_host.h"

namespace ko::vocal {
namespace {

using namespace test;

double gain_at(const test_host& host, double hz) {
    return amplitude_at(last(host.process(both(sine(hz, 1, frames_in(0.2)))).right, frames_in(0.1)), hz);
}

TEST(vocal, formants_follow_the_phoneme_and_the_frequency) {
    const struct {
        float phoneme_knob;
        float frequency_knob;
        double formant_hz;
    } cases[] = {{0, 0.5f, 650},     {0, 0.5f, 1080}, {0.25f, 0.5f, 1700}, {0.5f, 0.5f, 290},
                 {0.75f, 0.5f, 800}, {1, 0.5f, 600},  {0, 1, 5200},        {0, 0, 81.25}};
    // The frequency knob spans three octaves either way: 650 Hz becomes 5200 at 1 and 81.25 at 0.
    for (const auto& [phoneme_knob, frequency_knob, hz] : cases) {
        const test_host host("vocal");
        host.set(q, 1);
        host.set(phoneme_position, phoneme_knob);
        host.set(frequency, frequency_knob);
        EXPECT_GT(gain_at(host, hz), 1.5 * std::max(gain_at(host, hz * 0.85), gain_at(host, hz * 1.15))) << hz;
    }
}

TEST(vocal, q_sharpens_the_peaks_and_glides) {
    const test_host host("vocal");
    EXPECT_EQ(host.display(q), "50%");
    EXPECT_NEAR(gain_at(host, 650), 7.9, 0.3);
    host.set(q, 1);
    // Measured within 0.2 s of the change, the gain is still on its way from 7.9 to 50.
    EXPECT_LT(gain_at(host, 650), 30);
    host.process(both(constant(0, frames_in(0.3))));
    EXPECT_NEAR(gain_at(host, 650), 50, 1);
}

TEST(vocal, formants_pushed_past_half_the_sample_rate_stay_stable) {
    const test_host host("vocal", 8000);
    // Moves the first phoneme's 650 Hz to 5200, beyond the 4000 that this rate can carry.
    host.set(frequency, 1);
    host.set(q, 1);
    EXPECT_LT(peak(host.process(stereo_noise(0.1f, 8000)).left), 20);
}

}  // namespace
}  // namespace ko::vocal
