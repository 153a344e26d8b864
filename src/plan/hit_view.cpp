/*
 * Gathers the workspace values that hit tests read into one HitView and finds the frame of a text
 * figure. Get_TextFrame checks the two points first, then asks the view's measurer, or computes
 * the corners from the stored size when there is none.
 */
#include "plan/hit_view.h"

#include <cmath>

#include "draw/text_figure.h"

namespace plenova::plan {

HitView HitViewOf(const Workspace& ws, TextFrameFn measure) {
    HitView v;
    v.SnapDist = ws.SnapDist;
    v.SelPointUnit = ws.SelPointUnit;
    // A point is 1/72 inch, a millimetre 1/25.4 inch.
    v.ScreenMm = static_cast<float>(ws.PointUnit * 72.0 / 25.4);
    v.ZoomPer = ws.ZoomPer;
    v.UnvisibleShowMode = ws.UnvisibleShowMode;
    v.RitsumenMode = ws.RitsumenMode;
    v.MeasureText = std::move(measure);
    return v;
}

TextFrameFn CanvasTextFrame(platform::Canvas& surface) {
    return [&surface](const document::ZukeiData& figure, float zoomPer, TextFrame& frame) {
        // Draw_TextZukei gets a copy, so whatever it writes to the figure never reaches the
        // document.
        document::ZukeiData copy = figure;
        draw::TextCorners c;
        draw::Draw_TextZukei(surface, copy, zoomPer, draw::TextFigureMode::Measure, -1, c);
        frame.X[0] = c.X1;
        frame.Y[0] = c.Y1;
        frame.X[1] = c.X2;
        frame.Y[1] = c.Y2;
        frame.X[2] = c.X3;
        frame.Y[2] = c.Y3;
        frame.X[3] = c.X4;
        frame.Y[3] = c.Y4;
        return true;
    };
}

bool AllLevelsShown(const document::PageData& page) {
    // Level 0 counts as well as 1 to KaiCount, and a level absent from the list counts as not
    // shown.
    for (int k = 0; k <= page.KaiCount; ++k) {
        if (!page.Kai.contains(k) || page.Kai(k).ShowFlg != -1) return false;
    }
    return true;
}

bool Get_TextFrame(const HitView& view, const document::ZukeiData& figure, TextFrame& frame) {
    if (figure.PointNum < 2 || !figure.X.contains(1) || !figure.X.contains(2) ||
        !figure.Y.contains(1) || !figure.Y.contains(2)) {
        return false;
    }
    if (view.MeasureText) return view.MeasureText(figure, view.ZoomPer, frame);

    // The stored size: the first line's top edge runs from P1 towards P2, further lines lie to
    // the right of that direction.
    const double x1 = figure.X(1), y1 = figure.Y(1);
    const double dx = figure.X(2) - x1, dy = figure.Y(2) - y1;
    const double len = std::hypot(dx, dy);
    // Two coincident points give no direction, so the text is taken to run along +x.
    double ux = 1, uy = 0;
    if (len > 0) {
        ux = dx / len;
        uy = dy / len;
    }
    const double w = figure.TextW > 0 ? figure.TextW : len;
    const double h = figure.TextH > 0 ? figure.TextH : 0;
    // With P1 (0, 0), P2 (10, 0), TextW 8 and TextH 3, the right is (0, -1) and the corners are
    // (0, 0), (8, 0), (8, -3), (0, -3).
    const double rx = uy, ry = -ux;  // right of the direction
    frame.X[0] = x1;
    frame.Y[0] = y1;
    frame.X[1] = x1 + w * ux;
    frame.Y[1] = y1 + w * uy;
    frame.X[2] = frame.X[1] + h * rx;
    frame.Y[2] = frame.Y[1] + h * ry;
    frame.X[3] = x1 + h * rx;
    frame.Y[3] = y1 + h * ry;
    return true;
}

}  // namespace plenova::plan
