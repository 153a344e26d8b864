/*
 * Builds pipes, cones, prisms, beams, bars and boxes out of DXF faces. Most solids along a line
 * make an Axis from their two end points, place the corners of a cross section at both ends with
 * it, join neighbouring corners by side faces and pass the end rings on as polygons. Solids too
 * thin to show as a body shrink to a strip or a single line. The reference normal in the model is
 * shared by all of them: it is set ahead of the face it orients and cleared afterwards, so a
 * caller must set its own again.
 */
#include "export/dxf/dxf_solids.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/dxf/dxf_faces.h"
#include "export/dxf/dxf_polygons.h"

namespace plenova::exports::dxf {

namespace {

constexpr float kPi = 3.141593f;

using P = PointXYZ;

P Add(P a, P b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
P Scale(P a, float s) {
    return {a.X * s, a.Y * s, a.Z * s};
}
P Neg(P a) {
    return {-a.X, -a.Y, -a.Z};
}

// The axis of a solid and its cross frame.
struct Axis {
    // u is the unit axis, while d keeps its full length. e1 is level and square to u, e2 is u ×
    // e1. For an axis along +X, e1 is +Y and e2 is +Z, so section offsets read as across and up.
    P p1, d, u, e1, e2;
    float len = 0;

    Axis(float x1, float y1, float z1, float x2, float y2, float z2) {
        p1 = {x1, y1, z1};
        d = {x2 - x1, y2 - y1, z2 - z1};
        len = static_cast<float>(
            std::sqrt(double(d.X) * d.X + double(d.Y) * d.Y + double(d.Z) * d.Z));
        // Equal end points give no direction. The frame is not worked out, so a caller must test
        // len before using u, e1 or e2.
        if (len == 0) return;
        u = {d.X / len, d.Y / len, d.Z / len};
        const float h = static_cast<float>(std::sqrt(double(u.X) * u.X + double(u.Y) * u.Y));
        // An upright axis has no level part to turn, and dividing by h = 0 must be avoided, so +Y
        // is taken as e1.
        e1 = h == 0 ? P{0, 1, 0} : P{-u.Y / h, u.X / h, 0};
        e2 = {-u.Z * e1.Y, u.Z * e1.X, h};
    }
    // p1 + a·e1 + b·e2 (+ the axis when `far`).
    P at(float a, float b, bool far) const {
        P q = Add(Add(p1, Scale(e1, a)), Scale(e2, b));
        return far ? Add(q, Scale(u, len)) : q;
    }
    // A direction without the start point, for normals; the result has length 1 only when (a, b)
    // has.
    P dir(float a, float b) const { return Add(Scale(e1, a), Scale(e2, b)); }
};

// The end comes from the caller's own coordinates instead of p1 + u·len, which keeps it free of
// rounding.
void Line(DxfModel& m, int32_t b, const Axis& ax, float x2, float y2, float z2) {
    m.Dxf_LineVertex(b, 1, ax.p1.X, ax.p1.Y, ax.p1.Z);
    m.Dxf_LineVertex(b, 2, x2, y2, z2);
}

void Face4(DxfModel& m, int32_t b, const P& a, const P& c, const P& d, const P& e) {
    Dxf_Face4(m, b, a.X, a.Y, a.Z, c.X, c.Y, c.Z, d.X, d.Y, d.Z, e.X, e.Y, e.Z);
}

// Holds for the faces that follow until it is set anew or cleared.
void SetRef(DxfModel& m, const P& n) {
    m.setRefNormal(n.X, n.Y, n.Z);
}

// Takes a ring of any size: the coordinates are parted into three lists for Dxf_Polygon, which
// picks face, fan or cut and keeps the reference set here.
void PolygonOf(DxfModel& m, int32_t b, const std::vector<P>& ring) {
    std::vector<float> x, y, z;
    for (const P& p : ring) {
        x.push_back(p.X);
        y.push_back(p.Y);
        z.push_back(p.Z);
    }
    Dxf_Polygon(m, b, x, y, z, static_cast<int>(ring.size()));
}

// Corner offsets (r·cos θi, r·sin θi) of a ring of n corners, θi = a·i, i = 1..n.
struct Ring {
    std::vector<float> c, s;  // cos θi, sin θi rounded to single
    explicit Ring(int n) {
        const float a = static_cast<float>(2.0 * kPi / n);
        // Counting starts at 1, so the first corner is one step round and the last comes back to θ
        // = 2π. With 4 corners they lie at 90°, 180°, 270° and 360°.
        for (int i = 1; i <= n; ++i) {
            const float t = a * static_cast<float>(i);
            c.push_back(static_cast<float>(std::cos(double(t))));
            s.push_back(static_cast<float>(std::sin(double(t))));
        }
    }
    std::vector<P> corners(const Axis& ax, float r, bool far) const {
        std::vector<P> out;
        for (std::size_t i = 0; i < c.size(); ++i)
            out.push_back(ax.at(static_cast<float>(double(r) * c[i]),
                                static_cast<float>(double(r) * s[i]), far));
        return out;
    }
};

// End caps of a ring solid with n ≥ 3 corners; the references are set only when `oriented`.
void RingCaps(DxfModel& m, int32_t b, const Axis& ax, const std::vector<P>& A,
              const std::vector<P>& B, bool oriented) {
    const int n = static_cast<int>(A.size());
    const P near = Neg(ax.u), far = ax.u;
    const P p2 = Add(ax.p1, ax.d);
    auto ref = [&](const P& r) {
        if (oriented) SetRef(m, r);
    };
    if (n == 3 || n == 4) {
        ref(near);
        // A triangle repeats its first corner as the fourth.
        Face4(m, b, A[0], A[1], A[2], A[n == 3 ? 0 : 3]);
        ref(far);
        Face4(m, b, B[0], B[1], B[2], B[n == 3 ? 0 : 3]);
    } else if (n % 2 == 0) {
        // Each quad spans the centre and two ring steps, which halves the face count. For n = 6
        // the quads use corners 0-1-2, 2-3-4 and 4-5-0, and j wraps the last one round. An odd
        // ring would leave one step over, so it goes out as a polygon.
        for (int i = 2; i <= n; i += 2) {
            const int j = i % n + 1;
            ref(near);
            Face4(m, b, ax.p1, A[i - 2], A[i - 1], A[j - 1]);
            ref(far);
            Face4(m, b, p2, B[i - 2], B[i - 1], B[j - 1]);
        }
    } else {
        ref(near);
        PolygonOf(m, b, A);
        ref(far);
        PolygonOf(m, b, B);
    }
}

}  // namespace

// Draws a tube of radius r as flat sides around the axis. `sides` is read and written: thin pipes
// lower or replace the caller's number, and the caller sees the value used.
void Dxf_Pipe(DxfModel& m, int32_t b, bool caps, float r, float x1, float y1, float z1, float x2,
              float y2, float z2, int16_t& sides) {
    // Cleared before the early returns, so that even a pipe of no length or one drawn as a line
    // leaves no old reference behind.
    m.clearRefNormal();
    const Axis ax(x1, y1, z1, x2, y2, z2);
    if (ax.len == 0) return;
    if (r <= 1) {
        Line(m, b, ax, x2, y2, z2);
        return;
    }
    // Up to radius 2 the pipe becomes a flat strip, up to 5 a three-sided tube, whatever number
    // was asked for.
    if (r <= 2) {
        sides = 2;
    } else if (r <= 5) {
        sides = 3;
    }
    const int n = sides;
    if (n < 2) return;
    const Ring ring(n);
    const std::vector<P> A = ring.corners(ax, r, false);
    const std::vector<P> B = ring.corners(ax, r, true);
    if (n == 2) {
        SetRef(m, ax.dir(ring.c[0], ring.s[0]));
        Face4(m, b, A[0], B[0], B[1], A[1]);
    } else {
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            // The direction of corner i serves as reference for the side from i to i + 1. It is
            // off the side's true normal by half a step, at most 60° with three sides, so it still
            // points outward.
            SetRef(m, ax.dir(ring.c[i], ring.s[i]));
            Face4(m, b, A[i], B[i], B[j], A[j]);
        }
        if (caps) RingCaps(m, b, ax, A, B, true);
    }
    m.clearRefNormal();
}

// Joins a ring of radius r1 to one of radius r2. With r2 = 0 the far corners fall together in the
// tip. No reference is set for any face, so the order of the corners alone decides their facing.
void Dxf_Cone(DxfModel& m, int32_t b, bool caps, float r1, float x1, float y1, float z1, float r2,
              float x2, float y2, float z2, int16_t sides) {
    m.clearRefNormal();
    const Axis ax(x1, y1, z1, x2, y2, z2);
    if (ax.len == 0) return;
    // Only the start radius is tested: a cone that starts at 20 or less is drawn as its axis,
    // however wide its far end.
    if (r1 <= 20) {
        Line(m, b, ax, x2, y2, z2);
        return;
    }
    const int n = sides;
    if (n < 2) return;
    const Ring ring(n);
    const std::vector<P> A = ring.corners(ax, r1, false);
    const std::vector<P> B = ring.corners(ax, r2, true);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Face4(m, b, A[i], B[i], B[j], A[j]);
    }
    if (caps && n >= 3) RingCaps(m, b, ax, A, B, false);
    m.clearRefNormal();
}

