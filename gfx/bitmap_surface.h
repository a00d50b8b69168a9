#pragma once

#include <span>
#include <vector>

#include "gfx/surface.h"

namespace ko {

// A surface in memory of its own, or laid over pixels that outlive it.
class bitmap_surface : public surface {
public:
    explicit bitmap_surface(point size = {}) { bitmap_surface::resize(size); }
    bitmap_surface(point size, std::span<packed_color> borrowed) { attach(size, borrowed); }

    // At another size the surface owns its pixels, which start out as 0.
    void resize(point new_size) override {
        if (new_size == size()) return;
        attach({}, {});  // in case the allocation fails
        owned_.assign(static_cast<std::size_t>(std::max(new_size.x, 0)) * std::max(new_size.y, 0), 0);
        attach(new_size, owned_);
    }

private:
    std::vector<packed_color> owned_;
};

}  // namespace ko
