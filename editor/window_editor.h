#pragma once

#include <memory>

#include "core/host_editor.h"
#include "core/lock.h"
#include "core/relaxed.h"
#include "gui/gui_root.h"

namespace ko {

// An editor's window: made with all its widgets when the host opens it, and gone when the host closes it.
class window_editor : public host_editor, private gui_owner {
public:
    int open(native_handle parent) override;
    void close() override;
    void wheel(float delta) override;
    void idle() override;

    native_handle native_window() const;
    gui_root* root() const { return root_.get(); }  // null while closed

    void parameter_changed(int index, float normalized) override = 0;

protected:
    // Any thread may ask. False while closed.
    bool on_window_thread() const { return window_thread_ == current_thread(); }

    virtual void build_layout() = 0;
    virtual void on_idle() {}
    virtual void catch_up() {}  // with other threads, at the start of an idle pass

private:
    void on_timer() override { idle(); }
    window* own_window() const;

    std::unique_ptr<gui_root> root_;
    relaxed<thread_id> window_thread_;
    busy_flag idling_;
};

}  // namespace ko
