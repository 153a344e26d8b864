#pragma once
// Round tubes of constant radius swept along a chain of 3D points: straight pieces between the
// points and, at each inner point with a bend radius, a bend that replaces the corner. The
// figure builder uses it for polyline tubes; the 3D view uses the straight piece for the page
// outline and the round plates under framed texts. The caller sets the material.

#include <cstdint>
#include <span>
#include <vector>

#include "view3d/models/mesh_sink.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

// Side and step counts of GL_Tube.
inline constexpr int16_t kTubeSides = 37;
inline constexpr int16_t kBendSteps = 37;
inline constexpr int16_t kBendRingSides = 16;

// The whole tube along points 1..n (element i − 1 of each array; n is cut to what all four
// arrays hold): bends at inner points where the chain turns by more than about 8.1° (bend
// radius BR(i); none at the ends), straight pieces trimmed by the bends' setbacks, 37 sides,
// caps (when asked) on the first and last piece at both their ends. The caller's arrays are
// not changed.
void GL_Tube(MeshSink& sink, bool caps, float r, int16_t n, std::span<const float> x,
             std::span<const float> y, std::span<const float> z, std::span<const float> BR);

// One straight piece of N sides between P1 and P2 (smooth, then flat shading selected), caps
// optional; radius 0 or less: one line with normal (0.2, 0.2, 0.2). Coincident points or N
// below 1 build nothing.
void GL_TubeSeg(MeshSink& sink, bool caps, float r, const Vec3& p1, const Vec3& p2, int16_t N);

// A bend around C from tangent point T1 to T2 in M steps with rings of N sides (radius 0: M
// line pieces); caps on the first and last ring. Degenerate input builds nothing.
void GL_TubeBend(MeshSink& sink, bool caps, float r, const Vec3& T1, const Vec3& T2, const Vec3& C,
                 int16_t M, int16_t N);

// A ring of N points of radius r around P, square to the axis P→Q, with radial unit normals;
// elements 1..N, element 0 repeating element N. 1 when P and Q coincide (or N < 1), the arrays
// untouched; else 0.
int16_t GL_TubeRing(float r, const Vec3& P, const Vec3& Q, std::vector<Vec3>& points,
                    std::vector<Vec3>& normals, int16_t N);

}  // namespace plenova::view3d::models
