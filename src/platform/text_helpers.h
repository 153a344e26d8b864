#pragma once
// Small text helpers shared by every folder. Letters are changed in the ASCII range only, so
// multi-byte UTF-8 and CP932 text stays as it is, whatever the locale. For a prefix or suffix
// test use std::string_view's starts_with and ends_with.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace plenova::platform {

inline std::string AsciiUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

inline std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// True when a and b are equal with ASCII letters compared without their case.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The sets of characters a trim may take away. Each text format has its own: the default is
// blanks, tabs and line ends; names typed in lists and tool names lose spaces only; preset and
// start-up lines lose spaces and tabs; INI lines also lose form feeds. A full-width blank is
// text in every set.
inline constexpr std::string_view kWhitespace = " \t\r\n";
inline constexpr std::string_view kSpaces = " ";
inline constexpr std::string_view kSpacesAndTabs = " \t";
inline constexpr std::string_view kIniBlanks = " \t\r\n\f";

// Blanks, tabs and line ends.
inline bool IsWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text without the characters of `blanks` around it (blanks, tabs and line ends unless
// told otherwise).
inline std::string_view TrimWhitespace(std::string_view s, std::string_view blanks = kWhitespace) {
    while (!s.empty() && blanks.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
    while (!s.empty() && blanks.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
    return s;
}

// A whole-number-or-decimal value at the start of a text, after the characters of `blanks`
// (spaces unless told otherwise): an optional sign, digits, an optional point and digits ("90"
// of "90度", "-2.5" of "-2.5m"); 0 when the text does not begin with a number. The point is
// always "." whatever the locale; a number too large for a double is 0.
inline double LeadingValue(std::string_view text, std::string_view blanks = kSpaces) {
    std::size_t i = 0;
    while (i < text.size() && blanks.find(text[i]) != std::string_view::npos) ++i;
    // One sign; from_chars takes no plus sign, so the number starts after it.
    const bool plus = i < text.size() && text[i] == '+';
    if (plus) ++i;
    const std::size_t start = i;
    if (!plus && i < text.size() && text[i] == '-') ++i;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    }
    if (!digits) return 0;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, v);
    return ec == std::errc() && std::isfinite(v) ? v : 0;
}

}  // namespace plenova::platform
