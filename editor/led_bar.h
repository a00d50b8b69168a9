#pragma once

#include <cmath>
#include <span>

#include "gui/widgets/led.h"

namespace ko {

inline float meter_db(float gain) { return 20 * std::log10(gain + 1e-20f); }

// Lights the first `count` LEDs, the last of them partly.
inline void light_leds(std::span<led* const> leds, float count) {
    if (std::isnan(count)) count = 0;
    for (std::size_t i = 0; i < leds.size(); ++i) leds[i]->set_value(count - static_cast<float>(i));
}

}  // namespace ko
