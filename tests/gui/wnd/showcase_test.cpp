// One window with every kind of widget, driven by real messages.
#include <windows.h>

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/curves.h"
#include "gui/cache/bitmap_cache.h"
#include "gui/gui_root.h"
#include "gui/widgets/genknob.h"
#include "gui/widgets/image.h"
#include "gui/widgets/led.h"
#include "gui/widgets/region.h"
#include "gui/widgets/slider_basic.h"
#include "gui/widgets/slider_strip.h"
#include "gui/wnd/window_class.h"
#include "tests/gui/wnd/desktop.h"
#include "tests/support/pictures.h"

namespace ko {
namespace {

using test::send_mouse;

constexpr point window_size{300, 120};
// Near the middle of the first knob: the panel starts at (10, 10) and the knob in it covers (10,
// 30) to (49, 69).
constexpr point on_knob{40, 60};

// Puts a film strip into a cache. The painter gives the pixel for a position within a frame and its number.
template <class Entry, class Painter>
Entry* cache_strip(bitmap_cache<Entry>& cache, Entry request, Painter) {
    request.save = false;
    // Captures nothing: the painter is passed for its type alone and made anew for each pixel, so
    // it has to be a lambda without captures.
    request.render = [](cache_entry& entry) {
        const point size = entry.size;
        entry.pixels.allocate(size.x, size.y * static_cast<Entry&>(entry).frame_count());
        for (int y = 0; y < entry.pixels.height(); ++y) {
            // Frames lie one below the other: in a strip of 40x40 frames, row 85 is row 5 of frame
            // 2.
            for (int x = 0; x < size.x; ++x) entry.pixels.row(y)[x] = Painter()({x, y % size.y}, y / size.y);
        }
    };
    return cache.find_or_create(request);
}

constexpr auto checks = [](point p, int) -> packed_color { return (p.x / 8 + p.y / 8) % 2 ? 0xff303848 : 0xff404c60; };
// Three cells of 16 pixels, of which the frame's number picks the lit one.
constexpr auto lever = [](point p, int frame) -> packed_color { return p.x / 16 == frame ? 0xffffc040 : 0xff101010; };
constexpr auto pie = [](point p, int frame) -> packed_color {
    if (std::hypot(p.x - 19.5, p.y - 19.5) > 19) return 0;
    // The angle runs clockwise from the bottom and is scaled to 0 to 16, so the left is 4, the top
    // 8 and the right 12. A point lights up from the frame of its number on, which fills the pie
    // by a sixteenth per frame.
    return std::atan2(p.x - 19.5, 19.5 - p.y) / pi * 8 + 8 < frame + 0.5 ? 0xff40c0ff : 0xff101010;
};

// Wine keeps no count of these, but finds an object by the low half of its handle.
int gdi_object_count() {
    int count = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    if (count > 0) return count;
    for (UINT_PTR index = 1; index < 0x1000; ++index) count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

int heap_block_count() {
    int count = 0;
    // Starts from a zeroed block, as the walk requires, and ends at the first answer other than
    // _HEAPOK, which includes the regular end of the heap. It counts blocks, not bytes.
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) count += block._useflag == _USEDENTRY;
    return count;
}

bool class_registered() {
    WNDCLASSW description;
    return GetClassInfoW(GetModuleHandleW(nullptr), wnd::window_class::name().c_str(), &description);
}

// The parent is declared before the gui, so the gui is destroyed first. The handle and the two
// control pointers belong to the current gui and are stale once it is reset.
class showcase : public testing::Test {
protected:
    showcase() { open(); }

    void open() {
        // Emplacing destroys an earlier gui and its window before the new one is made, so this may
        // be called again without closing first.
        gui.emplace(rect::at({}, window_size), parent.handle);
        auto& paper = gui->root().add<image>(gui->root().bounds());
        paper.entry = cache_strip(image_cache(), image_entry("checks", {16, 16}), checks);
        paper.tile = true;

        auto& panel = paper.add<box>({10, 10, 290, 110});
        panel.style.shape = panel.style.border_shape = box_shape::rounded_rectangle;
        panel.style.shading = box_shading::tl_gradient;
        panel.style.border_shown = true;
        panel.add<text>({0, 4, 280, 22}, "Every kind of \f\xff\xc0\x40widget");
        add_controls(panel);

        handle = static_cast<HWND>(gui->window()->window().native_handle());
        gui->window()->window().show();
        test::dispatch_messages();
    }

