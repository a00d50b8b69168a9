// The Gate's editor, and its registration.
#include "core/effect_list.h"
#include "editor/skin_editor.h"
#include "effects/gate/gate.h"

namespace ko::gate {
namespace {

// Cells are given as column, then row. This group and the envelope group both span 3 by 2 cells,
// and build_content relies on that equal width.
constexpr group_layout detector_group = {
    "Detector",
    {3, 2},
    {switch_at(0, 0, side_chain, off_on), switch_at(0, 1, stereo_link, off_on), knob_at(1, 0, threshold),
     knob_at(2, 0, detector_hold), knob_at(1, 1, hysteresis), switch_at(2, 1, invert)}};
// A row of 0.5 puts the gain knob halfway between the two rows.
constexpr group_layout envelope_group = {"Envelope",
                                         {3, 2},
                                         {knob_at(0, 0, attack), knob_at(1, 0, envelope_hold), knob_at(0, 1, release),
                                          knob_at(1, 1, floor_level), knob_at(2, 0.5, gain)}};
constexpr float hue = 0.15f;

class gate_editor final : public skin_editor {
public:
    explicit gate_editor(plugin_effect& shown) : skin_editor(shown, color::from_hls(hue, 0.5f, 0.75f)) {
        // Two groups of 3 columns take 6 of the 7, which leaves one free between them for the
        // state panel.
        fit_group({7, 2});
    }

private:
    void build_content() override {
        const int group_width = add_group(detector_group, margin()).bounds().width();
        // Placed from the right edge with the detector group's width, so a change to either
        // group's column count must be matched in the other.
        add_group(envelope_group, {content().bounds().width() - group_width - margin().x, margin().y});
        // on_idle follows all the pointers in leds_ without a check, so each indicator needs its
        // LED assigned here.
        leds_[above_threshold] = &add_knob_led(threshold, "led green", "threshold");
        leds_[above_close_threshold] = &add_knob_led(hysteresis, "led yellow", "hysteresis");
        leds_[holding] = &add_knob_led(detector_hold, "led green", "hold");

        box& panel = add_state_panel();
        // At a scale of 1 the rows are centred at heights 9, 25 and 41, inside a panel 50 high.
        const auto center = [&](int row) {
            return point{metrics_.scale(17) / 2, metrics_.scale(16 * row) + metrics_.scale(18) / 2};
        };
        leds_[on] = &add_led(panel, center(0), "led green", "on");
        leds_[held_by_hysteresis] = &add_led(panel, center(1), "led yellow", "hold");
        leds_[off] = &add_led(panel, center(2), "led red", "off");
    }

    // In the middle of the window, with a shadow along two edges.
    box& add_state_panel() {
        const rect cell = centered(metrics_.scale(metrics_.widget_size), content().bounds().size());
        box& panel = content().add<box>(centered(metrics_.scale(point{17, 50}), cell.size()).moved(cell.origin()));
        panel.style.fill_color = color::from_hls(hue, 0.4f, 1);
        panel.style.shading = box_shading::tl_gradient;
        panel.style.border_shown = true;
        panel.style.border_color = color::from_hls(hue, 0.15f, 1);

        // Strips one unit thick, just past the right and bottom edges of the 17 by 50 panel.
        for (const rect& edge : {rect{17, 1, 18, 50}, rect{1, 50, 18, 51}}) {
            box& shadow = panel.add<box>(metrics_.scale_rect(edge));
            shadow.style.fill_color = {};
            shadow.blend_steps.append(blend_step{.mode = blend_mode::transparent, .params = {60}});
        }
        return panel;
    }

    void on_idle() override {
        // One LED's timing stands for all six, so the status is read once per step. The brightness
        // arrives already eased by gate_effect.
        if (!leds_[above_threshold]->animation_due()) return;
        const auto values = read_status<indicator_count>(indicators);
        for (int i = 0; i < indicator_count; ++i) leds_[i]->set_value(values[i]);
    }

    std::array<led*, indicator_count> leds_{};
};

[[maybe_unused]] const effect_entry& entry = register_effect<gate_effect, gate_editor>();

}  // namespace
}  // namespace ko::gate
