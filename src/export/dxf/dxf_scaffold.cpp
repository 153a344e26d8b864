/*
 * Draws frame scaffolds from tubes and plates, one bay at a time. The run walks lifts and spans,
 * works out each bay's centre line and base height, and hands them to the bay, landing and stair
 * builders, each of which opens its own group and closes it again. The sheets are a separate pass
 * in plain model coordinates along the outer line. Lift heights and axis points are read as pairs
 * of neighbouring entries, so entry 0 is the start of the first lift or span.
 */
#include "export/dxf/dxf_scaffold.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/dxf/dxf_faces.h"
#include "export/dxf/dxf_solids.h"
#include "view3d/models/model_frame.h"
#include "view3d/models/scaffold_model.h"

namespace plenova::exports::dxf {

namespace {

using view3d::models::At;

// Opens the group of a span from (x0, y0) to (x1, y1) at height z, turned so that the span lies
// along +Y; returns its plan length, or 0 (and no group) for a span the builders cannot use.
float BeginSpan(DxfModel& m, float x0, float y0, float z, float x1, float y1) {
    const float L = std::hypot(x1 - x0, y1 - y0);
    // Written as !(L > 0) so that a NaN length is refused along with zero. Callers must then
    // return without closing a group, since none was opened.
    if (!(L > 0) || !std::isfinite(L)) return 0;
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(x0, y0, z);
    // The builders run along +Y, which already stands at 90°. A span along +X has angle 0 and is
    // turned by -90°, which lays +Y onto +X.
    m.Dxf_GroupRotate(0, 0, Dxf_Angle(x0, y0, x1, y1) - 90);
    return L;
}

void Tube(DxfModel& m, int32_t b, float r, float x1, float y1, float z1, float x2, float y2,
          float z2) {
    // Six sides and open ends for every scaffold tube.
    Dxf_Pipe(m, b, false, r, x1, y1, z1, x2, y2, z2, int16_t{6});
}

// The stored count may exceed the table, so the smaller of the two is used and a negative count
// becomes 0. Lifts are the first dimension of Waku and spans the second, while waku(s, f) takes
// the span first.
int32_t LiftCount(const document::AshibaData& a) {
    if (a.Waku.empty()) return 0;
    return std::max<int32_t>(0, std::min<int32_t>(a.Dansu, a.Waku.ubound(1)));
}
int32_t SpanCount(const document::AshibaData& a) {
    if (a.Waku.empty()) return 0;
    return std::max<int32_t>(0, std::min<int32_t>(a.PointNum, a.Waku.ubound(2)));
}

}  // namespace

void Dxf_OutAshiba(DxfModel& m, int32_t b, int32_t end, bool jackOn, float j, float TateHaba,
                   float h, float x0, float y0, float z, float x1, float y1) {
    const float L = BeginSpan(m, x0, y0, z, x1, y1);
    if (L == 0) return;
    const float t = TateHaba / 2;
    std::vector<float> frames;  // y of the frame ends
    // Frames and standards are listed apart because end 3 leaves the frame at the start out but
    // still draws the standards there.
    if (end != 3) frames.push_back(0);
    if (end != 1) frames.push_back(L);
    std::vector<float> standards = {0};
    if (end != 1) standards.push_back(L);
    // 1. Top: transoms at the frame ends, ledgers along the span.
    for (const float y : frames) Tube(m, b, 25, -t, y, h, t, y, h);
    for (const float x : {-t, t}) Tube(m, b, 25, x, 0, h, x, L, h);
    // 2. Standards, on jack rods when the lift stands on jack bases.
    const bool jacks = jackOn && j > 0;
    for (const float y : standards)
        for (const float x : {-t, t}) {
            // With jacks the standard starts at the top of the rod, at j, and the thinner rod
            // fills 0 to j. It rises 100 above the lift.
            Tube(m, b, 25, x, y, jacks ? j : 0, x, y, h + 100);
            if (jacks) Tube(m, b, 20, x, y, 0, x, y, j);
        }
    // 3. Bracing on both sides.
    const float jb = jackOn ? j : 0;
    // Spans under 890 get two level rails, and only in lifts above 1200; longer ones get a
    // crossing pair. With h = 1700 and jb = 200 the braces run between heights 500 and 1400. Lifts
    // under 800 drop the 300 margin, which would leave them little height.
    for (const float x : {-t, t}) {
        if (L < 890) {
            if (h > 1200) {
                Tube(m, b, 20, x, 0, jb + 500, x, L, jb + 500);
                Tube(m, b, 20, x, 0, jb + 1100, x, L, jb + 1100);
            }
        } else {
            const float c = h < 800 ? 0.f : 300.f;
            Tube(m, b, 5, x, 0, jb + c, x, L, h - c);
            Tube(m, b, 5, x, 0, h - c, x, L, jb + c);
        }
    }
    // 4. Frame members by the lift height.
    for (const float y : frames) {
        if (h <= 775) {
            const float drop = h <= 425 ? 305.f : 425.f;
            Tube(m, b, 20, -t, y, h - drop, t, y, h - drop);
            if (TateHaba > 600) Tube(m, b, 20, 0, y, h - drop, 0, y, h);
        } else {
            // The inner members lean from 175 inside the standard at the top to 100 inside it at h
            // - D, where a short link ties them to it. For TateHaba = 900 and h = 1700 the left
            // one runs from x = -275 at 1700 to -350 at 200.
            const float D = h <= 1200 ? 700.f : (h <= 1450 ? 1225.f : 1500.f);
            Tube(m, b, 20, 175 - t, y, h, 100 - t, y, h - D);
            Tube(m, b, 20, -t, y, h - D, 100 - t, y, h - D);
            Tube(m, b, 20, t - 175, y, h, t - 100, y, h - D);
            Tube(m, b, 20, t, y, h - D, t - 100, y, h - D);
        }
    }
    // 5. Base plates under the standards.
    if (jackOn)
        for (const float y : standards)
            for (const float x : {-t, t})
                Dxf_Face4(m, b, x - 100, y - 100, 10, x + 100, y - 100, 10, x + 100, y + 100, 10,
                          x - 100, y + 100, 10);
    m.Dxf_GroupEnd();
}

void Dxf_AshibaLanding(DxfModel& m, int32_t b, int16_t g, float TateHaba, float base, float x0,
                       float y0, float z, float x1, float y1) {
    const float L = BeginSpan(m, x0, y0, z, x1, y1);
    if (L == 0) return;
    const float t = TateHaba / 2;
    // Any code but 0 leaves the half x > 0 open, the half that the stair railing then encloses.
    const float right = g == 0 ? t : 0;
    Dxf_Face4(m, b, -t, 0, base, right, 0, base, right, L, base, -t, L, base);
    // The side faces of the long edges, between the plate's top and its underside (the plate
    // has no thickness).
    for (const float x : {-t, right})
        Dxf_Face4(m, b, x, 0, base, x, L, base, x, L, base, x, 0, base);
    m.Dxf_GroupEnd();
}

void Dxf_AshibaStair(DxfModel& m, int32_t b, int16_t g, float TateHaba, float base, float x0,
                     float y0, float z, float x1, float y1) {
    if (g == 0) return;
    const float L = BeginSpan(m, x0, y0, z, x1, y1);
    if (L == 0) return;
    const float t = TateHaba / 2;
    // Along the opening from ya to yb, the end across it at ye.
    const float ya = g > 0 ? 0 : 450, yb = g > 0 ? L - 450 : L, ye = g > 0 ? 0 : L;
    for (const float r : {450.f, 950.f}) {
        Tube(m, b, 20, 0, ya, base + r, 0, yb, base + r);
        Tube(m, b, 20, 0, ye, base + r, t, ye, base + r);
    }
    for (const float y : {ya, yb}) Tube(m, b, 20, 0, y, base, 0, y, base + 950);
    Tube(m, b, 20, t, ye, base, t, ye, base + 950);
    m.Dxf_GroupEnd();
}

void Dxf_AshibaSheet(DxfModel& m, int32_t b, float h, float x0, float y0, float z, float x1,
                     float y1) {
    // A sheet without length would be a face without area. The test is exact, so only identical
    // end points are left out.
    if (x0 == x1 && y0 == y1) return;
    Dxf_Face4(m, b, x0, y0, z, x1, y1, z, x1, y1, z + h, x0, y0, z + h);
}

void Dxf_OutAshibaRun(DxfModel& m, int32_t b, const document::AshibaData& a) {
    const int32_t lifts = LiftCount(a), spans = SpanCount(a);
    for (int32_t f = 1; f <= lifts; ++f) {
        // DanH holds level heights: entry f - 1 is the base of lift f and entry f its top.
        const float z = At(a.DanH, f - 1), h = At(a.DanH, f) - z;
        for (int32_t s = 1; s <= spans; ++s) {
            if (a.waku(s, f) == 0) continue;
            // The centre line is the mean of the two stored axis lines, so the frame's half widths
            // fall evenly to both sides.
            const float x0 = (At(a.X, s - 1) + At(a.OutX, s - 1)) / 2;
            const float y0 = (At(a.Y, s - 1) + At(a.OutY, s - 1)) / 2;
            const float x1 = (At(a.X, s) + At(a.OutX, s)) / 2;
            const float y1 = (At(a.Y, s) + At(a.OutY, s)) / 2;
            // Only the lowest lift can stand on jacks, and only when JackFlg is 0.
            const bool jackOn = f == 1 && a.JackFlg == 0;
            Dxf_OutAshiba(m, b, view3d::models::Ashiba_EndType(a, s, f), jackOn,
                          jackOn ? a.JackTakasa : 0.f, a.TateHaba, h, x0, y0, z, x1, y1);
            // With JackFlg 1 every lift gets a landing at its base, the first one too. Otherwise
            // the ground and the span's top level are left out: a span value of 4 gives landings
            // for f = 2, 3 and 4.
            if (a.JackFlg == 1 || (f > 1 && f - 1 < view3d::models::Ashiba_SpanSyu(a, s))) {
                const int16_t g = a.danSyu(s, f - 1);
                // Code 99 means neither landing nor railing at this level.
                if (g == 99) continue;
                Dxf_AshibaLanding(m, b, g, a.TateHaba, 0, x0, y0, z, x1, y1);
                Dxf_AshibaStair(m, b, g, a.TateHaba, 0, x0, y0, z, x1, y1);
            }
        }
    }
}

void Dxf_OutAshibaSheets(DxfModel& m, int32_t b, const document::AshibaData& a) {
    const int32_t lifts = LiftCount(a), spans = SpanCount(a);
    for (int32_t f = 1; f <= lifts; ++f) {
        const float z = At(a.DanH, f - 1), h = At(a.DanH, f) - z;
        for (int32_t s = 1; s <= spans; ++s)
            if (a.waku(s, f) == 2)
                Dxf_AshibaSheet(m, b, h, At(a.OutX, s - 1), At(a.OutY, s - 1), z, At(a.OutX, s),
                                At(a.OutY, s));
    }
}

}  // namespace plenova::exports::dxf
