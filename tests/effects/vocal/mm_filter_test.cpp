/*
 * Holds the formant filter bank to a plain scalar version of its formulas, bit for bit.
 * reference_bank computes one channel, adding up five resonant band-pass stages, and the test runs
 * one bank for each channel beside the real filter. Since results are compared exactly, even a
 * harmless-looking reordering of the arithmetic on either side can break the match.
 */
#include "effects/vocal/mm_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dsp/exp2_table.h"
#include "tests/support/signals.h"

namespace ko::vocal {
namespace {

// One channel of the bank, a formant at a time and each formula in its own order, to hold the filter to the last bit.
class reference_bank {
public:
    // The shift counts in units of 128 semitones, looked up at 128 steps an octave: 0.28125 is 36
    // semitones or 3 octaves, entry 3 * 128 + 1 = 385.
    reference_bank(float position, float shift, float resonance, float sample_rate)
        : formants_(phoneme_interpolate(position)),
          ratio_(exp2_lookup(shift * 128 * 0.083333336f * 128 + 1)),
          resonance_(resonance),
          sample_rate_(sample_rate) {}

    float step(float x) {
        float y = 0;
        for (int k = 0; k < 5; ++k) {
            float fc = ratio_ * formants_[k].frequency_hz;
            // Keeps the frequency between 20 Hz and just under half the rate, 22005.9 Hz at 44100.
            fc = fc >= 20 ? std::min(fc, 0.499f * sample_rate_) : 20;
            const float t = 1 - 1 / (formants_[k].q + 1);
            const float r = resonance_;
            // The two halves meet at r = 0.5, where both give t. From there u rises to 1, which
            // lowers the damping d to 0.02.
            const float u = std::clamp(
                r < 0.5f ? 2 * r / (std::abs(2 * r) + 0.1f) * 1.1f * t : (2 * r - 1) * (1 - t) + t, 0.0f, 1.0f);
            const float d = 1 - u * 0.98f;
            const float w = fc * (3.1415927f / sample_rate_);
            const float square = w * w;
            // A polynomial close to tan(w), which tunes the stage to fc.
            const float g = ((square * 0.2033f + 0.31755f) * square + 1) * w;
            float& s1 = states_[k][0];
            float& s2 = states_[k][1];
            // Solves the feedback loop for the current sample, so the stage needs no delay of one
            // sample in it.
            const float v = (x - s1 * d - s1 * g - s2) / (g * d + 1 + g * g);
            const float band = v * (2 * g) + s1;
            // Still needs the old s1, so the new one waits in band until the next line.
            s2 = (v * g + s1) * (2 * g) + s2;
            s1 = band;
            y = y + band * formants_[k].gain;
        }
        return y;
    }

private:
    phoneme formants_;
    float ratio_;
    float resonance_;
    float sample_rate_;
    float states_[5][2] = {};
};

TEST(vocal_mm_filter, matches_the_formant_formulas_sample_for_sample) {
    const struct {
        float position, shift, resonance;
    } cases[] = {{0, 0, 0}, {0.3f, 0.1f, 0.25f}, {0.7f, -0.2f, 0.5f}, {1, 0.28125f, 1}};
    const test::stereo_signal in = test::stereo_noise(0.5f, 200);
    for (const auto& [position, shift, resonance] : cases) {
        vocal_mm_filter filter;
        filter.set_sample_rate(44100);
        filter.set_mode(vocal_mm_filter::filter_mode::formant_bank);
        filter.store_value(vocal_mm_filter::cutoff, position);
        filter.store_value(vocal_mm_filter::key, shift);
        filter.store_value(vocal_mm_filter::resonance, resonance);
        filter.update();

        test::stereo_signal out{test::signal(200), test::signal(200)};
        const float* inputs[] = {in.left.data(), in.right.data()};
        float* outputs[] = {out.left.data(), out.right.data()};
        filter.process({inputs, outputs, 200}, true);

        reference_bank left(position, shift, resonance, 44100);
        reference_bank right(position, shift, resonance, 44100);
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(out.left[i], left.step(in.left[i])) << position << " at " << i;
            ASSERT_EQ(out.right[i], right.step(in.right[i])) << position << " at " << i;
        }
    }
}

}  // namespace
}  // namespace ko::vocal
