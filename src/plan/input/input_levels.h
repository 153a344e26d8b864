#pragma once
// Input levels: new objects are placed on a level of the page's level list taken from the input
// defaults. A hidden level would make a new object vanish at once, so a creation first moves
// its input level (or bottom/top pair) to the first shown level, and a hidden level chosen in a
// dialog may be shown on request.

#include <cstdint>

#include "document/document.h"
#include "plan/workspace.h"
#include "platform/ui.h"

namespace plenova::plan::input {

// Moves an input level that points at a hidden level to the first shown one. A single level is
// passed as (level, -1); a pair as (bottom, top) in either order, and the pair keeps its span.
// A page without levels resets both to 0 and its level list to the ground level alone.
void Reset_Menudata_Kai(document::PageData& page, int16_t& MenudataKai1, int16_t& MenudataKai2);

// Offers to show a hidden level: setFlg 0 asks, 1 shows without asking, other values never
// show. -1 when the level was made shown, else 0 (also for the ground level, an index outside
// the list and a level already shown).
int16_t KaiViewSetMsgbox(document::PageData& page, platform::Ui& ui, int16_t sKai, int16_t setFlg);

// A figure drawn on an elevation sheet takes as its level (Levellayer) the plan level whose band
// holds its lowest point; when that level is hidden the user is asked (OK/Cancel) whether to
// show it, and the figure gets the level either way. Nothing outside the elevation mode.
void Ritsumen_ZukeiKaiSet(Workspace& ws, platform::Ui& ui, document::ZukeiData& WorkZukei);

}  // namespace plenova::plan::input
