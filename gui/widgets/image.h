#pragma once

#include "gui/cache/cache_entry.h"
#include "gui/widget.h"
#include "gui/widgets/blend_list.h"

namespace ko {

// An image of the image cache, unscaled, from the widget's top-left corner.
class image : public widget {
public:
    explicit image(const rect& area, string_ref image_name = {});

    void paint(gui_window& window) override;

    blend_list blend_steps;
    bool tile = false;
    cache_entry* entry = nullptr;  // looked up by name at the first paint, unless it is set

private:
    void fetch_entry();

    string image_name_;
};

}  // namespace ko
