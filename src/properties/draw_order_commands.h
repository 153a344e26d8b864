#pragma once
// The draw-order commands: the selected objects one step toward the top ("Zenmen1") or the
// bottom ("Haimen1"), or to the top ("Zenmen2") or the bottom ("Haimen2") of the current page's
// draw order. A step over an active group passes the group's whole run, so groups stay
// together. Only the order of the draw-order entries changes; group member lists follow it and
// the selection is rebuilt at the new positions. One undo step.

#include <string>

#include "document/undo.h"
#include "plan/workspace.h"

namespace plenova::properties {

// Any other word records the undo step and clears the selection.
void Obj_JunbanHenkou(plan::Workspace& ws, document::UndoHistory& undo, const std::string& word);

// Exchanges two draw-order entries whole.
void ObjList_Swap(document::DrawOrderItem& a, document::DrawOrderItem& b);

}  // namespace plenova::properties
