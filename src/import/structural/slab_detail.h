#pragma once
// Field conventions shared by the slab records of pass 2.

#include <cstdint>
#include <string>

#include "import/structural/import_tables.h"
#include "import/structural/placement.h"

namespace plenova::import::structural::slab_detail {

// The floor field of a slab record: "BASE" (when `base`) gives floor 0 only; otherwise one
// floor or two joined by ":". Empty when a name is no floor.
IndexRange SlabFloors(const ImportTables& t, const std::string& field, bool base);

// An axis pair a:b: direction 2 Tx axes, 1 Ty axes, 0 not found (or no ":").
struct AxisPair {
    int direction = 0;
    int16_t a = 0, b = 0;
};
// `want` 0 tries the Tx axes first and then the Ty axes; 2 only Tx axes; 1 only Ty axes.
AxisPair LookUpPair(const ImportTables& t, const std::string& field, int want);
// One Tx pair and one Ty pair, in either order.
bool TwoPairs(const ImportTables& t, const std::string& first, const std::string& second,
              int16_t& x1, int16_t& x2, int16_t& y1, int16_t& y2);

}  // namespace plenova::import::structural::slab_detail
