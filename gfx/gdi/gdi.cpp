// The window surface on GDI: drawing goes straight into a DIB section, which is then copied to the window.
#include <windows.h>

#include <algorithm>
#include <optional>

#include "core/win32/last_error.h"
#include "gfx/window_surface.h"

namespace ko {
namespace gfx {
namespace {

template <class Result>
Result reported(Result result) {
    if (!result) show_last_error("gfx::gdi");
    return result;
}

// 32-bit pixels, top row first, with a device context that GDI reads them through. Empty when the system refuses.
class dib_section {
public:
    explicit dib_section(point size) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size.x;
        info.bmiHeader.biHeight = -size.y;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = reported(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        dc_ = reported(CreateCompatibleDC(nullptr));
        if (!bitmap_ || !dc_) return;
        previous_bitmap_ = SelectObject(dc_, bitmap_);
        pixels_ = {static_cast<packed_color*>(bits), static_cast<std::size_t>(size.x) * size.y};
    }
    dib_section(const dib_section&) = delete;
    dib_section& operator=(const dib_section&) = delete;

    ~dib_section() {
        if (previous_bitmap_) SelectObject(dc_, previous_bitmap_);
        if (dc_) DeleteDC(dc_);
        if (bitmap_) DeleteObject(bitmap_);
    }

    HDC dc() const { return dc_; }
    std::span<packed_color> pixels() const { return pixels_; }

private:
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_bitmap_ = nullptr;
    std::span<packed_color> pixels_;
};

class gdi final : public window_surface {
public:
    gdi(HWND window, point size) : window_(window) { create_dib(size); }

    ~gdi() override { release_dib(); }

    void resize(point new_size) override {
        if (new_size == size()) return;
        release_dib();
        create_dib(new_size);
    }

    void present_area(const rect& area) override {
        const rect part = intersection(area.exclusive(), bounds());
        if (part.empty()) return;
        if (GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_LAYERED) {
            present_layered();
        } else {
            // Borrowed for the moment only: the host may destroy the window before this surface.
            const HDC window_dc = reported(GetDC(window_));
            if (!window_dc) return;
            reported(BitBlt(window_dc, part.left, part.top, part.width(), part.height(), dib_->dc(), part.left,
                            part.top, SRCCOPY));
            ReleaseDC(window_, window_dc);
        }
        GdiFlush();  // GDI may put the copy off until the next frame is being drawn
    }

private:
    void create_dib(point size) { attach(size, dib_.emplace(size).pixels()); }

    void release_dib() {
        attach({}, {});
        dib_.reset();
        layered_dib_.reset();
    }

    // Both sections have the same rows. `area` is inclusive.
    void copy_premultiplied(const rect& area) {
        const rect part = intersection(area, bounds().inclusive()).exclusive();
        if (part.empty()) return;
        for (int y = part.top; y < part.bottom; ++y) {
            const std::size_t first = static_cast<std::size_t>(y) * width() + part.left;
            const auto row = pixels().subspan(first, part.width());
            std::transform(row.begin(), row.end(), layered_dib_->pixels().begin() + first, layered_pixel);
        }
    }

    void present_layered() {
        if (!layered_dib_) layered_dib_.emplace(size());
        if (layered_dib_->pixels().empty()) return;
        copy_premultiplied(bounds().inclusive());

        RECT frame{};
        GetWindowRect(window_, &frame);
        POINT position{frame.left, frame.top};
        SIZE extent{frame.right - frame.left, frame.bottom - frame.top};
        POINT source{};
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        reported(UpdateLayeredWindow(window_, nullptr, &position, &extent, layered_dib_->dc(), &source, 0, &blend,
                                     ULW_ALPHA));
    }

    HWND window_;
    std::optional<dib_section> dib_;
    std::optional<dib_section> layered_dib_;  // the premultiplied copy
};

}  // namespace
}  // namespace gfx

std::unique_ptr<window_surface> window_surface::create(native_handle window, point size) {
    return std::make_unique<gfx::gdi>(static_cast<HWND>(window), size);
}

}  // namespace ko
