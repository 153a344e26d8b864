/*
 * Splits outlines into DXF faces and raises plan outlines into upright prisms. Triangles and
 * quadrilaterals go out directly as one face; longer outlines are copied, put in clockwise order
 * and tested, then written as a fan or cut into convex pieces. The extrusion uses the plan polygon
 * for both ends and adds one upright face per edge. The model's reference normal is shared state:
 * it must be set before the faces it orients, and after an extrusion the caller's own reference is
 * gone.
 */
#include "export/dxf/dxf_polygons.h"

#include <algorithm>
#include <cmath>

#include "export/dxf/dxf_faces.h"
#include "geometry/polygon.h"
#include "geometry/vector3d.h"
#include "shapes/triangulation.h"

namespace plenova::exports::dxf {

namespace {

using Piece = std::vector<std::array<float, 2>>;

}  // namespace

std::vector<Piece> Dxf_ConvexPieces(std::span<const float> x, std::span<const float> y, int n) {
    std::vector<Piece> pieces;
    // The count is held to the shorter span, and a negative n drops out at the next test. The
    // upper limit is needed because the triangulation counts points in int16_t.
    n = std::min<int>(n, static_cast<int>(std::min(x.size(), y.size())));
    if (n < 3 || n > INT16_MAX) return pieces;
    // Working copies: each round cuts a piece off them and the next round goes on with the `left`
    // points that remain.
    std::vector<float> wx(x.begin(), x.begin() + n);
    std::vector<float> wy(y.begin(), y.begin() + n);
    std::vector<float> px, py;
    int16_t left = static_cast<int16_t>(n);
    int16_t k = 0;
    // A degenerate piece removes no point, so the loop is capped.
    for (int attempt = 0; attempt < 2 * n; ++attempt) {
        if (!view3d::models::GL_Triangulate(wx, wy, left, px, py, k)) break;
        if (k < 2) break;
        Piece piece(static_cast<std::size_t>(k));
        for (int16_t j = 0; j < k; ++j) piece[j] = {px[j], py[j]};
        pieces.push_back(std::move(piece));
        // Fewer than three remaining points enclose no area, so the outline is used up.
        if (left < 3) break;
    }
    return pieces;
}

int16_t Dxf_PolygonCCW(std::span<float> x, std::span<float> y, int n) {
    if (n <= 0 || n > INT16_MAX) return 0;
    return view3d::models::GL_PolygonConcave(x, y, static_cast<int16_t>(n)) ? -1 : 0;
}

void Dxf_Polygon(DxfModel& m, int32_t b, std::span<const float> x, std::span<const float> y,
                 std::span<const float> z, int n) {
    n = std::min<int>(n, static_cast<int>(std::min({x.size(), y.size(), z.size()})));
    if (n < 3) return;
    if (n == 3) {
        Dxf_Face4(m, b, x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2], x[0], y[0], z[0]);
        return;
    }
    if (n == 4) {
        Dxf_Face4(m, b, x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2], x[3], y[3], z[3]);
        return;
    }
    // The clockwise test may reorder its points, which would part them from their z. It therefore
    // works on copies, and the fan below reads the caller's x, y and z, which still belong
    // together.
    std::vector<float> cx(x.begin(), x.begin() + n);
    std::vector<float> cy(y.begin(), y.begin() + n);
    auto fan = [&] {
        for (int i = 1; i + 1 < n; ++i)
            Dxf_Face3(m, b, x[0], y[0], z[0], x[i], y[i], z[i], x[i + 1], y[i + 1], z[i + 1]);
    };
    if (Dxf_PolygonCCW(cx, cy, n) == 0) {
        fan();
        return;
    }
    // The plane of the first consecutive triple that has a normal.
    int t = -1;
    float nx = 0, ny = 0, nz = 0;
    for (int i = 0; i + 2 < n; ++i) {
        if (geometry::Get3D_Normal(x[i], y[i], z[i], x[i + 1], y[i + 1], z[i + 1], x[i + 2],
                                   y[i + 2], z[i + 2], nx, ny, nz) == 0) {
            t = i;
            break;
        }
    }
    if (t < 0) return;  // all points on one line: no plane, nothing to write
    // With nz near 0 the plane is almost upright: its plan outline shrinks towards a line and a
    // vertical line through a corner gives no usable height, so no cut in plan is tried.
    if (std::fabs(nz) <= 0.009f) {
        fan();
        return;
    }
    const auto [zlo, zhi] = std::minmax_element(z.begin(), z.begin() + n);
    const float zmin = *zlo, zmax = *zhi;
    // The pieces carry only x and y, so a corner's height is found by crossing the plane with the
    // vertical line through it. A level plane needs no crossing and takes z[0], which also stands
    // in when no crossing is found.
    auto heightAt = [&](float px, float py) {
        float h = z[0];
        if (nx != 0 || ny != 0) {
            float cxp = 0, cyp = 0, czp = 0;
            if (geometry::Get3D_CrossPoint(x[t], y[t], z[t], x[t + 1], y[t + 1], z[t + 1], x[t + 2],
                                           y[t + 2], z[t + 2], px, py, -1000, px, py, 1000, cxp,
                                           cyp, czp) == 0)
                h = czp;
        }
        // Keeps rounding in the crossing from lifting a corner out of the polygon: with z between
        // 0 and 300, a result of 300.4 becomes 300.
        return std::clamp(h, zmin, zmax);
    };
    for (const Piece& q : Dxf_ConvexPieces(cx, cy, n)) {
        std::vector<float> qz(q.size());
        for (std::size_t j = 0; j < q.size(); ++j) qz[j] = heightAt(q[j][0], q[j][1]);
        for (std::size_t j = 1; j + 1 < q.size(); ++j)
            Dxf_Face3(m, b, q[0][0], q[0][1], qz[0], q[j][0], q[j][1], qz[j], q[j + 1][0],
                      q[j + 1][1], qz[j + 1]);
    }
}

