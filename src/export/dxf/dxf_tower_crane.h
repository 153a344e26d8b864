#pragma once
// Tower cranes of the DXF export: a lattice or round mast with its base block and platforms, the
// cross footing, the slewing deck, the machinery house, a luffing or horizontal lattice boom, the
// fixed members and ropes of the slewing head and the hook block. Sizes come from the crane's
// entry of the tower-crane catalogue; placement, heights, boom direction, angle and length from
// the record.

#include <cstdint>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

// The whole crane into bucket `b`. A crane without levels stands from 0 to 10000 (the record is
// not changed); a crane whose `Kisyu` is not an entry of the tower-crane catalogue builds nothing.
void Dxf_OutTowerCrane(DxfModel& m, int32_t b, const document::MachineData& mc,
                       const document::Catalogues& catalogues);

}  // namespace plenova::exports::dxf
