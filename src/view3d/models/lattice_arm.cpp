/*
 * Builds a lattice arm from round bars as up to three sections laid end to end along x: a root
 * that widens from a line, a middle of constant depth and a tip that narrows to a line. GL_MacArm
 * sets colour and placement, then passes a running start position st from section to section. Each
 * section draws its chords first, then walks in pitches of the half-depth h to place the lacing.
 */
#include "view3d/models/lattice_arm.h"

#include <cmath>

#include "view3d/models/construction_common.h"

namespace plenova::view3d::models {

namespace {

constexpr float kChordR = 30;
constexpr float kLacingR = 20;

// The top cross, bottom cross and two side posts of a station at x with half-depth c.
void StationFrame(MeshSink& s, float x, float w, float c) {
    Bar(s, kLacingR, x, -w, c, x, w, c);
    Bar(s, kLacingR, x, -w, -c, x, w, -c);
    Bar(s, kLacingR, x, -w, -c, x, -w, c);
    Bar(s, kLacingR, x, w, -c, x, w, c);
}

// The walk goes backwards, from the full end e towards the root line at st, where the depth is 0.
void RootSection(MeshSink& s, float st, float len, float w, float h) {
    const float e = st + len;
    Bar(s, kChordR, st, -w, 0, st, w, 0);
    for (float y : {-w, w}) {
        Bar(s, kChordR, st, y, 0, e, y, h);
        Bar(s, kChordR, st, y, 0, e, y, -h);
    }
    // Without depth there is no lacing pitch: chords and cross pipe only. A section too short
    // for a lacing step still closes from its full end onto the root line.
    if (!(h > 0)) return;
    const int32_t steps = MacArm_LacingSteps(len, h);
    float x = e, c = h;
    for (int32_t i = 1; i <= steps; ++i) {
        const float xn = x - h;
        // Half-depth at the station, on the line of the tapering chords. With h = 500 and len =
        // 3000 the first station lies 2500 from the root, and 500 − 500·500/3000 = 416.7 equals
        // 500·2500/3000.
        const float cn = h - h * i * (h / len);
        Bar(s, kLacingR, x, w, c, xn, w, -cn);
        Bar(s, kLacingR, x, -w, c, xn, -w, -cn);
        Bar(s, kLacingR, x, w, -c, xn, -w, -cn);
        Bar(s, kLacingR, x, w, c, xn, -w, cn);
        x = xn;
        c = cn;
        Bar(s, kLacingR, x, -w, c, x, w, -c);
        Bar(s, kLacingR, x, -w, -c, x, w, -c);
        Bar(s, kLacingR, x, -w, -c, x, -w, c);
        Bar(s, kLacingR, x, w, -c, x, w, c);
    }
    Bar(s, kLacingR, x, w, -c, st, -w, 0);
    Bar(s, kLacingR, x, w, c, st, -w, 0);
}

void MiddleSection(MeshSink& s, float st, float len, float w, float h) {
    const float e = st + len;
    for (float x : {st, e}) {
        Bar(s, kChordR, x, -w, h, x, w, h);
        Bar(s, kChordR, x, -w, -h, x, w, -h);
        Bar(s, kChordR, x, -w, -h, x, -w, h);
        Bar(s, kChordR, x, w, -h, x, w, h);
    }
    for (float y : {-w, w})
        for (float z : {-h, h}) Bar(s, kChordR, st, y, z, e, y, z);
    if (!(h > 0)) return;
    auto diagonals = [&](float x, float xn) {
        Bar(s, kLacingR, x, w, -h, xn, w, h);
        Bar(s, kLacingR, x, -w, -h, xn, -w, h);
        Bar(s, kLacingR, x, -w, -h, xn, w, -h);
        Bar(s, kLacingR, x, -w, h, xn, w, h);
    };
    const int32_t steps = MacArm_LacingSteps(len, h);
    float x = st;
    for (int32_t i = 1; i <= steps; ++i) {
        diagonals(x, x + h);
        x += h;
        StationFrame(s, x, w, h);
    }
    // Closes the remaining bay up to e, which may be shorter than h, and also runs when there were
    // no steps.
    diagonals(x, e);
}

void TipSection(MeshSink& s, float st, float len, float w, float h) {
    const float e = st + len;
    Bar(s, kChordR, e, -w, 0, e, w, 0);
    for (float y : {-w, w}) {
        Bar(s, kChordR, e, y, 0, st, y, h);
        Bar(s, kChordR, e, y, 0, st, y, -h);
    }
    // As the root: no lacing without depth, the closing pipes even without a step.
    if (!(h > 0)) return;
    const int32_t steps = MacArm_LacingSteps(len, h);
    float x = st, c = h;
    for (int32_t i = 1; i <= steps; ++i) {
        const float xn = x + h;
        const float cn = h - h * i * (h / len);
        Bar(s, kLacingR, x, w, -c, xn, w, cn);
        Bar(s, kLacingR, x, -w, -c, xn, -w, cn);
        Bar(s, kLacingR, x, -w, -c, xn, w, -cn);
        Bar(s, kLacingR, x, -w, c, xn, w, cn);
        x = xn;
        c = cn;
        StationFrame(s, x, w, c);
    }
    Bar(s, kLacingR, x, -w, -c, e, w, 0);
    Bar(s, kLacingR, x, -w, c, e, w, 0);
}

}  // namespace

float PartAlpha(float stored) {
    // NaN fails both comparisons and becomes opaque; a negative value becomes 0.
    if (!(stored >= 0)) return stored < 0 ? 0.0f : 1.0f;
    return stored > 1 ? 1.0f : stored;
}

int32_t MacArm_LacingSteps(float sectionLength, float halfDepth) {
    if (!(halfDepth > 0)) return 0;
    // The 0.9 leaves an exact multiple one step short: 3000 over 500 gives 5.998, so the last
    // pitch falls to the closing pipes.
    return FloorCount((sectionLength - 0.9f) / halfDepth);
}

void GL_MacArm(MeshSink& sink, const document::BuhinArmData& arm, const PartAngles& angles,
               int32_t colour) {
    const float w = arm.ArmW / 2, h = arm.ArmH / 2;
    sink.pushMatrix();
    sink.material(colour, PartAlpha(arm.Alpha));
    // The turn is applied outside the translation, so it swings the arm's foot around the z axis
    // as well as the arm itself.
    sink.rotate(angles.of(arm.RotNo), {0, 0, 1});
    sink.pushMatrix();
    sink.translate({arm.X[0], -arm.Y[0], arm.Z[0]});
    sink.rotate(-GL_ArmAngleDeg(0, 0, arm.X[1] - arm.X[0], arm.Z[1] - arm.Z[0]), {0, 1, 0});
    // A section without length is skipped and takes no room. Lengths 3000, 6000 and 3000 start at
    // 0, 3000 and 9000.
    float st = 0;
    if (arm.RootL > 0) {
        RootSection(sink, st, arm.RootL, w, h);
        st += arm.RootL;
    }
    if (arm.MidL > 0) {
        MiddleSection(sink, st, arm.MidL, w, h);
        st += arm.MidL;
    }
    if (arm.TipL > 0) TipSection(sink, st, arm.TipL, w, h);
    sink.popMatrix();
    sink.popMatrix();
}

}  // namespace plenova::view3d::models
