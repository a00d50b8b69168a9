#pragma once

#include <windows.h>

#include <optional>

#include "gui/window.h"
#include "gui/wnd/window_class.h"

namespace ko::wnd {

class ms32 final : public window {
public:
    ms32(HWND parent, string_ref name, event_callback callback, point size, window_kind kind);
    ~ms32() override;

    void create() override;
    void close() override { CloseWindow(handle_); }
    void destroy() override;
    void show() override { ShowWindow(handle_, SW_SHOWNOACTIVATE); }
    void hide() override;
    void invalidate(const rect& area) override;
    int set_layered(bool layered) override;
    ko::native_handle native_handle() const override { return handle_; }

    int pump() override;
    void sleep(float time_ms) override { Sleep(time_ms > 0 ? static_cast<DWORD>(time_ms) : 0); }
    void set_timer(std::uint32_t period_ms) override;

    void apply_rect() override;
    point client_size() const override;
    void resize(point size) override;
    rect window_rect() const override;
    void set_window_rect(const rect& outer) override { set_rect(without_frame(outer)); }
    rect client_screen_rect() const override { return without_frame(window_rect()); }
    rect screen_rect() const override { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
    rect parent_rect() const override;
    point cursor_position() const override;

    void warp_cursor(point in_client_area) override;
    void capture() override;
    void release_capture() override;
    void refresh_modifiers() override;
    void forward_wheel(point at, float steps) override;

    void take_focus() override;
    void restore_focus() override;
    bool is_foreground() const override { return GetForegroundWindow() == handle_; }
    bool parent_is_foreground() const override { return GetForegroundWindow() == parent_; }
    void bring_to_front(bool self) override { SetForegroundWindow(self ? handle_ : parent_); }

    bool file_dialog(bool save, std::string_view title, std::string_view filter, std::string& path,
                     int capacity) override;

private:
    static LRESULT CALLBACK window_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    void attach(HWND handle);
    void detach();
    int translate(UINT message, WPARAM wparam, LPARAM lparam);
    int translate_mouse(UINT message, WPARAM wparam, LPARAM lparam);
    int translate_key_down(WPARAM wparam, LPARAM lparam);
    void read_key(WPARAM wparam, bool down);
    int translate_paint();

    rect with_frame(const rect& client) const;
    rect without_frame(const rect& outer) const;

    HWND parent_;
    HWND handle_ = nullptr;
    HWND previous_focus_ = nullptr;
    WNDPROC edit_proc_ = nullptr;  // the one that window_proc replaced
    DWORD style_ = 0;
    DWORD extended_style_ = 0;
    std::optional<window_class> class_;
};

inline rect to_rect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace ko::wnd
