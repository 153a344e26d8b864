// Figures by clicks: lines, boxes, cylinders, polylines, polygons, stairs and texts.

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/figure_shape.h"
#include "document/levels.h"
#include "document/object_kinds.h"
#include "draw/draw_primitives.h"
#include "draw/text_figure.h"
#include "draw/wide_polyline.h"
#include "geometry/numeric.h"
#include "geometry/plane_geometry.h"
#include "plan/create/create_common.h"
#include "plan/create/tool_set.h"
#include "plan/input/input_levels.h"
#include "plan/input/rounding.h"
#include "plan/page_objects.h"
#include "plan/painter_geometry.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"

namespace plenova::plan::create {

namespace FS = platform;

namespace {

// Walks n indexes from the lower bound of X, so it works for whatever base the array has. An index
// that either array lacks is skipped, so the result can hold fewer than n points.
std::vector<platform::PointD> Points(const platform::BoundedArray<float>& X,
                                     const platform::BoundedArray<float>& Y, int n) {
    std::vector<platform::PointD> out;
    for (int i = X.lbound(); i < X.lbound() + n; ++i)
        if (X.contains(i) && Y.contains(i)) out.push_back({X(i), Y(i)});
    return out;
}

// The figure fields every new figure shares.
ZukeiData NewFigure(uint8_t syu) {
    ZukeiData z;  // not selected, shown
    z.Syu = syu;
    return z;
}

// The current pen width, colours and fill of a new figure.
void TakeCurrentDrawing(ZukeiData& z, const input::CurrentDrawing& cur) {
    z.LineWidth = cur.CurPenWidth;
    z.LineCr = cur.CurLCr;
    z.PaintCr = cur.CurPCr;
    z.PaintStyle = cur.CurPStyle;
}

// ---- Line ----

class LineTool : public CreationTool {
  public:
    using CreationTool::CreationTool;

    // Records each press but builds the figure only once ClickNum reaches 2. The figure is then
    // filled from the current drawing and input settings, given its levels and its outline, and
    // handed to AppendFigure.
    void press(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        in.recordClick();
        if (s.ClickNum < 2) return;
        // Cleared before the checks that can return, so a missing page or a full figure list still
        // leaves the tool waiting for a new first point. The entries of ClickX and ClickY stay in
        // place and are read below.
        s.ClickNum = 0;
        input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], s.ClickX[2], s.ClickY[2]);
        document::PageData* page = CurrentPage(in);
        // Tested before saveUndo, so a refused figure leaves no undo step behind.
        if (!page || !document::RoomForOneMore(*page, document::ObjectKind::Zukei)) return;
        input::InpSetteiData& d = s.InpSettei;
        in.ports.saveUndo({"Zukei_2"});
        // Only a dimension line carries a font, because it alone has a value text to lay out;
        // Set_DimensionTextWH measures that text further down.
        ZukeiData z = NewFigure(d.Sunpou == 1 ? ZukeiData::SyuDimension : ZukeiData::SyuLine);
        if (d.Sunpou == 1) {
            z.FontName = d.FontName;
            z.FontSize = d.FontSize;
        }
        // Must come before the sizes are filled in, since they read the pen width from
        // z.LineWidth.
        TakeCurrentDrawing(z, s.Cur);
        z.YaSyu = d.YaSyu;
        z.YaSize = d.YaSize;
        z.PointNum = 2;
        z.X.redim(1, 2);
        z.Y.redim(1, 2);
        for (int i = 1; i <= 2; ++i) {
            z.X(i) = s.ClickX[i];
            z.Y(i) = s.ClickY[i];
        }
        z.TopNum = 2;
        z.OutNum = 0;
        z.Size2 = d.Size2;
        // A stored shape code other than the six of lines becomes a round member; members
        // without thicknesses get 33.
        if (!(d.Keijo3D == 10 || d.Keijo3D == 20 || d.Keijo3D == 30 || d.Keijo3D == 31 ||
              d.Keijo3D == 40 || d.Keijo3D == 41))
            d.Keijo3D = 20;
        // d refers to the input settings themselves, so the corrected shape code and these
        // defaults also stay there for the next line and its preview.
        if (d.Tf == 0) d.Tf = 33;
        if (d.Tw == 0) d.Tw = 33;
        z.Keijo3D = d.Keijo3D;
        z.SizeNum = 6;
        z.Size3D.redim(1, 6);
        // The pen width and Size2 are each stored twice, followed by the two thicknesses. With a
        // pen width of 100, Size2 of 200 and no thicknesses set, the six sizes are 100, 200, 100,
        // 200, 33, 33.
        const float sizes[6] = {z.LineWidth, z.Size2, z.LineWidth, z.Size2, d.Tf, d.Tw};
        for (int i = 1; i <= 6; ++i) z.Size3D(i) = sizes[i - 1];
        const bool elevation = in.ws.RitsumenMode != 0;
        z.Kai.redim(1, 2);
        z.Lvl.redim(1, 2);
        z.Takasa.redim(1, 2);
        for (int i = 1; i <= 2; ++i) {
            // In elevation mode both ends take level 0 and their offsets come from LineRtLvl; on
            // the plan each end has its own level and offset. The settings arrays count from 0 and
            // the figure's from 1, hence i - 1.
            z.Kai(i) = elevation ? int16_t{0} : d.LineKai[i - 1];
            z.Lvl(i) = elevation ? d.LineRtLvl[i - 1] : d.LineLvl[i - 1];
            // The height is derived from the level and offset just stored, so it has to follow
            // them in the loop.
            z.Takasa(i) = document::Level_Kai(*page, z.Kai(i), z.Lvl(i));
        }
        // Shape 31 shows its second size, Size2, as its width on the plan; the other shapes show
        // the pen width. feedback makes the same choice, so the preview and the finished line have
        // equal widths.
        const float width = z.Keijo3D == 31 ? z.Size3D(2) : z.Size3D(1);
        document::Make_ZukeiOutline(z.YaSyu, width, 1.5f * z.YaSize, z.YaSize, z.X(1), z.Y(1),
                                    z.X(2), z.Y(2), z.OutX, z.OutY, z.OutNum);
        input::Ritsumen_ZukeiKaiSet(in.ws, in.ports.ui(), z);
        Set_DimensionTextWH(in.ws, in.textCanvas(), z);  // a dimension line's value text
        // z is moved away here, so whatever reads or completes it has to come earlier.
        AppendFigure(in, std::move(z), true);
        in.requestRepaint();
    }

