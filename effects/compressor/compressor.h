// Compressor: a gain element that listens to its own output, so that a steady level d settles at the gain
// 1 / (1 + d * T). The knee is as soft as can be, and the output approaches 1 / T.
#pragma once

#include "core/metered_effect.h"
#include "core/ramp_smoother.h"
#include "dsp/gain_meter.h"

namespace ko::compressor {

enum parameter { attack, release, threshold, mix, gain, mode, side_chain, stereo_link };

class compressor_effect final : public metered_effect {
public:
    static constexpr const char* title = "Compressor";

    compressor_effect();

    void clear() override;
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    void status_value(int index, std::span<float> out) override { meter_.read(index, out); }
    std::string parameter_display(int index) const override;
    void set_meter_decay_ratio(float ratio) override { meter_.set_decay_ratio(ratio); }

private:
    enum smoothed { threshold_factor, smoothed_count };

    void sample_rate_changed() override;
    void map_times();
    // The read-outs of the times ask the same as the sound does, so that they show the times in use.
    bool in_mode_b() const { return is_on(mode); }
    float attack_s() const;
    float release_s() const;

    relaxed<float> attack_coef_;
    relaxed<float> release_coef_;
    relaxed<float> makeup_;
    ramp_smoother<smoothed_count> smoother_;
    float4 gain_ = 1.0f;
    gain_meter meter_;
};

}  // namespace ko::compressor
