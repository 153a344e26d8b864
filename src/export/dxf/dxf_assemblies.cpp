/*
 * Breaks building and site parts, such as steel columns, beams, slabs, scaffold frames, guard
 * rails, meshes and sloped decks, into boxes, prisms, pipes and faces added to a DxfModel. Each
 * function works out plan positions from a few sizes and hands them to the basic shape calls; `b`
 * is passed through to these calls unchanged. Parts laid along a segment mostly begin with Frame,
 * which gives the direction and its left normal and refuses a segment without length. Where faces
 * need a side to look towards, the model's reference normal is set just before the face call, so
 * the two must stay together.
 */
#include "export/dxf/dxf_assemblies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "export/dxf/dxf_faces.h"
#include "export/dxf/dxf_polygons.h"
#include "export/dxf/dxf_solids.h"
#include "geometry/plane_geometry.h"
#include "geometry/polygon.h"
#include "view3d/models/construction_common.h"

namespace plenova::exports::dxf {

namespace {

constexpr float kPi = 3.1415926f;
constexpr float kTwoPi = 6.2831852f;
constexpr int32_t kMaxMeshSide = 300;

// The two corners may come in either order: the far flange in Dxf_HColumnWebY is given from cy + H
// / 2 back by tf.
void Box(DxfModel& m, int32_t b, float xa, float ya, float xb, float yb, float z1, float z2) {
    Dxf_ExtrudeRectB(m, b, xa, ya, z1, xb, yb, z2);
}

float PlanLength(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

void Profile(DxfModel& m, int32_t b, std::span<const float> sb, std::span<const float> sc, float x1,
             float y1, float z1, float x2, float y2, float z2) {
    // A beam without plan length gives nothing, and this includes a vertical one.
    if (PlanLength(x1, y1, x2, y2) == 0) return;
    Dxf_Beam(m, b, true, sb, sc, x1, y1, z1, x2, y2, z2);
}

// Sign of the outward side normals of an outline: 1 when the point one unit beside the first
// edge's midpoint along (−dy, dx)/s lies outside, else −1.
float OutwardSign(std::span<const float> x, std::span<const float> y, int n) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const float dx = x[j] - x[i], dy = y[j] - y[i];
        const float s = std::hypot(dx, dy);
        // Repeated points give an edge without direction, so the first edge with a length decides.
        if (s <= 0) continue;
        const double px = (x[i] + x[j]) / 2.0 - dy / s;
        const double py = (y[i] + y[j]) / 2.0 + dx / s;
        // One edge is enough, since the inside of a simple outline lies on the same side of every
        // edge. For the square (0, 0), (10, 0), (10, 10), (0, 10) the probe is (5, 1), which is
        // inside, so the sign is -1 and the first edge's normal becomes (0, -1).
        return geometry::Check_PointInPolygon(x, y, n, px, py, 0) == geometry::kPolyOutside ? 1.f
                                                                                            : -1.f;
    }
    return 1.f;
}

// The side faces of an outline from the heights top(i) down to bottom(i), oriented outward.
template <class Top, class Bottom>
void SideFaces(DxfModel& m, int32_t b, std::span<const float> x, std::span<const float> y, int n,
               Top top, Bottom bottom) {
    const float sign = OutwardSign(x, y, n);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const float dx = x[j] - x[i], dy = y[j] - y[i];
        // An edge between two equal points has no normal of its own. It takes (0, -1, 0) instead
        // of a division by zero, and its face is still emitted.
        const float s = std::hypot(dx, dy);
        if (s > 0)
            m.setRefNormal(-dy / s * sign, dx / s * sign, 0);
        else
            m.setRefNormal(0, -1, 0);
        Dxf_Face4(m, b, x[i], y[i], top(i), x[j], y[j], top(j), x[j], y[j], bottom(j), x[i], y[i],
                  bottom(i));
    }
}

bool Holds(std::span<const float> x, std::span<const float> y, std::size_t zCount,
           std::span<const float> z, int n) {
    // The test n > 0 comes first so that a negative n is not turned into a huge unsigned count.
    // Heights are counted apart from the points because a prism needs two for each of them.
    return n > 0 && x.size() >= static_cast<std::size_t>(n) &&
           y.size() >= static_cast<std::size_t>(n) && z.size() >= zCount;
}

struct P2 {
    float x, y;
};
P2 operator+(P2 a, P2 b) {
    return {a.x + b.x, a.y + b.y};
}
P2 operator-(P2 a, P2 b) {
    return {a.x - b.x, a.y - b.y};
}
P2 operator*(float k, P2 a) {
    return {k * a.x, k * a.y};
}

void PipeP(DxfModel& m, int32_t b, float r, P2 a, float za, P2 e, float ze, int16_t sides) {
    Dxf_Pipe(m, b, false, r, a.x, a.y, za, e.x, e.y, ze, int16_t{sides});
}
void PrismP(DxfModel& m, int32_t b, float w, float h, P2 a, float za, P2 e, float ze) {
    Dxf_Prism(m, b, false, w, h, a.x, a.y, za, e.x, e.y, ze);
}

// Unit plan direction u of P1 → P2 and its left normal n; false for a null segment.
bool Frame(float x1, float y1, float x2, float y2, float& L, P2& u, P2& n) {
    // L is written even on failure, but u and n are not, so a caller must return on false before
    // using them. The negated test also refuses a length that is not a number. From (0, 0) to (0,
    // 10) u is (0, 1) and n is (-1, 0).
    L = PlanLength(x1, y1, x2, y2);
    if (!(L > 0) || !std::isfinite(L)) return false;
    u = {(x2 - x1) / L, (y2 - y1) / L};
    n = {-u.y, u.x};
    return true;
}

}  // namespace

// ---------------------------------------------------------------- steel column sections

void Dxf_HColumnWebY(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                     float H, float tw, float tf) {
    // H runs along Y and the flanges are B wide along X; the web fills the space between them.
    // With cy = 0, H = 300 and tf = 15 the flanges cover -150 to -135 and 135 to 150, the web -135
    // to 135.
    const float y0 = cy - H / 2;
    Box(m, b, cx - B / 2, y0, cx + B / 2, y0 + tf, z1, z2);
    Box(m, b, cx - tw / 2, y0 + tf, cx + tw / 2, cy + H / 2 - tf, z1, z2);
    Box(m, b, cx - B / 2, cy + H / 2, cx + B / 2, cy + H / 2 - tf, z1, z2);
}

