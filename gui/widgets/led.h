#pragma once

#include "gui/cache/cache_entry.h"
#include "gui/control.h"

namespace ko {

// An indicator light whose value is its brightness. Its pictures are squares as wide as the widget.
class led : public control {
public:
    // The glow is a child that every LED makes for itself, to draw its halo over the neighbours.
    explicit led(const rect& area, string_ref color_name = {}, bool is_glow = false);

    void set_color(color light);
    void paint(gui_window& window) override;

private:
    led* glow_ = nullptr;
    led_entry* entry_ = nullptr;
};

}  // namespace ko
