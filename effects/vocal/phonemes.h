#pragma once

#include <array>

namespace ko::vocal {

struct formant {
    float frequency_hz;
    float q;  // frequency / bandwidth
    float gain;
};

using phoneme = std::array<formant, 5>;

// Blends along the vowels A, E, I, O and U, for a position in 0..1.
phoneme phoneme_interpolate(float position);

}  // namespace ko::vocal
