#pragma once
// Plane angle helpers of the 3D view beside GL_AngleDeg and ArcCos (geometry/view_angles.h):
// rotating a point, degrees to radians and the direction of a vector in radians. Each keeps its
// own single-precision value of π; the small differences are part of the results.

#include "geometry/view_angles.h"

namespace plenova::view3d::core {

using geometry::ArcCos;
using geometry::GL_AngleDeg;
using geometry::GL_SegAngleDeg;

// Rotates (x, y) about (cx, cy) by `degrees`, counter-clockwise.
void GL_RotatePoint(float& x, float& y, float cx, float cy, float degrees);
float GL_DegToRad(float degrees);
// Direction of the vector from point 1 to point 2 in radians, [0, 2π); 0 when they coincide.
float GL_Angle2P(float x1, float y1, float x2, float y2);

}  // namespace plenova::view3d::core
