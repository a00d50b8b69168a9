/*
 * Runs stereo audio through a resonant filter of one, two or four poles, with optional saturation
 * inside the integrators. update() turns the parameters into a set of coefficients and has to come
 * before each block, or g would ramp on past its target. process() then runs the structure that
 * the set names, moving g from frame to frame, and keeps the integrators in stages_. Except in the
 * zero-delay mode, the step functions answer four outputs, of which process() picks one.
 */
#include "effects/follower/mm_filter.h"

#include <algorithm>
#include <cmath>

#include "core/curves.h"
#include "dsp/exp2_table.h"
#include "dsp/stereo_frames.h"
#include "dsp/tan_poly.h"

namespace ko::follower {
namespace {

constexpr param_info parameters[] = {
    {.name = "Cutoff", .default_value = 1},
    {.name = "Resonance"},
    {.name = "Saturation"},
    {.name = "Asymmetry"},
};

constexpr float cutoff_range_octaves = 10.666667f;

// Running twice on each sample keeps the integrators stable up to the highest cutoff.
constexpr int passes = 2;

float unit_damping(float resonance) { return 1 - bend(resonance, 0.2f); }
// Equals (1 - g / 2) squared: 1 at g = 0, 0.5625 at 0.5 and 0.25 at 1, so a higher cutoff allows
// less damping.
float stable_damping(float g) { return 1 - (1 - 0.25f * g) * g; }

// Lowers the gain of an integrator for levels below 1 and raises it above, and favours positive values.
struct shaper {
    float4 saturation;
    float4 asymmetry;

