#pragma once
// Showing and hiding objects: the shown flag of the object at a draw-order position, the
// commands that hide or show the selection or show everything, the level status of the display
// levels window, and the show-by-name apply step with its group rules.

#include <cstdint>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/object_names.h"
#include "document/undo.h"
#include "platform/grid_model.h"

namespace plenova::plan {
struct Workspace;
}

namespace plenova::levels {

// The ShowFlg of the object at draw-order position pos (nullptr for a position or record
// outside the page's lists).
int16_t* ObjectShowFlag(document::PageData& page, int pos);
const int16_t* ObjectShowFlag(const document::PageData& page, int pos);

// "HideObject" / "ShowObject": every selected object gets `showsw` (-1 shown, 0 hidden) after
// one undo snapshot; a pen flags the ground texture for rebuilding. False (and nothing
// recorded) with an empty selection.
bool Set_PropertyShow(plan::Workspace& ws, document::UndoHistory& undo, int16_t showsw);
// "ShowObjectAll": every object of the current page shown, after one undo snapshot (also when
// nothing was hidden). Level visibility is not touched.
void Set_PropertyShowAll(plan::Workspace& ws, document::UndoHistory& undo);

// ---- Display levels -----------------------------------------------------------------------------

enum LevelStatus : uint8_t { NoObjects = 0, AllShown = 1, AllHidden = 2, SomeShown = 3 };
// The status of levels 0..KaiCount from the objects' governing levels and shown flags.
std::vector<uint8_t> LevelStatuses(const document::PageData& page, int16_t ritsumenMode = 0);
const char* LevelStatusText(uint8_t status);
// The level numbers from the top row down: the highest level first, "G.L." (0) in its place by
// height (above every level below ground; the top row when all levels are below ground).
std::vector<int16_t> LevelDisplayOrder(const document::PageData& page);
// Sets the level flags; level numbers outside the page's list are ignored (the window may list
// levels of a page that has changed since). The plan page parked in the elevation mode gets
// the same flags where it has those levels.
void ApplyLevelFlags(document::PageData& page, const std::vector<std::pair<int16_t, bool>>& rows,
                     document::PageData* parkedPlanPage = nullptr);
// The rows between a press and a release (either order) that take a changed check, when the
// edited row lies between them; just the edited row otherwise.
std::pair<int, int> CheckSpan(int pressRow, int releaseRow, int editedRow);
// The rows of the grid's selection show the columns c1..c2 in the given colour (0xRRGGBB) and
// bold; every other cell below the fixed rows is black and normal again.
inline constexpr int32_t kSelectedLevelRowsColour = 0x0000FF;  // the level window: blue
inline constexpr int32_t kSelectedNameRowsColour = 0xFF0000;   // the name dialog: red
void MarkSelectedRows(platform::GridModel& grid, int c1, int c2, int32_t colour);

// The objects of one level grouped by name, for the name dialog of the display levels.
struct LevelObjectName {
    std::string name;
    int32_t count = 0;
    std::vector<int> positions;  // draw-order positions
};
std::vector<LevelObjectName> CollectLevelObjectNames(const document::Document& doc,
                                                     const document::PageData& page, int16_t level,
                                                     int16_t ritsumenMode = 0);
// States per name: 0 unchanged, 1 show, 2 hide. True when any object changed.
bool ApplyNameStates(document::PageData& page, const std::vector<LevelObjectName>& names,
                     const std::vector<uint8_t>& states);

// ---- Show and hide by name
// ------------------------------------------------------------------------

// Whether a name row is listed: by the keywords (none: every row; "AND" every word, else any
// word) when the name search is on, then by the check filters.
bool NameRowListed(const std::string& name, bool ticked, bool search,
                   const std::vector<std::string>& words, bool andMode, bool onlyTicked,
                   bool onlyUnticked);
// Applies the ticks of the list (Flag 0 shown, 1 hidden) to the page's objects, items of
// elevation sheets and groups. The caller has checked that a name is ticked.
void ApplyShowByName(const document::Document& doc, document::PageData& page,
                     const document::PageViewData* view, const document::ObjNameList& list);

}  // namespace plenova::levels
