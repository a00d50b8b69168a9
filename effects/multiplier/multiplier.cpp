#include "effects/multiplier/multiplier.h"

#include <algorithm>
#include <cmath>

#include "core/curves.h"
#include "dsp/stereo_frames.h"
#include "dsp/sub_blocks.h"

namespace ko::multiplier {
namespace {

constexpr param_info parameters[] = {
    {.name = "Mix", .default_value = 0.5f},
    {.name = "Tone", .default_value = 0.5f},
    {.name = "Gain"},
    {.name = "Oversample", .integer = true, .steps = step_rule::on_above_half},
    {.name = "preTone", .default_value = 0.5f},
    {.name = "Depth", .default_value = 0.5f},
    {.name = "Phase"},
    {.name = "Mode", .max = 2, .integer = true},
    {.name = "Mod"},
    {.name = "Rate", .default_value = 0.4f},
    {.name = "Width", .default_value = 0.5f},
};

constexpr param_group groups[] = {{"Global", 0, mix}, {"Main", 0, depth}, {"Mod", 0, mod}};

constexpr float glide_s = 0.2f;

curve curve_for(int step) { return step >= 2 ? curve::c : step >= 1 ? curve::b : curve::a; }

float drive_for(float knob, curve which) {
    return which == curve::b ? knob * 15 + 0.75f : 0.04f - knob / (std::abs(knob) - 3) * 2 * 3;
}

float rate_hz(float knob) { return knob * knob * 4.9f + 0.1f; }

float4 wrapped(float4 phases) { return phases - select(phases >= 1.0f, float4(1), 0.0f); }

}  // namespace

multiplier_effect::multiplier_effect() : plugin_effect(title, parameters, groups) {}

void multiplier_effect::sample_rate_changed() {
    smoother_.set_up(sample_rate() * glide_s);
    parameter_changed(rate);
}

void multiplier_effect::parameter_changed(int index) {
    const float knob = value(index);
    switch (index) {
        case mix: set_mix(smoother_, dry_gain, wet_gain, knob); break;
        case tone: tone_.set_tone(knob); break;
        case gain: smoother_.set(output_gain, db_to_gain(knob * 24)); break;
        case pre_tone: pre_tone_.set_tone(knob); break;
        case depth: smoother_.set(drive, drive_for(knob, curve_)); break;
        case phase: smoother_.set(bias, knob * 0.5f); break;
        case mode:
            curve_ = curve_for(step(mode));
            smoother_.set_now(drive, drive_for(value(depth), curve_));
            break;
        case mod: smoother_.set(lfo_amount, knob); break;
        case rate: lfo_step_ = rate_hz(knob) / std::max(sample_rate(), 1.0f); break;
        default: break;
    }
}

// Answers the LFO phases after the chunk.
float4 multiplier_effect::drive_chunk(const audio_block& chunk, curve which, float4 lfo_phases) {
    const float lfo_range = which == curve::b ? 4 : 0.5f;
    const float4 bias_range = float4(-1, 1) * (which == curve::b ? 1 : 0.1f);
    const float4 lfo_step = lfo_step_.load();
    const stereo_frames io(chunk, true);
    cut_filter filter = pre_tone_.filter;
    float4 filtered;
    for (int i = 0; i < chunk.frames; ++i) {
        filtered = filter.process(io.read(i));
        const float4 x = select(finite(filtered), filtered, 0.0f);
        const float4 lfo = abs(lfo_phases * 2.0f - 1.0f) * (smoother_[lfo_amount] * lfo_range);
        wet_[i] = x * smoother_[drive] + lfo + smoother_[bias] * bias_range;
        output_gains_[i] = smoother_[output_gain];
        lfo_phases = wrapped(lfo_phases + lfo_step);
        smoother_.advance();
    }
    // Nothing else clears the filters, and one sample that is not a finite number, or that overflows the filter, would
    // keep the wet signal silent for good. Only the broken channel starts afresh.
    filter.clear(!finite(filtered));
    pre_tone_.filter = filter;
    return lfo_phases;
}

// The second half of the chunk rides in the idle lanes of the first.
void multiplier_effect::shape_chunk(int frames, curve which) {
    const int half = (frames + 1) / 2;
    for (int i = 0; i < half; ++i) wet_[i] = low_halves(wet_[i], wet_[half + i]);
    shape(which, std::span(wet_).first(half));
    for (int i = 0; i < half; ++i) wet_[half + i] = wet_[i].shuffled<2, 3, 0, 1>();
}

void multiplier_effect::shape_chunk_oversampled(int frames, curve which) {
    const std::span<float4> samples = std::span(wet_).first(frames);
    for (float4& x : samples) x = splitter_.step(x);
    // A loud sample at a high drive can still overflow the splitter, whose sections would then hold infinities for
    // good. What the curves give back is bounded, so the combiner and the tone filter need no such care.
    splitter_.clear(!finite(samples.back()));
    shape(which, samples);
    for (float4& x : samples) x = combiner_.step(x);
}

// The wet signal, then what the outputs hold (silence when replacing), then the dry signal: the order of the sums is
// part of the sound.
void multiplier_effect::mix_chunk(const audio_block& chunk, mix_gains gains, bool replacing) {
    const stereo_frames io(chunk, true);
    float* const out[] = {chunk.outputs[0], chunk.outputs[1]};
    cut_filter filter = tone_.filter;
    for (int i = 0; i < chunk.frames; ++i) {
        const float4 held = replacing ? float4() : float4(out[0][i], out[1][i]);
        io.write(i, filter.process(wet_[i]) * gains.wet * output_gains_[i] + held + io.read(i) * gains.dry);
    }
    tone_.filter = filter;
}

void multiplier_effect::process(const audio_block& block, bool replacing) {
    if (sample_rate() == 0) return pass_through(block, replacing);

    smoother_.begin_block(block.frames);
    pre_tone_.begin_block(sample_rate());
    tone_.begin_block(sample_rate());
    const mix_gains gains{smoother_[dry_gain], smoother_[wet_gain]};
    const curve which = curve_;
    const bool oversampled = is_on(oversample);

    float4 lfo_phases = wrapped({lfo_phase_ + value(width) * 0.5f, lfo_phase_});
    for_each_sub_block(block, chunk_frames, [&](const audio_block& chunk, int /*start*/) {
        lfo_phases = drive_chunk(chunk, which, lfo_phases);
        if (oversampled) {
            shape_chunk_oversampled(chunk.frames, which);
        } else {
            shape_chunk(chunk.frames, which);
        }
        mix_chunk(chunk, gains, replacing);
    });
    lfo_phase_ = lfo_phases[1];
}

}  // namespace ko::multiplier
