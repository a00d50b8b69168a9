// What the editors take from the user's configuration and from the resources.
#pragma once

#include <string>
#include <string_view>

#include "config/config_node.h"
#include "editor/skin_metrics.h"
#include "gui/widgets/blend_list.h"
#include "gui/widgets/text.h"

namespace ko {

// Reads the user's configuration file, which is first written with the defaults when it is missing.
void load_config(config_node& root);
void report_config_error(const std::string& error);

// The first call in this library does the work, and the others wait for it.
void load_resources();

// The style must outlive the widget.
text& add_styled_text(widget& parent, const rect& area, string_ref node_name, string_ref content, const font& face,
                      const text_style& style);

struct text_look {
    const font* face;  // never null
    text_style style;

    // The look must outlive the widget.
    text& add_to(widget& parent, const rect& area, string_ref node_name, string_ref content) const {
        return add_styled_text(parent, area, node_name, content, *face, style);
    }
};

struct skin_texts {
    text_look normal;
    text_look small;    // labels of switches
    text_look large;    // captions of groups
    text_look header;   // the title
    text_look display;  // read-outs

    // A text in the captions' font takes their style, one in the title's font the title's, any other the normal style.
    // Where the title has no face of its own it falls back to the normal font, and the labels then look like the title.
    const text_style& style_of(const font& face) const {
        if (&face == large.face) return large.style;
        if (&face == header.face) return header.style;
        return normal.style;
    }
};

skin_texts init_text(const config_node& config, const skin_metrics& metrics);

// "mul(128),checker"
void parse_blend_steps(std::string_view steps, blend_list& out);

// The scaled "size" of a knob, switch or LED. One that is empty or too large to draw gives way to `default_size`.
point read_widget_size(const config_node& node, point default_size, const skin_metrics& metrics);

}  // namespace ko
