#pragma once
// Polygon splitting and winding for faces that must be drawn as fans or written as 3D faces:
// GL_Triangulate cuts one fan-shaped piece at a time off a simple plan polygon, GL_PolygonConcave
// tells whether a polygon needs splitting at all, GL_Orient3P gives the turn of three points and
// GL_PolygonCCW brings a polygon into clockwise order. The 3D builders, the DXF export and the
// member import share them. All work in the plan (x, y), Y up; heights are the callers' business.
//
// A polygon is element 1..n of X and Y (element k stored at [k − 1]); the closing edge runs from
// n back to 1. Winding is judged by the shoelace sum S = Σ (x(k+1) − x(k))·(y(k+1) + y(k)):
// negative counter-clockwise, positive clockwise. Arrays holding fewer than n elements are
// refused (false, nothing changed), never read past.

#include <cstdint>
#include <span>
#include <vector>

namespace plenova::view3d::models {

// Cuts one piece off the polygon. A piece is a fan: its first point is the apex and its
// triangles are (1, k, k + 1), k = 2 .. m − 1. On true, PX and PY hold the m points of the piece,
// X, Y and n the remaining polygon (n 0 when the piece was the whole polygon); on false (n < 3,
// or no piece with distinct ends) everything is left as it was. Either winding is accepted; the
// polygon need not be convex. Callers loop while it returns true and n ≥ 3, at most 2·n times:
// a piece of two points (from the closing repair) removes no vertex but turns the rest by one.
// For polygons with deep notches pieces can overlap or leave gaps: the closing chord of a fan is
// only tested for crossings.
bool GL_Triangulate(std::vector<float>& X, std::vector<float>& Y, int16_t& n,
                    std::vector<float>& PX, std::vector<float>& PY, int16_t& m);

// True when the polygon has a counter-clockwise turn after being put clockwise, that is when it
// needs splitting. Leaves X and Y in clockwise order (points 2..n reversed when they ran
// counter-clockwise); callers pass copies. n ≤ 0: false.
bool GL_PolygonConcave(std::span<float> X, std::span<float> Y, int16_t n);

// −1 for a counter-clockwise turn, 1 for a clockwise turn, 0 for straight: the sign of the
// shoelace sum of the triangle rounded down to an integer, so a sum in [0, 1) is straight and
// one in [−1, 0) counter-clockwise.
int16_t GL_Orient3P(float x1, float y1, float x2, float y2, float x3, float y3);

// Brings the polygon into clockwise order seen from above: when it runs counter-clockwise,
// points 2..n of X, Y and (when given with at least n elements) Z are reversed, point 1 staying
// first, and the result is true. False when it already ran clockwise, was straight (S = 0), or
// n ≤ 0. (The name is the one every caller knows it by; the order it makes is clockwise.)
bool GL_PolygonCCW(std::span<float> X, std::span<float> Y, int16_t n, std::span<float> Z = {});

// The shoelace sum S of points 1..n (see above).
double ShoelaceSum(std::span<const float> X, std::span<const float> Y, int n);

}  // namespace plenova::view3d::models
