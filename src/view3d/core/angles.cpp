#include "view3d/core/angles.h"

#include <cmath>

namespace plenova::view3d::core {

void GL_RotatePoint(float& x, float& y, float cx, float cy, float degrees) {
    const float r = 3.141593f * degrees / 180.0f;
    const float c = static_cast<float>(std::cos(r));
    const float s = static_cast<float>(std::sin(r));
    const float dx = x - cx, dy = y - cy;
    x = cx + c * dx - s * dy;
    y = cy + s * dx + c * dy;
}

float GL_DegToRad(float degrees) {
    return degrees * 3.1415926f / 180.0f;
}

float GL_Angle2P(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) return 0;
    if (dx == 0) return dy > 0 ? 1.5707963f : 4.712389f;
    if (dy == 0) return dx > 0 ? 0.0f : 3.1415926f;
    float w = std::atan(dy / dx);
    if (dx < 0)
        w += 3.1415926f;
    else if (dy < 0)
        w += 6.283185f;
    return w;
}

}  // namespace plenova::view3d::core
