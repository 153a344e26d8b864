#pragma once
// Text figures on the plan: the text runs from its first point in the direction of its second,
// the top edge of the first line lying on P1P2, and its font size is fitted so that the widest
// line is as long as P1P2. The same routine measures the text frame that repainting,
// hit-testing, snapping and the 3D text use.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "document/object_records.h"
#include "platform/canvas.h"

namespace plenova::draw {

using platform::Canvas;
using platform::Color;

// The corners of a text frame: 1 the start of the first line's top edge (P1), 2 the end of
// that edge (P2), 3 the end of the last line's bottom edge, 4 its start.
struct TextCorners {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
};

// Font sizes that Fit_TextFontSize arrived at, by everything its search depends on: the text
// measured and the width sought, the font it started from, the surface's resolution and window
// and the width first measured there. An edited text, a moved point, another font or zoom is
// another entry, so an entry never goes stale. The plan's workspace keeps one, as the plan
// refits every text figure on every repaint. Emptied when it grows large.
class TextFitCache {
  public:
    struct Key {
        std::string sample;
        double target = 0;
        std::string fontName;
        double fontSize = 0;
        bool bold = false, italic = false, underline = false, strike = false;
        double dpi = 0;
        double unitsPerPixel = 0;
        double firstWidth = 0;
        bool operator==(const Key&) const = default;
    };
    // The size found for the key, or nothing.
    std::optional<double> find(const Key& key) const;
    void store(Key key, double fontSize);
    std::size_t size() const { return sizes_.size(); }
    void clear() { sizes_.clear(); }

    static constexpr std::size_t kMaxEntries = 16384;

  private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    std::unordered_map<Key, double, KeyHash> sizes_;
};

// Modes of Draw_TextZukei.
struct TextFigureMode {
    static constexpr uint8_t Measure = 0;
    static constexpr uint8_t Draw = 1;
    static constexpr uint8_t Outline = 2;  // the dotted frame only
};

// Measures and draws a text figure (kinds 4 and 9). The text and its frame are drawn in the
// override colour when it is 0 or more, else in the figure's colours; a hidden figure
// (`ShowFlg` 0) is drawn with text and rectangle in the surface's fore colour in every mode.
// `fontNames` are the installed font names, where the vertical form ("@" + name) of a vertical
// figure's font is looked up. The frame is always measured; drawing is skipped when the frame
// lies outside the surface's window. `frame` receives the corners in whole units and the
// figure's `TextW` and `TextH` the frame's width and height. A figure without its two points
// is left alone.
// With `fits`, the font size is fitted through it (see TextFitCache).
void Draw_TextZukei(Canvas& surface, document::ZukeiData& figure, float zoomPercent, uint8_t mode,
                    int32_t overrideColor, TextCorners& frame,
                    std::span<const std::string> fontNames = {}, TextFitCache* fits = nullptr);

// Sets the surface font with the zoom applied (size × zoom / 100, at least 1 point), not
// underlined, transparent, in the given colour. An empty name keeps the face.
void Set_PlanFont(Canvas& surface, const std::string& fontName, float size, int16_t bold,
                  int16_t italic, Color foreColor, float zoomPercent);

// Fits the surface's font size so that the figure's widest line (kind 4) or the sample
// "CCCCCCCCCC" (kind 9) is as long as P1P2 (kind 4) or `TextBaseW` (kind 9): in steps of half
// a point, at most 50 steps, never down to 1 point. A difference of up to 10 units is left.
// The figure's own size is not changed. With `fits`, a size found before for the same text,
// width, font and surface is set at once (one size written instead of the steps).
void Fit_TextFontSize(Canvas& surface, const document::ZukeiData& figure,
                      TextFitCache* fits = nullptr);

// Draws (or, with `draw` off, only measures) the lines of a text, the first with its top edge
// on (x1, y1)–(x2, y2), each next one a line height further across.
void Draw_TextLines(Canvas& surface, std::string_view text, Color color, double x1, double y1,
                    double x2, double y2, bool draw, TextCorners& corners);

// The number of lines of a text (line breaks + 1).
int16_t Get_TextLineCount(std::string_view text);

}  // namespace plenova::draw
