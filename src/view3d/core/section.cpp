/*
 * Places section planes from the camera and the page limits, and turns them into plane equations
 * for the display lists. A tool command writes a line's two end points and side into the shared
 * clip set, after which the plane update derives the side point and the equation; the equation is
 * stale until that update runs. When a list is drawn, the planes in force are collected from the
 * set according to its mode, the plane flags and the flag of the list's kind.
 */
#include "view3d/core/section.h"

#include <algorithm>
#include <cmath>

#include "view3d/core/angles.h"

namespace plenova::view3d::core {

namespace {

// Foot of the perpendicular from (px, py) on the line through a and b, and its distance.
void FootPoint(float px, float py, float ax, float ay, float bx, float by, double& fx, double& fy,
               double& dist) {
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    // A line whose ends coincide has no direction; its first point serves as the foot, which
    // avoids a division by zero.
    if (l2 == 0) {
        fx = ax, fy = ay;
    } else {
        const double t = ((px - ax) * dx + (py - ay) * dy) / l2;
        fx = ax + t * dx, fy = ay + t * dy;
    }
    dist = std::hypot(px - fx, py - fy);
}

}  // namespace

// Cosine between the direction from the line to the page origin and the direction from point 0 to
// point 2. With point 2 square to the line it is about 1 when the origin lies on point 2's side,
// about -1 on the other, and 0 when the line passes through the origin.
float GL_PlaneSide(const GLClipSetRec& set, int n) {
    const GLClipPlaneRec& p = set.ClipPlane[n];
    double fx, fy, a;
    FootPoint(0, 0, p.PlaneX[0], p.PlaneY[0], p.PlaneX[1], p.PlaneY[1], fx, fy, a);
    if (a <= 0) return 0;
    double ux = p.PlaneX[2] - p.PlaneX[0], uy = p.PlaneY[2] - p.PlaneY[0];
    const double ul = std::hypot(ux, uy);
    if (ul > 0) ux /= ul, uy /= ul;
    return static_cast<float>((-fx / a) * ux + (-fy / a) * uy);
}

// The normal points away from point 2, so the side holding point 2 is cut. For a line from (0,
// 1000) to (500, 1000) with side -1, point 2 becomes (0, 500) and the equation (0, 1, 0, -1000),
// which keeps y ≥ 1000.
void GL_ClipPlaneUpdate(GLClipSetRec& set, int n) {
    GLClipPlaneRec& p = set.ClipPlane[n];
    const float dx = p.PlaneX[1] - p.PlaneX[0], dy = p.PlaneY[1] - p.PlaneY[0];
    const float s = p.PlaneSide;
    p.PlaneX[2] = p.PlaneX[0] + s * -dy;
    p.PlaneY[2] = p.PlaneY[0] + s * dx;
    double fx, fy, A;
    FootPoint(0, 0, p.PlaneX[0], p.PlaneY[0], p.PlaneX[1], p.PlaneY[1], fx, fy, A);
    const double L = std::hypot(dx, dy);
    if (L == 0) {
        p.PlaneEq = {0, -1, 0, 0};
    } else {
        p.PlaneEq = {s * dy / L, -s * dx / L, 0, 0};
    }
    // Must follow the assignment of point 2, which GL_PlaneSide reads. The constant is the
    // equation's value at the origin, hence negative when the origin lies on the cut side.
    p.PlaneEq[3] = GL_PlaneSide(set, n) > 0 ? -A : A;
}

void InitClipListFlags(GLClipSetRec& set) {
    for (int k = 1; k <= 7; ++k) set.ClipListFlg[k] = -1;
}

namespace {

// The section line across the view, cut to the limit rectangle: A where it starts, B the other.
void SectionLine(const CameraState& cam, float& ax, float& ay, float& bx, float& by) {
    const float M =
        std::max(cam.GL_LimitMax[0] - cam.GL_LimitMin[0], cam.GL_LimitMax[1] - cam.GL_LimitMin[1]);
    // The line starts a tenth of the larger page side below the centre and is then turned with the
    // view. With limits of ±10000 around a centre at 0 and no rotation it runs from (-10000,
    // -2000) to (10000, -2000).
    const float y0 = cam.GL_CenterY - 0.1f * M;
    float x1 = -100000, y1 = y0, x2 = 100000, y2 = y0;
    const float angle = cam.GL_WalkMode == 1
                            ? GL_AngleDeg(cam.GL_TargetX, cam.GL_TargetY, cam.GL_EyeX, cam.GL_EyeY)
                            : static_cast<float>(-cam.GL_RotZ);
    GL_RotatePoint(x1, y1, cam.GL_CenterX, cam.GL_CenterY, angle);
    GL_RotatePoint(x2, y2, cam.GL_CenterX, cam.GL_CenterY, angle);
    const float dx = x2 - x1, dy = y2 - y1;
    // Cutting along the larger difference keeps the divisor away from zero. The direction from A
    // to B is preserved, because the callers' PlaneSide of -1 depends on it; the other coordinate
    // is not held to the limits.
    if (std::abs(dx) > std::abs(dy)) {
        const float lo = cam.GL_LimitMin[0], hi = cam.GL_LimitMax[0];
        const float sx = dx > 0 ? lo : hi, ex = dx > 0 ? hi : lo;
        ax = sx, ay = y1 + (sx - x1) * dy / dx;
        bx = ex, by = y1 + (ex - x1) * dy / dx;
    } else {
        const float lo = cam.GL_LimitMin[1], hi = cam.GL_LimitMax[1];
        const float sy = dy > 0 ? lo : hi, ey = dy > 0 ? hi : lo;
        ay = sy, ax = x1 + (sy - y1) * dx / dy;
        by = ey, bx = x1 + (ey - y1) * dx / dy;
    }
}

}  // namespace

// Each command first ends a pending drag mode, so only the two move tools leave one set. Line
// tools leave the level planes alone and level tools leave the vertical ones, so both kinds can
// cut together.
void GL_ClipCommand(SectionState& section, const CameraState& cam, std::string_view tool) {
    GLClipSetRec& set = section.GL_ClipSet;
    section.GL_ClipDragMode.clear();
    const float mid = (cam.GL_LimitMin[2] + cam.GL_LimitMax[2]) / 2;
    if (tool == "ClippingLineInput" || tool == "ClippingLineInput2") {
        set.ClipMode = 2;
        float ax, ay, bx, by;
        SectionLine(cam, ax, ay, bx, by);
        GLClipPlaneRec& p1 = set.ClipPlane[1];
        GLClipPlaneRec& p2 = set.ClipPlane[2];
        if (tool == "ClippingLineInput") {
            p1.PlaneFlg = -1, p1.PlaneSide = -1;
            p1.PlaneX[0] = ax, p1.PlaneY[0] = ay, p1.PlaneX[1] = bx, p1.PlaneY[1] = by;
            GL_ClipPlaneUpdate(set, 1);
            p2.PlaneFlg = 0;
        } else {
            float len = std::hypot(bx - ax, by - ay);
            if (len == 0) len = 1;
            const float ex = 2000 * (bx - ax) / len, ey = 2000 * (by - ay) / len;
            p1.PlaneFlg = -1, p1.PlaneSide = -1;
            p1.PlaneX[0] = ax + ey, p1.PlaneY[0] = ay - ex;
            p1.PlaneX[1] = bx + ey, p1.PlaneY[1] = by - ex;
            p2.PlaneFlg = -1, p2.PlaneSide = -1;
            // Plane 2 takes its ends in reverse order, so that the same side value -1 faces the
            // opposite way and the two planes keep the strip between them. A line at y = -2000
            // running towards +x keeps -4000 ≤ y ≤ 0.
            p2.PlaneX[0] = bx - ey, p2.PlaneY[0] = by + ex;
            p2.PlaneX[1] = ax - ey, p2.PlaneY[1] = ay + ex;
            GL_ClipPlaneUpdate(set, 1);
            GL_ClipPlaneUpdate(set, 2);
        }
    } else if (tool == "ClippingLevelInput") {
        set.ClipMode = 2;
        set.ClipLevelFlg = {0, -1};
        set.ClipLevelH[1] = mid;
    } else if (tool == "ClippingLevelInput2") {
        set.ClipMode = 2;
        set.ClipLevelFlg = {-1, -1};
        set.ClipLevelH = {mid - 1000, mid + 1000};
    } else if (tool == "ClippingLineMove1") {
        section.GL_ClipDragMode = "FR";
    } else if (tool == "ClippingLevelMove") {
        section.GL_ClipDragMode = "UD";
    } else if (tool == "ClippingLineDelete") {
        set.ClipMode = 0;
        set.ClipPlane[1].PlaneFlg = set.ClipPlane[2].PlaneFlg = 0;
        set.ClipLevelFlg = {0, 0};
    } else if (tool == "ClippingOnOff") {
        // Only the mode changes; the planes and their flags stay, so switching on again brings
        // back the same section.
        set.ClipMode = set.ClipMode == 0 ? 2 : 0;
    } else if (tool == "ClippingEdgeSw") {
        set.ClipListFlg[ListEdges] = set.ClipListFlg[ListEdges] == 0 ? -1 : 0;
    }
}

std::array<ClipEquation, 6> ActiveClipPlanes(const GLClipSetRec& set, int kind, int& count) {
    std::array<ClipEquation, 6> out{};
    count = 0;
    // The range test on kind has to come before the flag lookup, which it protects from an index
    // outside the array.
    if (set.ClipMode != 2 || kind < 1 || kind > 7 || set.ClipListFlg[kind] == 0) return out;
    for (int n = 1; n <= 4; ++n)
        if (set.ClipPlane[n].PlaneFlg != 0) out[count++] = {n - 1, set.ClipPlane[n].PlaneEq};
    // The GL index belongs to the plane, not to its place in the result: vertical planes use 0..3
    // and levels 4 and 5, even when fewer entries are filled. Lower keeps z ≥ H, upper keeps z ≤
    // H.
    if (set.ClipLevelFlg[0] != 0) out[count++] = {4, {0, 0, 1, -set.ClipLevelH[0]}};
    if (set.ClipLevelFlg[1] != 0) out[count++] = {5, {0, 0, -1, set.ClipLevelH[1]}};
    return out;
}

}  // namespace plenova::view3d::core
