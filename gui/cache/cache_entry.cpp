/*
 * Describes cached bitmaps and translates between an entry and its file name. key() writes the
 * kind, the name and the fields in a fixed order, and parse_name() reads them back by position, so
 * the two must change together. matches() compares a request with a listed entry without going
 * through text. load() fills in the pixels at first need, under the lock that all the caches
 * share.
 */
#include "gui/cache/cache_entry.h"

#include <charconv>
#include <vector>

#include "gui/cache/renderers.h"

namespace ko {
namespace {

// File names come from outside: no side or count they claim may overflow the arithmetic done with it.
constexpr int largest_number = 32767;

// Reads the number at the start of `text`.
template <class Number>
bool parse_number(std::string_view text, Number& out, int base = 10) {
    // Reading stops at the first character that is no digit, and what follows is ignored: "32x16"
    // gives 32. Text without a leading number, or a number too large for the type, fails.
    return std::from_chars(text.data(), text.data() + text.size(), out, base).ec == std::errc();
}

// On failure `out` may already hold the number that was out of range.
bool parse_count(std::string_view text, int& out) {
    return parse_number(text, out) && out >= 0 && out <= largest_number;
}

// File names carry no alpha, so the color is made opaque: "FF8000" becomes 0xffff8000.
bool parse_color(std::string_view text, packed_color& out) {
    if (!parse_number(text, out, 16)) return false;
    out |= 0xff000000;
    return true;
}

// Keeps the last slash, so "metal/steel" gives "metal/". Without a slash, rfind() + 1 wraps to 0
// and the result is empty.
std::string_view folders_of(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

// The comma-separated fields of a path's last segment.
std::vector<std::string> fields_of(std::string_view path) {
    std::vector<std::string> fields;
    for (const string_ref field : string_splitter(path.substr(folders_of(path).size()), ","))
        fields.emplace_back(field.view());
    return fields;
}

// Names `entry` after "kind/folders/name,fields", and answers the fields, the name among them.
std::vector<std::string> take_name(cache_entry& entry, std::string_view path) {
    // Drops the kind: "knob_strip/metal/steel,FF8000,64" gives the name "metal/steel" and the
    // fields "steel", "FF8000" and "64". The options therefore start at index 1.
    path.remove_prefix(path.find('/') + 1);
    std::vector<std::string> fields = fields_of(path);
    if (!fields.empty()) entry.name.set(std::string(folders_of(path)) + fields.front());
    return fields;
}

std::string key_start(const char* kind, const string& name) {
    return std::string(kind) + "/" + std::string(name.view()) + (name.is_null() ? "" : ",");
}

// There are no leading zeros, so 0xff0000ff gives "FF,".
std::string color_field(packed_color color) { return format("%X,", color & 0xffffff); }

std::string size_field(point size) { return size.x > 0 && size.y > 0 ? format("%ix%i", size.x, size.y) : ""; }

bool same_name(const cache_entry& request, const cache_entry& entry) {
    return string_ref(request.name).matches(entry.name);
}

}  // namespace

lock& bitmap_cache_lock() {
    // Created on first use, so the lock is ready even for a call made while other statics are
    // being initialized.
    static const std::unique_ptr<lock> shared = create_lock();
    return *shared;
}

const bitmap* cache_entry::load() {
    const scoped_lock held(bitmap_cache_lock());
    // Rendering happens under the lock, so two threads cannot render the same entry at once. After
    // a failure the pixels are still missing, and the next call tries again.
    if (!pixels.allocated() && render) render(*this);
    return pixels.allocated() ? &pixels : nullptr;
}

bool cache_entry::parse_size(std::string_view text) {
    const std::size_t cross = text.find('x');
    point parsed;
    // The first number ends by itself at the 'x'. Both go into `parsed`, so that a bad height
    // cannot leave a new width behind.
    if (cross == std::string_view::npos || !parse_count(text, parsed.x) ||
        !parse_count(text.substr(cross + 1), parsed.y))
        return false;
    size = parsed;
    return true;
}

knob_strip_entry::knob_strip_entry(point frame_size, packed_color strip_color, int strip_frames, int strip_turns,
                                   string_ref strip_name, render_function renderer)
    : cache_entry{.name = string(strip_name), .size = frame_size, .render = renderer},
      color(strip_color),
      frames(strip_frames),
      turns(strip_turns) {}

bool knob_strip_entry::matches(const knob_strip_entry& entry) const {
    return size == entry.size && color == entry.color && frames == entry.frames && turns == entry.turns &&
           same_name(*this, entry);
}

// A 32x32 strip named "steel" in 0xffff8000 with 64 frames and 1 turn gives
// "knob_strip/steel,FF8000,64,1,32x32".
std::string knob_strip_entry::key() const {
    return key_start(kind, name) + color_field(color) + format("%i,%i,", frames, turns) + size_field(size);
}

bool knob_strip_entry::parse_name(std::string_view path) {
    const auto fields = take_name(*this, path);
    // The count is tested first, which makes the indexes valid. A later failure leaves the earlier
    // fields set, so an entry that fails here is not to be used.
    return fields.size() >= 5 && parse_color(fields[1], color) && parse_count(fields[2], frames) &&
           parse_count(fields[3], turns) && parse_size(fields[4]);
}

// There is no render function, so such a request can only be met by an image that already exists.
slider_strip_entry::slider_strip_entry(point frame_size, packed_color strip_color, int strip_frames,
                                       string_ref strip_name)
    : cache_entry{.name = string(strip_name), .size = frame_size}, color(strip_color), frames(strip_frames) {}

bool slider_strip_entry::matches(const slider_strip_entry& entry) const {
    return size == entry.size && color == entry.color && frames == entry.frames && same_name(*this, entry);
}

std::string slider_strip_entry::key() const {
    return key_start(kind, name) + color_field(color) + format("%i,", frames) + size_field(size);
}

bool slider_strip_entry::parse_name(std::string_view path) {
    const auto fields = take_name(*this, path);
    return fields.size() >= 4 && parse_color(fields[1], color) && parse_count(fields[2], frames) &&
           parse_size(fields[3]);
}

led_entry::led_entry(point frame_size, packed_color led_color)
    : cache_entry{.name = string("gen"), .size = frame_size, .render = render_led}, color(led_color) {}

// The name is left out, so a resource file of the right size and color serves whatever it is
// called.
bool led_entry::matches(const led_entry& entry) const { return size == entry.size && color == entry.color; }

std::string led_entry::key() const { return key_start(kind, name) + color_field(color) + size_field(size); }

bool led_entry::parse_name(std::string_view path) {
    const auto fields = take_name(*this, path);
    return fields.size() >= 3 && parse_color(fields[1], color) && parse_size(fields[2]);
}

image_entry::image_entry(string_ref image_name, point image_size)
    : cache_entry{.name = string(image_name), .size = image_size, .render = render_scaled_image, .save = false} {
    const auto fields = fields_of(name.view());
    // The first option that reads as a size wins. If none does, `image_size` stays, because
    // parse_size() changes nothing when it fails.
    for (std::size_t i = 1; i < fields.size(); ++i)
        if (parse_size(fields[i])) break;
}

// A request without a size takes the first entry of that name, whatever its size. Otherwise both
// sides must be equal.
bool image_entry::matches(const image_entry& entry) const {
    return same_name(*this, entry) && ((size.x <= 0 && size.y <= 0) || size == entry.size);
}

std::string image_entry::plain_key() const {
    const std::string path = std::string(kind) + "/" + std::string(name.view());
    return path + (path.ends_with('/') ? "" : ",") + size_field(size);
}

std::string image_entry::key() const {
    std::string text = plain_key();
    const auto fields = fields_of(name.view());
    // A plain name of natural size leaves "image/paper,", and the comma must go to give the file
    // name "image/paper".
    if (fields.size() <= 1 && text.ends_with(',')) text.pop_back();
    for (std::size_t i = 1; i < fields.size(); ++i) text += "," + fields[i];
    return text;
}

bool image_entry::parse_name(std::string_view path) {
    const auto fields = take_name(*this, path);
    // The size is optional here: "paper" passes and keeps the natural size, while "paper,tiled" is
    // rejected.
    return fields.size() == 1 || (fields.size() > 1 && parse_size(fields[1]));
}

}  // namespace ko
