#include "draw/text_box.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/utf8_chars.h"

namespace plenova::draw {

namespace {

// The characters that may not begin a line.
constexpr std::array<std::string_view, 56> kKinsokuStart = {
    "ﾟ",  "ﾞ",  "-",  "－", "ｰ",  "ー",             // marks
    "｡",  "。", ".",  "．", "､",  "、", "，", ",",  // stops, commas
    "）", ")",  "｣",  "』", "」", "〉", "》", "｝", "］",
    "}",  "〕", "]",  "≫",  "＞", "】",                    // brackets
    "ｧ",  "ｨ",  "ｩ",  "ｪ",  "ｫ",  "ｯ",  "ｬ",  "ｭ",  "ｮ",   // small, half-width
    "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ",  // small katakana
    "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ",  // small hiragana
};

double Whole(double v) {
    return std::nearbyint(v);
}

}  // namespace

int16_t Check_KinsokuStart(std::string_view ch) {
    return std::find(kKinsokuStart.begin(), kKinsokuStart.end(), ch) != kKinsokuStart.end() ? -1
                                                                                            : 0;
}

std::vector<std::string> Split_TextLines(const Canvas& surface, std::string_view text, double width,
                                         bool wrap) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    for (auto paragraph : platform::SplitTextLines(text)) {
        if (!wrap || paragraph.empty() || surface.textWidth(paragraph) <= width) {
            lines.emplace_back(paragraph);
            continue;
        }
        auto chars = platform::SplitUtf8Chars(paragraph);
        auto join = [&](std::size_t from, std::size_t to) {  // characters from..to − 1
            std::string s;
            for (std::size_t k = from; k < to; ++k) s += chars[k];
            return s;
        };
        std::string current;
        std::size_t start = 0;      // first character of the current line
        std::size_t breakable = 0;  // last character so far that may begin a line
        for (std::size_t i = 0; i < chars.size(); ++i) {
            std::string_view c = chars[i];
            bool mayBegin = Check_KinsokuStart(c) == 0;
            if (mayBegin) breakable = i;
            if (current.empty() || surface.textWidth(current + std::string(c)) <= width) {
                // A line holds at least one character, however narrow the width.
                current += c;
                continue;
            }
            if (!mayBegin && breakable > start) {
                lines.push_back(join(start, breakable));
                current = join(breakable, i + 1);
                start = breakable;
            } else {
                lines.push_back(current);
                current = std::string(c);
                start = i;
            }
        }
        if (!current.empty()) lines.push_back(current);
    }
    return lines;
}

void Print_TextLine(Canvas& surface, std::string_view text, double x, double y) {
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.print(text);
}

void Draw_TextInBox(Canvas& surface, std::string_view text, Color color, double x, double y) {
    if (text.empty()) return;
    const double left = Whole(surface.scaleLeft());
    const double right = Whole(surface.scaleLeft() + surface.scaleWidth());
    const double top0 = surface.scaleTop();
    const double top1 = surface.scaleTop() + surface.scaleHeight();
    const double bottom = Whole(std::min(top0, top1));
    const double top = Whole(std::max(top0, top1));

    surface.setForeColor(color);
    const double xi = x + 28.35;
    const double yi = y + 28.35;
    const double h = Whole(surface.textHeight("CC"));
    double yl = Whole(yi);
    for (const auto& line : Split_TextLines(surface, text, 0, false)) {
        if (!line.empty()) {
            const double xl = Whole(xi);
            const double xr = xl + surface.textWidth(line);
            const bool inside =
                xr >= left && right >= xl && yl - surface.textHeight(line) >= bottom && top >= yl;
            if (inside) {
                if (!surface.isPrinter() || (xl >= left && xl <= right)) {
                    Print_TextLine(surface, line, xi, yl);
                } else {
                    // On paper the characters left of the printable area are dropped.
                    auto chars = platform::SplitUtf8Chars(line);
                    std::string head;
                    for (std::size_t n = 1; n <= chars.size(); ++n) {
                        head += chars[n - 1];
                        double xn = xl + surface.textWidth(head);
                        if (xn >= left && xn <= right) {
                            if (n < chars.size()) {
                                std::string rest;
                                for (std::size_t k = n; k < chars.size(); ++k) rest += chars[k];
                                Print_TextLine(surface, rest, xn, yl);
                            }
                            break;
                        }
                    }
                }
            }
        }
        // The next line lies one text height further down the surface (the height carries
        // the sign of the vertical scale). Stepping the other way (yl - h) would print the
        // lines of a piece bottom to top, each above the one before it.
        yl += h;
    }
    surface.setForeColor(0);
}

}  // namespace plenova::draw
