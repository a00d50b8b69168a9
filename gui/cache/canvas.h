#pragma once

#include "gfx/bitmap.h"
#include "gfx/bitmap_surface.h"

namespace ko {

// A surface in memory that is ready for drawing from the start.
class canvas : public bitmap_surface {
public:
    explicit canvas(point size) : bitmap_surface(size) { surface::begin_draw(); }
    explicit canvas(bitmap& target) : bitmap_surface(target.size(), target.pixels()) { surface::begin_draw(); }

    void clear() { fill_rect(bounds().inclusive(), 0); }
};

}  // namespace ko
