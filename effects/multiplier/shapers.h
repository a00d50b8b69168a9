#pragma once

#include <span>

#include "dsp/float4.h"

namespace ko::multiplier {

enum class curve { a, b, c };

// Sends every lane of every sample through a curve that folds it back several times.
void shape(curve which, std::span<float4> samples);

}  // namespace ko::multiplier
