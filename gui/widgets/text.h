#pragma once

#include <cstddef>

#include "core/text.h"
#include "gfx/fonts/font.h"
#include "gui/control.h"

namespace ko {

enum class alignment { start, end, centre };  // start is left or top

struct text_style {
    void set_defaults();  // for all but the underline

    color text_color{1, 1, 1, 1};
    bool text_shown = true;
    color border_color{1, 1, 1, 1};
    bool border_shown = false;
    color background_color{1, 1, 1, 1};
    bool background_shown = false;
    color underline_color{1, 1, 1, 1};
    bool underline_shown = false;
    alignment horizontal = alignment::centre;
    alignment vertical = alignment::centre;
    point shadow_offset{1, 1};
    color shadow_color{0, 0, 0, 0.5f};
    bool shadow_shown = true;
    point text_offset{};
};

// One line of text. A form feed followed by three bytes, red, green and blue, colours what comes after it.
class text : public control {
public:
    explicit text(const rect& area, string_ref initial = {}, callback changed = {}, int control_id = -1);

    string_ref content() const { return content_; }

    // Keeps at most `limit` characters, unless that is 0. Linked texts get all of them.
    void set_text(string_ref new_content, std::size_t limit = 0);

    void paint(gui_window& window) override;

    text_style own_style;
    const text_style* style = &own_style;  // or a shared one that outlives the widget
    const font* face = nullptr;            // null stands for the default font

private:
    string content_;
};

}  // namespace ko
