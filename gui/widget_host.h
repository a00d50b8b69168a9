#pragma once

#include "core/geometry.h"

namespace ko {

// What the widgets of a tree may ask of its root.
class widget_host {
public:
    virtual ~widget_host() = default;

    virtual void set_full_redraw(bool on) = 0;
    virtual void paint_now() = 0;
    // The area is painted anew at the next paint, and the tree is searched again for what is visible.
    virtual void invalidate(const rect& bounds) = 0;
    virtual void release_capture() = 0;
};

}  // namespace ko