    // Draws only while the second click is awaited. The cursor is rounded in local copies with the
    // same call that press uses, so the preview shows where the line will end while the stored
    // clicks stay as they are.
    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        if (s.ClickNum != 1) return;
        const input::InpSetteiData& d = s.InpSettei;
        float x2 = static_cast<float>(e.x), y2 = static_cast<float>(e.y);
        input::Marume_InputPoint(d, s.ClickX[1], s.ClickY[1], x2, y2);
        const double S = in.ws.SnapDist;
        Badge(c, s.ClickX[1] + 2 * S, s.ClickY[1] + 2 * S, "P1");
        Badge(c, x2 + 2 * S, y2 + 2 * S, "P2");
        platform::BoundedArray<float> ox, oy;
        int16_t n = 0;
        const float width = d.Keijo3D == 31 ? d.Size2 : s.Cur.CurPenWidth;
        document::Make_ZukeiOutline(d.YaSyu, width, 1.5f * d.YaSize, d.YaSize, s.ClickX[1],
                                    s.ClickY[1], x2, y2, ox, oy, n);
        // The outline is filled and edged in the current drawing colours; with no outline points
        // there is nothing to draw and the canvas attributes are left alone.
        if (n > 0) {
            c.setForeColor(s.Cur.CurLCr);
            c.setFillStyle(s.Cur.CurPStyle);
            c.setFillColor(s.Cur.CurPCr);
            c.setDrawWidth(1);
            c.drawPolygon(Points(ox, oy, n));
        }
        in.Draw_SnapMarkAll(1);
    }
};

// ---- Box and cylinder ----

class BoxTool : public CreationTool {
  public:
    // One class serves both figures, since they differ only in how two clicks become points:
    // circle_ picks Circle or Box in press and the matching rubber shape in feedback.
    BoxTool(CreationState& st, CreationPorts& p, bool circle)
        : CreationTool(st, p), circle_(circle) {}

    // Box or Circle supplies the points, shape code, fill and sizes; the fields both figures share
    // are set here afterwards. The clicks are used as recorded, with no rounding of the second
    // against the first.
    void press(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        in.recordClick();
        if (s.ClickNum < 2) return;
        s.ClickNum = 0;
        document::PageData* page = CurrentPage(in);
        if (!page || !document::RoomForOneMore(*page, document::ObjectKind::Zukei)) return;
        in.ports.saveUndo({"Zukei_2"});
        ZukeiData z = circle_ ? Circle(in) : Box(in);
        SetTopOffsets(z);
        z.LineWidth = s.Cur.CurPenWidth;
        z.LineCr = s.Cur.CurLCr;
        z.TopNum = 2;
        z.OutNum = 0;
        SetBoxLevels(in, z);
        input::Ritsumen_ZukeiKaiSet(in.ws, in.ports.ui(), z);
        AppendFigure(in, std::move(z), true);
        in.requestRepaint();
    }

    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        if (s.ClickNum != 1) return;
        in.Set_PlanDrawWidth(s.Cur.CurPenWidth);
        // The box from click 1 to the cursor, or the circle about click 1 inside its square,
        // as rubber shapes in the figure's pen and its fill pattern (solid, none or a hatch).
        const double x1 = s.ClickX[1], y1 = s.ClickY[1];
        platform::BoundedArray<float> X, Y;
        X.redim(1, 2);
        Y.redim(1, 2);
        if (circle_) {
            // The radius is the larger of the horizontal and vertical distances, not the straight
            // one, as in Circle. From a centre at (0, 0) to a cursor at (30, 40) it is 40 rather
            // than 50, and the enclosing corners are (-40, 40) and (40, -40).
            const double r = std::max(std::fabs(e.x - x1), std::fabs(e.y - y1));
            X(1) = static_cast<float>(x1 - r), Y(1) = static_cast<float>(y1 + r);
            X(2) = static_cast<float>(x1 + r), Y(2) = static_cast<float>(y1 - r);
        } else {
            X(1) = static_cast<float>(x1), Y(1) = static_cast<float>(y1);
            X(2) = static_cast<float>(e.x), Y(2) = static_cast<float>(e.y);
        }
        draw::Draw_RubberShape(c, circle_ ? "EN" : "BOX", X, Y,
                               static_cast<uint8_t>(c.drawStyle()), c.drawWidth(), s.Cur.CurLCr,
                               static_cast<int16_t>(s.Cur.CurPStyle), s.Cur.CurPCr);
        in.Draw_SnapMarkAll(1);
    }

  private:
    // Brings the clicks into a fixed order first, so the corners come out alike whichever way the
    // box was dragged. Clicks at (300, 100) and (100, 400) give a width of 200, a height of 300
    // and the corners (100, 400), (300, 400), (300, 100), (100, 100).
    ZukeiData Box(PlanInput& in) {
        InputState& s = in.ws.input;
        float x1 = s.ClickX[1], y1 = s.ClickY[1], x2 = s.ClickX[2], y2 = s.ClickY[2];
        if (x1 > x2) std::swap(x1, x2);
        if (y1 < y2) std::swap(y1, y2);
        const float w = x2 - x1, h = y1 - y2;
        ZukeiData z = NewFigure(ZukeiData::SyuBox);
        z.Keijo3D = 10;
        z.PointNum = 4;
        z.X.redim(1, 4);
        z.Y.redim(1, 4);
        const float xs[4] = {x1, x1 + w, x1 + w, x1}, ys[4] = {y1, y1, y1 - h, y1 - h};
        for (int i = 1; i <= 4; ++i) {
            z.X(i) = xs[i - 1];
            z.Y(i) = ys[i - 1];
        }
        z.PaintStyle = s.InpSettei.PaintStyle;
        z.PaintCr = s.InpSettei.PaintCr;
        z.SizeNum = 4;
        z.Size3D.redim(1, 4);
        // One size for each side, in the order of the corners: width, height, width, height.
        const float sizes[4] = {w, h, w, h};
        for (int i = 1; i <= 4; ++i) z.Size3D(i) = sizes[i - 1];
        return z;
    }

    // Stores the circle as a ring of 72 points about the first click. The radius follows the same
    // rule as the rubber circle in feedback, so the figure has the size that was shown.
    ZukeiData Circle(PlanInput& in) {
        InputState& s = in.ws.input;
        const double x1 = s.ClickX[1], y1 = s.ClickY[1];
        const float r =
            std::max(std::fabs(s.ClickX[2] - s.ClickX[1]), std::fabs(s.ClickY[2] - s.ClickY[1]));
        ZukeiData z = NewFigure(ZukeiData::SyuCylinder);
        z.Keijo3D = 20;
        z.PaintStyle = s.Cur.CurPStyle;
        z.PaintCr = s.Cur.CurPCr;
        z.PointNum = 72;
        z.X.redim(1, 72);
        z.Y.redim(1, 72);
        // Rounds to two decimals. Taking the floor after adding a half, instead of cutting the
        // decimals off, keeps negative coordinates right too: 12.346 becomes 12.35 and -12.346
        // becomes -12.35.
        auto hundredth = [](double v) {
            return static_cast<float>(std::floor(100 * v + 0.5) / 100);
        };
        double a = 0;
        // The points stand 5 degrees apart, starting to the right of the centre: point 1 is at (x1
        // + r, y1) and point 19, after 18 steps, at (x1, y1 + r). The last one is at 355 degrees,
        // so the first point is not repeated at the end.
        for (int j = 1; j <= 72; ++j) {
            z.X(j) = hundredth(x1 + r * std::cos(a));
            z.Y(j) = hundredth(y1 + r * std::sin(a));
            a += 6.2831852 / 72;
        }
        z.SizeNum = 4;
        z.Size3D.redim(1, 4);
        // All four sizes hold the radius, not the diameter.
        for (int i = 1; i <= 4; ++i) z.Size3D(i) = r;
        return z;
    }

    bool circle_;
};