// The section of Dxf_HColumnWebY turned by a quarter: H runs along X and the flange width B along
// Y.
void Dxf_HColumnWebX(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                     float H, float tw, float tf) {
    const float x0 = cx - H / 2;
    Box(m, b, x0, cy - B / 2, x0 + tf, cy + B / 2, z1, z2);
    Box(m, b, x0 + tf, cy - tw / 2, cx + H / 2 - tf, cy + tw / 2, z1, z2);
    Box(m, b, cx + H / 2, cy - B / 2, cx + H / 2 - tf, cy + B / 2, z1, z2);
}

void Dxf_CrossColumn(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B1,
                     float H1, float tw1, float tf1, float B2, float H2, float tw2, float tf2) {
    // Both sections are emitted whole around the same centre, so their webs overlap there and are
    // not cut against each other.
    Dxf_HColumnWebY(m, b, cx, cy, z1, z2, B1, H1, tw1, tf1);
    Dxf_HColumnWebX(m, b, cx, cy, z1, z2, B2, H2, tw2, tf2);
}

// Adds a plate on each open side of the H, between the flanges and flush with their tips. L is the
// plate's thickness inwards: with B = 200 and L = 12 the left plate covers cx - 100 to cx - 88.
void Dxf_HColumnPocketY(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                        float H, float tw, float tf, float L) {
    Dxf_HColumnWebY(m, b, cx, cy, z1, z2, B, H, tw, tf);
    const float y0 = cy - H / 2;
    Box(m, b, cx - B / 2, y0 + tf, cx - B / 2 + L, cy + H / 2 - tf, z1, z2);
    Box(m, b, cx + B / 2, y0 + tf, cx + B / 2 - L, cy + H / 2 - tf, z1, z2);
}

// As Dxf_HColumnPocketY with the axes exchanged, so the plates lie at cy - B / 2 and cy + B / 2.
void Dxf_HColumnPocketX(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                        float H, float tw, float tf, float L) {
    Dxf_HColumnWebX(m, b, cx, cy, z1, z2, B, H, tw, tf);
    const float x0 = cx - H / 2;
    Box(m, b, x0 + tf, cy - B / 2, cx + H / 2 - tf, cy - B / 2 + L, z1, z2);
    Box(m, b, x0 + tf, cy + B / 2, cx + H / 2 - tf, cy + B / 2 - L, z1, z2);
}

void Dxf_HColumnBracketXN(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                          float H, float tw, float tf, float e, float t1, float t2, float l,
                          float c) {
    Dxf_HColumnWebY(m, b, cx, cy, z1, z2, B, H, tw, tf);
    // The bracket's centre line lies e from the outer face of the flange on the low Y side, not
    // from the column's centre.
    const float yc = cy - H / 2 + e;
    Box(m, b, cx - c + l, yc - t1 / 2, cx - c, yc + t1 / 2, z1, z2);
    // The stem runs from the face of the column web to a point tf inside the bracket's outer end
    // at cx - c. With c = 200, tw = 10, tf = 15 and l = 15 it covers -185 to -5 from the centre,
    // and the end plate -200 to -185.
    Box(m, b, cx - tw / 2, yc - t2 / 2, cx - c + tf, yc + t2 / 2, z1, z2);
}

// Mirror image of Dxf_HColumnBracketXN: the outer end is at cx + c.
void Dxf_HColumnBracketXP(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                          float H, float tw, float tf, float e, float t1, float t2, float l,
                          float c) {
    Dxf_HColumnWebY(m, b, cx, cy, z1, z2, B, H, tw, tf);
    const float yc = cy - H / 2 + e;
    Box(m, b, cx + c - l, yc - t1 / 2, cx + c, yc + t1 / 2, z1, z2);
    Box(m, b, cx + tw / 2, yc - t2 / 2, cx + c - tf, yc + t2 / 2, z1, z2);
}

// The bracket stands on the low Y side of a column whose H runs along X, so e is now measured
// along X from the flange on the low X side.
void Dxf_HColumnBracketYN(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                          float H, float tw, float tf, float e, float t1, float t2, float l,
                          float c) {
    Dxf_HColumnWebX(m, b, cx, cy, z1, z2, B, H, tw, tf);
    const float xc = cx - H / 2 + e;
    Box(m, b, xc - t1 / 2, cy - c + l, xc + t1 / 2, cy - c, z1, z2);
    Box(m, b, xc - t2 / 2, cy - tw / 2, xc + t2 / 2, cy - c + tf, z1, z2);
}

// Mirror image of Dxf_HColumnBracketYN: the outer end is at cy + c.
void Dxf_HColumnBracketYP(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                          float H, float tw, float tf, float e, float t1, float t2, float l,
                          float c) {
    Dxf_HColumnWebX(m, b, cx, cy, z1, z2, B, H, tw, tf);
    const float xc = cx - H / 2 + e;
    Box(m, b, xc - t1 / 2, cy + c - l, xc + t1 / 2, cy + c, z1, z2);
    Box(m, b, xc - t2 / 2, cy + tw / 2, xc + t2 / 2, cy + c - tf, z1, z2);
}

// ---------------------------------------------------------------- boxes, faces and beams

void Dxf_BoxCentred(DxfModel& m, int32_t b, float w, float d, float cx, float cy, float z1,
                    float z2) {
    Box(m, b, cx - w / 2, cy - d / 2, cx + w / 2, cy + d / 2, z1, z2);
}

void Dxf_FaceVB(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2,
                float z2) {
    // The height must be positive, so heights given in reverse order emit nothing; the negated
    // form also refuses values that are not numbers.
    if (!(z2 - z1 > 0) || PlanLength(x1, y1, x2, y2) == 0) return;
    Dxf_Face4B(m, b, x1, y1, z1, x1, y1, z2, x2, y2, z2, x2, y2, z1);
}

