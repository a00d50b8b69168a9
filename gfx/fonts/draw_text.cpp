/*
 * Draws a line of text by blitting each glyph from the font's sheet, tinted with the colour, while
 * a pen moves right by the font's advances.
 */
#include "gfx/fonts/font_list.h"
#include "gfx/surface.h"

namespace ko {

void surface::draw_text(point origin, std::string_view text, packed_color c, const font* face, int length) {
    if (length < 0) return;
    if (length == 0 || length > std::ssize(text)) length = static_cast<int>(text.size());
    const font& used = face ? *face : font_ ? *font_ : default_font();
    // Measured over the whole text, even when `length` cuts it short.
    const int right_limit = origin.x + used.string_width(text);

    const scoped_blend over(*this, blend_mode::sourcealpha);
    const scoped_blend tint(*this, blend_mode::colorize, c);
    // advance() sees the whole text too, so the last character drawn is still spaced for its
    // successor.
    for (int i = 0, pen = origin.x; i < length; pen += used.advance(text, i++)) {
        const point size = {used.glyph_width(text[i]), used.line_height()};
        const rect glyph = rect::at({pen + used.leading(text[i]), origin.y}, size);
        // Blanks have no width, so they end here and just move the pen.
        if (glyph.empty() || glyph.right < origin.x) continue;
        if (glyph.left > right_limit) break;
        blit(glyph.inclusive(), used.sheet.pixels(), used.sheet.size(), {used.glyph_x(text[i]), 0});
    }
}

}  // namespace ko
