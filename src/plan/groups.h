#pragma once
// Groups of objects on a page. A group binds objects so that a click selects them together and
// a box keeps them only together. Groups nest: a new group may take in grouped objects. A group
// can be released ("OFF"; its number goes to the page's released list) and re-formed later
// ("RESET"). A group's number is its position in the page view's group list; each draw-order
// entry lists its groups, oldest first.
//
// The governing group of an object is the last active group in its list (with nested groups
// the outermost active one); the selection works with it alone.

#include <cstdint>
#include <string_view>
#include <vector>

#include "document/page_records.h"
#include "document/undo.h"
#include "plan/workspace.h"

namespace plenova::plan {

// The governing group of a draw-order entry: walking its GroupNo from the last to the first,
// skipping numbers outside 1..GroupCount, the first group whose GroupFlg is 1. 0 when none.
int16_t Get_GoverningGroup(const document::PageViewData& view, const document::DrawOrderItem& item);
// The same for draw-order position pos of the current page (0 outside the list).
int16_t Get_GoverningGroup(const Workspace& ws, int pos);

// What the group commands would do with the selection of the current page.
struct GroupeSetState {
    std::vector<int16_t> SetGno;  // released groups "RESET" would re-form, in order
    int16_t Sinkiflg = 0;         // -1: "SET" would make a new group of the selection
    int16_t Kaijoflg = 0;         // -1: the selection has an object in an active group
    int16_t SetGno_Num() const { return static_cast<int16_t>(SetGno.size()); }
};

// Decides which of "SET", "OFF" and "RESET" have something to do. -1 when SetGno is not empty
// or Sinkiflg is -1, else 0.
int16_t GroupeSet_OK(const Workspace& ws, GroupeSetState& state);

// Carries out "SET", "OFF" or "RESET" (any case) on the selection of the current page:
// records the undo snapshot "AllObject_1", marks the document changed and drops the page's
// ground texture when it does anything. True when something was done.
bool Groupe_SetOff(Workspace& ws, document::UndoHistory& undo, std::string_view flg);

// Moves the objects at the given draw-order positions directly below the topmost of them,
// keeping their order and the order of the others; every group's member list follows.
// Returns the new position of every old position (index 0 unused).
std::vector<int16_t> Groupe_MoveToTop(Workspace& ws, const std::vector<int16_t>& positions);

}  // namespace plenova::plan
