#pragma once
// Safe text conversion by conversion code, on UTF-8 text.

#include <string>
#include <string_view>

namespace plenova::document {

// Conversion codes (may be combined: one case code with one width code).
enum StrConvCode : int {
    StrConvUpperCase = 1,
    StrConvLowerCase = 2,
    StrConvWide = 4,           // half-width characters to their full-width forms
    StrConvNarrow = 8,         // full-width characters to their half-width forms
    StrConvFromUnicode = 128,  // to the ANSI code page (CP932 bytes; "?" for what it lacks)
};

// The text converted by the code. When the conversion cannot be made (malformed UTF-8, an
// unknown or contradictory code) the text is returned unchanged.
//
// Wide: ASCII 0x21..0x7E to U+FF01..U+FF5E, space to the ideographic space U+3000,
// half-width katakana to full-width katakana (a following voiced or semi-voiced sound mark
// is joined: "ｶﾞ" gives "ガ"). Narrow: the reverse. Case codes change Latin (also full-width),
// Greek and Cyrillic letters. Code 128 gives the CP932 bytes of the text (so that callers can
// count its bytes), each character CP932 cannot hold written as "?".
std::string StrConv_Safe(std::string_view text, int conversion);

}  // namespace plenova::document
