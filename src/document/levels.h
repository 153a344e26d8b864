#pragma once
// Levels and visibility. Every object of a page stands at a level (an index into the page's
// level list, 0 = the ground level "G.L.") plus an offset in mm. These queries turn that into
// heights, find the one level that governs an object spanning several levels, and decide
// whether an object is drawn given its own shown flag and that of its governing level. The
// painters, hit tests, builders and dialogs all ask here, so hiding a level hides every object
// it governs everywhere.
//
// The queries never change the records. Where a record lacks what a query needs (a figure
// without per-point levels, a page whose level list is empty) they answer as the repaired record
// would: a missing level array counts as two ground-level entries, a page without levels shows
// its ground level. A level index outside 0..KaiCount counts as the ground level in every
// visibility test and as height 0 in every height comparison.
//
// Booleans are -1 (true) and 0 (false), as the records keep them. `ritsumenMode` is the
// elevation-mode flag of the workspace (-1 while the elevation mode runs).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "document/list_items.h"

namespace plenova::document {

// Absolute height in mm of (kai, lvl) on the current page: Kai(kai).Takasa + lvl for
// 0 < kai <= KaiCount, lvl alone otherwise (also when the document has no current page).
float Level_Kai(const Document& doc, int16_t kai, float lvl);
// The same on a given page.
float Level_Kai(const PageData& page, int16_t kai, float lvl);

// Sets the heights a machine stands at from its levels on `page`: a tower crane's base and top
// (one entry in each height list), any other machine's base.
void Set_MachineHeights(const PageData& page, MachineData& m);

// Governing level of the object at draw-order position pos (0 for a position outside the list).
int16_t Get_ObjLevelNoAt(const PageData& page, int pos, int16_t ritsumenMode = 0);
// Governing level by kind code and index in that kind's list (0 for an unknown kind or an
// index outside the list).
int16_t Get_ObjLevelNoByKind(const PageData& page, document::EntryKind kind, int no,
                             int16_t ritsumenMode = 0);
// Governing level of a figure: its lowest level entry by the figure rule.
int16_t Get_ObjLevelNoMain(const PageData& page, const ZukeiData& figure);
// Governing level of a crane or machine: the lower of Kai1 and Kai2 for tower cranes, else Kai1.
int16_t Get_ObjLevelNo2(const PageData& page, const MachineData& machine);

// -1 when the governing level of the object at pos is shown; kai receives the level whose flag
// decided (the governing level, or 0 when that lies outside the level list).
int16_t Check_ObjVisible(const PageData& page, int pos, int16_t& kai, int16_t ritsumenMode = 0);
int16_t Check_ObjVisibleByKind(const PageData& page, document::EntryKind kind, int no, int16_t& kai,
                               int16_t ritsumenMode = 0);
// -1 when the object is shown and its governing level is shown. 0 for an elevation sheet in
// the elevation mode, an unknown kind, or a position or index outside its list.
int16_t Check_ObjVisibleAt(const PageData& page, int pos, int16_t ritsumenMode = 0);
int16_t Check_ObjShownByKind(const PageData& page, document::EntryKind kind, int no,
                             int16_t ritsumenMode = 0);
// -1 when the figure is shown and its Levellayer level is shown (figures of elevation sheets).
int16_t Check_ZukeiVisible(const PageData& page, const ZukeiData& figure);
// -1 when any figure of the sheet's own draw order is visible by Check_ZukeiVisible.
int16_t Check_RitsumenVisible(const PageData& page, const RitsumenData& sheet);

// Sets flags[k] = -1 for every level k with 0 < k <= maxKai that the figure uses (entries of
// flags beyond its size are not touched; the ground level is never marked).
void Collect_ZukeiLevels(const ZukeiData& figure, int16_t maxKai, std::vector<int16_t>& flags);

// The page's levels for a level list: from the highest index down, each "name(height)" with its
// level index as item data, "G.L." (item data 0) above the first level below ground or last.
// Nothing is chosen.
ListItems Set_LevelCombo(const PageData& page);
// The same list, with the entry matching text chosen: "G.L." when text is "G.L."; else the
// first level whose display text equals text; else the first level whose name equals the name
// part of text (text less a trailing "(...)"), so that a level keeps its entry after its height
// was edited. No entry chosen when nothing matches.
ListItems Set_LevelComboSel(const PageData& page, const std::string& text);

// Display text of a level entry: KaiName + "(" + Format_Num1(Takasa) + ")".
std::string Get_LevelComboText(const LevelData& level);

// "#0" when v is whole, else "#0.0" (one decimal, halves rounded away from zero).
std::string Format_Num1(double v);

}  // namespace plenova::document