void Dxf_BeamRect(DxfModel& m, int32_t b, float w, float d, float x1, float y1, float z1, float x2,
                  float y2, float z2) {
    // Section coordinates with the origin at the middle of the top edge: sb goes across, sc from 0
    // down to -d. The line from P1 to P2 is therefore the beam's top centre line, not its axis.
    const std::array<float, 4> sb{-w / 2, w / 2, w / 2, -w / 2};
    const std::array<float, 4> sc{0, 0, -d, -d};
    Profile(m, b, sb, sc, x1, y1, z1, x2, y2, z2);
}

void Dxf_BeamH(DxfModel& m, int32_t b, float B, float H, float tw, float tf, float x1, float y1,
               float z1, float x2, float y2, float z2) {
    // The twelve corners go once around the H, starting at the top left. Entry i of sb belongs to
    // entry i of sc, so the two arrays must be changed together. With H = 300 and tf = 15 the web
    // lies between -15 and -285.
    const std::array<float, 12> sb{-B / 2, B / 2,  B / 2,  tw / 2,  tw / 2,  B / 2,
                                   B / 2,  -B / 2, -B / 2, -tw / 2, -tw / 2, -B / 2};
    const std::array<float, 12> sc{0,  0,  -tf,       -tf,       -(H - tf), -(H - tf),
                                   -H, -H, -(H - tf), -(H - tf), -tf,       -tf};
    Profile(m, b, sb, sc, x1, y1, z1, x2, y2, z2);
}

// The H lies on its side: the flanges stand at the two ends of the width H and are B deep, and the
// web runs level between them.
void Dxf_BeamHSide(DxfModel& m, int32_t b, float B, float H, float tw, float tf, float x1, float y1,
                   float z1, float x2, float y2, float z2) {
    const float h = H / 2, hi = H / 2 - tf;
    const std::array<float, 12> sb{-h, -hi, -hi, hi, hi, h, h, hi, hi, -hi, -hi, -h};
    // Upper and lower face of the web, which is centred at half the depth: B = 200 and tw = 10
    // give -95 and -105.
    const float a = -(B - tw) / 2, c = -(B + tw) / 2;
    const std::array<float, 12> sc{0, 0, a, a, 0, 0, -B, -B, c, c, -B, -B};
    Profile(m, b, sb, sc, x1, y1, z1, x2, y2, z2);
}

// ---------------------------------------------------------------- polygons and round solids

void Dxf_PolygonSlab(DxfModel& m, int32_t b, float t, std::span<const float> x,
                     std::span<const float> y, std::span<float> z, int n) {
    // The count is raised to 0 before the conversion because the argument is evaluated before
    // Holds can refuse a negative n.
    if (!Holds(x, y, static_cast<std::size_t>(std::max(n, 0)), z, n)) return;
    m.setRefNormal(0, 0, 1);
    Dxf_Polygon(m, b, x, y, z, n);
    // Up to a thickness of 20 the slab is its top face alone, and z is left unchanged.
    if (!(t > 20)) return;
    // Must come before the heights are lowered, since both functions read z as the top.
    SideFaces(
        m, b, x, y, n, [&](int i) { return z[i]; }, [&](int i) { return z[i] - t; });
    m.setRefNormal(0, 0, -1);
    // Changes the caller's array: after a slab thicker than 20 it holds the heights of the
    // underside.
    for (int i = 0; i < n; ++i) z[i] -= t;
    Dxf_Polygon(m, b, x, y, z, n);
}

// The first n heights are the bottom and the next n the top, so n = 4 uses z[0] to z[3] below and
// z[4] to z[7] above. Mode 1 adds the top face, 2 the bottom face and 3 both; other modes leave
// the ends open. The side faces are emitted in each case.
void Dxf_PolygonPrism(DxfModel& m, int32_t b, int16_t mode, std::span<const float> x,
                      std::span<const float> y, std::span<const float> z, int n) {
    if (!Holds(x, y, 2 * static_cast<std::size_t>(std::max(n, 0)), z, n)) return;
    // One hundred is taken off once, so 103 acts as 3.
    if (mode >= 100) mode = static_cast<int16_t>(mode - 100);
    const auto bottom = z.subspan(0, n);
    const auto top = z.subspan(n, n);
    if (mode == 1 || mode == 3) {
        m.setRefNormal(0, 0, 1);
        Dxf_Polygon(m, b, x, y, top, n);
    }
    if (mode == 2 || mode == 3) {
        m.setRefNormal(0, 0, -1);
        Dxf_Polygon(m, b, x, y, bottom, n);
    }
    SideFaces(
        m, b, x, y, n, [&](int i) { return top[i]; }, [&](int i) { return bottom[i]; });
}

// A bar whose bottom and top heights may differ between its ends. Corners 0 and 1 take the heights
// of P1, corners 2 and 3 those of P2; the long sides are 1 to 2 and 3 to 0.
void Dxf_BarBox(DxfModel& m, int32_t b, float w, float x1, float y1, float zb1, float zt1, float x2,
                float y2, float zb2, float zt2) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float s = std::hypot(dx, dy);
    if (!(s > 0)) return;
    float cx[4], cy[4];
    Dxf_BarCorners(cx, cy, x1, y1, x2, y2, w / 2, 0);
    float rx = -dy / s, ry = dx / s;
    // Probes one unit beside the middle of side 1 to 2. If that point is inside the outline, the
    // normal was pointing inwards and is reversed.
    const double px = (cx[1] + cx[2]) / 2.0 + rx, py = (cy[1] + cy[2]) / 2.0 + ry;
    if (geometry::Check_PointInPolygon(std::span<const float>(cx, 4), std::span<const float>(cy, 4),
                                       4, px, py, 0) > 0) {
        rx = -rx;
        ry = -ry;
    }
    m.setRefNormal(rx, ry, 0);
    Dxf_Face4(m, b, cx[1], cy[1], zb1, cx[1], cy[1], zt1, cx[2], cy[2], zt2, cx[2], cy[2], zb2);
    // A bar up to 20 wide is shown by the single face on side 1 to 2; a wider one also gets the
    // opposite side, both ends, the top and the bottom.
    if (w > 20) {
        m.setRefNormal(-rx, -ry, 0);
        Dxf_Face4(m, b, cx[3], cy[3], zb2, cx[3], cy[3], zt2, cx[0], cy[0], zt1, cx[0], cy[0], zb1);
        m.setRefNormal(-dx / s, -dy / s, 0);
        Dxf_Face4(m, b, cx[0], cy[0], zb1, cx[0], cy[0], zt1, cx[1], cy[1], zt1, cx[1], cy[1], zb1);
        m.setRefNormal(dx / s, dy / s, 0);
        Dxf_Face4(m, b, cx[2], cy[2], zb2, cx[2], cy[2], zt2, cx[3], cy[3], zt2, cx[3], cy[3], zb2);
        m.setRefNormal(0, 0, 1);
        Dxf_Face4(m, b, cx[0], cy[0], zt1, cx[1], cy[1], zt1, cx[2], cy[2], zt2, cx[3], cy[3], zt2);
        m.setRefNormal(0, 0, -1);
        Dxf_Face4(m, b, cx[0], cy[0], zb1, cx[1], cy[1], zb1, cx[2], cy[2], zb2, cx[3], cy[3], zb2);
    }
    m.clearRefNormal();
}

