/*
 * Measures text for drawing and layout. An advance is made of leading, glyph width, trailing and
 * kerning, and a string's width is the sum of its advances. A nonzero cell width replaces the
 * font's own spacing.
 */
#include "gfx/fonts/font.h"

#include <algorithm>

namespace ko {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
int spaces(char c) { return c == '\t' ? font::tab_spaces : 1; }
// Where char is signed, bytes from 0x80 up are negative, and so become '?' as well.
std::size_t glyph_index(char c) { return c >= font::first_glyph && c <= font::last_glyph ? c : '?'; }

}  // namespace

int font::glyph_width(char c) const { return is_blank(c) ? 0 : glyphs[glyph_index(c)].width; }

int font::glyph_x(char c) const { return is_blank(c) ? 0 : positions[glyph_index(c)]; }

int font::leading(char c) const {
    if (is_blank(c)) return 0;
    // Centres the glyph: 5 columns in a cell of 8 get (8 - 5 + 1) / 2 = 2 before them, and
    // trailing() adds the 1 that is left.
    if (cell_width) return std::max(cell_width - glyph_width(c) + 1, 0) / 2;
    return glyphs[glyph_index(c)].leading;
}

int font::trailing(char c) const {
    if (cell_width) return spaces(c) * cell_width - leading(c) - glyph_width(c);
    return is_blank(c) ? spaces(c) * space_advance : glyphs[glyph_index(c)].trailing;
}

int font::kerning(char c, char next) const {
    return cell_width || kerning_pairs.empty() ? 0 : kerning_pairs[kerning_index(c, next)];
}

int font::advance(std::string_view text, std::size_t index) const {
    const char c = text[index];
    const bool is_last = index + 1 == text.size();
    if (is_last && !cell_width) return leading(c) + glyph_width(c);
    return leading(c) + glyph_width(c) + trailing(c) + (is_last ? 0 : kerning(c, text[index + 1]));
}

int font::string_width(std::string_view text, std::size_t count) const {
    if (count == 0 || count > text.size()) count = text.size();
    int width = 0;
    for (std::size_t i = 0; i < count; ++i) width += advance(text, i);
    return width;
}

}  // namespace ko
