#pragma once

#include "core/system.h"

namespace ko {

// An editor as the host drives it. All but parameter_changed() is called on the host's window thread.
class host_editor {
public:
    host_editor() = default;
    virtual ~host_editor() = default;
    host_editor(const host_editor&) = delete;
    host_editor& operator=(const host_editor&) = delete;

    virtual int open(native_handle parent) = 0;
    virtual void close() = 0;
    virtual void wheel(float /*delta*/) {}
    virtual void idle() {}

    // Any thread, the audio thread included.
    virtual void parameter_changed(int index, float normalized) = 0;

    int width() const { return width_; }
    int height() const { return height_; }

protected:
    void set_size(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ko
