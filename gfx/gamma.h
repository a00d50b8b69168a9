#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace ko {

// A power curve and its inverse, sampled at i / Size and scaled by Size.
template <class Entry, int Size>
class gamma_tables {
public:
    explicit gamma_tables(float exponent) { set(exponent); }

    void set(float exponent) {
        if (exponent == exponent_) return;
        exponent_ = exponent;
        fill(gamma, exponent);
        fill(inverse, 1 / exponent);
    }

    std::array<Entry, Size> gamma{};
    std::array<Entry, Size> inverse{};

private:
    static void fill(std::array<Entry, Size>& table, float exponent) {
        constexpr std::int64_t largest = std::numeric_limits<Entry>::max();
        for (int i = 0; i < Size; ++i) {
            const float level = std::pow(static_cast<float>(i) / Size, exponent) * Size + 0.5f;
            table[i] = static_cast<Entry>(std::min(static_cast<std::int64_t>(level), largest));
        }
    }

    std::optional<float> exponent_;  // starts as zero bytes like the tables, which keeps them out of the library file
};

using gamma_tables8 = gamma_tables<std::uint8_t, 256>;
using gamma_tables16 = gamma_tables<std::uint32_t, 65536>;  // entries reach 65536

// The tables for a display gamma of 2.2: `gamma` brightens, `inverse` leads to linear light.
// Each pair is built at its first use, on any thread; the wide one takes some milliseconds.
const gamma_tables8& display_gamma8();
const gamma_tables16& display_gamma16();

}  // namespace ko
