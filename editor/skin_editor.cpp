// Construction, and the binding between controls and parameters. The layout operations are in skin_layout.cpp.
#include "editor/skin_editor.h"

#include "config/numbers.h"

namespace ko {

// The configuration is loaded first, because the metrics are read from it and the background
// colour is written into it. An error in the metrics is reported, and construction goes on.
skin_editor::skin_editor(plugin_effect& shown, color background) : effect_(shown) {
    load_config(config_);
    if (const std::string error = read_metrics(metrics_, config_); !error.empty()) report_config_error(error);
    load_resources();
    set_background_color(background);
}

// Also goes into the configuration, where the default knobs and switches take their colour from.
void skin_editor::set_background_color(color background) {
    background_ = background;
    // Converts the local copy in place, so background_ stays as given while r, g and b below hold
    // hue, lightness and saturation.
    background.to_hls();
    const auto number = [](float x) { return decimal_text(x, std::chars_format::general); };
    config_.set_child("background")
        .set_child("color",
                   "hls(" + number(background.r) + "," + number(background.g) + "," + number(background.b) + ")");
}

void skin_editor::build_layout() {
    // The texts are made once and kept when the window closes. Widgets hold pointers into them, so
    // they must not be replaced while a window is open.
    if (!texts_) {
        texts_ = init_text(config_, metrics_);
        factory_.configure();
    }
    create_content();
    build_content();
    // Controls got their values when they were bound, but read-outs are created empty and get
    // their first text here.
    for (int i = 0; i < effect_.parameter_count(); ++i) {
        if (read_outs_[i]) show_stored_value(i);
    }
}

void skin_editor::bind_to_parameter(control& target, int index) {
    const param_info& info = effect_.parameter_table()[index];
    target.id = index;
    target.on_change = [this](control& changed) { control_changed(changed); };
    // The range and the stepping go in before the value, which is on the parameter's own scale and
    // not from 0 to 1.
    target.set_range(info.min, info.max);
    target.set_integer(info.integer);
    target.set_default(info.default_value);
    target.set_value(shown_value(index));
    // There is one slot per parameter: of two controls bound to the same index, the later one
    // follows the parameter.
    controls_[index] = &target;
}

void skin_editor::control_changed(control& changed) { effect_.host()->automate(changed.id, changed.normalized()); }

void skin_editor::parameter_changed(int index, float normalized) {
    if (!effect_.has_parameter(index)) return;
    if (on_window_thread()) {
        show_parameter(index, normalized);
    } else {
        // Another thread leaves just a mark and drops the value, since catch_up() reads the
        // current one from the effect. Several changes thus merge into one update.
        unshown_ |= 1U << index;
    }
}

void skin_editor::catch_up() {
    // Reading and clearing are one atomic step, so a bit set during the loop waits for the next
    // call instead of being lost. A value of 5 updates parameters 0 and 2.
    const std::uint32_t changed = unshown_.exchange(0);
    for (int i = 0; i < effect_.parameter_count(); ++i) {
        if (changed >> i & 1) show_stored_value(i);
    }
}

void skin_editor::show_stored_value(int index) {
    show_parameter(index, effect_.parameter_table()[index].normalized(effect_.value(index)));
}

void skin_editor::show_parameter(int index, float normalized) {
    // A parameter that the layout does not place has a null control, and one without a read-out a
    // null text.
    if (control* shown = controls_[index]) {
        if (effect_.parameter_table()[index].integer) {
            shown->set_value(shown_value(index));
        } else {
            shown->set_normalized(normalized);
        }
    }
    if (read_outs_[index]) read_outs_[index]->set_text(effect_.parameter_display(index));
}

// A stepped control stands on the step that the effect plays, wherever between two the host left the value.
float skin_editor::shown_value(int index) const {
    return effect_.parameter_table()[index].integer ? static_cast<float>(effect_.step(index)) : effect_.value(index);
}

}  // namespace ko
