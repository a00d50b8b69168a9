#include "gui/gui_window.h"

#include <algorithm>
#include <stdexcept>

namespace ko {

gui_window::gui_window(point size, native_handle parent, ko::window::event_callback callback, bool layered)
    : window_(create_window(parent, "gui", std::move(callback), size,
                            layered ? window_kind::layered_popup : window_kind::child)) {
    if (!window_ || !window_->created()) throw std::runtime_error("The editor's window could not be created");
    surface_ = window_surface::create(window_->native_handle(), size);
    surface_->enable_drawing();
}

void gui_window::set_clip(const rect& area) {
    const auto column = [this](int x) { return std::max(0, std::min(x, surface_->width() - 1)); };
    const auto row = [this](int y) { return std::max(0, std::min(y, surface_->height() - 1)); };
    surface_->set_clip({column(area.left), row(area.top), column(area.right), row(area.bottom)});
}

void gui_window::present(const rect& bounds) {
    const rect shown = intersection(bounds, surface_->bounds());
    if (window_->created() && !shown.empty()) surface_->present_area(shown.inclusive());
}

}  // namespace ko
