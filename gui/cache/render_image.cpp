#include <algorithm>

#include "gfx/image_lookup.h"
#include "gfx/scaler.h"
#include "gui/cache/bitmap_cache.h"
#include "gui/cache/canvas.h"
#include "gui/cache/renderers.h"

namespace ko {
namespace {

float longer_side(point size) { return static_cast<float>(std::max(size.x, size.y)); }

}  // namespace

void load_indexed_entry(cache_entry& entry) { load_image(entry.resource_path, entry.pixels, false); }

void render_scaled_image(cache_entry& entry) {
    image_entry* original = image_cache().find_or_create(image_entry(entry.name), false);
    if (!original || original == &entry) return;
    const bitmap* source = original->load();
    if (!source || !entry.pixels.allocate(entry.size.x, entry.size.y)) return;

    if (source->size() == entry.size) entry.pixels = *source;
    if (longer_side(source->size()) == longer_side(entry.size)) return;

    canvas target(entry.pixels);
    scale_blit(target, target.bounds(), *source, longer_side(entry.size) / longer_side(source->size()), true);
    entry.save = true;
}

}  // namespace ko
