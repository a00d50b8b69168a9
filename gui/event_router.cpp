#include "gui/event_router.h"

namespace ko {

bool event_router::route(window_event event) {
    window_.window().refresh_modifiers();
    notice_lost_mouse();
    if (!open()) return false;

    switch (event) {
        case window_event::activate: release_capture(); return false;
        case window_event::key_down:
        case window_event::key_repeat:
        case window_event::key_up:
        case window_event::character: key(event); return false;
        case window_event::left_down:
        case window_event::left_double_click:
        case window_event::middle_down:
        case window_event::middle_double_click:
        case window_event::right_down:
        case window_event::right_double_click: return button_down();
        case window_event::left_up:
        case window_event::middle_up:
        case window_event::right_up: return button_up();
        case window_event::mouse_move: mouse_move(); return false;
        case window_event::wheel: return wheel(window_.input_state().wheel_steps);
        default: return false;
    }
}

// When another window takes the mouse in the middle of a drag, no button-up will come to end it.
void event_router::notice_lost_mouse() {
    if (!holds_mouse_ || window_.window().captured()) return;
    holds_mouse_ = false;
    deactivate_captured();
    hover(nullptr);
}

void event_router::key(window_event event) {
    const int key = window_.input_state().key;
    const auto send = [&](widget& target) {
        if (event == window_event::key_up) {
            target.key_up(window_, key);
        } else if (event == window_event::character) {
            target.key_char(window_, key);
        } else if (event == window_event::key_down || target.input.key_repeats) {
            target.key_down(window_, key);
        }
    };
    if (keyboard_handler_) send(*keyboard_handler_);
    if (const auto target = captured_; target && target->input.keys) send(*target);
}

bool event_router::button_down() {
    if (keyboard_handler_ && !window_.window().is_foreground()) keyboard_handler_->activate(window_);
    mouse_ = window_.input_state().position;

    bool handled = false;
    if (const auto target = captured_) {
        if (target->mouse_down(window_, mouse_) == press_result::refused) deactivate_captured();
    } else {
        handled = hit_test();
    }
    update_hover();
    return handled;
}

bool event_router::hit_test() {
    const auto lists = lists_();
    for (const auto& target : lists->controls()) {
        if (!target->is_under(mouse_) || !target->accepts_press(window_.input_state())) continue;
        if (!capture(target)) return false;

        const press_result result = target->mouse_down(window_, mouse_);
        if (result != press_result::captured && result != press_result::taken) deactivate_captured();
        if (result == press_result::captured || result == press_result::taken_once) hold_mouse();
        if (result != press_result::passed_on) return result != press_result::refused;
    }
    return false;
}

bool event_router::button_up() {
    bool handled = false;
    if (const auto target = captured_) {
        handled = target->mouse_up(window_, mouse_);
        if (!handled && !target->accepts_press(window_.input_state())) deactivate_captured();
    }
    update_hover();
    return handled;
}

void event_router::mouse_move() {
    mouse_ = window_.input_state().position;
    if (const auto target = captured_) target->mouse_move(window_, mouse_);
    update_hover();
}

bool event_router::wheel(float steps) {
    bool handled = false;
    const auto lists = lists_();
    for (const auto& target : lists->controls()) {
        if (!target->input.wheel || !target->is_under(mouse_)) continue;
        handled = capture(target) && target->wheel(window_, mouse_, steps);
        if (handled) break;
    }
    release_capture();
    return handled;
}

// False when the window has been closed meanwhile.
bool event_router::capture(const std::shared_ptr<widget>& target) {
    deactivate_captured();
    if (!open()) return false;
    captured_ = target;
    target->activate(window_);
    return open();
}

void event_router::deactivate_captured() {
    if (const auto former = std::exchange(captured_, nullptr)) former->deactivate(window_);
}

void event_router::release_capture() {
    deactivate_captured();
    update_hover();
}

void event_router::update_hover() {
    if (!open()) return;
    if (captured_) {
        if (captured_ != hovered_ && captured_->input.tracks_hover) hover(captured_);
        return;
    }
    if (hovered_ && hovered_->is_under(mouse_)) return;

    hover(nullptr);
    const auto lists = lists_();
    for (const auto& target : lists->controls()) {
        if (!target->input.tracks_hover || !target->is_under(mouse_)) continue;
        hover(target);
        if (target->input.hover_activates) capture(target);
        return;
    }
    if (holds_mouse_ && !window_.input_state().any_button()) {
        holds_mouse_ = false;
        window_.window().release_capture();
    }
}

void event_router::hover(const std::shared_ptr<widget>& target) {
    if (hovered_) hovered_->set_hovered(false);
    hovered_ = target;
    if (!hovered_) return;
    hovered_->set_hovered(true);
    hold_mouse();
}

void event_router::hold_mouse() {
    if (!open()) return;
    holds_mouse_ = true;
    window_.window().capture();
}

}  // namespace ko
