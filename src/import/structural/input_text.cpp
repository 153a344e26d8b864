/*
 * Text and number helpers for reading input fields held as UTF-8. Splitting, replacing and
 * trimming work on bytes, while the character functions first divide the text into whole
 * characters. Number reading accepts a leading number and gives 0 for text without one, and the
 * rounding functions clamp to their result type, so a malformed field yields a defined value and
 * not an error.
 */
#include "import/structural/input_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "document/str_conv.h"
#include "platform/text_helpers.h"
#include "platform/utf8_chars.h"

namespace plenova::import::structural {

std::string_view TrimBlanks(std::string_view text) {
    return platform::TrimWhitespace(text, platform::kSpaces);
}

// Makes an owned copy, which can outlive the text passed in.
std::string Trimmed(std::string_view text) {
    return std::string(TrimBlanks(text));
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view sep) {
    std::vector<std::string> parts;
    // An empty separator would be found at `start` each time and the loop would never end.
    if (sep.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t p = text.find(sep, start);
        if (p == std::string_view::npos) {
            // The rest after the last separator is a part even when empty, so the result has at
            // least one element: "a,,b" gives "a", "", "b", and "a," gives "a", "".
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, p - start));
        start = p + sep.size();
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        std::size_t p = text.find(from, start);
        if (p == std::string_view::npos) break;
        out.append(text.substr(start, p - start));
        out.append(to);
        // The search goes on behind the match in the source, so inserted text is not searched
        // again, even when `to` contains `from`.
        start = p + from.size();
    }
    out.append(text.substr(start));
    return out;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Finds the end of the number by hand before converting, so trailing text is ignored: "12.5cm"
// gives 12.5 and "1,200" gives 1. The scan also keeps strtod from taking forms it would accept
// itself, such as "inf" or hexadecimal; "0x10" gives 0.
double NumberValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    // Catches a lone sign or point as well as plain words.
    if (digits == 0) return 0.0;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j, ++expDigits;
        // The exponent counts only with digits behind it: "3E2" gives 300, but "3E+" stops before
        // the E and gives 3.
        if (expDigits > 0) end = j;
    }
    // strtod needs a terminating null, which a string_view does not promise.
    std::string number(text.substr(start, end - start));
    double v = std::strtod(number.c_str(), nullptr);
    // An overflowing number such as "1E999" becomes infinite and is read as 0.
    if (!std::isfinite(v)) return 0.0;
    return v;
}

int32_t RoundWhole(double value) {
    if (!std::isfinite(value)) return 0;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The limits are tested while the value is still a double, because casting one out of range is
    // undefined.
    double r = std::nearbyint(value);
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

int16_t RoundWhole16(double value) {
    int32_t r = RoundWhole(value);
    if (r > 32767) return 32767;
    if (r < -32768) return -32768;
    return static_cast<int16_t>(r);
}

uint8_t RoundByte(double value) {
    int32_t r = RoundWhole(value);
    if (r < 0) return 0;
    if (r > 255) return 255;
    return static_cast<uint8_t>(r);
}

std::size_t CharCount(std::string_view text) {
    return platform::SplitUtf8Chars(text).size();
}

std::string_view FirstChars(std::string_view text, std::size_t n) {
    auto chars = platform::SplitUtf8Chars(text);
    if (chars.size() <= n) return text;
    // The pieces point into `text`, so the distance to piece n is the byte length of the first n
    // characters. For "柱C1" and n = 1 it is 3. The result shares the caller's storage.
    std::size_t bytes = static_cast<std::size_t>(chars[n].data() - text.data());
    return text.substr(0, bytes);
}

std::string_view CharsFrom(std::string_view text, std::size_t n) {
    auto chars = platform::SplitUtf8Chars(text);
    // Complements FirstChars: for the same n the two results joined give the whole text, so a
    // short text leaves nothing here.
    if (chars.size() <= n) return {};
    std::size_t bytes = static_cast<std::size_t>(chars[n].data() - text.data());
    return text.substr(bytes);
}

std::string UpperInputText(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Bytes of multi-byte UTF-8 characters are 0x80 or above, so the ASCII test cannot hit one
        // by mistake.
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xEF && i + 2 < out.size()) {
            // U+FF41..U+FF5A (ａ..ｚ) are EF BD 81..EF BD 9A; upper case U+FF21..U+FF3A is
            // EF BC A1..EF BC BA.
            unsigned char c1 = static_cast<unsigned char>(out[i + 1]);
            unsigned char c2 = static_cast<unsigned char>(out[i + 2]);
            if (c1 == 0xBD && c2 >= 0x81 && c2 <= 0x9A) {
                out[i + 1] = static_cast<char>(0xBC);
                // Letters keep their offset from the start of the alphabet and their length of
                // three bytes: EF BD 83 (ｃ) becomes EF BC A3 (Ｃ).
                out[i + 2] = static_cast<char>(c2 - 0x81 + 0xA1);
                i += 2;
            }
        }
    }
    return out;
}

std::string Narrowed(std::string_view text) {
    std::string t = Trimmed(text);
    return document::StrConv_Safe(t, document::StrConvNarrow | document::StrConvUpperCase);
}

std::string CollapseBlanks(std::string_view text) {
    // Full-width blanks are replaced first so that a mixed run collapses as one.
    std::string s = ReplaceAll(text, "\xE3\x80\x80", " ");  // full-width blank
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // A run at either end still leaves one blank, since nothing is trimmed here.
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace plenova::import::structural
