#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/bitmap.h"

namespace ko {

struct resource_node;

struct glyph_metrics {
    int leading = 0;  // blank columns before the glyph
    int width = 0;
    int trailing = 0;  // and after it
};

// A bitmap font of one size. Its sheet holds the glyphs '!' to '~' side by side, as coverage in the alpha channel.
// Space and tab only advance; every other character stands as '?'.
struct font {
    static constexpr char first_glyph = '!';
    static constexpr char last_glyph = '~';
    static constexpr int tab_spaces = 3;

    int line_height() const { return sheet.height(); }
    int glyph_width(char c) const;
    int glyph_x(char c) const;
    int leading(char c) const;
    int trailing(char c) const;
    int kerning(char c, char next) const;

    // From the pen position of text[index] to that of the character after it.
    int advance(std::string_view text, std::size_t index) const;

    // The width of the first `count` characters, or of all for 0. The gap after the text's last character is left out.
    int string_width(std::string_view text, std::size_t count = 0) const;

    static constexpr std::size_t kerning_index(unsigned char c, unsigned char next) { return next * 256u + c; }

    std::string name;
    std::string folder;  // of a file on disk that is loaded on first use
    int ascent = 0;
    int descent = 0;
    int space_advance = 1;
    int cell_width = 0;  // 0 in a proportional font
    bitmap sheet;
    std::array<int, 256> positions{};
    std::array<glyph_metrics, 256> glyphs{};
    std::vector<std::int8_t> kerning_pairs;  // empty until loaded
    bool loaded = false;
};

// Leaves the font as it was when the directory lacks the sheet or the metrics.
void load_font(font& out, const resource_node& directory);

// From the bytes of a font file.
void load_font_from_memory(font& out, byte_span data);

}  // namespace ko
