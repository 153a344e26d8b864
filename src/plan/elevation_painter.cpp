/*
 * Draws an elevation sheet in its two settings. On the plan, Draw_Ritsumen shows the sheet as a
 * line with end ticks, a name and the footprints of its members; in elevation mode it shows the
 * numbered ends and the length instead. Draw_RitsumenGL draws the ground, level and base lines
 * around the sheet and stores the guides in the workspace arrays, where the index tells which
 * guide it is. It takes the base height from the parked plan page but the level lines from the
 * current page.
 */
#include "plan/elevation_painter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "document/figure_shape.h"
#include "geometry/plane_geometry.h"
#include "plan/painter_geometry.h"
#include "plan/painter_helpers.h"

namespace plenova::plan {

using document::RitsumenData;
using document::ZukeiData;
using platform::Canvas;
using platform::Color;
using DS = platform::DrawStyle;

namespace {

// Colours are packed with red in the lowest byte and blue in the highest, so yellow is 0x00FFFF
// and navy 0x800000.
constexpr Color kBlack = 0;
constexpr Color kYellow = 0x00FFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kNavy = 0x800000;
constexpr Color kGuide = 0x008080;
constexpr Color kHiddenLevel = 0xC0C0C0;
constexpr Color kDefaultMark = 200 + 200 * 256 + 200 * 65536;

// A height as the level labels write it: without decimals when whole.
std::string NumberText(float v) {
    // NaN and infinity are written as "0". The conversion does not depend on the locale, so the
    // decimal sign is a point, as in "2.5".
    if (!std::isfinite(v)) return "0";
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Widens e, f by the figure's half width when it is a vertical member (equal X values).
void Footprint(const ZukeiData& z, double& e, double& f, bool& any) {
    // Takes the smallest and largest X of the figure as its extent along the sheet. Without
    // points, any stays false and e and f are not written.
    any = false;
    for (int k = 1; k <= z.PointNum && z.X.contains(k); ++k) {
        const double x = z.X(k);
        if (!any) {
            e = f = x;
            any = true;
        } else {
            e = std::min(e, x);
            f = std::max(f, x);
        }
    }
    if (any && e == f &&
        (z.Syu == ZukeiData::SyuLine || z.Syu == ZukeiData::SyuDimension ||
         z.Syu == ZukeiData::SyuPolyline)) {
        // A vertical member has no extent of its own, so half its width is added on each side: X =
        // 1000 with a size of 200 gives 900 to 1100. Other kinds keep e equal to f and are skipped
        // by the caller.
        const int i = z.Keijo3D == ZukeiData::ShapeHBeamTurned ? 2 : 1;
        const double half = (z.Size3D.contains(i) ? z.Size3D(i) : 0.0) / 2;
        e -= half;
        f += half;
    }
}

// True when the text's box at top-left (x, y) overlaps the scale window.
bool TextInWindow(const Workspace& ws, Canvas& target, std::string_view text, double x, double y) {
    const double w = target.textWidth(text), h = target.textHeight(text);
    return geometry::Check_InRect(ws.ScaleX1, ws.ScaleY1, ws.ScaleX2, ws.ScaleY2, x, y, x + w,
                                  y + h) != 0;
}

}  // namespace

void Draw_Ritsumen(const Workspace& ws, Canvas& target, const RitsumenData& sheet, Color lineColour,
                   Color markColour, bool selected) {
    if (sheet.ShowFlg == 0) return;
    const bool elevation = ws.RitsumenMode == -1;
    const PlanPoint p1{sheet.X1, sheet.Y1}, p2{sheet.X2, sheet.Y2};
    const Color back = ws.planBackColor();
    // Chooses a colour that stands out from the background: black on white (0xFFFFFF) and on
    // yellow, yellow on darker ones. Pure blue, 0xFF0000, is not above the limit and gets yellow.
    Color c = back > 0xFF0000 ? kBlack : kYellow;
    if (back == kYellow) c = kBlack;

    if (!elevation) {
        Set_PicDrawStyle(target, DS::Solid, 1);
        Set_PicColor(target, c);
        const double len = std::hypot(p2.x - p1.x, p2.y - p1.y);
        // Unit vector along the sheet's line; it stays 0 for a line without length, which avoids a
        // division by zero.
        const double ux = len > 0 ? (p2.x - p1.x) / len : 0, uy = len > 0 ? (p2.y - p1.y) / len : 0;
        for (int i = 1; i <= sheet.ObjCount && sheet.ObjList.contains(i); ++i) {
            const auto& item = sheet.ObjList(i);
            if (item.Kind != document::ObjectKind::Zukei) continue;
            const int no = item.No;
            if (no < 1 || no > sheet.ZuCount || !sheet.Zu.contains(no)) continue;
            const ZukeiData& z = sheet.Zu(no);
            if (z.Syu == ZukeiData::SyuText) continue;
            double e = 0, f = 0;
            bool any = false;
            Footprint(z, e, f, any);
            if (!any || e == f) continue;
            PlanPoint a, b;
            if (len > 0) {
                // A figure's X is its distance from P1 along the sheet's line. With P1 (0,0) and
                // P2 (0,5000), an extent of 1000 to 1200 lies between (0,1000) and (0,1200) on the
                // plan.
                a = {p1.x + e * ux, p1.y + e * uy};
                b = {p1.x + f * ux, p1.y + f * uy};
            } else {
                a = {p1.x + e, p1.y + e};
                b = {p1.x + f, p1.y + f};
            }
            // The two levels act as depths, the offsets of the front and rear edge from the
            // sheet's line. A missing or zero level leaves that edge on the line itself.
            const double front = z.Lvl.contains(1) ? z.Lvl(1) : 0.0;
            const double rear = z.Lvl.contains(2) ? z.Lvl(2) : 0.0;
            PlanPoint fa = a, fb = b, ba = a, bb = b;
            if (front != 0)
                document::Get_OffsetLine(front, a.x, a.y, b.x, b.y, fa.x, fa.y, fb.x, fb.y);
            if (rear != 0)
                document::Get_OffsetLine(rear, a.x, a.y, b.x, b.y, ba.x, ba.y, bb.x, bb.y);
            // Front edge, rear edge and the two sides close the footprint.
            target.drawLine(fa.x, fa.y, fb.x, fb.y, c);
            target.drawLine(ba.x, ba.y, bb.x, bb.y, c);
            target.drawLine(fa.x, fa.y, ba.x, ba.y, c);
            target.drawLine(fb.x, fb.y, bb.x, bb.y, c);
        }
    }

    // Zero means "use the default grey", so black cannot be requested as mark colour.
    const Color m = markColour == 0 ? kDefaultMark : markColour;
    PlanPoint t1 = p1, t2 = p2;
    OffsetSegmentRight(MillimetresToPlan(target, 5), p1, p2, t1, t2);
    Set_PicDrawStyle(target, DS::Solid, 3);
    Set_PicColor(target, lineColour);
    // The wide mark goes down first and the thin line is drawn over it below, leaving a coloured
    // border. In the reverse order the mark would cover the line.
    target.drawLine(p1.x, p1.y, p2.x, p2.y, m);
    if (!elevation) {
        target.drawLine(p1.x, p1.y, t1.x, t1.y, m);
        target.drawLine(p2.x, p2.y, t2.x, t2.y, m);
    }
    Set_PicDrawStyle(target, std::nullopt, 1);
    target.drawLine(p1.x, p1.y, p2.x, p2.y, lineColour);

    if (elevation) {
        const double s = ws.SnapDist;
        Draw_NumberMark(target, p1.x - 1.5 * s, p1.y - 4 * s, "P1", false, kNavy);
        Draw_NumberMark(target, p2.x - 1.5 * s, p2.y - 4 * s, "P2", false, kNavy);
        // The length comes from the sheet's Rt ends and not from the ends drawn here: (0,0) to
        // (3000,4000) is given as 5000.
        const std::string text = Format_SectionLength(
            std::hypot(double(sheet.RtX2) - sheet.RtX1, double(sheet.RtY2) - sheet.RtY1));
        const double w = target.textWidth(text);
        target.drawText((p1.x + p2.x) / 2 - w / 2, p1.y, text);
    } else {
        target.drawLine(p1.x, p1.y, t1.x, t1.y, lineColour);
        target.drawLine(p2.x, p2.y, t2.x, t2.y, lineColour);
        if (ws.ViewObjNameSw != 0) {
            Draw_CentredLabel(ws, target, sheet.Name.empty() ? "立面図" : sheet.Name,
                              (p1.x + p2.x) / 2, (p1.y + p2.y) / 2, c);
        }
    }
    Set_PicDrawStyle(target, DS::Solid);
    // The handle mark appears only when a single object is selected, midway between the outer ends
    // of the ticks.
    if (selected && ws.SelectObjects.size() == 1 && sheet.ShowFlg != 0) {
        Draw_PointMark(ws, target, (t1.x + t2.x) / 2, (t1.y + t2.y) / 2);
    }
}

void Draw_RitsumenGL(Workspace& ws, Canvas& target, const RitsumenData& sheet) {
    const Document& doc = ws.document();
    const document::PageData* page = doc.hasPage(doc.CurPageNo) ? &doc.curPage() : nullptr;
    // Without a current page, or with a negative count, no level lines are drawn; the other guides
    // still are.
    const int kaiCount = page ? std::max<int>(0, page->KaiCount) : 0;
    // The guides that are filled: two verticals, the ground line, one per level, the base line
    // and the depth symbol.
    ws.RtGuideNum = static_cast<int16_t>(kaiCount + 5);
    // All four arrays are sized before the first guide is stored, since the lambda below writes
    // without a check. With 3 levels there are 8 entries: 1 and 2 the verticals, 3 the ground, 4
    // to 6 the levels, 7 the base line, 8 the depth symbol.
    for (auto* g : {&ws.RtGuideX1, &ws.RtGuideY1, &ws.RtGuideX2, &ws.RtGuideY2}) {
        g->redim(1, ws.RtGuideNum);
    }
    auto guide = [&](int i, double x1, double y1, double x2, double y2) {
        ws.RtGuideX1(i) = static_cast<float>(x1);
        ws.RtGuideY1(i) = static_cast<float>(y1);
        ws.RtGuideX2(i) = static_cast<float>(x2);
        ws.RtGuideY2(i) = static_cast<float>(y2);
    };

    Set_PicDrawStyle(target, DS::DashDot, 1);
    Set_PicColor(target, kGuide);
    target.setFontSize(9);
    // The guides end 2 percent inside the scale window on each side.
    const double w = ws.ScaleX2 - ws.ScaleX1, h = ws.ScaleY2 - ws.ScaleY1;
    const double T = ws.ScaleY2 - 0.02 * h, B = ws.ScaleY1 + 0.02 * h;
    const double L = ws.ScaleX1 + 0.02 * w, R = ws.ScaleX2 - 0.02 * w;

    target.drawLine(sheet.X1, T, sheet.X1, B, kGuide);
    guide(1, sheet.X1, T, sheet.X1, B);
    target.drawLine(sheet.X2, T, sheet.X2, B, kGuide);
    guide(2, sheet.X2, T, sheet.X2, B);

    // The base height comes from the parked plan page's levels.
    const document::PageData* plan = nullptr;
    if (ws.PlanPages.contains(ws.PlanCurPageNo)) plan = &ws.PlanPages(ws.PlanCurPageNo);
    double hb = sheet.Lvl;
    // Adds the height of the sheet's level to its own offset. With a level at 3000 and an offset
    // of 200 the base lies 3200 above ground, so the ground line is drawn 3200 below sheet.Y1.
    // Level 0 or an unknown level counts the offset alone.
    if (plan && sheet.Kai > 0 && sheet.Kai <= plan->KaiCount && plan->Kai.contains(sheet.Kai)) {
        hb += plan->Kai(sheet.Kai).Takasa;
    }
    const double y0 = sheet.Y1 - hb;
    target.drawLine(L, y0, R, y0, kGuide);
    guide(3, L, y0, R, y0);
    // The ground counts as shown unless level 0 exists and is switched off; a hidden one only
    // greys the label.
    const bool groundShown = !plan || !plan->Kai.contains(0) || plan->Kai(0).ShowFlg != 0;
    {
        const std::string text = "G.L (0㎜)";
        target.setForeColor(groundShown ? kGuide : kHiddenLevel);
        target.drawText(L, y0 - target.textHeight(text), text);
    }
    for (int k = 1; k <= kaiCount; ++k) {
        const document::LevelData* level = page->Kai.contains(k) ? &page->Kai(k) : nullptr;
        const double y = y0 + (level ? level->Takasa : 0.0f);
        target.drawLine(L, y, R, y, kGuide);
        // The slot is filled even when the level has no record, so that index 3 + k always belongs
        // to level k.
        guide(3 + k, L, y, R, y);
        if (!level) continue;
        const std::string text = level->KaiName + "(" + NumberText(level->Takasa) + "㎜)";
        const double top = y - target.textHeight(text);
        // Only the label is dropped when it falls outside the window; its line and guide are
        // already in place.
        if (TextInWindow(ws, target, text, L, top)) {
            target.setForeColor(level->ShowFlg != 0 ? kGuide : kHiddenLevel);
            target.drawText(L, top, text);
        }
    }
    target.setForeColor(kGuide);
    target.drawLine(L, sheet.Y1, R, sheet.Y1, kRed);
    guide(kaiCount + 4, L, sheet.Y1, R, sheet.Y1);

    target.drawLine(L + 1000, sheet.Y1 - 1000, L - 1000, sheet.Y1 + 1000, kRed);
    guide(kaiCount + 5, L + 1000, sheet.Y1 + 1000, L - 1000, sheet.Y1 + 1000);
    Set_PicDrawStyle(target, DS::Solid, 2);
    target.drawLine(L, sheet.Y1, L - 1000, sheet.Y1 - 1000, kRed);
    target.setForeColor(kGuide);
    {
        // The two depth labels are tested separately, so a close zoom can show one without the
        // other.
        const std::string minus = "奥行き－";
        const double top = sheet.Y1 + 1000 - target.textHeight(minus);
        if (TextInWindow(ws, target, minus, L + 1000, top)) target.drawText(L + 1000, top, minus);
        const std::string plus = "奥行き＋";
        if (TextInWindow(ws, target, plus, L - 1000, sheet.Y1 - 1000)) {
            target.drawText(L - 1000, sheet.Y1 - 1000, plus);
        }
    }
    // Puts the pen back to a solid width of 1, so later drawing does not inherit the width of 2
    // used for the depth symbol.
    Set_PicDrawStyle(target, DS::Solid, 1);
}

}  // namespace plenova::plan
