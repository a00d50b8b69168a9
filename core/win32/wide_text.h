// Texts are UTF-8 inside and UTF-16 at the Windows calls.
#pragma once

#include <string>
#include <string_view>

namespace ko {

// Empty when the text is not valid UTF-8.
std::wstring to_wide(std::string_view text);
std::string to_utf8(std::wstring_view text);

}  // namespace ko
