// Knob curves that several effects share.
#pragma once

namespace ko {

// By halving. The order of the products fixes the rounding, so std::pow is no substitute.
constexpr float pow_int(float x, unsigned n) {
    if (n == 0) return 1;
    const float half = pow_int(x, n / 2);
    return n % 2 == 0 ? half * half : half * x * half;
}

// From a knob in 0..1 to seconds.
constexpr float short_time_curve(float knob) { return pow_int(knob, 2) * 0.499f + 0.001f; }
constexpr float long_time_curve(float knob) { return pow_int(knob, 2) * 4.99f + 0.01f; }

}  // namespace ko
