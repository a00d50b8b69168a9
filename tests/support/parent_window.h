#pragma once

namespace ko::test {

// The window that a host gives an editor to open in. On Linux it is only a pointer, which the stand-in window takes.
class parent_window {
public:
    parent_window();
    ~parent_window();  // NOLINT(performance-trivially-destructible): on Windows it destroys the window
    parent_window(const parent_window&) = delete;
    parent_window& operator=(const parent_window&) = delete;

    void* handle() const { return handle_; }
    // Delivers what waits for the window thread, and lets the time pass that a host's idle timer would.
    void pump() const;

private:
    void* handle_;
};

}  // namespace ko::test
