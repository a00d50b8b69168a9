/*
 * Maps a tone knob to a low-pass and a high-pass corner by moving the centre of a band and its
 * half-width together.
 */
#include "effects/multiplier/tone_filter.h"

#include <algorithm>
#include <cmath>

namespace ko::multiplier {

corners tone_corners(float knob, float top_hz) {
    const auto late_rise = [](float x) { return -(1.1f - 1) * x / (std::abs(x) - 1.1f); };
    const float centre = knob > 0.5f ? 0.5f + 0.5f * late_rise((knob - 0.5f) * 2) : 0.5f * late_rise(knob * 2);
    const float from_end = 0.5f - std::abs(knob - 0.5f);
    const float spread = (2 - from_end) * from_end;

    const auto to_hz = [top_hz](float position) {
        const float x = std::clamp(position, 0.0f, 1.0f);
        return (top_hz - 20) * x * x + 20;
    };
    // At 0.5 the positions are 1.25 and -0.25, clamped to 20000 and 20 Hz; at 0.25 they are about
    // 0.479 and -0.396, so 4607 and 20 Hz.
    return {to_hz(centre + spread), to_hz(centre - spread)};
}

}  // namespace ko::multiplier
