// From window messages to events.
#include <windows.h>

#include <windowsx.h>

#include <string_view>

#include "gui/wnd/ms32.h"

namespace ko::wnd {
namespace {

constexpr float steps_per_wheel_unit = 0.008333334f;  // a notch is 120 units

bool is_character(unsigned code) { return code >= 32 && code <= 127; }

int key_code_of(unsigned virtual_key) {
    if (virtual_key >= VK_NUMPAD0 && virtual_key <= VK_DIVIDE) return key_numpad_0 + (virtual_key - VK_NUMPAD0);
    if (virtual_key >= VK_END && virtual_key <= VK_SELECT) return key_end + (virtual_key - VK_END);
    if (virtual_key >= VK_F1 && virtual_key <= VK_F24) return 0;  // some have the codes of small letters
    switch (virtual_key) {
        case VK_BACK: return key_backspace;
        case VK_TAB: return key_tab;
        case VK_RETURN: return key_return;
        case VK_SHIFT: return key_shift;
        case VK_CONTROL: return key_ctrl;
        case VK_MENU: return key_alt;
        case VK_PAUSE: return key_pause;
        case VK_CAPITAL: return key_caps_lock;
        case VK_ESCAPE: return key_escape;
        case VK_PRIOR: return key_page_up;
        case VK_NEXT: return key_page_down;
        case VK_INSERT: return key_insert;
        case VK_DELETE: return key_delete;
        case VK_HELP: return key_help;
        default: return is_character(virtual_key & 0xff) ? virtual_key & 0xff : 0;
    }
}

// Windows names a letter's key by its capital. Shift gives the other character of the key on a US keyboard.
int typed_character(char key, bool shift) {
    if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
    if (!shift || key == ' ') return key;
    if (key >= 'a' && key <= 'z') return key - ('a' - 'A');
    constexpr std::string_view pairs = "1!2@3#4$5%6^7&8*9(0)-_=+[{]}\\|;:'\",<.>/?`~";
    const std::size_t found = pairs.find(key);
    return found == std::string_view::npos ? 0 : pairs[found ^ 1];
}

point point_of(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

}  // namespace

LRESULT CALLBACK ms32::window_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    if (message == WM_CREATE)
        static_cast<ms32*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams)->attach(handle);
    auto* const target = reinterpret_cast<ms32*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (!target) return DefWindowProcW(handle, message, wparam, lparam);

    const auto keep_alive = target->weak_from_this().lock();
    // An edit control keeps its own behaviour for what the callback leaves alone, and frees its memory at the end.
    const WNDPROC fallback = target->edit_proc_ ? target->edit_proc_ : DefWindowProcW;
    if (message == WM_NCDESTROY) {
        target->detach();
        return CallWindowProcW(fallback, handle, message, wparam, lparam);
    }

    int result = event_ignored;
    try {
        if (target->has_callback()) result = target->translate(message, wparam, lparam);
    } catch (...) {
        // Nothing can unwind through Windows and the host, so the event is lost.
    }
    target->input_.double_click = false;
    return result != event_ignored ? result : CallWindowProcW(fallback, handle, message, wparam, lparam);
}

int ms32::translate(UINT message, WPARAM wparam, LPARAM lparam) {
    if (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL) return translate_mouse(message, wparam, lparam);
    switch (message) {
        case WM_CREATE: deliver(window_event::create); return event_ignored;
        case WM_DESTROY:
        case WM_CLOSE: deliver(message == WM_CLOSE ? window_event::close : window_event::destroy); [[fallthrough]];
        case WM_QUIT: running_ = false; return event_handled;
        case WM_ACTIVATE: input_.flag = wparam != 0; return deliver(window_event::activate);
        case WM_PAINT: return translate_paint();
        case WM_SIZE:
            input_.position = point_of(lparam);
            deliver(window_event::size);
            return event_handled;
        case WM_WINDOWPOSCHANGED: {
            const auto& placement = *reinterpret_cast<const WINDOWPOS*>(lparam);
            if (placement.flags & SWP_NOSIZE) return event_ignored;
            input_.position = {placement.cx, placement.cy};
            return deliver(window_event::size);
        }
        case WM_SETFOCUS: return deliver(window_event::focus);
        case WM_KILLFOCUS: return deliver(window_event::unfocus);
        case WM_KEYDOWN: return translate_key_down(wparam, lparam);
        case WM_KEYUP: read_key(wparam, false); return deliver(window_event::key_up);
        case WM_TIMER: return deliver(window_event::timer);
        case WM_GETDLGCODE: return kind() == window_kind::edit ? DLGC_WANTALLKEYS : event_ignored;
        case WM_ENTERSIZEMOVE: SetFocus(nullptr); return event_ignored;
        case WM_EXITSIZEMOVE: SetFocus(handle_); return event_ignored;
        case WM_CAPTURECHANGED:
            // Whoever took the mouse will get the button-up messages.
            if (captured_ && reinterpret_cast<HWND>(lparam) != handle_) {
                captured_ = input_.left = input_.middle = input_.right = false;
            }
            return event_ignored;
        default: return event_ignored;
    }
}

