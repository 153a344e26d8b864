/*
 * Converts the case or character width of UTF-8 text, or turns it into CP932 bytes. StrConv_Safe
 * checks the code, decodes the text into code points, applies the case step and then the width
 * step, and encodes the result again. Working on whole code points lets the steps use range
 * arithmetic and lets the width step join or split voiced kana. Both width directions share the
 * kana and sign tables, so a change to either table affects widening and narrowing alike.
 */
#include "document/str_conv.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text_codec.h"

namespace plenova::document {

namespace {

std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view s) {
    // The check comes first because the loop below reads the bytes after a lead byte with no
    // bounds test of its own.
    if (!platform::IsValidUtf8(s)) return std::nullopt;
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        // Each further byte adds six bits: E3 82 AB starts as 3, becomes 0xC2 and then 0x30AB.
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Picks the shortest form for the value: U+30AC is below 0x10000 and gives E3 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Full-width forms of the half-width katakana U+FF61..U+FF9F.
constexpr std::array<char16_t, 63> HalfKanaToFull = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};

constexpr char32_t Voiced = 0xFF9E;      // ﾞ
constexpr char32_t SemiVoiced = 0xFF9F;  // ﾟ

// Full-width katakana that take a voiced mark (their voiced form is the next code point).
bool TakesVoiced(char32_t k) {
    // From カ to チ plain and voiced letters alternate, so an even distance from 0x30AB marks a
    // plain one. The small ッ at 0x30C3 breaks that pattern, so ツ, テ and ト are named one by one.
    // The ハ row goes in threes: plain, voiced, semi-voiced.
    return (k >= 0x30AB && k <= 0x30C2 && (k - 0x30AB) % 2 == 0) ||  // カ..チ
           k == 0x30C4 || k == 0x30C6 || k == 0x30C8 ||              // ツ テ ト
           (k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0);    // ハ ヒ フ ヘ ホ
}
bool TakesSemiVoiced(char32_t k) {
    return k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0;
}

// Latin-1 signs and their full-width forms.
constexpr std::array<std::pair<char32_t, char32_t>, 6> LatinSigns = {{{0xA2, 0xFFE0},
                                                                      {0xA3, 0xFFE1},
                                                                      {0xAC, 0xFFE2},
                                                                      {0xAF, 0xFFE3},
                                                                      {0xA6, 0xFFE4},
                                                                      {0xA5, 0xFFE5}}};

std::vector<char32_t> ToWide(const std::vector<char32_t>& in) {
    std::vector<char32_t> out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char32_t c = in[i];
        if (c == 0x20) {
            out.push_back(0x3000);
        } else if (c >= 0x21 && c <= 0x7E) {
            out.push_back(c - 0x21 + 0xFF01);
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            char32_t k = HalfKanaToFull[c - 0xFF61];
            const char32_t next = i + 1 < in.size() ? in[i + 1] : 0;
            // ウ is tested apart because its voiced form ヴ is not the next code point. The mark is
            // consumed with its letter: U+FF76 U+FF9E gives 0x30AB + 1 = 0x30AC. A mark after a
            // letter that cannot take it is converted by itself on the next turn.
            if (next == Voiced && (TakesVoiced(k) || k == 0x30A6)) {
                k = k == 0x30A6 ? char32_t{0x30F4} : k + 1;
                ++i;
            } else if (next == SemiVoiced && TakesSemiVoiced(k)) {
                k += 2;
                ++i;
            }
            out.push_back(k);
        } else {
            char32_t w = c;
            for (auto [n, f] : LatinSigns) {
                if (c == n) w = f;
            }
            out.push_back(w);
        }
    }
    return out;
}

std::vector<char32_t> ToNarrow(const std::vector<char32_t>& in) {
    std::vector<char32_t> out;
    out.reserve(in.size() + 4);
    for (const char32_t c : in) {
        if (c == 0x3000) {
            out.push_back(0x20);
            continue;
        }
        if (c >= 0xFF01 && c <= 0xFF5E) {
            out.push_back(c - 0xFF01 + 0x21);
            continue;
        }
        bool done = false;
        for (auto [n, f] : LatinSigns) {
            if (c == f) {
                out.push_back(n);
                done = true;
            }
        }
        if (done) continue;
        // Katakana and punctuation with a half-width form, also voiced ones (two characters).
        for (std::size_t h = 0; h < HalfKanaToFull.size() && !done; ++h) {
            const char32_t k = HalfKanaToFull[h];
            const char32_t half = 0xFF61 + static_cast<char32_t>(h);
            if (c == k) {
                out.push_back(half);
                done = true;
            } else if (c == k + 1 && TakesVoiced(k)) {
                // A voiced letter is not in the table, so it is found one above its plain letter:
                // 0x30AC gives U+FF76 U+FF9E. Without TakesVoiced, ア (0x30A2) would match here as
                // one above the small ァ, which comes earlier in the table.
                out.push_back(half);
                out.push_back(Voiced);
                done = true;
            } else if (c == k + 2 && TakesSemiVoiced(k)) {
                out.push_back(half);
                out.push_back(SemiVoiced);
                done = true;
            }
        }
        if (done) continue;
        // ヴ is one above ン (0x30F3), which TakesVoiced rejects, so the search above does not find
        // it.
        if (c == 0x30F4) {  // ヴ
            out.push_back(0xFF73);
            out.push_back(Voiced);
            continue;
        }
        out.push_back(c);
    }
    return out;
}

char32_t ToLower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xFF21 && c <= 0xFF3A)) return c + 0x20;
    // 0xD7 is the multiplication sign, which sits among the capital letters.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    // This row lies 0x50 from its small letters, not 0x20 as the main Cyrillic block does: 0x401
    // gives 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

char32_t ToUpper(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xFF41 && c <= 0xFF5A)) return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // The final sigma 0x3C2 has no capital at 0x3A2, so it stays as it is.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

}  // namespace

std::string StrConv_Safe(std::string_view text, int conversion) {
    const std::string unchanged(text);
    // This code is compared whole, not as a bit: 128 + 1 goes on to the mask test below and leaves
    // the text unchanged.
    if (conversion == StrConvFromUnicode) {
        if (!platform::IsValidUtf8(text)) return unchanged;
        return platform::Utf8ToCp932(text);
    }
    const int caseCode = conversion & (StrConvUpperCase | StrConvLowerCase);
    const int widthCode = conversion & (StrConvWide | StrConvNarrow);
    // Refuses 16 as an unknown bit, 3 as both cases and 12 as both widths, while 5 passes as upper
    // case plus wide and turns "a" into "A" and then U+FF21.
    if (conversion == 0 || (conversion & ~(caseCode | widthCode)) != 0 ||
        caseCode == (StrConvUpperCase | StrConvLowerCase) ||
        widthCode == (StrConvWide | StrConvNarrow)) {
        return unchanged;
    }
    auto decoded = DecodeUtf8(text);
    if (!decoded) return unchanged;
    std::vector<char32_t> cps = std::move(*decoded);
    if (caseCode == StrConvLowerCase) {
        for (auto& c : cps) c = ToLower(c);
    } else if (caseCode == StrConvUpperCase) {
        for (auto& c : cps) c = ToUpper(c);
    }
    if (widthCode == StrConvWide) cps = ToWide(cps);
    if (widthCode == StrConvNarrow) cps = ToNarrow(cps);
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (char32_t c : cps) AppendUtf8(out, c);
    return out;
}

}  // namespace plenova::document
