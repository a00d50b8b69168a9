/*
 * Reduces the level count of the input, then resamples it with a sample-and-hold that runs on a
 * jittered clock. Each block is cut into chunks, and for each chunk quantize_chunk first fills the
 * channels' quantized samples and clock steps, which hold_chunk then turns into output. Phase,
 * held level, the last three quantized samples and the unfinished step residuals stay in channels_
 * from one chunk to the next. Parameter changes reach the audio code as mapped values, apart from
 * zero, which is read directly for each chunk.
 */
#include "effects/quantizer/quantizer.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "dsp/float4.h"
#include "dsp/sub_blocks.h"

namespace ko::quantizer {
namespace {

constexpr param_info parameters[] = {
    {.name = "Rate", .default_value = 0.4f},
    {.name = "Jitter"},
    {.name = "Bits", .default_value = 0.4f},
    {.name = "Dither"},
    {.name = "Zero", .integer = true, .steps = step_rule::on_above_half},
};

constexpr float glide_s = 0.2f;
// From this count up the samples bypass the quantizer, and the dither with it.
constexpr float unquantized_levels = 65536;

// 400 Hz at 0 and 40 kHz at 1, in equal ratios: the default 0.4 gives about 2524 Hz.
float clock_hz(float knob) { return std::exp(std::log(100.0f) * knob) * 200 * 2; }
// 1 bit at 0 and 16 at 1; the default 0.4 gives about 3.03 bits, hence some 8.2 levels.
float bit_depth(float knob) { return std::exp(std::log(16.0f) * knob); }
// Rises slowly at first: 0.5 gives 0.125 and 1 gives 0.5.
float noise_amount(float knob) { return knob / (std::abs(knob) - 1.5f) * -0.5f * 0.5f; }

// One step of a xorshift generator. Each state gives both channels their noise: 15 bits each.
std::uint32_t next_draw(std::uint32_t& state) {
    // Zero would map to itself for good, so the seed must not be 0. From any other state these
    // steps never reach 0.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The states of the next `frames` steps, up to four; the lanes after them are 0.
uint4 next_draws(std::uint32_t& state, int frames) {
    if (frames == 4) {  // in registers: a round trip through memory would cost more than the steps
        const std::uint32_t a = next_draw(state);
        const std::uint32_t b = next_draw(state);
        const std::uint32_t c = next_draw(state);
        return {a, b, c, next_draw(state)};
    }
    std::array<std::uint32_t, 4> draws{};
    // A short group takes just as many steps as it has frames, so the noise sequence does not
    // depend on how the audio is cut into blocks.
    for (int i = 0; i < frames; ++i) draws[i] = next_draw(state);
    return uint4::load(draws.data());
}

// Uniform in -1..1.
float4 channel_noise(uint4 draws, int channel) {
    // Channel 0 gets the top 15 bits and the other the lowest 15, so the two share none.
    const uint4 bits = channel == 0 ? draws >> 17 : draws & 0x7fff;
    return bits.to_float() * (2.0f / 32767) - 1.0f;
}

// The curve from p1 at t = 0 to p2 at t = 1.
float catmull_rom(float p0, float p1, float p2, float p3, float t) {
    return ((2 * p0 - 5 * p1 + 4 * p2 - p3) * t + (p2 - p0) + (3 * (p1 - p2) + p3 - p0) * t * t) * t * 0.5f + p1;
}

// Spreads a jump that came `age` samples before the first of `sums` over the samples that follow.
void add_residual(const step_table& steps, float* sums, float jump, float age) {
    const float position = step_table::phases * age;
    // Age runs up to 1. An age of 0.3 gives position 4.8, hence row 4 and fraction 0.8; an age of
    // 1 gives row 16, whose upper neighbour is the last row of the table.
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
    // The clock step is in cycles per sample, so it has to be worked out again for a new rate.
    parameter_changed(rate);
}

// Half a level is what silence is quantized to while zero is off, so the first tick then finds no
// jump to smooth. The noise generator runs on.
void quantizer_effect::clear() { channels_.fill({.held = 0.5f / levels_}); }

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

// The clock steps of the next `frames` frames, up to four, before jitter.
float4 quantizer_effect::clock_steps(bool gliding, int frames) {
    // Advances the smoother by the given frames while gliding, so it is called once per group and
    // its result serves both channels.
    if (!gliding) return smoother_[clock_step];
    std::array<float, 4> steps{};
    for (int i = 0; i < frames; ++i) {
        steps[i] = smoother_[clock_step];
        smoother_.advance();
    }
    return float4::load(steps.data());
}

void quantizer_effect::quantize_chunk(const audio_block& chunk) {
    const float level_count = levels_;
    const bool quantizing = level_count < unquantized_levels;
    const float4 levels = level_count;
    const bool symmetric = is_on(zero);
    const float4 level_size = 1 / levels;
    // With zero on, samples round to the nearest level and 0 stays 0. With it off, they round down
    // and move up by half a level, so no output is 0. For 8 levels, 0.1 becomes 0.125 with zero on
    // and 0.0625 with it off.
    const float4 rounding = symmetric ? 0.5f : 0;
    const float4 offset = (0.5f - rounding) * level_size;
    const float4 jitter_amount = jitter_amount_.load();
    const float4 dither_amount = dither_amount_.load();

    // Four frames at a time. A group that the chunk ends within is read padded with silence.
    const int whole_groups = chunk.frames / 4 * 4;
    std::array<std::array<float, 4>, stereo> last_group{};
    for (int channel = 0; channel < stereo; ++channel) {
        const float* input = chunk.inputs[channel];
        std::copy(input + whole_groups, input + chunk.frames, last_group[channel].begin());
    }
    std::uint32_t noise_state = noise_state_;
    const bool gliding = !smoother_.idle();
    for (int i = 0; i < chunk.frames; i += 4) {
        const int frames = std::min(4, chunk.frames - i);
        const uint4 draws = next_draws(noise_state, frames);
        const float4 steps = clock_steps(gliding, frames);
        for (int channel = 0; channel < stereo; ++channel) {
            sample_hold_channel& holder = channels_[channel];
            const float4 x = float4::load(frames == 4 ? chunk.inputs[channel] + i : last_group[channel].data());
            const float4 noise = channel_noise(draws, channel);
            const float4 y =
                quantizing ? floor(dither_amount * noise + rounding + levels * x) * level_size + offset : x;
            // Writes four frames even for a short group. That fits because chunk_frames is a
            // multiple of 4, and the spare frames are not read.
            y.store(&holder.quantized[history_frames + i]);
            ((jitter_amount * noise + 1.0f) * steps).store(&holder.clock_steps[i]);
        }
    }
    noise_state_ = noise_state;
}

void quantizer_effect::hold_chunk(const audio_block& chunk, bool replacing) {
    const step_table& minblep = get_minblep();
    const auto hold = [&](sample_hold_channel& holder, float& phase, float& held, int i) {
        const auto past = [&](int frames) { return holder.quantized[history_frames + i - frames]; };
        const float step = holder.clock_steps[i];
        phase += step;
        // A loop, since one frame can hold several ticks: at 44.1 kHz the fastest clock makes
        // 0.907 cycles per sample, and full jitter stretches that to about 1.36.
        while (phase >= 1) {
            phase -= 1;
            // Samples since the tick: a step of 0.4 that takes the phase from 0.8 to 1.2 leaves
            // 0.2, so the tick came half a sample ago.
            const float age = phase * (1 / step);
            // The curve runs from one frame back to two, so the read lies 1 + age frames back.
            // With the tick itself age frames back, the delay is one sample wherever the tick
            // falls. At the start of a chunk, past(3) reaches the oldest history frame.
            const float level = catmull_rom(past(0), past(1), past(2), past(3), age);
            // The residual starts near 1, so adding it times the old level minus the new one
            // begins the output near the old level and lets it settle on the new. Tiny jumps are
            // not worth the table work.
            if (std::abs(held - level) > 1e-6f) add_residual(minblep, &holder.residuals[i], held - level, age);
            held = level;
        }
        return holder.residuals[i] + held;
    };

    // Both channels in one pass, so that their clocks' phases add up side by side.
    auto& [left, right] = channels_;
    float left_phase = left.phase;
    float left_held = left.held;
    float right_phase = right.phase;
    float right_held = right.held;
    float* left_output = chunk.outputs[0];
    float* right_output = chunk.outputs[1];
    for (int i = 0; i < chunk.frames; ++i) {
        const float left_y = hold(left, left_phase, left_held, i);
        const float right_y = hold(right, right_phase, right_held, i);
        left_output[i] = replacing ? left_y : left_y + left_output[i];
        right_output[i] = replacing ? right_y : right_y + right_output[i];
    }
    left.phase = left_phase;
    left.held = left_held;
    right.phase = right_phase;
    right.held = right_held;

    for (sample_hold_channel& holder : channels_) {
        // Moves the tails of the steps to the front for the next chunk. The ranges overlap in
        // chunks shorter than 16 frames, which a forward copy to a lower address allows.
        const auto carried =
            std::copy_n(holder.residuals.begin() + chunk.frames, step_table::taps, holder.residuals.begin());
        // Keeps everything past the first 16 residuals at 0 between chunks, as add_residual only
        // ever adds.
        std::fill_n(carried, chunk.frames, 0.0f);
        // In a chunk of one or two frames, part of the older history moves down and stays in use.
        std::copy_n(holder.quantized.begin() + chunk.frames, history_frames, holder.quantized.begin());
    }
}

void quantizer_effect::process(const audio_block& block, bool replacing) {
    smoother_.begin_block(block.frames);
    for_each_sub_block(block, chunk_frames, [&](const audio_block& chunk, int /*start*/) {
        // Reads the whole chunk of input before hold_chunk writes any output, so both may share a
        // buffer.
        quantize_chunk(chunk);
        hold_chunk(chunk, replacing);
    });
}

}  // namespace ko::quantizer
