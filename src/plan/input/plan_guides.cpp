/*
 * Draws measuring and slope guides for selected figures straight onto the canvas it is given. Both
 * selection loops follow the same path: selection entry, draw-order entry, figure record, skipping
 * what no longer resolves. The dimension guides all go through Get_LineOffset, the slope arrows
 * through DrawSlopeMarks with colours from SlopeColoursOf. The canvas's pen and font settings are
 * changed on the way and mostly stay changed for the caller.
 */
#include "plan/input/plan_guides.h"

#include <cmath>

#include "draw/gdi_text.h"
#include "plan/page_objects.h"
#include "plan/painter_helpers.h"

namespace plenova::plan::input {

using platform::Canvas;
namespace FS = platform;

float Get_LineOffset(Canvas& c, std::string_view Label, float X1, float Y1, float X2, float Y2,
                     float distance, std::optional<platform::PointD> offset) {
    double x1 = X1, y1 = Y1, x2 = X2, y2 = Y2;
    // Ordering the ends makes the result independent of the drawing direction. From (1000, 0) to
    // (0, 0) at distance 500, the ends are swapped, L is 1000 and the offset is (0, 500), so the
    // guide lies above; a vertical segment gets it on its left.
    if (std::fabs(y2 - y1) >= std::fabs(x2 - x1)) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
    } else if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double dx = x2 - x1, dy = y2 - y1;
    const double L = std::hypot(dx, dy);
    platform::PointD o{0, distance};
    if (offset)
        o = *offset;
    else if (L > 0)
        o = {-dy / L * distance, dx / L * distance};
    const FS::Color colour = c.foreColor();
    c.drawLine(x1, y1, x1 + o.x, y1 + o.y, colour);
    c.drawLine(x2, y2, x2 + o.x, y2 + o.y, colour);
    c.drawLine(x1 + o.x, y1 + o.y, x2 + o.x, y2 + o.y, colour);
    draw::TextOut_Rotate(c, Label, x1 + o.x, y1 + o.y, x2 + o.x, y2 + o.y, draw::TextAlign::Centre,
                         draw::TextPlace::Bottom, 0);
    return static_cast<float>(L);
}

void DrawSizeGuides(const Workspace& ws, Canvas& c, GuideKinds kinds) {
    const document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const document::PageData& page = doc.curPage();
    c.setForeColor(kSizeGuideColor);
    c.setDrawStyle(FS::DrawStyle::Solid);
    c.setFillStyle(FS::FillStyle::Transparent);
    c.setDrawWidth(1);
    for (const SelectEntry& e : ws.SelectObjects) {
        if (e.Kind != document::ObjectKind::Zukei) continue;
        const auto* item = DrawOrderEntry(page, e.ObjNo);
        if (!item) continue;
        const ZukeiData* z = ListItem(page.Zu, page.ZuCount, item->No);
        if (!z || z->ShowFlg == 0) continue;
        // Testing the highest index a figure needs is enough, since points are numbered from 1
        // without gaps up to PointNum.
        auto has = [z](int i) { return i <= z->PointNum && z->X.contains(i) && z->Y.contains(i); };
        auto edge = [&](std::string_view label, int a, int b, float distance) {
            return Get_LineOffset(c, label, z->X(a), z->Y(a), z->X(b), z->Y(b), distance);
        };
        const bool box = z->Syu == ZukeiData::SyuBox || (z->Syu == ZukeiData::SyuStairs &&
                                                         kinds == GuideKinds::BoxesCylindersStairs);
        if (box) {
            if (!has(3)) continue;
            edge("Dx", 1, 2, 1000);
            edge("Dy", 2, 3, 1000);
            continue;
        }
        if (z->Syu == ZukeiData::SyuBillboard || z->Syu == ZukeiData::SyuStairs) continue;
        if (kinds == GuideKinds::BoxesCylinders && z->Syu != ZukeiData::SyuCylinder) continue;
        // 55 is the highest point read below; a figure with fewer points has no such diameters.
        if (!has(55)) continue;
        auto dist = [z](int a, int b) {
            return static_cast<float>(std::hypot(z->X(b) - z->X(a), z->Y(b) - z->Y(a)));
        };
        const float dx = dist(1, 37), dy = dist(19, 55);
        // The distance counts from the diameter line through the middle. A round cylinder of 4000
        // reaches 2000 from it and its guide lies at 4500, clear of the outline.
        edge("Dx", 1, 37, dy + 500);
        edge("Dy", 19, 55, dx + 500);
    }
}

void DrawSlopeMarks(const Workspace& ws, Canvas& c, float k1x, float k1y, float k2x, float k2y,
                    double z1, double z2, bool marksAbove) {
    platform::BoundedArray<float> X, Y;
    X.redim(1, 2);
    Y.redim(1, 2);
    X(1) = k1x;
    Y(1) = k1y;
    X(2) = k2x;
    Y(2) = k2y;
    Draw_KoubaiArrow(ws, c, X, Y, z1, z2);
    c.setFontBold(true);
    c.setFontSize(9);
    // Text is written from its top-left corner; Y grows upwards on the plan.
    const double h = std::fabs(c.textHeight("K"));
    // With a text height of 300, the upper mark starts 300 above the point and ends at it; the
    // lower one starts 300 below, so a gap of one height remains.
    const double lift = marksAbove ? h : -h;
    c.drawText(k1x, k1y + lift, "K1");
    c.drawText(k2x, k2y + lift, "K2");
    // Bold is switched off again; the font size stays at 9.
    c.setFontBold(false);
}

SlopeColours SlopeColoursOf(const Workspace& ws, const ZukeiData& z, FS::Color pen) {
    SlopeColours s;
    s.fill = z.PaintStyle == 1 ? ws.planBackColor() : z.PaintCr;
    s.pen = pen;
    // A black pen on a black fill becomes white; any other pen equal to its fill becomes black.
    if (s.pen == s.fill) s.pen = s.fill == 0 ? 0xFFFFFF : 0;
    return s;
}

void DrawSelectedSlopes(const Workspace& ws, Canvas& c) {
    const document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const document::PageData& page = doc.curPage();
    for (const SelectEntry& e : ws.SelectObjects) {
        if (e.Kind != document::ObjectKind::Zukei) continue;
        const auto* item = DrawOrderEntry(page, e.ObjNo);
        if (!item) continue;
        const ZukeiData* z = ListItem(page.Zu, page.ZuCount, item->No);
        if (!z || z->Koubai == 0) continue;
        if (z->Syu != ZukeiData::SyuBox && z->Syu != ZukeiData::SyuCylinder &&
            z->Syu != ZukeiData::SyuPolygon && z->Syu != ZukeiData::SyuBillboard)
            continue;
        // OutX and OutY 1 and 2 are the arrow's ends, so a figure without them is passed over.
        if (!z->OutX.contains(2) || !z->OutY.contains(2) || !z->OutX.contains(1)) continue;
        const SlopeColours colours = SlopeColoursOf(ws, *z, z->LineCr);
        c.setForeColor(colours.pen);
        c.setFillColor(colours.fill);
        // TopTakasa(2) goes with K1 and TopTakasa(3) with K2; a missing height counts as 0.
        const double z2 = z->TopTakasa.contains(2) ? z->TopTakasa(2) : 0.0;
        const double z3 = z->TopTakasa.contains(3) ? z->TopTakasa(3) : 0.0;
        DrawSlopeMarks(ws, c, z->OutX(1), z->OutY(1), z->OutX(2), z->OutY(2), z2, z3, true);
    }
}

}  // namespace plenova::plan::input
