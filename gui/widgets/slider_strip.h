#pragma once

#include "gui/cache/cache_entry.h"
#include "gui/widgets/slider.h"

namespace ko {

// A switch drawn from a film strip with one frame for each whole value of its range.
class slider_strip : public slider {
public:
    explicit slider_strip(const rect& area, callback changed = {}, int control_id = -1);

    void paint(gui_window& window) override;

    // Both must be those of the cache's entry before the first paint, which fetches it.
    string strip_name;
    packed_color strip_color = 0;

private:
    void fetch_entry();

    slider_strip_entry* strip_ = nullptr;
};

}  // namespace ko
