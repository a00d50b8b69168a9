/*
 * Shows a plug-in's editor in a real window and works it with window messages. The constructor
 * gets the size from the plug-in, makes a frame of that size and passes it on as the parent; the
 * other methods reach the editor as the frame's child. Posted messages wait until idle() delivers
 * them, which play() does after each round of sound.
 */
#include "tests/support/win32/editor_window.h"

#include <stdexcept>

namespace ko::test {

using vst::opcode;

editor_window::editor_window(const test_host& host) : host_(host) {
    vst::editor_rect* announced = nullptr;
    if (!host.dispatch(opcode::edit_get_rect, 0, 0, &announced)) throw std::runtime_error("there is no editor");
    // Right and bottom serve as width and height, which takes the rectangle to start at 0, 0.
    size_ = {announced->right, announced->bottom};
    frame_ = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, size_.x,
                             size_.y, nullptr, nullptr, nullptr, nullptr);
    host.dispatch(opcode::edit_open, 0, 0, frame_);
    idle();
}

editor_window::~editor_window() {
    // The editor closes first, because destroying the frame would destroy its child windows too.
    host_.dispatch(opcode::edit_close);
    DestroyWindow(frame_);
}

point editor_window::actual_size() const {
    RECT area{};
    GetClientRect(editor(), &area);
    return {area.right, area.bottom};
}

void editor_window::idle() const {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    host_.dispatch(opcode::edit_idle);
}

void editor_window::play(const stereo_signal& input, int milliseconds) const {
    constexpr int pause_ms = 20;
    // Only the pauses are counted, not the processing time: 50 ms gives three rounds, at 0, 20 and
    // 40.
    for (int elapsed = 0; elapsed < milliseconds; elapsed += pause_ms) {
        host_.process(input);
        Sleep(pause_ms);
        idle();
    }
}

void editor_window::drag(point from, point to) const {
    const auto send = [&](UINT message, WPARAM buttons, point at) {
        SendMessageW(editor(), message, buttons, MAKELPARAM(at.x, at.y));
    };
    send(WM_MOUSEMOVE, 0, from);
    send(WM_LBUTTONDOWN, MK_LBUTTON, from);
    send(WM_MOUSEMOVE, MK_LBUTTON, to);
    send(WM_LBUTTONUP, 0, to);
}

std::vector<std::uint32_t> editor_window::pixels() const {
    HDC screen = GetDC(editor());
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO layout{};
    // The negative height puts the top row first. At 32 bits a pixel the rows have no padding, so
    // the pixels can be read as one run.
    layout.bmiHeader = {sizeof layout.bmiHeader, size_.x, -size_.y, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(screen, &layout, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(memory, copy);
    BitBlt(memory, 0, 0, size_.x, size_.y, screen, 0, 0, SRCCOPY);
    // GDI may batch the copy, so it has to be finished before the bits are read directly.
    GdiFlush();

    const auto* first = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> result(first, first + size_.x * size_.y);
    // The context goes first, since a bitmap cannot be deleted while it is selected into one.
    DeleteDC(memory);
    DeleteObject(copy);
    ReleaseDC(editor(), screen);
    return result;
}

}  // namespace ko::test