// With different heights this is a cone frustum of radius r1 at z1 and r2 at z2. With equal
// heights it is a whole sphere of radius r2 centred at z1, and r1, t and n have no effect.
void Dxf_SphereFrustum(DxfModel& m, int32_t b, float r2, float r1, float t, float cx, float cy,
                       float z1, float z2, int16_t n) {
    if (n <= 0) n = 20;
    if (z1 == z2) {
        constexpr float kDeg = kPi / 180;
        std::array<P2, 37> prev{}, cur{};
        float prevZ = 0;
        // Nineteen rings from the lower to the upper pole in steps of 10 degrees, each joined to
        // the one before by 36 faces, 648 in all. At k = 9 the ring is the equator with the full
        // radius r2. At the poles the radius is practically 0 and the faces narrow to triangles.
        for (int k = 0; k <= 18; ++k) {
            const float phi = (-90.f + 10.f * k) * kDeg;
            const float rr = r2 * std::cos(phi);
            const float zz = z1 + r2 * std::sin(phi);
            // The ring's first point is computed again at 360 degrees, so that j + 1 stays valid
            // for the last face and closes the seam.
            for (int j = 0; j <= 36; ++j) {
                const float th = 10.f * j * kDeg;
                cur[j] = {cx + rr * std::cos(th), cy + rr * std::sin(th)};
            }
            if (k > 0) {
                for (int j = 0; j < 36; ++j)
                    Dxf_Face4(m, b, prev[j].x, prev[j].y, prevZ, prev[j + 1].x, prev[j + 1].y,
                              prevZ, cur[j + 1].x, cur[j + 1].y, zz, cur[j].x, cur[j].y, zz);
            }
            prev = cur;
            prevZ = zz;
        }
        return;
    }
    const float alpha = kTwoPi / n;
    auto P = [&](float r, float th) { return P2{cx + r * std::cos(th), cy + r * std::sin(th)}; };
    for (int j = 1; j <= n; ++j) {
        const float a = alpha * static_cast<float>(j - 1), e = a + alpha;
        const P2 o1a = P(r1, a), o2a = P(r2, a), o2b = P(r2, e), o1b = P(r1, e);
        Dxf_Face4(m, b, o1a.x, o1a.y, z1, o2a.x, o2a.y, z2, o2b.x, o2b.y, z2, o1b.x, o1b.y, z1);
        // With a wall thickness the solid is a tube: an inner wall, listed in the opposite order
        // to the outer one, and a ring at each end. Without it the ends are closed by triangles
        // from the centre.
        if (t > 0) {
            const P2 i1a = P(r1 - t, a), i1b = P(r1 - t, e), i2b = P(r2 - t, e), i2a = P(r2 - t, a);
            Dxf_Face4(m, b, i1a.x, i1a.y, z1, i1b.x, i1b.y, z1, i2b.x, i2b.y, z2, i2a.x, i2a.y, z2);
            Dxf_Face4(m, b, o2a.x, o2a.y, z2, o2b.x, o2b.y, z2, i2b.x, i2b.y, z2, i2a.x, i2a.y, z2);
            Dxf_Face4(m, b, o1b.x, o1b.y, z1, o1a.x, o1a.y, z1, i1a.x, i1a.y, z1, i1b.x, i1b.y, z1);
        } else {
            Dxf_FaceH3(m, b, cx, cy, o2a.x, o2a.y, o2b.x, o2b.y, z2);
            Dxf_FaceH3(m, b, cx, cy, o1a.x, o1a.y, o1b.x, o1b.y, z1);
        }
    }
}

// ---------------------------------------------------------------- pipe frames and bands

void Dxf_ScaffoldFrame(DxfModel& m, int32_t b, bool thin, float x1, float y1, float bottom,
                       float x2, float y2, float top) {
    float L;
    P2 u, n;
    const float h = top - bottom;
    if (!(h > 0) || !Frame(x1, y1, x2, y2, L, u, n)) return;
    const P2 p1{x1, y1}, p2{x2, y2};
    PipeP(m, b, 25, p1, top, p2, top, 5);
    // The two posts stand 100 above the top rail. These three pipes are common to frames of all
    // heights.
    PipeP(m, b, 25, p1, bottom, p1, top + 100, 5);
    PipeP(m, b, 25, p2, bottom, p2, top + 100, 5);
    const float r = thin ? 20.f : 0.f;
    // A low frame has one lower rail and, when wider than 600, a short post from its middle to the
    // top rail. At h = 400 the rail lies 305 below the top, 95 above the bottom; at h = 775 it
    // lies 425 below, 350 above the bottom.
    if (h <= 775) {
        const float drop = h <= 425 ? 305.f : 425.f;
        PipeP(m, b, r, p1, top - drop, p2, top - drop, 5);
        if (L > 600) {
            const P2 pm = 0.5f * (p1 + p2);
            PipeP(m, b, r, pm, top - drop, pm, top, 5);
        }
        return;
    }
    // The depth of the inner legs goes by height class, and each class keeps it above the frame's
    // bottom: h = 1250 takes 1225 and leaves 25.
    const float Y = h <= 1200 ? 700.f : (h <= 1450 ? 1225.f : 1500.f);
    // Each inner leg starts 200 in from its post at the top and ends 100 in at depth Y, where a
    // short level pipe ties it to the post. The last pipe joins the two legs 150 below the top.
    PipeP(m, b, r, p1 + 200 * u, top, p1 + 100 * u, top - Y, 5);
    PipeP(m, b, r, p2 - 200 * u, top, p2 - 100 * u, top - Y, 5);
    PipeP(m, b, r, p1, top - Y, p1 + 100 * u, top - Y, 5);
    PipeP(m, b, r, p2, top - Y, p2 - 100 * u, top - Y, 5);
    PipeP(m, b, r, p1 + 200 * u, top - 150, p2 - 200 * u, top - 150, 5);
}

