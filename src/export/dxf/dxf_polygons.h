#pragma once
// Polygons and extrusions of the DXF export. A 3DFACE holds at most four corners, so every
// polygon is broken into faces here: triangles and quadrilaterals are one face, convex outlines
// a fan of triangles from their first point, concave ones are cut into convex pieces by the
// polygon triangulation of the 3D models. Faces are oriented by the model's reference normal,
// which the polygon operations leave as the caller set it; the extrusions set it for each face
// and clear it when done.
//
// Outlines are points 1..n at [0..n−1] of the spans; the caller's points are never changed.

#include <cstdint>
#include <span>
#include <vector>

#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// Faces of the planar polygon (x[i], y[i], z[i]), i < n.
void Dxf_Polygon(DxfModel& m, int32_t b, std::span<const float> x, std::span<const float> y,
                 std::span<const float> z, int n);
// Faces of the plan polygon (x[i], y[i]) at height z.
void Dxf_PolygonH(DxfModel& m, int32_t b, std::span<const float> x, std::span<const float> y, int n,
                  float z);
// Brings the outline into clockwise order seen from above, in place and keeping point 1 first;
// -1 when it is then concave (some point turns left), 0 when convex (also for n ≤ 0).
int16_t Dxf_PolygonCCW(std::span<float> x, std::span<float> y, int n);

// The upright prism of the plan outline between heights h1 and h2 (either order): bottom facing
// down, top facing up, sides facing away from the outline.
void Dxf_Extrude(DxfModel& m, int32_t b, std::span<const float> x, std::span<const float> y, int n,
                 float h1, float h2);
void Dxf_Extrude4(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float x3,
                  float y3, float x4, float y4, float h1, float h2);
// The axis-parallel box over (x1, y1), (x2, y1), (x2, y2), (x1, y2) from h1 to h2.
void Dxf_ExtrudeRect(DxfModel& m, int32_t b, float x1, float y1, float h1, float x2, float y2,
                     float h2);
inline void Dxf_ExtrudeRectB(DxfModel& m, int32_t b, float x1, float y1, float h1, float x2,
                             float y2, float h2) {
    Dxf_ExtrudeRect(m, b, x1, y1, h1, x2, y2, h2);
}

// The convex pieces of a concave plan outline, each in outline order, cut by the polygon
// triangulation; the cutting stops after 2·n attempts, when no piece can be cut or when a piece
// has fewer than two points. `x`, `y` must be clockwise seen from above.
std::vector<std::vector<std::array<float, 2>>> Dxf_ConvexPieces(std::span<const float> x,
                                                                std::span<const float> y, int n);

}  // namespace plenova::exports::dxf
