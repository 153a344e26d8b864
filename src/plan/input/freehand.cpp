/*
 * Collects a held-button stroke in the shared click arrays, paints it whole from there, and tells
 * a stroke from a mere click.
 */
#include "plan/input/freehand.h"

#include <cmath>
#include <vector>

namespace plenova::plan::input {

bool GrowStroke(InputState& s, float x, float y, bool startWithPress) {
    if (s.ClickNum >= kClickMax) return false;
    auto append = [&s](float px, float py) {
        ++s.ClickNum;
        s.ClickX[s.ClickNum] = px;
        s.ClickY[s.ClickNum] = py;
        s.ClickSnap[s.ClickNum] = 0;
    };
    // With ClickNum 0 and startWithPress one call stores two points: the press at 1 and the cursor
    // at 2.
    if (s.ClickNum == 0 && startWithPress) append(s.NowX, s.NowY);
    if (s.ClickNum < kClickMax) append(x, y);
    return true;
}

void DrawStroke(PlanInput& in, platform::Canvas& c, platform::Color pen, platform::Color fill,
                float width) {
    const InputState& s = in.ws.input;
    c.setForeColor(pen);
    c.setFillStyle(platform::FillStyle::Solid);
    c.setFillColor(fill);
    in.Set_PlanDrawWidth(width);
    // A line of no length makes the dot, so a one-point stroke is visible before the polyline
    // exists.
    if (s.ClickNum >= 1) c.drawLine(s.ClickX[1], s.ClickY[1], s.ClickX[1], s.ClickY[1], pen);
    if (s.ClickNum >= 2) {
        std::vector<platform::PointD> points;
        points.reserve(s.ClickNum);
        for (int i = 1; i <= s.ClickNum; ++i) points.push_back({s.ClickX[i], s.ClickY[i]});
        c.drawPolyline(points);
    }
    c.setFillStyle(platform::FillStyle::Transparent);
    c.setDrawWidth(1);
}

bool StrokeIsClick(const Workspace& ws, float x, float y) {
    const InputState& s = ws.input;
    // Three points count as a stroke even when it ends where it began, as a small loop does.
    return s.ClickNum < 3 && std::fabs(x - s.NowX) <= ws.SnapDist &&
           std::fabs(y - s.NowY) <= ws.SnapDist;
}

}  // namespace plenova::plan::input
