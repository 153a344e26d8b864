#pragma once
// One segment of a polyline wall: a slab of the polyline's width whose top follows the
// segment's two end heights and which hangs Hh below them (a wall with Hh below 10 is only a
// ribbon at the top). The figure builder walks the segments, places the joint and step posts
// and sets the material.

#include <array>
#include <cstdint>

#include "view3d/models/mesh_sink.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

// Corners of a segment S→E of width W, o = (W/2)·(−dy, dx)/ℓ pointing left: 1 = S − o (right,
// start), 2 = S + o (left, start), 3 = E + o (left, end), 4 = E − o (right, end), at the top
// heights of S and E. Edge k runs from corner k to k + 1: 1 the start end, 2 the left side, 3
// the far end, 4 the right side.
struct WallFootprint {
    std::array<Vec3, 4> corner{};
};

// Where a segment stands in its run: which of its end faces get edges.
enum class WallPosition : int16_t { Middle = 0, Last = 1, First = 2 };

// Fills the footprint; a segment of no plan length leaves it as it was.
void GL_WallFootprint(float W, const Vec3& S, const Vec3& E, WallFootprint& footprint);
// The sides (Hh ≥ 10), the bottom (Hh ≥ 10) and the top face.
void GL_WallSolid(MeshSink& sink, float Hh, const WallFootprint& footprint);
// The outline: end verticals of a first or last segment (Hh ≥ 10), then the bottom (Hh ≥ 10)
// and top edges but the joint ends.
void GL_WallEdge(MeshSink& sink, float Hh, const WallFootprint& footprint, WallPosition position);

}  // namespace plenova::view3d::models
