// The rEzovu's editor, and its registration.
#include "core/effect_list.h"
#include "editor/led_bar.h"
#include "editor/skin_editor.h"
#include "effects/rezovu/rezovu.h"

namespace ko::rezovu {
namespace {

// Left and Right sit half a cell off the columns of Mix and Feedback, at 0.5 and 1.5 against 0 and
// 1.
constexpr group_layout groups[] = {
    {"Delay",
     {3, 2},
     {knob_at(0, 1, mix), knob_at(0.5, 0, left), knob_at(1.5, 0, right), knob_at(1, 1, feedback),
      switch_at(2, 1, mode, " ,x,.|")}},
    {"Tone", {1, 2}, {knob_at(0, 0, high_cut), knob_at(0, 1, low_cut)}},
    {"Modulation", {2, 2}, {knob_at(0, 0, rate), knob_at(0, 1, width), knob_at(1, 0, depth), knob_at(1, 1, shape)}},
};

class rezovu_editor final : public skin_editor {
public:
    explicit rezovu_editor(plugin_effect& shown) : skin_editor(shown, color::from_hls(0.35f, 0.3f, 0.75f)) {
        fit_groups(groups);
    }

private:
    static constexpr int leds_per_side = 7;

    // The groups come first, since the LED and the meter attach to knobs that add_groups()
    // creates.
    void build_content() override {
        add_groups(groups);
        oscillator_led_ = &add_knob_led(rate, "led green", "LFO");
        add_level_meter(*control_of(left).parent());
    }

    // Two columns of LEDs between the two delay knobs.
    void add_level_meter(widget& group) {
        const rect area = enclosing(control_of(left).bounds(), control_of(right).bounds());
        // Children are placed relative to the group, so the group's origin is subtracted from the
        // area around the knobs.
        container& meter = group.add<container>(rect::at(area.origin() - group.bounds().origin(), area.size()));
        meter.set_name("vu");

        const point pitch = metrics_.scale(point{8, 7});
        // Starts 28 unscaled units below the middle and climbs 7 a step, so the seventh pair ends
        // 14 above it and index 0 is the lowest.
        point at{area.width() / 2 - pitch.x / 2, area.height() / 2 + 4 * pitch.y};
        for (int i = 0; i < leds_per_side; ++i, at.y -= pitch.y) {
            level_leds_[0][i] = &add_led(meter, at, "led green", "vul");
            level_leds_[1][i] = &add_led(meter, at + point{pitch.x, 0}, "led green", "vur");
        }
        meter.set_bounds(widget_bounds(meter));
    }

    void on_idle() override {
        // One LED's timer paces the whole display, so between its ticks neither status is read.
        if (!oscillator_led_->animation_due()) return;
        constexpr float leds_per_db = 1.0f / 6;
        const auto peaks = read_status<stereo>(peaks_status);
        for (int side = 0; side < stereo; ++side) {
            // One LED per 6 dB, full at 0 dB: a reading of -12 dB gives -2 + 7 = 5, and -42 dB
            // gives 0.
            light_leds(level_leds_[side], meter_db(peaks[side]) * leds_per_db + leds_per_side);
        }
        oscillator_led_->set_value(read_status<1>(oscillator_led_status)[0]);
    }

    std::array<std::array<led*, leds_per_side>, stereo> level_leds_{};  // from the bottom
    led* oscillator_led_ = nullptr;
};

[[maybe_unused]] const effect_entry& entry = register_effect<rezovu_effect, rezovu_editor>();

}  // namespace
}  // namespace ko::rezovu
