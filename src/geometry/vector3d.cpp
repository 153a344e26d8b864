/*
 * Computes unit vectors, plane normals and line-plane crossings. The Vec3 forms build on each
 * other: Get3D_CrossPoint takes the normal from Get3D_Normal and the direction from
 * Get3D_UnitVector, then hands both to Get3D_PlaneCross. The scalar forms pack their arguments
 * into Vec3, call those and write back through Out, on failure as well as on success.
 */
#include "geometry/vector3d.h"

#include <cmath>

namespace plenova::geometry {

int16_t Get3D_UnitVector(const Vec3& p1, const Vec3& p2, Vec3& unit) {
    if (Normalize(p2 - p1, unit)) return 0;
    // Normalize leaves unit as it was on failure, so the zero vector has to be set here.
    unit = {};
    return 1;
}

int16_t Get3D_Normal(const Vec3& p1, const Vec3& p2, const Vec3& p3, Vec3& normal) {
    Vec3 a, b;
    if (Get3D_UnitVector(p1, p2, a) != 0) return 1;
    if (Get3D_UnitVector(p1, p3, b) != 0) return 1;
    // The cross product of two unit vectors is only as long as the sine of the angle between them,
    // so it is normalized again.
    if (Normalize(Cross(a, b), normal)) return 0;
    normal = {0.0f, 0.0f, 1.0f};
    return 1;
}

int16_t Get3D_PlaneCross(const Vec3& p, const Vec3& q, const Vec3& n, const Vec3& d, Vec3& cross) {
    const float dn = Dot(d, n);
    if (dn == 0.0f) return 1;
    // Solves (p + t * d - q) · n = 0 for t. With p = (0, 0, 5), q at the origin, n = (0, 0, 1) and
    // d = (0, 0, -1), dn is -1, t is 5 and the crossing is (0, 0, 0).
    const float t = -Dot(p - q, n) / dn;
    cross = p + t * d;
    return 0;
}

int16_t Get3D_CrossPoint(const Vec3& a1, const Vec3& a2, const Vec3& a3, const Vec3& l1,
                         const Vec3& l2, Vec3& cross) {
    Vec3 n, d;
    if (Get3D_Normal(a1, a2, a3, n) != 0) return 1;
    if (Get3D_UnitVector(l1, l2, d) != 0) return 1;
    return Get3D_PlaneCross(l2, a1, n, d, cross);
}

namespace {

int16_t Out(int16_t result, const Vec3& v, float& x, float& y, float& z) {
    x = v.x;
    y = v.y;
    z = v.z;
    return result;
}

}  // namespace

int16_t Get3D_UnitVector(float x1, float y1, float z1, float x2, float y2, float z2, float& ux,
                         float& uy, float& uz) {
    Vec3 u;
    const int16_t r = Get3D_UnitVector({x1, y1, z1}, {x2, y2, z2}, u);
    return Out(r, u, ux, uy, uz);
}

int16_t Get3D_Normal(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                     float z3, float& nx, float& ny, float& nz) {
    // Starts from the caller's values because Out copies n back on every path; a failure that does
    // not write n then leaves the outputs unchanged.
    Vec3 n{nx, ny, nz};
    const int16_t r = Get3D_Normal({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, n);
    return Out(r, n, nx, ny, nz);
}

int16_t Get3D_PlaneCross(float px, float py, float pz, float qx, float qy, float qz, float nx,
                         float ny, float nz, float dx, float dy, float dz, float& x, float& y,
                         float& z) {
    Vec3 c{x, y, z};
    const int16_t r = Get3D_PlaneCross({px, py, pz}, {qx, qy, qz}, {nx, ny, nz}, {dx, dy, dz}, c);
    return Out(r, c, x, y, z);
}

int16_t Get3D_CrossPoint(float ax1, float ay1, float az1, float ax2, float ay2, float az2,
                         float ax3, float ay3, float az3, float lx1, float ly1, float lz1,
                         float lx2, float ly2, float lz2, float& x, float& y, float& z) {
    Vec3 c{x, y, z};
    const int16_t r = Get3D_CrossPoint({ax1, ay1, az1}, {ax2, ay2, az2}, {ax3, ay3, az3},
                                       {lx1, ly1, lz1}, {lx2, ly2, lz2}, c);
    return Out(r, c, x, y, z);
}

}  // namespace plenova::geometry
