#pragma once
// Rough-terrain cranes of the DXF export: tyres on their axles, the catalogue's body parts, four
// outriggers with jacks, the boom-hoist cylinder, a three-stage telescopic box boom with its head
// and sheaves, hoist ropes and a hook block.

#include <cstdint>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// The whole crane into bucket `b`; nothing when its `Kisyu` is not an entry of the
// rough-terrain-crane catalogue. The boom is drawn at most `BoomMaxLength` long.
void Dxf_OutRoughCrane(DxfModel& m, int32_t b, const document::MachineData& mc,
                       const document::Catalogues& catalogues);

}  // namespace plenova::exports::dxf
