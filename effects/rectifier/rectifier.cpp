/*
 * Folds the negative or the positive half of a stereo signal over onto the other, by an amount
 * that ramps after a change of depth. With the ramp at rest and no oversampling, process_steady()
 * takes the frames in fours and process() finishes the remainder; otherwise process() goes frame
 * by frame. Both paths go through rectify(), so a block may be split between them.
 */
#include "effects/rectifier/rectifier.h"

#include "dsp/stereo_frames.h"

namespace ko::rectifier {
namespace {

constexpr param_info parameters[] = {
    {.name = "Depth", .default_value = 1},
    {.name = "Polarity", .integer = true, .steps = step_rule::on_above_half, .default_value = 1},
    {.name = "Oversample", .integer = true, .steps = step_rule::on_above_half},
};

constexpr float ramp_s = 0.2f;

// An amount of 0.5 is half-wave rectification, 1 is full-wave.
float4 rectify(float4 x, float4 amount, float4 sign) { return x + amount * (sign * abs(x) - x); }

}  // namespace

rectifier_effect::rectifier_effect() : plugin_effect(title, parameters) {}

// Depth has to be sent again here, because parameter_changed() drops it while the sample rate is
// still 0.
void rectifier_effect::sample_rate_changed() {
    ramps_.set_up(ramp_s * sample_rate());
    parameter_changed(depth);
}

void rectifier_effect::parameter_changed(int index) {
    if (index == depth && sample_rate() != 0) ramps_.set(depth, value(depth));
}

std::string rectifier_effect::parameter_display(int index) const {
    if (index == polarity) return is_on(polarity) ? "Positive" : "Negative";
    return plugin_effect::parameter_display(index);
}

void rectifier_effect::process(const audio_block& block, bool replacing) {
    ramps_.begin_block(block.frames);
    const float sign = is_on(polarity) ? 1 : -1;
    const bool oversampled = is_on(oversample);
    // At rest, a block of 67 frames yields 64 here and leaves 3 to the loop; a running ramp or
    // oversampling leaves it all 67.
    const int done = ramps_.idle() && !oversampled ? process_steady(block, sign, replacing) : 0;

    const stereo_frames frames(block, replacing);
    // A copy that is stored back after the loop, so its state carries over to the next block.
    halfband_oversampler oversampler = oversampler_;
    for (int i = done; i < block.frames; ++i) {
        const auto fold = [&](float4 x) { return rectify(x, ramps_[depth], sign); };
        frames.write(i, oversampled ? oversampler.step(frames.read(i), fold) : fold(frames.read(i)));
        ramps_.advance();
    }
    oversampler_ = oversampler;
}

// With nothing to carry from frame to frame, four go at once. Answers how many frames that covers.
int rectifier_effect::process_steady(const audio_block& block, float sign, bool replacing) const {
    const int frames = block.frames - block.frames % 4;
    const float4 amount = ramps_[depth];
    for (int channel = 0; channel < stereo; ++channel) {
        const float* in = block.inputs[channel];
        float* out = block.outputs[channel];
        for (int i = 0; i < frames; i += 4) {
            const float4 y = rectify(float4::load(in + i), amount, sign);
            (replacing ? y : float4::load(out + i) + y).store(out + i);
        }
    }
    return frames;
}

}  // namespace ko::rectifier
