// Formulas that recur all over the effects. The order of their operations is part of the sound.
#pragma once

#include <cmath>
#include <numbers>

namespace ko {

constexpr float pi = std::numbers::pi_v<float>;

// 2^(1/12).
inline float semitone_ratio() { return std::pow(2.0f, 0.083333336f); }

inline float db_to_gain(float db) { return std::pow(10.0f, db * 0.05f); }

// The share of the remaining distance to cover in each step so that `ratio` of it is left after `steps` steps.
inline float smoothing_coefficient(float steps, float ratio = 0.01f) { return 1 - std::pow(ratio, 1 / steps); }

// An odd curve through 0 and 1 that bulges upward for k > 0 and sags for k < -1. For floats and vectors of them.
template <class T, class K>
T bend(T x, K k) {
    using std::abs;
    return x / (abs(x) + k) * (k + 1.0f);
}

}  // namespace ko
