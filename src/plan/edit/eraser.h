#pragma once
// The pen stroke eraser: a wide stroke rubs out the parts of the shown pen figures it passes
// over. The pieces under the stroke become gaps of the figure (Takasa 1 on the piece's first
// point), its ends are trimmed to the drawn pieces, and a figure with nothing left is removed
// with its draw-order entry; a group that held a removed figure is dissolved. Figures are
// renumbered in draw order. One undo step.
//
// No Qt here.

#include <vector>

#include "plan/edit/commit.h"
#include "plan/workspace.h"

namespace plenova::plan::edit {

// Erases along the stroke (points in plan units; one point is doubled) with the eraser width E.
// Only pen figures that are shown on a shown level take part. False, with nothing recorded,
// when the stroke touched none.
bool Erase_PenStroke(Workspace& ws, const std::vector<float>& strokeX,
                     const std::vector<float>& strokeY, float E, const EditServices& services);

}  // namespace plenova::plan::edit
