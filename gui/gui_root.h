#pragma once

#include <memory>

#include "gui/widget.h"

namespace ko {

class gui_owner {
public:
    virtual ~gui_owner() = default;
    virtual void on_timer() = 0;
    virtual void parameter_changed(int index, float normalized) = 0;
};

// One window and its tree of widgets. It belongs to the window's thread.
//
// A host may close an editor from inside a control's callback, so the root may be destroyed at any moment. The native
// window then goes at once and nothing is called back any more, but the widgets live until the event is over.
// If the host destroys the parent window first, the root stays usable and paints nothing.
class gui_root : public gui_object {
public:
    // The window starts hidden; without a parent there is none. Throws when the system refuses it.
    gui_root(const rect& bounds, native_handle parent, gui_owner* owner = nullptr, bool layered = false);
    ~gui_root() override;

    container& root();
    gui_window* window();

    // Draws and presents what has changed.
    void paint();

    // What the window calls.
    int handle_event(window_event event);
    // Turns the control under the mouse.
    bool wheel(float steps);
    void release_capture();

    // It gets all keys. Null, or a widget that lives as long as the root.
    void set_keyboard_handler(widget* handler);
    const widget* captured_widget() const;

private:
    class scene;
    std::shared_ptr<scene> scene_;
};

}  // namespace ko
