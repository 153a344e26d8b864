#pragma once
// The stairs figure in 3D: a quadrilateral in plan (P1–P2 the lower edge, P4–P3 the upper edge)
// built as a flight of n steps between the heights z1 and z2, solid (with a sloping soffit for
// reinforced concrete) or as separate treads, with a stringer along each side; with no steps, a
// sloping slab. GL_ExtrudeSection builds the stringers: a prism of a polygonal section between
// two points.

#include <cstdint>
#include <span>
#include <string>

#include "view3d/models/mesh_sink.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

// Structures of a flight (the figure's 3D shape code).
inline constexpr int16_t kStairsConcrete = 1;
inline constexpr int16_t kStairsSteel = 2;

// Builds the stairs: n steps (≤ 0 a slope), structure 1 concrete or 2 steel, stringer width b
// (0: none), slope or tread thickness T (treads: ≤ 0 means 30), corners X(1..4), Y(1..4)
// (element i − 1; fewer than four build nothing). Pushes and pops the matrix; leaves flat
// shading selected.
void GL_DrawKaidan(MeshSink& sink, bool treadsOnly, int16_t n, int16_t structure, float b, float T,
                   std::span<const float> X, std::span<const float> Y, float z1, float z2);

// A prism whose corners are start + (x(i), y(i), z(i)) and end + the same offsets, i = 1..k (k
// the count all three arrays hold): mode 1 the end faces, 2 the side faces, 3 both. Nothing when
// the two points coincide. Selects flat shading.
void GL_ExtrudeSection(MeshSink& sink, int16_t mode, std::span<const float> x,
                       std::span<const float> y, std::span<const float> z, const Vec3& start,
                       const Vec3& end);

// The rise and the tread run of a flight as GL_DrawKaidan builds it: n + 1 risers share the
// height (z2 − z1) and n treads share the run length. n below 1 gives a rise of the whole
// height and the whole run as tread.
struct StairsSteps {
    double rise = 0;
    double tread = 0;
};
StairsSteps StairsRiseAndTread(int n, double z1, double z2, double runLength);

// The label of the stairs data: "蹴上:" rise " / 踏面:" tread "(mm)", both with two decimals.
std::string StairsStepLabel(const StairsSteps& steps);

}  // namespace plenova::view3d::models
