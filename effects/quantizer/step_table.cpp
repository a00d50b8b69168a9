/*
 * Builds the table of step residuals once, during static initialisation. A windowed sinc is turned
 * into a minimum-phase impulse by way of its cepstrum, summed into a step, and stored as one minus
 * that step, with a row for each sixteenth of a sample. The Fourier transforms favour brevity over
 * speed, as nothing runs them after loading.
 */
#include "effects/quantizer/step_table.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace ko::quantizer {
namespace {

using sequence = std::vector<std::complex<double>>;

constexpr int points = step_table::taps * step_table::phases;
constexpr double half_turn = std::numbers::pi;

// For a length that is a power of two.
sequence fourier(const sequence& x) {
    const std::size_t half = x.size() / 2;
    // Length 1 ends the recursion, being its own transform.
    if (half == 0) return x;
    sequence even(half), odd(half), result(x.size());
    for (std::size_t i = 0; i < half; ++i) {
        even[i] = x[2 * i];
        odd[i] = x[2 * i + 1];
    }
    even = fourier(even);
    odd = fourier(odd);
    for (std::size_t i = 0; i < half; ++i) {
        const auto turned = odd[i] * std::polar(1.0, -half_turn * static_cast<double>(i) / static_cast<double>(half));
        result[i] = even[i] + turned;
        result[half + i] = even[i] - turned;
    }
    return result;
}

sequence inverse_fourier(sequence x) {
    // Swapping bins k and n - k, with bin 0 left in place, makes the forward transform an inverse
    // one, up to the division by n.
    std::reverse(x.begin() + 1, x.end());
    for (auto& bin : x) bin /= static_cast<double>(x.size());
    return fourier(x);
}

// Padded to twice its length.
sequence windowed_sinc() {
    constexpr double cutoff = 0.94758;  // of half the sample rate
    sequence impulse(2 * points);
    for (int i = 0; i < points; ++i) {
        const double angle = half_turn * (2 * i - points) / points;
        const double window = 0.41679 + 0.4994 * std::cos(angle) + 0.08381 * std::cos(2 * angle);
        // One sample is 16 points, over which x grows by 0.94758 pi. At the middle point, 128, it
        // is exactly 0 and the quotient needs its limit, 1.
        const double x = angle * cutoff * step_table::taps / 2;
        impulse[i] = window * (x == 0 ? 1 : std::sin(x) / x);
    }
    return impulse;
}

// Folds the real cepstrum onto its causal half.
sequence minimum_phase(const sequence& impulse) {
    constexpr double noise_floor = 3.92e-8;
    sequence spectrum = fourier(impulse);
    const double dc_gain = std::abs(spectrum[0]);
    // The floor keeps the logarithm finite where the spectrum is 0.
    for (auto& bin : spectrum) bin = std::log(std::abs(bin) / dc_gain + noise_floor);

    sequence cepstrum = inverse_fourier(spectrum);
    // Bins 1 to 255 take over what their mirror images held; 0 and 256 have no mirror and stay as
    // they are. This moves the impulse's energy to its start, so the step does not ring before the
    // tick.
    for (std::size_t i = 1; i < cepstrum.size() / 2; ++i) {
        cepstrum[i] *= 2;
        cepstrum[cepstrum.size() - i] = 0;
    }

    spectrum = fourier(cepstrum);
    for (auto& bin : spectrum) bin = std::exp(bin);
    return inverse_fourier(spectrum);
}

step_table make_minblep() {
    const sequence impulse = minimum_phase(windowed_sinc());
    std::array<double, points> step{};
    double sum = 0;
    for (int i = 0; i < points; ++i) step[i] = sum += impulse[i].real();

    step_table table{};
    for (int phase = 0; phase < std::ssize(table.residuals); ++phase) {
        for (int tap = 0; tap < step_table::taps; ++tap) {
            // Row 16 repeats row 0 one tap later, which carries interpolation across a whole
            // sample. Its last tap would be point 256, so it stops at 255, where the step equals
            // the sum and the residual is 0.
            const int point = std::min(tap * step_table::phases + phase, points - 1);
            table.residuals[phase][tap] = static_cast<float>(1 - step[point] / sum);
        }
    }
    return table;
}

// Filled by dynamic initialisation, so static initialisers in other source files must not rely on
// it.
const step_table minblep = make_minblep();

}  // namespace

const step_table& get_minblep() { return minblep; }

}  // namespace ko::quantizer
