// Follower: the level of the input, or of a side-chain, sweeps a resonant low-pass.
#pragma once

#include "core/plugin_effect.h"
#include "dsp/level_follower.h"
#include "dsp/tpt_one_pole.h"
#include "effects/follower/mm_filter.h"

namespace ko::follower {

enum parameter { cutoff, q, saturation, attack, hold, release, depth, keytrack, scale, side_chain };

class follower_effect final : public plugin_effect {
public:
    static constexpr const char* title = "Follower";

    follower_effect();

    void clear() override;
    void process(const audio_block& block, bool replacing) override;
    void parameter_changed(int index) override;
    std::string parameter_display(int index) const override;

private:
    void sample_rate_changed() override;
    void control_rate_changed() override;

    float attack_s() const;
    float hold_s() const;
    float release_s() const;
    float scale_factor() const;

    float follow(const float* left, const float* right, int frames);

    relaxed<float> depth_scale_ = 1;
    tpt_one_pole keytrack_filter_;  // lets high notes open the filter more than low ones
    tpt_one_pole::tuning keytrack_tuning_;
    level_follower detector_;
    follower_mm_filter filter_;
};

}  // namespace ko::follower
