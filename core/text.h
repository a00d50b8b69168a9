#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ko {

// Case is ignored for the letters A to Z only, whatever the host's locale.
bool equals_nocase(std::string_view a, std::string_view b);

// Compares at most n characters and stops where `a` ends, so a prefix of `b` matches.
bool equals_nocase_n(std::string_view a, std::string_view b, std::size_t n);

// printf into a string. To MinGW plain `printf` means the dialect of Windows; clang knows no other name.
#ifdef __clang__
[[gnu::format(printf, 1, 2)]]
#else
[[gnu::format(gnu_printf, 1, 2)]]
#endif
std::string
format(const char* pattern, ...);

enum class letter_case { ignored, exact };

// A name to look for: a borrowed text, which may be null, and how other names compare against it.
class string_ref {
public:
    constexpr string_ref() = default;
    constexpr string_ref(std::string_view text, letter_case rule = letter_case::exact) : text_(text), rule_(rule) {}
    constexpr string_ref(const char* text, letter_case rule = letter_case::exact)
        : text_(text ? std::string_view(text) : std::string_view()), rule_(rule) {}
    string_ref(const std::string& text, letter_case rule = letter_case::exact) : text_(text), rule_(rule) {}

    constexpr bool is_null() const { return text_.data() == nullptr; }
    constexpr bool empty() const { return text_.empty(); }  // also when null
    constexpr std::string_view view() const { return text_; }
    constexpr letter_case rule() const { return rule_; }

    // Compares by this text's rule. Null matches only null.
    bool matches(string_ref other) const;

private:
    std::string_view text_;
    letter_case rule_ = letter_case::exact;
};

// An owned text that tells null from empty, and keeps its case rule when it is set anew.
// Where neither matters, std::string serves.
class string {
public:
    string() = default;
    explicit string(string_ref text) : rule_(text.rule()) { set(text); }

    void set(string_ref text);
    void assign(const char* text, std::size_t length) { set(text ? std::string_view(text, length) : string_ref()); }

    bool is_null() const { return !text_; }
    bool empty() const { return view().empty(); }  // also when null
    std::string_view view() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    operator string_ref() const { return {view(), rule_}; }

private:
    std::optional<std::string> text_;
    letter_case rule_ = letter_case::exact;
};

// Cuts its own copy of a text into tokens, which inherit the text's case rule.
class string_splitter {
public:
    explicit string_splitter(string_ref text) : text_(text) {}
    string_splitter(string_ref text, std::string_view delimiters) : text_(text) { split(delimiters); }
    string_splitter(const string_splitter&) = delete;
    string_splitter& operator=(const string_splitter&) = delete;

    // Every run of characters that are not among `delimiters` is a token, so no token is empty.
    void split(std::string_view delimiters);

    // Pieces, which may be empty, alternate with the delimiters between them. An empty last piece is left out.
    void split_keeping(std::string_view delimiters);

    std::size_t size() const { return tokens_.size(); }
    string_ref token(std::size_t index) const { return tokens_[index]; }
    auto begin() const { return tokens_.begin(); }
    auto end() const { return tokens_.end(); }

private:
    string text_;
    std::vector<string_ref> tokens_;
};

}  // namespace ko
