#pragma once
// Click and box selection: turns a click or a dragged box on the plan into a selection of
// objects of the current page. The draw order is walked from the top; each visible object is
// asked whether it is hit (hit_test.h); a click selects the topmost object hit together with
// its governing group (or, with ReverseSw, deselects them when it was selected); a box selects
// every object it holds, but a grouped object only together with every member of its group
// that stands on a shown level.

#include <cstdint>
#include <string>

#include "plan/hit_view.h"
#include "plan/workspace.h"

namespace plenova::plan {

// What a click hit (the optional outputs of the selection).
struct ClickHit {
    document::EntryKind EditSyu;  // kind of the object hit by a click, none otherwise
    int16_t EditNo = 0;       // its index in its kind's list
    int16_t EditPointNo = 0;  // 1 when the click lies on an editable vertex or edge
};

// ReverseSw: a click on a selected object deselects it (with its governing group).
// X, Y, X2, Y2: the pick's corners, returned ordered (X <= X2, Y <= Y2); a click tests the
// lower-left corner. sSelectDT: the selection (normally ws.SelectObjects); with Shift -1 it is
// kept and extended, otherwise it starts empty and every mark of the page is cleared. `hit`
// (optional) receives what a click hit. Drops the pick-up line. -1 when the selection holds at
// least one object afterwards, else 0.
int16_t ClickObjectCheck(Workspace& ws, const HitView& view, bool ReverseSw, float& X, float& Y,
                         float& X2, float& Y2, SelectCollection& sSelectDT, ClickHit* hit,
                         int16_t Shift);

}  // namespace plenova::plan
