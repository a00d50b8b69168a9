#pragma once

#include "dsp/float4.h"
#include "dsp/tan_poly.h"

namespace ko {

// A trapezoidal (zero-delay-feedback) one-pole filter for each lane. Several may share one tuning.
class tpt_one_pole {
public:
    struct tuning {
        tuning() = default;
        // `angle` is pi * cutoff / sample rate. The filter is stable for any positive one.
        explicit tuning(float angle) : g(tan_poly(angle)), scale(1.0f / (g + 1.0f)), high_gain(1.0f - scale * g) {}

        float4 g;
        float4 scale;
        float4 high_gain;
    };

    void clear() { state_ = 0.0f; }
    void clear(mask4 lanes) { state_ = select(lanes, 0.0f, state_); }
    float4 state() const { return state_; }

    float4 low_pass(float4 x, const tuning& tuned) {
        const float4 low = (tuned.g * x + state_) * tuned.scale;
        state_ = (x - low) * tuned.g + low;
        return low;
    }

    float4 high_pass(float4 x, const tuning& tuned) {
        const float4 high = tuned.high_gain * x - state_ * tuned.scale;
        low_pass(x, tuned);
        return high;
    }

private:
    float4 state_;
};

}  // namespace ko