    void add_controls(widget& panel) {
        dial = &panel.add<genknob>({10, 30, 49, 69});
        dial->strip_color = {0.2f, 0.4f, 0.8f, 1};
        dial->set_default(0.5f);
        dial->set_value(0.2f);

        auto& film_knob = panel.add<knob_strip>({60, 30, 100, 70});
        // The strip is put into the cache before the knob draws, under the size, frame count and
        // name that the knob has below. Change one side only and they no longer meet.
        cache_strip(knob_strip_cache(), knob_strip_entry({40, 40}, 0xff000000, 16, 1, "pie"), pie);
        film_knob.strip_name.set("pie");
        film_knob.frame_count = 16;
        dial->link(film_knob);
        // The first knob got its value before the link, so this one has to be set to the same by
        // hand. Later changes pass through the link.
        film_knob.set_value(0.2f);

        selector = &panel.add<slider_basic>({115, 30, 163, 46});
        selector->label.set_text("a  b  c");
        auto& film_switch = panel.add<slider_strip>({115, 54, 163, 70});
        cache_strip(slider_strip_cache(), slider_strip_entry({48, 16}, 0, 3, "lever"), lever);
        film_switch.strip_name.set("lever");
        selector->link(film_switch);
        selector->set_range(0, 2);
        selector->set_integer(true);
        selector->set_value(0);

        for (int i = 0; i < 4; ++i) panel.add<led>(rect::at({175 + 24 * i, 38}, {24, 24}), "green").set_value(i / 3.0f);
    }

    // With both points the same it is a click. A handler may close the window on the way; the
    // messages left over then go to a dead handle and fail without effect.
    void drag(point from, point to) {
        send_mouse(handle, WM_LBUTTONDOWN, from, MK_LBUTTON);
        send_mouse(handle, WM_MOUSEMOVE, to, MK_LBUTTON);
        send_mouse(handle, WM_LBUTTONUP, to);
    }

    // What the window shows once the knobs have come to rest, made opaque.
    bitmap shown_picture() {
        // Waits 40 ms a round, a little more than an animation frame, and gives up after 200
        // rounds, about 8 seconds, so that a stuck knob fails the comparison and does not hang the
        // test.
        for (int frame = 0; frame < 200 && dial->shown_position() != dial->normalized(); ++frame) {
            Sleep(40);
            gui->paint();
        }
        test::dispatch_messages();
        gui->paint();

        const HDC screen = GetDC(handle);
        const HDC memory = CreateCompatibleDC(screen);
        const HBITMAP copy = CreateCompatibleBitmap(screen, window_size.x, window_size.y);
        const HGDIOBJ previous = SelectObject(memory, copy);
        BitBlt(memory, 0, 0, window_size.x, window_size.y, screen, 0, 0, SRCCOPY);
        // The bitmap has to be out of the memory context before its bits are read and it is
        // deleted.
        SelectObject(memory, previous);
        bitmap picture(window_size.x, window_size.y);
        // Copies rows as they are, which fits the picture only if the display has 32 bits per
        // pixel.
        GetBitmapBits(copy, static_cast<LONG>(picture.pixels().size_bytes()), picture.pixels().data());
        DeleteObject(copy);
        DeleteDC(memory);
        ReleaseDC(handle, screen);
        // What GDI leaves in the alpha byte means nothing, so it is set before anything is
        // compared.
        picture.or_pixels(0xff000000);
        return picture;
    }

