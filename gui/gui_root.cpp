#include "gui/gui_root.h"

#include <optional>

#include "core/lock.h"
#include "gui/event_router.h"
#include "gui/painter.h"

namespace ko {

// All that a root owns. Every call into it holds a reference, so it outlives a root that is destroyed meanwhile.
class gui_root::scene final : public widget_host, public std::enable_shared_from_this<scene> {
public:
    scene(const rect& bounds, gui_owner* owner) : root(bounds), owner_(owner) {
        root.set_name("root");
        root.set_host(this);
    }

    void open(native_handle parent, bool layered) {
        const auto on_event = [weak = weak_from_this()](ko::window&, window_event event) {
            const auto self = weak.lock();
            return self ? self->handle_event(event) : event_ignored;
        };
        window.emplace(root.bounds().size(), parent, on_event, layered);
        router.emplace(*window, [this] { return lists(); });
    }

    void close() {
        if (!router) return;
        router->deactivate_captured();
        window->window().destroy();
    }

    void set_full_redraw(bool on) override { painter_.set_full_redraw(on); }

    void invalidate(const rect& bounds) override {
        lists_.reset();
        painter_.invalidate(bounds);
    }

    void paint_now() override {
        if (!is_open()) return;
        const auto self = shared_from_this();
        const auto before_updates = lists();
        for (const auto& item : before_updates->animated) item->update();
        painter_.paint(*window, *lists());
    }

    void release_capture() override {
        const auto self = shared_from_this();
        if (router) router->release_capture();
    }

    int handle_event(window_event event) {
        if (!is_open()) return event_ignored;
        const auto self = shared_from_this();

        // A message box or a host's message loop inside a callback brings events in the middle of another.
        const bool nested = !busy_.try_acquire();
        std::optional<scoped_lock<busy_flag>> guard;
        if (!nested) guard.emplace(busy_, already_held{});

        if (event == window_event::paint) {
            if (!nested) paint_now();
            window->present(window->window().update_rect());
        } else if (event == window_event::timer) {
            owner_ ? owner_->on_timer() : paint_now();
        } else if (!nested && is_input(event) && router->route(event)) {
            return event_handled;
        }
        return event_ignored;
    }

    std::optional<gui_window> window;
    container root;
    std::optional<event_router> router;

private:
    static bool is_input(window_event event) { return event == window_event::activate || event >= window_event::focus; }

    bool is_open() { return router && window->window().created(); }

    std::shared_ptr<const widget_lists> lists() {
        if (!lists_) lists_ = std::make_shared<widget_lists>(root);
        return lists_;
    }

    gui_owner* owner_;
    std::shared_ptr<const widget_lists> lists_;  // null once the tree has changed
    painter painter_;
    busy_flag busy_;
};

gui_root::gui_root(const rect& bounds, native_handle parent, gui_owner* owner, bool layered)
    : scene_(std::make_shared<scene>(bounds, owner)) {
    if (parent) scene_->open(parent, layered);
}

gui_root::~gui_root() { scene_->close(); }

container& gui_root::root() { return scene_->root; }

gui_window* gui_root::window() { return scene_->window ? &*scene_->window : nullptr; }

void gui_root::paint() { scene_->paint_now(); }

int gui_root::handle_event(window_event event) { return scene_->handle_event(event); }

bool gui_root::wheel(float steps) {
    const auto held = scene_;
    return held->router && held->router->wheel(steps);
}

void gui_root::release_capture() { scene_->release_capture(); }

void gui_root::set_keyboard_handler(widget* handler) {
    if (scene_->router) scene_->router->set_keyboard_handler(handler);
}

const widget* gui_root::captured_widget() const { return scene_->router ? scene_->router->captured() : nullptr; }

}  // namespace ko
