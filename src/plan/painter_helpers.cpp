/*
 * Draws small marks, labels and slope arrows on a Canvas, and measures the texts of text figures
 * and dimension lines. The unit conversions give mark sizes in plan units, and the attribute
 * setters prepare pen and fill before a shape is drawn. Refresh_FigureText picks the measuring
 * path by figure kind: a text figure gets a new second point and then a frame size, a dimension
 * line gets the size of its value text. Measure_ReadTexts takes the same inner steps for a whole
 * document at 100 %. The canvas is shared state: widths and heights depend on its current font and
 * scale, so both must be set before measuring.
 */
#include "plan/painter_helpers.h"

#include <cmath>

#include "document/figure_shape.h"
#include "draw/draw_primitives.h"
#include "draw/gdi_text.h"
#include "draw/text_figure.h"
#include "plan/figure_painter.h"
#include "plan/scale_window.h"

namespace plenova::plan {

using platform::ScaleUnit;

namespace {

constexpr Color kBlack = 0;
constexpr Color kWhite = 0xFFFFFF;
// Red sits in the low byte and blue in the high one, so 0x00FFFF is full red and green without
// blue.
constexpr Color kYellow = 0x00FFFF;
constexpr int kMaxPenPixels = 1000;

// Turns NaN and infinity into 0, so that a conversion without a usable result does not spread
// through later coordinates.
double Finite(double v) {
    return std::isfinite(v) ? v : 0;
}

}  // namespace

// The result lies between 1 and kMaxPenPixels: 0.3 pixels gives 1 and 1500 gives 1000. A
// non-finite length gives 1, not the maximum, because it is tested first. Both limits come before
// the cast, so the value fits an int.
int PlanToPixels(const Canvas& target, double length) {
    const double px = std::fabs(target.scaleX(length, ScaleUnit::User, ScaleUnit::Pixel));
    if (!std::isfinite(px) || px < 1) return 1;
    if (px > kMaxPenPixels) return kMaxPenPixels;
    return static_cast<int>(RoundHalfEven(px));
}

// The horizontal scale alone decides the result, and the absolute value drops the sign of a
// mirrored axis.
double PointsToPlan(const Canvas& target, double points) {
    return Finite(std::fabs(target.scaleX(points, ScaleUnit::Point, ScaleUnit::User)));
}

double PixelsToPlan(const Canvas& target, double pixels) {
    return Finite(std::fabs(target.scaleX(pixels, ScaleUnit::Pixel, ScaleUnit::User)));
}

double MillimetresToPlan(const Canvas& target, double mm) {
    return Finite(std::fabs(target.scaleX(mm, ScaleUnit::Millimetre, ScaleUnit::User)));
}

void Set_PicDrawStyle(Canvas& target, std::optional<int> drawStyle, std::optional<int> drawWidth) {
    if (drawStyle && target.drawStyle() != *drawStyle) target.setDrawStyle(*drawStyle);
    if (drawWidth && target.drawWidth() != *drawWidth) target.setDrawWidth(*drawWidth);
}

// A colour of -1 has no special meaning here and would be compared and written like another value,
// so a caller with a default colour must resolve it first, as Draw_PointMark does.
void Set_PicColor(Canvas& target, std::optional<Color> foreColor, std::optional<Color> fillColor) {
    if (foreColor && target.foreColor() != *foreColor) target.setForeColor(*foreColor);
    if (fillColor && target.fillColor() != *fillColor) target.setFillColor(*fillColor);
}

void Set_FillStyleColor(Canvas& target, std::optional<int> fillStyle,
                        std::optional<Color> fillColor) {
    if (fillStyle && target.fillStyle() != *fillStyle) target.setFillStyle(*fillStyle);
    if (fillColor && target.fillColor() != *fillColor) target.setFillColor(*fillColor);
}

void Draw_CenterMark(Canvas& target, double x, double y, Color fillColor) {
    const int oldFill = target.fillStyle();
    const int oldStyle = target.drawStyle();
    Set_PicDrawStyle(target, platform::DrawStyle::Solid, 1);
    Set_FillStyleColor(target, platform::FillStyle::Solid, fillColor);
    // Two points converted to plan units, so the mark follows the output size instead of growing
    // with the drawing.
    const double e = PointsToPlan(target, 2);
    target.drawRect(x - e, y - e, x + e, y + e, kBlack, false);
    // Only the two styles go back to their old values; the pen width stays 1 and the fill colour
    // stays that of the mark.
    Set_FillStyleColor(target, oldFill);
    Set_PicDrawStyle(target, oldStyle);
}

void Draw_PointMark(const Workspace& ws, Canvas& target, double x, double y, Color color) {
    const Color c = color == -1 ? kPointMarkColor : color;
    const int oldFill = target.fillStyle();
    // The dash style is left as the caller had it; only the width is forced to 1.
    Set_PicDrawStyle(target, std::nullopt, 1);
    Set_PicColor(target, c);
    Set_FillStyleColor(target, platform::FillStyle::Solid, kBlack);
    target.circle(x, y, ws.SelPointUnit);
    // The small disc has to come second, since the black one would otherwise be painted over it.
    Set_FillStyleColor(target, std::nullopt, c);
    target.circle(x, y, ws.SelPointHalf);
    Set_FillStyleColor(target, oldFill);
}

void Draw_NumberMark(Canvas& target, double x, double y, std::string_view text, bool ellipse,
                     Color fillColor) {
    if (text.empty()) return;
    const Color oldFore = target.foreColor();
    const bool oldItalic = target.fontItalic();
    Set_FillStyleColor(target, platform::FillStyle::Solid, fillColor);
    Set_PicDrawStyle(target, std::nullopt, 1);
    target.setFontBold(true);
    target.setFontItalic(false);
    target.setFontSize(10);
    target.setForeColor(kWhite);
    // Measured after the font is set, because both sizes depend on it. The height is taken from
    // "0", so badges get the same height whatever their text.
    const double tw = target.textWidth(text);
    const double th = target.textHeight("0");
    if (ellipse) {
        // A text without width would make the ratio th / tw below divide by zero.
        if (tw != 0) {
            // With tw 10 and th 4 the call gets radius 8 and aspect 0.4, so the ellipse keeps the
            // proportions of the text.
            target.circle(x, y, 0.8 * std::fabs(tw), kWhite, std::fabs(th / tw));
        }
        target.drawText(x - tw / 2, y - th / 2, text);
    } else {
        const double a = std::fabs(0.3 * th);
        // The margin a is 0.3 of the text height. With tw 20 and th -10, a is 3 and the box runs
        // from x - 3 to x + 23 and from y + 3 to y - 13, which is 3 beyond the text on each side.
        target.drawRect(x - a, y + a, x - a + tw + 2 * a, y + a + th - 2 * a, fillColor, true);
        target.drawText(x, y, text);
    }
    // Fill style and bold end at fixed values, transparent and off, whatever the caller had; fore
    // colour and italic are restored, while font size 10 and pen width 1 stay set.
    Set_FillStyleColor(target, platform::FillStyle::Transparent);
    target.setForeColor(oldFore);
    target.setFontItalic(oldItalic);
    target.setFontBold(false);
}

void Draw_BasePointMark(const Workspace& ws, Canvas& target, double x, double y) {
    const double h = ws.SnapDist * ws.ZoomPer / 100.0;
    target.setDrawWidth(4);
    target.drawLine(x - 2 * h, y, x + 2 * h, y, kBlack);
    target.drawLine(x, y - 2 * h, x, y + 2 * h, kBlack);
    // The thin cross is drawn over the wide one, so black remains visible along both sides of the
    // yellow. Width 1 stays set on return.
    target.setDrawWidth(1);
    target.drawLine(x - 2 * h, y, x + 2 * h, y, kYellow);
    target.drawLine(x, y - 2 * h, x, y + 2 * h, kYellow);
}

void Draw_LabelText(const Workspace& ws, Canvas& target, std::string_view text,
                    const platform::BoundedArray<float>& X, const platform::BoundedArray<float>& Y,
                    int n, Color color) {
    if (ws.ViewObjNameSw == 0) return;
    PlanExtent e;
    // Points count from 1, and the loop ends at the first index either array lacks, so n may
    // exceed what the arrays hold.
    for (int i = 1; i <= n && X.contains(i) && Y.contains(i); ++i) e.add(X(i), Y(i));
    if (!e.isSet()) return;
    draw::Set_PlanFont(target, kLabelFontName, 10, 0, 0, color, ws.ZoomPer);
    // Both ends of the text line use MaxY, which keeps the label horizontal whatever the shape of
    // the object.
    draw::TextOut_Rotate(target, text, e.MinX, e.MaxY, e.MaxX, e.MaxY, draw::TextAlign::Centre,
                         draw::TextPlace::Top, 0);
}

void Draw_CentredLabel(const Workspace& ws, Canvas& target, std::string_view text, double x,
                       double y, Color color) {
    draw::Set_PlanFont(target, kLabelFontName, 10, 0, 0, color, ws.ZoomPer);
    const double w = target.textWidth(text);
    const double h = target.textHeight(text);
    // Half the width and half the height are subtracted with their signs, so the centring also
    // holds where a text height is negative.
    target.drawText(x - w / 2, y - h / 2, text);
}

void Draw_KoubaiArrow(const Workspace& ws, Canvas& target, const platform::BoundedArray<float>& X,
                      const platform::BoundedArray<float>& Y, double h1, double h2) {
    if (!X.contains(1) || !X.contains(2) || !Y.contains(1) || !Y.contains(2)) return;
    const double x1 = X(1), y1 = Y(1), x2 = X(2), y2 = Y(2);
    const double len = std::hypot(x2 - x1, y2 - y1);
    // Written as a negated comparison so that a NaN length is turned away too; len is a divisor
    // further down.
    if (!(len > 0)) return;
    platform::BoundedArray<float> ox, oy;
    int16_t on = 0;
    const auto width = static_cast<float>(PointsToPlan(target, 2));
    const auto head = static_cast<float>(PointsToPlan(target, 6));
    document::Make_ZukeiOutline(2, width, head, head, x1, y1, x2, y2, ox, oy, on);
    draw::Gdi_Polygon(target, ox, oy, on);
    if (h1 == h2) return;
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    const double s = ws.SnapDist;
    // (uy, -ux) is the arrow's direction turned by a right angle. For an arrow from (0, 0) to
    // (100, 0) and a snap distance of 5, the text line runs from (100, -5) back to (0, -5), beside
    // the arrow and against its direction.
    const double mx = uy, my = -ux;
    draw::TextOut_Rotate(target, h2 > h1 ? "Up" : "Down", x2 + s * mx, y2 + s * my, x1 + s * mx,
                         y1 + s * my, draw::TextAlign::Centre, draw::TextPlace::Bottom, 0);
}

TextBaseline Get_TextWH(const Workspace& ws, Canvas& target, const document::ZukeiData& figure) {
    if (!figure.X.contains(2) || !figure.Y.contains(2) || !figure.X.contains(1) ||
        !figure.Y.contains(1) || figure.PointNum < 2) {
        return {};
    }
    return Get_TextWH(ws, target, figure, figure.X(1), figure.Y(1), figure.X(2), figure.Y(2));
}

TextBaseline Get_TextWH(const Workspace& ws, Canvas& target, const document::ZukeiData& figure,
                        double x1, double y1, double x2, double y2) {
    TextBaseline b;
    // An empty name returns before the font is touched, with measured still false.
    if (figure.Name.empty()) return b;
    draw::Set_PlanFont(target, figure.FontName, figure.FontSize, figure.FontBold, figure.FontItalic,
                       figure.FontCr, ws.ZoomPer);
    const double w = target.textWidth(figure.Name);
    double dx = x2 - x1, dy = y2 - y1;
    double len = std::hypot(dx, dy);
    if (len > 0) {
        // Keeps the direction and replaces the length by the text width: from (0, 0) towards (3,
        // 4) with w 10, the end becomes (6, 8).
        x2 = x1 + w * dx / len;
        y2 = y1 + w * dy / len;
    } else {
        // Coinciding points give no direction, so the text is laid horizontally; dx 1 and len 1
        // keep the divisions below defined.
        x2 = x1 + w;
        y2 = y1;
        dx = 1;
        dy = 0;
        len = 1;
    }
    // One line's height times the number of lines, with its sign kept, since the sign decides on
    // which side of the baseline the frame lies.
    const double h = target.textHeight("0") * draw::Get_TextLineCount(figure.Name);
    const double e = dy / len, f = dx / len;
    b.measured = true;
    b.x1 = x1;
    b.y1 = y1;
    b.x2 = x2;
    b.y2 = y2;
    // The far corners are the baseline ends moved by h at a right angle to it. For the end (6, 8)
    // and h 4, e is 0.8 and f is 0.6, which gives (2.8, 10.4) here and (-3.2, 2.4) for the start.
    b.x3 = x2 - h * e;
    b.y3 = y2 + h * f;
    b.x4 = x1 - h * e;
    b.y4 = y1 + h * f;
    return b;
}

namespace {

bool IsTextFigure(const document::ZukeiData& figure) {
    return figure.Syu == document::ZukeiData::SyuText ||
           figure.Syu == document::ZukeiData::SyuText2;
}

// The frame of a text figure as painting lays it out, on a shown copy: measuring a hidden
// figure would draw it, and the figure's other fields are not needed.
void TextFrameWH(float zoomPercent, Canvas& target, std::span<const std::string> fontNames,
                 draw::TextFitCache* fits, document::ZukeiData& figure) {
    document::ZukeiData work = TextFigureCopy(figure);
    work.ShowFlg = 1;
    draw::TextCorners frame;
    draw::Draw_TextZukei(target, work, zoomPercent, draw::TextFigureMode::Measure, -1, frame,
                         fontNames, fits);
    // Only the two sizes go back; the ShowFlg forced above stays on the copy.
    figure.TextW = work.TextW;
    figure.TextH = work.TextH;
}

// Looks at what the arrays hold and not at PointNum, so callers that rely on the count must test
// it themselves.
bool HasTwoPoints(const document::ZukeiData& f) {
    return f.X.contains(1) && f.X.contains(2) && f.Y.contains(1) && f.Y.contains(2);
}

}  // namespace

bool Set_TextFrameWH(const Workspace& ws, Canvas& target, document::ZukeiData& figure) {
    if (!IsTextFigure(figure) || !HasTwoPoints(figure)) return false;
    // The workspace's fit cache is passed along here, whereas Measure_ReadTexts works without one.
    TextFrameWH(ws.ZoomPer, target, ws.FontNameList, &ws.TextFits, figure);
    return true;
}

bool Set_TextBaseline(const Workspace& ws, Canvas& target, document::ZukeiData& figure) {
    const TextBaseline b = Get_TextWH(ws, target, figure);
    if (!b.measured) return false;
    // Point 2 must move before the frame is measured, because Set_TextFrameWH fits the text to the
    // figure's own points and would otherwise use the old baseline.
    figure.X(2) = static_cast<float>(b.x2);
    figure.Y(2) = static_cast<float>(b.y2);
    Set_TextFrameWH(ws, target, figure);
    return true;
}

std::string Get_DimensionText(const document::ZukeiData& figure) {
    if (figure.PointNum < 2 || !figure.X.contains(2) || !figure.Y.contains(2) ||
        !figure.X.contains(1) || !figure.Y.contains(1)) {
        return {};
    }
    const double dx = double(figure.X(2)) - figure.X(1), dy = double(figure.Y(2)) - figure.Y(1);
    // A missing height counts as 0. Differences of 3, 4 and 12 give a length of 13.
    const double dz = (figure.Takasa.contains(2) ? double(figure.Takasa(2)) : 0.0) -
                      (figure.Takasa.contains(1) ? double(figure.Takasa(1)) : 0.0);
    return Format_DimensionValue(std::sqrt(dx * dx + dy * dy + dz * dz));
}

namespace {

void DimensionTextWH(float zoomPercent, Canvas& target, const document::ZukeiData& figure,
                     float& w, float& h) {
    const std::string text = Get_DimensionText(figure);
    draw::Set_PlanFont(target, figure.FontName, figure.FontSize, figure.FontBold, figure.FontItalic,
                       figure.LineCr, zoomPercent);
    w = static_cast<float>(target.textWidth(text));
    // The sign is dropped, so the stored height can pass the greater-than-zero test in
    // Measure_ReadTexts.
    h = static_cast<float>(std::fabs(target.textHeight(text)));
}

}  // namespace

void Get_DimensionTextWH(const Workspace& ws, Canvas& target, const document::ZukeiData& figure,
                         float& w, float& h) {
    DimensionTextWH(ws.ZoomPer, target, figure, w, h);
}

int Measure_ReadTexts(Canvas& surface, document::Document& doc,
                      std::span<const std::string> fontNames) {
    int measured = 0;
    for (int p = 1; p <= doc.DocPageCount; ++p) {
        if (!doc.hasPage(p)) continue;
        document::PageData& page = doc.page(p);
        // Reset for each page: the surface is mapped once per page, and only when a figure there
        // needs measuring.
        bool mapped = false;
        auto measure = [&](document::ZukeiData& z) {
            const bool dimension = z.Syu == document::ZukeiData::SyuDimension;
            // Both sizes must be positive for a figure to be skipped; if one is missing, both are
            // measured again.
            if ((!dimension && !IsTextFigure(z)) || (z.TextW > 0 && z.TextH > 0)) return;
            if (!dimension && (!HasTwoPoints(z) || z.PointNum < 2)) return;
            if (!mapped) {
                // The page's whole extent at 100 %, as its plan opens (View_100).
                double tw = 0, th = 0;
                PlanSurfaceTwips(surface, tw, th);
                float W = page.Pic.contains(0) ? page.Pic(0).W : 0;
                float H = page.Pic.contains(0) ? page.Pic(0).H : 0;
                // The negated tests also catch NaN, so a page without a usable picture size falls
                // back to the default extent.
                if (!(W > 0) || !(H > 0)) DefaultPageExtent(tw, th, W, H);
                const FitWindow f = Get_FitScale(tw, th, 0, 0, W, H);
                // This scale stays on the surface after the return, as mapped for the last page
                // that needed it.
                surface.setScale(f.Left, f.Top, f.Right, f.Bottom);
                mapped = true;
            }
            // The zoom of 100 has to agree with the mapping above, so the workspace's zoom plays
            // no part here.
            if (dimension)
                DimensionTextWH(100, surface, z, z.TextW, z.TextH);
            else
                TextFrameWH(100, surface, fontNames, nullptr, z);
            ++measured;
        };
        for (int i = 1; i <= page.ZuCount; ++i)
            if (page.Zu.contains(i)) measure(page.Zu(i));
        // The figures of the page's elevation sheets (their texts stand in the 3D view too).
        for (int r = 1; r <= page.RtCount; ++r) {
            if (!page.Rt.contains(r)) continue;
            // Sheet figures are measured under their page's mapping, not one of their own.
            document::RitsumenData& sheet = page.Rt(r);
            for (int i = 1; i <= sheet.ZuCount; ++i)
                if (sheet.Zu.contains(i)) measure(sheet.Zu(i));
        }
    }
    return measured;
}

bool Set_DimensionTextWH(const Workspace& ws, Canvas& target, document::ZukeiData& figure) {
    if (figure.Syu != document::ZukeiData::SyuDimension) return false;
    // The figure is both source and target: its text and font are read before either size is
    // written, so the overlap does not affect the result.
    Get_DimensionTextWH(ws, target, figure, figure.TextW, figure.TextH);
    return true;
}

bool Refresh_FigureText(const Workspace& ws, Canvas& target, document::ZukeiData& figure) {
    switch (figure.Syu) {
        case document::ZukeiData::SyuText:
        case document::ZukeiData::SyuText2:
            return Set_TextBaseline(ws, target, figure);
        case document::ZukeiData::SyuDimension:
            return Set_DimensionTextWH(ws, target, figure);
        default:
            return false;
    }
}

}  // namespace plenova::plan
