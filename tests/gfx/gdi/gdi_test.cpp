/*
 * Opens real windows and reads back the pixels that a window_surface puts there. open creates the
 * window first and then the surface on it, and the tests draw, present and compare. A plain window
 * is read through its own device context, and a layered one from the screen.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "gfx/window_surface.h"

namespace ko {
namespace {

constexpr point window_origin{20, 20};
constexpr point window_size{40, 30};

class gdi_surface : public testing::Test {
protected:
    void open(DWORD extended_style) {
        // A topmost popup without a frame keeps other windows from covering the pixels, and puts
        // the client area exactly at window_origin, on which the screen coordinates below rely.
        window = CreateWindowExA(extended_style | WS_EX_TOPMOST, "STATIC", "", WS_POPUP, window_origin.x,
                                 window_origin.y, window_size.x, window_size.y, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(window);
        ShowWindow(window, SW_SHOWNOACTIVATE);
        UpdateWindow(window);
        canvas = window_surface::create(window, window_size);
    }

    void TearDown() override {
        // The surface was made for this window, so it goes first.
        canvas.reset();
        DestroyWindow(window);
    }

    COLORREF shown(int x, int y) const {
        const HDC dc = GetDC(window);
        const COLORREF pixel = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return pixel;
    }

    // A layered window's picture is not in its device context, and reaches the screen in its own time.
    static bool appears_on_screen(point p, COLORREF expected) {
        const HDC screen = GetDC(nullptr);
        const auto appears = [&] { return GetPixel(screen, window_origin.x + p.x, window_origin.y + p.y) == expected; };
        // Waits at most 200 * 10 ms, about two seconds. The window belongs to this thread, so its
        // messages have to be dispatched here meanwhile.
        for (int tries = 0; tries < 200 && !appears(); ++tries) {
            for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&message);
            Sleep(10);
        }
        const bool result = appears();
        ReleaseDC(nullptr, screen);
        return result;
    }

    HWND window = nullptr;
    std::unique_ptr<window_surface> canvas;
};

TEST_F(gdi_surface, shows_the_picture_upright_in_a_plain_window) {
    open(0);
    // A true result means that there is nothing to draw into yet; after enable_drawing the same
    // call returns false and the frame is open.
    EXPECT_TRUE(canvas->begin_draw());
    canvas->enable_drawing();
    ASSERT_FALSE(canvas->begin_draw());
    canvas->fill_rect(canvas->clip(), 0x102030);
    canvas->emit(1, 0, 0xff8000);
    canvas->end_draw();
    canvas->present();
    // Orange sits in the top row, so a picture shown upside down would fail here.
    EXPECT_EQ(shown(1, 0), RGB(0xff, 0x80, 0));
    EXPECT_EQ(shown(39, 29), RGB(0x10, 0x20, 0x30));

    canvas->fill_rect({5, 6, 9, 9}, 0x0000ff);
    // The corners are inclusive: (7, 8) is shown, while (8, 8), though filled blue in the surface,
    // keeps its old colour in the window.
    canvas->present_area({5, 6, 7, 8});
    EXPECT_EQ(shown(5, 6), RGB(0, 0, 0xff));
    EXPECT_EQ(shown(7, 8), RGB(0, 0, 0xff));
    EXPECT_EQ(shown(8, 8), RGB(0x10, 0x20, 0x30));
}

TEST_F(gdi_surface, premultiplies_a_copy_for_a_layered_window) {
    open(WS_EX_LAYERED);
    canvas->fill_rect(canvas->clip(), 0xff204060);
    canvas->fill_rect({0, 0, 39, 0}, 0x80ff0000);
    canvas->present();
    // Red 0xff at alpha 0x80 premultiplies to 0x80. The surface itself must keep 0x80ff0000, as
    // checked last, or presenting twice would darken it.
    EXPECT_TRUE(appears_on_screen({3, 0}, RGB(0x80, 0, 0)));  // nothing is composited under it here
    EXPECT_TRUE(appears_on_screen({3, 29}, RGB(0x20, 0x40, 0x60)));
    EXPECT_EQ(canvas->read_pixel(3, 0), 0x80ff0000);
}

TEST_F(gdi_surface, keeps_its_pixels_only_at_the_same_size) {
    open(0);
    canvas->fill_rect(canvas->clip(), 0x123456);
    canvas->resize(window_size);
    EXPECT_EQ(canvas->read_pixel(39, 29), 0x123456u);

    // Wider than the window, so column 39 is the last one that can be read back.
    canvas->resize({50, 10});
    EXPECT_EQ(canvas->clip(), (rect{0, 0, 49, 9}));
    canvas->fill_rect(canvas->clip(), 0x00ff00);
    canvas->present();
    EXPECT_EQ(shown(39, 9), RGB(0, 0xff, 0));
}

}  // namespace
}  // namespace ko
