#include "gui/widgets/text.h"

#include "gfx/fonts/font_list.h"

namespace ko {
namespace {

constexpr char color_escape = '\f';

int aligned(alignment rule, int start, int end, int extent) {
    if (rule == alignment::start) return start;
    if (rule == alignment::end) return end - extent;
    return (start + end - extent) / 2;
}

void draw_segments(surface& target, point pen, std::string_view line, const text_style& style, const font& face) {
    packed_color ink = pack_color(style.text_color);
    for (;;) {
        const std::string_view segment = line.substr(0, line.find(color_escape));
        if (!segment.empty()) {
            if (style.shadow_shown)
                target.draw_text(pen + style.shadow_offset, segment, pack_color(style.shadow_color), &face);
            target.draw_text(pen, segment, ink, &face);
            pen.x += face.string_width(line, segment.size());
        }

        byte_reader rest(as_bytes(line));
        rest.skip(segment.size() + 1);
        const byte_span rgb = rest.bytes(3);
        if (rest.failed()) return;
        ink = pack_bytes(rgb[0], rgb[1], rgb[2], alpha_of(ink));
        line = as_text(rest.rest());
    }
}

void draw_line(surface& target, const rect& bounds, std::string_view line, const text_style& style, const font& face) {
    const int width = face.string_width(line);
    const int height = face.line_height() - face.descent;
    const point pen = style.text_offset + point{aligned(style.horizontal, bounds.left, bounds.right, width),
                                                aligned(style.vertical, bounds.top, bounds.bottom, height + 1)};
    draw_segments(target, pen, line, style, face);
    if (style.underline_shown) {
        const scoped_blend over(target, blend_mode::sourcealpha);
        target.draw_hline(pen.x, pen.y + 1 + height, pen.x + width, pack_color(style.underline_color));
    }
}

}  // namespace

void text_style::set_defaults() { *this = {.underline_color = underline_color, .underline_shown = underline_shown}; }

text::text(const rect& area, string_ref initial, callback changed, int control_id)
    : control(area, std::move(changed), control_id) {
    set_kind("text");
    set_layer(paint_layer::background);
    set_text(initial);
}

void text::set_text(string_ref new_content, std::size_t limit) {
    if (content().matches(new_content)) return;
    const string whole(new_content);  // it may be a part of the text that it replaces
    content_.set(limit > 0 ? string_ref(whole.view().substr(0, limit)) : string_ref(whole));
    for (control* follower : linked_controls())
        if (follower->kind() == "text" || follower->kind() == "edit") static_cast<text*>(follower)->set_text(whole);
    set_dirty();
}

void text::paint(gui_window& window) {
    surface& target = window.surface();
    const rect area = bounds().inclusive();
    if (style->background_shown) target.draw_rect(area, true, pack_color(style->background_color));
    if (style->border_shown) target.draw_rect(area, false, pack_color(style->border_color));
    if (style->text_shown && !content_.is_null())
        draw_line(target, bounds(), content_.view(), *style, face ? *face : default_font());
    if (hovered()) {
        const scoped_blend over(target, blend_mode::sourcealpha);
        target.draw_rect(area, true, pack_color(tint));
    }
}

}  // namespace ko
