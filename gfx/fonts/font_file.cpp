// A font file is an archive of a glyph sheet and a metrics text, either of which may be compressed. The text has
// "key = value" lines, and lists that run from a "key {" line to a "}" line. tools/make_fonts.py writes such files.
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "config/numbers.h"
#include "config/zarc.h"
#include "core/text.h"
#include "gfx/codecs/lzw.h"
#include "gfx/fonts/font.h"

namespace ko {
namespace {

constexpr int max_metric = 2048;  // pixels; keeps sums over a text far from overflowing

int parse_metric(std::string_view text) { return std::clamp(leading_integer(text), -max_metric, max_metric); }

class metrics_text {
public:
    explicit metrics_text(byte_span bytes) : lines_(as_text(bytes), "\r\n") {}

    // The first line with the key wins. The value starts two characters after the '=', which steps
    // over the space: in "ascent = 12" the '=' is at 7 and the value at 9. min() makes the value
    // empty when the line ends sooner.
    std::optional<std::string_view> value(std::string_view key) const {
        for (const string_ref entry : lines_) {
            const std::string_view line = entry.view();
            const std::size_t equals = line.find('=');
            if (equals != std::string_view::npos && starts_with_key(line, key))
                return line.substr(std::min(equals + 2, line.size()));
        }
        return std::nullopt;
    }

    int number(std::string_view key, int fallback = 0) const {
        const auto text = value(key);
        return text ? parse_metric(*text) : fallback;
    }

    std::vector<std::string_view> list(std::string_view key) const {
        const std::string opening = std::string(key) + " {";
        std::vector<std::string_view> items;
        bool inside = false;
        for (const string_ref line : lines_) {
            // The whole line must be "}", so an entry for that glyph, such as "} 4", does not end
            // the list.
            if (inside && line.view() == "}") break;
            if (inside) items.push_back(line.view());
            // Comes after the push, so that the opening line is not an item itself.
            inside = inside || line.view().starts_with(opening);
        }
        return items;
    }

private:
    static bool starts_with_key(std::string_view line, std::string_view key) {
        // For a line of nothing but spaces and '=', the search gives npos, and min() then removes
        // the whole line.
        line.remove_prefix(std::min(line.find_first_not_of(" ="), line.size()));
        return line.substr(0, line.find_first_of(" =")) == key;
    }

    string_splitter lines_;
};

void read_glyph_list(font& out, const metrics_text& text, std::string_view key, int glyph_metrics::*field) {
    for (const std::string_view line : text.list(key)) {
        const string_splitter words(line, " ");
        if (words.size() != 2 || words.token(0).view().size() != 1) continue;
        // The cast keeps the index within 0..255 where char is signed.
        out.glyphs[static_cast<unsigned char>(words.token(0).view()[0])].*field = parse_metric(words.token(1).view());
    }
}

void read_kerning(font& out, const metrics_text& text) {
    // A table for every pair of bytes, with zero for pairs that the list lacks. Once it is filled,
    // font::kerning() looks pairs up in it.
    out.kerning_pairs.assign(256 * 256, 0);
    for (const std::string_view line : text.list("kerning")) {
        if (line.size() < 2) continue;
        // The first two characters are the pair and the rest is the amount. A bare pair such as
        // "AV" stands for -1.
        const int amount = line.size() == 2 ? -1 : parse_metric(line.substr(2));
        out.kerning_pairs[font::kerning_index(line[0], line[1])] = static_cast<std::int8_t>(amount);
    }
}

void read_metrics(font& out, const metrics_text& text) {
    out.name = text.value("name").value_or("");
    out.ascent = text.number("ascent");
    out.descent = text.number("descent");
    out.space_advance = text.number("space");
    // Has to come before the lists, which then override single glyphs.
    out.glyphs.fill({.leading = text.number("default_leading"), .trailing = text.number("default_trailing", 1)});
    read_glyph_list(out, text, "width", &glyph_metrics::width);
    read_glyph_list(out, text, "leading", &glyph_metrics::leading);
    read_glyph_list(out, text, "trailing", &glyph_metrics::trailing);
    // Each glyph starts where the one before it ends: widths of 2 for '!' and 4 for '"' put '"' at
    // 2 and '#' at 6. This needs the widths read above. The loop stops one short because it writes
    // c + 1.
    for (int c = font::first_glyph; c < font::last_glyph; ++c) {
        out.positions[c + 1] = out.positions[c] + out.glyphs[c].width;
    }
    read_kerning(out, text);
}

byte_buffer expanded(const resource_node& entry) { return lzw_decode(entry.data).value_or(byte_buffer()); }

// The name decides the format where it can. Data under the bare name "bitmap" is first decoded as
// it stands, which already fills `sheet` on success, and is expanded and decoded again if that
// fails.
bitmap read_sheet(const resource_node& entry) {
    bitmap sheet;
    if (entry.name == "bitmap.bmp") {
        sheet.decode_bmp(entry.data);
    } else if (entry.name == "bitmap.tga") {
        sheet.decode_tga(entry.data);
    } else if (entry.name == "bitmap.lzw" || sheet.decode(entry.data) != decode_result::ok) {
        sheet.decode(expanded(entry));
    }
    // Keeps the alpha channel alone, the glyphs' coverage; the colour comes from the tint when
    // text is drawn.
    sheet.and_pixels(0xff000000);
    return sheet;
}

bool is_plain_text(const resource_node& entry) {
    // "fontx" may hold either form, so it counts as plain if a "name" key can be read from it.
    return entry.name == "x.txt" || (entry.name == "fontx" && metrics_text(entry.data).value("name"));
}

// The order of the names is the order of preference.
const resource_node* find_any(const resource_node& directory, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const resource_node* entry = directory.find_child(name)) return entry;
    }
    return nullptr;
}

}  // namespace

void load_font(font& out, const resource_node& directory) {
    const resource_node* sheet = find_any(directory, {"bitmap", "bitmap.bmp", "bitmap.tga", "bitmap.lzw"});
    const resource_node* metrics = find_any(directory, {"fontx", "x.txt", "x.lzw"});
    // Checked before `out` is touched, so that a failed load changes nothing.
    if (!sheet || !metrics) return;

    out.sheet = read_sheet(*sheet);
    // The expanded buffer is a temporary that lives until read_metrics() returns, long enough for
    // the text read from it.
    read_metrics(out, is_plain_text(*metrics) ? metrics_text(metrics->data) : metrics_text(expanded(*metrics)));
    out.loaded = true;
}

void load_font_from_memory(font& out, byte_span data) {
    resource_node root{.name = "root"};
    zarc_read_dir(data, root);
    load_font(out, root);
}

}  // namespace ko
