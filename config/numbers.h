// Numbers in text, the same under whatever locale the host has set.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace ko {

// The number that the text starts with, after any blanks, or 0. One that is too large is infinite.
double leading_decimal(std::string_view text);

// The same for integers, which stop at the limits of `int`. Base 0 reads "0x" as hexadecimal and "0" as octal.
int leading_integer(std::string_view text, int base = 10);

// Nothing when anything follows the digits. The empty text is 0.
std::optional<int> whole_integer(std::string_view text);

// The text that printf's "%f" (fixed) or "%g" (general) gives in the C locale, which a host may have changed.
std::string decimal_text(double value, std::chars_format style);

}  // namespace ko
