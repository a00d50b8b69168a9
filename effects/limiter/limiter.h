// Limiter: the gain falls as soon as the detector sees a peak, while the audio waits in a look-ahead delay.
//
//   input -> look-ahead delay -> x (gain * make-up)^ratio -> compensation delay (LTC-comp only) -> output
#pragma once

#include <array>

#include "core/metered_effect.h"
#include "dsp/dynamics.h"
#include "dsp/gain_meter.h"
#include "effects/limiter/gain_computer.h"
#include "effects/limiter/lookahead_line.h"

namespace ko::limiter {

enum parameter { attack, hold, release, threshold, ratio, gain, lookahead, side_chain, stereo_link, ltc_comp };

class limiter_effect final : public metered_effect {
public:
    static constexpr const char* title = "Limiter";

    limiter_effect();

    void clear() override;
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    void status_value(int index, std::span<float> out) override { meter_.read(index, out); }
    std::string parameter_display(int index) const override;
    void set_meter_decay_ratio(float ratio) override { meter_.set_decay_ratio(ratio); }

private:
    // A block is worked in runs, so that the costly power can take four gains at a time.
    static constexpr int run_frames = 64;
    using gain_run = std::array<float, run_frames>;

    void sample_rate_changed() override;
    void map_times();

    // The three passes over a run of at most `run_frames`.
    float4 compute_gains(const dynamics_io& io, int frames, bool linked);
    void apply_ratio_and_makeup(int channel, int frames);
    void write_output(const dynamics_io& io, int frames, const gain_run& left, const gain_run& right);

    relaxed<float> threshold_;
    relaxed<float> makeup_;
    relaxed<float> level_coef_;
    relaxed<float> attack_coef_;
    relaxed<float> release_coef_;
    relaxed<float> lookahead_hold_step_;
    relaxed<float> hold_step_;
    relaxed<int> lookahead_frames_;

    gain_computer computer_;
    std::array<gain_run, stereo> gains_{};
    std::array<gain_run, stereo> applied_gains_{};
    lookahead_line line_;
    lookahead_line compensation_;
    gain_meter meter_;
};

}  // namespace ko::limiter
