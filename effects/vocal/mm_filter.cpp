/*
 * Runs five band-passes in parallel and adds their outputs, which puts a vowel's formants on the
 * sound. update() turns position, shift and resonance into coefficients for three pairs of
 * filters, and process() sends the input through them. A changed value has no effect on the sound
 * until update() has run.
 */
#include "effects/vocal/mm_filter.h"

#include "core/curves.h"
#include "dsp/exp2_table.h"
#include "dsp/stereo_frames.h"
#include "dsp/tan_poly.h"

namespace ko::vocal {
namespace {

constexpr param_info parameters[] = {
    {.name = "Cutoff", .default_value = 1},
    {.name = "Key", .min = -1},
    {.name = "Resonance"},
};

constexpr formant silent_formant{.frequency_hz = 1000, .q = 1, .gain = 0};

// Half resonance gives a formant its natural width; full resonance makes all of them equally sharp.
float4 formant_damping(float4 q, float resonance) {
    const float4 natural = 1.0f - 1.0f / (q + 1.0f);
    // A q of 8 gives a natural sharpness of 0.89 and so a damping of 0.13 at half resonance; full
    // resonance gives 0.02 for any q.
    const float4 sharpness =
        resonance < 0.5f ? bend(2 * resonance, 0.1f) * natural : (2 * resonance - 1) * (1.0f - natural) + natural;
    return 1.0f - min(max(sharpness, 0.0f), 1.0f) * 0.98f;
}

}  // namespace

void formant_pair::tune(formant a, formant b, float pitch_ratio, float resonance, float sample_rate) {
    const auto lanes = [&](float formant::*field) { return float4(a.*field, a.*field, b.*field, b.*field); };
    // Kept below half the sample rate, where the tangent would run to infinity.
    const float4 centre_hz = min(max(pitch_ratio * lanes(&formant::frequency_hz), 20.0f), 0.499f * sample_rate);
    damping_ = formant_damping(lanes(&formant::q), resonance);
    g_ = tan_poly(centre_hz * (pi / sample_rate));
    // The constant part of the filter's implicit equation, worked out here so that step() just
    // divides by it.
    divisor_ = g_ * damping_ + 1.0f + g_ * g_;
    gain_ = lanes(&formant::gain);
}

vocal_mm_filter::vocal_mm_filter() : effect("mmFilter", parameters) { reset(); }

void vocal_mm_filter::reset() {
    mode_ = filter_mode::pass_through;
    // An empty snapshot differs from one with a real sample rate, so the next update() tunes the
    // bank again.
    snapshot_ = {};
    reset_parameters();
}

void vocal_mm_filter::clear() {
    for (formant_pair& pair : bank_) pair.clear();
}

void vocal_mm_filter::update() {
    const block_snapshot now{sample_rate(), value(cutoff), value(key), value(resonance)};
    if (now == snapshot_) return;
    snapshot_ = now;

    // 0.0833 is 1/12: a shift of 0.09375 is 12 semitones, a ratio of 2.
    const float pitch_ratio = octaves_to_ratio(now.shift * 128 * 0.083333336f);
    const phoneme formants = phoneme_interpolate(now.position);
    bank_[0].tune(formants[0], formants[1], pitch_ratio, now.sharpness, now.sample_rate);
    bank_[1].tune(formants[2], formants[3], pitch_ratio, now.sharpness, now.sample_rate);
    // The silent formant fills the sixth place; with a gain of 0 its half is left out of the sum
    // in process().
    bank_[2].tune(formants[4], silent_formant, pitch_ratio, now.sharpness, now.sample_rate);
}

void vocal_mm_filter::process(const audio_block& block, bool replacing) {
    if (mode_ == filter_mode::pass_through) return pass_through(block, replacing);

    const stereo_frames io(block, replacing);
    auto bank = bank_;  // stays in registers
    for (int i = 0; i < block.frames; ++i) {
        const float4 x = io.read(i).shuffled<0, 1, 0, 1>();
        const float4 low = bank[0].step(x);
        const float4 middle = bank[1].step(x);
        const float4 high = bank[2].step(x);
        // One formant at a time, the lowest first: the order of the sum is part of the sound.
        io.write(i, low + low.shuffled<2, 3, 2, 3>() + middle + middle.shuffled<2, 3, 2, 3>() + high);
    }
    bank_ = bank;
}

}  // namespace ko::vocal
