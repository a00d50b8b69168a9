/*
 * Takes the skin archive out of a built effect library as a Windows resource, unpacks it, and
 * draws its fonts and logos over a backdrop. Bright pixels are counted before and after each text
 * and logo, so one that loads but draws nothing still fails. The sheet's size and margin come
 * through the configuration parser and the expression evaluator, which tests those inside a
 * plug-in library's own skin setting.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "config/config_text.h"
#include "config/expression.h"
#include "config/readers.h"
#include "config/zarc.h"
#include "core/win32/wide_text.h"
#include "gfx/bitmap_surface.h"
#include "gfx/fonts/font.h"
#include "gfx/image_lookup.h"
#include "tests/support/pictures.h"
#include "tests/support/test_host.h"
#include "tests/support/win32/library_path.h"

namespace ko::test {
namespace {

byte_buffer archive_of_a_library() {
    const std::string path = library_path(built_effects().at(0));
    // Mapping the file as data runs none of the library's code, yet the resource functions still
    // work on it.
    HMODULE library = LoadLibraryExW(to_wide(path).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!library) return {};
    byte_buffer archive;
    if (HRSRC found =
            FindResourceExW(library, L"zarc", L"skins/standard", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US))) {
        // The pointer leads into the mapped library, so the bytes must be copied before
        // FreeLibrary.
        const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(library, found)));
        archive.assign(bytes, bytes + SizeofResource(library, found));
    }
    FreeLibrary(library);
    return archive;
}

// Only text and logos come near white.
auto bright_pixels(const surface& sheet) {
    // Green stands for brightness. The backdrop's gradient has at most 0x50 of it and the two
    // added shapes 0x20 each, so it reaches 0x90, or 144, and stays below 200.
    return std::ranges::count_if(sheet.pixels(), [](packed_color c) { return green_of(c) > 200; });
}

void draw_backdrop(surface& sheet) {
    sheet.draw_gradient_rect(sheet.bounds().inclusive(), false, 0xff405068, 0xff684050, 0xff182028, 0xff204030, false);
    const scoped_blend light(sheet, blend_mode::add);
    sheet.draw_round_rect({10, 180, 300, 215}, true, {12, 12, 12, 12}, 0xff202020);
    sheet.draw_circle(300, 200, 30, true, 0xff402000);
}

void draw_fonts(surface& sheet, const resource_node& fonts, point pen) {
    for (const resource_node& file : fonts.children) {
        font face;
        load_font_from_memory(face, file.data);
        // The file name must be the face's own name plus the extension, and that name must end in
        // the line height: "Tahoma 39" has to be 39 pixels high.
        EXPECT_EQ(face.name + ".zemufont", file.name);
        EXPECT_TRUE(face.name.ends_with(format(" %d", face.line_height()))) << file.name;
        // Counted afresh for each face, because the lines drawn before it stay on the sheet.
        const auto before = bright_pixels(sheet);
        sheet.draw_text(pen, "Frequency -12.5 dB, 440 Hz (AVTo)", 0xffffffff, &face);
        EXPECT_GT(bright_pixels(sheet), before) << file.name;
        pen.y += face.line_height();
    }
}

void draw_logos(surface& sheet, const resource_node& root, point pen) {
    const scoped_blend over(sheet, blend_mode::sourcealpha);
    // The widths add up to 887, so a row from x = 6 ends at 893 on a sheet 900 wide, and the
    // tallest logo ends at 180 + 118 = 298 of 300.
    for (const point size : {point{50, 22}, {60, 29}, {75, 36}, {123, 59}, {148, 71}, {185, 89}, {246, 118}}) {
        bitmap logo;
        EXPECT_TRUE(load_image(root, format("image/icon/zemu,%dx%d", size.x, size.y), logo, false));
        EXPECT_EQ(logo.size(), size);
        const auto before = bright_pixels(sheet);
        sheet.blit(rect::at(pen, size).inclusive(), logo.pixels(), logo.size());
        EXPECT_GT(bright_pixels(sheet), before) << size.x;
        pen.x += size.x;
    }
}

TEST(skin_resource, a_library_carries_fonts_and_logos_that_draw) {
    const byte_buffer archive = archive_of_a_library();
    resource_node root;
    zarc_read_dir(archive, root);
    const resource_node* fonts = root.find_child("fonts");
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->children.size(), 7u);

    config_node config;
    parse_config_text(config, "size = (900, 300); margin = 2 * 3;");
    point size;
    std::string error;
    // A true result means failure here, with the reason in error.
    ASSERT_FALSE(get_point(config, "size", size, sign_constraint::positive, error)) << error;
    const int margin = static_cast<int>(expression().evaluate(config.find_child("margin")->text()));
    EXPECT_EQ(margin, 6);

    bitmap_surface sheet(size);
    sheet.begin_draw();
    draw_backdrop(sheet);
    draw_fonts(sheet, *fonts, {margin, 2});
    draw_logos(sheet, root, {margin, 180});
    sheet.end_draw();
    save_picture("skin", sheet);
}

}  // namespace
}  // namespace ko::test
