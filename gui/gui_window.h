#pragma once

#include <memory>

#include "gfx/window_surface.h"
#include "gui/window.h"

namespace ko {

// A window with the surface that is shown in it: what widgets paint on and read the input from.
class gui_window {
public:
    // Throws when the system refuses the window.
    gui_window(point size, native_handle parent, ko::window::event_callback callback, bool layered);

    ko::window& window() { return *window_; }
    ko::surface& surface() { return *surface_; }
    const ko::input_state& input_state() const { return window_->input(); }

    void set_clip(const rect& area);  // inclusive
    void present(const rect& bounds);

private:
    std::shared_ptr<ko::window> window_;
    std::unique_ptr<window_surface> surface_;
};

}  // namespace ko
