#pragma once
// Small text helpers shared by every folder. Letters are changed in the ASCII range only, so
// multi-byte UTF-8 and CP932 text stays as it is, whatever the locale. For a prefix or suffix
// test use std::string_view's starts_with and ends_with.

#include <cstdlib>
#include <string>
#include <string_view>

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

// Blanks, tabs and line ends.
inline bool IsWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text without the blanks, tabs and line ends around it.
inline std::string_view TrimWhitespace(std::string_view s) {
    while (!s.empty() && IsWhitespace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhitespace(s.back())) s.remove_suffix(1);
    return s;
}

// A whole-number-or-decimal value at the start of a text, after leading blanks (spaces only):
// an optional sign, digits, an optional point and digits ("90" of "90度", "-2.5" of "-2.5m");
// 0 when the text does not begin with a number.
inline double LeadingValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    }
    if (!digits) return 0;
    return std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr);
}

}  // namespace plenova::platform
