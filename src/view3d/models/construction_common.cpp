/*
 * Turns computed sizes into bounded loop counts and forwards plain coordinates to the pipe and
 * line primitives, so that builders need not assemble vectors themselves.
 */
#include "view3d/models/construction_common.h"

#include <cmath>

#include "shapes/machine_geometry.h"
#include "view3d/models/pipes.h"

namespace plenova::view3d::models {

int32_t FloorCount(double v) {
    // Written as a negated test so that NaN, for which every comparison is false, ends here
    // together with zero and negative values.
    if (!(v > 0)) return 0;
    // The limit is tested before the cast because converting a double beyond the int32_t range is
    // undefined.
    return v >= kMaxMemberCount ? kMaxMemberCount : static_cast<int32_t>(std::floor(v));
}

int32_t RoundCount(double v) {
    if (!(v > 0)) return 0;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return v >= kMaxMemberCount ? kMaxMemberCount : static_cast<int32_t>(std::nearbyint(v));
}

int32_t OneBasedCount(const platform::BoundedArray<float>& list) {
    return list.contains(1) ? list.ubound() : 0;
}

float SinDeg(float degrees) {
    return std::sin(degrees * plan::kMachinePi / 180.0f);
}
float CosDeg(float degrees) {
    return std::cos(degrees * plan::kMachinePi / 180.0f);
}

void Bar(MeshSink& sink, float r, float x1, float y1, float z1, float x2, float y2, float z2) {
    GL_Pipe(sink, false, r, {x1, y1, z1}, {x2, y2, z2});
}

void CappedBar(MeshSink& sink, float r, float x1, float y1, float z1, float x2, float y2,
               float z2) {
    GL_Pipe(sink, true, r, {x1, y1, z1}, {x2, y2, z2});
}

void CappedFrustum(MeshSink& sink, float r1, float r2, float x1, float y1, float z1, float x2,
                   float y2, float z2, float& top) {
    GL_Pipe(sink, true, r1, {x1, y1, z1}, {x2, y2, z2}, r2, top);
}

void Line(MeshSink& sink, float x1, float y1, float z1, float x2, float y2, float z2) {
    GL_Line(sink, {x1, y1, z1}, {x2, y2, z2});
}

}  // namespace plenova::view3d::models
