#pragma once

#include "core/curves.h"

namespace ko {

// The brightness of an LED that shows an oscillator's average over a block. It follows a slow oscillator, and settles
// on a steady glow toward 30 Hz, where it would only flicker.
inline float oscillator_led(float average, float rate_hz) {
    return bend(rate_hz * 0.033333335f, -1.5f) * (0.7f - average) + average;
}

}  // namespace ko
