/*
 * Draws site enclosure panels with their supports, and folding gates, each in a local frame laid
 * along its run. OpenRun makes y the distance along the run, x the offset across it and z the
 * height above the start, and the caller must pop that matrix after a successful return. GL_Panel
 * is the common piece, used for enclosure panels, gate posts, beams and leaves alike. An enclosure
 * is split over an opaque and a translucent builder, so that its panel appears in at most one of
 * them.
 */
#include "view3d/models/enclosure_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "view3d/models/construction_common.h"

namespace plenova::view3d::models {

using document::GateData;
using document::KarikakoiData;

namespace {

constexpr float kSupportPitch = 1800;

void Quad(MeshSink& s, float nx, float ny, float nz, const std::array<std::array<float, 3>, 4>& p) {
    s.normal({nx, ny, nz});
    for (const auto& v : p) s.vertex({v[0], v[1], v[2]});
}

// Opens the frame of a run from (x0, y0, z0) towards (x1, y1) (pushes the matrix); false and
// nothing pushed for a run of no plan length.
bool OpenRun(MeshSink& sink, float x0, float y0, float z0, float x1, float y1, float& length) {
    length = std::hypot(x1 - x0, y1 - y0);
    if (!(length > 0)) return false;
    sink.pushMatrix();
    sink.translate({x0, y0, z0});
    // The −90° makes +y, not +x, point towards the end of the run, which the panels and bars of
    // both objects count on.
    sink.rotate(GL_AngleDeg(x0, y0, x1, y1) - 90.0f, {0, 0, 1});
    return true;
}

}  // namespace

void GL_Panel(MeshSink& sink, float t, float x1, float y1, float x2, float y2, float b1, float t1,
              float b2, float t2) {
    const float length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0)) return;
    // Heights become relative to b1, where the frame's origin lies: b1 = 100, t1 = 2100, b2 = 300
    // and t2 = 2300 give ts = 2000, be = 200 and te = 2200.
    const float ts = t1 - b1, be = b2 - b1, te = t2 - b1;
    const float L = length;
    sink.pushMatrix();
    sink.translate({x1, y1, b1});
    sink.rotate(GL_SegAngleDeg(x1, y1, x2, y2), {0, 0, 1});
    sink.begin(MeshPrimitive::Quads);
    // Thicknesses above 20 are built as a box; 20 or less becomes one quad on the centre line, as
    // for the gate leaves.
    if (t / 2 > 10) {
        const float s = t / 2;
        Quad(sink, 0, -1, 0, {{{0, -s, 0}, {0, -s, ts}, {L, -s, te}, {L, -s, be}}});
        Quad(sink, 0, 1, 0, {{{0, s, 0}, {0, s, ts}, {L, s, te}, {L, s, be}}});
        Quad(sink, -1, 0, 0, {{{0, -s, 0}, {0, -s, ts}, {0, s, ts}, {0, s, 0}}});
        Quad(sink, 1, 0, 0, {{{L, -s, be}, {L, -s, te}, {L, s, te}, {L, s, be}}});
        // Top and bottom follow the slope from the start heights to the end heights.
        const float topRise = te - ts, topLen = std::hypot(L, topRise);
        // The normal is square to the sloping top: a rise of 300 over a length of 400 gives (−0.6,
        // 0, 0.8).
        Quad(sink, -topRise / topLen, 0, L / topLen,
             {{{0, -s, ts}, {0, s, ts}, {L, s, te}, {L, -s, te}}});
        const float botLen = std::hypot(L, be);
        Quad(sink, be / botLen, 0, -L / botLen, {{{0, -s, 0}, {0, s, 0}, {L, s, be}, {L, -s, be}}});
    } else {
        Quad(sink, 0, 1, 0, {{{0, 0, 0}, {0, 0, ts}, {L, 0, te}, {L, 0, be}}});
    }
    sink.end();
    sink.popMatrix();
}

void GL_Panel(MeshSink& sink, float t, float x1, float y1, float x2, float y2, float b1, float t1) {
    GL_Panel(sink, t, x1, y1, x2, y2, b1, t1, b1, t1);
}

std::vector<float> Karikakoi_SupportPositions(float length) {
    std::vector<float> at;
    if (!(length > 0)) return at;
    const int32_t n = FloorCount(length / kSupportPitch);
    const float r = length - kSupportPitch * n;
    // Centres the row so both end gaps are equal: 5000 gives 1600 and 3400, and 3600 gives 900 and
    // 2700. A run shorter than one pitch gets a single support in its middle, so 1000 gives 500.
    const float first = r > 0 ? (n == 0 ? r / 2 : (r + kSupportPitch) / 2) : kSupportPitch / 2;
    const int32_t count = n == 0 ? 1 : n;
    at.reserve(count);
    for (int32_t m = 0; m < count; ++m) at.push_back(first + kSupportPitch * m);
    return at;
}

void GL_DrawKarikakoi(MeshSink& sink, const KarikakoiData& k, bool panel, bool supports) {
    float length = 0;
    if (!OpenRun(sink, k.X[0], k.Y[0], k.H[0], k.X[1], k.Y[1], length)) return;
    const float c = k.H[1] - k.H[0];
    if (panel) GL_Panel(sink, k.Atsu, 0, 0, 0, length, 0, c);
    if (supports) {
        for (float v : Karikakoi_SupportPositions(length)) {
            // A brace falls from 450 below the panel top to a 1500 high post standing about a
            // metre to the side; the post is shifted 50 along the run.
            Bar(sink, 50, -50, v, c - 450, -1000, v, 100);
            Bar(sink, 50, -950, v - 50, 0, -950, v - 50, 1500);
        }
    }
    sink.popMatrix();
}

