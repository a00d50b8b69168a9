#include "effects/tremolo/tremolo.h"

#include <algorithm>

#include "core/curves.h"
#include "core/text.h"
#include "dsp/stereo_frames.h"

namespace ko::tremolo {
namespace {

constexpr param_info parameters[] = {
    {.name = "Rate", .default_value = 0.5f},
    {.name = "Depth", .default_value = 1},
    {.name = "Width"},
    {.name = "Shape", .max = 4, .default_value = 1},
};

constexpr const char* shape_names[] = {"Bump", "Triangle", "Sine", "Pulse"};

float rate_hz(float knob) { return knob * knob * 14.5f + 0.5f; }

// Negative for bumps, very large for the triangle, 1 for the sine and below 1 for pulses.
float tremolo_shape_factor(float knob) {
    constexpr float points[] = {-1, -0.1f, 0, 1, 2.7f};
    const int i = std::min(static_cast<int>(knob), 3);
    const float c = points[i] + (points[i + 1] - points[i]) * (knob - static_cast<float>(i));
    if (c == 0) return 100;
    if (c < 0) return 1 / c - 1;
    return c <= 1 ? 1 / c : 1 / (c * c * c);
}

// 1 at the start of the cycle and 0 in its middle. The shape factor is the same all block long, so its tests are too.
float4 lfo(float4 phase, float h) {
    const float4 triangle = abs(2.0f * phase - 1.0f);
    if (h <= 0) return triangle / (triangle * triangle + h) * (h + 1);
    const float4 m = 2.0f * triangle - 1.0f;
    if (h < 1) return (bend(2.0f * m / (m * m + 1.0f), float4(h)) + 1.0f) * 0.5f;
    return (m / (m * m + h) * (h + 1) + 1.0f) * 0.5f;
}

}  // namespace

tremolo_effect::tremolo_effect() : plugin_effect(title, parameters) {}

void tremolo_effect::parameter_changed(int index) {
    if (index == shape) shape_factor_ = tremolo_shape_factor(value(shape));
}

std::string tremolo_effect::parameter_display(int index) const {
    switch (index) {
        case rate: return format("%0.1f Hz", rate_hz(value(rate)));
        case shape: return shape_names[static_cast<int>(value(shape) - 0.5f) & 3];
        default: return plugin_effect::parameter_display(index);
    }
}

void tremolo_effect::process(const audio_block& block, bool replacing) {
    if (sample_rate() == 0) return pass_through(block, replacing);

    const float increment = 1 / (sample_rate() / rate_hz(value(rate)));
    const float h = shape_factor_;
    const float wet = value(depth);
    const stereo_frames frames(block, replacing);
    float4 phase(phase_, phase_ + value(width) * 0.5f);
    for (int i = 0; i < block.frames; ++i) {
        phase += increment;
        if (any(phase >= 1.0f)) phase -= trunc(phase);  // a branch, so that only the sum is carried between frames
        frames.write(i, (lfo(phase, h) * wet + (1 - wet)) * frames.read(i));
    }
    phase_ = phase[0];
}

}  // namespace ko::tremolo
