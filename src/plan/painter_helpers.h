#pragma once
// Small drawing helpers shared by the plan painters, the selection overlay and the input:
// attribute setters, the three handle marks, the base-point cross of move, copy and rotate, the
// name label, the slope arrow and the measuring of text figures. Lengths are plan millimetres;
// sizes tied to the screen come from the workspace (grip size, snap distance) or from the
// surface's own unit conversions (points, millimetres of the output medium).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "document/object_records.h"
#include "plan/painter_geometry.h"
#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::plan {

using platform::Canvas;
using platform::Color;

// The mark colour used when a mark is given colour -1 (light pink).
inline constexpr Color kPointMarkColor = 0xC0C0FF;
// The font of name labels.
inline constexpr const char* kLabelFontName = "MSゴシック";

// Attribute setters: a property is written only when its argument is given and differs from
// the surface's value.
void Set_PicDrawStyle(Canvas& target, std::optional<int> drawStyle,
                      std::optional<int> drawWidth = std::nullopt);
void Set_PicColor(Canvas& target, std::optional<Color> foreColor,
                  std::optional<Color> fillColor = std::nullopt);
void Set_FillStyleColor(Canvas& target, std::optional<int> fillStyle,
                        std::optional<Color> fillColor = std::nullopt);

// A square of half-size 2 points at (x, y), outlined in black and filled in the colour; the
// fill and dash styles are restored afterwards.
void Draw_CenterMark(Canvas& target, double x, double y, Color fillColor);

// A black disc of radius SelPointUnit outlined in the colour, with a disc of radius
// SelPointHalf in the colour (-1: light pink) at its centre. The fill style is restored; the
// fore and fill colours stay as set.
void Draw_PointMark(const Workspace& ws, Canvas& target, double x, double y, Color color = -1);

// The text in white bold 10-point type on a filled badge of the fill colour: an ellipse centred
// on (x, y), or a box whose text starts at (x, y). An empty text draws nothing.
void Draw_NumberMark(Canvas& target, double x, double y, std::string_view text, bool ellipse,
                     Color fillColor);

// The base point of move, copy and rotate: a cross of arm 2·SnapDist·ZoomPer/100, black and
// 4 pixels wide under yellow and 1 pixel wide.
void Draw_BasePointMark(const Workspace& ws, Canvas& target, double x, double y);

// Writes the text along the top edge of the extent of points 1..n, centred, in the label font
// scaled by the zoom. Nothing unless object names are shown (ViewObjNameSw).
void Draw_LabelText(const Workspace& ws, Canvas& target, std::string_view text,
                    const platform::BoundedArray<float>& X, const platform::BoundedArray<float>& Y,
                    int n, Color color);

// Writes the text centred on (x, y) in the label font scaled by the zoom, in the colour.
void Draw_CentredLabel(const Workspace& ws, Canvas& target, std::string_view text, double x,
                       double y, Color color);

// The slope arrow of a sloped box, cylinder or polygon from point 1 to point 2 (2 points wide,
// heads 6 points) filled in the current colours, and "Up" (h2 > h1) or "Down" beside it; no
// text when the heights are equal, nothing when the points coincide.
void Draw_KoubaiArrow(const Workspace& ws, Canvas& target, const platform::BoundedArray<float>& X,
                      const platform::BoundedArray<float>& Y, double h1, double h2);

// The measured baseline of a text figure: the end of its baseline (x2, y2) and the two far
// corners (x3, y3), (x4, y4) of its frame.
struct TextBaseline {
    bool measured = false;  // false for an empty text or a figure without two points
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};
// Measures a text figure in its font scaled by the zoom, from its own points or from the
// points given (x1, y1, x2, y2): the baseline runs from P1 towards P2 as long as the text is
// wide. Changes nothing.
TextBaseline Get_TextWH(const Workspace& ws, Canvas& target, const document::ZukeiData& figure);
TextBaseline Get_TextWH(const Workspace& ws, Canvas& target, const document::ZukeiData& figure,
                        double x1, double y1, double x2, double y2);
// Measures a text figure from its own points and moves its second point to the end of its
// baseline, then stores its frame (Set_TextFrameWH): used when a text is made and when its
// text, font, size or frame changes. False when nothing was measured.
bool Set_TextBaseline(const Workspace& ws, Canvas& target, document::ZukeiData& figure);
// Measures the frame a text figure (kinds 4 and 9) is drawn in on the plan, as painting lays it
// out (Draw_TextZukei: the font fitted to P1P2 at the zoom), and stores its width and height in
// `TextW` and `TextH`, the sizes the 3D view, the export and the hit tests read. Painting never
// stores them. False (nothing changed) for other kinds and figures without two points.
bool Set_TextFrameWH(const Workspace& ws, Canvas& target, document::ZukeiData& figure);

// The value text a dimension line shows: its length in space (points 1 and 2 with the
// difference of their heights) as Format_DimensionValue gives it; "" for a figure without two
// points.
std::string Get_DimensionText(const document::ZukeiData& figure);
// The width and height (absolute) of that text in the figure's font scaled by the zoom.
void Get_DimensionTextWH(const Workspace& ws, Canvas& target, const document::ZukeiData& figure,
                         float& w, float& h);
// Measures a dimension line's value text as the plan draws it (the figure's font scaled by the
// zoom) and stores its width and the absolute value of its height in `TextW` and `TextH`, the
// sizes the 3D label and the member import read. Called wherever the text, the font or the
// length of a dimension line changes and when a document is read; painting never stores them.
// False (nothing changed) for other kinds.
bool Set_DimensionTextWH(const Workspace& ws, Canvas& target, document::ZukeiData& figure);
// After reading a document: measures the dimension lines and text figures that carry no
// measured text (`TextW` or `TextH` 0: files written without measuring them), on each page and
// on its elevation sheets, with `surface` mapped to the page's whole extent at 100 % (the view a
// read page opens in); `fontNames` are the installed fonts (a vertical text's "@" face). Figures
// saved with their sizes keep them, so reading and saving leaves them as they were. Returns how
// many were measured.
int Measure_ReadTexts(Canvas& surface, document::Document& doc,
                      std::span<const std::string> fontNames = {});
// The text of a figure after its text, font or points changed: a text figure's second point
// and frame (Set_TextBaseline), a dimension line's `TextW`/`TextH` (Set_DimensionTextWH).
// False when nothing was measured.
bool Refresh_FigureText(const Workspace& ws, Canvas& target, document::ZukeiData& figure);

// Conversions on a surface: a length in plan units as whole device pixels (1 when it gives no
// usable count), and lengths of the output medium in plan units (absolute values).
int PlanToPixels(const Canvas& target, double length);
double PointsToPlan(const Canvas& target, double points);
double PixelsToPlan(const Canvas& target, double pixels);
double MillimetresToPlan(const Canvas& target, double mm);

}  // namespace plenova::plan