// ---- Polyline and polygon ----

class PolyTool : public CreationTool {
  public:
    // The flag decides which input routine press and doubleClick call and how feedback draws; the
    // two kinds of figure share the click list and the nearness test.
    PolyTool(CreationState& st, CreationPorts& p, bool polygon)
        : CreationTool(st, p), polygon_(polygon) {}

    void press(PlanInput& in, const MouseEvent& e) override {
        if (polygon_)
            Input_Polygon(in, false, static_cast<float>(e.x), static_cast<float>(e.y));
        else
            Input_Lines(in, false);
    }

    // The polyline is told outright to end. The polygon gets its own last point as the position
    // instead: that point is near itself, so Input_Polygon takes it for a press on the last point
    // and ends. If a press has already ended the figure, ClickNum is 0 and neither branch runs.
    void doubleClick(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        if (!polygon_ && s.ClickNum >= 2) {
            Input_Lines(in, true);
        } else if (polygon_ && s.ClickNum > 2) {
            Input_Polygon(in, false, s.ClickX[s.ClickNum], s.ClickY[s.ClickNum]);
        }
    }

    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        const int n = s.ClickNum;
        if (n < 1) return;
        float x = static_cast<float>(e.x), y = static_cast<float>(e.y);
        // Rounded about the last recorded point, as the next press will be, and in local copies,
        // so moving the mouse changes no stored click.
        input::Marume_InputPoint(s.InpSettei, s.ClickX[n], s.ClickY[n], x, y);
        // The polygon's hint goes under its lines; the polyline's over its band.
        if (polygon_) DoubleClickHint(c, s);
        if (polygon_) {
            std::vector<platform::PointD> pts;
            for (int i = 1; i <= n; ++i) pts.push_back({s.ClickX[i], s.ClickY[i]});
            pts.push_back({x, y});
            c.setForeColor(s.Cur.CurLCr);
            in.Set_PlanDrawWidth(s.Cur.CurPenWidth);
            c.drawPolyline(pts);
        } else {
            // The band the polyline figure will be: as wide as the pen, its bends rounded to
            // the pen width, outlined in the line colour and filled as the figure is filled.
            platform::BoundedArray<float> X, Y, R;
            // The n recorded points plus the cursor as a provisional last one, so the band already
            // shows the segment the next press would add.
            X.redim(1, n + 1);
            Y.redim(1, n + 1);
            R.redim(1, n + 1);
            for (int i = 1; i <= n; ++i) {
                X(i) = s.ClickX[i];
                Y(i) = s.ClickY[i];
            }
            X(n + 1) = x;
            Y(n + 1) = y;
            for (int i = 1; i <= n + 1; ++i) R(i) = s.Cur.CurPenWidth;
            draw::Set_DrawAttr(c, std::nullopt, s.Cur.CurLCr, s.Cur.CurPStyle, s.Cur.CurPCr, 1);
            draw::Draw_WidePolyline(c, s.Cur.CurPenWidth, X, Y, R, n + 1);
            // Otherwise the band's fill style would stay set on the canvas for whatever is drawn
            // next.
            c.setFillStyle(platform::FillStyle::Transparent);
        }
        c.setDrawWidth(1);
        in.Draw_SnapMarkAll();
        if (!polygon_) DoubleClickHint(c, s);
    }

  private:
    // "Double-click the last point", above the first click by five heights of "0".
    static void DoubleClickHint(Canvas& c, const InputState& s) {
        const double up = 5 * std::fabs(c.textHeight("0"));
        Badge(c, s.ClickX[1], s.ClickY[1] + up, "最終点でダブルクリック");
    }

    // Compares each axis on its own, so the snap area is a square and its border counts as near.
    // With a SnapDist of 10, an offset of (10, 10) is near although about 14 away, while (11, 0)
    // is not.
    static bool Near(const PlanInput& in, float x1, float y1, float x2, float y2) {
        const float S = in.ws.SnapDist;
        return !(std::fabs(x1 - x2) > S || std::fabs(y1 - y2) > S);
    }

    // Takes one press, or the end of the polyline when EndFlg is set. A press away from the last
    // point adds a point; a press on it ends the figure once there are two or more; with a single
    // point it does nothing. A double click comes in with EndFlg set and adds no point.
    void Input_Lines(PlanInput& in, bool EndFlg) {
        InputState& s = in.ws.input;
        // A new polyline starts by dropping the selection; later presses leave it alone.
        if (s.ClickNum == 0) SelectClear(in.ws);
        if (s.ClickNum > input::kClickMax - 1) return;
        const int n = s.ClickNum;
        if (n > 0 && !EndFlg)
            input::Marume_InputPoint(s.InpSettei, s.ClickX[n], s.ClickY[n], s.NowX, s.NowY);
        if (!EndFlg) {
            // The position has been rounded by now, so a press that rounding brings back onto the
            // last point counts as a press on it.
            if (n == 0 || !Near(in, s.NowX, s.NowY, s.ClickX[n], s.ClickY[n])) {
                in.recordClick();
            } else if (n >= 2) {
                EndFlg = true;
            }
        }
        if (!EndFlg) return;
        document::PageData* page = CurrentPage(in);
        // The input is given up before saveUndo, so no undo step remains. The counter is reset and
        // a repaint requested because the band drawn so far no longer belongs to any input.
        if (!page || !document::RoomForOneMore(*page, document::ObjectKind::Zukei) || s.ClickNum < 2) {
            s.ClickNum = 0;
            in.requestRepaint();
            return;
        }
        const input::InpSetteiData& d = s.InpSettei;
        in.ports.saveUndo({"Zukei_2"});
        ZukeiData z = NewFigure(ZukeiData::SyuPolyline);
        TakeCurrentDrawing(z, s.Cur);
        const int m = s.ClickNum;
        z.PointNum = m;
        z.X.redim(1, m);
        z.Y.redim(1, m);
        z.Takasa.redim(1, m);
        z.TopTakasa.redim(1, m);
        z.Kai.redim(1, m);
        z.TopKai.redim(1, m);
        z.Lvl.redim(1, m);
        z.TopLvl.redim(1, m);
        const bool elevation = in.ws.RitsumenMode != 0;
        for (int i = 1; i <= m; ++i) {
            z.X(i) = s.ClickX[i];
            z.Y(i) = s.ClickY[i];
            // Unlike a line, whose ends may lie on different levels, every point gets the same
            // height, level and offset, and the top values equal the bottom ones. Only the first
            // entries of the level settings are used.
            z.Takasa(i) = z.TopTakasa(i) = d.LineTakasa;
            z.Kai(i) = z.TopKai(i) = elevation ? int16_t{0} : d.LineKai[0];
            z.Lvl(i) = z.TopLvl(i) = elevation ? d.LineRtLvl[0] : d.LineLvl[0];
        }
        // The sign of Size2 is dropped, since it becomes the second of the figure's two sizes.
        z.Size2 = std::fabs(d.Size2);
        // A polyline knows only two shapes: 20 is kept and every other code the line tool may have
        // left in the settings becomes 10, for example 31.
        z.Keijo3D = d.Keijo3D == 20 ? 20 : 10;
        z.SizeNum = 2;
        z.Size3D.redim(1, 2);
        z.Size3D(1) = z.LineWidth;
        z.Size3D(2) = z.Size2;
        input::Ritsumen_ZukeiKaiSet(in.ws, in.ports.ui(), z);
        AppendFigure(in, std::move(z), true);
        s.ClickNum = 0;
        in.requestRepaint();
    }

    // Ends in one of three ways: a press on the last of three or more points, a press on the first
    // point, or a double click, which arrives as the first case. The ring is then freed of its
    // closing duplicate, squared if rounding is on, thinned, and stored if three points remain.
    void Input_Polygon(PlanInput& in, bool EndFlg, float X, float Y) {
        InputState& s = in.ws.input;
        if (s.ClickNum == 0) SelectClear(in.ws);
        int n = s.ClickNum;
        if (n > 0) input::Marume_InputPoint(s.InpSettei, s.ClickX[n], s.ClickY[n], s.NowX, s.NowY);
        // Nearness is tested with the position passed in, not with the rounded NowX and NowY. This
        // is what lets doubleClick end the polygon by passing the last point itself.
        if (n == 0 || !Near(in, X, Y, s.ClickX[n], s.ClickY[n])) {
            // Once kClickMax - 1 points are recorded, a press elsewhere adds nothing, but a press
            // on the last point can still end the polygon.
            if (n < input::kClickMax - 1) in.recordClick();
        } else if (n > 2) {
            EndFlg = true;
        }
        // Read again because recordClick may just have added a point, and the closing test has to
        // look at that one.
        n = s.ClickNum;
        // The closing press is itself a recorded point, so a triangle needs four: A, B, C and the
        // press near A. With n > 3 required, the third press cannot close a figure of only two
        // corners.
        if (n > 3 && !EndFlg && Near(in, s.ClickX[n], s.ClickY[n], s.ClickX[1], s.ClickY[1])) {
            // Closed on the first point: exactly that point, the edge before it rounded.
            s.ClickX[n] = s.ClickX[1];
            s.ClickY[n] = s.ClickY[1];
            s.ClickSnap[n] = s.ClickSnap[1];
            input::Marume_InputPoint(s.InpSettei, s.ClickX[n], s.ClickY[n], s.ClickX[n - 1],
                                     s.ClickY[n - 1]);
            EndFlg = true;
        }
        if (!EndFlg) return;
        // The click arrays are used from index 1, whereas these vectors start at 0: clicks 1 to n
        // become entries 0 to n - 1.
        std::vector<float> xs(s.ClickX.begin() + 1, s.ClickX.begin() + 1 + n);
        std::vector<float> ys(s.ClickY.begin() + 1, s.ClickY.begin() + 1 + n);
        // Exact comparison is enough, because closing on the first point copied its coordinates.
        // The duplicate goes, so the ring is stored without repeating its start: A, B, C, A
        // becomes A, B, C.
        if (xs.size() > 1 && xs.back() == xs.front() && ys.back() == ys.front()) {
            xs.pop_back();
            ys.pop_back();
        }
        // Reached, for example, when the three points are A, B and exactly A again, which leaves
        // two. The user is told, and the whole input is dropped.
        if (xs.size() < 3) {
            in.ports.ui().message(kBadShapeMsg, "");
            s.ClickNum = 0;
            in.requestRepaint();
            return;
        }
        if (s.InpSettei.MarumeMode != input::kRoundFree) {
            // The closing edge meets the last edge at a right angle.
            const std::size_t k = xs.size() - 1;
            double fx = xs[k], fy = ys[k];
            // Moves the last point to the foot of the perpendicular from the first point onto the
            // last edge. For (0, 0), (100, 0), (100, 80), (-5, 80) the foot is (0, 80), so the
            // closing edge runs straight down to the start.
            geometry::Get_PointLineDistance(xs[0], ys[0], xs[k - 1], ys[k - 1], xs[k], ys[k], fx,
                                            fy);
            xs[k] = static_cast<float>(fx);
            ys[k] = static_cast<float>(fy);
        }
        // Points closer than 0.1 to their predecessor are dropped; when three or more are
        // left, the ring is thinned as a whole (near-duplicates and points lying on the line
        // between their neighbours). The first pass alone may leave fewer than three points,
        // which then make no polygon; the ring thinning never goes below three.
        std::vector<float> tx{xs[0]}, ty{ys[0]};
        for (std::size_t i = 1; i < xs.size(); ++i) {
            // Measured from the last point kept, not from the last one read, so a run of tiny
            // steps cannot vanish altogether. Of points at 0, 0.06 and 0.12 along a line, the
            // second is dropped and the third kept, being 0.12 from the first.
            if (std::hypot(xs[i] - tx.back(), ys[i] - ty.back()) < 0.1) continue;
            tx.push_back(xs[i]);
            ty.push_back(ys[i]);
        }
        if (tx.size() > 2) {
            int32_t m = static_cast<int32_t>(tx.size());
            platform::BoundedArray<float> rx, ry;
            rx.redim(1, m);
            ry.redim(1, m);
            for (int32_t i = 1; i <= m; ++i) {
                rx(i) = tx[i - 1];
                ry(i) = ty[i - 1];
            }
            // After a nonzero result the thinned ring is in the first m entries of rx and ry, with
            // m the new count, and is copied back. A zero result leaves tx and ty as the first
            // pass made them.
            if (Pen_PointMabiki(rx, ry, m, 0.1) != 0) {
                tx.assign(m, 0);
                ty.assign(m, 0);
                for (int32_t i = 1; i <= m; ++i) {
                    tx[i - 1] = rx(i);
                    ty[i - 1] = ry(i);
                }
            }
        }
        document::PageData* page = CurrentPage(in);
        // If any of these conditions fails, no undo step is saved and no figure made, but control
        // still reaches the reset below, so the tool is ready for a new polygon either way.
        if (tx.size() > 2 && page && document::RoomForOneMore(*page, document::ObjectKind::Zukei)) {
            in.ports.saveUndo({"Zukei_2"});
            ZukeiData z = NewFigure(ZukeiData::SyuPolygon);
            TakeCurrentDrawing(z, s.Cur);
            const int m = static_cast<int>(tx.size());
            z.PointNum = m;
            z.X.redim(1, m);
            z.Y.redim(1, m);
            for (int i = 1; i <= m; ++i) {
                z.X(i) = tx[i - 1];
                z.Y(i) = ty[i - 1];
            }
            SetTopOffsets(z);
            z.TopNum = 2;
            z.OutNum = 0;
            SetBoxLevels(in, z);
            input::Ritsumen_ZukeiKaiSet(in.ws, in.ports.ui(), z);
            AppendFigure(in, std::move(z), true);
        }
        s.ClickNum = 0;
        in.requestRepaint();
    }

    bool polygon_;
};

