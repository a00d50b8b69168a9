/*
 * Delays the two channels through a pair of rings at twice the sample rate, with the feedback
 * filtered and limited on its way back. parameter_changed() turns knobs into ramp targets and a
 * few plain values, which process() picks up. process() cuts the block into batches: plan() steps
 * the ramps and the oscillator into frame plans, then run() spends those plans on the audio
 * through delay_step(). The rings get their size in sample_rate_changed(), and until a nonzero
 * rate arrives there the input just passes through.
 */
#include "effects/rezovu/rezovu.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "dsp/oscillator_led.h"
#include "dsp/value_text.h"

namespace ko::rezovu {
namespace {

constexpr param_info parameters[] = {
    {.name = "Left", .default_value = 0.33f},
    {.name = "Right", .default_value = 0.36f},
    {.name = "Feedback", .default_value = 0.33f},
    {.name = "Low-cut"},
    {.name = "High-cut", .default_value = 1},
    {.name = "Mode", .max = 2, .integer = true, .steps = step_rule::nearest},
    {.name = "Mix", .default_value = 0.5f},
    {.name = "Rate", .default_value = 0.33f},
    {.name = "Depth", .default_value = 0.1f},
    {.name = "Width", .default_value = 0.5f},
    {.name = "Shape", .default_value = 0.5f},
};

constexpr param_group groups[] = {{"Delay", 0, left}, {"Mod", 1, rate}};

// Indexed by the step of the mode knob, which is also cast to routing, so the two orders must
// match.
constexpr const char* routing_names[] = {"Normal", "Cross", "Ping-pong"};

constexpr float ramp_s = 0.5f;
constexpr float peak_fall_s = 0.25f;

// Full feedback through a fast-moving delay gains energy, and would otherwise run away to infinity.
constexpr float loop_limit = 1000;

// Cubed for finer control of short times: 0.33 gives 36 ms, 1 a full second.
float delay_s(float knob) { return knob * knob * knob; }
// Zero at the knob's centre; the default feedback of 0.33 gives -0.34, an inverted echo.
float bipolar(float knob) { return 2 * knob - 1; }
float low_cut_hz(float knob) { return knob * knob * knob * knob * 11998 + 2; }
float high_cut_hz(float knob) { return knob * knob * knob * 19980 + 20; }
float rate_hz(float knob) { return knob * knob * knob * 29.95f + 0.05f; }
// The read-out has always followed another curve than the sound.
float shown_rate_hz(float knob) { return knob * knob * 29.9f + 0.1f; }

// A second of sub-samples, within limits.
std::size_t ring_size(float sample_rate) {
    // At 48 kHz a second is 96000 sub-samples, so 65536 doubles once to 131072. The size stops
    // growing at 2^21.
    std::size_t size = 1 << 16;
    while (size < 1 << 21 && static_cast<float>(size) < 2 * sample_rate) size *= 2;
    return size;
}

// A triangle from 1 at the start of the cycle to 0 in its middle, rounded by a positive bulge and pinched by a
// negative one.
float4 oscillator(float4 phase, float4 bulge) {
    // t runs from 1 down to -1 and back; the curve below leaves -1, 0 and 1 in place. At t = 0.5 a
    // bulge of 1 gives 0.75, a bulge of -1 gives 0.25.
    const float4 t = abs(2 * phase - 1) * 2 - 1;
    return (t * ((1 + bulge) - bulge * abs(t)) + 1) * 0.5f;
}

// One subtraction is enough, since the phase is below 1 and the increment is capped at 1 in
// parameter_changed().
float next_phase(float phase, float increment) {
    phase += increment;
    return phase >= 1 ? phase - 1 : phase;
}

// 0.5 - 0.5 cos(3.14159 f) for f in 0..1, within 3e-7: float arithmetic takes a polynomial of f no closer. A cosine
// rounded exactly to the float would make the whole effect a third slower.
float4 cosine_weight(float4 f) {
    const float4 s = f * f;
    const float4 high_terms = -0.117521144f + s * (0.012684984f + s * -0.00079866877f);
    return s * (2.4673967f + s * (-2.0293422f + s * (0.6675802f + s * high_terms)));
}

// Both rings, for the length of a block.
struct ring_pair {
    float* left;
    float* right;
    int mask;

    void write(int position, float4 pair) const {
        left[position] = pair[0];
        right[position] = pair[1];
    }

