// The elements of an editor. They belong to the window's thread.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "core/interval_timer.h"
#include "core/text.h"
#include "gfx/color.h"
#include "gui/gui_window.h"
#include "gui/widget_host.h"

namespace ko {

class gui_object {
public:
    gui_object() = default;
    gui_object(const gui_object&) = delete;
    gui_object& operator=(const gui_object&) = delete;
    virtual ~gui_object() = default;
};

// In the order of painting. Only the middle one gets the mouse.
enum class paint_layer { background, controls, overlay };

enum class press_result {
    refused,     // and no other widget is asked
    captured,    // the widget keeps the mouse, also outside the window
    taken,       // the widget keeps the mouse inside the window
    passed_on,   // to the next widget under the mouse
    taken_once,  // the widget hears no more of this press
};

struct input_flags {
    bool enabled = true;
    bool left_button = false;
    bool middle_button = false;
    bool right_button = false;
    bool needs_double_click = false;
    bool wheel = true;
    bool keys = false;
    bool key_repeats = false;
    bool tracks_hover = false;
    bool hover_activates = false;  // hovering captures the widget too

    void accept_all_buttons() { left_button = middle_button = right_button = true; }
};

class widget : public gui_object {
public:
    using child_list = std::vector<std::shared_ptr<widget>>;  // oldest first

    explicit widget(const rect& bounds, std::string_view kind = {});
    ~widget() override;

    input_flags input;
    color tint;  // while hovered
    int id = -1;
    bool transparent = true;  // what lies below is painted first

    std::string_view kind() const { return kind_; }
    string_ref name() const { return name_; }
    void set_name(string_ref name) { name_ = string(name); }  // its case rule holds for find_child()

    // In window coordinates, once the widget is in the tree.
    const rect& bounds() const { return bounds_; }
    void set_bounds(const rect& bounds);  // the children stay where they are
    void move_by(point offset);           // the children move along
    // For the mouse, the right and bottom edges count as inside.
    bool is_under(point mouse) const { return bounds_.exclusive().contains(mouse); }

    widget_host* host() const { return host_; }
    void set_host(widget_host* host);  // of the whole subtree
    widget* parent() const { return parent_; }
    const child_list& children() const { return children_; }
    widget* find_child(string_ref name) const;
    void clear_children();

    // The child comes with bounds relative to this widget, and is moved there with all its descendants.
    template <class Widget>
    Widget& add_child(std::unique_ptr<Widget> child) {
        Widget& added = *child;
        adopt(std::move(child));
        return added;
    }
    template <class Widget, class... Arguments>
    Widget& add(const rect& bounds, Arguments&&... arguments) {
        return add_child(std::make_unique<Widget>(bounds, std::forward<Arguments>(arguments)...));
    }

    // These setters see to the repainting.
    paint_layer layer() const { return layer_; }
    void set_layer(paint_layer layer);
    bool visible() const { return visible_; }
    void set_visible(bool visible);
    bool animated() const { return animated_; }
    void set_animated(bool animated);
    bool hovered() const { return hovered_; }
    void set_hovered(bool hovered);

    bool dirty() const { return dirty_; }
    void set_dirty(bool dirty = true) { dirty_ = dirty; }

    static constexpr std::int64_t frame_period_us = 33333;

    // True once a period has passed since it last was: a frame, unless restarted with another period. frame_ratio()
    // then tells how many periods have passed; however many, the next one starts now.
    bool animation_due();
    float frame_ratio() const { return frame_ratio_; }
    void restart_animation(std::int64_t period_us) { animation_timer_.start(period_us); }

    bool accepts_press(const input_state& state) const;

    // The clip is set, and never reaches beyond the widget.
    virtual void paint(gui_window&) {}
    virtual void update() {}  // before every paint, if animated

    virtual bool key_down(gui_window&, int /*key*/) { return false; }
    virtual bool key_up(gui_window&, int /*key*/) { return false; }
    virtual bool key_char(gui_window&, int /*character*/) { return false; }
    virtual press_result mouse_down(gui_window&, point /*mouse*/) { return press_result::refused; }
    virtual bool mouse_up(gui_window&, point /*mouse*/) { return false; }  // true to stay captured
    virtual bool mouse_move(gui_window&, point /*mouse*/) { return false; }
    virtual bool wheel(gui_window&, point /*mouse*/, float /*steps*/) { return false; }

    // It became the captured widget, or stopped being that.
    virtual void activate(gui_window&) {}
    virtual void deactivate(gui_window&) {}

protected:
    void set_kind(std::string_view literal) { kind_ = literal; }

private:
    void adopt(std::shared_ptr<widget> child);
    void shift(point offset);
    void invalidate();

    rect bounds_;
    std::string_view kind_;
    string name_;
    widget_host* host_ = nullptr;
    widget* parent_ = nullptr;
    child_list children_;
    interval_timer animation_timer_;
    float frame_ratio_ = 0;
    paint_layer layer_ = paint_layer::background;
    bool dirty_ = false;
    bool visible_ = true;
    bool hovered_ = false;
    bool animated_ = false;
};

class container : public widget {
public:
    explicit container(const rect& bounds) : widget(bounds, "container") {}
};

// The widget's own bounds, widened by those of its descendants that are not empty.
rect widget_bounds(const widget& top);

}  // namespace ko
