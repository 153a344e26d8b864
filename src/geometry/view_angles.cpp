/*
 * Gives the angle of a plan step in degrees, through the shared DirectionDegrees, and an arc
 * cosine built from atan.
 */
#include "geometry/view_angles.h"

#include <cmath>

namespace plenova::geometry {

float GL_AngleDeg(float a1, float a2, float a3, float a4) {
    return DirectionDegrees(a3 - a1, a4 - a2, 3.141593f);
}

double ArcCos(double x) {
    if (x == 1.0) return 0.0;
    if (x == -1.0) return 3.1415926;
    const double q = 1.0 - x * x;
    if (q <= 0.0) return 0.0;
    // acos(x) = π/2 - atan(x / sqrt(1 - x²)), with 2 * atan(1) as π/2.
    return std::atan(-x / std::sqrt(q)) + 2.0 * std::atan(1.0);
}

}  // namespace plenova::geometry
