#pragma once
// Temporary enclosures and gates of the DXF export. Both are built in the frame of their run:
// origin at the first point at the bottom height, +Y along the run from 0 to its length L, X
// across it (the supports and the folded leaves stand on the −X side, the left when walking from
// the first point to the second), Z up.

#include <cstdint>

#include "document/object_records.h"
#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// A straight panel from (x1, y1) to (x2, y2), from zb to zt at its start and zb2 to zt2 at its
// end: a closed slab of six faces when thicker than 20, else one face in its middle plane. It
// sets no reference normal. Nothing when the two points coincide.
void Dxf_Panel(DxfModel& m, int32_t b, float thickness, float x1, float y1, float x2, float y2,
               float zb, float zt, float zb2, float zt2);
void Dxf_Panel(DxfModel& m, int32_t b, float thickness, float x1, float y1, float x2, float y2,
               float zb, float zt);

// An enclosure: its panel when `panels`, its raking supports (one every 1800, symmetric in the
// run) when `supports`. Nothing when its two points coincide.
void Dxf_OutKarikakoi(DxfModel& m, int32_t b, const document::KarikakoiData& k, bool panels,
                      bool supports);

// A gate: two posts, the beam, the sign board on it and the folding leaves at each post. The
// record is not changed.
void Dxf_OutGate(DxfModel& m, int32_t b, const document::GateData& g);

}  // namespace plenova::exports::dxf