// Braces one bay on two parallel faces starting at A and B; (dx, dy) times span leads to the far
// end. nearFace switches the face at A alone, while the face at B is braced in either case.
void Dxf_BayBraces(DxfModel& m, int32_t b, bool nearFace, bool thick, float span, float height,
                   float z0, float xA, float yA, float xB, float yB, float dx, float dy) {
    const float r = thick ? 10.f : 5.f;
    const P2 A{xA, yA}, B{xB, yB}, D{dx * span, dy * span};
    if (span >= 900) {
        // Crossed diagonals keep 300 clear of both ends of the height, except in bays lower than
        // 800: with z0 = 0 and a height of 1700 they run between 300 and 1400.
        const float i = height < 800 ? 0.f : 300.f;
        const float z1 = z0 + i, z2 = z0 + height - i;
        if (nearFace) {
            PipeP(m, b, r, A, z1, A + D, z2, 6);
            PipeP(m, b, r, A, z2, A + D, z1, 6);
        }
        PipeP(m, b, r, B, z1, B + D, z2, 6);
        PipeP(m, b, r, B, z2, B + D, z1, 6);
    } else if (height > 1200) {
        // A bay narrower than 900 gets two level rails in place of the diagonals, and none when it
        // is 1200 high or less.
        for (const float zr : {z0 + 500, z0 + 1100}) {
            if (nearFace) PipeP(m, b, r, A, zr, A + D, zr, 6);
            PipeP(m, b, r, B, zr, B + D, zr, 6);
        }
    }
}

void Dxf_Walkway(DxfModel& m, int32_t b, bool guard, float W, float x1, float y1, float x2,
                 float y2, float z) {
    float L;
    P2 u, n;
    if (!Frame(x1, y1, x2, y2, L, u, n)) return;
    const P2 p1{x1, y1}, p2{x2, y2};
    PrismP(m, b, W, 50, p1, z, p2, z);
    if (!guard) return;
    // Both edges get a board and a pipe above it, moved from the centre line by half the width
    // along the normal.
    for (const float side : {-1.f, 1.f}) {
        const P2 e = (side * W / 2) * n;
        PrismP(m, b, 20, 200, p1 + e, z + 100, p2 + e, z + 100);
        PipeP(m, b, 20, p1 + e, z + 200, p2 + e, z + 200, 6);
    }
}

void Dxf_Handrail3(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float x3,
                   float y3, float z) {
    float L;
    P2 u, n;
    // The railing starts 450 along the first leg, and its first post stands at that shifted point.
    // Both rails, at 450 and 950, follow the two legs round P2.
    if (!Frame(x1, y1, x2, y2, L, u, n) || L <= 10) return;
    const P2 p1 = P2{x1, y1} + 450 * u, p2{x2, y2}, p3{x3, y3};
    PipeP(m, b, 20, p1, z + 450, p2, z + 450, 6);
    PipeP(m, b, 20, p1, z + 950, p2, z + 950, 6);
    PipeP(m, b, 20, p2, z + 450, p3, z + 450, 6);
    PipeP(m, b, 20, p2, z + 950, p3, z + 950, 6);
    for (const P2 p : {p1, p2, p3}) PipeP(m, b, 20, p, z, p, z + 950, 6);
    // The board and the pipe above it are placed along the second leg alone.
    PrismP(m, b, 20, 200, p2, z + 100, p3, z + 100);
    PipeP(m, b, 20, p2, z + 200, p3, z + 200, 6);
}

void Dxf_EndGuard(DxfModel& m, int32_t b, float W, float x1, float y1, float x2, float y2, float d,
                  float z) {
    float L;
    P2 u, n;
    if (!Frame(x1, y1, x2, y2, L, u, n) || L <= 10) return;
    // The guard stands across the path at distance d from P1, centred on the path's line.
    const P2 C = P2{x1, y1} + d * u;
    // The rails stop 200 short of each edge: W = 1000 gives k = 300, so they run from -300 to 300
    // and are closed by uprights there. The posts that reach the floor stand at -200 and 200, and
    // the board below takes the full width.
    const float k = W / 2 - 200;
    PipeP(m, b, 20, C - k * n, z + 950, C + k * n, z + 950, 6);
    PipeP(m, b, 20, C - k * n, z + 450, C + k * n, z + 450, 6);
    PipeP(m, b, 20, C - k * n, z + 450, C - k * n, z + 950, 6);
    PipeP(m, b, 20, C + k * n, z + 450, C + k * n, z + 950, 6);
    PipeP(m, b, 20, C - 200 * n, z, C - 200 * n, z + 950, 6);
    PipeP(m, b, 20, C + 200 * n, z, C + 200 * n, z + 950, 6);
    const P2 h = (W / 2) * n;
    PrismP(m, b, 20, 200, C - h, z + 100, C + h, z + 100);
    PipeP(m, b, 20, C - h, z + 200, C + h, z + 200, 6);
}

