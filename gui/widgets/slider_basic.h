#pragma once

#include "gui/widgets/box.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/text.h"

namespace ko {

// The switch or slider that needs no image: a translucent thumb over a labelled track.
class slider_basic : public slider {
public:
    explicit slider_basic(const rect& area, callback changed = {}, int control_id = -1);

    void paint(gui_window& window) override;

    color thumb_color{0.8f, 0.8f, 0.8f, 0.5f};
    box& track;   // the child "bg"
    text& label;  // its child "label"

private:
    rect thumb_rect() const;  // inclusive
};

}  // namespace ko
