#pragma once
// Upright prisms: upright box, cylinder and polygon figures and sloped slabs over any of them.
// A prism stands on a plan outline (X(i), Y(i)), i = 1..n (element i − 1), with a top height
// H(i) per point and either one bottom height b (t ≤ 0) or a slab of vertical thickness t under
// the top (bottom H(i) − t). The sides, the bottom outline and the bottom face are built only
// for a closed body: t = 0 or t ≥ 10 (a thinner or negative slab shows only its top).
// n is the number of points all three arrays hold. The caller sets the material and shading.

#include <cstdint>
#include <span>

#include "view3d/models/mesh_sink.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

// mode 1 top and bottom faces, 2 sides, 3 both. smooth: one quad strip with a normal per point
// (cylinders); else separate quads with one normal per side. A convex outline's top follows the
// point heights; a concave outline is split into fans laid in the plane of its first three top
// points.
void GL_PrismSolid(MeshSink& sink, int16_t mode, std::span<const float> X, std::span<const float> Y,
                   float b, std::span<const float> H, float t, bool smooth);

// The top outline, the bottom outline (closed bodies) and, when vertical, a vertical line at
// every outline point.
void GL_PrismEdge(MeshSink& sink, bool vertical, std::span<const float> X, std::span<const float> Y,
                  float b, std::span<const float> H, float t);

}  // namespace plenova::view3d::models
