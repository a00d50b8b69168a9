/*
 * Converts between UTF-8 and UTF-16 with two calls each way, the first to measure and the second
 * to fill a string of exactly that size.
 */
#include "core/win32/wide_text.h"

#include <windows.h>

namespace ko {

std::wstring to_wide(std::string_view text) {
    const auto convert = [&](wchar_t* out, std::size_t capacity) {
        return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), out,
                                   static_cast<int>(capacity));
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

std::string to_utf8(std::wstring_view text) {
    const auto convert = [&](char* out, std::size_t capacity) {
        // With no flags, an unpaired surrogate becomes a replacement character instead of failing
        // the whole text.
        return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out,
                                   static_cast<int>(capacity), nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

}  // namespace ko
