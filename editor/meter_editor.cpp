/*
 * Shows an effect's levels on a three-row LED meter beside its controls. The constructor sizes the
 * window, build_content() makes the controls and then the meter, and on_idle() afterwards polls
 * the effect, with one timer for the LEDs and another for the figures. db_per_led_ ties the parts
 * together: recolor_meter() derives colours, tick labels and decay from it, and on_idle() divides
 * by it, so a new scale has to be followed by recolor_meter().
 */
#include "editor/meter_editor.h"

#include <algorithm>

#include "core/curves.h"
#include "editor/led_bar.h"
#include "gui/widgets/region.h"

namespace ko {
namespace {

constexpr int text_period_us = 200'000;
constexpr int leds_per_tick = 6;

// Takes the louder channel, so gains of 0.5 and 0.25 read "-6.0 dB". The limit equals the bias
// inside meter_db(), below which the figure would settle near -400 dB.
std::string decibel_text(std::array<float, stereo> gains) {
    const float larger = std::max(gains[0], gains[1]);
    return larger > 1e-20f ? format("%0.1f dB", meter_db(larger)) : "-inf dB";
}

}  // namespace

// `layout` is kept by reference until the window opens, so it must outlive the editor.
meter_editor::meter_editor(metered_effect& shown, color background, const group_layout& layout, float db_per_led)
    : skin_editor(shown, background), metered_(shown), layout_(layout), db_per_led_(db_per_led) {
    metrics_.title_shown = false;
    fit_group(layout.size);
}

void meter_editor::build_content() {
    box& group = add_group(layout_, margin(), caption_mode::hidden);
    for (const control_layout& placed : layout_.controls) {
        if (placed.kind == control_kind::knob) add_read_out(placed.parameter);
    }
    add_meter(group);
    // This one LED and the level text serve as the timers for the whole meter, so they can be
    // started only after add_meter() has set the pointers.
    level_leds_[0][0]->restart_animation(widget::frame_period_us);
    level_text_->restart_animation(text_period_us);
    recolor_meter();
}

void meter_editor::add_meter(widget& group) {
    const point led_size = metrics_.scale(point{17, 17});
    const int pitch = metrics_.scale(7);
    const int second_row = metrics_.scale(9);
    const point tick_size = metrics_.scale(point{20, 14});
    const point size{(led_count - 1) * pitch + led_size.x, 2 * second_row + led_size.y + tick_size.y};
    const int bottom = group.bounds().height() - metrics_.scale(metrics_.group_padding.bottom) / 2;

    region& meter = group.add<region>(
        rect::at({(group.bounds().width() - size.x) / 2, bottom - size.y}, size), [this](control&) { cycle_range(); },
        0);
    meter.mode = region_mode::click;

    for (int k = 0; k < led_count; ++k) {
        const auto led_at = [&](int y) { return &meter.add<led>(rect::at({k * pitch, y}, led_size), "led green"); };
        level_leds_[0][k] = led_at(0);
        level_leds_[1][k] = led_at(second_row);
        add_text_display(*level_leds_[1][k], "db", tick_size, {0, tick_size.y + 2}, placement::centered);
        // Column 30, the rightmost, gets index 0, so light_leds() fills this row from the right.
        gain_leds_[led_count - 1 - k] = led_at(led_size.y / 2 + tick_size.y + second_row);
    }

    const auto add_figure = [&](led& beside, const char* name, int y) {
        return &add_text_display(beside, name, {metrics_.scale(40), 0}, metrics_.scale(point{14, y}), placement::left);
    };
    level_text_ = add_figure(*level_leds_[0].back(), "level", 8);
    gr_text_ = add_figure(*gain_leds_.front(), "gr", 4);
}

void meter_editor::cycle_range() {
    // Steps 0.5, 1, 2, 3 and back to 0.5; a start of 1.5 goes to 2.
    db_per_led_ = db_per_led_ < 3 ? std::floor(db_per_led_) + 1 : 0.5f;
    recolor_meter();
}

void meter_editor::recolor_meter() {
    // At any scale, the level falls by ten LEDs in the meter's release time.
    metered_.set_meter_decay_ratio(db_to_gain(db_per_led_ * -10));

    for (int k = 0; k < led_count; ++k) {
        const int below_top = led_count - 1 - k;
        // The cast cuts toward zero: at 0.5 dB per LED, five LEDs below the top is -2.5, which
        // becomes -2 and stays red, while six below is -3 and turns yellow.
        const int db = -static_cast<int>(static_cast<float>(below_top) * db_per_led_);
        const color shade = named_color(db > -3 ? "led red" : db > -6 ? "led yellow" : "led green");
        for (const led_row& row : level_leds_) row[k]->set_color(shade);

        auto& tick = static_cast<text&>(*level_leds_[1][k]->find_child("db"));
        tick.set_visible(below_top % leds_per_tick == 0);
        if (tick.visible()) tick.set_text(format("%i", db));
    }
}

void meter_editor::on_idle() {
    if (level_leds_[0][0]->animation_due()) {
        const auto levels = read_status<stereo>(metered_effect::output_levels);
        for (int channel = 0; channel < stereo; ++channel) {
            // At 1 dB per LED, -5.5 dB gives 24.5: LEDs 0 to 23 are full and LED 24, labelled -6
            // if it has a tick, gets 0.5.
            light_leds(level_leds_[channel], (meter_db(levels[channel]) + (led_count - 1) * db_per_led_) / db_per_led_);
        }
        const float gain = std::ranges::min(read_status<stereo>(metered_effect::current_gains));
        // The more reduced channel counts. A gain of 0, which is also what read_status() starts
        // from, lights nothing instead of the full row.
        light_leds(gain_leds_, gain > 0 ? -meter_db(gain) / db_per_led_ : 0);
    }
    if (level_text_->animation_due()) {
        level_text_->set_text(decibel_text(read_status<stereo>(metered_effect::output_peaks)));
        gr_text_->set_text(decibel_text(read_status<stereo>(metered_effect::extreme_gains)));
    }
}

}  // namespace ko
