#pragma once
// Ready-made assemblies of the DXF export over its faces, polygons and solids: steel column
// sections, boxes, beams, polygon slabs and prisms, bar boxes, spheres and frustums, pipe frames,
// guards, braces, cylinders, wall ends, bands and sagging meshes. No export path calls them;
// each appends to bucket `b` in the coordinates of whatever transform group is open.
//
// Lengths are millimetres, plan X and Y with Z up. Steel sizes: B flange width, H depth, tw web
// thickness, tf flange thickness. Point lists hold points 1..n at [0..n−1].

#include <cstdint>
#include <span>
#include <vector>

#include "document/catalogue.h"
#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// ---- Steel column sections, boxes from z1 to z2 around (cx, cy)
// An H with its web along Y (flanges across X at both ends of the depth).
void Dxf_HColumnWebY(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                     float H, float tw, float tf);
// An H with its web along X.
void Dxf_HColumnWebX(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                     float H, float tw, float tf);
void Dxf_CrossColumn(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B1,
                     float H1, float tw1, float tf1, float B2, float H2, float tw2, float tf2);
// An H whose pockets between the flanges are filled L deep from both flange tips.
void Dxf_HColumnPocketY(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                        float H, float tw, float tf, float L);
void Dxf_HColumnPocketX(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                        float H, float tw, float tf, float L);
// An H with a bracket (end plate t1 thick, l long, reaching c from the centre; web plate t2
// thick) at e from the section's edge, towards −X, +X, −Y or +Y.
void Dxf_HColumnBracketXN(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                          float H, float tw, float tf, float e, float t1, float t2, float l,
                          float c);
void Dxf_HColumnBracketXP(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                          float H, float tw, float tf, float e, float t1, float t2, float l,
                          float c);
void Dxf_HColumnBracketYN(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                          float H, float tw, float tf, float e, float t1, float t2, float l,
                          float c);
void Dxf_HColumnBracketYP(DxfModel& m, int32_t b, float cx, float cy, float z1, float z2, float B,
                          float H, float tw, float tf, float e, float t1, float t2, float l,
                          float c);

// ---- Boxes, faces and beams
void Dxf_BoxCentred(DxfModel& m, int32_t b, float w, float d, float cx, float cy, float z1,
                    float z2);
// The upright face between two plan points from z1 to z2; nothing when it has no height or
// width.
void Dxf_FaceVB(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2, float z2);
// A rectangular beam w wide and d deep hanging below its axis; nothing for a plan length of 0.
void Dxf_BeamRect(DxfModel& m, int32_t b, float w, float d, float x1, float y1, float z1, float x2,
                  float y2, float z2);
// An H beam hanging below its axis, web upright (BeamH) or lying on its side (BeamHSide).
void Dxf_BeamH(DxfModel& m, int32_t b, float B, float H, float tw, float tf, float x1, float y1,
               float z1, float x2, float y2, float z2);
void Dxf_BeamHSide(DxfModel& m, int32_t b, float B, float H, float tw, float tf, float x1, float y1,
                   float z1, float x2, float y2, float z2);

// ---- Polygons, bar box and round solids
// A slab t thick below the polygon (x, y, z): the top; when t > 20 also the sides and the
// bottom, and then the caller's z values are lowered by t.
void Dxf_PolygonSlab(DxfModel& m, int32_t b, float t, std::span<const float> x,
                     std::span<const float> y, std::span<float> z, int n);
// A prism with bottom heights z[0..n−1] and top heights z[n..2n−1]; mode (less 100 when ≥ 100)
// 1 closes the top, 2 the bottom, 3 both; the sides always.
void Dxf_PolygonPrism(DxfModel& m, int32_t b, int16_t mode, std::span<const float> x,
                      std::span<const float> y, std::span<const float> z, int n);
// An upright bar w wide along the plan segment, bottom zb and top zt at each end; only the face
// on one side when w ≤ 20.
void Dxf_BarBox(DxfModel& m, int32_t b, float w, float x1, float y1, float zb1, float zt1, float x2,
                float y2, float zb2, float zt2);
// A sphere of radius r2 (z1 = z2) or a frustum of radius r1 at z1 and r2 at z2, n sides (20 when
// n ≤ 0), a shell t thick when t > 0 else closed.
void Dxf_SphereFrustum(DxfModel& m, int32_t b, float r2, float r1, float t, float cx, float cy,
                       float z1, float z2, int16_t n);