void Dxf_Prism(DxfModel& m, int32_t b, bool caps, float w, float h, float x1, float y1, float z1,
               float x2, float y2, float z2) {
    m.clearRefNormal();
    const Axis ax(x1, y1, z1, x2, y2, z2);
    if (ax.len == 0) return;
    // A line is drawn only when both sizes are missing. With h alone at 0 the prism becomes a flat
    // strip of width w, in the last branch.
    if (w <= 0 && h <= 0) {
        Line(m, b, ax, x2, y2, z2);
        return;
    }
    const float a = w / 2, c = h / 2;
    // N[i] belongs to the side from K[i] to K[i + 1]: first the one towards +e2, then +e1, -e2 and
    // -e1. Changing the order of one list needs the same change in the other.
    const float K[4][2] = {{-a, c}, {a, c}, {a, -c}, {-a, -c}};
    const P N[4] = {ax.dir(0, 1), ax.dir(1, 0), ax.dir(0, -1), ax.dir(-1, 0)};
    std::vector<P> A, B;
    for (const auto& k : K) {
        A.push_back(ax.at(k[0], k[1], false));
        B.push_back(ax.at(k[0], k[1], true));
    }
    if (h > 0) {
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            SetRef(m, N[i]);
            Face4(m, b, A[i], B[i], B[j], A[j]);
        }
        if (caps) {
            SetRef(m, Neg(ax.u));
            PolygonOf(m, b, A);
            SetRef(m, ax.u);
            PolygonOf(m, b, B);
        }
    } else {
        SetRef(m, N[0]);
        Face4(m, b, A[0], B[0], B[1], A[1]);
    }
    m.clearRefNormal();
}

