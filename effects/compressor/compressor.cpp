/*
 * Derives a gain from the level of the input or a side-chain and applies it to the wet share of
 * the signal. Parameter changes become relaxed coefficients and a ramped threshold factor;
 * process() loads the coefficients once per block. For each frame it moves the gain first, then
 * applies it, mixes in the dry signal and feeds the meter. The gain and the meter's state carry
 * over between blocks until clear().
 */
#include "effects/compressor/compressor.h"

#include "dsp/dynamics.h"
#include "dsp/time_curves.h"
#include "dsp/value_text.h"

namespace ko::compressor {
namespace {

// In the order of the enum `parameter`, whose values index this table.
constexpr param_info parameters[] = {
    {.name = "Attack"},
    {.name = "Release", .default_value = 0.5f},
    {.name = "Threshold", .default_value = 1},
    {.name = "Mix", .default_value = 1},
    {.name = "Gain"},
    {.name = "Mode", .integer = true, .steps = step_rule::on_above_zero},
    {.name = "Side-chain", .integer = true, .steps = step_rule::on_above_zero},
    {.name = "Stereo-link", .integer = true, .steps = step_rule::on_above_zero},
};

constexpr float threshold_ramp_s = 0.2f;

// T, close to (1 - level) / level.
float factor_for_threshold(float knob) {
    const float level = db_to_gain(threshold_db(0.999f * knob));
    // Level 0.5 gives -1 / (1 - 2) = 1, the same as (1 - 0.5) / 0.5. At level 1 the small constant
    // keeps the inner division finite, and the factor comes out near 0, which means no
    // compression.
    return -1 / (1 - 1 / (1 - level + 1e-10f) + 1e-10f);
}

struct gain_element {
    float4 gain;
    float4 attack_coef;
    float4 release_coef;
    bool mode_b;  // moves the more slowly the lower the gain is

    void step(float4 magnitude, float4 threshold_factor) {
        // max() rather than half the sum of |a| and a: an infinite input would make that NaN, and the gain with it
        // until the next clear. max() answers 0 for NaN too.
        const float4 distance = max(1.0f - magnitude * gain * threshold_factor, 0.0f) - gain;
        // A gain above its target falls with the attack coefficient, one below it rises with the
        // release coefficient. In mode A, with magnitude and factor 1 and a coefficient of 0.1,
        // the gain goes from 1 to 0.9 to 0.82 and settles at 1 / (1 + 1) = 0.5.
        gain += (mode_b ? distance * gain : distance) * select(distance >= 0.0f, release_coef, attack_coef);
    }
};

}  // namespace

compressor_effect::compressor_effect() : metered_effect(title, parameters) { add_side_chain(); }

float compressor_effect::attack_s() const {
    // The cube gives the short times more of the knob's travel: halfway, mode A has 0.125 * 1.499
    // + 0.001 = 0.188 s and mode B 0.063 s.
    const float x = pow_int(value(attack), 3);
    return in_mode_b() ? x * 0.4999f + 0.0001f : x * 1.499f + 0.001f;
}

float compressor_effect::release_s() const {
    const float x = pow_int(value(release), 3);
    return in_mode_b() ? x * 1.4975f + 0.0025f : x * 2.995f + 0.005f;
}

void compressor_effect::map_times() {
    attack_coef_ = smoothing_coefficient(sample_rate() * attack_s());
    release_coef_ = smoothing_coefficient(sample_rate() * release_s());
}

void compressor_effect::sample_rate_changed() {
    smoother_.set_up(sample_rate() * threshold_ramp_s);
    map_times();
    meter_.set_sample_rate(sample_rate());
}

void compressor_effect::parameter_changed(int index) {
    switch (index) {
        case attack:
        case release:
        case mode: map_times(); break;
        case threshold: smoother_.set(threshold_factor, factor_for_threshold(value(threshold))); break;
        case gain: makeup_ = db_to_gain(makeup_db(value(gain))); break;
        // Mix, side-chain and stereo-link need no mapping: process() reads them straight from the
        // parameters.
        default: break;
    }
}

std::string compressor_effect::parameter_display(int index) const {
    switch (index) {
        case attack: return format_time(attack_s());
        case release: return format_time(release_s());
        case threshold: return format_db(threshold_db(value(threshold)));
        case gain: return "+" + format_db(makeup_db(value(gain)));
        case mode: return in_mode_b() ? "B" : "A";
        default: return metered_effect::parameter_display(index);
    }
}

void compressor_effect::clear() {
    gain_ = 1.0f;
    meter_.clear();
}

void compressor_effect::process(const audio_block& block, bool replacing) {
    // A rate of 0 gives no usable time coefficients.
    if (sample_rate() == 0) return pass_through(block, replacing);

    const bool linked = is_on(stereo_link);
    const dynamics_io io(block, replacing, is_on(side_chain), linked);
    const float4 wet = value(mix);
    const float4 dry = 1.0f - wet;
    const float4 makeup = makeup_.load();
    gain_element element{gain_, attack_coef_.load(), release_coef_.load(), in_mode_b()};
    float4 max_gain = meter_.resume_extreme_gains(0.0f);
    if (linked) {
        // Both channels go on from the left one's gain, as a difference left from an unlinked
        // block would take time to fade.
        element.gain = left_in_all_lanes(element.gain);
        max_gain = left_in_all_lanes(max_gain);
    }

    smoother_.begin_block(block.frames);
    level_follower::detector output_level = meter_.output_detector();
    for (int i = 0; i < block.frames; ++i) {
        element.step(io.detector_magnitude(i), smoother_[threshold_factor]);
        max_gain = max(element.gain, max_gain);
        const float4 x = io.read(i);
        output_level.step(io.write(i, x * wet * element.gain * makeup + x * dry));
        smoother_.advance();
    }
    gain_ = element.gain;
    meter_.output_detector() = output_level;
    meter_.end_block(gain_, max_gain);
}

}  // namespace ko::compressor
