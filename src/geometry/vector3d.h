#pragma once
// 3D vectors for the 3D view, the 3D builders and the DXF export: the unit vector between two
// points, the unit normal of the plane through three points and the crossing of a line with a
// plane. Arithmetic is in 32-bit floats; lengths are millimetres with Z up.
//
// Results: 0 done, 1 failed (coincident points, collinear points, a line parallel to the plane).
// On failure the outputs are as each function says; callers test the result.

#include <cstdint>

#include "geometry/vector.h"

namespace plenova::geometry {

// The forms over Vec3 below are the working versions; the scalar forms keep the argument lists
// that older callers use and forward to them.

int16_t Get3D_UnitVector(const Vec3& p1, const Vec3& p2, Vec3& unit);
int16_t Get3D_Normal(const Vec3& p1, const Vec3& p2, const Vec3& p3, Vec3& normal);
int16_t Get3D_PlaneCross(const Vec3& p, const Vec3& q, const Vec3& n, const Vec3& d, Vec3& cross);
int16_t Get3D_CrossPoint(const Vec3& a1, const Vec3& a2, const Vec3& a3, const Vec3& l1,
                         const Vec3& l2, Vec3& cross);

// The unit vector from P1 to P2: 0, or 1 with (0, 0, 0) when the points coincide.
int16_t Get3D_UnitVector(float x1, float y1, float z1, float x2, float y2, float z2, float& ux,
                         float& uy, float& uz);

// The unit normal of the plane through P1, P2, P3, pointing to the side from which P1, P2, P3 run
// counter-clockwise. 1 when P2 or P3 coincides with P1 (outputs untouched) or when the points are
// collinear (output (0, 0, 1)); else 0.
int16_t Get3D_Normal(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                     float z3, float& nx, float& ny, float& nz);

// The crossing of the line through P with direction D and the plane through Q with normal N.
// 0 with the crossing in (x, y, z); 1 when the line runs parallel to the plane (D·N = 0), the
// outputs then left untouched.
int16_t Get3D_PlaneCross(float px, float py, float pz, float qx, float qy, float qz, float nx,
                         float ny, float nz, float dx, float dy, float dz, float& x, float& y,
                         float& z);

// The crossing of the plane through three points (a) with the line through two points (l).
// 1 when the plane's points are coincident or collinear, when the line's points coincide, or
// when the line runs parallel to the plane; the outputs are then untouched. Else 0.
int16_t Get3D_CrossPoint(float ax1, float ay1, float az1, float ax2, float ay2, float az2,
                         float ax3, float ay3, float az3, float lx1, float ly1, float lz1,
                         float lx2, float ly2, float lz2, float& x, float& y, float& z);

}  // namespace plenova::geometry
