#include <windows.h>

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>

#include "core/win32/wide_text.h"
#include "gui/wnd/ms32.h"

namespace ko::wnd {
namespace {

bool ask_for_file_to_open(OPENFILENAMEW& request) {
    request.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_READONLY;
    return GetOpenFileNameW(&request);
}

bool ask_for_file_to_save(OPENFILENAMEW& request) {
    request.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    if (GetSaveFileNameW(&request)) return true;
    if (CommDlgExtendedError() != FNERR_INVALIDFILENAME) return false;
    request.lpstrFile[0] = L'\0';
    return GetSaveFileNameW(&request);
}

}  // namespace

bool ms32::file_dialog(bool save, std::string_view title, std::string_view filter, std::string& path, int capacity) {
    // An empty result is also what a text that is not UTF-8 gives.
    const std::wstring wide_title = to_wide(title);
    std::wstring wide_filter = to_wide(filter);
    std::wstring wide_path = to_wide(path);
    if (wide_title.empty() || wide_filter.empty() || (wide_path.empty() && !path.empty())) return false;
    if (static_cast<int>(wide_path.size()) >= capacity) return false;
    wide_path.resize(capacity);
    std::replace(wide_filter.begin(), wide_filter.end(), L'\t', L'\0');
    wide_filter.push_back(L'\0');  // ends the list even without its last tab

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = handle_;
    request.lpstrTitle = wide_title.c_str();
    request.lpstrFilter = wide_filter.c_str();
    request.lpstrFile = wide_path.data();
    request.nMaxFile = capacity;
    const bool chosen = save ? ask_for_file_to_save(request) : ask_for_file_to_open(request);

    if (const DWORD error = chosen ? 0 : CommDlgExtendedError()) {
        const std::string text = format("The dialog function reported error 0x%x", static_cast<unsigned>(error));
        MessageBoxA(nullptr, text.c_str(), "ko::wnd::win32::openfiledialog()", MB_ICONERROR);
        return false;  // the buffer may hold a length in place of a name
    }
    path = to_utf8(wide_path.c_str());
    return chosen;
}

}  // namespace ko::wnd
