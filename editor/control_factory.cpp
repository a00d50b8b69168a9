/*
 * Builds the knobs and switches of an editor from the "knob" and "switch" sections. Type "strip"
 * asks for a widget based on a cached bitmap strip; another type, or a lack of strips, gives a
 * widget that takes its colour from the configuration. configure() looks up the knob strip for all
 * later make_knob() calls, so it has to run before them, and again after a change to the "knob"
 * section. Switch strips are looked up anew for each switch.
 */
#include "editor/control_factory.h"

#include <cstdlib>

#include "config/numbers.h"
#include "config/readers.h"
#include "editor/color_specifier.h"
#include "editor/skin.h"
#include "gui/cache/bitmap_cache.h"
#include "gui/widgets/genknob.h"
#include "gui/widgets/slider_basic.h"
#include "gui/widgets/slider_strip.h"

namespace ko {
namespace {

constexpr point knob_size{39, 39};
constexpr point switch_size{32, 16};

bool wants_strip(const config_node& node) { return node.section("type").text() == "strip"; }

// The nearest in width among those of this name or, failing that, among all. Null when there is none.
template <class Entry>
const Entry* nearest_strip(bitmap_cache<Entry>& cache, string_ref name, int width) {
    const Entry* nearest = nullptr;
    int best_distance = 9000;
    for (const Entry* entry : cache.entries()) {
        const int distance = std::abs(entry->size.x - width);
        // For width 39, strips 32 and 48 wide are 7 and 9 away, so the 32 wins; on a tie the
        // earlier entry stays. Strips 9000 or more away are passed over.
        if (distance >= best_distance || !(name.is_null() || name.matches(entry->name))) continue;
        nearest = entry;
        best_distance = distance;
    }
    // The second pass has a null name, which lets every entry through, so the recursion goes one
    // level deep at most.
    return nearest || name.is_null() ? nearest : nearest_strip(cache, {}, width);
}

color read_color(const config_node& node) {
    // Opaque black unless the setting says otherwise. Errors are dropped, so a chain that breaks
    // off keeps the colour reached by then.
    color result{0, 0, 0, 1};
    std::string ignored;
    get_color(node, "color", result, ignored);
    return result;
}

}  // namespace

void control_factory::configure() {
    const config_node& node = config_.section("knob");
    knob_strip_ = nearest_strip(knob_strip_cache(), node.section("name").text_or("7spline"),
                                read_widget_size(node, knob_size, metrics_).x);
}

std::unique_ptr<control> control_factory::make_knob(point cell) const {
    const config_node& node = config_.section("knob");
    auto strip = wants_strip(node) ? make_knob_strip(cell, node) : nullptr;
    return strip ? std::move(strip) : make_genknob(cell, node);
}

std::unique_ptr<control> control_factory::make_switch(point cell) const {
    const config_node& node = config_.section("switch");
    auto strip = wants_strip(node) ? make_slider_strip(cell, node) : nullptr;
    return strip ? std::move(strip) : make_slider_basic(cell, node);
}

std::unique_ptr<control> control_factory::make_knob_strip(point cell, const config_node& node) const {
    if (!knob_strip_) return nullptr;
    // Sized by the strip itself: the configured width only served to choose it.
    auto made = std::make_unique<knob_strip>(place(cell, knob_strip_->size));
    // Without a "blank" entry the widget keeps its own default gap.
    if (const config_node* blank = node.find_child("blank"))
        made->gap = static_cast<float>(leading_decimal(blank->text()));
    made->strip_name = knob_strip_->name;
    made->strip_color = color(knob_strip_->color);
    made->frame_count = knob_strip_->frames;
    made->frame_multiplier = knob_strip_->turns;
    return made;
}

std::unique_ptr<control> control_factory::make_genknob(point cell, const config_node& node) const {
    auto made = std::make_unique<genknob>(place(cell, read_widget_size(node, knob_size, metrics_)));
    made->strip_color = read_color(node);
    std::string ignored;
    get_decimal(node, "blank", made->gap, sign_constraint::positive_or_zero, ignored);
    return made;
}

std::unique_ptr<control> control_factory::make_slider_strip(point cell, const config_node& node) const {
    const slider_strip_entry* entry = nearest_strip(slider_strip_cache(), node.section("name").text_or("slide_switch"),
                                                    read_widget_size(node, switch_size, metrics_).x);
    if (!entry) return nullptr;
    auto made = std::make_unique<slider_strip>(place(cell, entry->size));
    made->strip_name = entry->name;
    made->strip_color = entry->color;  // the cache finds a strip by its colour too
    return made;
}

std::unique_ptr<control> control_factory::make_slider_basic(point cell, const config_node& node) const {
    auto made = std::make_unique<slider_basic>(place(cell, read_widget_size(node, switch_size, metrics_)));
    made->track.style.fill_color = read_color(node);
    return made;
}

rect control_factory::place(point cell, point size) const {
    // Centred in a box of the scaled widget size, then moved: a 32 by 16 switch in a 48 by 48 box
    // lands 8 across and 16 down from `cell`.
    return centered(size, metrics_.scale(metrics_.widget_size)).moved(cell);
}

}  // namespace ko