    // Between the samples `delays` places before `position` and the next older ones.
    float4 read(int position, const int* delays, float4 weights) const {
        // May go negative; the mask still wraps it, as -5 & 131071 is 131067.
        const int l = position - delays[0];
        const int r = position - delays[1];
        const float4 newer(left[l & mask], right[r & mask]);
        const float4 older(left[(l - 1) & mask], right[(r - 1) & mask]);
        return newer + weights * (older - newer);
    }
};

// Lanes hold {left, right} of the early sub-sample, then {left, right} of the late one.
float4 twice(float left, float right) { return float4(left, right).shuffled<0, 1, 0, 1>(); }
float4 swapped(float4 pair) { return pair.shuffled<1, 0, 1, 0>(); }
float4 upper_pair(float4 x) { return x.shuffled<2, 3, 2, 3>(); }

// One sub-sample of both channels in, their delayed signals out. The input goes into the rings before they are read,
// since a delay may be shorter than one sub-sample.
template <routing Routing>
[[gnu::always_inline]] inline float4 delay_step(rezovu_engine& engine, const ring_pair& rings, float4 x,
                                                const int* delays, float4 weights, float4 loop_gain) {
    const int position = engine.position = (engine.position + 1) & rings.mask;
    if constexpr (Routing == routing::ping_pong) {
        // Only the left ring takes input. The right ring is fed what the left one has delayed, and
        // the left is written again with the right's output added. With steady delays of 100 and
        // 150 sub-samples a click sounds left at 100, right at 250 and left again at 350.
        const float4 mono = (x + swapped(x)) * 0.5f;
        rings.left[position] = mono[0];
        rings.right[position] = rings.read(position, delays, weights)[0];
        // Read anew, since the right delay may be under one sub-sample and need the value just
        // stored.
        const float4 delayed = engine.tone.process(rings.read(position, delays, weights));
        rings.left[position] = limit(mono + swapped(delayed) * loop_gain, loop_limit)[0];
        return delayed;
    } else {
        const auto routed = [](float4 pair) { return Routing == routing::cross ? swapped(pair) : pair; };
        // Cross swaps both input and feedback before storing, so a sound on the left enters the
        // right ring, then the left ring on its next trip.
        rings.write(position, routed(x));
        const float4 delayed = engine.tone.process(rings.read(position, delays, weights));
        rings.write(position, routed(limit(x + delayed * loop_gain, loop_limit)));
        return delayed;
    }
}

}  // namespace

rezovu_effect::rezovu_effect() : plugin_effect(title, parameters, groups) {}

void rezovu_effect::sample_rate_changed() {
    if (sample_rate() == 0) return;
    const std::size_t size = ring_size(sample_rate());
    if (size != rings_[0].size()) {
        rings_ = {delay_ring(size), delay_ring(size)};
        engine_.position = 0;
    }
    clear();
    ramps_.set_up(ramp_s * sample_rate());
    // Gives a tenth after peak_fall_s * sample_rate() steps, 12000 at 48 kHz.
    peak_decay_ = std::pow(0.1f, 1 / (peak_fall_s * sample_rate()));
    // The delays, rate and depth depend on the sample rate or the ring size, so their targets are
    // worked out again. The cut-offs are kept in Hz and meet the rate in process().
    for (const int index : {mix, left, right, rate, feedback, depth, shape, width}) parameter_changed(index);
}

// Leaves the audio history to clear(). The zero peak_decay_ lasts until sample_rate_changed()
// runs, and the zero rate_hz_ until parameter_changed() handles the rate.
void rezovu_effect::reset() {
    for (int i = 0; i < targets; ++i) ramps_.set_now(i, 0);
    phase_ = 0;
    engine_.peaks = 0;
    peak_decay_ = 0;
    routing_ = routing::normal;
    rate_hz_ = 0;
    peaks_.fill(0);
    oscillator_led_ = 0;
}

void rezovu_effect::clear() {
    for (delay_ring& ring : rings_) std::ranges::fill(ring, 0.0f);
    engine_.oversampler.clear();
    engine_.tone.clear();
    ramps_.flush();
}

void rezovu_effect::parameter_changed(int index) {
    if (!has_parameter(index)) return;
    const float x = value(index);
    switch (index) {
        case left:
            // In sub-samples, hence the 2: at 48 kHz the default 0.33 gives about 3450. With no
            // rate yet the target waits for sample_rate_changed().
            if (sample_rate() > 0) ramps_.set(left_delay, delay_s(x) * sample_rate() * 2);
            return;
        case right:
            if (sample_rate() > 0) ramps_.set(right_delay, delay_s(x) * sample_rate() * 2);
            return;
        case feedback: return ramps_.set(loop_gain, bipolar(x));
        case low_cut: low_cut_hz_ = low_cut_hz(x); return;
        case high_cut: high_cut_hz_ = high_cut_hz(x); return;
        case mode: routing_ = static_cast<routing>(step(mode)); return;
        case mix: return set_mix(ramps_, dry_gain, wet_gain, x);
        case rate:
            rate_hz_ = rate_hz(x);
            // The max() caps the increment at one cycle, which next_phase() relies on.
            if (sample_rate() > 0) ramps_.set(increment, 1 / std::max(sample_rate() / rate_hz(x), 1.0f));
            return;
        // The fourth power keeps low settings subtle: 0.1 on a ring of 131072 sweeps 6.6
        // sub-samples, 1 sweeps half the ring.
        case depth: return ramps_.set(sweep, x * x * x * x * 0.5f * static_cast<float>(rings_[0].size()));
        case width: return ramps_.set(right_offset, x * 0.5f);
        case shape: return ramps_.set(bulge, bipolar(x));
    }
}

std::string rezovu_effect::parameter_display(int index) const {
    const float x = value(index);
    switch (index) {
        case left:
        case right: return format_time(delay_s(x));
        case feedback: return format("%0.0f%%", bipolar(x) * 100);
        case low_cut: return format_frequency_or_period(low_cut_hz(x));
        case high_cut: return format_frequency_or_period(high_cut_hz(x));
        case mode: return routing_names[step(mode)];
        case rate: return format_frequency_or_period(shown_rate_hz(x));
        default: return plugin_effect::parameter_display(index);
    }
}

void rezovu_effect::status_value(int index, std::span<float> out) {
    if (index == peaks_status) std::ranges::copy(peaks_, out.begin());
    if (index == oscillator_led_status) out[0] = oscillator_led_;
}

// The outputs are overwritten even in the accumulating entry, as they always have been.
void rezovu_effect::process(const audio_block& block, bool /*replacing*/) {
    if (rings_[0].empty()) return pass_through(block, true);
    // Also keeps the LED average below from dividing by zero.
    if (block.frames == 0) return;
    ramps_.begin_block(block.frames);
    engine_.tone.tune(low_cut_hz_, high_cut_hz_, sample_rate());

    const routing chosen = routing_;
    const stereo_frames frames(block, true);
    float oscillator_sum = 0;
    for (int first = 0; first < block.frames; first += batch_frames) {
        const std::span batch(batch_.data(), std::min(batch_frames, block.frames - first));
        oscillator_sum = plan(batch, oscillator_sum);
        switch (chosen) {
            case routing::normal: run<routing::normal>(batch, frames, first); break;
            case routing::cross: run<routing::cross>(batch, frames, first); break;
            case routing::ping_pong: run<routing::ping_pong>(batch, frames, first); break;
        }
    }

    // plan() adds two values a frame, so this is the mean over the block.
    oscillator_led_ = oscillator_led(oscillator_sum / (2 * static_cast<float>(block.frames)), rate_hz_);
    const float4 peaks = max(engine_.peaks, 0);  // never NaN
    peaks_ = {peaks[0], peaks[1]};
}

// Steps the ramps and the oscillator. Answers `oscillator_sum` with the left oscillator of each sub-sample added in
// turn, for the LED.
float rezovu_effect::plan(std::span<frame_plan> batch, float oscillator_sum) {
    float phase = phase_;
    for (frame_plan& frame : batch) {
        const float late_phase = next_phase(phase, ramps_[increment]);
        const float4 phases = low_halves(float4(phase), late_phase) + twice(0, ramps_[right_offset]);
        phase = next_phase(late_phase, ramps_[increment]);
        // The offset may carry the right phase past 1: 0.8 + 0.5 wraps to 0.3.
        const float4 modulation = oscillator(phases - trunc(phases), ramps_[bulge]);
        oscillator_sum = oscillator_sum + modulation[0] + modulation[2];

        // The oscillator stays in 0..1, so the sweep only lengthens a delay.
        const float4 delays = twice(ramps_[left_delay], ramps_[right_delay]) + modulation * ramps_[sweep];
        // A delay of 3450.25 splits into 3450 places and a fraction of 0.25.
        delays.store_truncated(frame.delays);
        frame.fractions = delays - trunc(delays);
        frame.dry_gain = ramps_[dry_gain];
        frame.wet_gain = ramps_[wet_gain];
        frame.loop_gain = ramps_[loop_gain];
        ramps_.advance();
    }
    for (frame_plan& frame : batch) frame.weights = cosine_weight(frame.fractions);
    phase_ = phase;
    return oscillator_sum;
}

template <routing Routing>
void rezovu_effect::run(std::span<const frame_plan> batch, const stereo_frames& frames, int first) {
    const ring_pair rings{rings_[0].data(), rings_[1].data(), static_cast<int>(rings_[0].size()) - 1};
    const float4 peak_decay = peak_decay_;
    rezovu_engine engine = engine_;
    int i = first;
    for (const frame_plan& now : batch) {
        const auto delay = [&](float4 x) __attribute__((always_inline)) {
            // Early goes first: it advances the position and may write what the late one reads.
            const float4 early = delay_step<Routing>(engine, rings, x, now.delays, now.weights, now.loop_gain);
            const float4 late = delay_step<Routing>(engine, rings, upper_pair(x), now.delays + 2,
                                                    upper_pair(now.weights), now.loop_gain);
            // Decays once for each sub-sample, in time order, before taking the louder value.
            engine.peaks = max(peak_decay * max(peak_decay * engine.peaks, abs(early)), abs(late));
            return now.dry_gain * x + now.wet_gain * low_halves(early, late);
        };
        frames.write(i, engine.oversampler.step(frames.read(i), delay));
        ++i;
    }
    engine_ = engine;
}

}  // namespace ko::rezovu
