// The tables that an effect's editor is laid out from. Places and sizes are in cells, and may be fractional.
#pragma once

#include <initializer_list>

namespace ko {

struct cells {
    float columns;
    float rows;
};

enum class control_kind { knob, slide_switch };

struct control_layout {
    float column;
    float row;
    int parameter;
    control_kind kind;
    const char* labels = nullptr;  // of a switch: two or three, separated by commas
};

constexpr control_layout knob_at(float column, float row, int parameter) {
    return {column, row, parameter, control_kind::knob};
}

constexpr control_layout switch_at(float column, float row, int parameter, const char* labels = nullptr) {
    return {column, row, parameter, control_kind::slide_switch, labels};
}

constexpr const char* off_on = "Off,On";

struct group_layout {
    const char* caption;
    cells size;
    std::initializer_list<control_layout> controls;
};

enum class caption_mode { shown, hidden };

}  // namespace ko
