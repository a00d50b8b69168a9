#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "core/geometry.h"
#include "tests/support/test_host.h"

namespace ko::test {

// A host's window with a plug-in's editor open in it.
class editor_window {
public:
    explicit editor_window(const test_host& host);
    ~editor_window();
    editor_window(const editor_window&) = delete;
    editor_window& operator=(const editor_window&) = delete;

    point announced_size() const { return size_; }
    point actual_size() const;

    // Delivers the waiting messages and makes one idle call.
    void idle() const;
    // Plays `input` over and over, with idle calls in between, for about this long on the clock.
    void play(const stereo_signal& input, int milliseconds) const;
    void drag(point from, point to) const;

    // What is on the screen, top row first.
    std::vector<std::uint32_t> pixels() const;

private:
    HWND editor() const { return GetWindow(frame_, GW_CHILD); }

    const test_host& host_;
    point size_;
    HWND frame_;
};

}  // namespace ko::test