// ---- Stairs ----

class StairsTool : public CreationTool {
  public:
    using CreationTool::CreationTool;

    // The first two clicks give the lower edge and the third the run. From these
    // Set_StepShinkiData makes a provisional figure, the dialog shows its values, and the answers
    // are written back over it before it is added to the page.
    void press(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        in.recordClick();
        // Rounded as soon as it is recorded, because the rubber rectangle and the third click both
        // measure their distance from this edge.
        if (s.ClickNum == 2)
            input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], s.ClickX[2],
                                     s.ClickY[2]);
        if (s.ClickNum < 3) return;
        s.ClickNum = 0;
        document::PageData* page = CurrentPage(in);
        if (!page || !document::RoomForOneMore(*page, document::ObjectKind::Zukei)) return;
        ZukeiData z;
        // A third point on the edge leaves no run, so the input simply ends: the counter is
        // already 0 and no undo step exists yet.
        if (!Set_StepShinkiData(in, s.ClickX[1], s.ClickY[1], s.ClickX[2], s.ClickY[2], s.ClickX[3],
                                s.ClickY[3], z))
            return;
        SelectClear(in.ws);
        // A copy, so what is typed into a cancelled dialog is lost and state.stairs keeps its
        // values. It is taken after Set_StepShinkiData, which fills missing values in
        // state.stairs.
        StairsValues v = state.stairs;
        v.DanNum = static_cast<int16_t>(z.Size3D(1));
        v.Kai1 = z.Kai(1);
        v.Kai2 = z.Kai(2);
        v.Lvl1 = z.Lvl(1);
        v.Lvl2 = z.Lvl(2);
        v.SetLCr = z.LineCr;
        v.SetPCr = z.PaintCr;
        v.SetPStyle = z.PaintStyle;
        // The distance of corner 3 from the edge through corners 1 and 2, which is the run given
        // by the third click.
        v.Length = static_cast<float>(
            geometry::Get_PointLineDistance(z.X(3), z.Y(3), z.X(1), z.Y(1), z.X(2), z.Y(2)));
        // Cancelling returns before saveUndo, so neither a figure nor an undo step is left.
        if (!ports.stairsDialog(v)) return;
        in.ports.saveUndo({"Zukei_2"});
        // The dialog's values.
        z.Keijo3D = static_cast<uint8_t>(v.Kozo);
        z.Name = v.BuiName;
        z.Size3D(1) = v.DanNum;
        z.Size3D(2) = v.SasaraB;
        z.Size3D(3) = v.T;
        z.Size3D(4) = v.HumiitaOnlySw;
        z.LineWidth = 1;
        z.LineCr = v.SetLCr;
        z.PaintStyle = v.SetPStyle;
        z.PaintCr = v.SetPCr;
        z.Kai(1) = v.Kai1;
        // Corner 1 carries the first level and corners 2 to 4 the second. The offsets below follow
        // the same split, and the two heights are then computed again because the dialog may have
        // changed both.
        z.Kai(2) = z.Kai(3) = z.Kai(4) = v.Kai2;
        z.Lvl(1) = v.Lvl1;
        z.Lvl(2) = z.Lvl(3) = z.Lvl(4) = v.Lvl2;
        for (int i = 1; i <= 2; ++i) z.Takasa(i) = document::Level_Kai(*page, z.Kai(i), z.Lvl(i));
        // What the next stairs start with.
        state.stairs = v;
        s.Cur.CurLCr = v.SetLCr;
        // Box and Set_StepShinkiData take their fill from these settings, so the next box as well
        // as the next stairs starts with the fill chosen here.
        s.InpSettei.PaintStyle = static_cast<uint8_t>(v.SetPStyle);
        s.InpSettei.PaintCr = v.SetPCr;
        // Set_StepShinkiData reads the levels from ZuKai and the offsets from state.stairs, so
        // both have to be updated for the next stairs to start on the same heights.
        s.InpSettei.ZuKai[0] = v.Kai1;
        s.InpSettei.ZuKai[1] = v.Kai2;
        AppendFigure(in, std::move(z), false);
        in.requestRepaint();
    }

    // After one click only the lower edge to the cursor is shown; after two, the edge stays fixed
    // and the rectangle of the stairs follows the mouse.
    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        if (s.ClickNum < 1) return;
        const double S = in.ws.SnapDist;
        if (s.ClickNum >= 2) {
            double fx = 0, fy = 0;
            // The mouse position less its foot on the edge is the offset at right angles to the
            // edge, and moving both ends by it gives the far side. For an edge from (0, 0) to
            // (100, 0) and the mouse at (60, 50) the offset is (0, 50), so the far side runs from
            // (0, 50) to (100, 50).
            geometry::Get_PointLineDistance(s.MouseX, s.MouseY, s.ClickX[1], s.ClickY[1],
                                            s.ClickX[2], s.ClickY[2], fx, fy);
            const double ox = s.MouseX - fx, oy = s.MouseY - fy;
            const double x1 = s.ClickX[1], y1 = s.ClickY[1], x2 = s.ClickX[2], y2 = s.ClickY[2];
            in.Set_PlanDrawWidth(s.Cur.CurPenWidth);
            c.drawLine(x1, y1, x2, y2, input::kRubberColor);
            c.drawLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, input::kRubberColor);
            c.drawLine(x1, y1, x1 + ox, y1 + oy, input::kRubberColor);
            c.drawLine(x2, y2, x2 + ox, y2 + oy, input::kRubberColor);
        }
        // The edge's end follows the cursor until the second click is recorded and then stays at
        // that click.
        float x2 = s.ClickNum == 1 ? static_cast<float>(e.x) : s.ClickX[2];
        float y2 = s.ClickNum == 1 ? static_cast<float>(e.y) : s.ClickY[2];
        input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], x2, y2);
        Badge(c, s.ClickX[1] + 2 * S, s.ClickY[1] + 2 * S, "P1");
        Badge(c, x2 + 2 * S, y2 + 2 * S, "P2");
        platform::BoundedArray<float> ox, oy;
        int16_t n = 0;
        document::Make_ZukeiOutline(0, 3, 0, 0, s.ClickX[1], s.ClickY[1], x2, y2, ox, oy, n);
        if (n > 0) {
            c.setForeColor(s.Cur.CurLCr);
            c.setFillStyle(s.Cur.CurPStyle);
            c.setFillColor(s.Cur.CurPCr);
            c.setDrawWidth(3);
            c.drawPolygon(Points(ox, oy, n));
            c.setDrawWidth(1);
        }
        in.Draw_SnapMarkAll(1);
    }

  private:
    // The rectangle of new stairs from the lower edge P1–P2 and a third point giving the run;
    // false when that point lies on the line P1–P2.
    bool Set_StepShinkiData(PlanInput& in, float x1, float y1, float x2, float y2, float x3,
                            float y3, ZukeiData& z) {
        double fx = 0, fy = 0;
        const double d = geometry::Get_PointLineDistance(x3, y3, x1, y1, x2, y2, fx, fy);
        // Written as a negation so that a distance that is not a number is refused along with
        // zero.
        if (!(d > 0)) return false;
        const double dx = x3 - fx, dy = y3 - fy;
        StairsValues& v = state.stairs;
        // An empty or zero value counts as not yet set. v refers to the shared state, so these
        // defaults remain there even if the dialog is cancelled afterwards.
        if (v.BuiName.empty()) v.BuiName = "階段";
        if (v.Kozo == 0) v.Kozo = 1;
        if (v.SasaraB == 0) v.SasaraB = 100;
        if (v.T == 0) v.T = 200;
        InputState& s = in.ws.input;
        z = NewFigure(ZukeiData::SyuStairs);
        z.PointNum = 4;
        z.X.redim(1, 4);
        z.Y.redim(1, 4);
        // Corners 1 and 2 are the clicked edge, and 3 and 4 the same edge shifted by the
        // perpendicular offset, going round the rectangle. Other code relies on this order: press
        // measures the run from corner 3 to the edge 1–2.
        const double xs[4] = {x1, x2, x2 + dx, x1 + dx}, ys[4] = {y1, y2, y2 + dy, y1 + dy};
        for (int i = 1; i <= 4; ++i) {
            z.X(i) = static_cast<float>(xs[i - 1]);
            z.Y(i) = static_cast<float>(ys[i - 1]);
        }
        z.Name = v.BuiName;
        z.Keijo3D = static_cast<uint8_t>(v.Kozo);
        z.SizeNum = 4;
        z.Size3D.redim(1, 4);
        // One step for each full 250 of the run, so 2600 gives 10 and anything below 250 gives 0.
        // This is only the proposal; the number from the dialog replaces it in press.
        z.Size3D(1) = static_cast<float>(std::floor(d / 250));
        z.Size3D(2) = v.SasaraB;
        z.Size3D(3) = v.T;
        z.Size3D(4) = v.HumiitaOnlySw;
        z.TopNum = 2;
        z.OutNum = 0;
        z.LineWidth = 1;
        z.LineCr = s.Cur.CurLCr;
        z.PaintCr = s.InpSettei.PaintCr;
        z.PaintStyle = s.InpSettei.PaintStyle;
        SetTopOffsets(z);
        const document::PageData& page = in.ws.document().curPage();
        z.Kai.redim(1, 4);
        z.Lvl.redim(1, 4);
        // Two heights are enough although there are four levels, since corners 2 to 4 share one
        // level and offset.
        z.Takasa.redim(1, 2);
        z.Kai(1) = s.InpSettei.ZuKai[0];
        z.Kai(2) = z.Kai(3) = z.Kai(4) = s.InpSettei.ZuKai[1];
        z.Lvl(1) = v.Lvl1;
        z.Lvl(2) = z.Lvl(3) = z.Lvl(4) = v.Lvl2;
        for (int i = 1; i <= 2; ++i) z.Takasa(i) = document::Level_Kai(page, z.Kai(i), z.Lvl(i));
        return true;
    }
};

