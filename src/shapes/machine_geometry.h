#pragma once
// Plan geometry of cranes and construction machines ("MC", `MachineData`).
//
// A machine stores no outline: its plan shape is rebuilt from three stored points, a few
// settings of the record and the catalogue entry that `Kisyu` names in the catalogue of its kind
// (`Syubetsu` 1 tower crane, 2 crawler crane, 3 rough-terrain crane, anything else a catalogue
// machine or part). The painters and the hit tests both build their outlines here, so what is
// drawn and what is hit are the same shapes.
//
// Conventions:
//   - plan millimetres with Y up; a direction is an angle counter-clockwise from +X, in tenths of
//     a degree (Get_Kakudo, 0..3600, 3600 meaning the same as 0) or in degrees;
//   - P1 (X1, Y1) is the slewing centre and the origin of every local frame; the lower frame
//     turns with P1→P2, the upper frame with P1→P3; a local point (a, b) lies at
//     P1 + a·(cos θ, sin θ) + b·(−sin θ, cos θ);
//   - inclined members (booms, jibs) are drawn with their horizontal reach,
//     length × cos(angle);
//   - the arithmetic is done in 32-bit floats, with π = 3.1415926;
//   - a `Kisyu` that names no model of its catalogue means "no model": no outline at all.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "shapes/extent.h"

namespace plenova::plan {

// π as the machine and figure code uses it, and 2π.
inline constexpr float kMachinePi = 3.1415926f;
inline constexpr float kMachineTwoPi = 6.2831852f;

// Width of the lattice boom and jib of a crawler crane in plan.
inline constexpr float kCrawlerBoomWidth = 1500.0f;
// Half width of a crawler crane's cross members in plan.
inline constexpr float kCrawlerFrameHalfWidth = 250.0f;
// Shoe pitch of the lines drawn across a crawler track.
inline constexpr float kCrawlerShoePitch = 200.0f;

struct MachinePoint {
    float x = 0;
    float y = 0;
    bool operator==(const MachinePoint&) const = default;
};

// A closed outline (the first point is not repeated at the end), as two coordinate lists.
struct MachineOutline {
    std::vector<float> X;
    std::vector<float> Y;