void Dxf_SpanBraces(DxfModel& m, int32_t b, float /*unused*/, float top, float W, float x1,
                    float y1, float z, float x2, float y2, int count, std::span<const float> s,
                    std::span<const float> e, std::span<const float> zs) {
    float L;
    P2 u, n;
    // Braces are 1800 high, so nothing is emitted where that height does not fit below `top`.
    if (z + 1800 > top || !Frame(x1, y1, x2, y2, L, u, n)) return;
    // The count is limited to the shortest of the three arrays, and a negative one gives no spans.
    const std::size_t spans =
        std::min({static_cast<std::size_t>(std::max(count, 0)), s.size(), e.size(), zs.size()});
    const P2 p1{x1, y1}, o = (W / 2) * n;
    for (std::size_t i = 0; i < spans; ++i) {
        const P2 a = p1 + s[i] * u, c = p1 + e[i] * u;
        const float zb = z + zs[i];
        const P2 pm = 0.5f * (a + c);
        P2 p = pm, q = pm;
        // Two braces descend from the span's ends. In a span of up to 1800 they meet at the
        // middle; in a longer one their feet stand 900 to each side of it. A span from 0 to 2400
        // has its feet at 300 and 2100.
        if (e[i] - s[i] > 1800) {
            p = pm - 900 * u;
            q = pm + 900 * u;
        }
        PipeP(m, b, 20, a - o, zb + 1800, p - o, zb, 6);
        PipeP(m, b, 20, c - o, zb + 1800, q - o, zb, 6);
        PipeP(m, b, 20, a + o, zb + 1800, p + o, zb, 6);
        PipeP(m, b, 20, c + o, zb + 1800, q + o, zb, 6);
    }
}

void Dxf_Cylinder(DxfModel& m, int32_t b, float D, float cx, float cy, float z1, float z2,
                  int16_t k) {
    if (k < 3) return;
    // Fewer than three sides enclose no area and are refused above; more than 100 are cut to 100.
    k = std::min<int16_t>(k, 100);
    const float alpha = kTwoPi / k;
    std::vector<float> x(k), y(k);
    // Corners start one step round from direction 0: with k = 4 they lie at 90, 180, 270 and 360
    // degrees.
    for (int j = 1; j <= k; ++j) {
        x[j - 1] = cx + (D / 2) * std::cos(j * alpha);
        y[j - 1] = cy + (D / 2) * std::sin(j * alpha);
    }
    Dxf_Extrude(m, b, x, y, k, z1, z2);
}

void Dxf_WallEnds(DxfModel& m, int32_t b, bool first, float t, float h, float z0, float x1,
                  float y1, float x2, float y2, float dx, float dy) {
    float L;
    P2 u, n;
    if (!Frame(x1, y1, x2, y2, L, u, n)) return;
    m.setRefNormal(u.x, u.y, 0);
    // The wall's thickness as a vector; each end face spans from the given point to that point
    // moved by it. `first` switches the face at P1, and the face at P2 is emitted in either case.
    const P2 o{dx * t, dy * t};
    auto face = [&](P2 p) {
        const P2 q = p + o;
        Dxf_Face4B(m, b, p.x, p.y, z0, p.x, p.y, z0 + h, q.x, q.y, z0 + h, q.x, q.y, z0);
    };
    if (first) face({x1, y1});
    face({x2, y2});
    m.clearRefNormal();
}

void Dxf_Band(DxfModel& m, int32_t b, float W, float x1, float y1, float x2, float y2, float z) {
    float L;
    P2 u, n;
    if (!Frame(x1, y1, x2, y2, L, u, n)) return;
    m.setRefNormal(0, 0, 1);
    const P2 w = (W / 2) * n, p1{x1, y1}, p2{x2, y2};
    // Left and right of P1, then right and left of P2, which is counter-clockwise seen from above
    // and agrees with the upward normal.
    const P2 a = p1 + w, c = p1 - w, d = p2 - w, e = p2 + w;
    Dxf_Face4B(m, b, a.x, a.y, z, c.x, c.y, z, d.x, d.y, z, e.x, e.y, z);
    m.clearRefNormal();
}

