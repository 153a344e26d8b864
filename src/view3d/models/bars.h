#pragma once
// Leaning bodies: a box, cylinder or polygon figure whose top is offset from its base is swept
// along its axis from the base centre P1 to the top centre P2, its section square to the axis
// (the axis frame of the pipe primitive: section coordinates (v, w) along c2 and c3). Each
// section kind has a solid builder (faces) and an edge builder (lines through the line
// primitive). The caller sets the material. Nothing is built when P1 and P2 coincide.

#include <cstdint>
#include <span>

#include "view3d/models/mesh_sink.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

// Rectangular bar of width (along c2) and depth (along c3): four side quads and, with caps, the
// two end faces. A width or depth of 0 or less gives the single line P1–P2 (normal (0, 0, 1)).
void GL_BoxSolid(MeshSink& sink, bool caps, float width, float depth, const Vec3& p1,
                 const Vec3& p2);
// Its 12 edges: the lengthwise lines, then base and top edge per side.
void GL_BoxEdge(MeshSink& sink, float width, float depth, const Vec3& p1, const Vec3& p2);

// Elliptic cylinder or frustum of n sides: radii along c2 and c3 at the base (ra1, rb1) and at
// the top (ra2, rb2); a smooth side strip with radial normals (smooth shading left selected)
// and, with caps, the end polygons. n below 1 builds nothing.
void GL_CylSolid(MeshSink& sink, bool caps, float ra1, float rb1, float ra2, float rb2,
                 const Vec3& p1, const Vec3& p2, int16_t n);
// The two end rings as lines.
void GL_CylEdge(MeshSink& sink, float ra1, float rb1, float ra2, float rb2, const Vec3& p1,
                const Vec3& p2, int16_t n);

// Prism of the section (DX(i), DY(i)), i = 1..n (element i − 1): side quads with normals away
// from the section and, with caps, the end faces (a concave section split into fans).
void GL_PolySolid(MeshSink& sink, bool caps, std::span<const float> DX, std::span<const float> DY,
                  int16_t n, const Vec3& p1, const Vec3& p2);
// The n lengthwise lines and the two end outlines.
void GL_PolyEdge(MeshSink& sink, std::span<const float> DX, std::span<const float> DY, int16_t n,
                 const Vec3& p1, const Vec3& p2);

}  // namespace plenova::view3d::models
