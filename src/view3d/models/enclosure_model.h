#pragma once
// Temporary enclosures and gates in 3D, both built from one panel primitive (a slab between two
// plan points whose bottom and top may differ at its two ends) and round bars.
//
// Both are built in the frame of their run: origin at the start point P0 at the bottom height
// H(0), v along the run from 0 to L = |P1 − P0|, u horizontal and positive to the right of
// P0→P1, z up. The builders read the records and never write them.

#include <cstdint>
#include <optional>
#include <vector>

#include "document/object_records.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// A slab of thickness t from plan point (x1, y1) to (x2, y2), bottom b1 and top t1 at the start,
// b2 and t2 at the end. Thicker than 20 it is a closed slab of six quads; otherwise one quad in
// its middle plane. A panel of no plan length draws nothing.
void GL_Panel(MeshSink& sink, float t, float x1, float y1, float x2, float y2, float b1, float t1,
              float b2, float t2);
// The same with the end heights equal to the start heights.
void GL_Panel(MeshSink& sink, float t, float x1, float y1, float x2, float y2, float b1, float t1);

// Where the raking supports of an enclosure of run length L stand along the run: one every 1800,
// equally far from both ends; for an exact multiple of 1800 at 900 + 1800·m.
std::vector<float> Karikakoi_SupportPositions(float length);

// An enclosure: the panel when `panel` is set, the supports when `supports` is set.
void GL_DrawKarikakoi(MeshSink& sink, const document::KarikakoiData& k, bool panel, bool supports);

// The opacity of an enclosure's panel by its fill style: 1 for a solid panel (style 1),
// (PaintStyle − 1)/8 for styles 2..8; nothing when the enclosure has no panel: no fill (style 0)
// and styles 9 or more, where its supports stand alone. The 3D view and the DXF export both go
// by it.
std::optional<float> Karikakoi_PanelOpacity(const document::KarikakoiData& k);

// The alpha of an enclosure's panel when it is drawn in the translucent pass (styles 2..8);
// nothing when the panel is solid (style 1, the opaque list) or there is none.
std::optional<float> Karikakoi_PanelAlpha(const document::KarikakoiData& k);

// The enclosure's part of the opaque list (material, supports, and the panel when opaque) and of
// the translucent pass (material and panel when translucent). Nothing for a hidden enclosure.
void GL_DrawKarikakoiOpaque(MeshSink& sink, const document::KarikakoiData& k);
void GL_DrawKarikakoiTranslucent(MeshSink& sink, const document::KarikakoiData& k);

// Folding leaves of a gate of opening L and leaf width w: the number of leaves n across the
// opening and the last leaf index m of each half (leaves 0..m); nothing when w is not above 0.
struct GateLeaves {
    int32_t n = 0;
    int32_t m = -1;
    float Advance = 0;  // along the gate per leaf
    float Reach = 0;    // to the left of the gate line (negative u)
};
std::optional<GateLeaves> Gate_Leaves(float length, float leafWidth);

// A gate: two posts, the lintel, the sign above it and the folding leaves standing open at 80°
// beside the posts.
void GL_DrawGate(MeshSink& sink, const document::GateData& g);
// The gate's part of the opaque list: its line colour, then the gate. Nothing for a hidden gate.
void GL_DrawGateOpaque(MeshSink& sink, const document::GateData& g);

}  // namespace plenova::view3d::models