    // Level 1 has a gain of 1 whatever the saturation. At saturation 0.5, level 0.2 gives 0.6 and
    // level 2 gives 1.5.
    float4 gain_at(float4 level) const { return abs(level) * saturation + (1.0f - saturation); }
    float4 skewed(float4 x) const { return x + asymmetry * max(x, 0.0f); }
    float4 operator()(float4 x) const { return gain_at(x) * skewed(x); }
};

// Has the same three members as shaper, so that the kernels can run an unshaped block without that
// arithmetic.
struct no_shaper {
    float4 gain_at(float4 /*level*/) const { return 1.0f; }
    float4 skewed(float4 x) const { return x; }
    float4 operator()(float4 x) const { return x; }
};

// By filter_output.
using taps = std::array<float4, 4>;

template <class Shaper>
taps one_pole_step(filter_stage& stage, float4 x, float4 g, Shaper shape) {
    float4& lower = stage.band;  // a second low-pass, an octave down
    float4 high;
    for (int pass = 0; pass < passes; ++pass) {
        high = x - stage.low;
        stage.low += g * shape(high);
        lower += 0.5f * g * (stage.low - lower);
    }
    const float4 band = stage.low - lower;
    return {stage.low, band, high, x - band};
}

// `integrate` adds the high-pass signal to the stage's integrators.
template <class Integrate>
taps state_variable_step(filter_stage& stage, float4 x, float4 damping, Integrate integrate) {
    // Declared outside the loop, since the last output needs the feedback of the final pass.
    float4 feedback;
    for (int pass = 0; pass < passes; ++pass) {
        feedback = damping * stage.band;
        integrate(x - (stage.low + feedback));
    }
    return {stage.low, stage.band, x - stage.low, x - feedback};
}

// The limit bounds self-oscillation.
template <class Shaper>
taps first_stage_step(filter_stage& stage, float4 x, float4 g, float4 damping, Shaper shape) {
    return state_variable_step(stage, x, damping, [&](float4 high) {
        // The band goes first: the low-pass integrator takes in the value just updated and
        // limited.
        stage.band = limit(stage.band + g * high, 1);
        stage.low += g * shape(stage.band);
    });
}

// Saturates by the `level` of the first stage.
template <class Shaper>
taps second_stage_step(filter_stage& stage, float4 x, float4 g, float4 damping, Shaper shape, float4 level) {
    return state_variable_step(stage, x, damping, [&](float4 high) {
        stage.band += g * high;
        stage.low += g * shape.gain_at(level) * shape.skewed(stage.band);
    });
}

float4 zero_delay_step(filter_stage& stage, float4 x, float g, float damping, shaper shape) {
    // band = g * high + stage.band, low = g * band + stage.low and high = x - damping * band - low
    // depend on one another; this solves them for high. From rest, with x, g and damping at 1, it
    // gives 1 / 3.
    const float4 high = (x - damping * stage.band - g * stage.band - stage.low) / (damping * g + 1 + g * g);
    const float4 band = g * high + stage.band;
    stage.low += 2 * g * shape.gain_at(band) * shape.skewed(band);
    stage.band = limit(2 * g * high + stage.band, 3);
    return stage.low;
}

// Runs `kernel(x, g)` over a block while g ramps.
template <class Kernel>
void sweep(const audio_block& block, bool replacing, mm_coefficients& set, Kernel kernel) {
    const stereo_frames io(block, replacing);
    float4 g = set.g;
    for (int i = 0; i < block.frames; ++i) {
        io.write(i, kernel(io.read(i), g));
        g += set.g_step;
    }
    set.g = g[0];
}

}  // namespace

follower_mm_filter::follower_mm_filter() : effect("mmFilter", parameters) { reset(); }

void follower_mm_filter::reset() {
    mode_ = filter_mode::two_pole;
    output_ = filter_output::low_pass;
    sets_ = {};
    clear();
    reset_parameters();
}

// The targets are for the old rate, and the cutoff may not change to make the next update compute them anew.
void follower_mm_filter::sample_rate_changed() {
    for (mm_coefficients& set : sets_) set.last_cutoff = -1;
}

void follower_mm_filter::retune(mm_coefficients& set, float position) {
    const float hz = octaves_to_ratio(position * cutoff_range_octaves) * lowest_hz_;
    // At 48 kHz the upper bound is 23400 Hz. clamp() needs its bounds in order, so the rate must
    // not be below lowest_hz_ / 0.4875.
    cutoff_hz_ = std::clamp(hz, lowest_hz_, 0.4875f * sample_rate());
    cutoff_norm_ = cutoff_hz_ / sample_rate();
    // As 1.155 * 2.72 is about pi, g is close to pi * cutoff_norm_ for low cutoffs, and two passes
    // add up to 2 pi; the arctangent holds g to about 1.4 at the highest cutoff.
    set.g_target = std::atan(cutoff_norm_ * 1.155f) * 2.72f;
    set.last_cutoff = position;
}

void follower_mm_filter::update(int set_index) {
    mm_coefficients& set = sets_[set_index];
    set.mode = mode_;
    set.output = output_;

    // Starts exactly at the last target, so that rounding in the steps does not add up. If the
    // cutoff has not moved, the new step is 0.
    set.g = set.g_target;
    if (const float position = value(cutoff); position != set.last_cutoff) retune(set, position);
    set.g_step = (set.g_target - set.g) * block_period();

    set.shaped = value(saturation) > 0 || value(asymmetry) > 0;
    if (set.shaped) {
        // Shaping fades as the cutoff rises: at a target of 0.25 half of the saturation remains,
        // and from 0.5 on nothing.
        const float headroom = 1 - 2 * std::min(set.g_target, 0.5f);
        set.saturation = headroom * value(saturation);
        set.asymmetry = 8 * headroom * value(asymmetry);
    }

    // At every update, even one that moves nothing: kept after a sweep, the limit that the sweep needed would leave a
    // filter at rest with more resonance than asked for.
    const float most = std::min(stable_damping(set.g), stable_damping(set.g_target));
    const float wanted = unit_damping(value(resonance));
    set.damping = 3 * std::min(wanted, most);
    // The second stage aims halfway between `wanted` and 1. With wanted = 0.2 and g at 0.5, the
    // first gets 3 * 0.2 = 0.6 and the second 3 * min(0.6, 0.5625) = 1.6875.
    set.damping2 = 3 * std::min((wanted + 1) * 0.5f, most);
}

void follower_mm_filter::process(const audio_block& block, bool replacing, int set_index) {
    mm_coefficients& set = sets_[set_index];
    const int tap = static_cast<int>(set.output);
    // The kernels change these copies by reference; they go back to stages_ once the block is
    // done.
    filter_stage first = stages_[0];
    filter_stage second = stages_[1];

    const auto run = [&](auto kernel) { sweep(block, replacing, set, kernel); };
    const auto run_shaped = [&](auto kernel) {
        const shaper shape{set.saturation, set.asymmetry};
        if (set.shaped) return run([&](float4 x, float4 g) { return kernel(x, g, shape)[tap]; });
        run([&](float4 x, float4 g) { return kernel(x, g, no_shaper{})[tap]; });
    };

    switch (set.mode) {
        case filter_mode::zero_delay: {
            // This mode holds one g for the whole block and ignores the ramp; at a quarter of the
            // sample rate it is about tan(pi / 4) = 1.
            const float g = tan_poly(cutoff_norm_ * pi);
            const float damping = unit_damping(value(resonance)) * 2;
            const shaper shape{set.saturation / 2, set.asymmetry / 2};
            run([&](float4 x, float4) { return zero_delay_step(first, x, g, damping, shape); });
            break;
        }
        case filter_mode::one_pole:
            run_shaped([&](float4 x, float4 g, auto shape) { return one_pole_step(first, x, g, shape); });
            break;
        case filter_mode::two_pole:
            run_shaped(
                [&](float4 x, float4 g, auto shape) { return first_stage_step(first, x, g, set.damping, shape); });
            break;
        case filter_mode::four_pole:
            run_shaped([&](float4 x, float4 g, auto shape) {
                // The first stage has to run first, as the second needs both its output and the
                // band level it leaves behind.
                const float4 y = first_stage_step(first, x, g, set.damping, shape)[tap];
                return second_stage_step(second, y, g, set.damping2, shape, first.band);
            });
            break;
        default: run([](float4, float4) { return float4(); });
    }
    stages_ = {first, second};
}

}  // namespace ko::follower