int ms32::translate_mouse(UINT message, WPARAM wparam, LPARAM lparam) {
    input_.shift = wparam & MK_SHIFT;
    input_.ctrl = wparam & MK_CONTROL;
    input_.position = point_of(lparam);

    const auto press = [&](bool& button, window_event event, bool double_click = false) {
        // A button that was released outside the window would otherwise stay down.
        input_.left &= (wparam & MK_LBUTTON) != 0;
        input_.middle &= (wparam & MK_MBUTTON) != 0;
        input_.right &= (wparam & MK_RBUTTON) != 0;
        button = true;
        input_.double_click = double_click;
        return deliver(event);
    };
    const auto release = [&](bool& button, window_event event) {
        button = false;
        return deliver(event);
    };
    switch (message) {
        case WM_LBUTTONDOWN: return press(input_.left, window_event::left_down);
        case WM_MBUTTONDOWN: return press(input_.middle, window_event::middle_down);
        case WM_RBUTTONDOWN: return press(input_.right, window_event::right_down);
        case WM_LBUTTONDBLCLK: return press(input_.left, window_event::left_double_click, true);
        case WM_MBUTTONDBLCLK: return press(input_.middle, window_event::middle_double_click, true);
        case WM_RBUTTONDBLCLK: return press(input_.right, window_event::right_double_click, true);
        case WM_LBUTTONUP: return release(input_.left, window_event::left_up);
        case WM_MBUTTONUP: return release(input_.middle, window_event::middle_up);
        case WM_RBUTTONUP: return release(input_.right, window_event::right_up);
        case WM_MOUSEWHEEL:
            input_.wheel_steps = static_cast<float>(GET_WHEEL_DELTA_WPARAM(wparam)) * steps_per_wheel_unit;
            return deliver(window_event::wheel);
        default: return deliver(window_event::mouse_move);
    }
}

void ms32::read_key(WPARAM wparam, bool down) {
    const unsigned virtual_key = LOWORD(wparam);
    if (virtual_key == VK_SHIFT) input_.shift = down;
    if (virtual_key == VK_CONTROL) input_.ctrl = down;
    if (virtual_key == VK_MENU) input_.alt = down;
    input_.key = key_code_of(virtual_key);
}

int ms32::translate_key_down(WPARAM wparam, LPARAM lparam) {
    read_key(wparam, true);
    input_.flag = HIWORD(lparam) & KF_REPEAT;
    const int result =
        input_.key ? deliver(input_.flag ? window_event::key_repeat : window_event::key_down) : event_ignored;

    const UINT character = MapVirtualKeyW(LOWORD(wparam), MAPVK_VK_TO_CHAR);
    if (!handle_ || !is_character(character)) return result;
    input_.key = typed_character(static_cast<char>(character), input_.shift);
    return deliver(window_event::character);
}

int ms32::translate_paint() {
    if (!GetUpdateRect(handle_, nullptr, FALSE)) return event_ignored;
    struct painting {
        HWND handle;
        PAINTSTRUCT info{};
        ~painting() { EndPaint(handle, &info); }
    } scope{handle_};
    BeginPaint(handle_, &scope.info);
    update_rect_ = to_rect(scope.info.rcPaint);
    return deliver(window_event::paint);
}

}  // namespace ko::wnd
