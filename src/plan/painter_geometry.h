#pragma once
// The geometry the plan painters lay out before they draw: arrow-head points, the braces of an
// enclosure, the posts and folded leaves of a gate, the treads of a stair, handle points of
// boxes and cylinders, the thinning of polygon input, and the colour and number rules of labels.
// Pure functions over plain values and records; they draw nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/object_records.h"
#include "shapes/extent.h"

namespace plenova::plan {

struct PlanPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PlanPoint&) const = default;
};

// The outline of a scaffold run: the first and last points of its inner line, then the last and
// first of its outer line ((X(0), Y(0)), (X(n), Y(n)), (OutX(n), OutY(n)), (OutX(0), OutY(0)),
// n = PointNum). A line that starts at point 1 (as older or damaged files hold them) starts
// there; none when a line lacks its first or its last point. The painter draws it and the hit
// test picks it, so a run that is drawn can be selected.
std::optional<std::array<PlanPoint, 4>> ScaffoldOutline(const document::AshibaData& a);

// π and 2π as the figure and machine painters use them.
inline constexpr double kFigurePi = 3.1415926;

// Rounds to the nearest integer, halves to even (0.5 → 0, 1.5 → 2, 2.5 → 2).
double RoundHalfEven(double v);

// Base corners of arrow heads of length L and half-width W at both ends of P1 → P2:
// A1 = P1 + L·u + W·n, A2 = P1 + L·u − W·n, A3 = P2 − L·u + W·n, A4 = P2 − L·u − W·n with u the
// unit direction and n = (−u.y, u.x). When P1 = P2 the outputs are left unchanged.
void ArrowPxy(double L, double W, double x1, double y1, double x2, double y2, double& ax1,
              double& ay1, double& ax2, double& ay2, double& ax3, double& ay3, double& ax4,
              double& ay4);

// Thins the closed ring of points 1..n (1-based arrays): drops points within t of the point
// before them, then points within t of the line through their two neighbours. The ring never
// shrinks below 3 points (a ring that already has fewer is left alone). −1 when a point was
// dropped, else 0; n receives the new count.
int16_t Pen_PointMabiki(platform::BoundedArray<float>& X, platform::BoundedArray<float>& Y,
                        int32_t& n, double t);

// Both end points moved by t to the right of P1 → P2; false (outputs untouched) for a segment of
// no length.
bool OffsetSegmentRight(double t, PlanPoint p1, PlanPoint p2, PlanPoint& o1, PlanPoint& o2);

// ---- Enclosures ----

inline constexpr double kBracePitch = 1800;  // spacing of the braces along the fence
inline constexpr double kBraceOffset = 20;   // braces start this far left of the fence line
inline constexpr double kBraceLength = 900;  // and reach this far
inline constexpr double kBraceThickness = 20;
inline constexpr int kMaxLayoutRepeats = 10000;  // braces or leaf pairs per side, at most

// Positions along a fence of length L of its braces: 1800 apart and centred on the fence, so
// that both end gaps are equal and between 900 and 1800 (exactly 900 when L is a multiple of
// 1800). A fence shorter than 1800 has one brace in its middle; a fence of no length none.
std::vector<double> Karikakoi_BracePositions(double L);

struct EnclosureLayout {
    bool hasLength = false;  // false: only the panel is drawn
    PlanPoint p0, p1;
    std::vector<PlanPoint> braceStart, braceEnd;
    PlanPoint labelPoint;  // midway between the far ends of the first and the last brace
    PlanExtent extent;
};
EnclosureLayout Karikakoi_Layout(const document::KarikakoiData& k);

// ---- Gates ----

inline constexpr double kGatePost = 200;  // post length along the opening and width
inline constexpr double kGateLeafAngle = 1.396263599395752;  // 80 degrees
inline constexpr double kGateLeafThickness = 50;
inline constexpr double kGateHingeRadius = 20;

struct GateV {
    PlanPoint s, a, e;  // start, apex and end of one folded leaf pair
    bool operator==(const GateV&) const = default;
};

struct GateLayout {
    bool hasLength = false;  // false: only the opening line is drawn
    PlanPoint p0, p1;
    PlanPoint post0End, post1End;  // inner ends of the two posts
    int leaves = 0;  // N, the number of leaves (0 when the leaf width is not positive)
    std::vector<GateV> side0, side1;  // the V shapes from the P0 post and from the P1 post
    PlanPoint labelPoint;             // midway between the first apexes of the two sides
    PlanExtent extent;
};
GateLayout Gate_Layout(const document::GateData& g);

// ---- Stairs ----

struct StairLayout {
    bool hasStringers = false;
    PlanPoint stringer1a, stringer1b, stringer2a, stringer2b;
    std::vector<std::pair<PlanPoint, PlanPoint>> treads;
    bool hasWalkingLine = false;
    PlanPoint walkFrom, walkTo;  // midpoints of P1–P2 and P3–P4
};
// The lines of a stair of four points P1..P4 with `steps` steps and stringer width w: the
// stringers, `steps` treads from P1–P2 to P3–P4 (a single step gives one tread at P1–P2) and
// the walking line. Fewer than four points give nothing.
StairLayout Stairs_Layout(const document::ZukeiData& z);

// ---- Handle points ----

// Midpoints of the four edges of a four-point figure; false when it has fewer than four points.
bool GetBoxLineCenterPoint(const document::ZukeiData& z, PlanPoint (&b)[4]);
// The quadrant points of a cylinder ring of N points: 1, N/2 + 1, N/4 + 1, 3·(N/4) + 1.
struct RingQuadrants {
    int a = 1, d = 1, g = 1, h = 1;
};
RingQuadrants Get_RingQuadrants(int32_t n);
// Corners of the square around a cylinder's ring; false when the ring has fewer than four
// points or its quadrant chords do not cross.
bool GetEnBoxPoint(const document::ZukeiData& z, PlanPoint (&b)[4]);
// The same points as separate coordinate arrays Bx[0..3], By[0..3].
bool GetBoxLineCenterPoint(const document::ZukeiData& z, double (&Bx)[4], double (&By)[4]);
bool GetEnBoxPoint(const document::ZukeiData& z, double (&Bx)[4], double (&By)[4]);

// ---- Labels and numbers ----

// Label colour of pens, lines and polylines: black on a non-black plan background, else yellow.
int32_t LabelColorA(int32_t planBackColor);
// Label colour of area figures, readable on their fill and on the background.
int32_t LabelColorB(int32_t planBackColor, int16_t paintStyle, int32_t paintCr);
// The colour of section detail lines: each channel of c times 1.5, at most 255.
int32_t BrightenColor15(int32_t c);
// The value of a dimension line: "###,##0.00" when it has a fractional part, else "###,###"
// (so 1234.5 → "1,234.50", 1234 → "1,234", 0 → "").
std::string Format_DimensionValue(double v);
// The length shown beside an elevation section line: cut to two decimals after adding 0.005,
// "#0.00", without decimals when whole (12345.678 → "12345.68", 6000 → "6000").
std::string Format_SectionLength(double v);
// The zoom caption: "#.0" (0.5 → ".5", 100 → "100.0").
std::string Format_OneDecimal(double v);
// Default label word of a figure kind ("" for a kind without one).
const char* Zukei_KindWord(int syu);

}  // namespace plenova::plan
