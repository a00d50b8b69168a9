#pragma once

#include <list>
#include <memory>
#include <string_view>

#include "core/lock.h"
#include "gfx/fonts/font.h"

namespace ko {

// Editors on any thread share a list. Its lookups load font files on first use and answer only loaded fonts, which
// never change again and live as long as the list. They answer null when nothing matches.
class font_list {
public:
    void append(font added);

    // Takes one entry of the resources' "fonts" directory, unless it is no font file or its name is taken.
    void register_font(const resource_node& entry);

    const font* find_by_name(std::string_view name);

    // The proportional font of that face in which `reference` comes nearest to being `size` pixels wide.
    const font* find_similar(std::string_view face, float size, char reference);

    // The tallest proportional font of that face whose line height is within `size`, or else the smallest.
    const font* find(std::string_view face, float size);

private:
    font* named(std::string_view name);

    std::unique_ptr<lock> lock_ = create_lock();
    std::list<font> fonts_;
};

// Appends the built-in font and its fixed-pitch variant.
font_list& default_fonts(font_list& list);

// The font of last resort.
const font& default_font();

// The process-wide list that starts with the default fonts, and to which the editors add those of the resources.
font_list& editor_fonts();

// The built-in font file.
byte_span default_font_data();

}  // namespace ko