// ---- Text ----

class TextTool : public CreationTool {
  public:
    using CreationTool::CreationTool;

    // A single press does the whole job: it reads the text band, shows a frame, asks for the text
    // and, if one is entered, stores the answers as the new settings and makes the figure from
    // them. A cancelled dialog or an empty text makes no figure and no undo step.
    void press(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        SelectClear(in.ws);
        s.EditNo = 0;
        input::InpSetteiData& d = s.InpSettei;
        // Comes first because both the frame and the dialog's proposal take the font from the
        // settings that the band fills in.
        ReadTextBand(in);
        PreviewFrame(in);
        TextEntry proposal;
        proposal.FontName = d.FontName;
        proposal.FontSize = d.FontSize;
        proposal.FontBold = d.FontBold;
        proposal.FontItalic = d.FontItalic;
        proposal.FontCr = s.Cur.CurFontCr;
        proposal.TextWaku = d.TextWaku;
        proposal.WakuColor = d.LineCr;
        proposal.Kai = d.TextKai;
        proposal.Lvl = d.TextLvl;
        proposal.Text3D = d.Text3D;
        proposal.Levellayer = d.Levellayer;
        std::optional<TextEntry> got = ports.textDialog(proposal);
        if (got && !got->mj.empty()) {
            document::PageData* page = CurrentPage(in);
            if (page && document::RoomForOneMore(*page, document::ObjectKind::Zukei)) {
                in.ports.saveUndo({"Zukei_2"});
                input::KaiViewSetMsgbox(*page, in.ports.ui(), got->Kai, 0);
                // SetInp_Moji builds the figure from the settings and not from the answer, so they
                // must all be stored before it is called.
                d.TextKai = got->Kai;
                d.TextLvl = got->Lvl;
                d.Text3D = got->Text3D;
                d.FontName = got->FontName;
                d.FontSize = got->FontSize;
                // The settings keep these flags as -1 for on and 0 for off, while the dialog and
                // the band use plain truth values.
                d.FontBold = got->FontBold ? -1 : 0;
                d.FontItalic = got->FontItalic ? -1 : 0;
                d.FontCr = got->FontCr;
                s.Cur.CurFontCr = got->FontCr;
                d.TextWaku = got->TextWaku;
                d.LineCr = got->WakuColor;
                d.Levellayer = got->Levellayer;
                // The line colour tool shows the frame colour the text took.
                s.ColorTarget = "ForeColor";
                ports.colorToolsChanged();
                // Copies, because SetInp_Moji can change the position it is given and NowX and
                // NowY should stay as they are.
                float X = s.NowX, Y = s.NowY;
                SetInp_Moji(in, got->mj, X, Y);
                // Runs after the settings are stored, so that the band shows the font chosen in
                // the dialog and the next press does not read the old one back from it.
                WriteTextBand(in);
                // The colour tools now act on the new text's colour, which the text colour
                // tool shows.
                s.ColorTarget = "SetFontColor";
                ports.setColorToolIcon(s.Cur.CurFontCr, "FontColor");
                ports.textEntered(got->mj);
                s.ClickNum = 0;
            }
        }
        in.requestRepaint();
    }

