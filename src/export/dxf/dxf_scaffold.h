#pragma once
// Frame scaffolds of the DXF export, bay by bay. Every bay builder works in the frame of its
// span: origin at the start of the span's centre line at the lift's base height, +Y along the
// span (length L), X across it (the frame lines at x = ±TateHaba/2), Z up.

#include <cstdint>

#include "document/object_records.h"
#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// One bay: transoms and ledgers on top, standards (on jack rods and base plates when `jackOn`
// and j > 0), braces or short-span ledgers on both sides and the frame members of its height.
// `end`: 0 frames at both ends, 1 at the start only, 3 at the far end only (standards at both).
void Dxf_OutAshiba(DxfModel& m, int32_t b, int32_t end, bool jackOn, float j, float TateHaba,
                   float h, float x0, float y0, float z, float x1, float y1);
// The landing plate of the level at z + base: the whole bay for code 0, else the half x ≤ 0.
void Dxf_AshibaLanding(DxfModel& m, int32_t b, int16_t g, float TateHaba, float base, float x0,
                       float y0, float z, float x1, float y1);
// The handrails around the stair opening (the half x ≥ 0) of a half landing; the opening's
// 450 mm way through is at the far end for a positive code, at the start for a negative one.
void Dxf_AshibaStair(DxfModel& m, int32_t b, int16_t g, float TateHaba, float base, float x0,
                     float y0, float z, float x1, float y1);
// One sheet face h high on the outer line from (x0, y0) to (x1, y1) at z.
void Dxf_AshibaSheet(DxfModel& m, int32_t b, float h, float x0, float y0, float z, float x1,
                     float y1);

// Every bay, landing and stair opening of a scaffold, lift by lift and span by span. The record
// is not changed: a span's top lift not yet known is found from its bays.
void Dxf_OutAshibaRun(DxfModel& m, int32_t b, const document::AshibaData& a);
// The sheets of the bays with code 2.
void Dxf_OutAshibaSheets(DxfModel& m, int32_t b, const document::AshibaData& a);

}  // namespace plenova::exports::dxf