// Moves a closed profile, given as offsets along e1 and e2, along the axis. The last point joins
// the first, so the profile should not repeat it.
void Dxf_Beam(DxfModel& m, int32_t b, bool caps, std::span<const float> sb,
              std::span<const float> sc, float x1, float y1, float z1, float x2, float y2,
              float z2) {
    m.clearRefNormal();
    const Axis ax(x1, y1, z1, x2, y2, z2);
    const int n = static_cast<int>(std::min(sb.size(), sc.size()));
    if (ax.len == 0 || n < 1) return;
    std::vector<P> A, B, N;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const float db = sb[j] - sb[i], dc = sc[j] - sc[i];
        const float lam = static_cast<float>(std::sqrt(double(db) * db + double(dc) * dc));
        // The edge turned left by 90°, which points outward for a profile running clockwise in
        // (e1, e2); the winding is not tested. The edge (0,0) to (0,100) gives (-1, 0). Two equal
        // points have no edge direction and take e1.
        N.push_back(lam == 0 ? ax.dir(1, 0) : ax.dir(-dc / lam, db / lam));
        A.push_back(ax.at(sb[i], sc[i], false));
        B.push_back(Add(A.back(), ax.d));
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        SetRef(m, N[i]);
        Face4(m, b, A[i], B[i], B[j], A[j]);
    }
    if (caps) {
        SetRef(m, Neg(ax.u));
        PolygonOf(m, b, A);
        SetRef(m, ax.u);
        PolygonOf(m, b, B);
    }
    m.clearRefNormal();
}

// A flat bar whose given heights are its top; the underside lies t lower. Corners 0 and 1 belong
// to the start at z1, corners 2 and 3 to the end at z2, so the bar may slope.
void Dxf_Bar(DxfModel& m, int32_t b, float w, float t, float x1, float y1, float z1, float x2,
             float y2, float z2) {
    float cx[4], cy[4];
    Dxf_BarCorners(cx, cy, x1, y1, x2, y2, w / 2, 0);
    const float zb1 = z1 - t, zb2 = z2 - t;
    m.setRefNormal(0, 0, 1);
    Dxf_Face4(m, b, cx[0], cy[0], z1, cx[1], cy[1], z1, cx[2], cy[2], z2, cx[3], cy[3], z2);
    m.setRefNormal(0, 0, -1);
    Dxf_Face4(m, b, cx[0], cy[0], zb1, cx[1], cy[1], zb1, cx[2], cy[2], zb2, cx[3], cy[3], zb2);
    const float sx = cx[1] - cx[0], sy = cy[1] - cy[0];
    const float sigma = static_cast<float>(std::sqrt(double(sx) * sx + double(sy) * sy));
    // From corner 0 to 1 is the direction across the bar, the normal of its long sides. Without
    // width there is none, and the sides are left out.
    if (sigma > 0) {
        m.setRefNormal(sx / sigma, sy / sigma, 0);
        Dxf_Face4(m, b, cx[1], cy[1], z1, cx[2], cy[2], z2, cx[2], cy[2], zb2, cx[1], cy[1], zb1);
        m.setRefNormal(-sx / sigma, -sy / sigma, 0);
        Dxf_Face4(m, b, cx[0], cy[0], z1, cx[3], cy[3], z2, cx[3], cy[3], zb2, cx[0], cy[0], zb1);
    }
    const float qx = x2 - x1, qy = y2 - y1;
    const float kappa = static_cast<float>(std::sqrt(double(qx) * qx + double(qy) * qy));
    // The end faces look along the plan direction, so a bar without plan length gets none.
    if (kappa > 0) {
        m.setRefNormal(-qx / kappa, -qy / kappa, 0);
        Dxf_Face4(m, b, cx[0], cy[0], z1, cx[1], cy[1], z1, cx[1], cy[1], zb1, cx[0], cy[0], zb1);
        m.setRefNormal(qx / kappa, qy / kappa, 0);
        Dxf_Face4(m, b, cx[2], cy[2], z2, cx[3], cy[3], z2, cx[3], cy[3], zb2, cx[2], cy[2], zb2);
    }
    m.clearRefNormal();
}