  private:
    // A dotted frame where the text will start: ten full-width characters wide and one high
    // (one wide and ten down for vertical text), in the plan's text font.
    static void PreviewFrame(PlanInput& in) {
        const InputState& s = in.ws.input;
        Canvas& c = in.overlayCanvas();
        c.setFontName(s.InpSettei.FontName);
        // Scaled by the zoom percentage so that the frame has the size the text will have on
        // screen: size 12 at a zoom of 150 is measured as 18.
        c.setFontSize(s.InpSettei.FontSize * in.ws.ZoomPer / 100);
        c.setFontBold(s.InpSettei.FontBold != 0);
        c.setFontItalic(s.InpSettei.FontItalic != 0);
        c.setFillStyle(FS::FillStyle::Transparent);
        c.setDrawStyle(FS::DrawStyle::Dot);
        c.setDrawWidth(1);
        constexpr platform::Color kFrame = 14737646;
        const double w1 = std::fabs(c.textWidth("あ")), h1 = std::fabs(c.textHeight("あ"));
        const double x = s.NowX, y = s.NowY;
        if (s.InpSettei.FontTate == -1)
            c.drawRect(x - w1, y, x, y - 10 * h1, kFrame, false);
        else
            c.drawRect(x, y, x + std::fabs(c.textWidth("ああああああああああ")), y - h1, kFrame,
                       false);
        // The dotted style would otherwise remain on the overlay canvas for later drawing.
        c.setDrawStyle(FS::DrawStyle::Solid);
        in.ports.updateOverlay();
    }

