/*
 * Cuts UTF-8 text into characters or lines, and decodes single characters and sorts them by width.
 * Splitting and decoding share one length check, so they agree on where a character ends. The
 * pieces returned are views into the caller's text, which must outlive them.
 */
#include "platform/utf8_chars.h"

namespace plenova::platform {

namespace {

// Length of the UTF-8 sequence starting at text[i], or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    auto b = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xE3 >> 4 is 0xE, so 3. A continuation byte
    // such as 0x81 matches no case and gives 0.
    std::size_t n = b < 0x80           ? 1
                    : (b >> 5) == 0x6  ? 2
                    : (b >> 4) == 0xE  ? 3
                    : (b >> 3) == 0x1E ? 4
                                       : 0;
    // Must come before the loop, which reads up to text[i + n - 1].
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    return n;
}

}  // namespace

std::vector<std::string_view> SplitUtf8Chars(std::string_view text) {
    std::vector<std::string_view> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = SequenceLength(text, i);
        // Stepping over one malformed byte keeps the loop moving and drops no input.
        if (n == 0) n = 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

char32_t FirstCodePoint(std::string_view ch) {
    if (ch.empty()) return 0;
    std::size_t n = SequenceLength(ch, 0);
    if (n == 0) return 0xFFFD;
    auto b = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(ch[k]));
    };
    switch (n) {
        case 1:
            return b(0);
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            // The bytes E3 81 82 give 0x3000 | 0x40 | 0x02 = 0x3042.
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        default:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
    }
}

bool IsFullWidthChar(char32_t c) {
    if (c < 0x80) return false;
    if (c >= 0xFF61 && c <= 0xFF9F) return false;
    if (c == 0xA5 || c == 0x203E) return false;
    return true;
}

std::vector<std::string_view> SplitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            // Steps over the LF of a CR LF, so "a\r\nb" gives two lines, not three.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace plenova::platform
