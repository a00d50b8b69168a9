// The window's operations. Those that Windows would apply to the whole desktop when given no window check for one.
#include "gui/wnd/ms32.h"

#include <new>
#include <utility>

#include "core/win32/last_error.h"
#include "core/win32/wide_text.h"

namespace ko {
namespace wnd {
namespace {

DWORD style_of(window_kind kind) {
    switch (kind) {
        case window_kind::overlapped: return WS_OVERLAPPEDWINDOW;
        case window_kind::captioned: return WS_CAPTION | WS_SYSMENU;
        case window_kind::layered_popup: return WS_POPUP;
        case window_kind::edit: return WS_CHILD | WS_VISIBLE;
        case window_kind::child: return WS_CHILD;
        default: return 0;
    }
}

RECT to_native(const rect& r) { return {r.left, r.top, r.right, r.bottom}; }

rect outer_rect(HWND handle) {
    RECT outer{};
    GetWindowRect(handle, &outer);
    return to_rect(outer);
}

}  // namespace

ms32::ms32(HWND parent, string_ref name, event_callback callback, point size, window_kind kind)
    : window(name, std::move(callback), size, kind), parent_(parent) {
    if (kind != window_kind::none) create();
}

ms32::~ms32() { destroy(); }

void ms32::create() {
    if (handle_) return;
    style_ = style_of(kind()) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    extended_style_ = kind() == window_kind::layered_popup ? WS_EX_LAYERED : 0;
    if (!class_) class_.emplace(window_proc);

    const bool edit = kind() == window_kind::edit;
    const std::wstring class_name = edit ? L"EDIT" : window_class::name();
    const auto attempt = [&](DWORD extended_style) {
        return CreateWindowExW(extended_style, class_name.c_str(), to_wide(name()).c_str(), style_, 0, 0, 0, 0, parent_,
                               nullptr, static_cast<HINSTANCE>(module_handle()), this);
    };
    HWND made = attempt(extended_style_);
    if (!made) made = attempt(0);
    if (!made) return show_last_error(error_caption);

    attach(made);
    if (edit) {
        const auto replaced = SetWindowLongPtrW(made, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&window_proc));
        edit_proc_ = reinterpret_cast<WNDPROC>(replaced);
    }
    apply_rect();
    created_ = true;
}

void ms32::attach(HWND handle) {
    handle_ = handle;
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// From here on, Windows may give the handle to another window.
void ms32::detach() {
    if (handle_) SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    handle_ = nullptr;
    running_ = created_ = captured_ = false;
}

void ms32::destroy() {
    const auto self = weak_from_this().lock();
    restore_focus();
    if (handle_) DestroyWindow(handle_);
    detach();  // also if it was refused, as it is to another thread
}

void ms32::hide() {
    if (!handle_) return;
    ShowWindow(handle_, SW_HIDE);
    if (parent_) UpdateWindow(parent_);
}

void ms32::invalidate(const rect& area) {
    const RECT native = to_native(area);
    if (handle_) InvalidateRect(handle_, &native, FALSE);
}

int ms32::set_layered(bool layered) {
    extended_style_ = layered ? extended_style_ | WS_EX_LAYERED : extended_style_ & ~WS_EX_LAYERED;
    if (static_cast<LONG>(extended_style_) != GetWindowLongW(handle_, GWL_EXSTYLE)) {
        if (layered) SetWindowLongW(handle_, GWL_STYLE, GetWindowLongW(handle_, GWL_STYLE) | WS_POPUP);
        SetWindowLongW(handle_, GWL_EXSTYLE, static_cast<LONG>(extended_style_));
    }
    return GetWindowLongW(handle_, GWL_EXSTYLE);
}

int ms32::pump() {
    const HWND own = handle_;  // a message may destroy this object
    int exit_code = 0;
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (message.message == WM_QUIT && message.hwnd == own) exit_code = static_cast<int>(message.wParam);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return exit_code;
}

void ms32::set_timer(std::uint32_t period_ms) {
    if (handle_) SetTimer(handle_, reinterpret_cast<UINT_PTR>(this), period_ms, nullptr);
}

rect ms32::with_frame(const rect& client) const {
    RECT outer = to_native(client);
    AdjustWindowRectEx(&outer, style_, FALSE, extended_style_);
    return to_rect(outer);
}

rect ms32::without_frame(const rect& outer) const {
    const rect frame = with_frame({});
    return {outer.left - frame.left, outer.top - frame.top, outer.right - frame.right, outer.bottom - frame.bottom};
}

void ms32::apply_rect() {
    const rect outer = with_frame(bounds_);
    SetWindowPos(handle_, nullptr, outer.left, outer.top, outer.width(), outer.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
}

point ms32::client_size() const {
    RECT client{};
    GetClientRect(handle_, &client);
    return to_rect(client).size();
}

void ms32::resize(point size) {
    const rect on_screen = client_screen_rect();
    POINT corner{on_screen.left, on_screen.top};
    if (kind() == window_kind::child) {
        MapWindowPoints(HWND_DESKTOP, parent_, &corner, 1);
        bounds_ = rect::at({corner.x, corner.y}, bounds_.size());
    }
    if (const rect resized = rect::at({corner.x, corner.y}, size); resized != bounds_) set_rect(resized);
}

rect ms32::window_rect() const { return outer_rect(handle_); }

rect ms32::parent_rect() const { return parent_ ? outer_rect(parent_) : screen_rect(); }

point ms32::cursor_position() const {
    POINT cursor{};
    GetCursorPos(&cursor);
    return {cursor.x, cursor.y};
}

void ms32::warp_cursor(point in_client_area) {
    POINT target{in_client_area.x, in_client_area.y};
    if (!ClientToScreen(handle_, &target)) return;
    const RECT pixel{target.x, target.y, target.x + 1, target.y + 1};
    ClipCursor(&pixel);
    ClipCursor(nullptr);
}

void ms32::capture() {
    if (!handle_) return;
    SetCapture(handle_);
    captured_ = true;
}

void ms32::release_capture() {
    if (std::exchange(captured_, false)) ReleaseCapture();
}

void ms32::refresh_modifiers() {
    input_.shift = GetAsyncKeyState(VK_SHIFT) < 0;
    input_.ctrl = GetAsyncKeyState(VK_CONTROL) < 0;
    input_.alt = GetAsyncKeyState(VK_MENU) < 0;
}

void ms32::forward_wheel(point at, float steps) {
    const point cursor = cursor_position();
    const HWND target = WindowFromPoint({cursor.x, cursor.y});
    if (!target) return;
    const int keys = input_.shift ? MK_SHIFT : input_.ctrl ? MK_CONTROL : 0;
    SendMessageW(target, WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<int>(steps * WHEEL_DELTA)),
                 MAKELPARAM(at.x, at.y));
}

void ms32::take_focus() {
    if (handle_ && GetFocus() != handle_) previous_focus_ = SetFocus(handle_);
}

void ms32::restore_focus() {
    if (previous_focus_) SetFocus(std::exchange(previous_focus_, nullptr));
}

}  // namespace wnd

std::shared_ptr<window> create_window(native_handle parent, string_ref name, window::event_callback callback,
                                      point size, window_kind kind) {
    try {
        return std::make_shared<wnd::ms32>(static_cast<HWND>(parent), name, std::move(callback), size, kind);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace ko
