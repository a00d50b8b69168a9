#pragma once

#include <memory>

#include "core/system.h"
#include "gfx/surface.h"

namespace ko {

// A pixel as a layered window wants it: premultiplied, and never wholly transparent, which the mouse would fall
// through.
constexpr packed_color layered_pixel(packed_color c) {
    const int alpha = alpha_of(c);
    return alpha == 0 ? 0x01000000 : with_alpha(scale_packed(c, alpha + 1), alpha);
}

// A surface whose present() shows it in a window, with its alpha if the window is layered.
// It belongs to the window's thread and is destroyed before the window.
class window_surface : public surface {
public:
    // Built in gfx/gdi/.
    static std::unique_ptr<window_surface> create(native_handle window, point size);

    // Drawing is refused until this is called, and while the system has given no memory.
    void enable_drawing() { drawing_enabled_ = true; }
    bool begin_draw() override { return !drawing_enabled_ || pixels().empty() || surface::begin_draw(); }

    void present() override { present_area(bounds().inclusive()); }
    // Quicker, when the rest of the window is known to be up to date. `area` is inclusive.
    virtual void present_area(const rect& area) = 0;

private:
    bool drawing_enabled_ = false;
};

}  // namespace ko
