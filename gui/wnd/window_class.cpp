#include "gui/wnd/window_class.h"

#include "core/lock.h"
#include "core/text.h"
#include "core/win32/last_error.h"
#include "core/win32/wide_text.h"

namespace ko::wnd {
namespace {

busy_flag counting;  // some hosts give each editor a thread of its own
int user_count = 0;

HINSTANCE library() { return static_cast<HINSTANCE>(module_handle()); }

void register_class(const std::wstring& name, WNDPROC procedure) {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.style = CS_DBLCLKS | CS_GLOBALCLASS | CS_DROPSHADOW;
    description.lpfnWndProc = procedure;
    description.hInstance = library();
    description.lpszClassName = name.c_str();
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    if (!description.hCursor) show_last_error(error_caption);

    // A library that was unloaded with its editor open may have left a class at this address.
    UnregisterClassW(name.c_str(), library());
    if (RegisterClassExW(&description)) return;
    description.style &= ~CS_DROPSHADOW;
    if (!RegisterClassExW(&description)) show_last_error(error_caption);
}

}  // namespace

std::wstring window_class::name() { return to_wide(format("ko::wnd::ms32%p", module_handle())); }

window_class::window_class(WNDPROC procedure) {
    const scoped_lock guard(counting);
    if (user_count == 0) register_class(name_, procedure);
    ++user_count;
}

window_class::~window_class() {
    const scoped_lock guard(counting);
    if (--user_count == 0) UnregisterClassW(name_.c_str(), library());
}

}  // namespace ko::wnd
