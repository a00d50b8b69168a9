#include "gui/painter.h"

namespace ko {
namespace {

bool touch(const rect& a, const rect& b) {
    return a.right >= b.left && b.right >= a.left && a.bottom >= b.top && b.bottom >= a.top;
}

// Nothing below the widget `opaque` needs painting. Without one, the area starts out blank, so that translucent widgets
// do not pile up on their own earlier pictures.
void paint_region(gui_window& window, const widget_lists& lists, const rect& bounds, const widget* opaque = nullptr) {
    surface& target = window.surface();
    const rect area = intersection(bounds, target.bounds());
    if (area.empty() || target.begin_draw()) return;
    if (!opaque) target.fill_rect(area.inclusive(), 0);

    for (const auto& layer : lists.layers) {
        for (const auto& item : layer) {
            if (item.get() == opaque) opaque = nullptr;
            const rect part = intersection(item->bounds(), area);
            if (opaque || part.empty()) continue;
            window.set_clip(part.inclusive());
            item->paint(window);
            if (part == intersection(item->bounds(), target.bounds())) item->set_dirty(false);
        }
    }
    target.end_draw();
}

}  // namespace

void painter::invalidate(const rect& bounds) {
    if (!bounds.empty()) pending_ = pending_.empty() ? bounds : enclosing(pending_, bounds);
}

void painter::paint(gui_window& window, const widget_lists& lists) {
    if (std::exchange(full_redraw_, false)) {
        pending_ = {};
        paint_region(window, lists, window.surface().bounds());
        window.present(window.surface().bounds());
        return;
    }

    std::vector<rect> dirty_rects;
    std::vector<rect> unpainted;
    for (const auto& layer : lists.layers) {
        for (const auto& item : layer) {
            if (!item->dirty()) continue;
            if (item->transparent)
                unpainted.push_back(item->bounds());
            else
                paint_region(window, lists, item->bounds(), item.get());
            item->set_dirty(false);
            dirty_rects.push_back(item->bounds());
        }
    }
    if (!pending_.empty()) {
        unpainted.push_back(pending_);
        dirty_rects.push_back(std::exchange(pending_, {}));
    }

    // The LEDs of a meter overlap: one by one, each pixel would be painted several times over.
    merge_dirty_rects(unpainted);
    for (const rect& area : unpainted) paint_region(window, lists, area);

    merge_dirty_rects(dirty_rects);
    for (const rect& area : dirty_rects) window.present(area);
}

void merge_dirty_rects(std::vector<rect>& rects) {
    for (rect& kept : rects) {
        for (rect& other : rects) {
            if (&other == &kept || kept.empty() || other.empty() || !touch(kept, other)) continue;
            kept = enclosing(kept, std::exchange(other, {}));
        }
    }
    std::erase_if(rects, [](const rect& area) { return area.empty(); });
}

}  // namespace ko
