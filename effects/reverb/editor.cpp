// The Reverb's editor, and its registration.
#include "core/effect_list.h"
#include "editor/skin_editor.h"
#include "effects/reverb/reverb.h"

namespace ko::reverb {
namespace {

// A row of two controls sits at columns 0.5 and 1.5, which centres it against a row of three at 0,
// 1 and 2.
constexpr group_layout groups[] = {
    {"Diffuse",
     {2, 3},
     {knob_at(0, 0, diffuse_density), knob_at(0, 1, diffuse_spread), knob_at(0, 2, diffuse_distribution),
      knob_at(1, 0.5, diffuse_delay), switch_at(1, 1.5, diffuse_direction, "<,>")}},
    {"Mod", {1, 3}, {knob_at(0, 0.5, rate), knob_at(0, 1.5, depth)}},
    {"Tail",
     {4, 3},
     {switch_at(0, 0.5, algorithm, "A,B"), switch_at(0, 1.5, tail_direction, "<,>"), knob_at(1, 0, tail_size),
      knob_at(1, 1, tail_decay), knob_at(1, 2, tail_diffuse), knob_at(2, 0, tail_density), knob_at(2, 1, tail_spread),
      knob_at(2, 2, tail_distribution), knob_at(3, 0.5, high_cut), knob_at(3, 1.5, low_cut)}},
    {"Echo", {1, 3}, {knob_at(0, 0.5, echo_delay), knob_at(0, 1.5, echo_feedback)}},
    {"Output",
     {2, 3},
     {knob_at(0, 0.5, band_frequency), knob_at(0, 1.5, band_width), knob_at(1, 0, mix), knob_at(1, 1, stereo_width),
      knob_at(1, 2, gain)}},
};

class reverb_editor final : public skin_editor {
public:
    explicit reverb_editor(plugin_effect& shown) : skin_editor(shown, color::from_hls(0.62f, 0.4f, 0.75f)) {
        fit_groups(groups);
    }

private:
    void build_content() override {
        add_groups(groups);
        mod_led_ = &add_knob_led(rate, "led red", "mod led");
        echo_led_ = &add_knob_led(echo_delay, "led red", "echo led");
    }

    void on_idle() override {
        // The mod LED's timer paces both LEDs.
        if (!mod_led_->animation_due()) return;
        mod_led_->set_value(read_status<1>(mod_led_status)[0]);
        // The effect clears this status as it answers, so each flash is seen by one read only.
        if (read_status<1>(echo_led_status)[0] != 0) {
            echo_led_->set_value(1);
        } else if (echo_led_->value() > 0.01f) {
            // Fades from 1 through 0.7 and 0.49, and after 13 updates falls under 0.01, where it
            // is left alone.
            echo_led_->set_value(echo_led_->value() * 0.7f);
        }
    }

    // Both are null until build_content() has run, and on_idle() uses them unchecked, so it must
    // come later.
    led* mod_led_ = nullptr;
    led* echo_led_ = nullptr;
};

// Kept for its initialiser, which registers the effect together with its editor; nothing here
// reads it.
[[maybe_unused]] const effect_entry& entry = register_effect<reverb_effect, reverb_editor>();

}  // namespace
}  // namespace ko::reverb
