#pragma once

#include "gui/control.h"

namespace ko {

// How a horizontal slider or switch behaves; the kinds that derive from it draw it.
// The value follows the mouse, or a hundredth of its movement with the right button or shift.
class slider : public control {
public:
    explicit slider(const rect& bounds, callback on_change = {}, int control_id = -1);

    press_result mouse_down(gui_window& window, point mouse) override;
    bool mouse_move(gui_window& window, point mouse) override;

protected:
    int thumb_width() const;

private:
    float travel_px() const { return static_cast<float>(bounds().width() - thumb_width()); }

    float start_position_ = 0;
    int start_x_ = 0;
};

}  // namespace ko
