/*
 * Computes powers of two by linear interpolation in a table built at compile time: the lookup
 * splits a position into octave, step and fraction, and scales the value from the table by the
 * octave.
 */
#include "dsp/exp2_table.h"

#include <array>
#include <bit>
#include <numbers>

namespace ko {
namespace {

// A power series, because std::exp2 cannot run at compile time.
constexpr double exp2_series(double x) {
    double sum = 1;
    for (int n = 20; n > 0; --n) sum = 1 + sum * x * std::numbers::ln2 / n;
    return sum;
}

constexpr auto exp2_table = [] {
    std::array<float, exp2_steps_per_octave + 1> table{};
    for (int i = 0; i < exp2_steps_per_octave; ++i)
        table[i] = static_cast<float>(exp2_series((i - 1.0) / exp2_steps_per_octave));
    table.back() = 1.9892578125f;
    return table;
}();

// Holds for exponents from -126 to 127, which keep the biased exponent within its eight bits.
float power_of_two(int exponent) { return std::bit_cast<float>((exponent + 127) << 23); }

}  // namespace

float exp2_lookup(float position) {
    int whole = static_cast<int>(position);
    // The cast rounds toward zero, so negative positions need one less: -0.5 becomes whole -1,
    // step 127, fraction 0.5 and octave -1.
    if (static_cast<float>(whole) > position) --whole;
    const int step = whole & (exp2_steps_per_octave - 1);
    const float fraction = position - static_cast<float>(whole);
    const float in_octave = (exp2_table[step + 1] - exp2_table[step]) * fraction + exp2_table[step];
    return in_octave * power_of_two((whole - step) / exp2_steps_per_octave);
}

}  // namespace ko
