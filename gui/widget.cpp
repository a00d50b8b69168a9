#include "gui/widget.h"

namespace ko {

widget::widget(const rect& bounds, std::string_view kind)
    : tint(color::from_hls(0.6666667f, 0.625f, 0.75f)), bounds_(bounds), kind_(kind) {
    tint.a *= 0.5f;
    animation_timer_.start(frame_period_us);
}

widget::~widget() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void widget::set_bounds(const rect& bounds) {
    invalidate();
    bounds_ = bounds;
    invalidate();
}

void widget::move_by(point offset) {
    invalidate();
    shift(offset);
    invalidate();
}

void widget::shift(point offset) {
    bounds_ = bounds_.moved(offset);
    for (const auto& child : children_) child->shift(offset);
}

void widget::set_host(widget_host* host) {
    host_ = host;
    for (const auto& child : children_) child->set_host(host);
}

void widget::adopt(std::shared_ptr<widget> child) {
    child->parent_ = this;
    child->shift(bounds_.origin());
    child->set_host(host_);
    child->invalidate();
    children_.push_back(std::move(child));
}

widget* widget::find_child(string_ref name) const {
    for (const auto& child : children_) {
        if (child->name().matches(name)) return child.get();
    }
    return nullptr;
}

void widget::clear_children() {
    invalidate();
    // The root may hold on to a child for a while.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->set_host(nullptr);
    }
    children_.clear();
}

void widget::set_layer(paint_layer layer) {
    if (std::exchange(layer_, layer) != layer) invalidate();
}

void widget::set_visible(bool visible) {
    if (std::exchange(visible_, visible) != visible) invalidate();
}

void widget::set_animated(bool animated) {
    if (std::exchange(animated_, animated) != animated) invalidate();
}

void widget::set_hovered(bool hovered) {
    if (std::exchange(hovered_, hovered) != hovered) set_dirty();
}

void widget::invalidate() {
    if (host_) host_->invalidate(widget_bounds(*this));
}

bool widget::animation_due() {
    if (!animation_timer_.poll()) return false;
    const std::int64_t period_us = animation_timer_.period_us();
    frame_ratio_ =
        static_cast<float>(static_cast<double>(animation_timer_.elapsed_us()) / static_cast<double>(period_us));
    animation_timer_.start(period_us);
    return true;
}

bool widget::accepts_press(const input_state& state) const {
    const bool button = (state.left && input.left_button) || (state.middle && input.middle_button) ||
                        (state.right && input.right_button);
    return input.enabled && button && (state.double_click || !input.needs_double_click);
}

rect widget_bounds(const widget& top) {
    rect all = top.bounds();
    for (const auto& child : top.children()) {
        const rect part = widget_bounds(*child);
        if (!part.empty()) all = enclosing(all, part);
    }
    return all;
}

}  // namespace ko
