#pragma once
// Small geometry shared by the member builders, in the centimetres of the hand-off file: point
// rotation, the direction of a vector, the local frame of a four-corner bay and its inverse,
// and the plane of a point list with its up-slope point. Pure functions on 32-bit floats.
//
// Angles are degrees unless a name says radians, counter-clockwise positive. Bay corners are
// numbered 1 to 4 (stored at [0] .. [3]): 1 lower start, 2 upper start, 3 lower end, 4 upper
// end; the bay's base runs from corner 1 to corner 3.

#include <array>
#include <cstdint>
#include <span>

namespace plenova::import::members {

// π as the member builders use it for degrees (3.1415926).
inline constexpr double kMemPi = 3.1415926;

struct PointXYf {
    float x = 0;
    float y = 0;
};

// (x, y) turned about (cx, cy) by `angle` degrees (π taken as 3.1415926).
PointXYf Mem_RotatePoint(float angle, float cx, float cy, float x, float y);
// The same with the angle in radians.
PointXYf Mem_RotatePointRad(float angle, float cx, float cy, float x, float y);
// Direction of (x2 - x1, y2 - y1) in degrees, 0 <= a < 360; 0 for the zero vector.
float Mem_VectorAngle(float x1, float y1, float x2, float y2);
// (e - a, f - b) expressed along (x) and across (y, positive to the left) the direction from
// (a, b) to (c, d).
PointXYf Mem_RotateBySegment(float a, float b, float c, float d, float e, float f);

struct PointXYZf {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct BayCorners {
    std::array<float, 4> X{}, Y{}, Z{};
};

// Local frame of a bay: LX along the base (plan 1 -> 3), LZ up in the bay plane (towards
// corner 2), LY across; origin corner 1; A1, A2 the two turns in degrees.
struct BayFrame {
    std::array<float, 4> LX{}, LY{}, LZ{};
    float X0 = 0, Y0 = 0, Z0 = 0;
    float A1 = 0, A2 = 0;
};

BayFrame Mem_BayFrame(const BayCorners& c);

// Copies a bay into `dst`: mode 1 the whole bay, 2 its first half (corners 3 and 4 become the
// midpoints of 1-3 and 2-4), 3 its second half (corners 1 and 2 become those midpoints); any
// other mode copies nothing.
void Mem_BayCornerCopy(BayCorners& dst, const BayCorners& src, int mode);

// The inverse of Mem_BayFrame: a local point back in world coordinates.
PointXYZf Mem_BayToWorld(float lx, float ly, float lz, const BayFrame& f);

// Puts points into counter-clockwise plan order: when the shoelace sum says clockwise, points
// 2 .. n are reversed in all three lists (point 1 stays first) and -1 is returned; else 0.
int16_t Make_PointsCCW(std::span<float> X, std::span<float> Y, std::span<float> Z);

// The plane of a point list: C the midpoint of its lowest edge (among the three edges starting
// at the points that gave the normal) and P the point 200 units from C horizontally up the
// slope (C + (200, 0, 0) for a level plane). -1 when found; 0 when no three of the first four
// points span a plane (fewer than three points included), the outputs then untouched.
int16_t Make_PlaneFromPoints(std::span<const float> X, std::span<const float> Y,
                             std::span<const float> Z, PointXYZf& C, PointXYZf& P);

}  // namespace plenova::import::members
