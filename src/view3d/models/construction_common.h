#pragma once
// Helpers shared by the builders of construction objects, cranes and machines: sines and cosines
// in degrees, bounded member counts, and the bar and line shorthands over the pipe primitive.

#include <cstdint>

#include "geometry/view_angles.h"
#include "platform/bounded_array.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

using geometry::GL_AngleDeg;
using geometry::GL_ArmAngleDeg;
using geometry::GL_SegAngleDeg;

// Sine and cosine of an angle in degrees, converted with the machine code's π (3.1415926).
float SinDeg(float degrees);
float CosDeg(float degrees);

// Most members of one kind a builder makes for one object (lacing steps, panels, sections,
// leaves): counts computed from sizes are cut to this, so that absurd sizes cannot stall a build.
inline constexpr int32_t kMaxMemberCount = 10000;
// A count Int(v) (rounded down) or CInt(v) (rounded half to even), between 0 and
// kMaxMemberCount; 0 for a value that is not a number.
int32_t FloorCount(double v);
int32_t RoundCount(double v);

// How many elements from index 1 on a point list holds (0 when it does not hold index 1).
int32_t OneBasedCount(const platform::BoundedArray<float>& list);

// A round bar of radius r without caps (a line when r is 0).
void Bar(MeshSink& sink, float r, float x1, float y1, float z1, float x2, float y2, float z2);
// The same with end caps.
void CappedBar(MeshSink& sink, float r, float x1, float y1, float z1, float x2, float y2, float z2);
// A capped pipe of radius r1 at P1 and r2 at P2 (r2 ≤ 0: r1); raises `top` to the highest z of
// its P2 ring.
void CappedFrustum(MeshSink& sink, float r1, float r2, float x1, float y1, float z1, float x2,
                   float y2, float z2, float& top);

// One two-vertex line.
void Line(MeshSink& sink, float x1, float y1, float z1, float x2, float y2, float z2);

}  // namespace plenova::view3d::models
