/*
 * Limits peaks by computing a gain from the undelayed detector signal and applying it to delayed
 * audio. process() cuts a block into short runs, and each passes through compute_gains,
 * apply_ratio_and_makeup and write_output in that order, linked by the buffers gains_ and
 * applied_gains_. Knob and sample rate changes are mapped to relaxed values, which the passes load
 * for each run. The delay lines must be sized before the times are mapped, since the look-ahead is
 * clamped to their length.
 */
#include "effects/limiter/limiter.h"

#include <algorithm>
#include <cmath>

#include "dsp/fast_exp_log.h"
#include "dsp/time_curves.h"
#include "dsp/value_text.h"

namespace ko::limiter {
namespace {

// Indexed by the `parameter` enum, so both must keep the same order.
constexpr param_info parameters[] = {
    {.name = "Attack", .default_value = 0.2f},
    {.name = "Hold", .default_value = 0.2f},
    {.name = "Release", .default_value = 0.5f},
    {.name = "Threshold", .default_value = 1},
    {.name = "Ratio", .default_value = 1},
    {.name = "Gain"},
    {.name = "Lookahead", .default_value = 1},
    {.name = "Side-chain", .integer = true, .steps = step_rule::on_above_half},
    {.name = "Stereo-link", .integer = true, .steps = step_rule::on_above_half, .default_value = 1},
    {.name = "LTC-comp", .integer = true, .steps = step_rule::on_above_zero},
};

// Equals the longest attack, 0.099 + 0.001 s, so a full look-ahead fits at any attack setting.
constexpr float max_lookahead_s = 0.1f;
constexpr float level_half_life_s = 0.05f;
constexpr float settled_ratio = 0.00099998713f;  // what an attack or a release leaves of the way
// Applied to each output frame, so a sample of 1 leaves as 0.999 even when the gain is at rest.
constexpr float headroom = 0.999f;

// From 1 ms to 100 ms. The default knob of 0.2 gives about 1.16 ms.
float attack_s(float knob) { return pow_int(knob, 4) * 0.099f + 0.001f; }
float hold_s(float knob) { return pow_int(knob, 2) * 0.5f; }
float release_s(float knob) { return pow_int(knob, 4) * 0.99f + 0.01f; }

int rounded(float frames) { return static_cast<int>(std::floor(frames + 0.5f)); }

}  // namespace

limiter_effect::limiter_effect() : metered_effect(title, parameters) { add_side_chain(); }

void limiter_effect::sample_rate_changed() {
    // At 48 kHz this is 4800 frames. The compensation line gets the same length, so that together
    // they can make up one constant delay.
    line_.resize(rounded(max_lookahead_s * sample_rate()));
    compensation_.resize(line_.max_delay());
    map_times();
    level_coef_ = smoothing_coefficient(sample_rate() * level_half_life_s, 0.5f);
    meter_.set_sample_rate(sample_rate());
}

void limiter_effect::map_times() {
    const float rate_hz = sample_rate();
    if (rate_hz == 0) return;

    const float attack_frames = rate_hz * attack_s(value(attack));
    const float hold_time_s = hold_s(value(hold));
    attack_coef_ = smoothing_coefficient(attack_frames, settled_ratio);
    // A knob at 0 gives no hold time to divide by. A step of 1 then empties the hold in a single
    // frame.
    hold_step_ = hold_time_s > 1e-5f ? 1 / (rate_hz * hold_time_s) : 1.0f;
    release_coef_ = smoothing_coefficient(release_s(value(release)) * rate_hz, settled_ratio);

    // At 48 kHz the default attack is about 55.6 frames, so a full look-ahead waits 56.
    const int delay_frames = std::clamp(rounded(attack_frames * value(lookahead)), 0, line_.max_delay());
    lookahead_frames_ = delay_frames;
    // The extra frame keeps the hold above zero until the peak is out: with a delay of 3 the step
    // is 0.25, and 0.25 remains as the peak leaves the line. It also avoids a division by zero
    // without look-ahead.
    lookahead_hold_step_ = 1 / static_cast<float>(delay_frames + 1);
    // With LTC-comp the reported latency stays at the maximum while attack and look-ahead move,
    // and write_output pads the audio to match.
    set_latency(is_on(ltc_comp) ? line_.max_delay() : delay_frames);
}

void limiter_effect::parameter_changed(int index) {
    switch (index) {
        case attack:
        case hold:
        case release:
        case lookahead:
        case ltc_comp: map_times(); break;
        case threshold: threshold_ = db_to_gain(threshold_db(value(threshold))); break;
        case gain: makeup_ = db_to_gain(makeup_db(value(gain))); break;
        default: break;
    }
}

std::string limiter_effect::parameter_display(int index) const {
    const float knob = value(index);
    switch (index) {
        // These two read-outs follow other curves than the sound does.
        case attack: return format_time(pow_int(knob, 2) * 0.099f + 0.001f);
        case hold: return format_time(short_time_curve(knob));
        case release: return format_time(release_s(knob));
        case threshold: return format_db(threshold_db(knob));
        case gain: return "+" + format_db(makeup_db(knob));
        default: return metered_effect::parameter_display(index);
    }
}

void limiter_effect::clear() {
    // The default state has a gain of 1, so the limiter starts again fully open.
    computer_ = {};
    line_.clear();
    compensation_.clear();
    meter_.clear();
}

void limiter_effect::process(const audio_block& block, bool replacing) {
    // Before a sample rate is set the delay lines have no frames for step() to write into.
    if (sample_rate() == 0) return pass_through(block, replacing);

    const bool linked = is_on(stereo_link);
    dynamics_io io(block, replacing, is_on(side_chain), linked);
    float4 min_gain = meter_.resume_extreme_gains(1.0f);
    const auto& [left, right] = applied_gains_;
    // A block of 300 frames makes four runs of 64 and one of 44. io.skip moves the input and
    // output on, so each pass counts from 0.
    for (int first = 0; first < block.frames; first += run_frames) {
        const int frames = std::min(run_frames, block.frames - first);
        min_gain = min(compute_gains(io, frames, linked), min_gain);
        apply_ratio_and_makeup(0, frames);
        if (!linked) apply_ratio_and_makeup(1, frames);
        write_output(io, frames, left, linked ? left : right);
        io.skip(frames);
    }
    // While linked, the right lane's minimum comes from a gain that was never applied, so the left
    // one stands for both.
    meter_.end_block(computer_.gain, linked ? left_in_all_lanes(min_gain) : min_gain);
}

// Answers the lowest gains.
float4 limiter_effect::compute_gains(const dynamics_io& io, int frames, bool linked) {
    const gain_computer::settings settings{
        .threshold = threshold_.load(),
        .level_coef = level_coef_.load(),
        .attack_coef = attack_coef_.load(),
        .release_coef = release_coef_.load(),
        .lookahead_hold_step = lookahead_hold_step_.load(),
        .hold_step = hold_step_.load(),
    };
    gain_computer computer = computer_;
    float4 min_gain = 1.0f;
    for (int i = 0; i < frames; ++i) {
        computer.step(io.detector_magnitude(i), settings);
        min_gain = min(computer.gain, min_gain);
        gains_[0][i] = computer.gain[0];
        gains_[1][i] = computer.gain[1];
    }
    // Must come before the store below, because computer_ still holds the right lane's state from
    // before this run.
    if (linked) computer.link_right_to_left(computer_);
    computer_ = computer;
    return min_gain;
}

// (gain * make-up)^ratio. In two loops, as the processor overlaps short rounds far better than long ones.
void limiter_effect::apply_ratio_and_makeup(int channel, int frames) {
    const gain_run& gains = gains_[channel];
    gain_run& applied = applied_gains_[channel];
    const float makeup_gain = makeup_;
    // At rest and without make-up, the power is 1 throughout, as the curves below also give exactly.
    mask4 at_rest = float4(makeup_gain) == 1.0f;
    // Four at a time may read past `frames`, but not past the array, as 64 is a multiple of 4. Old
    // gains there can only cost the shortcut, not change the result.
    for (int i = 0; i < frames; i += 4) at_rest = at_rest & (float4::load(&gains[i]) == 1.0f);
    if (all(at_rest)) {
        std::fill_n(applied.begin(), frames, 1.0f);
        return;
    }

    const float4 makeup = makeup_gain;
    const float4 exponent = value(ratio);
    // The power is taken as 2^(log2(x) * ratio): 0.25 with a ratio of 0.5 goes from -2 to -1, and
    // so to 0.5. A ratio of 0 gives 1, which undoes both limiting and make-up.
    for (int i = 0; i < frames; i += 4) (fast_log2(float4::load(&gains[i]) * makeup) * exponent).store(&applied[i]);
    for (int i = 0; i < frames; i += 4) fast_exp2(float4::load(&applied[i])).store(&applied[i]);
}

void limiter_effect::write_output(const dynamics_io& io, int frames, const gain_run& left, const gain_run& right) {
    // Loaded once, so both delays in this run use the same value and add up to the maximum.
    const int delay_frames = lookahead_frames_;
    const bool compensated = is_on(ltc_comp);
    level_follower::detector output_level = meter_.output_detector();
    for (int i = 0; i < frames; ++i) {
        float4 y = line_.step(io.read(i), delay_frames) * headroom * float4::load_pair(&left[i], &right[i]);
        // With a maximum of 4800 and a look-ahead of 56, this line adds the other 4744.
        if (compensated) y = compensation_.step(y, compensation_.max_delay() - delay_frames);
        output_level.step(io.write(i, y));
    }
    meter_.output_detector() = output_level;
}

}  // namespace ko::limiter