std::optional<float> Karikakoi_PanelOpacity(const KarikakoiData& k) {
    // No fill (0) is the user's fully transparent choice: no panel at all, rather than one of
    // alpha −1/8 that the pipeline would have to clamp.
    if (k.PaintStyle == 0 || k.PaintStyle >= 9) return std::nullopt;
    if (k.PaintStyle == 1) return 1.0f;
    // Styles 2 to 8 rise in eighths: 2 gives 0.125 and 5 gives 0.5.
    return (k.PaintStyle - 1) / 8.0f;
}

std::optional<float> Karikakoi_PanelAlpha(const KarikakoiData& k) {
    const std::optional<float> opacity = Karikakoi_PanelOpacity(k);
    if (!opacity || *opacity >= 1) return std::nullopt;
    return opacity;
}

void GL_DrawKarikakoiOpaque(MeshSink& sink, const KarikakoiData& k) {
    if (k.ShowFlg == 0) return;
    sink.material(k.LineCr, 1.0f);
    // An empty opacity compares unequal to 1, so the supports are still drawn when the panel is
    // not.
    GL_DrawKarikakoi(sink, k, Karikakoi_PanelOpacity(k) == 1.0f, true);
    sink.shadeModel(ShadeModel::Flat);
}

void GL_DrawKarikakoiTranslucent(MeshSink& sink, const KarikakoiData& k) {
    if (k.ShowFlg == 0) return;
    const std::optional<float> alpha = Karikakoi_PanelAlpha(k);
    if (!alpha) return;
    sink.material(k.LineCr, *alpha);
    GL_DrawKarikakoi(sink, k, true, false);
}

std::optional<GateLeaves> Gate_Leaves(float length, float leafWidth) {
    if (!(leafWidth > 0) || !(length > 0)) return std::nullopt;
    GateLeaves l;
    l.n = RoundCount(double(length) / leafWidth);
    // m is the last leaf index of one half, not a count. A length of 6000 with leaves of 600 gives
    // n = 10 and m = 4, so five leaves a side; n = 1 gives −1, which the caller takes as no
    // leaves.
    l.m = RoundCount(l.n / 2.0) - 1;
    l.Advance = 2 * leafWidth * CosDeg(80);
    l.Reach = -leafWidth * SinDeg(80);
    return l;
}

void GL_DrawGate(MeshSink& sink, const GateData& g) {
    float L = 0;
    if (!OpenRun(sink, g.X[0], g.Y[0], g.H[0], g.X[1], g.Y[1], L)) return;
    const float hh = g.H[1] - g.H[0];
    GL_Panel(sink, 200, 0, 0, 0, 200, 0, hh + 300);
    GL_Panel(sink, 200, 0, L - 200, 0, L, 0, hh + 300);
    GL_Panel(sink, 200, 0, 200, 0, L - 200, hh, hh + 300);
    // Three pieces form a trapezoid over the middle third: for L = 6000 it rises from 2000 to
    // 2300, stays level to 3700 and falls to 4000.
    GL_Panel(sink, 100, 0, L / 3, 0, L / 3 + 300, hh + 300, hh + 300, hh + 300, hh + 600);
    GL_Panel(sink, 100, 0, L / 3 + 300, 0, 2 * L / 3 - 300, hh + 300, hh + 600);
    GL_Panel(sink, 100, 0, 2 * L / 3 - 300, 0, 2 * L / 3, hh + 300, hh + 600, hh + 300, hh + 300);

    if (const std::optional<GateLeaves> leaves = Gate_Leaves(L, g.LeafWidth);
        leaves && leaves->m >= 0) {
        const float A = leaves->Advance, D = leaves->Reach, E = hh - 1500;
        for (int half = 0; half < 2; ++half) {
            const float start = half == 0 ? 200.0f : L - 200;
            // The second half starts at the far post and steps backwards, mirroring the first.
            const float step = half == 0 ? A : -A;
            float f = start;
            for (int32_t i = 0; i <= leaves->m; ++i) {
                const float g0 = start + i * step;
                f = g0 + step;
                // Even leaves run from the gate line out to D and odd ones back to it, which makes
                // the zigzag. The bars stand at the folds on the gate line.
                if (i % 2 == 0) {
                    Bar(sink, 20, 0, g0, 0, 0, g0, hh);
                    GL_Panel(sink, 20, 0, g0, D, f, 0, E);
                } else {
                    GL_Panel(sink, 20, D, g0, 0, f, 0, E);
                }
            }
            // f still holds the end of the last leaf, which lies at D after an even index and on
            // the gate line after an odd one; the closing bar goes there.
            const float u = leaves->m % 2 == 0 ? D : 0.0f;
            Bar(sink, 20, u, f, 0, u, f, hh);
        }
    }
    sink.popMatrix();
}

void GL_DrawGateOpaque(MeshSink& sink, const GateData& g) {
    if (g.ShowFlg == 0) return;
    sink.material(g.LineCr, 1.0f);
    GL_DrawGate(sink, g);
    sink.shadeModel(ShadeModel::Flat);
}

}  // namespace plenova::view3d::models
