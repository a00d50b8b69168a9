// The Reverb's three networks. Signals are stereo, in lanes 0 and 1.
//
// build() and set_times() run on the thread that maps parameters, and take `buffers` just to swap their result in. All
// the rest is for a caller who holds that lock.
#pragma once

#include <array>
#include <cmath>

#include "core/curves.h"
#include "core/lock.h"
#include "effects/reverb/delay_line.h"

namespace ko::reverb {

// Added here and there, so that no decay ends in denormals.
constexpr float bias = 1e-10f;

float allpass_coefficient(float cycles_per_frame);

// Not bend(x, -1.1f): the factor differs from that in its last bit, which a long modulated delay magnifies.
inline float steep_sag(float x) { return x / (std::abs(x) - 1.1f) * -0.10000002f; }

// 1 at whole phases and 0.125 half-way between, less 1. For phases from 0 up.
inline float4 lfo_dip(float4 phase) {
    const float4 t = abs(phase - trunc(phase) - 0.5f) - 0.5f;
    return (2 - t * t) * t;
}

// A one-pole low-pass, less its own low-passed follower.
class band_filter {
public:
    float4 step(float4 x, float4 high_cut, float4 low_cut) {
        low_ = (low_ - x) * high_cut + x;
        follower_ = (low_ - follower_) * low_cut + follower_;
        return low_ - follower_;
    }

private:
    float4 low_;
    float4 follower_;
};

// The knobs that lay out the taps of the diffuser or the stages of the tail.
struct layout_knobs {
    bool rising;  // the times grow from one tap or stage to the next
    float density;
    float spread;
    float distribution;
    float stereo_width;
};

// Early reflections: ever quieter taps on one line a channel.
class diffuser {
public:
    void build(const layout_knobs& knobs, float pre_delay_knob, float sample_rate, lock& buffers);
    bool empty() const { return tap_count_ == 0; }
    void reset() { taps_ = {}; }
    void clear() { lines_.clear(); }

    // Call once a block, before step().
    void weigh_taps() {
        if (!weights_stale_) return;
        weights_stale_ = false;
        const float ratio = smoothing_coefficient(static_cast<float>(tap_count_));
        float weight = 1;
        for (int i = 0; i < tap_count_; ++i) {
            weights_[i] = weight;
            weight *= ratio;
        }
    }

    float4 step(float4 x) {
        float4 sum = bias;
        for (int i = 0; i < tap_count_; ++i) sum += weights_[i] * lines_.read(taps_[i].whole, taps_[i].fraction);
        lines_.write(x);
        return sum;
    }

private:
    static constexpr int max_taps = 12;
    using tap_table = std::array<split_delays, max_taps>;

    line_pair lines_;
    tap_table taps_;
    std::array<float4, max_taps> weights_;
    int tap_count_ = 0;
    bool weights_stale_ = false;
};

class echo {
public:
    void build(float sample_rate, lock& buffers);
    void set_times(float delay_knob, float stereo_width, float sample_rate, lock& buffers);
    void clear() { lines_.clear(); }

    float left_delay_frames() const { return left_delay_frames_; }
    float4 read() const { return lines_.read(delays_.whole, delays_.fraction); }
    void write(float4 x) { lines_.write(x); }

private:
    line_pair lines_;
    split_delays delays_;
    float left_delay_frames_ = 1;
};

// A row of modulated delay lines, each with a damping filter in its feedback loop.
class tail {
public:
    static constexpr int max_stages = 16;

    // What stays the same over a block.
    struct settings {
        float4 high_cut, low_cut;
        float4 decay, c1;                         // of the allpass chain
        float4 c2, dispersion, loop_scale;        // of the comb bank
        float first_weight = 0, weight_step = 0;  // of the comb bank
    };

    void build(const layout_knobs& knobs, float size_knob, float sample_rate, lock& buffers);
    void update_gains(float decay_knob, float sample_rate);
    void reset();
    void clear();

    int stage_count() const { return stage_count_; }

    // Scatters the lines over the LFO's cycle. Call once a block, before modulate().
    void place_lfo();

    // Call once a frame, before either step.
    void modulate(float4 phase, float4 depth) {
        for (int i = 0; 2 * i < stage_count_; ++i) {
            const float4 dip = lfo_dip(float4::load(&lfo_offsets_[4 * i]) + phase);
            read_delays_[i] = split_delays((1 + depth * dip) * float4::load(&delays_[4 * i]));
        }
    }

    // Allpass filters in series. Answers the sum of their lines, and leaves the end of the chain in `x`.
    float4 step_allpasses(float4& x, const settings& now) {
        constexpr float tiny_bias = 1e-20f;
        float4 sum = bias;
        for_each_stage([&](stage& each, float4 delayed) {
            const float4 damped = each.damping.step(delayed, now.high_cut, now.low_cut);
            const float4 passed = damped * now.decay - x * now.c1 + tiny_bias;
            each.lines.write(now.c1 * passed + x + tiny_bias);
            sum += damped;
            x = passed;
        });
        return sum;
    }

    // Combs that each leak into the next, summed with alternating signs.
    float4 step_combs(float4 x, const settings& now) {
        float4 sum = bias;
        float4 weight = -now.first_weight;
        float4 weight_step = -now.weight_step;
        for_each_stage([&](stage& each, float4 delayed) {
            const float4 dispersed = each.allpass - delayed * now.dispersion + bias;
            each.allpass = dispersed * now.dispersion + delayed + bias;
            const float4 fed_back = dispersed * each.gain * now.loop_scale + x;
            each.lines.write(each.damping.step(fed_back, now.high_cut, now.low_cut));
            x = dispersed * now.c2 - x;
            sum += dispersed * weight;
            weight = -(weight + weight_step);
            weight_step = -weight_step;
        });
        return sum;
    }

private:
    struct stage {
        line_pair lines;
        band_filter damping;
        float4 allpass;
        float4 gain;
    };

    // One value a line: left and right of the first stage, then of the second, and so on.
    using line_values = std::array<float, max_stages * stereo>;

    // Hands over each stage with the output of its lines.
    template <class Step>
    void for_each_stage(Step step) {
        const int count = stage_count_;
        for (int i = 0; i < count; i += 2) {
            const split_delays& at = read_delays_[i / 2];
            step(stages_[i], stages_[i].lines.read(at.whole, at.fraction));
            if (i + 1 == count) break;
            step(stages_[i + 1], stages_[i + 1].lines.read(at.whole + 2, at.fraction.shuffled<2, 3, 2, 3>()));
        }
    }

    std::array<stage, max_stages> stages_;
    int stage_count_ = 0;
    line_values delays_{};
    line_values lfo_offsets_{};
    bool lfo_stale_ = false;
    std::array<split_delays, max_stages / 2> read_delays_;
};

}  // namespace ko::reverb
