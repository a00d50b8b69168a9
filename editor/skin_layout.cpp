// The layout operations of skin_editor. A key that does not read keeps its default, without a message.
#include "config/readers.h"
#include "editor/color_specifier.h"
#include "editor/skin_editor.h"
#include "gfx/image_lookup.h"
#include "gui/cache/bitmap_cache.h"
#include "gui/widgets/image.h"

namespace ko {
namespace {

// Returns the widget under its own type, so that it can be named in the expression that creates
// it. add_read_out() and the meter later find children by these names.
template <class Widget>
Widget& named(Widget& made, string_ref name) {
    made.set_name(name);
    return made;
}

// Callers set their defaults first, because a key that does not read leaves the style as it was.
void read_shown_parts(const config_node& node, box_style& style) {
    std::string ignored;
    get_bool(node, "background", style.fill_shown, bool_words, ignored);
    get_bool(node, "border", style.border_shown, bool_words, ignored);
}

// Sets the defaults, then lets the configuration override them. "background" and "border" are each
// read twice: as a switch by read_shown_parts(), and as a section with details. The details count
// only if the section has a text of its own.
void style_group(box& group, const config_node& node, const skin_metrics& metrics) {
    box_style& style = group.style;
    style.fill_color = {0, 0, 0, 0.33333334f};
    style.shape = box_shape::rounded_rectangle;
    int corner_size = 6;
    read_shown_parts(node, style);

    std::string ignored;
    if (const config_node& background = node.section("background"); !background.text().empty()) {
        get_color(background, "color", style.fill_color, ignored);
        get_enum(background, "shading", style.shading, box_shading_names, ignored);
        get_enum(background, "shape", style.shape, box_shape_names, ignored);
        get_integer(background, "cornersize", corner_size, sign_constraint::positive, ignored);
        parse_blend_steps(background.section("blend").text(), group.blend_steps);
    }
    // Outside the condition, so that the default corner size is scaled and applied too.
    style.corner_sizes.fill(static_cast<float>(metrics.scale(corner_size)));
    if (const config_node& border = node.section("border"); !border.text().empty()) {
        get_color(border, "color", style.border_color, ignored);
        get_enum(border, "shape", style.border_shape, box_shape_names, ignored);
    }
}

// The tallest that fits, or null. One whose name gives no size counts as 0 high, and is taken where no other fits.
image_entry* find_logo(int height) {
    // `difference` goes into every comparison along with the wanted height, and each entry that
    // matches replaces the one before, so the last match wins.
    image_entry* logo = nullptr;
    int difference = 9000;
    for (image_entry* entry : image_cache().entries()) {
        if (nearest_size_match(difference, {entry->name, entry->size.y}, {"icon/zemu", height})) logo = entry;
    }
    return logo;
}

}  // namespace

// `size` covers the area below the header. create_content() starts content() at the same scaled
// header height, so the two must change together.
void skin_editor::set_content_size(point size) { set_size(size.x, size.y + metrics_.scale(metrics_.header_height)); }

void skin_editor::fit_group(cells size) { set_content_size(margin() + group_size(size) + margin()); }

// With a margin of 10 and groups 100 and 60 wide, the width is 10 + 110 + 70 = 190, the same steps
// that add_groups() takes. The first group alone sets the height, so none should be taller, and
// the span must not be empty.
void skin_editor::fit_groups(std::span<const group_layout> groups) {
    point size{margin().x, group_size(groups.front().size).y + 2 * margin().y};
    for (const group_layout& group : groups) size.x += group_size(group.size).x + margin().x;
    set_content_size(size);
}

void skin_editor::create_content() {
    // The pointers left from an earlier window refer to its widgets, so they are cleared before
    // build_content() fills in new ones.
    controls_.fill(nullptr);
    read_outs_.fill(nullptr);
    box& chrome = build_chrome(root()->root());
    content_ = &named(chrome.add<container>({0, metrics_.scale(metrics_.header_height), width(), height()}), "zfx");
}

box& skin_editor::build_chrome(widget& parent) {
    const rect whole = rect::at({}, parent.bounds().size());
    const config_node& node = config_.section("background");
    box& background = named(parent.add<box>(whole), "zfxbg");
    // The effect's colour is the fallback; "color" in the configuration, which
    // set_background_color() has also written, is read over it.
    background.style.fill_color = background_;
    background.style.shading = box_shading::tl_gradient;
    std::string ignored;
    get_color(node, "color", background.style.fill_color, ignored);
    get_enum(node, "shading", background.style.shading, box_shading_names, ignored);

    // The section's own text names the picture, and without one no image widget is made.
    if (const config_node& picture = node.section("image"); !picture.text().empty()) {
        image& tiles = background.add<image>(whole, picture.text());
        tiles.tile = true;
        parse_blend_steps(picture.section("blend").text(), tiles.blend_steps);
    }
    add_header(background);
    return background;
}

void skin_editor::add_header(widget& parent) {
    const config_node& node = config_.section("header");
    const point padding = metrics_.scale(metrics_.header_padding);
    const point logo_offset = metrics_.scale(metrics_.logo_offset);
    rect area{0, 0, parent.bounds().width(), metrics_.scale(metrics_.header_height)};

    box& header = named(parent.add<box>(area), "header");
    header.style.fill_shown = false;
    read_shown_parts(node, header.style);

    // The text "hidden" skips the search. With no logo, the title area keeps the full width of the
    // header.
    if (image_entry* entry = node.section("logo").text() == "hidden" ? nullptr : find_logo(area.height())) {
        image& logo = named(header.add<image>(rect::at(padding + logo_offset, entry->size)), "logo");
        logo.entry = entry;
        logo.blend_steps.append().mode = blend_mode::sourcealpha;
        // Moves the left edge past the logo, so that add_text() centres the title in what remains.
        area.left = entry->size.x + logo_offset.x;
    }

    box& title_box = named(header.add<box>(area), "title box");
    title_box.style.fill_shown = false;
    add_text(title_box, effect_.name(), "title", padding, *texts_->header.face);
}

void skin_editor::build_generic_layout() {
    const int count = effect_.parameter_count();
    // The control list is empty because the number of parameters is known only at run time, while
    // an initializer_list is fixed where it is written. The loop adds the controls instead.
    box& group = add_centered_group({"Generic", {static_cast<float>(count), 1}, {}});
    for (int i = 0; i < count; ++i) {
        const auto column = static_cast<float>(i);
        add_param_control(group,
                          effect_.parameter_table()[i].integer ? switch_at(column, 0, i) : knob_at(column, 0, i));
    }
}

void skin_editor::add_groups(std::span<const group_layout> groups) {
    point origin = margin();
    // Each group starts one margin after the right edge of the one before, and all share the same
    // top.
    for (const group_layout& layout : groups) origin.x += add_group(layout, origin).bounds().width() + margin().x;
}

box& skin_editor::add_centered_group(const group_layout& layout) {
    return add_group(layout, centered(group_size(layout.size), content().bounds().size()).origin(),
                     caption_mode::hidden);
}

// `origin` is relative to content(). The caption also names the box, even when it is not shown.
// Adding a control binds it to its parameter at once, so control_of() works as soon as this
// returns.
box& skin_editor::add_group(const group_layout& layout, point origin, caption_mode caption) {
    box& group = named(content().add<box>(rect::at(origin, group_size(layout.size))), layout.caption);
    style_group(group, config_.section("group"), metrics_);
    if (caption == caption_mode::shown) {
        add_text(group, layout.caption, "label", {0, metrics_.scale(metrics_.group_padding.top)}, *texts_->large.face);
    }
    for (const control_layout& placed : layout.controls) add_param_control(group, placed);
    return group;
}

control& skin_editor::add_param_control(widget& group, const control_layout& layout) {
    const char* name = effect_.parameter_table()[layout.parameter].name;
    const point cell = metrics_.cell_position(layout.column, layout.row);
    auto made = layout.kind == control_kind::knob ? factory_.make_knob(cell) : factory_.make_switch(cell);
    // Binding happens while `made` still owns the control; the move below empties it, and from
    // then on the group's child is reached through `added`.
    bind_to_parameter(*made, layout.parameter);
    control& added = named(group.add_child(std::move(made)), name);

    // The frame has the common widget size whatever the control's own size: a frame of 30 around a
    // control of 20 runs from -5 to 25, and the label starts at 25. Labels in a row thus line up
    // even where the controls differ in size.
    const rect frame_area = centered(metrics_.scale(metrics_.widget_size), added.bounds().size());
    add_text(added, name, "label", {0, frame_area.bottom}, *texts_->normal.face);
    box& frame = named(added.add<box>(frame_area), "border");
    frame.style.fill_shown = false;
    read_shown_parts(config_.section("widget"), frame.style);

    if (layout.labels) add_switch_labels(added, layout.labels);
    return added;
}

void skin_editor::add_switch_labels(control& target, std::string_view labels) {
    const string_splitter pieces(labels, ",");
    // Any other number of labels adds none at all.
    if (pieces.size() != 2 && pieces.size() != 3) return;

    point offset;
    std::string ignored;
    get_point(config_.section("switch").section("label"), "offset", offset, sign_constraint::none, ignored);

    const text_look& look = texts_->small;
    const point room = target.bounds().size();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const point size{look.face->string_width(pieces.token(i).view()) + 1, look.face->line_height() + 2};
        // The first label stands at the left edge, the last ends at the right edge and a middle
        // one is centred. In a room of 60, labels 10 wide start at 0, 25 and 50; with two, at 0
        // and 50.
        const int left = i == 0 ? 0 : i + 1 == pieces.size() ? room.x - size.x : room.x / 2 - size.x / 2;
        look.add_to(target, rect::at(point{left, room.y} + metrics_.scale(offset), size), "text", pieces.token(i));
    }
}

