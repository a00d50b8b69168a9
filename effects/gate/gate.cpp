/*
 * Turns knob values into coefficients, runs the level detector and envelope over the audio, and
 * drives the indicator brightness. Knob and sample rate changes write settings_, which process()
 * loads once per block and spreads over the lanes. Each frame then goes through
 * gate_detector::step, whose answer scales the input. The detector state is stored back before
 * update_leds reads it, and status_value hands the eased result to the editor.
 */
#include "effects/gate/gate.h"

#include <algorithm>

#include "dsp/dynamics.h"
#include "dsp/time_curves.h"
#include "dsp/value_text.h"

namespace ko::gate {
namespace {

// The position in this table is the parameter's index, so the order must match the `parameter`
// enum. The first "Hold" is detector_hold and the second envelope_hold.
constexpr param_info parameters[] = {
    {.name = "Threshold", .default_value = 0.6f},
    {.name = "Hysteresis", .default_value = 0.1f},
    {.name = "Hold", .default_value = 0.1f},
    {.name = "Invert", .integer = true, .steps = step_rule::on_above_half},
    {.name = "Attack"},
    {.name = "Hold"},
    {.name = "Release", .default_value = 0.2f},
    {.name = "Floor"},
    {.name = "Gain"},
    {.name = "Side-chain", .integer = true, .steps = step_rule::on_above_half},
    {.name = "Stereo-link", .integer = true, .steps = step_rule::on_above_half, .default_value = 1},
};

constexpr float level_fall_s = 0.1f;

// The attack covers half the way to this in its time, and so arrives at 1.
constexpr float open_target = 2;

// Runs from 1 ms at 0 to 2 s at 1, with about 126 ms at 0.5. It never reaches zero, which keeps
// the divisions in map_times finite.
float time_s(float knob) { return pow_int(knob, 4) * (2 - 0.001f) + 0.001f; }
float hysteresis_db(float knob) { return knob * -48; }

gate_settings<float4> for_block(const gate_settings<relaxed<float>>& mapped) {
    return {
        .open_threshold = mapped.open_threshold.load(),
        .close_threshold = mapped.close_threshold.load(),
        .floor = mapped.floor.load(),
        .gain = mapped.gain.load(),
        .level_coef = mapped.level_coef.load(),
        .hold_step = mapped.hold_step.load(),
        .envelope_hold_step = mapped.envelope_hold_step.load(),
        .attack_coef = mapped.attack_coef.load(),
        .release_coef = mapped.release_coef.load(),
    };
}

// An LED lights four times as fast as it fades. Blocks longer than about 11 ms would step past full, and longer than
// about 43 ms past dark, so the brightness is held within 0..1.
float eased(float brightness, bool lit, float speed) {
    if (lit) return std::min(brightness + speed * 2 * (1 - brightness), 1.0f);
    // At a speed of 0.1 a dark LED rises to 0.2 in one block, while a full one fades to 0.95. The
    // cut at 0.01 ends a fade that would otherwise only approach zero.
    return brightness > 0.01f ? std::max((1 - speed * 0.5f) * brightness, 0.0f) : 0;
}

}  // namespace

// Each lane keeps its own level, holds and envelope, and masks replace branches, so one channel
// can be open while the other is closed.
inline float4 gate_detector::step(float4 magnitude, const gate_settings<float4>& settings, mask4 inverted) {
    const float4 rise = magnitude - level;
    // For a falling input the scaled difference is the one nearer zero, so max picks it. With a
    // level of 0.5, a magnitude of 0.1 and a coefficient of 0.01, the level becomes 0.496.
    level += max(rise, rise * settings.level_coef);  // up at once, down slowly

    hold = max(hold - settings.hold_step, 0.0f);
    envelope_hold = max(envelope_hold - select(open, 0.0f, settings.envelope_hold_step), 0.0f);

    const mask4 was_open = open;
    // With thresholds of 0.5 and 0.29, a level of 0.4 keeps an open gate open but does not open a
    // closed one. A running hold keeps it open at any level.
    open = (level > select(was_open, settings.close_threshold, settings.open_threshold)) | (hold > 0.0f);
    // The holds are refilled only on the frame that opens the gate, so the detector hold is a
    // minimum open time counted from there, not from the last peak.
    if (const mask4 opening = and_not(open, was_open); any(opening)) {
        hold = select(opening, 1.0f, hold);
        envelope_hold = select(opening, 1.0f, envelope_hold);
    }

    const mask4 active = (envelope_hold > 0.0f) ^ inverted;  // this hold stays full while the gate is open
    const float4 target = select(active, open_target, settings.floor);
    // The attack aims at 2 and is cut off at 1, so it ends at a definite time instead of creeping
    // towards full. The release has no such end and approaches the floor.
    envelope = min(envelope + (target - envelope) * select(active, settings.attack_coef, settings.release_coef), 1.0f);
    return settings.gain * envelope;
}

gate_effect::gate_effect() : plugin_effect(title, parameters) { add_side_chain(); }

void gate_effect::sample_rate_changed() { map_times(); }

void gate_effect::map_times() {
    // Without a sample rate the frame counts would be 0 and the steps infinite.
    // sample_rate_changed maps the times again later.
    if (sample_rate() == 0) return;
    const auto frames = [this](parameter knob) { return time_s(value(knob)) * sample_rate(); };
    settings_.level_coef = smoothing_coefficient(sample_rate() * level_fall_s);
    settings_.hold_step = 1 / frames(detector_hold);
    settings_.envelope_hold_step = 1 / frames(envelope_hold);
    // The second argument is the share of the way still left after the attack time: half of the
    // way to 2, which is 1.
    settings_.attack_coef = smoothing_coefficient(frames(attack), 1 / open_target);
    settings_.release_coef = smoothing_coefficient(frames(release));
}

void gate_effect::parameter_changed(int index) {
    switch (index) {
        case threshold:
        case hysteresis:
            settings_.open_threshold = db_to_gain(threshold_db(value(threshold)));
            // Relative to the open threshold, so either knob renews both, and the open one must be
            // stored first. A hysteresis of 0.1 is -4.8 dB, or about 0.58 of it.
            settings_.close_threshold = db_to_gain(hysteresis_db(value(hysteresis))) * settings_.open_threshold;
            break;
        case detector_hold:
        case attack:
        case envelope_hold:
        case release: map_times(); break;
        case floor_level: settings_.floor = pow_int(value(floor_level), 2); break;
        case gain: settings_.gain = db_to_gain(makeup_db(value(gain))); break;
        default: break;
    }
}

std::string gate_effect::parameter_display(int index) const {
    const float knob = value(index);
    switch (index) {
        case threshold: return format_db(threshold_db(knob));
        case hysteresis: return format_db(hysteresis_db(knob));
        case detector_hold:
        case attack:
        case envelope_hold:
        case release: return format_time(time_s(knob));
        case floor_level: return knob == 0 ? "-inf" : format_db((1 - knob) * -60);
        default: return plugin_effect::parameter_display(index);
    }
}

void gate_effect::status_value(int index, std::span<float> out) {
    if (index != indicators || out.size() < indicator_count) return;
    std::copy(led_values_.begin(), led_values_.end(), out.begin());
    // Only the copy is swapped. led_values_ keeps following the detector, so the easing is not
    // disturbed when Invert changes.
    if (is_on(invert)) std::swap(out[on], out[off]);
}

void gate_effect::clear() {
    detector_ = {};
    led_values_.fill(0);
}

void gate_effect::process(const audio_block& block, bool replacing) {
    const dynamics_io io(block, replacing, is_on(side_chain), is_on(stereo_link));
    const gate_settings<float4> settings = for_block(settings_);
    const mask4 inverted = mask4::uniform(is_on(invert));
    gate_detector detector = detector_;
    for (int i = 0; i < block.frames; ++i)
        io.write(i, detector.step(io.detector_magnitude(i), settings, inverted) * io.read(i));
    // An input that is not a number, or an infinite one followed by any other, leaves the level NaN, which would keep
    // the gate shut until the next clear. It starts again from silence at the next block.
    detector.level = select(detector.level == detector.level, detector.level, 0.0f);
    detector_ = detector;
    update_leds(block.frames);
}

void gate_effect::update_leds(int frames) {
    const float level = std::max(detector_.level[0], detector_.level[1]);
    const bool open = any(detector_.open);
    const bool above = level > settings_.open_threshold;
    const bool held = any(detector_.hold > 0.0f);

    std::array<bool, indicator_count> lit{};
    lit[on] = above || held;
    // Open with neither a level above the open threshold nor a running hold: only the lower close
    // threshold keeps it so.
    lit[held_by_hysteresis] = open && !lit[on];
    lit[off] = !open;
    lit[above_threshold] = above;
    lit[above_close_threshold] = open && level > settings_.close_threshold;
    lit[holding] = held;

    // Scaled by the block length, so the LEDs move at about the same pace whatever the block size.
    const float speed = settings_.level_coef * static_cast<float>(frames);
    for (int i = 0; i < indicator_count; ++i) led_values_[i] = eased(led_values_[i], lit[i], speed);
}

}  // namespace ko::gate
