#pragma once

#include "gui/control.h"

namespace ko {

// How a knob behaves; the kinds that derive from it draw it.
// The right button and shift each make a drag ten times finer. Ctrl-click, double-click and the middle button reset.
class knob : public control {
public:
    enum class drag_style { vertical, horizontal, circular };

    explicit knob(const rect& bounds, callback on_change = {}, int control_id = -1);

    float gap = 0.1f;  // the share of the turn, at the bottom, that lies outside the range
    float drag_distance_px = 100;
    drag_style style = drag_style::vertical;
    bool relative_drag = true;  // or else the value is the mouse's distance from the centre
    int frame_count = 65;       // drawn positions
    int frame_multiplier = 1;
    bool eased = false;

    // Follows the normalized value while the knob is animated; gradually if it is eased.
    float shown_position() const { return shown_position_; }

    press_result mouse_down(gui_window& window, point mouse) override;
    bool mouse_move(gui_window& window, point mouse) override;
    void update() override;

protected:
    // For the first paint: the knob appears at its value, and glides from there on.
    void start_easing() {
        if (!eased) shown_position_ = normalized();
        eased = true;
    }

private:
    float angle_of(point mouse) const;
    float dragged_position(point mouse) const;

    float start_position_ = 0;
    point start_point_;
    int fine_level_ = 0;
    float shown_position_ = 0;
};

}  // namespace ko
