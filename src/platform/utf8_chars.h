#pragma once
// Character-wise access to UTF-8 text: splitting into characters and telling full-width
// (double-byte in Shift-JIS) characters from half-width ones.

#include <string>
#include <string_view>
#include <vector>

namespace plenova::platform {

// The characters of a UTF-8 text, each as the bytes that encode it. A malformed byte counts as
// one character of its own.
std::vector<std::string_view> SplitUtf8Chars(std::string_view text);

// The code point of the first character of `ch` (U+FFFD for malformed bytes, 0 when empty).
char32_t FirstCodePoint(std::string_view ch);

// True for characters that take a full cell in a Japanese font (two bytes in Shift-JIS): all but
// ASCII, the half-width katakana block U+FF61..U+FF9F, the yen sign and the overline.
bool IsFullWidthChar(char32_t c);

// The lines of a text split at CR LF (a lone LF or CR also ends a line). A text without line
// breaks is one line; an empty text is one empty line; a trailing break adds an empty line.
std::vector<std::string_view> SplitTextLines(std::string_view text);

}  // namespace plenova::platform
