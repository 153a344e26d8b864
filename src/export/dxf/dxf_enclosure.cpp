/*
 * Builds temporary enclosures and gates from flat panels and six-sided tubes. The two Dxf_Out
 * functions check the plan length, open a group whose +Y follows the run, place their pieces in
 * that frame and close the group last. Dxf_Panel opens a nested group of its own for the piece it
 * draws, while Tube draws straight into the open one.
 */
#include "export/dxf/dxf_enclosure.h"

#include <cmath>
#include <optional>

#include "export/dxf/dxf_faces.h"
#include "export/dxf/dxf_solids.h"
#include "view3d/models/enclosure_model.h"

namespace plenova::exports::dxf {

namespace {

// Opens the group of a run from (x0, y0) to (x1, y1) at height z, turned so that the run lies
// along +Y; returns its plan length.
float BeginRun(DxfModel& m, float x0, float y0, float z, float x1, float y1) {
    // Turning by the run's angle less 90 brings +Y onto it: a run at 0° turns the frame by −90.
    // The group stays open for the caller to close, which is why callers test the length first.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(x0, y0, z);
    m.Dxf_GroupRotate(0, 0, Dxf_Angle(x0, y0, x1, y1) - 90);
    return std::hypot(x1 - x0, y1 - y0);
}

// A plan length the builders can use: positive and finite.
bool Usable(float length) {
    // A NaN fails the first comparison and an infinite length the second.
    return length > 0 && std::isfinite(length);
}

void Tube(DxfModel& m, int32_t b, float r, float x1, float y1, float z1, float x2, float y2,
          float z2) {
    Dxf_Pipe(m, b, false, r, x1, y1, z1, x2, y2, z2, int16_t{6});
}

}  // namespace

void Dxf_Panel(DxfModel& m, int32_t b, float thickness, float x1, float y1, float x2, float y2,
               float zb, float zt, float zb2, float zt2) {
    const float L = std::hypot(x2 - x1, y2 - y1);
    if (!Usable(L)) return;
    const float w = thickness / 2;
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(x1, y1, zb);
    m.Dxf_GroupRotate(0, 0, Dxf_AngleS(0, 0, x2 - x1, y2 - y1));
    // Heights become relative to zb, as the group's origin already lies there: zb = 100 and zt =
    // 2100 give a = 2000.
    const float a = zt - zb, bb = zb2 - zb, c = zt2 - zb;
    if (w > 10) {
        Dxf_Face4(m, b, 0, -w, 0, 0, -w, a, L, -w, c, L, -w, bb);
        Dxf_Face4(m, b, 0, w, 0, 0, w, a, L, w, c, L, w, bb);
        Dxf_Face4(m, b, 0, -w, 0, 0, -w, a, 0, w, a, 0, w, 0);
        Dxf_Face4(m, b, L, -w, bb, L, -w, c, L, w, c, L, w, bb);
        Dxf_Face4(m, b, 0, -w, a, 0, w, a, L, w, c, L, -w, c);
        Dxf_Face4(m, b, 0, -w, 0, 0, w, 0, L, w, bb, L, -w, bb);
    } else {
        Dxf_Face4(m, b, 0, 0, 0, 0, 0, a, L, 0, c, L, 0, bb);
    }
    m.Dxf_GroupEnd();
}

void Dxf_Panel(DxfModel& m, int32_t b, float thickness, float x1, float y1, float x2, float y2,
               float zb, float zt) {
    Dxf_Panel(m, b, thickness, x1, y1, x2, y2, zb, zt, zb, zt);
}

void Dxf_OutKarikakoi(DxfModel& m, int32_t b, const document::KarikakoiData& k, bool panels,
                      bool supports) {
    if (!Usable(std::hypot(k.X[1] - k.X[0], k.Y[1] - k.Y[0]))) return;
    const float L = BeginRun(m, k.X[0], k.Y[0], k.H[0], k.X[1], k.Y[1]);
    const float h = k.H[1] - k.H[0];
    if (panels) Dxf_Panel(m, b, k.Atsu, 0, 0, 0, L, 0, h);
    if (supports) {
        for (const float y : view3d::models::Karikakoi_SupportPositions(L)) {
            // For h = 3000 the rake falls from 2550 near the panel to 100 at x = −1000; the
            // upright stands beside it, at y − 50.
            Tube(m, b, 50, -50, y, h - 450, -1000, y, 100);
            Tube(m, b, 50, -950, y - 50, 0, -950, y - 50, 1500);
        }
    }
    m.Dxf_GroupEnd();
}

void Dxf_OutGate(DxfModel& m, int32_t b, const document::GateData& g) {
    if (!Usable(std::hypot(g.X[1] - g.X[0], g.Y[1] - g.Y[0]))) return;
    const float L = BeginRun(m, g.X[0], g.Y[0], g.H[0], g.X[1], g.Y[1]);
    const float H = g.H[1] - g.H[0];
    // Posts and beam.
    Dxf_Panel(m, b, 200, 0, 0, 0, 200, 0, H + 300);
    Dxf_Panel(m, b, 200, 0, L - 200, 0, L, 0, H + 300);
    Dxf_Panel(m, b, 200, 0, 200, 0, L - 200, H, H + 300);
    // The sign board on the beam, its ends sloping down to the beam.
    const float s1 = L / 3, s2 = 2 * L / 3;
    // For L = 9000 the board spans 3000 to 6000, rising over the first 300 and falling over the
    // last 300.
    Dxf_Panel(m, b, 100, 0, s1, 0, s1 + 300, H + 300, H + 300, H + 300, H + 600);
    Dxf_Panel(m, b, 100, 0, s1 + 300, 0, s2 - 300, H + 300, H + 600);
    Dxf_Panel(m, b, 100, 0, s2 - 300, 0, s2, H + 300, H + 600, H + 300, H + 300);
    // Folding leaves from each post towards the middle, a hinge tube at every other fold.
    const std::optional<view3d::models::GateLeaves> leaves =
        view3d::models::Gate_Leaves(L, g.LeafWidth);
    if (leaves && leaves->m >= 0) {
        const float p = leaves->Advance, d = leaves->Reach, top = H - 1500;
        for (const float dir : {1.f, -1.f}) {
            const float start = dir > 0 ? 200 : L - 200;
            float endX = 0, endY = start;
            // There are m + 1 leaves a side, zigzagging between x = 0 and x = d: even ones go out,
            // odd ones return, and y advances by p. With m = 2 the last leaf ends at d, so endX
            // and endY remember where the closing tube goes.
            for (int32_t i = 0; i <= leaves->m; ++i) {
                const float y0 = start + dir * static_cast<float>(i) * p, y1 = y0 + dir * p;
                if (i % 2 == 0) {
                    Tube(m, b, 20, 0, y0, 0, 0, y0, H);
                    Dxf_Panel(m, b, 20, 0, y0, d, y1, 0, top);
                    endX = d;
                } else {
                    Dxf_Panel(m, b, 20, d, y0, 0, y1, 0, top);
                    endX = 0;
                }
                endY = y1;
            }
            Tube(m, b, 20, endX, endY, 0, endX, endY, H);
        }
    }
    m.Dxf_GroupEnd();
}

}  // namespace plenova::exports::dxf
