#pragma once

#include "gui/widgets/knob_strip.h"

namespace ko {

// The knob that needs no image: a gear in `strip_color`, and a pointer.
class genknob : public knob_strip {
public:
    explicit genknob(const rect& area, callback changed = {}, int control_id = -1);

    void paint(gui_window& window) override;

    bool pointer = true;
    packed_color pointer_color = 0xffffffff;
};

}  // namespace ko