// (cx, cy) is the middle in plan and zb the bottom: sx = 200 about cx = 1000 spans 900 to 1100.
// Only top and bottom use a reference; the four sides rely on their corner order.
void Dxf_Box(DxfModel& m, int32_t b, float sx, float sy, float cx, float cy, float zb, float ht) {
    const float x1 = cx - sx / 2, x2 = cx + sx / 2;
    const float y1 = cy - sy / 2, y2 = cy + sy / 2;
    const float zt = zb + ht;
    const float px[4] = {x1, x2, x2, x1};
    const float py[4] = {y1, y1, y2, y2};
    m.setRefNormal(0, 0, 1);
    Dxf_Face4(m, b, x1, y1, zt, x2, y1, zt, x2, y2, zt, x1, y2, zt);
    m.setRefNormal(0, 0, -1);
    Dxf_Face4(m, b, x1, y1, zb, x2, y1, zb, x2, y2, zb, x1, y2, zb);
    m.clearRefNormal();
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        Dxf_Face4(m, b, px[i], py[i], zt, px[j], py[j], zt, px[j], py[j], zb, px[i], py[i], zb);
    }
}

// An upright rectangle over the plan line, from h1 to h2, facing by whatever reference is set at
// the time.
void Dxf_SolidFace(DxfModel& m, int32_t b, float x1, float y1, float h1, float x2, float y2,
                   float h2) {
    Dxf_Face4(m, b, x1, y1, h1, x1, y1, h2, x2, y2, h2, x2, y2, h1);
}

void Dxf_SolidBar(DxfModel& m, int32_t b, float w, float t, float x1, float y1, float z1, float x2,
                  float y2, float z2) {
    Dxf_Bar(m, b, w, t, x1, y1, z1, x2, y2, z2);
}

void Dxf_SolidPrism(DxfModel& m, int32_t b, float w, float x1, float y1, float h1, float x2,
                    float y2, float h2) {
    // The prism is centred on its axis, so the axis is laid at half height: h1 = 0 and h2 = 300
    // give an axis at 150 and a height of 300. Equal heights leave a flat strip.
    const float mid = (h1 + h2) / 2;
    Dxf_Prism(m, b, true, w, h2 - h1, x1, y1, mid, x2, y2, mid);
}

void Dxf_SolidPipe(DxfModel& m, int32_t b, float d, float x1, float y1, float z1, float x2,
                   float y2, float z2) {
    // More sides for larger diameters, kept in a variable because Dxf_Pipe may change it. The
    // heights given are the pipe's top: d = 60 at z1 = 3000 gets 5 sides and its axis at 2970.
    int16_t sides = d <= 30 ? 3 : d <= 100 ? 5 : d <= 200 ? 10 : 20;
    Dxf_Pipe(m, b, true, d / 2, x1, y1, z1 - d / 2, x2, y2, z2 - d / 2, sides);
}

// Shifts a spatial profile from one point to the other without turning it to the path. Mode 1
// writes the two ends, 2 the sides, 3 both, and any other value nothing. The reference normal is
// left as the caller set it.
void Dxf_SweepProfile(DxfModel& m, int32_t b, int16_t mode, std::span<const float> px,
                      std::span<const float> py, std::span<const float> pz, float x1, float y1,
                      float z1, float x2, float y2, float z2) {
    const int n = static_cast<int>(std::min({px.size(), py.size(), pz.size()}));
    if (n < 1) return;
    std::vector<P> A, B;
    for (int i = 0; i < n; ++i) {
        A.push_back({x1 + px[i], y1 + py[i], z1 + pz[i]});
        B.push_back({x2 + px[i], y2 + py[i], z2 + pz[i]});
    }
    if (mode == 2 || mode == 3)
        for (int i = 0; i < n; ++i) Face4(m, b, A[i], B[i], B[(i + 1) % n], A[(i + 1) % n]);
    if (mode == 1 || mode == 3) {
        PolygonOf(m, b, A);
        PolygonOf(m, b, B);
    }
}

}  // namespace plenova::exports::dxf
