/*
 * Measures the level of the input or a side-chain and lets it move the cutoff of an inner low-pass
 * filter. process() cuts the block into short pieces; for each, follow() yields one level, depth
 * and scale turn it into a cutoff position, and the filter ramps there while it runs. Times,
 * resonance and saturation go to the detector and the filter when their parameters change, while
 * cutoff and depth are read for each piece.
 */
#include "effects/follower/follower.h"

#include <algorithm>

#include "core/curves.h"
#include "core/text.h"
#include "dsp/sub_blocks.h"
#include "dsp/time_curves.h"
#include "dsp/value_text.h"

namespace ko::follower {
namespace {

// In the order of the enum `parameter`, whose values index this table.
constexpr param_info parameters[] = {
    {.name = "Cutoff", .min = -1},
    {.name = "Q", .default_value = 0.8f},
    {.name = "Saturation", .default_value = 0.2f},
    {.name = "Attack", .default_value = 0.5f},
    {.name = "Hold", .default_value = 0.5f},
    {.name = "Release", .default_value = 0.5f},
    {.name = "Depth", .min = -1, .default_value = 1},
    {.name = "Keytrack", .integer = true, .steps = step_rule::on_above_zero, .default_value = 1},
    {.name = "Scale", .max = 2, .integer = true, .default_value = 1},
    {.name = "Side-chain", .integer = true, .steps = step_rule::on_above_zero},
};

// The cutoff gets a new target once in this many frames, which is 3000 times a second at 48 kHz.
constexpr int control_block_frames = 16;
constexpr float keytrack_corner_hz = 1000;

}  // namespace

follower_effect::follower_effect() : plugin_effect(title, parameters) { add_side_chain(); }

float follower_effect::attack_s() const { return short_time_curve(value(attack)); }
// A fraction of the attack time: with the knob at 0.5, a quarter of it.
float follower_effect::hold_s() const { return attack_s() * pow_int(value(hold), 2); }
float follower_effect::release_s() const { return long_time_curve(value(release)); }
float follower_effect::scale_factor() const { return pow_int(2, static_cast<unsigned>(step(scale))); }

void follower_effect::sample_rate_changed() {
    detector_.set_sample_rate(sample_rate());
    filter_.set_sample_rate(sample_rate());
    keytrack_tuning_ = tpt_one_pole::tuning(pi * keytrack_corner_hz / sample_rate());
}

void follower_effect::control_rate_changed() { filter_.set_block_length(control_block_frames); }

void follower_effect::clear() {
    keytrack_filter_.clear();
    filter_.clear();
    detector_.clear();
}

void follower_effect::parameter_changed(int index) {
    switch (index) {
        case q: filter_.store_value(follower_mm_filter::resonance, value(q)); break;
        case saturation: filter_.store_value(follower_mm_filter::saturation, value(saturation)); break;
        // The hold time is a share of the attack time, so it has to be set again too.
        case attack: detector_.set_attack_time(attack_s()); [[fallthrough]];
        case hold: detector_.set_hold_time(hold_s()); break;
        case release: detector_.set_release_time(release_s()); break;
        case keytrack:
        // Scale steps 0, 1 and 2 give 1, 2 and 4, and keytrack doubles that, which makes 4 by
        // default.
        case scale: depth_scale_ = scale_factor() * (is_on(keytrack) ? 2.0f : 1.0f); break;
        default: break;
    }
}

std::string follower_effect::parameter_display(int index) const {
    switch (index) {
        case attack: return format_time(attack_s());
        case hold: return format_time(hold_s());
        case release: return format_time(release_s());
        case scale: return format("x%i", static_cast<int>(scale_factor()));
        default: return plugin_effect::parameter_display(index);
    }
}

// The highest level that either channel reaches.
float follower_effect::follow(const float* left, const float* right, int frames) {
    const bool highs_only = is_on(keytrack);
    level_follower::detector& detector = detector_.begin_block();
    for (int i = 0; i < frames; ++i) {
        const float4 x(left[i], right[i]);
        detector.step(highs_only ? keytrack_filter_.high_pass(x, keytrack_tuning_) : x);
        detector.zero_tiny_level();
    }
    // One sample that is not a finite number would leave the detector deaf until the next clear.
    keytrack_filter_.clear(!finite(keytrack_filter_.state()));
    detector.forget_what_is_not_finite();

    // A right level that is not the higher one stays in the race for the next control block.
    const float left_level = detector.max_level[0];
    const float right_level = detector.max_level[1];
    // With left 0.5 and right 0.3 the answer is 0.5 and {0, 0.3} is kept; with left 0.2 and right
    // 0.6 it is 0.6 and both lanes go back to 0.
    detector.max_level = {0, right_level > left_level ? 0 : right_level};
    return std::max(left_level, right_level);
}

void follower_effect::process(const audio_block& block, bool replacing) {
    if (sample_rate() == 0) return pass_through(block, replacing);

    const bool external = is_on(side_chain);
    const float* left = block.detector_input(0, external);
    const float* right = block.detector_input(1, external);
    for_each_sub_block(block, filter_.block_length(), [&](const audio_block& part, int start) {
        // Has to come before the filter writes its output, which may lie in the buffer that is
        // measured here.
        const float envelope = follow(left + start, right + start, part.frames);
        const float position = envelope * value(depth) * depth_scale_ + value(cutoff);
        // A NaN fails the comparison and so ends at 0. A level of 0.2 at full depth and a depth
        // scale of 4, with the cutoff at -0.5, gives 0.2 * 4 - 0.5 = 0.3.
        filter_.store_value(follower_mm_filter::cutoff, position > 0 ? std::min(position, 1.0f) : 0);
        filter_.update();
        filter_.process(part, replacing);
    });
}

}  // namespace ko::follower
