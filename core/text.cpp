/*
 * Compares, formats and cuts up text. The tokens of a string_splitter are views into its own
 * text_, so they must not outlive it, and each split drops the old ones first. Each token carries
 * the case rule of the text, which matches() then applies.
 */
#include "core/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace ko {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool equals_nocase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, lower, lower); }

bool equals_nocase_n(std::string_view a, std::string_view b, std::size_t n) {
    const std::string_view prefix = a.substr(0, n);
    // With n = 5, "in" matches "input", but "input" does not match "in".
    return equals_nocase(prefix, b.substr(0, prefix.size()));
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    // The first pass only measures. A negative length, which reports an error, becomes an empty
    // text.
    std::string text(std::max(length, 0), '\0');
    // The first pass used up the arguments, so they are started afresh.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

bool string_ref::matches(string_ref other) const {
    // Decided first, because a null view would otherwise equal an empty one.
    if (is_null() || other.is_null()) return is_null() && other.is_null();
    return rule_ == letter_case::exact ? text_ == other.text_ : equals_nocase(text_, other.text_);
}

void string::set(string_ref text) {
    // Copied before it is stored: the text may be a part of this string.
    text_ = text.is_null() ? std::nullopt : std::optional(std::string(text.view()));
}

void string_splitter::split(std::string_view delimiters) {
    tokens_.clear();
    const string_ref whole = text_;
    const std::string_view text = whole.view();
    for (std::size_t start = text.find_first_not_of(delimiters); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        tokens_.emplace_back(text.substr(start, end - start), whole.rule());
        // After the last token `end` is npos, and a search from there finds nothing, which ends
        // the loop.
        start = text.find_first_not_of(delimiters, end);
    }
}

void string_splitter::split_keeping(std::string_view delimiters) {
    tokens_.clear();
    const letter_case rule = string_ref(text_).rule();
    // Splitting "a,,b" at commas gives "a", ",", "", "," and "b", while "a," gives just "a" and
    // ",".
    for (std::string_view rest = text_.view(); !rest.empty();) {
        const std::size_t end = rest.find_first_of(delimiters);
        tokens_.emplace_back(rest.substr(0, end), rule);
        if (end == std::string_view::npos) return;
        tokens_.emplace_back(rest.substr(end, 1), rule);
        rest.remove_prefix(end + 1);
    }
}

}  // namespace ko
