#pragma once

namespace ko {

constexpr int exp2_steps_per_octave = 128;

// 2^((position - 1) / 128), interpolated in a table of one octave. For results well inside the range of a float.
float exp2_lookup(float position);

// The frequency ratio of an interval.
inline float octaves_to_ratio(float octaves) { return exp2_lookup(octaves * exp2_steps_per_octave + 1); }

}  // namespace ko
