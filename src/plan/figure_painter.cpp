/*
 * Paints one figure of a plan page in the appearance of its kind. Draw_Zukei settles the colours
 * and hands over to one painter per family of kinds, and that painter also adds the label. The
 * painters share the canvas state: they set pen, fill and width only for a shown figure, and
 * Draw_Zukei puts back a solid line afterwards. Point and size lists count from 1 and may hold
 * fewer entries than expected, so several reads go through checking helpers. Text and dimension
 * sizes are reported only through the measure argument.
 */
#include "plan/figure_painter.h"

#include <cmath>
#include <vector>

#include "document/figure_shape.h"
#include "draw/draw_primitives.h"
#include "draw/gdi_text.h"
#include "draw/text_figure.h"
#include "draw/wide_polyline.h"
#include "plan/painter_geometry.h"
#include "plan/painter_helpers.h"

namespace plenova::plan {

using document::ZukeiData;
using platform::BoundedArray;
using platform::Canvas;
using platform::Color;
using DS = platform::DrawStyle;
using FS = platform::FillStyle;

namespace {

// Label colour for texts, stairs and kinds without a painter of their own; the other painters
// choose one that depends on the plan background.
constexpr Color kBlack = 0;

}  // namespace

// PaintText draws from this copy, so a field that text drawing starts to read must be added here
// too, or it will see the default value instead of the figure's.
ZukeiData TextFigureCopy(const ZukeiData& z) {
    ZukeiData t;
    t.SelFlg = z.SelFlg;
    t.ShowFlg = z.ShowFlg;
    t.Syu = z.Syu;
    t.PointNum = z.PointNum;
    t.X = z.X;
    t.Y = z.Y;
    t.Name = z.Name;
    t.FontCr = z.FontCr;
    t.FontTate = z.FontTate;
    t.FontName = z.FontName;
    t.FontSize = z.FontSize;
    t.FontItalic = z.FontItalic;
    t.FontBold = z.FontBold;
    t.TextWaku = z.TextWaku;
    t.TextWakuCr = z.TextWakuCr;
    t.TextBaseW = z.TextBaseW;
    t.TextW = z.TextW;
    t.TextH = z.TextH;
    return t;
}

namespace {

// A missing size counts as 0, so short size lists need no check at the call.
float SizeOf(const ZukeiData& z, int i) {
    return z.Size3D.contains(i) ? z.Size3D(i) : 0.0f;
}

// Points count from 1. On false, x and y keep their old values, so callers must test the result
// before using them.
bool PointOf(const ZukeiData& z, int i, double& x, double& y) {
    if (i < 1 || i > z.PointNum || !z.X.contains(i) || !z.Y.contains(i)) return false;
    x = z.X(i);
    y = z.Y(i);
    return true;
}

// A figure without a name is labelled with the word for its kind.
void Label(const Workspace& ws, Canvas& target, const ZukeiData& z, Color color) {
    const std::string text = z.Name.empty() ? std::string(Zukei_KindWord(z.Syu)) : z.Name;
    Draw_LabelText(ws, target, text, z.X, z.Y, z.PointNum, color);
}

// Pen strokes: a line between consecutive points unless the stroke breaks there.
void PaintPen(const Workspace& ws, Canvas& target, const ZukeiData& z, bool shown, Color lc,
              std::optional<float> width, int drawStyle) {
    if (shown) {
        Set_PicColor(target, lc);
        Set_FillStyleColor(target, FS::Solid, lc);
        Set_PicDrawStyle(target, std::nullopt, PlanToPixels(target, width.value_or(z.LineWidth)));
        Set_PicDrawStyle(target, drawStyle);
        Set_PicColor(target, lc);
    }
    // A hidden figure takes the colour already set on the canvas, which keeps the caller's display
    // of hidden objects.
    const Color c = shown ? lc : target.foreColor();
    for (int i = 1; i < z.PointNum; ++i) {
        const float gap = z.Takasa.contains(i) ? z.Takasa(i) : 0.0f;
        if (gap != 0) continue;
        double x1, y1, x2, y2;
        if (!PointOf(z, i, x1, y1) || !PointOf(z, i + 1, x2, y2)) break;
        target.drawLine(x1, y1, x2, y2, c);
    }
    Label(ws, target, z, LabelColorA(ws.planBackColor()));
    // The pen width and fill set above would otherwise carry over to whatever is drawn next on
    // this canvas.
    if (shown) {
        Set_FillStyleColor(target, FS::Transparent);
        Set_PicDrawStyle(target, std::nullopt, 1);
    }
}

void PaintLine(const Workspace& ws, Canvas& target, const ZukeiData& z, bool shown, Color lc,
               Color fc, int drawStyle, ZukeiMeasure* measure) {
    if (shown) draw::Set_DrawAttr(target, drawStyle, lc, z.PaintStyle, fc, 1);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool twoPoints = PointOf(z, 1, x1, y1) && PointOf(z, 2, x2, y2);
    // The thickness is Size3D(1), or Size3D(2) for the turned H-beam. Exactly 1 means the figure
    // has no width worth outlining, so with fewer than five outline points it becomes a single
    // line.
    const bool hairline = (SizeOf(z, 1) == 1 && z.Keijo3D != ZukeiData::ShapeHBeamTurned) ||
                          (SizeOf(z, 2) == 1 && z.Keijo3D == ZukeiData::ShapeHBeamTurned);
    if (z.OutNum < 5 && hairline) {
        if (twoPoints) target.line(x1, y1, x2, y2);
    } else {
        draw::Gdi_Polygon(target, z.OutX, z.OutY, z.OutNum);
        // The two section detail lines at +d and -d; a negative d (flanges thicker than half
        // the section) gives the same pair.
        bool detailLines = false;
        double d = 0;
        int style = DS::Solid;
        if (z.Keijo3D == ZukeiData::ShapeHBeam) {
            detailLines = true;
            d = SizeOf(z, 6) / 2.0;
            style = DS::Dot;
        } else if (z.Keijo3D == ZukeiData::ShapeHBeamTurned) {
            detailLines = true;
            // Half of what remains of Size3D(2) after taking off Size3D(5) twice: 200 and 12 give
            // (200 - 24) / 2 = 88.
            d = (std::fabs(SizeOf(z, 2)) - 2.0 * SizeOf(z, 5)) / 2.0;
            style = DS::Solid;
        }
        if (detailLines && twoPoints) {
            if (shown) Set_PicDrawStyle(target, style);
            const Color detail = shown ? BrightenColor15(lc) : target.foreColor();
            for (double off : {d, -d}) {
                // The ends start as those of the axis, so drawLine has defined coordinates
                // whatever Get_OffsetLine writes.
                double ox1 = x1, oy1 = y1, ox2 = x2, oy2 = y2;
                document::Get_OffsetLine(off, x1, y1, x2, y2, ox1, oy1, ox2, oy2);
                target.drawLine(ox1, oy1, ox2, oy2, detail);
            }
            // The detail lines changed the dash style; the figure's own is put back before the
            // dimension text and label.
            if (shown) Set_PicDrawStyle(target, drawStyle);
        }
    }
    // The value text needs both points and a shown figure. Otherwise measure stays untouched, so
    // callers must check `measured` before they use the sizes.
    if (z.Syu == ZukeiData::SyuDimension && shown && twoPoints) {
        const std::string text = Get_DimensionText(z);
        draw::Set_PlanFont(target, z.FontName, z.FontSize, z.FontBold, z.FontItalic, lc,
                           ws.ZoomPer);
        draw::TextOut_Rotate(target, text, x1, y1, x2, y2, draw::TextAlign::Centre,
                             draw::TextPlace::Bottom, -z.LineWidth / 2.0);
        if (measure) {
            measure->measured = true;
            measure->TextW = static_cast<float>(target.textWidth(text));
            measure->TextH = static_cast<float>(std::fabs(target.textHeight(text)));
        }
    }
    Label(ws, target, z, LabelColorA(ws.planBackColor()));
    if (shown) Set_FillStyleColor(target, FS::Transparent);
}

// The override colours of Draw_Zukei do not reach texts: the copy carries the figure's own font
// and frame colours, and its ShowFlg goes along with it.
void PaintText(const Workspace& ws, Canvas& target, const ZukeiData& z, ZukeiMeasure* measure) {
    ZukeiData work = TextFigureCopy(z);  // measuring writes the frame size into the figure
    draw::TextCorners frame;
    draw::Draw_TextZukei(target, work, ws.ZoomPer, draw::TextFigureMode::Draw, -1, frame,
                         ws.FontNameList, &ws.TextFits);
    if (measure) {
        measure->measured = true;
        measure->TextW = work.TextW;
        measure->TextH = work.TextH;
    }
    Label(ws, target, z, kBlack);
}

void PaintPolyline(const Workspace& ws, Canvas& target, const ZukeiData& z, bool shown, Color lc,
                   Color fc, std::optional<float> width, int drawStyle) {
    if (shown) draw::Set_DrawAttr(target, drawStyle, lc, z.PaintStyle, fc, 1);
    const float w = width.value_or(z.LineWidth);
    BoundedArray<float> radii;
    // Takes the smallest of the point count and both list bounds, so a short X or Y list cuts the
    // polyline instead of being read past its end.
    const int n = std::max<int>(0, std::min<int>(z.PointNum, std::min(z.X.ubound(), z.Y.ubound())));
    if (n >= 1) {
        radii.redim(1, n);
        // Only inner points get the width as radius. With four points these are 2 and 3; with two
        // points the loop sets nothing.
        for (int i = 2; i < n; ++i) radii(i) = w;
        draw::Draw_WidePolyline(target, w, z.X, z.Y, radii, n);
    }
    Label(ws, target, z, LabelColorA(ws.planBackColor()));
    if (shown) Set_FillStyleColor(target, FS::Transparent);
}

void PaintArea(const Workspace& ws, Canvas& target, const ZukeiData& z, bool shown, Color lc,
               Color fc, std::optional<float> width, int drawStyle) {
    const bool billboard = z.Syu == ZukeiData::SyuBillboard;
    if (shown) {
        // An override wins, then billboards use 1 and other areas their LineWidth.
        const float f = width ? *width : (billboard ? 1.0f : z.LineWidth);
        Set_PicDrawStyle(target, DS::Solid);
        // A width of exactly 1 stays one pixel at every scale; other widths are converted from
        // plan units.
        const int px = f == 1 ? 1 : PlanToPixels(target, f);
        Set_PicDrawStyle(target, billboard ? DS::Dot : drawStyle);
        draw::Set_DrawAttr(target, std::nullopt, lc, z.PaintStyle, fc, px);
    }
    // Billboards depend on TextureStyle: 1 draws the outline, 2 the line symbol below, and other
    // values leave just the label. H-beam boxes use the Out lists because their section differs
    // from the plain corner points.
    if (!billboard || z.TextureStyle == 1) {
        if (z.Syu == ZukeiData::SyuBox &&
            (z.Keijo3D == ZukeiData::ShapeHBeam || z.Keijo3D == ZukeiData::ShapeHBeamTurned)) {
            draw::Gdi_Polygon(target, z.OutX, z.OutY, z.OutNum);
        } else {
            draw::Gdi_Polygon(target, z.X, z.Y, z.PointNum);
        }
    } else if (z.TextureStyle == 2) {
        double x1, y1, x2, y2;
        if (PointOf(z, 1, x1, y1) && PointOf(z, 2, x2, y2)) {
            const Color c = shown ? lc : target.foreColor();
            target.drawLine(x1, y1, x2, y2, c);
            PlanPoint o1, o2;
            if (OffsetSegmentRight(MillimetresToPlan(target, 5), {x1, y1}, {x2, y2}, o1, o2)) {
                target.drawLine(o1.x, o1.y, o2.x, o2.y, c);
                const PlanPoint m1{(x1 + x2) / 2, (y1 + y2) / 2};
                const PlanPoint m2{(o1.x + o2.x) / 2, (o1.y + o2.y) / 2};
                target.drawLine(m1.x, m1.y, m2.x, m2.y, c);
                if (shown) Set_PicDrawStyle(target, DS::Solid, 1);
                target.line(m1.x, m1.y, m2.x, m2.y);
                const double L = 2 * ws.SnapDist;
                // All four pairs start at the arrow tip, so a pair that ArrowPxy left unset would
                // give a line of no length. Only the last two pairs are drawn, as the barbs.
                double a[8] = {m2.x, m2.y, m2.x, m2.y, m2.x, m2.y, m2.x, m2.y};
                ArrowPxy(L, L / 3, m1.x, m1.y, m2.x, m2.y, a[0], a[1], a[2], a[3], a[4], a[5], a[6],
                         a[7]);
                target.line(m2.x, m2.y, a[4], a[5]);
                target.line(m2.x, m2.y, a[6], a[7]);
            }
        }
    }
    if (shown) Set_PicDrawStyle(target, DS::Solid);
    const Color labelColor = LabelColorB(ws.planBackColor(), z.PaintStyle, z.PaintCr);
    if (!billboard && z.Koubai != 0) {
        if (shown) {
            Set_PicColor(target, labelColor);
            Set_PicDrawStyle(target, std::nullopt, 1);
        }
        // The slope arrow compares the heights at corners 2 and 3; a missing height counts as 0.
        const double h1 = z.TopTakasa.contains(2) ? z.TopTakasa(2) : 0.0;
        const double h2 = z.TopTakasa.contains(3) ? z.TopTakasa(3) : 0.0;
        Draw_KoubaiArrow(ws, target, z.OutX, z.OutY, h1, h2);
    }
    Label(ws, target, z, labelColor);
}

void PaintStairs(const Workspace& ws, Canvas& target, const ZukeiData& z, bool shown, Color lc,
                 Color fc) {
    // Hidden stairs draw nothing but their label. The stringers, treads and walking line come from
    // Stairs_Layout, and each part that it could not form is skipped.
    if (shown) {
        draw::Set_DrawAttr(target, DS::Solid, lc, z.PaintStyle, fc, 1);
        draw::Gdi_Polygon(target, z.X, z.Y, z.PointNum);
        const StairLayout s = Stairs_Layout(z);
        if (s.hasStringers) {
            target.line(s.stringer1a.x, s.stringer1a.y, s.stringer1b.x, s.stringer1b.y);
            target.line(s.stringer2a.x, s.stringer2a.y, s.stringer2b.x, s.stringer2b.y);
        }
        for (const auto& [a, b] : s.treads) target.line(a.x, a.y, b.x, b.y);
        if (s.hasWalkingLine) {
            draw::Draw_DirArrow(target, s.walkFrom.x, s.walkFrom.y, s.walkTo.x, s.walkTo.y, 400,
                                120, target.foreColor());
            target.circle(s.walkFrom.x, s.walkFrom.y, 50);
        }
    }
    Label(ws, target, z, kBlack);
}

}  // namespace

void Draw_Zukei(const Workspace& ws, Canvas& target, const ZukeiData& figure,
                std::optional<Color> lineColour, std::optional<Color> fillColour,
                std::optional<float> width, int drawStyle, ZukeiMeasure* measure) {
    const bool shown = figure.ShowFlg != 0;
    const Color lc = lineColour.value_or(figure.LineCr);
    // The painters read the fill colour only for a shown figure, so 0 is just a filler for hidden
    // ones.
    const Color fc = shown ? fillColour.value_or(figure.PaintCr) : 0;
    switch (figure.Syu) {
        case ZukeiData::SyuPen:
            PaintPen(ws, target, figure, shown, lc, width, drawStyle);
            break;
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
            PaintLine(ws, target, figure, shown, lc, fc, drawStyle, measure);
            break;
        case ZukeiData::SyuText:
        case ZukeiData::SyuText2:
            PaintText(ws, target, figure, measure);
            break;
        case ZukeiData::SyuPolyline:
            PaintPolyline(ws, target, figure, shown, lc, fc, width, drawStyle);
            break;
        case ZukeiData::SyuBox:
        case ZukeiData::SyuCylinder:
        case ZukeiData::SyuPolygon:
        case ZukeiData::SyuBillboard:
            PaintArea(ws, target, figure, shown, lc, fc, width, drawStyle);
            break;
        case ZukeiData::SyuStairs:
            PaintStairs(ws, target, figure, shown, lc, fc);
            break;
        default:
            Label(ws, target, figure, kBlack);
            break;
    }
    if (shown) Set_PicDrawStyle(target, DS::Solid);
}

}  // namespace plenova::plan
