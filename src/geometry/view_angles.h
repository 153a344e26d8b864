#pragma once
// Angles as the 3D view and its builders take them: the direction of a plan vector in degrees
// and the arc cosine of the tube bends. 32-bit floats, as the display lists store them.
// Also the one direction routine that every module's angle of a plan vector is worked with.

#include <cmath>

namespace plenova::geometry {

// The direction of the plan step (dx, dy) in radians, 0 up to 2π, counter-clockwise from
// +X, worked in `Real` with `pi` as the caller's value of π (the modules keep their own rounding
// of it, and the results they store depend on it). A step of zero length has the direction 0;
// callers that treat a tiny step as none test that first.
template <class Real>
Real DirectionRadians(Real dx, Real dy, Real pi) {
    if (dx == 0 && dy == 0) return 0;
    if (dy == 0) return dx > 0 ? Real(0) : pi;
    if (dx == 0) return dy > 0 ? pi / 2 : 3 * pi / 2;
    const Real w = std::atan(dy / dx);
    if (dx < 0) return w + pi;
    if (dy < 0) return w + 2 * pi;
    return w;
}

// DirectionRadians in degrees, 0 up to under 360: a value that rounding brings to 360 becomes 0.
template <class Real>
Real DirectionDegrees(Real dx, Real dy, Real pi) {
    Real deg = DirectionRadians(dx, dy, pi) * 180 / pi;
    if (deg >= 360) deg -= 360;
    if (deg < 0) deg = 0;
    return deg;
}

// The angle in degrees, 0 to under 360, of the vector (a3 − a1, a4 − a2), measured from the
// direction of its first component towards that of its second; 0 when the points coincide.
// (x1, y1, x2, y2) gives the direction counter-clockwise from +X; (y1, x1, y2, x2) the bearing
// from +Y towards +X.
float GL_AngleDeg(float a1, float a2, float a3, float a4);

// The direction of the segment from (x1, y1) to (x2, y2): GL_AngleDeg with its arguments as
// given. The crane and arm builders know it under these names.
inline float GL_SegAngleDeg(float x1, float y1, float x2, float y2) {
    return GL_AngleDeg(x1, y1, x2, y2);
}
inline float GL_ArmAngleDeg(float x1, float y1, float x2, float y2) {
    return GL_AngleDeg(x1, y1, x2, y2);
}

// Arc cosine in radians: 1 gives 0, −1 gives 3.1415926, a value with 1 − x² ≤ 0 (outside
// [−1, 1]) gives 0.
double ArcCos(double x);

}  // namespace plenova::geometry
