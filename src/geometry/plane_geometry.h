#pragma once
// Plane geometry on plan coordinates (millimetres, Y up): crossings of segments and lines,
// distances and feet of perpendiculars, point and rectangle tests, the direction of a vector,
// the length of a 3D vector and small min/max helpers.
//
// Every function is pure: plain numbers in, plain numbers out; output arguments are references
// and are the only side effect. Arithmetic is in double precision unless a function says
// otherwise. Tests return -1 for true and 0 for false (the flag convention of the records), so
// both `if (Check_InRect(...))` and a comparison with -1 read as the stored flags do.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>

namespace plenova::geometry {

// π as the plane-geometry helpers use it (figures and machines use 3.1415926 of their own).
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;

// Slack that the point form of Check_InRect (and through it Get_CrossPoint and
// Check_PointOnSegment) grants on every side of a rectangle.
inline constexpr double kRectSlack = 0.1;

// Results of Get_CrossPoint.
inline constexpr int16_t kCrossNone = 0;      // parallel, degenerate, or off a segment
inline constexpr int16_t kCrossEndPoint = 1;  // an end point of A coincides with one of B
inline constexpr int16_t kCrossFound = 2;     // the segments (or the lines) cross at (cx, cy)

// The mode value callers pass for the crossing of the infinite lines.
inline constexpr double kLineMode = -99.0;

// Crossing of segment A (x1, y1)–(x2, y2) with segment B (x3, y3)–(x4, y4).
// `tol` also selects the mode:
//   tol < 0   lines: 2 with the crossing of the two infinite lines, 0 when they are parallel
//             (or when either "line" has zero length and so no direction);
//   tol >= 0  segments: 1 when an end point of A coincides with an end point of B within tol
//             per axis (cx, cy is then that end point of A); else 2 when the crossing lies on
//             both segments, each bounding box grown by 0.1; else 0.
// Parallel and collinear inputs give 0 even when they touch or overlap. Whenever the result is
// 0 because of parallel input, (cx, cy) is the midpoint of A; when the crossing lies off a
// segment, (cx, cy) keeps the computed crossing.
int16_t Get_CrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double& cx, double& cy, double tol);

// Distance of P from the line through (x1, y1) and (x2, y2); (fx, fy) receives the foot of the
// perpendicular. A line that moves less than one whole unit in x counts as exactly vertical
// through x1; else one that moves less than one unit in y as exactly horizontal through y1.
double Get_PointLineDistance(double px, double py, double x1, double y1, double x2, double y2,
                             double& fx, double& fy);

// The same distance when the caller needs no foot point.
double Get_PointLineDistance(double px, double py, double x1, double y1, double x2, double y2);

// The foot of the perpendicular from P onto the line, by the same rules as
// Get_PointLineDistance.
void Get_PerpFoot(double px, double py, double x1, double y1, double x2, double y2, double& fx,
                  double& fy);

// -1 when P lies within tol of the segment: its distance from the line is at most tol and the
// foot lies in the segment's box grown by tol (and the 0.1 slack of Check_InRect).
int16_t Check_PointOnSegment(double x1, double y1, double x2, double y2, double px, double py,
                             double tol);

// -1 when the two points are at most tol apart (differences taken in single precision).
int16_t Check_SamePoint(double x1, double y1, double x2, double y2, double tol);

// Rectangle R given by two opposite corners in any order.
// Point form: -1 when P lies in R grown by 0.1 on every side.
int16_t Check_InRect(double x1, double y1, double x2, double y2, double px, double py);
// Rectangle form: (px, py)–(qx, qy) is a second rectangle; -1 when the two overlap or touch
// (no slack).
int16_t Check_InRect(double x1, double y1, double x2, double y2, double px, double py, double qx,
                     double qy);

// The name the import and hit-test code use for the point and rectangle forms above; the slack
// is the fixed 0.1 whatever the zoom.
inline int16_t Check_InRectScaled(double x1, double y1, double x2, double y2, double px,
                                  double py) {
    return Check_InRect(x1, y1, x2, y2, px, py);
}
inline int16_t Check_InRectScaled(double x1, double y1, double x2, double y2, double px, double py,
                                  double qx, double qy) {
    return Check_InRect(x1, y1, x2, y2, px, py, qx, qy);
}

// -1 when rectangle A lies inside rectangle B, boundaries included, no tolerance.
int16_t Check_RectInRect(double ax1, double ay1, double ax2, double ay2, double bx1, double by1,
                         double bx2, double by2);

// Direction of the vector (dx, dy) in radians, 0 <= angle < 2π; 0 for the zero vector.
double Get_AngleRad(double dx, double dy);

// √(x² + y² + z²), computed in double precision and rounded to a 32-bit float.
float Get_Length3D(double x, double y, double z);

// The smallest of two or more values.
double Get_ArrayMin(std::span<const double> values);
template <class... Rest>
requires(std::convertible_to<Rest, double>&&...) double Get_ArrayMin(double a, double b,
                                                                     Rest... rest) {
    const double values[] = {a, b, static_cast<double>(rest)...};
    return Get_ArrayMin(std::span<const double>(values));
}

// The largest of two or more values.
double Get_ArrayMax(std::span<const double> values);
template <class... Rest>
requires(std::convertible_to<Rest, double>&&...) double Get_ArrayMax(double a, double b,
                                                                     Rest... rest) {
    const double values[] = {a, b, static_cast<double>(rest)...};
    return Get_ArrayMax(std::span<const double>(values));
}

// Puts two values in ascending order: the smaller into `first`, the larger into `last`.
// It takes exactly two values, so the pair stays a permutation of its input.
template <class T>
void Sort_ArrayMinMax(T& first, T& last) {
    if (last < first) std::swap(first, last);
}

}  // namespace plenova::geometry
