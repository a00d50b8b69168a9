/*
 * Moves a bank of vowel formants with smoothed knobs. parameter_changed() sets the smoother's
 * targets, and process() cuts the block into short parts, hands the filter the smoothed values for
 * a part, and lets it retune before it runs.
 */
#include "effects/vocal/vocal.h"

#include <cmath>

#include "dsp/sub_blocks.h"

namespace ko::vocal {
namespace {

constexpr param_info parameters[] = {
    {.name = "Frequency", .min = -1},
    {.name = "Q", .default_value = 0.5f},
    {.name = "Phoneme"},
};

constexpr int control_block_frames = 16;
constexpr float glide_s = 0.5f;

// Up to three octaves either way, and finest around the middle.
float key_shift(float knob) { return std::abs(knob) * (knob * (36.0f / 128)); }

}  // namespace

vocal_effect::vocal_effect() : plugin_effect(title, parameters) {
    filter_.set_block_length(control_block_frames);
    filter_.set_mode(vocal_mm_filter::filter_mode::formant_bank);
}

void vocal_effect::sample_rate_changed() {
    // The filter needs the sample rate first, since the ramp length comes from its control rate.
    filter_.set_sample_rate(sample_rate());
    smoother_.set_up(filter_.control_rate() * glide_s);
}

void vocal_effect::parameter_changed(int index) {
    // The frequency is shaped before smoothing, so the glide runs in the filter's key units: 0.5
    // gives 0.0703, or 9 semitones.
    smoother_.set(index, index == frequency ? key_shift(value(index)) : value(index));
}

void vocal_effect::process(const audio_block& block, bool replacing) {
    if (sample_rate() == 0) return pass_through(block, replacing);

    smoother_.begin_block(block.frames);
    for_each_sub_block(block, filter_.block_length(), [&](const audio_block& part, int /*start*/) {
        filter_.store_value(vocal_mm_filter::key, smoother_[frequency]);
        filter_.store_value(vocal_mm_filter::cutoff, smoother_[phoneme_position]);
        filter_.store_value(vocal_mm_filter::resonance, smoother_[q]);
        filter_.update();
        filter_.process(part, replacing);
        smoother_.advance();
    });
}

}  // namespace ko::vocal
