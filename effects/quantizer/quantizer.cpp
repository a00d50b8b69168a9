#include "effects/quantizer/quantizer.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "dsp/stereo_frames.h"
#include "dsp/sub_blocks.h"

namespace ko::quantizer {
namespace {

constexpr param_info parameters[] = {
    {.name = "Rate", .default_value = 0.4f}, {.name = "Jitter"},
    {.name = "Bits", .default_value = 0.4f}, {.name = "Dither"},
    {.name = "Zero", .integer = true},
};

constexpr float glide_s = 0.2f;
constexpr float unquantized_levels = 65536;

float clock_hz(float knob) { return std::exp(std::log(100.0f) * knob) * 200 * 2; }
float bit_depth(float knob) { return std::exp(std::log(16.0f) * knob); }
float noise_amount(float knob) { return knob / (std::abs(knob) - 1.5f) * -0.5f * 0.5f; }

// Uniform in -1..1: one step of a xorshift generator has 15 bits for each channel.
float4 stereo_noise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float4 draws(static_cast<float>(state >> 17), static_cast<float>(state & 0x7fff));
    return draws * (2.0f / 32767) - 1.0f;
}

// The curve from p1 at t = 0 to p2 at t = 1.
float catmull_rom(float p0, float p1, float p2, float p3, float t) {
    return ((2 * p0 - 5 * p1 + 4 * p2 - p3) * t + (p2 - p0) + (3 * (p1 - p2) + p3 - p0) * t * t) * t * 0.5f + p1;
}

// Spreads a jump that came `age` samples before the first of `sums` over the samples that follow.
void add_residual(const step_table& steps, float* sums, float jump, float age) {
    const float position = step_table::phases * age;
    const int row = std::min(static_cast<int>(position), step_table::phases);
    const float4 fraction = position - static_cast<float>(row);
    const auto& table = steps.residuals;
    for (int tap = 0; tap < step_table::taps; tap += 4) {
        const float4 low = float4::load(&table[row][tap]);
        const float4 high = float4::load(&table[row + 1][tap]);
        (float4::load(sums + tap) + (low + (high - low) * fraction) * jump).store(sums + tap);
    }
}

}  // namespace

quantizer_effect::quantizer_effect() : plugin_effect(title, parameters) {}

void quantizer_effect::sample_rate_changed() {
    if (sample_rate() == 0) return;
    smoother_.set_up(sample_rate() * glide_s);
    parameter_changed(rate);
}

void quantizer_effect::clear() {
    channels_.fill({.held = 0.5f / levels_});
    quantized_ = {};
}

void quantizer_effect::parameter_changed(int index) {
    const float knob = value(index);
    switch (index) {
        case rate:
            if (sample_rate() != 0) smoother_.set(clock_step, 1 / (sample_rate() / clock_hz(knob)));
            break;
        case jitter: jitter_amount_ = noise_amount(knob); break;
        case bits: levels_ = std::pow(2.0f, bit_depth(knob)); break;
        case dither: dither_amount_ = noise_amount(knob); break;
        default: break;
    }
}

std::string quantizer_effect::parameter_display(int index) const {
    switch (index) {
        case rate: return format("%0.1f Hz", clock_hz(value(rate)));
        case bits: return format("%0.1f bits", bit_depth(value(bits)));
        default: return plugin_effect::parameter_display(index);
    }
}

void quantizer_effect::quantize_chunk(const audio_block& chunk) {
    const float levels = levels_;
    const bool quantizing = levels < unquantized_levels;
    const bool symmetric = value(zero) > 0.5f;
    const float4 level_size = 1 / levels;
    const float4 rounding = symmetric ? 0.5f : 0;
    const float4 offset = (0.5f - rounding) * level_size;
    const float4 jitter_amount = jitter_amount_.load();
    const float4 dither_amount = dither_amount_.load();

    const stereo_frames io(chunk, true);
    std::uint32_t noise_state = noise_state_;
    const bool gliding = !smoother_.idle();
    float4 step = smoother_[clock_step];
    for (int i = 0; i < chunk.frames; ++i) {
        const float4 x = io.read(i);
        const float4 noise = stereo_noise(noise_state);
        quantized_[history_frames + i] =
            quantizing ? floor(dither_amount * noise + rounding + levels * x) * level_size + offset : x;
        clock_steps_[i] = (jitter_amount * noise + 1.0f) * step;
        if (gliding) {
            smoother_.advance();
            step = smoother_[clock_step];
        }
    }
    noise_state_ = noise_state;
}

void quantizer_effect::hold_chunk(const audio_block& chunk, int channel, bool replacing) {
    sample_hold_channel& holder = channels_[channel];
    const step_table& minblep = get_minblep();
    float* output = chunk.outputs[channel];
    float phase = holder.phase;
    float held = holder.held;
    for (int i = 0; i < chunk.frames; ++i) {
        const auto past = [&](int frames) { return quantized_[history_frames + i - frames][channel]; };
        const float step = clock_steps_[i][channel];
        phase += step;
        while (phase >= 1) {
            phase -= 1;
            const float age = phase * (1 / step);
            const float level = catmull_rom(past(0), past(1), past(2), past(3), age);
            if (std::abs(held - level) > 1e-6f) add_residual(minblep, &holder.residuals[i], held - level, age);
            held = level;
        }
        const float y = holder.residuals[i] + held;
        output[i] = replacing ? y : y + output[i];
    }
    holder.held = held;
    holder.phase = phase;

    const auto carried =
        std::copy_n(holder.residuals.begin() + chunk.frames, step_table::taps, holder.residuals.begin());
    std::fill_n(carried, chunk.frames, 0.0f);
}

void quantizer_effect::process(const audio_block& block, bool replacing) {
    smoother_.begin_block(block.frames);
    for_each_sub_block(block, chunk_frames, [&](const audio_block& chunk, int /*start*/) {
        quantize_chunk(chunk);
        for (int channel = 0; channel < stereo; ++channel) hold_chunk(chunk, channel, replacing);
        std::copy_n(quantized_.begin() + chunk.frames, history_frames, quantized_.begin());
    });
}

}  // namespace ko::quantizer