// ---- Pipe frames and bands
// A scaffold frame from P1 to P2: top bar, posts and the lower members of its height (pipes when
// thin, else lines).
void Dxf_ScaffoldFrame(DxfModel& m, int32_t b, bool thin, float x1, float y1, float bottom,
                       float x2, float y2, float top);
// Crossed braces (span ≥ 900) or two rails (height > 1200) on faces A and B of a bay running
// along (dx, dy); face A only when nearFace.
void Dxf_BayBraces(DxfModel& m, int32_t b, bool nearFace, bool thick, float span, float height,
                   float z0, float xA, float yA, float xB, float yB, float dx, float dy);
// A board W wide at height z, with toe boards and rails on both edges when guard.
void Dxf_Walkway(DxfModel& m, int32_t b, bool guard, float W, float x1, float y1, float x2,
                 float y2, float z);
// A handrail along P1′ → P2 → P3 (P1′ 450 from P1), with a toe board on P2 → P3.
void Dxf_Handrail3(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float x3,
                   float y3, float z);
// A guard across a walkway W wide at distance d from P1 along P1 → P2.
void Dxf_EndGuard(DxfModel& m, int32_t b, float W, float x1, float y1, float x2, float y2, float d,
                  float z);
// Braces of the spans (s[i] to e[i] along P1 → P2, base zs[i] above z) on both edges of a way W
// wide; nothing when z + 1800 > top. `unused` is accepted and not read.
void Dxf_SpanBraces(DxfModel& m, int32_t b, float unused, float top, float W, float x1, float y1,
                    float z, float x2, float y2, int count, std::span<const float> s,
                    std::span<const float> e, std::span<const float> zs);
// An upright cylinder of diameter D with k sides (3 to 100; fewer than 3 builds nothing, more
// are taken as 100).
void Dxf_Cylinder(DxfModel& m, int32_t b, float D, float cx, float cy, float z1, float z2,
                  int16_t k);
// The end faces of a wall t thick (offset (dx, dy)·t) and h high along P1 → P2; the first only
// when `first`.
void Dxf_WallEnds(DxfModel& m, int32_t b, bool first, float t, float h, float z0, float x1,
                  float y1, float x2, float y2, float dx, float dy);
// A flat band W wide along P1 → P2 at height z, facing up.
void Dxf_Band(DxfModel& m, int32_t b, float W, float x1, float y1, float x2, float y2, float z);
// A mesh of thin members sagging by R: along a line (kind 2, points 1–2, every ~300) or over the
// parallelogram of points 1, 2, 3 (every ~200). A line's count is cut to 10000, each side of a grid
// to 1000.
void Dxf_Mesh(DxfModel& m, int32_t b, float R, const document::CranePartData& part);

// ---- Sloped deck
// A sloped deck frame on three or four corners, with props from below or hangers from above.
struct DxfSlopeDeckData {
    uint8_t Mode = 0;          // 1: props from below; any other value: hangers from above
    int16_t Angle = 0;         // α in degrees: the props end 200·sin α below their points
    int16_t JoistNum = 0;      // joists of a four-corner deck
    std::vector<float> Joist;  // their distances from P1 along P1 → P2, 1..JoistNum at [0..]
    int16_t PointNum = 0;      // corners 1..PointNum at [0..]
    std::vector<float> X, Y, Z;
};
// Members are capped 50 × 50 prisms. Three corners: the triangle's face, bars P1–P2, P1–P3,
// P1–M (M the middle of P2P3 at the height of P2) and between the middles of P1P2 and P1P3, an
// edge beam |P2P3| + 50 wide reaching 50 beyond M away from P1, three props from P1 to 200 (in
// plan) short of P2, P3 and M, and a post at P1. Four corners: a 10 mm plate from the middle of
// P1P2 (at Z1) to the middle of P3P4 (at Z3), edge bars P1–P4 and P2–P3, an edge beam at P3P4,
// and per joist a joist bar, its prop with its post and diagonals to the joist before, then
// pairs of rods across the deck about every 300. Any other corner count builds nothing.
void Dxf_OutSlopeDeck(DxfModel& m, int32_t b, const DxfSlopeDeckData& d);

}  // namespace plenova::exports::dxf
