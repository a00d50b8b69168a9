/*
 * Keeps a list of fonts and finds them by exact name, or by face and size. A font on disk is
 * registered by name and folder alone, and is read when a search first needs its metrics. The
 * public members take the lock, and the helpers they call rely on it. The built-in font is parsed
 * once from bytes in the program and also supplies the editor's list.
 */
#include "gfx/fonts/font_list.h"

#include <cmath>
#include <utility>

#include "config/resource_tree.h"
#include "core/files.h"
#include "core/text.h"

namespace ko {
namespace {

constexpr int fixed_cell_width = 8;

constexpr std::uint8_t default_font_file[] = {
#include "gfx/fonts/default_font.inc"
};

font built_in_font() {
    font result;
    load_font_from_memory(result, default_font_data());
    return result;
}

bool ensure_loaded(font& f) {
    // Folder and name are joined as they are, so the folder must end with its separator. Loading
    // replaces the name with the one in the metrics. If it fails, `loaded` stays false and the
    // next search tries again.
    if (!f.loaded && !f.folder.empty()) load_font_from_memory(f, file_blob(f.folder + f.name).bytes());
    return f.loaded;
}

// The face is never the end of a name: the size follows it.
bool has_face(std::string_view name, std::string_view face) {
    for (; name.size() > face.size(); name.remove_prefix(1)) {
        if (equals_nocase(name.substr(0, face.size()), face)) return true;
    }
    return false;
}

bool is_candidate(font& f, std::string_view face) {
    // Loading comes last, so that files of other faces are not read. Fonts with a fixed cell are
    // passed over and can be had by name only.
    return f.cell_width == 0 && has_face(f.name, face) && ensure_loaded(f);
}

}  // namespace

void font_list::append(font added) {
    const scoped_lock guard(*lock_);
    fonts_.push_back(std::move(added));
}

void font_list::register_font(const resource_node& entry) {
    const scoped_lock guard(*lock_);
    const string_splitter parts(entry.name, ".");
    if (parts.size() < 2 || parts.token(1).view() != "zemufont" || named(parts.token(0).view())) return;

    font& added = fonts_.emplace_back();
    // No data means a file on disk, which ensure_loaded() reads later.
    if (entry.data.empty()) {
        added.name = entry.name;
        added.folder = entry.path;
    } else {
        load_font_from_memory(added, entry.data);
    }
}

const font* font_list::find_by_name(std::string_view name) {
    const scoped_lock guard(*lock_);
    font* found = named(name);
    return found && ensure_loaded(*found) ? found : nullptr;
}

const font* font_list::find_similar(std::string_view face, float size, char reference) {
    const scoped_lock guard(*lock_);
    const font* best = nullptr;
    float best_difference = 0;
    for (font& f : fonts_) {
        if (!is_candidate(f, face)) continue;
        const float difference = std::abs(static_cast<float>(f.glyph_width(reference)) - size);
        // On a tie the earlier font stays.
        if (best && difference >= best_difference) continue;
        best = &f;
        best_difference = difference;
        if (difference == 0) break;
    }
    return best;
}

// Picks the tallest font not above `size`, or else the shortest one: of the heights 10, 12 and 16,
// size 14 gets 12 and size 8 gets 10. Among equal heights the last one wins.
const font* font_list::find(std::string_view face, float size) {
    const scoped_lock guard(*lock_);
    const font* below = nullptr;
    const font* above = nullptr;
    for (font& f : fonts_) {
        if (!is_candidate(f, face)) continue;
        const int height = f.line_height();
        if (static_cast<float>(height) <= size) {
            if (!below || height >= below->line_height()) below = &f;
        } else if (!above || height <= above->line_height()) {
            above = &f;
        }
    }
    return below ? below : above;
}

// Takes no lock itself; the callers hold it.
font* font_list::named(std::string_view name) {
    for (font& f : fonts_) {
        if (equals_nocase(f.name, name)) return &f;
    }
    return nullptr;
}

font_list& default_fonts(font_list& list) {
    font fixed = default_font();
    fixed.name += " fixed";
    fixed.cell_width = fixed_cell_width;
    list.append(default_font());
    list.append(std::move(fixed));
    return list;
}

const font& default_font() {
    static const font instance = built_in_font();
    return instance;
}

font_list& editor_fonts() {
    static font_list list;
    // A static too, so that the list is filled just once, on the first call.
    static font_list& filled = default_fonts(list);
    return filled;
}

byte_span default_font_data() { return default_font_file; }

}  // namespace ko
