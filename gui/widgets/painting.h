// What several widgets draw in the same way.
#pragma once

#include <algorithm>
#include <cmath>

#include "gfx/bitmap.h"
#include "gfx/surface.h"

namespace ko {

// Toward zero, for a number that a skin may have made absurd.
inline int truncate_bounded(float x) {
    constexpr float bound = 1 << 24;
    return std::isnan(x) ? 0 : static_cast<int>(std::clamp(x, -bound, bound));
}

// Draws one of the frames that `strip` holds below each other, each as tall as `bounds`.
inline void draw_frame(surface& target, const rect& bounds, const bitmap& strip, int frame) {
    if (bounds.empty() || frame > strip.height() / bounds.height()) return;
    target.blit(bounds.inclusive(), strip.pixels(), strip.size(), {0, frame * bounds.height()});
}

// From white to `c`, as far as its alpha says.
inline packed_color hover_tint(color c) {
    return pack_color({1 - c.a + c.a * c.r, 1 - c.a + c.a * c.g, 1 - c.a + c.a * c.b, 1});
}

// Replaces the alpha within `area` by a rounded shape, for the destalpha stage to draw through.
inline void draw_round_mask(surface& target, const rect& area, corner_radii radii, packed_color fill) {
    const scoped_blend alpha_only(target, blend_mode::mask, 0xff000000);
    target.draw_rect(area, true, 0);
    target.draw_round_rect(area, true, radii, fill);
}

}  // namespace ko
