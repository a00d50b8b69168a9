#pragma once

#include "gfx/bitmap_surface.h"
#include "gfx/window_surface.h"

namespace ko::stand_in {

// What window_surface::create() makes where there are no windows.
class recording_surface : public window_surface {
public:
    recording_surface(native_handle window, point size);
    ~recording_surface() override;

    // The living surface of that window, or null.
    static recording_surface* of(native_handle window);

    void resize(point size) override;
    void present_area(const rect& area) override;

    bitmap_surface presented;  // what the window would show
    int present_count = 0;

private:
    native_handle window_;
    bitmap_surface memory_;
};

}  // namespace ko::stand_in
