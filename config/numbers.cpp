/*
 * Converts between text and numbers. Decimals are read with from_chars, which ignores the locale,
 * integers with strtoll, and printed decimals get their mark replaced afterwards.
 */
#include "config/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "core/text.h"

namespace ko {
namespace {

// Tells a number too large for a double from one too small.
bool is_huge(std::string_view number, bool hexadecimal) {
    // Adds the exponent to the place of the first nonzero digit. `0.001e400` gives 1 - 4 + 400 =
    // 397, which is huge; `1e-400` gives 1 - 0 - 400 = -399, which is not. A hexadecimal digit
    // counts as 4, as its exponent is a power of two.
    const std::size_t mark = number.find_first_of(hexadecimal ? "pP" : "eE");
    const std::string_view digits = number.substr(0, mark);
    const double point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    const double whole_digits = point - static_cast<double>(digits.find_first_not_of("0."));
    const int exponent = mark == std::string_view::npos ? 0 : leading_integer(number.substr(mark + 1));
    return whole_digits * (hexadecimal ? 4 : 1) + exponent > 0;
}

double unsigned_decimal(std::string_view text) {
    const bool hexadecimal = equals_nocase(text.substr(0, 2), "0x");
    if (hexadecimal) text.remove_prefix(2);
    // The caller has already taken the sign, and from_chars would accept another minus, so `--5`
    // gives 0.
    if (text.starts_with('-')) return 0;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              hexadecimal ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::result_out_of_range) return is_huge({text.data(), end}, hexadecimal) ? HUGE_VAL : 0;
    return value;
}

int read_integer(const std::string& text, char** end, int base) {
    // strtoll stops at the limits of long long, and the clamp narrows that further: 3000000000
    // becomes 2147483647.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), end, base), INT_MIN, INT_MAX));
}

}  // namespace

double leading_decimal(std::string_view text) {
    // from_chars skips no blanks and takes no plus sign, so both go first.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const double magnitude = unsigned_decimal(text);
    return negative ? -magnitude : magnitude;
}

int leading_integer(std::string_view text, int base) { return read_integer(std::string(text), nullptr, base); }

std::optional<int> whole_integer(std::string_view text) {
    const std::string terminated(text);
    char* end = nullptr;
    const int value = read_integer(terminated, &end, 10);
    // Without digits `end` stays at the start, which is the terminator for the empty text but not
    // for `abc`.
    return *end == '\0' ? std::optional(value) : std::nullopt;
}

std::string decimal_text(double value, std::chars_format style) {
    std::string text = format(style == std::chars_format::fixed ? "%f" : "%g", value);
    // printf writes the locale's decimal mark, which may be a comma or a character of several bytes.
    const std::string_view mark = std::localeconv()->decimal_point;
    const std::size_t at = text.find(mark);
    if (mark != "." && at != std::string::npos) text.replace(at, mark.size(), ".");
    return text;
}

}  // namespace ko
