#pragma once
// Solids of the DXF export: pipes and cones between two points, rectangular and general prisms
// along an axis, bars along a plan segment and upright boxes. Each sets the model's reference
// normal before the faces whose outward side it knows and leaves it cleared. Thin solids become
// one LINE: a pipe of radius up to 1 mm, a cone whose first radius is up to 20 mm, a prism
// without width and height.
//
// A solid between p1 and p2 works in the frame (e1, e2, u): u the unit axis, e1 the horizontal
// direction to the left of the axis ((0, 1, 0) for an upright axis), e2 = u × e1. An angle θ
// around the axis is the direction cos θ·e1 + sin θ·e2.

#include <cstdint>
#include <span>

#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// A prism of `sides` faces of radius r around p1 → p2, with end caps when `caps`. Radius up to
// 1: a LINE; up to 2: a flat strip (sides = 2); up to 5: three sides (sides = 3). `sides`
// receives the number forced by the radius.
void Dxf_Pipe(DxfModel& m, int32_t b, bool caps, float r, float x1, float y1, float z1, float x2,
              float y2, float z2, int16_t& sides);
inline void Dxf_Pipe(DxfModel& m, int32_t b, bool caps, float r, float x1, float y1, float z1,
                     float x2, float y2, float z2, int16_t&& sides) {
    int16_t s = sides;
    Dxf_Pipe(m, b, caps, r, x1, y1, z1, x2, y2, z2, s);
}
// The same from point p to point q.
inline void Dxf_Pipe(DxfModel& m, int32_t b, bool caps, float r, PointXYZ p, PointXYZ q,
                     int16_t sides) {
    Dxf_Pipe(m, b, caps, r, p.X, p.Y, p.Z, q.X, q.Y, q.Z, sides);
}
// A tapered prism, radius r1 at p1 and r2 at p2; a LINE when r1 ≤ 20. Its faces are stored in
// the order built (side normals towards the axis).
void Dxf_Cone(DxfModel& m, int32_t b, bool caps, float r1, float x1, float y1, float z1, float r2,
              float x2, float y2, float z2, int16_t sides);
// A rectangular prism of width w (along e1) and height h (along e2) centred on the axis; a flat
// strip when h ≤ 0; a LINE when w ≤ 0 and h ≤ 0.
void Dxf_Prism(DxfModel& m, int32_t b, bool caps, float w, float h, float x1, float y1, float z1,
               float x2, float y2, float z2);
// A prism of the cross-section (sb[i], sc[i]) placed at sb·e1 + sc·e2 around the axis.
void Dxf_Beam(DxfModel& m, int32_t b, bool caps, std::span<const float> sb,
              std::span<const float> sc, float x1, float y1, float z1, float x2, float y2,
              float z2);
// A bar of width w along the plan segment p1 → p2 whose top runs from z1 to z2, t deep.
void Dxf_Bar(DxfModel& m, int32_t b, float w, float t, float x1, float y1, float z1, float x2,
             float y2, float z2);
// An axis-parallel box of plan size sx × sy centred on (cx, cy), from zb to zb + ht. Its sides
// are stored in the order built, facing inward.
void Dxf_Box(DxfModel& m, int32_t b, float sx, float sy, float cx, float cy, float zb, float ht);

// ---- Single-solid wrappers of the export module (no export path calls them)
inline void Dxf_SolidNone() {}
// Upright face (x1, y1, h1), (x1, y1, h2), (x2, y2, h2), (x2, y2, h1).
void Dxf_SolidFace(DxfModel& m, int32_t b, float x1, float y1, float h1, float x2, float y2,
                   float h2);
void Dxf_SolidBar(DxfModel& m, int32_t b, float w, float t, float x1, float y1, float z1, float x2,
                  float y2, float z2);
// A capped prism of width w and height h2 − h1 through the middle height.
void Dxf_SolidPrism(DxfModel& m, int32_t b, float w, float x1, float y1, float h1, float x2,
                    float y2, float h2);
// A capped pipe of diameter d whose top runs through the given points; 3 sides up to d = 30, 5
// up to 100, 10 up to 200, else 20.
void Dxf_SolidPipe(DxfModel& m, int32_t b, float d, float x1, float y1, float z1, float x2,
                   float y2, float z2);

// A profile swept from p1 to p2 (an earlier stringer builder): the profile's corners are the
// offsets (px[i], py[i], pz[i]) from each point; mode 2 joins the two with one face per profile
// edge, mode 1 writes the two end profiles as polygons, mode 3 both.
void Dxf_SweepProfile(DxfModel& m, int32_t b, int16_t mode, std::span<const float> px,
                      std::span<const float> py, std::span<const float> pz, float x1, float y1,
                      float z1, float x2, float y2, float z2);

}  // namespace plenova::exports::dxf
