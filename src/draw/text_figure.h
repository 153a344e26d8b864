#pragma once
// Text figures on the plan: the text runs from its first point in the direction of its second,
// the top edge of the first line lying on P1P2, and its font size is fitted so that the widest
// line is as long as P1P2. The same routine measures the text frame that repainting,
// hit-testing, snapping and the 3D text use.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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
void Draw_TextZukei(Canvas& surface, document::ZukeiData& figure, float zoomPercent, uint8_t mode,
                    int32_t overrideColor, TextCorners& frame,
                    std::span<const std::string> fontNames = {});

// Sets the surface font with the zoom applied (size × zoom / 100, at least 1 point), not
// underlined, transparent, in the given colour. An empty name keeps the face.
void Set_PlanFont(Canvas& surface, const std::string& fontName, float size, int16_t bold,
                  int16_t italic, Color foreColor, float zoomPercent);

// Fits the surface's font size so that the figure's widest line (kind 4) or the sample
// "CCCCCCCCCC" (kind 9) is as long as P1P2 (kind 4) or `TextBaseW` (kind 9): in steps of half
// a point, at most 50 steps, never down to 1 point. A difference of up to 10 units is left.
// The figure's own size is not changed.
void Fit_TextFontSize(Canvas& surface, const document::ZukeiData& figure);

// Draws (or, with `draw` off, only measures) the lines of a text, the first with its top edge
// on (x1, y1)–(x2, y2), each next one a line height further across.
void Draw_TextLines(Canvas& surface, std::string_view text, Color color, double x1, double y1,
                    double x2, double y2, bool draw, TextCorners& corners);

// The number of lines of a text (line breaks + 1).
int16_t Get_TextLineCount(std::string_view text);

}  // namespace plenova::draw
