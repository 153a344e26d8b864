#pragma once
// Crawler cranes of the DXF export: two tracks with side frames and car-body beams, the
// catalogue's body parts and fixed members, a lattice boom of 800 × 800 section with an optional
// lattice jib on struts, gantry ropes, pendants and a hook block. Model names beginning with
// "リープヘル" get short struts, a short boom foot and a jib with a knee at half its length; names
// containing "U100" get 3000 struts and boom foot.

#include <array>
#include <cstdint>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// One body part of a crane in the open group's frame: `Syu` 2 a side profile (X, Z) extruded
// across from y = Y(1) to Y(2), 3 a plan outline (X, Y) extruded from Z(1) to Z(2), anything
// else nothing. The side profile keeps its X whichever way it is extruded.
void Dxf_CranePart(DxfModel& m, int32_t b, const document::CranePartData& part);

// The hook block of the crawler and tower cranes, in the open group's frame at x: four hoist
// ropes at `ropeY` (in drawing order) from zTop down to the block's centre zBlock, two cross bars
// and two pins at ±barY, two braces from ±outerY down to the sheave, the sheave, the shank and
// the hook 1300 to 1700 below the centre.
void Dxf_HookBlock(DxfModel& m, int32_t b, float x, float zTop, float zBlock,
                   const std::array<float, 4>& ropeY, float outerY, float barY);

// The whole crane into bucket `b`; nothing when its `Kisyu` is not an entry of the crawler-crane
// catalogue. Without a jib the hook and the first gantry ropes hang from the boom head.
void Dxf_OutCrawlerCrane(DxfModel& m, int32_t b, const document::MachineData& mc,
                         const document::Catalogues& catalogues);

}  // namespace plenova::exports::dxf