    test::parent_window parent;
    std::optional<gui_root> gui;
    HWND handle = nullptr;
    genknob* dial = nullptr;
    slider_basic* selector = nullptr;
};

TEST_F(showcase, the_window_shows_what_was_drawn_and_follows_the_controls) {
    // 50 pixels up add 0.5 to the 0.2 set at the start. At 0.7 the linked pie is past half full.
    drag(on_knob, on_knob - point{0, 50});
    // A click at x = 170, in the last third of a switch that covers 125 to 173 in the window: the
    // third label and, through the link, the third lever frame.
    drag({170, 48}, {170, 48});
    const bitmap picture = shown_picture();
    test::save_picture("showcase", picture);

    const auto drawn = gui->window()->surface().pixels();
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), picture.pixels().begin(),
                           [](packed_color a, packed_color b) { return (a | 0xff000000) == b; }));
    // A corner outside the panel, where the tiled background shows: (299, 119) is (11, 7) in its
    // tile.
    EXPECT_EQ(picture.row(119)[299], checks({299 % 16, 119 % 16}, 0));
    EXPECT_GT(red_of(picture.row(72)[165]), 250) << "the lever is not on the right";
    EXPECT_GT(blue_of(picture.row(45)[90]), 250) << "the pie is less than half full";
}

TEST_F(showcase, the_mouse_drags_resets_and_wheels_a_knob) {
    drag(on_knob, on_knob - point{0, 70});
    // A drag of 100 pixels covers the whole range: 0.2 + 70 / 100.
    EXPECT_FLOAT_EQ(dial->value(), 0.9f);
    EXPECT_EQ(GetCapture(), nullptr);

    // Pressed on the keyboard itself, as the messages of drag carry no shift flag. Shift makes the
    // drag ten times finer: 50 pixels down take off 0.05.
    keybd_event(VK_SHIFT, 0, 0, 0);
    drag(on_knob, on_knob + point{0, 50});
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_FLOAT_EQ(dial->value(), 0.85f);

    send_mouse(handle, WM_LBUTTONDBLCLK, on_knob, MK_LBUTTON);
    send_mouse(handle, WM_LBUTTONUP, on_knob);
    // The double click has reset the knob to its default of 0.5, and one wheel step adds 1/16. The
    // position lies far outside the window, so it is not what picks the knob.
    send_mouse(handle, WM_MOUSEWHEEL, {900, 900}, MAKEWPARAM(0, WHEEL_DELTA));
    EXPECT_FLOAT_EQ(dial->value(), 0.5625f);
}

TEST_F(showcase, keys_reach_the_keyboard_handler) {
    // Has no area, so only its role as keyboard handler can bring it the key.
    auto& keys = gui->root().add<region>({});
    gui->set_keyboard_handler(&keys);
    SendMessageW(handle, WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(keys.key(), key_home);
}

TEST_F(showcase, the_host_may_close_it_in_the_middle_of_a_drag) {
    // Destroys the whole gui, with this knob and its callback, from inside the handling of a mouse
    // message. Nothing on the way back may touch them.
    dial->on_change = [&](control&) { gui.reset(); };
    drag(on_knob, {});
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(class_registered());
}

TEST_F(showcase, the_host_may_destroy_the_parent_first) {
    send_mouse(handle, WM_LBUTTONDOWN, on_knob, MK_LBUTTON);
    // The system destroys the child window with its parent while the gui lives on. Painting and
    // closing then have to work without a window.
    DestroyWindow(parent.handle);
    EXPECT_FALSE(gui->window()->window().created());
    dial->set_dirty();
    gui->paint();
    gui.reset();
    EXPECT_FALSE(class_registered());
}

TEST_F(showcase, opening_it_over_and_over_leaks_nothing) {
    const auto reopen_and_close = [&](int times) {
        // Each open replaces the gui of the round before, so only the last one is left to reset.
        for (int i = 0; i < times; ++i) {
            open();
            drag(on_knob, {});
            gui->paint();
        }
        gui.reset();
    };
    reopen_and_close(2);  // fills the caches
    const int objects = gdi_object_count();
    const int blocks = heap_block_count();

    // Shows that both counts do rise with an open window; if they did not, the equal counts at the
    // end would prove nothing.
    open();
    EXPECT_TRUE(class_registered());
    EXPECT_GT(gdi_object_count(), objects);
    EXPECT_GT(heap_block_count(), blocks);

    reopen_and_close(10);
    EXPECT_FALSE(class_registered());
    EXPECT_EQ(gdi_object_count(), objects);
    EXPECT_EQ(heap_block_count(), blocks);
}

}  // namespace
}  // namespace ko
