/*
 * Keeps a window and its widgets in one gui_root that exists while the editor is open: open()
 * builds it once, further calls just show it, and close() destroys it.
 */
#include "editor/window_editor.h"

namespace ko {

int window_editor::open(native_handle parent) {
    if (!root_) {
        constexpr const char* name = "koguivst";
        root_ = std::make_unique<gui_root>(rect{0, 0, width(), height()}, parent, static_cast<gui_owner*>(this));
        try {
            root_->root().set_name(name);
            if (own_window()) own_window()->set_name(name);
            build_layout();
        } catch (...) {
            root_.reset();  // half an editor is worse than none
            throw;
        }
        window_thread_ = current_thread();
    }
    if (own_window()) own_window()->show();
    return 0;
}

void window_editor::close() {
    // Cleared before the window goes, so that on_window_thread() answers false during the
    // teardown.
    window_thread_ = 0;
    if (own_window()) own_window()->hide();
    root_.reset();
}

void window_editor::wheel(float delta) {
    if (!own_window()) return;
    own_window()->refresh_modifiers();
    root_->wheel(delta);
}

void window_editor::idle() {
    // Both the host and the timer come here; a pass that starts while another runs is dropped, not
    // queued.
    if (!root_ || !idling_.try_acquire()) return;
    const scoped_lock idling(idling_, already_held{});
    catch_up();
    on_idle();
    root_->paint();
}

native_handle window_editor::native_window() const { return own_window() ? own_window()->native_handle() : nullptr; }

window* window_editor::own_window() const { return root_ && root_->window() ? &root_->window()->window() : nullptr; }

}  // namespace ko