    std::size_t size() const { return X.size(); }
    bool empty() const { return X.empty(); }
    void add(float x, float y) {
        X.push_back(x);
        Y.push_back(y);
    }
    // Point i, counted from 0.
    MachinePoint point(std::size_t i) const { return {X.at(i), Y.at(i)}; }
    bool operator==(const MachineOutline&) const = default;
};

struct MachineSegment {
    MachinePoint a;
    MachinePoint b;
    bool operator==(const MachineSegment&) const = default;
};

// Widens an extent by every point of an outline.
void Extent_Add(PlanExtent& e, const MachineOutline& outline);
// Width and height of an extent; 0 while it holds nothing on that axis.
inline float Extent_Width(const PlanExtent& e) {
    return e.XSet ? e.MaxX - e.MinX : 0.0f;
}
inline float Extent_Height(const PlanExtent& e) {
    return e.YSet ? e.MaxY - e.MinY : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Directions and rotations

// Direction from point 1 to point 2 in tenths of a degree, 0..3600; 0 for coincident points.
// Directions just clockwise of +X round to 3600.
int16_t Get_Kakudo(float x1, float y1, float x2, float y2);

// Degrees to radians as the machine code converts them (degrees × 3.1415926 / 180).
float Machine_Radians(float degrees);

// (x, y) turned counter-clockwise by `angle` radians about (cx, cy); sine and cosine are taken
// as 32-bit floats.
void Kaiten_Point(float angle, float cx, float cy, float x, float y, float& xo, float& yo);

// A local frame: origin (X0, Y0), x axis along (C, S).
struct MachineFrame {
    float X0 = 0, Y0 = 0;
    float C = 1, S = 0;

    // The frame turned by `degrees` (sine and cosine as Kaiten_Point takes them).
    static MachineFrame FromDegrees(float x0, float y0, float degrees);
    // The frame along the exact unit vector from (x0, y0) towards (x, y); +X when they coincide.
    static MachineFrame Toward(float x0, float y0, float x, float y);

    MachinePoint map(float a, float b) const;
    // The outline through the given local points, in order.
    MachineOutline outline(std::initializer_list<MachinePoint> local) const;
};

// The lower direction (P1→P2) and the upper direction (P1→P3) in degrees, from the points
// (Get_Kakudo / 10), as the painters take them.
float Machine_LowerDegrees(const document::MachineData& m);
float Machine_UpperDegrees(const document::MachineData& m);

// ---------------------------------------------------------------------------------------------
// Crane parts

// The local outline of a crane part by its `Syu`: 1 the bar from X(1) to X(2) across the range
// of Y; 2 the bar across the range of X from Y(1) to Y(2); 3 and 10 its `Num` points. Any other
// `Syu` (or point lists shorter than `Num`) gives no outline.
std::optional<MachineOutline> Part_LocalOutline(const document::CranePartData& part);

// The part's outline turned by `angle` radians about the origin and moved by (x0, y0). Returns
// false and leaves `out` untouched when the part has no plan outline (the caller skips it).
bool Get_PartKaitenPoints(float x0, float y0, float angle, const document::CranePartData& part,
                          MachineOutline& out);

// ---------------------------------------------------------------------------------------------
// Catalogue entries

// The model a machine names, or null when `Kisyu` names none in the catalogue of its kind (or
// the machine is of another kind).
const document::TCraneSpec* TCrane_Model(const document::MachineData& m,
                                         const document::Catalogues& c);
const document::KCraneSpec* KCrane_Model(const document::MachineData& m,
                                         const document::Catalogues& c);
const document::RCraneSpec* RCrane_Model(const document::MachineData& m,
                                         const document::Catalogues& c);
const document::BuhinData* Machine_Model(const document::MachineData& m,
                                         const document::Catalogues& c);

// ---------------------------------------------------------------------------------------------
// Tower crane (Syubetsu 1): frame along P1→P3

struct TCranePlan {
    std::vector<MachineOutline> Base;  // the foundation quadrilaterals, in order
    MachineOutline House;              // the machinery house
    MachineOutline Jib;
    MachinePoint JibTip;  // midpoint of jib corners 3 and 4
};

std::optional<TCranePlan> TCrane_Plan(const document::MachineData& m,
                                      const document::Catalogues& c);

// ---------------------------------------------------------------------------------------------
// Crawler crane (Syubetsu 2)

// Boom reach BoomLength × cos(BoomAngle°) when BoomLength > 0, else 0; likewise the jib.
float KCrane_BoomReach(const document::MachineData& m);
float KCrane_JibReach(const document::MachineData& m);

struct KCraneCarrierPlan {
    bool HasTracks = false;  // track length and width both positive
    MachineOutline TrackA, TrackB;
    std::vector<MachineSegment> ShoesA, ShoesB;
    MachineOutline CrossA, CrossB;
    std::vector<MachineOutline> Lower;  // the `Lower` parts that have a plan outline, in order
};

// The carrier in the lower frame turned by `lowerDegrees`.
KCraneCarrierPlan KCrane_CarrierPlan(const document::KCraneSpec& dims, float x1, float y1,
                                     float lowerDegrees);

struct KCraneUpperPlan {
    std::vector<MachineOutline> Upper;  // the `Upper` parts that have a plan outline
    std::optional<MachineOutline> Body;
    bool HasBoom = false;  // boom width and boom reach both positive
    MachineOutline Boom;
    bool HasJib = false;  // only with a boom and a positive jib reach
    MachineOutline Jib;
    MachinePoint Tip;  // end of the jib, else of the boom (only with a boom)
};

KCraneUpperPlan KCrane_UpperPlan(const document::KCraneSpec& dims, float x1, float y1,
                                 float upperDegrees, float boomReach, float jibReach,
                                 float boomWidth = kCrawlerBoomWidth);

// ---------------------------------------------------------------------------------------------
// Rough-terrain crane (Syubetsu 3)

struct RCraneCarrierPlan {
    std::vector<MachineOutline> Outriggers;  // four beams when Out > 0 and TcDai > 0, else none
    std::vector<MachineOutline> Lower;
    std::vector<MachineOutline> Tyres;  // two per axle, in axle order (the −TreadY side first)
};

RCraneCarrierPlan RCrane_CarrierPlan(const document::RCraneSpec& dims, float x1, float y1,
                                     float lowerDegrees, int16_t tcDai, float out);

struct RCraneUpperPlan {
    std::vector<MachineOutline> Upper;
    std::optional<MachineOutline> Body;
    bool HasBoom = false;                    // BoomAngle > 0
    std::array<MachineOutline, 3> Sections;  // base, second and top section
    MachinePoint Tip;                        // end of the top section
};

RCraneUpperPlan RCrane_UpperPlan(const document::RCraneSpec& dims, float x1, float y1,
                                 float upperDegrees, int16_t boomAngle, int32_t boomLength);

// ---------------------------------------------------------------------------------------------
// Catalogue machine (any other Syubetsu)

struct MachineOutlinePlan {
    int16_t RotNo = 0;
    MachineOutline Points;
};

struct MachinePlan {
    // The plan outlines with RotNo 1 (turned with P1→P2), 2 (with P1→P3) or 3 (fixed), in list
    // order; outlines with another RotNo are not part of the plan.
    std::vector<MachineOutlinePlan> Outlines;
    PlanExtent Box;  // of every outline point
    // Small: the box fits within SelPointUnit + 100 both ways (an empty box is small). The
    // direction handle of a small machine is moved 5 × SelPointUnit from P1 towards P2 and
    // joined to P1 by a line; otherwise it is P1.
    bool Small = false;
    MachinePoint DirHandle;
    // Midpoint of points 1 and 4 of the last outline; only when that outline has 4 points or
    // more. Whether the machine offers it is the entry's `DirNum` (> 1).
    std::optional<MachinePoint> ArmHandle;
};

std::optional<MachinePlan> Machine_Plan(const document::MachineData& m,
                                        const document::Catalogues& c, float selPointUnit);

// A scene's boom extension clamped into BoomBaseLength + 1000 − BoomLength … 0 (first to at most
// 0, then to at least the lower bound).
float RoughCrane_ClampExtension(const document::RCraneSpec& model, int32_t boomLength,
                                float extension);

}  // namespace plenova::plan
