#pragma once

#include <array>
#include <atomic>
#include <span>

#include "core/plugin_effect.h"
#include "editor/control_factory.h"
#include "editor/layout.h"
#include "editor/skin.h"
#include "editor/window_editor.h"
#include "gui/widgets/box.h"
#include "gui/widgets/led.h"
#include "gui/widgets/text.h"

namespace ko {

// The base of every effect's editor: a header, and below it groups of controls that are bound to parameters, all in
// the look of the user's configuration. Rectangles and points are in scaled pixels, relative to the parent.
class skin_editor : public window_editor {
public:
    void parameter_changed(int index, float normalized) final;

protected:
    skin_editor(plugin_effect& shown, color background);

    // For a constructor: the host asks for the size before it opens the window.
    void set_content_size(point size);
    void fit_group(cells size);
    void fit_groups(std::span<const group_layout> groups);

    // Fills content() when the window opens.
    virtual void build_content() { build_generic_layout(); }
    // Moves a parameter's control and its read-out. Window thread, while open.
    virtual void show_parameter(int index, float normalized);
    void show_stored_value(int index);

    // The effect's readings for meters and LEDs.
    template <std::size_t Count>
    std::array<float, Count> read_status(int index) {
        std::array<float, Count> values{};
        effect_.status_value(index, values);
        return values;
    }

    widget& content() const { return *content_; }
    control& control_of(int parameter) const { return *controls_[parameter]; }
    point margin() const { return metrics_.scale(metrics_.group_margin); }
    point group_size(cells size) const { return metrics_.group_size(size.columns, size.rows); }

    // One control per parameter, in a centred row.
    void build_generic_layout();
    // Side by side.
    void add_groups(std::span<const group_layout> groups);
    box& add_group(const group_layout& layout, point origin, caption_mode caption = caption_mode::shown);
    box& add_centered_group(const group_layout& layout);
    control& add_param_control(widget& group, const control_layout& layout);
    void add_switch_labels(control& target, std::string_view labels);

    led& add_led(widget& parent, point center, const char* color_name, const char* node_name);
    led& add_knob_led(int parameter, const char* color_name, const char* node_name);

    enum class placement { left, centered };
    text& add_text(widget& parent, const char* caption, const char* node_name, point origin, const font& face);
    // A height of 0 fits the font.
    text& add_text_display(widget& parent, const char* node_name, point size, point offset, placement place);
    // The parameter's text, under its control's label.
    void add_read_out(int parameter);

    plugin_effect& effect_;
    skin_metrics metrics_;

private:
    void build_layout() final;
    void catch_up() final;

    void set_background_color(color background);
    void create_content();
    box& build_chrome(widget& parent);
    void add_header(widget& parent);
    void bind_to_parameter(control& target, int index);
    float shown_value(int index) const;
    void control_changed(control& changed);

    config_node config_{"zfx"};
    color background_;
    std::optional<skin_texts> texts_;  // from the first opening on
    control_factory factory_{config_, metrics_};

    // Valid while the window is open.
    widget* content_ = nullptr;
    std::array<control*, effect::max_parameters> controls_{};
    std::array<text*, effect::max_parameters> read_outs_{};

    std::atomic<std::uint32_t> unshown_ = 0;  // one bit per parameter that another thread has changed
};

}  // namespace ko