led& skin_editor::add_led(widget& parent, point center, const char* color_name, const char* node_name) {
    const point read = read_widget_size(config_.section("led"), {16, 16}, metrics_);
    // Makes both sides odd, so that the LED has a middle pixel: 16 becomes 17.
    const point size{read.x | 1, read.y | 1};
    // For a side of 17 the corner lies 8 to the left and 9 above, which puts the middle column on
    // center.x and the middle row one pixel above center.y.
    return named(parent.add<led>(rect::at(center - point{size.x / 2, (size.y + 1) / 2}, size), color_name), node_name);
}

// The parameter's control must have been added already, as control_of() follows its pointer
// without a check.
led& skin_editor::add_knob_led(int parameter, const char* color_name, const char* node_name) {
    const point lower_left{0, metrics_.scale(metrics_.widget_size.y) - metrics_.scale(4)};
    return add_led(control_of(parameter), lower_left, color_name, node_name);
}

// Centred across the parent, and then moved by `origin`.
text& skin_editor::add_text(widget& parent, const char* caption, const char* node_name, point origin,
                            const font& face) {
    // The style is chosen by the address of the face, so `face` should be one of those in texts_;
    // a different one gets the normal style.
    const text_style& style = texts_->style_of(face);
    // The shadow's offset is included, so that the shadow fits within the text's area.
    const point size = point{face.string_width(caption), face.line_height()} + style.shadow_offset;
    origin.x += (parent.bounds().width() - size.x) / 2;
    return add_styled_text(parent, rect::at(origin, size), node_name, caption, face, style);
}

// With placement::left, `offset` counts from the parent's left edge; with placement::centered, its
// x shifts the text from the middle. The text starts empty and is filled by later updates.
text& skin_editor::add_text_display(widget& parent, const char* node_name, point size, point offset, placement place) {
    const text_look& look = texts_->display;
    if (size.y == 0) size.y = look.face->line_height() + look.style.shadow_offset.y;
    if (place == placement::centered) offset.x += (parent.bounds().width() - size.x) / 2;
    return look.add_to(parent, rect::at(offset, size), node_name, {});
}

void skin_editor::add_read_out(int parameter) {
    control& owner = control_of(parameter);
    // Needs the child called "label" that add_param_control() makes, so the control comes first.
    // Taking off the owner's top gives the distance from the owner, which is what
    // add_text_display() expects.
    const int below_label = owner.find_child("label")->bounds().bottom - owner.bounds().top;
    read_outs_[parameter] =
        &add_text_display(owner, "disp", {metrics_.scale(60), 0}, {0, below_label}, placement::centered);
}

}  // namespace ko
