/*
 * Draws a cached bitmap through the widget's blend steps, either once or repeated over the bounds,
 * and draws nothing as long as there is no entry or its bitmap doesn't load.
 */
#include "gui/widgets/image.h"

#include "gui/cache/bitmap_cache.h"
#include "gui/widgets/painting.h"

namespace ko {

image::image(const rect& area, string_ref image_name) : widget(area, "image"), image_name_(image_name) {}

void image::fetch_entry() {
    if (!image_name_.is_null()) entry = image_cache().find_or_create(image_entry(image_name_));
}

void image::paint(gui_window& window) {
    if (!entry) fetch_entry();
    const bitmap* picture = entry ? entry->load() : nullptr;
    if (!picture) return;

    surface& target = window.surface();
    const scoped_blend_list blend(target, blend_steps);
    // Untiled, the area is just the picture's size and the loops run once. Tiled, a 40-pixel
    // picture in 100 pixels starts at 0, 40 and 80, and the clip cuts the last.
    const rect covered = tile ? bounds() : rect::at(bounds().origin(), picture->size());
    for (int y = covered.top; y < covered.bottom; y += picture->height())
        for (int x = covered.left; x < covered.right; x += picture->width())
            draw_frame(target, rect::at({x, y}, picture->size()), *picture, 0);
}

}  // namespace ko
