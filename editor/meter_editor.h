#pragma once

#include <array>

#include "core/metered_effect.h"
#include "editor/skin_editor.h"

namespace ko {

// One group with a read-out under each knob and an LED meter: two rows for the output level, and one for the gain
// reduction. A click on the meter steps its scale.
class meter_editor : public skin_editor {
protected:
    meter_editor(metered_effect& shown, color background, const group_layout& layout, float db_per_led);

    void build_content() override;

private:
    static constexpr int led_count = 31;
    using led_row = std::array<led*, led_count>;

    void on_idle() override;
    void add_meter(widget& group);
    void cycle_range();
    void recolor_meter();

    metered_effect& metered_;
    const group_layout& layout_;
    float db_per_led_;

    std::array<led_row, stereo> level_leds_{};  // from the left
    led_row gain_leds_{};                       // from the right
    text* level_text_ = nullptr;
    text* gr_text_ = nullptr;  // paced by the level's read-out
};

}  // namespace ko