// Builds a net of thin pipes. With Syu 2 it is a single strand between two points, otherwise a
// grid over the parallelogram that points 1, 2 and 3 span. Both hang by R at the middle, and R = 0
// leaves them straight.
void Dxf_Mesh(DxfModel& m, int32_t b, float R, const document::CranePartData& part) {
    using view3d::models::OneBasedCount;
    using view3d::models::RoundCount;
    const int32_t have =
        std::min({OneBasedCount(part.X), OneBasedCount(part.Y), OneBasedCount(part.Z)});
    auto member = [&](float xa, float ya, float za, float xb, float yb, float zb) {
        Dxf_Pipe(m, b, false, 2, xa, ya, za, xb, yb, zb, int16_t{6});
    };
    // Height of the sag at plan distance d from the centre: below hc on the sphere of radius rho.
    auto sag = [](double hc, double rho, double d) {
        // The absolute value keeps the root real where d is larger than rho.
        return hc - std::sqrt(std::abs(rho * rho - d * d));
    };
    if (part.Syu == 2) {
        if (have < 2) return;
        const float x1 = part.X(1), y1 = part.Y(1), x2 = part.X(2), y2 = part.Y(2);
        const double L = PlanLength(x1, y1, x2, y2);
        const int32_t N = RoundCount(L / 300);
        if (!(L > 0) || !std::isfinite(L) || N < 1) return;
        const double bz = part.Z(1), cz = part.Z(2);
        const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0, r0 = L / 2;
        // R is the depth of the sag, not a radius. The arc passes through both ends at height bz
        // and through bz - R at the middle. With R = 100 and r0 = 1000 the centre lies 4950 above
        // bz and rho is 5050, so the middle comes to 4950 - 5050 = -100.
        const double hc = R != 0 ? bz - R + (double(R) * R + r0 * r0) / (2.0 * R) : bz;
        const double rho = std::hypot(r0, bz - hc);
        if (!std::isfinite(rho + cz)) return;
        float px = x1, py = y1, pz = 0;
        for (int32_t i = 0; i <= N; ++i) {
            const double f = double(i) / N;
            const double x = x1 + f * (x2 - x1), y = y1 + f * (y2 - y1);
            // The sag is computed as if both ends were at bz; the share f of the height difference
            // is then added, so the strand ends at cz.
            const double h =
                (R == 0 ? bz : sag(hc, rho, std::hypot(x - mx, y - my))) + f * (cz - bz);
            if (i > 0)
                member(px, py, pz, static_cast<float>(x), static_cast<float>(y),
                       static_cast<float>(h));
            px = static_cast<float>(x);
            py = static_cast<float>(y);
            pz = static_cast<float>(h);
        }
        return;
    }
    // The grid needs a third point. The fourth corner is not read: it follows as P1 + (P3 - P2).
    if (have < 3) return;
    const double x1 = part.X(1), y1 = part.Y(1), x3 = part.X(3), y3 = part.Y(3);
    const double ax = part.X(2) - x1, ay = part.Y(2) - y1;
    const double ex = x3 - part.X(2), ey = y3 - part.Y(2);
    const double la = std::hypot(ax, ay), le = std::hypot(ex, ey);
    if (!(la > 0) || !(le > 0) || !std::isfinite(la + le)) return;
    // Each direction is cut to kMaxMeshSide so that the grid stays bounded.
    const int32_t N1 = std::min(RoundCount(la / 200), kMaxMeshSide);
    const int32_t N2 = std::min(RoundCount(le / 200), kMaxMeshSide);
    if (N1 < 1 || N2 < 1) return;
    // The rise per unit of distance from the line P1P2; Z(2) is not used. A rise of 500 over an
    // edge of 2000 gives 0.25, so a node 1000 from that line is raised by 250.
    const double z1 = part.Z(1), slope = (part.Z(3) - z1) / le;
    // The sag is centred on the middle of the diagonal from P1 to P3, and half that diagonal is
    // the distance at which it reaches 0.
    const double mx = (x1 + x3) / 2, my = (y1 + y3) / 2, r0 = std::hypot(x1 - mx, y1 - my);
    const double hc = R != 0 ? z1 - R + (double(R) * R + r0 * r0) / (2.0 * R) : z1;
    const double rho = std::hypot(r0, z1 - hc);
    if (!std::isfinite(rho + slope)) return;
    const double x2 = part.X(2), y2 = part.Y(2);
    // All nodes lie in one array, row after row, with N2 + 1 nodes in each row; `at` must use the
    // same row length.
    std::vector<std::array<float, 3>> grid(static_cast<std::size_t>(N1 + 1) * (N2 + 1));
    auto at = [&](int32_t i, int32_t j) -> std::array<float, 3>& {
        return grid[static_cast<std::size_t>(i) * (N2 + 1) + j];
    };
    for (int32_t i = 0; i <= N1; ++i)
        for (int32_t j = 0; j <= N2; ++j) {
            const double x = x1 + double(i) / N1 * ax + double(j) / N2 * ex;
            const double y = y1 + double(i) / N1 * ay + double(j) / N2 * ey;
            const double base = R == 0 ? z1 : sag(hc, rho, std::hypot(x - mx, y - my));
            const double h = base + geometry::Get_PointLineDistance(x, y, x1, y1, x2, y2) * slope;
            at(i, j) = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(h)};
        }
    for (int32_t i = 0; i <= N1; ++i)
        for (int32_t j = 0; j <= N2; ++j) {
            // Each node is joined to its predecessor in both directions, so every mesh side is
            // emitted once. N1 = 2 and N2 = 3 give 2 * 4 + 3 * 3 = 17 pipes.
            const auto& p = at(i, j);
            if (i > 0) {
                const auto& q = at(i - 1, j);
                member(q[0], q[1], q[2], p[0], p[1], p[2]);
            }
            if (j > 0) {
                const auto& q = at(i, j - 1);
                member(q[0], q[1], q[2], p[0], p[1], p[2]);
            }
        }
}

// ---- Sloped deck

namespace {

// The plan direction of (dx, dy) and its length; (0, 0) for a null vector.
struct PlanDirection {
    float x = 0, y = 0, length = 0;
};
PlanDirection PlanUnit(float dx, float dy) {
    PlanDirection u;
    u.length = static_cast<float>(std::hypot(double(dx), double(dy)));
    // A vector without length keeps the zero direction, so offsets along it vanish instead of
    // becoming invalid.
    if (u.length > 0) {
        u.x = dx / u.length;
        u.y = dy / u.length;
    }
    return u;
}

// Rods across a deck are cut to this many, as the meshes are.
constexpr int32_t kMaxDeckRods = 10000;

}  // namespace

