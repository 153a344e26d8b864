#pragma once
// A 4×4 transform of 3D points in 32-bit floats, stored column by column as OpenGL keeps its
// model-view matrix: element (row r, column c) is m[c * 4 + r], and a point is a column vector
// multiplied from the right. The constructors mirror the fixed-function calls: Translation
// (glTranslatef), Rotation by degrees about an axis (glRotatef), Scaling (glScalef); `a * b`
// applies b first, so post-multiplying the current matrix by one of them is what the GL call does.

#include <array>

#include "geometry/vector.h"

namespace plenova::geometry {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(const Vec3& t);
    // Counter-clockwise by `degrees` about `axis` (looking against the axis), as glRotatef.
    // An axis of no length gives the identity.
    static Mat4 Rotation(float degrees, const Vec3& axis);
    static Mat4 Scaling(const Vec3& s);

    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
    friend bool operator==(const Mat4&, const Mat4&) = default;

    // A point (w = 1), with the projective divide when the bottom row is not (0, 0, 0, 1).
    Vec3 transformPoint(const Vec3& p) const;
    // A direction (w = 0): the upper 3×3 part only.
    Vec3 transformDirection(const Vec3& d) const;
    // A surface normal: the inverse transpose of the upper 3×3 part, so that normals stay square
    // to transformed surfaces under uneven scaling; not renormalised (as OpenGL without
    // GL_NORMALIZE). A singular matrix gives the direction transform.
    Vec3 transformNormal(const Vec3& n) const;
};

}  // namespace plenova::geometry
