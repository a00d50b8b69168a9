// The render functions of cache entries. They run under the caches' lock.
#pragma once

#include "gui/cache/cache_entry.h"

namespace ko {

// Reads the resource file that the entry was registered from.
void load_indexed_entry(cache_entry& entry);

// Scales the image of the same name until its longer side fills the entry's.
void render_scaled_image(cache_entry& entry);

// For a `led_entry`: three square frames as wide as the entry.
void render_led(cache_entry& entry);

// For a `knob_strip_entry`: a gear with `gear_notches` notches, turning by one `turns`-th of a revolution.
void render_gear_strip(cache_entry& entry);
constexpr int gear_notches = 7;

}  // namespace ko
