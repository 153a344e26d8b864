#pragma once
// The level list editor ("レベルリストの登録"): the grid of a page's levels and its editing
// rules, and its OK: the rows checked, sorted when needed, turned into the new level list, and
// every object's level references renumbered (one undo step).
//
// Grid: 1 fixed row, 2 fixed columns; column 0 the row number, column 1 hidden, column 2 the
// level name, column 3 the height in mm above "G.L.", column 4 (hidden) the level's index when
// an object uses it. The highest level is in row 1; "G.L." is never listed. Used levels have a
// grey name cell; their names cannot be typed over and their rows cannot be cleared, cut, pasted
// over or deleted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "document/undo.h"
#include "levels/renumber.h"
#include "platform/clipboard.h"
#include "platform/grid_model.h"
#include "platform/ui.h"

namespace plenova::plan {
struct Workspace;
}

namespace plenova::levels {

using platform::GridModel;

inline constexpr int kColNo = 0;
inline constexpr int kColSide = 1;
inline constexpr int kColName = 2;
inline constexpr int kColHeight = 3;
inline constexpr int kColIndex = 4;
inline constexpr int32_t kUsedNameColor = 0xC0C0C0;
inline constexpr int32_t kWhite = 0xFFFFFF;
inline constexpr float kHeightLimit = 999999;

inline constexpr const char* kMsgUsedNoDelete = "既に設定されているレベル名称は、削除できません。";
inline constexpr const char* kMsgUsedNoChange = "既に設定されているレベル名称は、変更できません。";
inline constexpr const char* kMsgBothNeeded =
    "「レベル名称」及び「レベル(㎜)」の両方を入力してください。";
inline constexpr const char* kMsgSorted =
    "「レベル」は、入力された「レベル(G.L. + mm)」の大きい順にソートされ、登録されます。";

// ---- Text helpers shared by the level dialogs ------------------------------------------------

// The value a text begins with (spaces skipped, sign, digits, decimals); 0 when none.
double LeadingNumber(std::string_view text);
// Spaces trimmed at both ends.
std::string Trimmed(std::string_view text);
// A single-precision value in its shortest plain decimal form ("3500", "-3500", "1234.5").
std::string PlainDecimal(float v);
std::string PlainDecimal(double v);
// "#0" when whole, else "##0.00".
std::string HeightFormat(double v);
// The range message: lower limit, "～", upper limit and "の間の値を入力してください。".
std::string RangeMessage(double lower, double upper);

// ---- The grid -----------------------------------------------------------------------------

// Per level 0..KaiCount: -1 when an object of the page refers to it (entry 0 never marked).
std::vector<int16_t> UsedLevels(const document::PageData& page);
// Lays the grid out and fills it from the page.
void LoadLevelGrid(GridModel& grid, const document::PageData& page);
// Row numbers in column 0, every data cell white, the name cell of used-level rows grey.
void PaintLevelGrid(GridModel& grid);
bool RowHoldsUsedLevel(const GridModel& grid, int r, int indexCol = kColIndex);
// The selected block reduced to the name and height columns.
GridModel::CellRange EditBlock(const GridModel& grid);

// Edit rules (the grid's beforeEdit and afterEdit): only names and heights, never the name of a
// used level; after an edit the text is copied to the other selected rows, a height checked
// against ±999999 (out of range: the message and the text before the edit back).
bool LevelCellEditable(const GridModel& grid, int r, int c);
void LevelCellEdited(GridModel& grid, int r, int c, platform::Ui& ui);

// The edit operations of the dialog; refusals show their message and change nothing. Delete,
// cut and paste give true when they changed cells. `indexCol` is the column of the used-level
// index (the floor-height grid keeps it elsewhere).
bool LevelDeleteCells(GridModel& grid, platform::Ui& ui, int indexCol = kColIndex);
bool LevelCutCells(GridModel& grid, platform::Clipboard& clipboard, platform::Ui& ui,
                   int indexCol = kColIndex);
void LevelCopyCells(GridModel& grid, platform::Clipboard& clipboard);
bool LevelPasteCells(GridModel& grid, platform::Clipboard& clipboard, platform::Ui& ui,
                     int indexCol = kColIndex);
void LevelInsertRow(GridModel& grid);
void LevelDeleteRow(GridModel& grid, platform::Ui& ui);
void LevelRowUp(GridModel& grid);
void LevelRowDown(GridModel& grid);
// Every row holding any text, by height, highest first (stable); the other rows empty after.
void LevelSortRows(GridModel& grid);
// The last row whose name cell is not empty (0 when none): the rows a print covers.
int LastNamedRow(const GridModel& grid);

// ---- OK ----------------------------------------------------------------------------------------

struct NewLevelList {
    document::BoundedArray<document::LevelData> kai;  // 0..count
    int16_t count = 0;
    LevelRenumbering renumbering;
    bool carriesOldIndex = false;
};

// The checks of OK, in one pass in grid order; the first fault shows its message, moves the
// cursor to the faulty cell and gives false. An unsorted grid is sorted after its message.
bool CheckLevelRows(GridModel& grid, platform::Ui& ui);
// The new list from the (checked) grid, lowest row first, against the page's old list.
NewLevelList BuildLevelList(const GridModel& grid, const document::PageData& oldPage);
bool SameLevels(const NewLevelList& list, const document::PageData& page);
// Gives the page its new list and renumbers its objects when the rows carried old levels or the
// count stayed; flags the ground texture for rebuilding.
void ApplyLevelList(document::PageData& page, const NewLevelList& list);

// OK of the dialog on the workspace's current page: -1 when a changed list was applied (the
// document marked changed, one undo snapshot "AllObject_1" first), 0 when nothing changed or a
// check refused (`refused` tells which).
int16_t LevelListOk(plan::Workspace& ws, document::UndoHistory& undo, GridModel& grid,
                    platform::Ui& ui, bool* refused = nullptr);

}  // namespace plenova::levels
