#include "geometry/view_angles.h"

#include <cmath>

namespace plenova::geometry {

float GL_AngleDeg(float a1, float a2, float a3, float a4) {
    constexpr float kPiF = 3.141593f;
    const float dx = a3 - a1;
    const float dy = a4 - a2;
    if (dx == 0.0f && dy == 0.0f) return 0.0f;
    float rad;
    if (dx == 0.0f) {
        rad = dy > 0.0f ? kPiF / 2.0f : kPiF * 1.5f;
    } else {
        rad = std::atan(dy / dx);
        if (dx < 0.0f) {
            rad += kPiF;
        } else if (dy < 0.0f) {
            rad += 2.0f * kPiF;
        }
    }
    float deg = rad * 180.0f / kPiF;
    if (deg >= 360.0f) deg -= 360.0f;
    if (deg < 0.0f) deg = 0.0f;
    return deg;
}

double ArcCos(double x) {
    if (x == 1.0) return 0.0;
    if (x == -1.0) return 3.1415926;
    const double q = 1.0 - x * x;
    if (q <= 0.0) return 0.0;
    return std::atan(-x / std::sqrt(q)) + 2.0 * std::atan(1.0);
}

}  // namespace plenova::geometry
