/*
 * Stands in for window surfaces with plain memory: drawing goes to memory_, and presenting copies
 * an area of it to presented and counts the call. A map under a mutex leads from a window handle
 * to its surface, so that a test can find it.
 */
#include <map>
#include <mutex>

#include "tests/support/stand_in/gfx/stand_in.h"

namespace ko {
namespace stand_in {
namespace {

std::mutex surfaces_mutex;
std::map<native_handle, recording_surface*> surfaces;

}  // namespace

recording_surface::recording_surface(native_handle window, point size) : window_(window) {
    recording_surface::resize(size);
    // Registered only after the resize, so a surface that is found already has its pixels.
    const std::lock_guard guard(surfaces_mutex);
    surfaces[window] = this;
}

recording_surface::~recording_surface() {
    const std::lock_guard guard(surfaces_mutex);
    // A newer surface of the same window may have taken the entry over, and that one must stay.
    if (surfaces[window_] == this) surfaces.erase(window_);
}

recording_surface* recording_surface::of(native_handle window) {
    const std::lock_guard guard(surfaces_mutex);
    const auto found = surfaces.find(window);
    // The lock covers the lookup only; the pointer is good for as long as the surface lives.
    return found == surfaces.end() ? nullptr : found->second;
}

void recording_surface::resize(point new_size) {
    if (new_size == size()) return;
    presented.resize(new_size);
    memory_.resize(new_size);
    // Resizing may move the pixels, so the base must be given their new place.
    attach(new_size, memory_.pixels());
}

void recording_surface::present_area(const rect& area) {
    presented.begin_draw();
    presented.blit(area, pixels(), size(), area.origin());
    presented.end_draw();
    ++present_count;
}

}  // namespace stand_in

std::unique_ptr<window_surface> window_surface::create(native_handle window, point size) {
    return std::make_unique<stand_in::recording_surface>(window, size);
}

}  // namespace ko