    // Copies the band into the settings. Where the tool model, the band or a single tool is
    // missing, or a font box is empty, the setting concerned keeps its value.
    static void ReadTextBand(PlanInput& in) {
        platform::ToolModel* tm = in.ports.tools();
        if (!tm) return;
        input::InpSetteiData& d = in.ws.input.InpSettei;
        const platform::BandRef band = tm->band("bandText");
        if (!band) return;
        if (auto t = band.tool("textFont"); t && !t.text().empty()) d.FontName = t.text();
        if (auto t = band.tool("textSize"); t && !t.text().empty()) {
            // A typed size counts only if it is above zero; otherwise the previous size stays.
            const float size = geometry::Val_NumText(t.text());
            if (size > 0) d.FontSize = size;
        }
        if (auto t = band.tool("textItalic")) d.FontItalic = t.checked() ? -1 : 0;
        if (auto t = band.tool("textBold")) d.FontBold = t.checked() ? -1 : 0;
    }

    // The counterpart of ReadTextBand: puts the settings back into the same four tools and skips
    // those that do not exist.
    static void WriteTextBand(PlanInput& in) {
        platform::ToolModel* tm = in.ports.tools();
        if (!tm) return;
        const input::InpSetteiData& d = in.ws.input.InpSettei;
        const platform::BandRef band = tm->band("bandText");
        if (!band) return;
        // A name or size the list holds is chosen there (the box shows it); another is typed.
        auto show = [](platform::ToolRef t, const std::string& text) {
            if (!t) return;
            const int i = t.findListText(text);
            if (i >= 0)
                t.setListIndex(i);
            else
                t.setText(text);
        };
        show(band.tool("textFont"), d.FontName);
        show(band.tool("textSize"), GeneralNumber(d.FontSize));
        if (auto t = band.tool("textItalic")) t.setChecked(d.FontItalic != 0);
        if (auto t = band.tool("textBold")) t.setChecked(d.FontBold != 0);
    }
};

}  // namespace