void Dxf_PolygonH(DxfModel& m, int32_t b, std::span<const float> x, std::span<const float> y, int n,
                  float z) {
    n = std::min<int>(n, static_cast<int>(std::min(x.size(), y.size())));
    if (n < 3) return;
    if (n == 3) {
        Dxf_Face4(m, b, x[0], y[0], z, x[1], y[1], z, x[2], y[2], z, x[0], y[0], z);
        return;
    }
    if (n == 4) {
        Dxf_Face4(m, b, x[0], y[0], z, x[1], y[1], z, x[2], y[2], z, x[3], y[3], z);
        return;
    }
    std::vector<float> cx(x.begin(), x.begin() + n);
    std::vector<float> cy(y.begin(), y.begin() + n);
    if (Dxf_PolygonCCW(cx, cy, n) == 0) {
        for (int i = 1; i + 1 < n; ++i)
            Dxf_Face3(m, b, x[0], y[0], z, x[i], y[i], z, x[i + 1], y[i + 1], z);
        return;
    }
    for (const Piece& q : Dxf_ConvexPieces(cx, cy, n)) {
        // A piece of 6 points gives the quads 0-1-2-3 and 0-3-4-5; one of 5 gives the quad 0-1-2-3
        // and the triangle 0-3-4. A piece of 2 points gives nothing.
        const int k = static_cast<int>(q.size());
        // From Q1 in quads, closing with a triangle; Q(j) is q[j − 1].
        for (int j = 2; j <= k - 1; j += 2) {
            if (j == k - 1) {
                Dxf_Face3(m, b, q[0][0], q[0][1], z, q[j - 1][0], q[j - 1][1], z, q[j][0], q[j][1],
                          z);
            } else {
                Dxf_Face4B(m, b, q[0][0], q[0][1], z, q[j - 1][0], q[j - 1][1], z, q[j][0], q[j][1],
                           z, q[j + 1][0], q[j + 1][1], z);
            }
        }
    }
}

void Dxf_Extrude(DxfModel& m, int32_t b, std::span<const float> x, std::span<const float> y, int n,
                 float h1, float h2) {
    n = std::min<int>(n, static_cast<int>(std::min(x.size(), y.size())));
    if (n < 1) return;
    const float hb = std::min(h1, h2);
    const float ht = std::max(h1, h2);
    m.setRefNormal(0, 0, -1);
    Dxf_PolygonH(m, b, x, y, n, hb);
    m.setRefNormal(0, 0, 1);
    Dxf_PolygonH(m, b, x, y, n, ht);
    float k = 1;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const float dx = x[j] - x[i];
        const float dy = y[j] - y[i];
        const float len = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
        if (len > 0) {
            // The edge direction turned left by 90° and brought to length 1; whether that side is
            // outside depends on the winding.
            const float rx = -dy / len, ry = dx / len;
            // One probe settles the side for the whole outline, as all edges share its winding.
            // For the square (0,0), (100,0), (100,100), (0,100) the first edge gives r = (0, 1)
            // and the probe (50, 1), which lies inside, so k becomes -1 and the reference (0, -1)
            // points outward.
            if (i == 0) {
                const double px = (double(x[i]) + x[j]) / 2 + rx;
                const double py = (double(y[i]) + y[j]) / 2 + ry;
                if (geometry::Check_PointInPolygon(x, y, n, px, py, 0) > 0) k = -1;
            }
            m.setRefNormal(k * rx, k * ry, 0);
        } else {
            // An edge between two equal points has no direction, and dividing by its length must
            // be avoided, so it gets a fixed reference.
            m.setRefNormal(0, -1, 0);
        }
        Dxf_FaceV(m, b, x[j], y[j], hb, x[i], y[i], ht);
    }
    m.clearRefNormal();
}

void Dxf_Extrude4(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float x3,
                  float y3, float x4, float y4, float h1, float h2) {
    const float x[4] = {x1, x2, x3, x4};
    const float y[4] = {y1, y2, y3, y4};
    Dxf_Extrude(m, b, x, y, 4, h1, h2);
}

void Dxf_ExtrudeRect(DxfModel& m, int32_t b, float x1, float y1, float h1, float x2, float y2,
                     float h2) {
    Dxf_Extrude4(m, b, x1, y1, x2, y1, x2, y2, x1, y2, h1, h2);
}

}  // namespace plenova::exports::dxf
