// Multiplier: a folding waveshaper whose operating point a bias and a triangle LFO move.
//
//   input -> pre-tone -> depth -> + bias + LFO -> curve (at twice the rate, if wanted) -> tone -> gain -> mix
#pragma once

#include <array>

#include "core/plugin_effect.h"
#include "core/ramp_smoother.h"
#include "dsp/halfband_oversampler.h"
#include "effects/multiplier/shapers.h"
#include "effects/multiplier/tone_filter.h"

namespace ko::multiplier {

enum parameter { mix, tone, gain, oversample, pre_tone, depth, phase, mode, mod, rate, width };

class multiplier_effect final : public plugin_effect {
public:
    static constexpr const char* title = "Multiplier";

    multiplier_effect();

    // The filters and the LFO carry on where they were.
    void clear() override {}
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;

private:
    enum target { dry_gain, wet_gain, output_gain, drive, bias, lfo_amount, target_count };

    static constexpr int chunk_frames = 32;

    void sample_rate_changed() override;

    float4 drive_chunk(const audio_block& chunk, curve which, float4 lfo_phases);
    void shape_chunk(int frames, curve which);
    void shape_chunk_oversampled(int frames, curve which);
    void mix_chunk(const audio_block& chunk, mix_gains gains, bool replacing);

    ramp_smoother<target_count> smoother_;
    relaxed<curve> curve_;
    relaxed<float> lfo_step_;  // cycles per sample
    float lfo_phase_ = 0;      // of the right channel
    tone_filter pre_tone_;
    tone_filter tone_;
    halfband_splitter splitter_;
    halfband_combiner combiner_;

    // One chunk on its way through the stages.
    std::array<float4, chunk_frames> wet_;
    std::array<float, chunk_frames> output_gains_{};
};

}  // namespace ko::multiplier
