#pragma once
// The fonts a Qt-drawn surface makes from its text attributes, with the widths and glyphs of the
// text lines measured or drawn in them. Painting draws the same texts in the same fonts on every
// repaint and page, and making a font, shaping a text and looking up an installed family are
// slow. The screen and picture surface and the PDF surface share this one cache, so both make,
// measure and lay out text alike. `LineExtra` is what a surface keeps of its own per line (the
// PDF surface: the file font of each glyph run). Emptied when it grows large.

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/canvas.h"
#include "platform/qt/font_map.h"
#include "platform/utf8_chars.h"

namespace plenova::platform {

inline QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// True when the text has no line break.
inline bool OneLine(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

// A font of a surface: the face name as the attributes give it (with its "@"), the em height in
// pixels and the styles.
struct QtFontKey {
    std::string name;
    int pixelSize = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    bool operator==(const QtFontKey&) const = default;
};
// The same without a copy of the name, to look fonts up by.
struct QtFontKeyView {
    std::string_view name;
    int pixelSize = 0;
    bool bold = false, italic = false, underline = false, strike = false;
};

inline QtFontKeyView ViewOf(const QtFontKey& k) {
    return {k.name, k.pixelSize, k.bold, k.italic, k.underline, k.strike};
}
inline bool SameFont(const QtFontKeyView& a, const QtFontKeyView& b) {
    return a.pixelSize == b.pixelSize && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strike == b.strike && a.name == b.name;
}
struct QtFontKeyHash {
    using is_transparent = void;
    std::size_t operator()(const QtFontKeyView& k) const {
        const std::size_t h = std::hash<std::string_view>{}(k.name);
        const unsigned flags = (k.bold ? 1u : 0u) | (k.italic ? 2u : 0u) | (k.underline ? 4u : 0u) |
                               (k.strike ? 8u : 0u);
        return h ^ (static_cast<std::size_t>(k.pixelSize) * 0x9E3779B97F4A7C15ull + flags);
    }
    std::size_t operator()(const QtFontKey& k) const { return (*this)(ViewOf(k)); }
};
struct QtFontKeyEqual {
    using is_transparent = void;
    bool operator()(const QtFontKey& a, const QtFontKey& b) const {
        return SameFont(ViewOf(a), ViewOf(b));
    }
    bool operator()(const QtFontKeyView& a, const QtFontKey& b) const {
        return SameFont(a, ViewOf(b));
    }
    bool operator()(const QtFontKey& a, const QtFontKeyView& b) const {
        return SameFont(ViewOf(a), b);
    }
};

struct NoLineExtra {};

template <class LineExtra = NoLineExtra>
class QtFontCache {
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

  public:
    // A line of text in one font: its width in pixels, and the glyphs it is drawn with.
    struct TextLine {
        double width = -1;  // not measured yet
        bool shaped = false;
        QList<QGlyphRun> runs;
        double baseline = 0;  // of the glyph positions
        LineExtra extra;
    };
    struct FontData {
        QFont font;
        double height = 0;
        double ascent = 0;
        double underlinePos = 0;
        double strikeOutPos = 0;
        double lineWidth = 1;
        std::unordered_map<std::string, TextLine, StringHash, std::equal_to<>> lines;
    };

    // The font of the text attributes on a surface of the resolution given, made when first used.
    FontData& font(const CanvasState& s, double dpi) {
        const QtFontKeyView key{
            s.fontName,      std::max(1, static_cast<int>(std::lround(s.fontSize * dpi / 72.0))),
            s.fontBold,      s.fontItalic,
            s.fontUnderline, s.fontStrikethru};
        if (font_ && SameFont(ViewOf(fontKey_), key)) return *font_;
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            if (fonts_.size() >= 256) fonts_.clear();
            const std::string name(key.name);
            auto family = families_.find(name);
            if (family == families_.end()) {
                family = families_.emplace(name, SubstituteFontFamily(name)).first;
            }
            auto data = std::make_unique<FontData>();
            data->font = MakeFamilyFont(family->second, key.pixelSize, key.bold, key.italic,
                                        key.underline, key.strike);
            const QFontMetricsF fm(data->font);
            data->height = fm.height();
            data->ascent = fm.ascent();
            data->underlinePos = fm.underlinePos();
            data->strikeOutPos = fm.strikeOutPos();
            data->lineWidth = std::max(1.0, fm.lineWidth());
            QtFontKey stored{name, key.pixelSize, key.bold, key.italic, key.underline, key.strike};
            it = fonts_.emplace(std::move(stored), std::move(data)).first;
        }
        font_ = it->second.get();
        fontKey_.name.assign(key.name);
        fontKey_.pixelSize = key.pixelSize;
        fontKey_.bold = key.bold;
        fontKey_.italic = key.italic;
        fontKey_.underline = key.underline;
        fontKey_.strike = key.strike;
        return *font_;
    }

    static TextLine& line(FontData& f, std::string_view text) {
        auto it = f.lines.find(text);
        if (it == f.lines.end()) {
            if (f.lines.size() >= 4096) f.lines.clear();
            it = f.lines.emplace(std::string(text), TextLine{}).first;
        }
        return it->second;
    }

    // The line with the glyphs QPainter::drawText would draw: the text laid out on one line.
    static TextLine& shaped(FontData& f, std::string_view text) {
        TextLine& t = line(f, text);
        if (!t.shaped) {
            QTextLayout layout(ToQString(text), f.font);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine l = layout.createLine();
            if (l.isValid()) l.setPosition(QPointF(0, 0));
            layout.endLayout();
            t.runs = layout.glyphRuns();
            t.baseline = l.isValid() ? l.ascent() : 0;
            t.shaped = true;
        }
        return t;
    }

    // The width of one line in pixels; the vertical ("@") faces advance full-width characters
    // by the font's height.
    static double widthPx(FontData& f, std::string_view text, std::string_view faceName) {
        TextLine& t = line(f, text);
        if (t.width < 0) {
            const QFontMetricsF fm(f.font);
            if (!IsVerticalFaceName(faceName)) {
                t.width = fm.horizontalAdvance(ToQString(text));
            } else {
                double w = 0;
                for (auto ch : SplitUtf8Chars(text)) {
                    w += IsFullWidthChar(FirstCodePoint(ch)) ? fm.height()
                                                             : fm.horizontalAdvance(ToQString(ch));
                }
                t.width = w;
            }
        }
        return t.width;
    }

    // The widest line of a text in pixels, and the height of its lines.
    static double blockWidthPx(FontData& f, std::string_view text, std::string_view faceName) {
        if (OneLine(text)) return widthPx(f, text, faceName);
        double w = 0;
        for (auto l : SplitTextLines(text)) w = std::max(w, widthPx(f, l, faceName));
        return w;
    }
    static double blockHeightPx(const FontData& f, std::string_view text) {
        return f.height * (OneLine(text) ? 1.0 : static_cast<double>(SplitTextLines(text).size()));
    }

  private:
    std::unordered_map<QtFontKey, std::unique_ptr<FontData>, QtFontKeyHash, QtFontKeyEqual> fonts_;
    FontData* font_ = nullptr;  // the font of fontKey_
    QtFontKey fontKey_;
    // Installed families found for the face names met so far.
    std::unordered_map<std::string, QString> families_;
};

}  // namespace plenova::platform
