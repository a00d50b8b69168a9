/*
 * Turns the user's configuration and the resources into what an editor draws with: fonts, text
 * styles, blend steps and widget sizes. load_config() has to fill the tree before the functions
 * that take a node can find the user's settings, and load_resources() has to register the fonts
 * before init_text() looks them up. A setting that does not read leaves the default in place, and
 * its message is dropped.
 */
#include "editor/skin.h"

#include <cmath>

#include "config/config_text.h"
#include "config/numbers.h"
#include "config/readers.h"
#include "config/resource_tree.h"
#include "core/files.h"
#include "gfx/fonts/font_list.h"
#include "gui/cache/bitmap_cache.h"

namespace ko {
namespace {

constexpr std::string_view default_config =
    "version = 6.6;gui scale = 2;"
    "knob { type = spline; color = var(background.color); }"
    "switch { type = simple; color = var(background.color); }";

// Fonts are looked up in the merged tree, so a font file from the shared folder is registered
// along with the built-in ones.
void fill_resource_tree() {
    load_builtin_resource("skins/standard", "zarc");
    if (const auto folder = product_folder(folder_scope::all_users)) {
        resource_node users_files;
        list_folder(users_files.children, *folder + "resources" + path_separator(), nullptr, true);
        merge_resource_tree(resource_root(), users_files);
    }
    index_bitmap_caches();
    if (const resource_node* fonts = resource_root().find_child("fonts")) {
        for (const resource_node& file : fonts->children) editor_fonts().register_font(file);
    }
}

// One pixel of shadow for every `octaves` doublings of the line height.
point shadow_offset(const font& face, double octaves) {
    // A line height of 16 is 4 doublings, which gives 1 pixel at 3 octaves and 2 pixels at 2. The
    // lower bound of 1 keeps log2 away from zero and negative heights.
    const int offset = static_cast<int>(std::log2(std::max(face.line_height(), 1)) / octaves);
    return {offset, offset};
}

}  // namespace

void load_config(config_node& root) {
    const auto folder = product_folder(folder_scope::per_user);
    const std::string path = folder.value_or("") + "config.kodb.txt";
    // An existing file is used alone. The built-in defaults are not merged under it, so a key that
    // it lacks falls back to whatever default its reader passes.
    if (folder && file_exists(path)) {
        parse_config_file(root, path);
        return;
    }
    parse_config_text(root, default_config);
    if (folder) save_config(root, path);
}

void report_config_error(const std::string& error) {
    constexpr int unshown_level = 2;  // a modal box would stall a host's plug-in scan
    // The text after the first colon is shown first and the text before it last: "a:b" prints b,
    // then a. A missing piece prints as nothing.
    const string_splitter pieces(error, ":");
    const auto piece = [&](std::size_t i) { return std::string(i < pieces.size() ? pieces.token(i).view() : ""); };
    message_box(nullptr, "Zemu Effects",
                "There was an error detected while loading the configuration.\n"
                "Please check and fix the configuration file.\n\n\t" +
                    piece(1) + "\n\n" + piece(0),
                unshown_level);
}

// The work is the initialiser of a local static, which C++ runs once even if several threads
// arrive together. Should it throw, the next call tries again.
void load_resources() { [[maybe_unused]] static const bool resources_loaded = (fill_resource_tree(), true); }

text& add_styled_text(widget& parent, const rect& area, string_ref node_name, string_ref content, const font& face,
                      const text_style& style) {
    text& added = parent.add<text>(area, content);
    added.set_name(node_name);
    // The widget stores the address of the face as well as that of the style, so the face must
    // outlive it too.
    added.face = &face;
    added.style = &style;
    return added;
}

skin_texts init_text(const config_node& config, const skin_metrics& metrics) {
    const config_node& texts = config.section("text");
    // Finds a face by the width of its "O": a width of 7 at a GUI scale of 2 asks for 14. The
    // default font stands in when nothing is found, which keeps text_look::face from being null.
    const auto similar = [&](float glyph_width) {
        const font* found = editor_fonts().find_similar(texts.section("normal").text_or("tahoma"),
                                                        metrics.gui_scale * glyph_width, 'O');
        return found ? found : &default_font();
    };

    text_look normal{similar(7), {}};
    normal.style.set_defaults();
    normal.style.horizontal = normal.style.vertical = alignment::start;
    normal.style.shadow_offset = shadow_offset(*normal.face, 3);
    std::string ignored;
    get_bool(texts.section("normal"), "border", normal.style.border_shown, bool_words, ignored);

    // The other looks start as copies of the finished normal one, so its alignment and border
    // setting reach all five, and the lines below change just what differs.
    skin_texts looks{normal, normal, normal, normal, normal};
    looks.small.face = looks.display.face = similar(5.5f);
    looks.display.style.horizontal = alignment::centre;
    looks.large.face = similar(11);
    looks.large.style.shadow_offset = shadow_offset(*looks.large.face, 3);

    const int title_height = metrics.scale(metrics.header_height) - 2 * metrics.scale(metrics.header_padding.y) + 1;
    const std::string_view title_face = texts.section("header").text_or("sofachrome");
    // The title keeps the normal face when its own is not found, so the shadow is worked out
    // afterwards, from the face actually taken.
    if (const font* found = editor_fonts().find(title_face, static_cast<float>(title_height)))
        looks.header.face = found;
    looks.header.style.shadow_offset = shadow_offset(*looks.header.face, 2);
    looks.header.style.shadow_color = {0, 0, 0, 0.6666667f};
    return looks;
}

void parse_blend_steps(std::string_view steps, blend_list& out) {
    for (const string_ref step_text : string_splitter(steps, ",")) {
        // "mul(128)" splits into "mul" and "128", which becomes params[0]. Commas are split first,
        // so one inside the parentheses would end the step.
        const string_splitter pieces(step_text, "()");
        if (pieces.size() == 0) continue;
        blend_step& step = out.append();
        // An unknown name becomes mode 0 and still adds a step.
        step.mode = static_cast<blend_mode>(lookup_enum(pieces.token(0).view(), blend_mode_names).value_or(0));
        for (std::size_t i = 1; i < pieces.size() && i <= step.params.size(); ++i) {
            step.params[i - 1] = leading_integer(pieces.token(i).view(), 0);
        }
    }
}

point read_widget_size(const config_node& node, point default_size, const skin_metrics& metrics) {
    constexpr int max_side = 512;  // a knob keeps 65 frames of this size
    point size = default_size;
    std::string ignored;
    get_point(node, "size", size, sign_constraint::positive, ignored);
    size = metrics.scale(size);
    // The check applies to the scaled size, so 300 at a scale of 2 is 600 and gives way to the
    // default.
    return rect{1, 1, max_side + 1, max_side + 1}.contains(size) ? size : metrics.scale(default_size);
}

}  // namespace ko
