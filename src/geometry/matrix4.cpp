/*
 * Builds translation, rotation and scaling matrices, multiplies them, and applies the result to
 * points, directions and normals. Each builder starts from the identity that a default Mat4 holds
 * and overwrites only the elements it needs, so the bottom row stays (0, 0, 0, 1). Products of
 * such matrices keep that row, which lets transformPoint skip its divide for them.
 */
#include "geometry/matrix4.h"

#include <cmath>

namespace plenova::geometry {

Mat4 Mat4::Translation(const Vec3& t) {
    Mat4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Rotation(float degrees, const Vec3& axis) {
    Vec3 a;
    // The element formulas below hold only for an axis of length 1.
    if (!Normalize(axis, a)) return {};
    // The trigonometry runs in double and is rounded once per element. With 90 degrees about z, c
    // is about 0 and s is 1, so (1, 0, 0) turns to (0, 1, 0).
    const double rad = double(degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(rad);
    const double s = std::sin(rad);
    const double t = 1.0 - c;
    const double x = a.x, y = a.y, z = a.z;
    Mat4 r;
    r(0, 0) = float(x * x * t + c);
    r(0, 1) = float(x * y * t - z * s);
    r(0, 2) = float(x * z * t + y * s);
    r(1, 0) = float(y * x * t + z * s);
    r(1, 1) = float(y * y * t + c);
    r(1, 2) = float(y * z * t - x * s);
    r(2, 0) = float(x * z * t - y * s);
    r(2, 1) = float(y * z * t + x * s);
    r(2, 2) = float(z * z * t + c);
    return r;
}

Mat4 Mat4::Scaling(const Vec3& s) {
    Mat4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

Vec3 Mat4::transformPoint(const Vec3& p) const {
    const Mat4& a = *this;
    Vec3 r{a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
           a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
           a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    // With w = 0 there is no finite point, so the undivided coordinates are returned instead of
    // dividing by zero.
    if (w != 1.0f && w != 0.0f) r = r / w;
    return r;
}

Vec3 Mat4::transformDirection(const Vec3& d) const {
    const Mat4& a = *this;
    return {a(0, 0) * d.x + a(0, 1) * d.y + a(0, 2) * d.z,
            a(1, 0) * d.x + a(1, 1) * d.y + a(1, 2) * d.z,
            a(2, 0) * d.x + a(2, 1) * d.y + a(2, 2) * d.z};
}

Vec3 Mat4::transformNormal(const Vec3& n) const {
    const Mat4& a = *this;
    // The inverse transpose of the 3×3 part is its cofactor matrix divided by the determinant.
    const double c00 = double(a(1, 1)) * a(2, 2) - double(a(1, 2)) * a(2, 1);
    const double c01 = double(a(1, 2)) * a(2, 0) - double(a(1, 0)) * a(2, 2);
    const double c02 = double(a(1, 0)) * a(2, 1) - double(a(1, 1)) * a(2, 0);
    const double c10 = double(a(0, 2)) * a(2, 1) - double(a(0, 1)) * a(2, 2);
    const double c11 = double(a(0, 0)) * a(2, 2) - double(a(0, 2)) * a(2, 0);
    const double c12 = double(a(0, 1)) * a(2, 0) - double(a(0, 0)) * a(2, 1);
    const double c20 = double(a(0, 1)) * a(1, 2) - double(a(0, 2)) * a(1, 1);
    const double c21 = double(a(0, 2)) * a(1, 0) - double(a(0, 0)) * a(1, 2);
    const double c22 = double(a(0, 0)) * a(1, 1) - double(a(0, 1)) * a(1, 0);
    // Expanding along the first row reuses its cofactors. For a scaling by (2, 1, 1), c00 is 1,
    // c11 and c22 are 2 and det is 2, so the normal (1, 1, 0) becomes (0.5, 1, 0).
    const double det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    if (det == 0.0) return transformDirection(n);
    return {float((c00 * n.x + c01 * n.y + c02 * n.z) / det),
            float((c10 * n.x + c11 * n.y + c12 * n.z) / det),
            float((c20 * n.x + c21 * n.y + c22 * n.z) / det)};
}

}  // namespace plenova::geometry
