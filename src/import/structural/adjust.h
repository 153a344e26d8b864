#pragma once
// The member adjustment pass of the structural import: after every member is placed and the
// slab areas are made, members are fitted to one another as built (slab corners and edges,
// small-beam ends, girder ends at column faces, column feet, slabs onto girder tops, triangles,
// girders reaching into crossing girders; walls and braces cut to girder levels and column
// faces, their feet carried down, wall openings laid out).

#include "import/members/member_records.h"
#include "import/structural/import_tables.h"

namespace plenova::import::structural {

void Slab_Kobari_Adjust(ImportTables& t);

// The part of the sweep for one wall or brace (kinds 5, 6, 7).
void KabeBrace_Adjust(ImportTables& t, members::Mem_Buzai& m);

namespace adjust_detail {
// Whether the member is filed under the category of that name.
bool InCategory(const ImportTables& t, const members::Mem_Buzai& m, const char* name);
// The member index of the column at node (ty, tx) on floor f, following the merged node along
// the member's direction; 0 when none.
int32_t ColumnAt(const ImportTables& t, int32_t ty, int32_t tx, int32_t f, bool runsInY);
// The state (RC, S, SRC) of a column's section.
int32_t ColumnState(const ImportTables& t, const members::Mem_Buzai& c);
// A point of a column's face: from its point p, half the size along θ0 + the column's angle.
void FacePoint(const members::Mem_Buzai& c, int32_t p, double size, double theta0, double& x,
               double& y);
}  // namespace adjust_detail

}  // namespace plenova::import::structural
