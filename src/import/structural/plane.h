#pragma once
// Plane and space geometry of the structural import (single precision where the import rounds
// to it), with the lookups and node queries of the slab pass.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/structural/import_tables.h"

namespace plenova::import::structural {

// The point (px, py) turned counter-clockwise by `angle` degrees about (cx, cy).
void Inp_Point_Kaiten(float angle, float cx, float cy, float px, float py, float& x, float& y);

// The direction of (x2 − x1, y2 − y1) in degrees, 0 ≤ result < 360; 0 for a zero vector.
float Vector_Kakudo(float x1, float y1, float x2, float y2);

// Results of Inp_CrossPoint.
inline constexpr int16_t kInpCrossNone = 0;
inline constexpr int16_t kInpCrossEnd = 1;  // an end of Q lies at an end of P
inline constexpr int16_t kInpCrossFound = 2;

// The crossing of segment P1–P2 with segment Q1–Q2; a negative tolerance takes both as lines.
// (x, y) starts as the midpoint of P1–P2.
int16_t Inp_CrossPoint(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y,
                       double q2x, double q2y, double& x, double& y, double tolerance);

// Puts the corners 1..k (elements 0..k−1 here) counter-clockwise (Y up): when the trapezoid
// sum is positive the corners after the first are reversed, and -1 is returned; else 0.
int16_t Polygon_Menseki(std::vector<float>& X, std::vector<float>& Y, int32_t k,
                        std::vector<float>* Z = nullptr);

// Polygon_Menseki with the levels always given. (Only Slab_SlopePoint uses it.)
int16_t Polygon_Menseki2(std::vector<float>& X, std::vector<float>& Y, std::vector<float>& Z,
                         int32_t k);

// The trapezoid sum over three corners (negative for a counter-clockwise triangle).
float Triangle_Menseki(float x1, float y1, float x2, float y2, float x3, float y3);

// Vector_Kakudo in tenths of a degree, worked in double precision.
double Vector_Kakudo10(double x1, double y1, double x2, double y2);

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// 0 with the unit vector from a to b; 1 with (0, 0, 0) when they coincide.
int16_t Inp3D_UnitVector(const Vec3& a, const Vec3& b, Vec3& u);
// 0 with the unit normal of the plane through three points; 1 with (0, 0, 1) for collinear
// points; a coinciding point: 1 with the output unchanged.
int16_t Inp3D_Normal(const Vec3& p1, const Vec3& p2, const Vec3& p3, Vec3& n);
// The crossing of the line q + t·d with the plane through p with unit normal n, taken only
// when the line runs along the normal (d·n ≥ 1, so for a vertical line only a level plane whose
// normal points up); else 1 with the output unchanged.
int16_t Inp3D_PlaneCross(const Vec3& q, const Vec3& p, const Vec3& n, const Vec3& d, Vec3& out);
// The crossing of the line q1–q2 with the plane through p1, p2, p3.
int16_t Inp3D_CrossPoint(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& q1,
                         const Vec3& q2, Vec3& out);
// The foot of p on the line a–b and its distance from p; -1 when the foot lies between a and
// b (ends included), else 0. For a = b the foot is a and the result 0.
int16_t Inp3D_SegmentFoot(const Vec3& a, const Vec3& b, const Vec3& p, Vec3& foot,
                          double& distance);

// "I" when both spans of the corner's pair at the node are present ("LU": -X and +Y, "LD": -X
// and -Y, "RU": +X and +Y, any other code +X and -Y), else "D"; "*" counts as no span.
std::string Slab_CornerMark(const ImportTables& t, std::string_view code, int32_t tx, int32_t ty,
                            int32_t floor);
// The midpoint of the lowest of three edges of a slab and the point of the slab's plane 200
// uphill from it (the midpoint itself on a level slab). -1 when the slab has a plane; 0, with
// the outputs untouched, when no three of its first four corners span one.
int16_t Slab_SlopePoint(const std::vector<float>& X, const std::vector<float>& Y,
                        const std::vector<float>& Z, Vec3& midpoint, Vec3& slopePoint);

// Lookups of the slab pass: the first exact match, 1-based; 0 when none.
int32_t StrTable_GetNo(const std::vector<std::vector<std::string>>& table, std::string_view name);
int32_t SlabKosei_GetNo(const ImportTables& t, std::string_view name);
int32_t SlabDanmen_GetNo(const ImportTables& t, std::string_view name);
int32_t KobariDanmen_GetNo(const ImportTables& t, std::string_view name);

// The plan X (Y) of the column at a node, following the merged node; `found` -1 when a column
// (or, for a node off the grid, the clamped node's member position) gave it, else 0 with 0.
float Node_HashiraX(const ImportTables& t, int32_t tx, int32_t ty, int32_t floor, int16_t& found);
float Node_HashiraY(const ImportTables& t, int32_t tx, int32_t ty, int32_t floor, int16_t& found);
// The member index of the column under a node (0 on floor 1 or when none).
int32_t Node_HashiraBelow(const ImportTables& t, int32_t floor, int32_t tx, int32_t ty);
// Whether a node lies on a cantilever slab edge of its floor along Tx or along Ty.
void CantiEdge_Check(const ImportTables& t, int32_t tx, int32_t ty, int32_t floor, int16_t& onTx,
                     int16_t& onTy);

}  // namespace plenova::import::structural
