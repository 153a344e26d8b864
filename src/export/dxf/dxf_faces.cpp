/*
 * Turns corner coordinates into stored faces: the Dxf_Face functions lay out four corners, and
 * PutFace picks their order and appends them to the bucket as vertices 1 to 4. The order depends
 * on the model's reference normal, which callers set beforehand and which stays in force for later
 * faces, so a stale value can turn unrelated ones. The outline helpers at the end work on plan
 * coordinates alone and do not touch the model.
 */
#include "export/dxf/dxf_faces.h"

#include <algorithm>
#include <cmath>

#include "geometry/vector3d.h"
#include "shapes/triangulation.h"

namespace plenova::exports::dxf {

namespace {

// Stores c (corners 1..4 at [0..3]) in the order passed or reversed, as the reference asks.
// `triangle`: c[3] repeats c[0] and the reversed order is c3, c2, c1, c3.
void PutFace(DxfModel& m, int32_t b, const PointXYZ (&c)[4], bool strict, bool triangle) {
    bool keep = true;
    const auto& ref = m.DxfRefNormal;
    if (ref[0] != 0 || ref[1] != 0 || ref[2] != 0) {
        float nx = 0, ny = 0, nz = 0;
        if (geometry::Get3D_Normal(c[0].X, c[0].Y, c[0].Z, c[1].X, c[1].Y, c[1].Z, c[2].X, c[2].Y,
                                   c[2].Z, nx, ny, nz) == 0) {
            // Only the sign of d counts, so the reference need not have unit length. At d = 0,
            // such as an upright wall under the reference (0, 0, 1), the strict form reverses the
            // corners and the other keeps them.
            const double d = double(ref[0]) * nx + double(ref[1]) * ny + double(ref[2]) * nz;
            keep = strict ? d > 0 : d >= 0;
        }
    }
    PointXYZ o[4];
    if (keep) {
        std::copy(c, c + 4, o);
    } else if (triangle) {
        // c[3] only repeats c[0], so the reversal starts at the third corner and closes on it.
        o[0] = c[2];
        o[1] = c[1];
        o[2] = c[0];
        o[3] = c[2];
    } else {
        o[0] = c[3];
        o[1] = c[2];
        o[2] = c[1];
        o[3] = c[0];
    }
    for (int16_t i = 0; i < 4; ++i) m.Dxf_FaceVertex(b, int16_t(i + 1), o[i].X, o[i].Y, o[i].Z);
}

}  // namespace

void Dxf_Face4(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2, float z2,
               float x3, float y3, float z3, float x4, float y4, float z4) {
    const PointXYZ c[4] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}};
    PutFace(m, b, c, true, false);
}

void Dxf_Face4B(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2, float z2,
                float x3, float y3, float z3, float x4, float y4, float z4) {
    const PointXYZ c[4] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}};
    PutFace(m, b, c, false, false);
}

void Dxf_Face3(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2, float z2,
               float x3, float y3, float z3) {
    const PointXYZ c[4] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x1, y1, z1}};
    PutFace(m, b, c, false, true);
}

void Dxf_FaceV(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2, float z2) {
    const PointXYZ c[4] = {{x1, y1, z1}, {x2, y2, z1}, {x2, y2, z2}, {x1, y1, z2}};
    PutFace(m, b, c, false, false);
}

void Dxf_FaceH(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float x3, float y3,
               float x4, float y4, float z) {
    const PointXYZ c[4] = {{x1, y1, z}, {x2, y2, z}, {x3, y3, z}, {x4, y4, z}};
    PutFace(m, b, c, false, false);
}

void Dxf_FaceH3(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float x3, float y3,
                float z) {
    const PointXYZ c[4] = {{x1, y1, z}, {x2, y2, z}, {x3, y3, z}, {x1, y1, z}};
    PutFace(m, b, c, false, true);
}

void Dxf_FaceHRect(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float z) {
    Dxf_FaceH(m, b, x1, y1, x2, y1, x2, y2, x1, y2, z);
}

int16_t Dxf_TurnSign(float x1, float y1, float x2, float y2, float x3, float y3) {
    return view3d::models::GL_Orient3P(x1, y1, x2, y2, x3, y3);
}

int16_t Dxf_OrientOutline(std::span<float> x, std::span<float> y, int n, std::span<float> z) {
    if (n <= 0 || x.size() < std::size_t(n) || y.size() < std::size_t(n)) return 0;
    double acc = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // Each edge adds the trapezoid between itself and the x axis, so the sum is minus the
        // signed area. The square (0,0), (1,0), (1,1), (0,1) gives 0 + 0 − 1 + 0 = −1 and is
        // reversed.
        acc += (double(x[j]) - x[i]) * (double(y[j]) + y[i]) / 2;
    }
    const float s = static_cast<float>(acc);
    if (!(s < 0)) return 0;
    std::reverse(x.begin(), x.begin() + n);
    std::reverse(y.begin(), y.begin() + n);
    // Heights must turn with their points; a z span shorter than n, such as the empty default, is
    // left alone.
    if (z.size() >= std::size_t(n)) std::reverse(z.begin(), z.begin() + n);
    return -1;
}

void Dxf_BarCorners(float cx[4], float cy[4], float x1, float y1, float x2, float y2, float w,
                    float k) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    float e = 0, f = 0;
    // The dy test comes first, so a segment short in both directions runs along x. Past both tests
    // len exceeds 10 and cannot be a zero divisor.
    if (std::fabs(dy) <= 10) {
        e = dx > 0 ? 1.f : -1.f;
    } else if (std::fabs(dx) <= 10) {
        f = dy > 0 ? 1.f : -1.f;
    } else {
        const float len = std::sqrt(dx * dx + dy * dy);
        e = dx / len;
        f = dy / len;
    }
    // Left normal (−F, E).
    const float lx = -f, ly = e;
    // For (0,0) → (100,0) with w = 5 and k = 10 the corners are (10,5), (10,−5), (90,−5), (90,5).
    cx[0] = x1 + w * lx + k * e;
    cy[0] = y1 + w * ly + k * f;
    cx[1] = x1 - w * lx + k * e;
    cy[1] = y1 - w * ly + k * f;
    cx[2] = x2 - w * lx - k * e;
    cy[2] = y2 - w * ly - k * f;
    cx[3] = x2 + w * lx - k * e;
    cy[3] = y2 + w * ly - k * f;
}

}  // namespace plenova::exports::dxf
