#pragma once

#include <vector>

#include "gui/widget_lists.h"

namespace ko {

// Keeps a window's picture up to date by painting only what has changed.
class painter {
public:
    void set_full_redraw(bool on) { full_redraw_ = on; }
    void invalidate(const rect& bounds);
    void paint(gui_window& window, const widget_lists& lists);

private:
    bool full_redraw_ = true;
    rect pending_;
};

// Joins rectangles that meet or touch, in a single sweep.
void merge_dirty_rects(std::vector<rect>& rects);

}  // namespace ko
