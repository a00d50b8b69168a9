/*
 * Turns knob values into the delays of the diffuser, the echo and the tail, and into the tail's
 * feedback gains. Each build() prepares new lines first, then swaps them in under the lock
 * together with the delays that belong to them, so that no step reads past the end of a line. Tap
 * weights and LFO offsets are just marked stale there, and worked out later by the processing
 * side.
 */
#include "effects/reverb/networks.h"

#include <algorithm>
#include <cmath>

#include "core/curves.h"

namespace ko::reverb {
namespace {

// Like std::clamp, but NaN gives `low`.
float limited(float x, float low, float high) { return x > low ? std::min(x, high) : low; }

float stereo_amount(float knob) { return bend(knob, -1.5f); }

// A time in frames, up to a tenth longer on the left and as much shorter on the right.
float4 widened_frames(float seconds, float stereo_knob, float sample_rate) {
    const float share = stereo_amount(stereo_knob) * 0.1f;
    return float4((share + 1) * seconds, seconds - share * seconds) * sample_rate;
}

// Delay times are spaced like the notes of a chord: this walks through their pitches above the longest time.
class pitch_walk {
public:
    // A rising walk starts at position 1, the highest pitch and so the shortest time, and moves
    // down. It covers 0.99 rather than 1, so rounding can't take the position below 0, where pow()
    // with a fractional exponent gives NaN. Without steps it stays put instead of dividing by 0.
    pitch_walk(const layout_knobs& knobs, float span_semitones, int steps)
        : span_semitones_(span_semitones),
          exponent_(knobs.distribution * knobs.distribution * 3.875f + 0.125f),
          position_(knobs.rising ? 1 : 0),
          step_(steps > 0 ? (knobs.rising ? -0.99f : 0.99f) / static_cast<float>(steps) : 0) {}

