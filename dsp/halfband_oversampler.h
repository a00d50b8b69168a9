// Runs a stereo process at twice the sample rate, between two polyphase half-band filters.
//
// The two sub-samples of a stereo frame travel in one vector: {left 0, right 0, left 1, right 1}.
#pragma once

#include "dsp/float4.h"

namespace ko {

// H(z) = (a + 1/z) / (1 + a/z)
class allpass_section {
public:
    float4 step(float4 x, float4 a) {
        const float4 t = a * (x - state_);
        const float4 y = state_ + t;
        state_ = x + t;
        return y;
    }

    void clear(mask4 lanes) { state_ = select(lanes, 0.0f, state_); }

private:
    float4 state_;
};

class halfband_splitter {
public:
    // From a frame in lanes 0 and 1 to its sub-samples.
    float4 step(float4 frame) {
        float4 x = frame.shuffled<0, 1, 0, 1>();
        x = first_.step(x, {0.0266328f, 0.0266328f, 0.10458f, 0.10458f});
        x = second_.step(x, {0.22867f, 0.22867f, 0.3932f, 0.3932f});
        return third_.step(x, {0.59637f, 0.59637f, 0.84751f, 0.84751f});
    }

    // For the lanes of the sub-samples.
    void clear(mask4 lanes) {
        first_.clear(lanes);
        second_.clear(lanes);
        third_.clear(lanes);
    }

private:
    allpass_section first_, second_, third_;
};

class halfband_combiner {
public:
    // From sub-samples to a frame in lanes 0 and 1.
    float4 step(float4 sub_samples) {
        constexpr float early = 0.150634765625f;
        constexpr float late = -0.3925628662109375f;
        const float4 y = section_.step(sub_samples, {early, early, late, late});
        return (y + y.shuffled<2, 3, 0, 1>()) * 0.5f;
    }

private:
    allpass_section section_;
};

class halfband_oversampler {
public:
    void clear() { *this = {}; }

    // `process` maps the vector of sub-samples to a vector of results. Inlined whole, with the process, so that the
    // caller's state can stay in registers from one frame to the next.
    template <class Process>
    [[gnu::always_inline]] float4 step(float4 frame, Process process) {
        return combiner_.step(process(splitter_.step(frame)));
    }

private:
    halfband_splitter splitter_;
    halfband_combiner combiner_;
};

}  // namespace ko
