#pragma once

#include "core/geometry.h"
#include "gfx/bitmap.h"

namespace ko {

class surface;

// Draws `source`, scaled by `factor`, through the surface's operation stack. `destination` excludes its right and
// bottom edges. A smooth reduction to exactly 1/2 or 1/4 ignores it and puts the whole image at the surface's origin.
void scale_blit(surface& target, const rect& destination, const bitmap& source, float factor, bool smooth);

}  // namespace ko