    float next_semitones() {
        const float semitones = std::pow(position_, exponent_) * span_semitones_;
        position_ += step_;
        return semitones;
    }

private:
    float span_semitones_;
    float exponent_;
    float position_;
    float step_;
};

float pitch_ratio(float semitones) { return std::pow(semitone_ratio(), semitones); }

float lfo(float phase) { return lfo_dip(phase)[0] + 1; }

// The feedback that lets a line fall by 20 dB in about `decay_s`; the very shortest lines die sooner.
float comb_gain(float delay_frames, float decay_s, float sample_rate) {
    const float hz = sample_rate / delay_frames;
    const float passes = (bend(1 - 2 * hz / sample_rate, 0.5f) * decay_s + bias) * hz;  // NaN without a delay
    // A fall to 0.1 over 10 passes takes a gain of 0.1^(1/10), or 0.794, on each. The floor of 0.1
    // passes also catches NaN, and gives 1e-10: next to no feedback.
    return std::pow(0.1f, 1 / limited(passes, 0.1f, 1000 * sample_rate));
}

}  // namespace

float allpass_coefficient(float cycles_per_frame) {
    const float t = std::tan(pi * cycles_per_frame);
    // A quarter cycle a frame gives 0. The limits keep the magnitude below 1, as a stable allpass
    // needs.
    return limited((1 - t) / (1 + t), -0.99999f, 0.99999f);
}

void diffuser::build(const layout_knobs& knobs, float pre_delay_knob, float sample_rate, lock& buffers) {
    const float density = knobs.density * knobs.density;
    const float4 longest = widened_frames(density * 0.19f + 0.01f, knobs.stereo_width, sample_rate);
    const float pre_delay = (pre_delay_knob * pre_delay_knob * 0.249f + 0.001f) * sample_rate;
    // A density knob of 0.5 squares to 0.25, and 0.25 * 11 + 1.5 = 4.25 makes four taps; a knob of
    // 1 makes 12, which just fills max_taps.
    const int count = static_cast<int>(density * 11 + 1 + 0.5f);

    tap_table taps;
    pitch_walk walk(knobs, knobs.spread * 100 + 1, count);
    for (int i = 0; i < count; ++i)
        taps[i] = split_delays(1 / pitch_ratio(walk.next_semitones()) * longest + pre_delay);

    replacement_lines fresh;
    for (int channel = 0; channel < stereo; ++channel) {
        fresh.prepare(lines_, channel, static_cast<int>(pre_delay + longest[channel]) + 1);
    }

    // Declared after `fresh`, so the lock is released before the old lines are freed.
    const scoped_lock swapping(buffers);
    fresh.swap_into(lines_);
    taps_ = taps;
    tap_count_ = count;
    weights_stale_ = true;
}

void echo::build(float sample_rate, lock& buffers) {
    replacement_lines fresh;
    for (int channel = 0; channel < stereo; ++channel) {
        fresh.prepare(lines_, channel, 2 + static_cast<int>(1.1f * sample_rate));
    }

    const scoped_lock swapping(buffers);
    fresh.swap_into(lines_);
    // Delays for the old rate could reach past the new lines, so set_times() has to follow.
    delays_ = {};
}

void echo::set_times(float delay_knob, float stereo_width, float sample_rate, lock& buffers) {
    // The extra frame keeps the delay at 1 or more: the echo is read before the frame's own sample
    // is written.
    const float4 wanted = widened_frames(bend(delay_knob, -1.5f), stereo_width, sample_rate) + 1;
    const float4 delays = min(wanted, static_cast<float>(lines_.lines[0].length()));

    const scoped_lock swapping(buffers);
    delays_ = split_delays(delays);
    left_delay_frames_ = delays[0];
}

// The right channel goes on where the left one ends.
void tail::place_lfo() {
    if (!lfo_stale_) return;
    lfo_stale_ = false;
    float offset = 0;
    for (int channel = 0; channel < stereo; ++channel) {
        for (int i = 0; i < stage_count_; ++i) {
            lfo_offsets_[i * stereo + channel] = offset;
            // lfo() gives 0.125 to 1, so the offsets only grow from 0 and suit lfo_dip(), which
            // drops whole cycles itself.
            offset += lfo(lfo(0.3f * static_cast<float>(i)) + offset);
        }
    }
}

void tail::build(const layout_knobs& knobs, float size_knob, float sample_rate, lock& buffers) {
    const int count = std::clamp(static_cast<int>(knobs.density), 1, max_stages);
    const float longest_s = size_knob * size_knob * 0.999f + 0.001f;
    const float detune_semitones = stereo_amount(knobs.stereo_width);

    std::array<replacement_lines, max_stages> fresh;
    line_values delays{};
    pitch_walk walk(knobs, knobs.spread * 64, count - 1);
    for (int i = 0; i < count; ++i) {
        const float semitones = walk.next_semitones();
        for (int channel = 0; channel < stereo; ++channel) {
            // Even stages detune the right channel and odd ones the left, so neither side is the
            // shorter throughout.
            const float time_s = longest_s / pitch_ratio(semitones + (i % 2 != channel ? detune_semitones : 0));
            const int frames = static_cast<int>(sample_rate * time_s);
            delays[i * stereo + channel] = static_cast<float>(frames);
            // Modulation can only shorten a delay, so one spare frame is enough.
            fresh[i].prepare(stages_[i].lines, channel, frames + 1);
        }
    }
    for (int i = count; i < max_stages; ++i) {
        // Length 0 swaps in an empty line without allocating, which gives back what a larger tail
        // had used.
        for (int channel = 0; channel < stereo; ++channel) fresh[i].prepare(stages_[i].lines, channel, 0);
    }

    const scoped_lock swapping(buffers);
    for (int i = 0; i < max_stages; ++i) fresh[i].swap_into(stages_[i].lines);
    stage_count_ = count;
    lfo_stale_ = true;
    delays_ = delays;
}

void tail::update_gains(float decay_knob, float sample_rate) {
    const float amount = bend(decay_knob, 1.1f);
    // An amount of 0.5 gives a third of a second, and 1 gives 4 s.
    const float decay_s = std::abs(steep_sag(amount) * 4);
    for (int i = 0; i < stage_count_; ++i) {
        const float4 gain(comb_gain(delays_[i * stereo], decay_s, sample_rate),
                          comb_gain(delays_[i * stereo + 1], decay_s, sample_rate));
        stages_[i].gain = amount > 0 ? gain : -gain;
    }
}

void tail::reset() {
    for (stage& each : stages_) each.gain = 0;
}

// Drops the sound but keeps delays, gains and LFO offsets.
void tail::clear() {
    for (stage& each : stages_) {
        each.lines.clear();
        each.damping = {};
        each.allpass = 0;
    }
}

}  // namespace ko::reverb
