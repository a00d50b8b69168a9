// The records of the bitmap caches. One that a caller fills in for itself serves as a request.
#pragma once

#include <string>
#include <string_view>

#include "core/geometry.h"
#include "core/lock.h"
#include "core/text.h"
#include "gfx/bitmap.h"
#include "gfx/color.h"

namespace ko {

// Guards all the caches and their entries, since editors may live on different threads.
lock& bitmap_cache_lock();

// Once an entry is in a cache, what describes it never changes, and neither do its pixels once it has some.
struct cache_entry {
    using render_function = void (*)(cache_entry&);

    string name;
    point size;                        // of one frame; 0 stands for the natural size
    render_function render = nullptr;  // null when the bitmap can only be loaded
    bool save = true;                  // write a rendered bitmap to the disk cache
    std::string resource_path{};       // of an entry that was registered from a resource file
    bitmap pixels{};                   // for the cache and the render functions: others call load()

    // The pixels, rendered or read now if they are still missing. Null when there are none to be had.
    const bitmap* load();

    // Reads "<width>x<height>". False, leaving the size alone, for any other text.
    bool parse_size(std::string_view text);
};

// Each kind below has:
//   kind          the name of its folder, in the resources and in the disk cache
//   frame_count   how many frames its bitmap holds, one below the other
//   matches       whether an entry answers this request
//   key           the name of its file, without the extension
//   parse_name    the reverse of key; false when the name lacks a field

struct knob_strip_entry : cache_entry {
    static constexpr const char* kind = "knob_strip";

    knob_strip_entry() = default;
    knob_strip_entry(point frame_size, packed_color strip_color, int strip_frames, int strip_turns,
                     string_ref strip_name, render_function renderer = nullptr);

    int frame_count() const { return frames; }
    bool matches(const knob_strip_entry& entry) const;
    std::string key() const;
    bool parse_name(std::string_view path);

    packed_color color = 0;
    int frames = 0;
    int turns = 0;  // how often a revolution of the knob runs through the strip
};

struct slider_strip_entry : cache_entry {
    static constexpr const char* kind = "slider_strip";

    slider_strip_entry() = default;
    slider_strip_entry(point frame_size, packed_color strip_color, int strip_frames, string_ref strip_name);

    int frame_count() const { return frames; }
    bool matches(const slider_strip_entry& entry) const;
    std::string key() const;
    bool parse_name(std::string_view path);

    packed_color color = 0;
    int frames = 0;
};

struct led_entry : cache_entry {
    static constexpr const char* kind = "led";
    enum frame { unlit, lit, halo };

    explicit led_entry(point frame_size = {}, packed_color led_color = 0);

    static int frame_count() { return halo + 1; }
    bool matches(const led_entry& entry) const;
    std::string key() const;
    bool parse_name(std::string_view path);

    packed_color color;
};

struct image_entry : cache_entry {
    static constexpr const char* kind = "image";

    // A size among the options of the name, as in "paper,64x64", holds over `image_size`.
    explicit image_entry(string_ref image_name = {}, point image_size = {});

    static int frame_count() { return 1; }
    bool matches(const image_entry& entry) const;
    std::string plain_key() const;
    std::string key() const;
    bool parse_name(std::string_view path);
};

}  // namespace ko
