#pragma once

#include <algorithm>
#include <cmath>

#include "gfx/surface.h"

namespace ko {

// The circle of a generated knob within its bounds.
struct dial {
    static constexpr float revolution = 2 * 3.14159f;

    explicit dial(const rect& bounds)
        : centre{static_cast<float>(bounds.left + bounds.right) * 0.5f - 0.5f,
                 static_cast<float>(bounds.top + bounds.bottom) * 0.5f - 0.5f},
          radius(0.4f * static_cast<float>(std::min(bounds.width(), bounds.height()) - 1)) {}

    // The step from the centre toward an angle, which runs clockwise from straight down.
    static float_point direction(float radians) { return {-std::sin(radians), std::cos(radians)}; }

    float_point centre;
    float radius;
};

}  // namespace ko
