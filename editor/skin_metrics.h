#pragma once

#include <string>

#include "config/config_node.h"
#include "core/geometry.h"

namespace ko {

// The measures of an editor's layout, in pixels before scaling.
struct skin_metrics {
    int header_height = 28;
    point header_padding{4, 2};
    point logo_offset{4, 3};
    bool title_shown = true;
    int title_height = 12;
    int title_offset = 4;
    int title_spacing = 4;
    rect group_padding{12, 4, 12, 12};
    point group_margin{12, 12};
    point widget_size{40, 40};
    int label_height = 12;
    point widget_spacing{12, 4};
    float gui_scale = 1;

    // To the nearest pixel, halves away from zero. The result stays within 16 bits.
    int scale(int metric) const;
    point scale(point metric) const { return {scale(metric.x), scale(metric.y)}; }
    rect scale_rect(const rect& metric) const;

    // In scaled pixels. Columns and rows may be fractional.
    point group_size(float columns, float rows) const;
    point cell_position(float column, float row) const;  // inside its group

    // Whether every editor's window and widgets would be neither empty nor too large.
    bool usable() const;

    friend bool operator==(const skin_metrics&, const skin_metrics&) = default;
};

// Reads the metrics that `root` sets, up to the first invalid one, and answers that one's message or the empty text.
// A value that would leave the metrics unusable is invalid.
std::string read_metrics(skin_metrics& metrics, const config_node& root);

}  // namespace ko
