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
    bool eased = false;  // the drawn position glides toward the value, where it would otherwise jump there

    // Follows the normalized value at each animation frame while the knob is animated.
    float shown_position() const { return shown_position_; }

    press_result mouse_down(gui_window& window, point mouse) override;
    bool mouse_move(gui_window& window, point mouse) override;
    void update() override;

protected:
    // Before a paint: the first one shows the value itself, the later ones what update() has made of it.
    void place_for_paint() {
        if (!position_valid_) shown_position_ = normalized();
        position_valid_ = true;
    }

private:
    float angle_of(point mouse) const;
    float dragged_position(point mouse) const;

    float start_position_ = 0;
    point start_point_;
    int fine_level_ = 0;
    float shown_position_ = 0;
    bool position_valid_ = false;
};

}  // namespace ko
