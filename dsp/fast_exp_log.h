// For use on every sample, where the C library is far too slow. Good to a few parts in ten million.
#pragma once

#include <numbers>

#include "dsp/float4.h"

namespace ko {

// For x from 0, which counts as about 2^-130, up to 2^126.
inline float4 fast_log2(float4 x) {
    const float4 octave = binary_exponent(x * std::numbers::sqrt2_v<float>);
    const float4 rest = x * power_of_two(-octave);  // within half an octave of 1
    const float4 s = (rest - 1.0f) / (rest + 1.0f);
    const float4 s2 = s * s;
    return octave +
           s * (2.88539008f + s2 * (0.96179669f + s2 * (0.57707802f + s2 * 0.41219858f)));  // 2 atanh(s) / ln 2
}

// For x up to 127.
inline float4 fast_exp2(float4 x) {
    const float4 octave = trunc(max(x + 127.5f, 0.0f)) - 127.0f;
    const float4 f = x - octave;
    const float4 f2 = f * f;
    const float4 even_terms = 1.0f + f2 * (0.24022651f + f2 * (0.0096181291f + f2 * 0.00015403530f));
    const float4 odd_terms = f * (0.69314718f + f2 * (0.055504109f + f2 * 0.0013333558f));
    return (even_terms + odd_terms) * power_of_two(octave);
}

}  // namespace ko