// Makes a text figure from the current settings and adds it to the current page. It neither checks
// for room nor saves an undo step, so the caller must do both first, as TextTool does. A position
// of 0, 0 stands for none given: it is replaced by a start that centres the text, and the caller
// gets it back in X and Y.
void SetInp_Moji(PlanInput& in, const std::string& mj, float& X, float& Y) {
    InputState& s = in.ws.input;
    const input::InpSetteiData& d = s.InpSettei;
    const Workspace& ws = in.ws;
    document::PageData& page = in.ws.document().curPage();
    page.GroundTexFlg = 0;
    ZukeiData z = NewFigure(ZukeiData::SyuText);
    z.Name = mj;
    z.FontName = d.FontName;
    z.FontSize = d.FontSize;
    z.FontItalic = d.FontItalic;
    z.FontBold = d.FontBold;
    z.FontTate = d.FontTate;
    z.FontCr = s.Cur.CurFontCr;
    z.TextWaku = d.TextWaku;
    z.TextWakuCr = d.LineCr;
    z.Kai.redim(1, 1);
    z.Lvl.redim(1, 1);
    z.Takasa.redim(1, 1);
    z.Kai(1) = d.TextKai;
    z.Lvl(1) = d.TextLvl;
    z.Takasa(1) = document::Level_Kai(page, d.TextKai, d.TextLvl);
    z.Text3D = d.Text3D;
    z.Levellayer = d.Levellayer;
    z.PointNum = 2;
    z.X.redim(1, 3);
    z.Y.redim(1, 3);
    if (X == 0 && Y == 0) {
        // Centred in the visible part of the plan, measured at the text's own size.
        Canvas& c = in.textCanvas();
        draw::Set_PlanFont(c, z.FontName, z.FontSize, z.FontBold, z.FontItalic, z.FontCr, 100);
        const double W = std::fabs(c.textWidth(mj)), H = std::fabs(c.textHeight(mj));
        // The centre is the mean of the two visible limits on each axis. For horizontal text 200
        // wide and 20 high about a centre of (500, 300), the start becomes (400, 310).
        const double cx = (double(ws.ScaleX1) + ws.ScaleX2) / 2;
        const double cy = (double(ws.ScaleY1) + ws.ScaleY2) / 2;
        if (z.FontTate == -1) {
            // Vertical text runs downwards from its start over its measured width W, so the
            // start stands W/2 above the centre. Taking the centre less W/2 as the start would
            // put the whole text below the centre (its end 1.5·W below it), not centred.
            X = static_cast<float>(cx - std::fabs(c.textWidth("CC")) / 2);
            Y = static_cast<float>(cy + W / 2);
        } else {
            X = static_cast<float>(cx - W / 2);
            Y = static_cast<float>(cy + H / 2);  // the start is the top-left corner
        }
    }
    // The end point from the text's width at the current zoom.
    z.X(1) = z.X(2) = X;
    z.Y(1) = z.Y(2) = Y;
    if (z.FontTate == -1)
        z.Y(2) = Y - 1;
    else
        z.X(2) = X + 1;
    // Its end point and frame in the plan's own fonts, as painting will lay the text out.
    Set_TextBaseline(ws, in.textCanvas(), z);
    AppendFigure(in, std::move(z), true);
}

// Lays out text figure n again after its contents or font have changed. Returns false when there
// is no such figure, when it is not a text or when word is not "TEXT"; in the last two cases the
// surface has already been given the figure's font.
bool Set_TextXY_Public(const Workspace& ws, Canvas& surface, document::PageData& page, int n,
                       std::string_view word) {
    ZukeiData* z = ListItem(page.Zu, page.ZuCount, n);
    if (!z) return false;
    draw::Set_PlanFont(surface, z->FontName, z->FontSize, z->FontBold, z->FontItalic, z->FontCr,
                       ws.ZoomPer);
    if (word != "TEXT" || z->Syu != ZukeiData::SyuText) return false;
    return Set_TextBaseline(ws, surface, *z);
}

void InstallFigureTools(PlanInput& in, CreationState& st, CreationPorts& p) {
    // The strings are the keys under which the plan input finds its tools. Box and Circle are two
    // objects of one class, told apart by the flag, and so are Lines and Polygon.
    in.setTool("Line", std::make_unique<LineTool>(st, p));
    in.setTool("Box", std::make_unique<BoxTool>(st, p, false));
    in.setTool("Circle", std::make_unique<BoxTool>(st, p, true));
    in.setTool("Lines", std::make_unique<PolyTool>(st, p, false));
    in.setTool("Polygon", std::make_unique<PolyTool>(st, p, true));
    in.setTool("Step", std::make_unique<StairsTool>(st, p));
    in.setTool("Text", std::make_unique<TextTool>(st, p));
}

}  // namespace plenova::plan::create
