#pragma once

#include <algorithm>

#include "core/curves.h"
#include "dsp/float4.h"
#include "dsp/tpt_one_pole.h"

namespace ko {

// A trapezoidal one-pole low-pass for each lane.
class cut_stage {
public:
    void set_corner(float hz, float sample_rate) {
        const float corner_hz = hz >= 1 ? std::min(hz, sample_rate * 0.5f) : 1;
        tuning_ = tpt_one_pole::tuning(corner_hz * pi / sample_rate);
    }

    void clear() { filter_.clear(); }
    void clear(mask4 lanes) { filter_.clear(lanes); }
    float4 step(float4 x) { return filter_.low_pass(x, tuning_); }

private:
    tpt_one_pole::tuning tuning_;
    tpt_one_pole filter_;
};

// A tone filter for each lane: 6 dB an octave above the high cut and below the low cut. It belongs to the audio thread.
class cut_filter {
public:
    // Cheap enough for every block: the coefficients are computed only after a change.
    void tune(float low_cut_hz, float high_cut_hz, float sample_rate) {
        const tuning wanted{low_cut_hz, high_cut_hz, sample_rate};
        if (wanted == tuning_) return;
        tuning_ = wanted;
        high_cut_.set_corner(high_cut_hz, sample_rate);
        low_cut_.set_corner(low_cut_hz, sample_rate);
    }

    void clear() {
        high_cut_.clear();
        low_cut_.clear();
    }

    void clear(mask4 lanes) {
        high_cut_.clear(lanes);
        low_cut_.clear(lanes);
    }

    float4 process(float4 x) {
        const float4 below_high_cut = high_cut_.step(x);
        return below_high_cut - low_cut_.step(below_high_cut);
    }

private:
    struct tuning {
        float low_cut_hz;
        float high_cut_hz;
        float sample_rate;

        bool operator==(const tuning&) const = default;
    };

    tuning tuning_{};
    cut_stage high_cut_;
    cut_stage low_cut_;
};

}  // namespace ko
