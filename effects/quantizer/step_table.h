#pragma once

#include <array>

namespace ko::quantizer {

// What a band-limited, minimum-phase step still lacks of its height: from 1 at the step to 0 sixteen samples later.
struct step_table {
    static constexpr int taps = 16;    // samples
    static constexpr int phases = 16;  // points per sample

    // residuals[phase][tap]. The two further rows serve to interpolate up to a whole sample after the step.
    std::array<std::array<float, taps>, phases + 2> residuals;
};

// Computed when the library loads.
const step_table& get_minblep();

}  // namespace ko::quantizer
