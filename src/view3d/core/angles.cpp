/*
 * Small single-precision helpers that rotate a point in place and convert or measure angles in
 * radians.
 */
#include "view3d/core/angles.h"

#include <cmath>

#include "geometry/view_angles.h"

namespace plenova::view3d::core {

void GL_RotatePoint(float& x, float& y, float cx, float cy, float degrees) {
    const float r = 3.141593f * degrees / 180.0f;
    const float c = static_cast<float>(std::cos(r));
    const float s = static_cast<float>(std::sin(r));
    // Both offsets are taken before x is overwritten; (1, 0) turned 90 degrees about the origin
    // gives about (0, 1).
    const float dx = x - cx, dy = y - cy;
    x = cx + c * dx - s * dy;
    y = cy + s * dx + c * dy;
}

float GL_DegToRad(float degrees) {
    return degrees * 3.1415926f / 180.0f;
}

float GL_Angle2P(float x1, float y1, float x2, float y2) {
    return geometry::DirectionRadians(x2 - x1, y2 - y1, 3.1415926f);
}

}  // namespace plenova::view3d::core
