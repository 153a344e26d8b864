#pragma once
// The shared round primitive of the 3D view. GL_Pipe builds a pipe (a cone when the end radii
// differ) between two points with optional flat caps; with radius 0 it is the line primitive
// through which every builder draws its edges and thin members. GL_LineEnds draws the end rings
// of a pipe as lines, the edge companion of a pipe figure. The caller sets the material.

#include "view3d/models/mesh_sink.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

// A pipe of radius r1 at P1 and r2 at P2. r1 ≤ 0: one two-vertex line (normal (0, 1, 0)),
// caps ignored. Otherwise 6 sides below radius 50, 10 up to 1000, 36 above; nothing when P1 and
// P2 coincide. r2 ≤ 0 means r1 and is replaced by r1 in the caller's variable. With caps, top
// is raised to the highest z of the ring at P2 (never lowered). Selects smooth shading whenever
// it builds a body and leaves it selected.
void GL_Pipe(MeshSink& sink, bool caps, float r1, const Vec3& p1, const Vec3& p2, float& r2,
             float& top);
// The same without the second radius and top outputs (r2 ≤ 0: the radius r1).
void GL_Pipe(MeshSink& sink, bool caps, float r1, const Vec3& p1, const Vec3& p2, float r2 = 0.0f);

// The line primitive: GL_Pipe with radius 0, one two-vertex line with normal (0, 1, 0).
inline void GL_Line(MeshSink& sink, const Vec3& p1, const Vec3& p2) {
    sink.normal({0.0f, 1.0f, 0.0f});
    sink.begin(MeshPrimitive::Lines);
    sink.vertex(p1);
    sink.vertex(p2);
    sink.end();
}

// Rings of 36 line segments (10° steps) at P1 (mode 1), at P2 (mode 2) or both (mode 3), radius
// r at P1 and r2 at P2 (r2 ≤ 0: r, replaced in the caller's variable). r ≤ 0 draws the line
// P1–P2; coincident points draw nothing.
void GL_LineEnds(MeshSink& sink, int16_t mode, float r, const Vec3& p1, const Vec3& p2, float& r2);
inline void GL_LineEnds(MeshSink& sink, int16_t mode, float r, const Vec3& p1, const Vec3& p2) {
    float r2 = 0.0f;
    GL_LineEnds(sink, mode, r, p1, p2, r2);
}

// The side count GL_Pipe takes for a radius.
int PipeSides(float radius);

}  // namespace plenova::view3d::models
