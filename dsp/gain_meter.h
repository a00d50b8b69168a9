#pragma once

#include <array>
#include <span>

#include "core/metered_effect.h"
#include "dsp/level_follower.h"

namespace ko {

// Measures the output of a `metered_effect`, and carries its readings from the audio thread to the editor.
class gain_meter {
public:
    gain_meter() { publish(metered_effect::current_gains, 1.0f); }

    // Any thread.
    void set_sample_rate(float rate_hz) { follower_.set_sample_rate(rate_hz); }
    void set_decay_ratio(float ratio) { follower_.set_decay_ratio(ratio); }
    void read(int status, std::span<float> out);

    // The audio thread.

    // The extreme gains to carry on from: `fresh` once the editor has seen the last ones.
    float4 resume_extreme_gains(float4 fresh);
    // The owner steps this with every output frame, and then calls end_block().
    level_follower::detector& output_detector() { return follower_.begin_block(); }
    void end_block(float4 gains, float4 extreme_gains);
    void clear();

private:
    void publish(metered_effect::meter_status status, float4 pair) { readings_[status] = {pair[0], pair[1]}; }

    level_follower follower_;
    std::array<std::array<relaxed<float>, stereo>, metered_effect::extreme_gains + 1> readings_;
    relaxed<bool> extremes_seen_ = true;
};

}  // namespace ko
