#pragma once
// The current page's draw-order list: entering a new object, deleting the selected objects
// with everything that refers to draw-order positions or list indexes, and measuring the
// extent of the page's objects.

#include <cstdint>
#include <string_view>

#include "plan/workspace.h"
#include "shapes/extent.h"

namespace plenova::plan {

// Enters an object in the current page's draw order. setFlg 0: appends an entry naming kind
// Syu, index SyuNum, with the one category value sBui; 1: appends an empty entry (its category
// values all 0, one per property category of the document); 2: fills the last entry as 0 does
// without appending. The entry has no groups; nothing is selected.
void Object_Add(Workspace& ws, document::EntryKind Syu, int16_t SyuNum, uint8_t setFlg,
                int16_t sBui);

// Removes every selected object from the current page: its record, its draw-order entry and
// every group that listed it (the other members stay, ungrouped by that group). Lists of each
// kind end up in draw order and every index and position is renumbered. Empties the
// selection. The caller records the undo snapshot and marks the document changed.
void DeleteObj(Workspace& ws);

// Widens `extent` by every object of the page (shown or hidden, on any level): figure points;
// outside the elevation mode also elevation-sheet figures placed along their base line, a
// 4000 mm square around each crane or machine, the end points of scaffolds, enclosures and
// gates. True when the extent holds anything afterwards.
bool Get_Obj_MinMax(const document::PageData& page, int16_t ritsumenMode, PlanExtent& extent);

// The same with four numbers, for callers that keep an extent as plain values: an extent
// passed in as all zero is empty. The values are left unchanged when nothing was added.
// -1 when the extent holds anything afterwards, else 0.
int16_t Get_Obj_MinMax(const document::PageData& page, int16_t ritsumenMode, float& Minx,
                       float& Maxx, float& MinY, float& MaxY);

}  // namespace plenova::plan