// Emits a deck of three or four corners with its frame, its supports and, for four corners, the
// joists, diagonals and rods. Mode 1 puts the props below the deck, any other mode puts hangers
// above it. Other corner counts, or arrays shorter than the count, emit nothing.
void Dxf_OutSlopeDeck(DxfModel& m, int32_t b, const DxfSlopeDeckData& d) {
    const std::size_t corners = std::min({d.X.size(), d.Y.size(), d.Z.size()});
    if (d.PointNum < 3 || d.PointNum > 4 || corners < static_cast<std::size_t>(d.PointNum)) return;
    auto P = [&](int i) { return PointXYZ{d.X[i - 1], d.Y[i - 1], d.Z[i - 1]}; };
    auto mid = [](const PointXYZ& p, const PointXYZ& q) {
        return PointXYZ{(p.X + q.X) / 2, (p.Y + q.Y) / 2, (p.Z + q.Z) / 2};
    };
    auto bar = [&](const PointXYZ& p, const PointXYZ& q) {
        Dxf_Prism(m, b, true, 50, 50, p.X, p.Y, p.Z, q.X, q.Y, q.Z);
    };
    const bool below = d.Mode == 1;
    // The drop in height over 200 measured along the slope: an angle of 30 degrees gives 100.
    // Supports end about that far below the outer edge, as they stop 200 short of it.
    const float drop = 200 * std::sin(static_cast<float>(d.Angle) * kPi / 180);
    // A prop from 1700 below (or a hanger from 3400 above) the height z0 at (x, y) to `to`, and
    // the post at (x, y) from 1900 to 1500 below (or from 3200 to 3600 above) z0.
    auto prop = [&](float x, float y, float z0, const PointXYZ& to) {
        bar({x, y, below ? z0 - 1700 : z0 + 3400}, to);
    };
    auto post = [&](float x, float y, float z0) {
        if (below)
            bar({x, y, z0 - 1900}, {x, y, z0 - 1500});
        else
            bar({x, y, z0 + 3200}, {x, y, z0 + 3600});
    };
    const PointXYZ p1 = P(1), p2 = P(2), p3 = P(3);

    // The triangular deck fans out from P1: all its supports start at that corner's plan position
    // and it has one post.
    if (d.PointNum == 3) {
        const float xs[3] = {p1.X, p2.X, p3.X}, ys[3] = {p1.Y, p2.Y, p3.Y},
                    zs[3] = {p1.Z, p2.Z, p3.Z};
        Dxf_Polygon(m, b, xs, ys, zs, 3);
        bar(p1, p2);
        bar(p1, p3);
        // The middle of the outer edge in plan, but at the height of P2.
        const PointXYZ M{(p2.X + p3.X) / 2, (p2.Y + p3.Y) / 2, p2.Z};
        bar(p1, M);
        bar(mid(p1, p2), mid(p1, p3));
        const PlanDirection away = PlanUnit(M.X - p1.X, M.Y - p1.Y);
        // The edge member is a prism pushed just 50 outwards, with the edge's length plus 50 as
        // its width: an edge of 3000 gives a prism 3050 wide and 50 long.
        Dxf_Prism(m, b, true, geometry::Get_Length3D(p3.X - p2.X, p3.Y - p2.Y, p3.Z - p2.Z) + 50,
                  50, M.X, M.Y, M.Z, M.X + 50 * away.x, M.Y + 50 * away.y, M.Z);
        for (const PointXYZ& t : {p2, p3, M}) {
            const PlanDirection u = PlanUnit(t.X - p1.X, t.Y - p1.Y);
            prop(p1.X, p1.Y, p1.Z, {t.X - 200 * u.x, t.Y - 200 * u.y, t.Z - drop});
        }
        post(p1.X, p1.Y, p1.Z);
        return;
    }

    const PointXYZ p4 = P(4);
    const PlanDirection along = PlanUnit(p2.X - p1.X, p2.Y - p1.Y);   // P1 → P2
    const PlanDirection across = PlanUnit(p3.X - p2.X, p3.Y - p2.Y);  // P2 → P3
    const float offX = p3.X - p2.X, offY = p3.Y - p2.Y;
    // The plate takes its heights from P1 and P3 alone, so the edges P1P2 and P3P4 are treated as
    // level.
    const PointXYZ m12{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2, p1.Z};
    const PointXYZ m34{(p3.X + p4.X) / 2, (p3.Y + p4.Y) / 2, p3.Z};
    Dxf_Prism(m, b, true, along.length, 10, m12.X, m12.Y, m12.Z, m34.X, m34.Y, m34.Z);
    bar(p1, p4);
    bar(p2, p3);
    Dxf_Prism(m, b, true,
              static_cast<float>(Dxf_Length3D(p2.X - p1.X, p2.Y - p1.Y, p2.Z - p1.Z)) + 50, 50,
              m34.X, m34.Y, m34.Z, m34.X + 50 * across.x, m34.Y + 50 * across.y, m34.Z);
    // Joist i starts at A (at Z1) on P1P2 and ends at A + (P3 − P2) (at Z3); its middle is at
    // the deck's mid-height.
    auto start = [&](float di) { return PointXYZ{p1.X + di * along.x, p1.Y + di * along.y, p1.Z}; };
    auto end = [&](const PointXYZ& a) { return PointXYZ{a.X + offX, a.Y + offY, p3.Z}; };
    auto middle = [&](const PointXYZ& a) {
        return PointXYZ{a.X + offX / 2, a.Y + offY / 2, (p1.Z + p3.Z) / 2};
    };
    const int joists =
        std::min<int>(std::max<int>(d.JoistNum, 0), static_cast<int>(d.Joist.size()));
    PointXYZ before{};
    for (int i = 1; i <= joists; ++i) {
        const float di = d.Joist[i - 1];
        const PointXYZ a = start(di);
        bar(a, end(a));
        // The support stops 200 short of the outer edge in plan and ends 50 lower than in the
        // triangular deck.
        const float reach = across.length - 200;
        prop(a.X, a.Y, p1.Z, {a.X + reach * across.x, a.Y + reach * across.y, p3.Z - drop - 50});
        post(a.X, a.Y, p1.Z);
        // Between this joist and the one before, two diagonals meet at the middle of one of
        // them, from the ends of the other: of this joist for odd i, of the one before for even.
        if (i >= 2 && di > 500) {
            // The diagonals therefore always meet on an odd joist: i = 2 uses the middle of joist
            // 1, while i = 3 and i = 4 both use joist 3. The limit of 500 applies to the joist's
            // distance from P1, not to the gap between the two.
            const PointXYZ& from = i % 2 == 1 ? before : a;
            const PointXYZ& to = i % 2 == 1 ? a : before;
            bar(from, middle(to));
            bar(middle(to), end(from));
        }
        before = a;
    }
    // The rods are spread up to the last joist listed, or over the whole edge when there is none.
    const float g = joists > 0 ? d.Joist[joists - 1] : along.length;
    if (!std::isfinite(g)) return;
    // A half goes to the even number.
    const float k = std::min(std::nearbyint(g / 300), static_cast<float>(kMaxDeckRods));
    if (!(k >= 2)) return;
    // Rods stand between the intervals, not at their outer ends: 6 intervals over 1800 give five
    // positions, 300 to 1500. Each position has a pair of rods, 15 above and 15 below the joists'
    // centre line.
    for (int32_t j = 1; j < static_cast<int32_t>(k); ++j) {
        const PointXYZ a = start(static_cast<float>(j) * g / k);
        const PointXYZ e = end(a);
        for (const float dz : {15.0f, -15.0f})
            Dxf_Pipe(m, b, true, 5, a.X, a.Y, a.Z + dz, e.X, e.Y, e.Z + dz, int16_t{6});
    }
}

}  // namespace plenova::exports::dxf
