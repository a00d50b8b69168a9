/*
 * Loads fonts from hand-made metrics and a one-row sheet, then checks measured widths and drawn
 * pixels. test_font builds the font, and drawn renders text into a strip of 12 pixels shown as
 * characters. The last test loads the built-in font from its archive after renaming the entries.
 */
#include <gtest/gtest.h>

#include "config/zarc.h"
#include "gfx/bitmap_surface.h"
#include "gfx/codecs/tga.h"
#include "gfx/fonts/font_list.h"

namespace ko {
namespace {

// The widths 1, 2, 3 and 1 of ?, A, V and } add up to the 7 pixels of the sheet. Glyphs lie there
// in character order, not in the order listed, so } starts at 1 + 2 + 3 = 6. The line for B has a
// number too many and gives it no width.
constexpr std::string_view metrics =
    "name = Test 1\r\nascent=19\nspace = 4\n\n"
    "width {\n? 1\n} 1\nA 2\nV 3\nB 9 9\n}\n"
    "leading {\nV 1\n}\n"
    "kerning {\nAV-2\nVA\nA";

// Its sheet is one row of seven pixels, of which the last but one is blank.
font test_font(std::string_view text = metrics) {
    bitmap sheet(7, 1);
    sheet.or_pixels(0xff123456);
    sheet.row(0)[5] = 0;
    const byte_buffer tga = tga_encode_rle(sheet, true);
    resource_node directory;
    // The entries refer to bytes held by tga and text, which must outlive the call to load_font.
    directory.append_child() = {.name = "bitmap", .data = tga};
    directory.append_child() = {.name = "fontx", .data = as_bytes(text)};
    font result;
    load_font(result, directory);
    return result;
}

// A length of 0 draws the whole text and a negative one nothing. The text starts at column 1.
std::string drawn(const font& face, std::string_view text, int length = 0) {
    bitmap_surface target({12, 1});
    target.begin_draw();
    target.set_font(&face);
    target.draw_text({1, 0}, text, 0xffff0000, nullptr, length);
    std::string picture;
    for (const packed_color pixel : target.pixels()) picture += red_of(pixel) > 250 ? '#' : '.';
    return picture;
}

TEST(font, reads_its_metrics_and_measures_text) {
    font face = test_font();
    EXPECT_EQ(face.name, "Test 1");
    EXPECT_EQ(face.ascent, 9);  // a value starts two characters after the "="
    EXPECT_EQ(face.glyph_x('}'), 6);
    // Loading keeps the sheet's alpha and drops its colour.
    EXPECT_EQ(face.sheet.row(0)[0], 0xff000000);
    // A glyph advances by its width and one pixel, which the last one does not count: AA is 3 + 2.
    // A tab is three spaces, 12 pixels.
    const std::pair<const char*, int> widths[] = {{"", 0},    {"A", 2},    {"AA", 5},   {"AV", 5}, {"VA", 6},
                                                  {"A A", 9}, {"\tA", 14}, {"\xc8", 1}, {"}", 1},  {"B", 0}};
    for (const auto& [text, width] : widths) EXPECT_EQ(face.string_width(text), width) << text;
    // Cut by length, the second A counts its full advance, so 3 + 3.
    EXPECT_EQ(face.string_width("AAA", 2), 6);

    face.cell_width = 8;
    // Two cells and a tab of three: 5 * 8.
    EXPECT_EQ(face.string_width("AV\t"), 40);
    // 3 before the glyph, its own 3 and 2 after it fill the cell of 8.
    EXPECT_EQ(face.leading('V'), 3);
    EXPECT_EQ(face.trailing('V'), 2);
}

TEST(font, draws_glyphs_at_their_advances) {
    const font face = test_font();
    EXPECT_EQ(drawn(face, "AV ?"), ".####......#");
    EXPECT_EQ(drawn(face, "A?A", 2), ".##.#.......");
    EXPECT_EQ(drawn(face, "A", -1), "............");
}

TEST(font, draws_nothing_from_outside_its_sheet) {
    // The oversized width shows the sheet's seven pixels once and reads nothing past them.
    EXPECT_EQ(drawn(test_font("name = x\nwidth {\nA 99999999999\nB 5\n}"), "AB"), ".#####.#....");
    EXPECT_EQ(drawn(test_font("name = x\nwidth {\nA -50\nB 5\n}"), "B"), "............");
}

TEST(font, recognises_compressed_entries_under_neutral_names) {
    resource_node directory;
    zarc_read_dir(default_font_data(), directory);
    font face;
    directory.find_child("bitmap.lzw")->name = "bitmap";
    directory.find_child("x.lzw")->name = "other";
    load_font(face, directory);
    EXPECT_FALSE(face.loaded);

    directory.find_child("other")->name = "fontx";
    load_font(face, directory);
    EXPECT_EQ(face.name, "Tahoma 11");
    EXPECT_EQ(face.line_height(), 11);
    // The last glyph ends exactly where the sheet does.
    EXPECT_EQ(face.glyph_x('~') + face.glyph_width('~'), face.sheet.width());
}

}  // namespace
}  // namespace ko
