#include "geometry/vector3d.h"

#include <cmath>

namespace plenova::geometry {

int16_t Get3D_UnitVector(float x1, float y1, float z1, float x2, float y2, float z2, float& ux,
                         float& uy, float& uz) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float dz = z2 - z1;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length > 0.0f) {
        ux = dx / length;
        uy = dy / length;
        uz = dz / length;
        return 0;
    }
    ux = 0.0f;
    uy = 0.0f;
    uz = 0.0f;
    return 1;
}

int16_t Get3D_Normal(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                     float z3, float& nx, float& ny, float& nz) {
    float ax = 0.0f, ay = 0.0f, az = 0.0f;
    float bx = 0.0f, by = 0.0f, bz = 0.0f;
    if (Get3D_UnitVector(x1, y1, z1, x2, y2, z2, ax, ay, az) != 0) return 1;
    if (Get3D_UnitVector(x1, y1, z1, x3, y3, z3, bx, by, bz) != 0) return 1;
    const float cx = ay * bz - az * by;
    const float cy = az * bx - ax * bz;
    const float cz = ax * by - ay * bx;
    const float length = std::sqrt(cx * cx + cy * cy + cz * cz);
    if (length == 0.0f) {
        nx = 0.0f;
        ny = 0.0f;
        nz = 1.0f;
        return 1;
    }
    nx = cx / length;
    ny = cy / length;
    nz = cz / length;
    return 0;
}

int16_t Get3D_PlaneCross(float px, float py, float pz, float qx, float qy, float qz, float nx,
                         float ny, float nz, float dx, float dy, float dz, float& x, float& y,
                         float& z) {
    const float dn = dx * nx + dy * ny + dz * nz;
    if (dn == 0.0f) return 1;
    const float t = -((px - qx) * nx + (py - qy) * ny + (pz - qz) * nz) / dn;
    x = px + t * dx;
    y = py + t * dy;
    z = pz + t * dz;
    return 0;
}

int16_t Get3D_CrossPoint(float ax1, float ay1, float az1, float ax2, float ay2, float az2,
                         float ax3, float ay3, float az3, float lx1, float ly1, float lz1,
                         float lx2, float ly2, float lz2, float& x, float& y, float& z) {
    float nx = 0.0f, ny = 0.0f, nz = 0.0f;
    if (Get3D_Normal(ax1, ay1, az1, ax2, ay2, az2, ax3, ay3, az3, nx, ny, nz) != 0) return 1;
    float dx = 0.0f, dy = 0.0f, dz = 0.0f;
    if (Get3D_UnitVector(lx1, ly1, lz1, lx2, ly2, lz2, dx, dy, dz) != 0) return 1;
    return Get3D_PlaneCross(lx2, ly2, lz2, ax1, ay1, az1, nx, ny, nz, dx, dy, dz, x, y, z);
}

}  // namespace plenova::geometry
