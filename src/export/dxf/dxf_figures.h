#pragma once
// The DXF models of figures ("ZU"): lines as bars, H-sections and round pipes with arrow heads;
// boxes, cylinders and polygons as prisms or sloped solids; stairs and ramps. Each writes into
// the bucket the driver opened for the figure, in the figure's own plan coordinates.
//
// The models read the figure and never change it: where a record's arrays are shorter or longer
// than its point count, or a sloped polygon runs counter-clockwise, they work on local copies.

#include <cstdint>
#include <span>

#include "document/object_records.h"
#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// One figure. Hidden figures, pens, texts, polylines and billboards write nothing.
void Dxf_OutFigure(DxfModel& m, int32_t b, const document::ZukeiData& f);

// A rectangular bar of the given width and depth hanging below the line p1 → p2.
void Dxf_LineBar(DxfModel& m, int32_t b, float width, float depth, float x1, float y1, float z1,
                 float x2, float y2, float z2);
// An H-section below the line, flanges horizontal (width B, thickness Tf), web Tw thick, H high.
void Dxf_LineH(DxfModel& m, int32_t b, float B, float H, float Tw, float Tf, float x1, float y1,
               float z1, float x2, float y2, float z2);
// The same section turned a quarter turn: flanges upright on either side of the line.
void Dxf_LineHSide(DxfModel& m, int32_t b, float B, float H, float Tw, float Tf, float x1, float y1,
                   float z1, float x2, float y2, float z2);
// The upright prism over the first n points of the outline from `bottom` to `top`; the top
// outline is moved by (dx − cx, dy − cy); `caps` adds the end faces. Nothing when top ≤ bottom.
void Dxf_OutlineSolid(DxfModel& m, int32_t b, int n, std::span<const float> x,
                      std::span<const float> y, float cx, float cy, float bottom, float dx,
                      float dy, float top, bool caps);
// The solid between the outline at per-vertex heights h[i] and a second surface: at `a` when
// c ≤ 0, at h[i] − c when c > 0.
void Dxf_Slab(DxfModel& m, int32_t b, std::span<const float> x, std::span<const float> y, float a,
              std::span<const float> h, float c);

// Stairs (n > 0 treads) or a ramp (n ≤ 0) over the plan corners P1..P4 (x, y at [0..3]): P1–P2
// the bottom edge at z1, P3–P4 the top edge at z2.
void Dxf_OutKaidan(DxfModel& m, int32_t b, bool treadsOnly, int16_t n, int16_t structure,
                   float sasaraB, float t, std::span<const float> x, std::span<const float> y,
                   float z1, float z2);

}  // namespace plenova::exports::dxf
