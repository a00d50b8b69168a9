/*
 * Flattens a widget tree into one list for each paint layer, plus one of the animated widgets, in
 * a single recursive walk at construction; later changes to the tree don't reach the lists.
 */
#pragma once

#include <array>

#include "gui/widget.h"

namespace ko {

// The visible widgets below a root, in the order of painting.
struct widget_lists {
    explicit widget_lists(const widget& root) { collect(root); }

    std::array<widget::child_list, 3> layers;
    widget::child_list animated;

    const widget::child_list& controls() const { return layers[static_cast<int>(paint_layer::controls)]; }

private:
    void collect(const widget& parent) {
        for (std::size_t layer = 0; layer < layers.size(); ++layer) {
            for (const auto& child : parent.children()) {
                // Skipping a hidden widget skips its descendants too.
                if (!child->visible() || child->layer() != static_cast<paint_layer>(layer)) continue;
                layers[layer].push_back(child);
                if (child->animated()) animated.push_back(child);
                collect(*child);
            }
        }
    }
};

}  // namespace ko
