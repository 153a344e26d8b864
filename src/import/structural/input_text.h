#pragma once
// Text rules of the structural-calculation input: blanks, fields, number values and the
// upper-casing of input lines. Texts are UTF-8; "characters" are code points.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plenova::import::structural {

// The text without leading and trailing blanks (" " only, as the input's blank).
std::string_view TrimBlanks(std::string_view text);
std::string Trimmed(std::string_view text);

// The text split at every occurrence of `sep` (an empty text gives one empty part).
std::vector<std::string> SplitAt(std::string_view text, std::string_view sep);

// The text with every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

bool Contains(std::string_view text, std::string_view part);

// The number at the start of a text, after leading blanks: an optional sign, digits with at
// most one decimal point and an optional exponent. 0 when the text does not start with one.
double NumberValue(std::string_view text);

// A value rounded to the nearest whole number, halves to the even one; clamped to the range
// of the target width.
int32_t RoundWhole(double value);
int16_t RoundWhole16(double value);
uint8_t RoundByte(double value);  // 0..255

// Number of characters (code points; a malformed byte counts as one).
std::size_t CharCount(std::string_view text);
// The first n characters (all of them when the text is shorter).
std::string_view FirstChars(std::string_view text, std::size_t n);
// The text from character n on.
std::string_view CharsFrom(std::string_view text, std::size_t n);

// Upper-cases ASCII a–z and full-width ａ–ｚ only; every other character stays as it is.
std::string UpperInputText(std::string_view text);

// Full-width characters to half-width and upper case ("narrowed" fields), trimmed.
std::string Narrowed(std::string_view text);

// Replaces full-width blanks by blanks and collapses runs of blanks into one.
std::string CollapseBlanks(std::string_view text);

}  // namespace plenova::import::structural
