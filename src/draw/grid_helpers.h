#pragma once
// Editing operations shared by every grid dialog: copy, cut and paste of cell ranges as text
// through the clipboard, inserting, deleting and moving rows (with the row numbers of column 0
// renumbered), the header column under a point, and sorting by a column with ▲/▼ marks in the
// header. The grids keep a fixed number of rows: inserting and deleting keep the row count.

#include <cstdint>

#include "platform/clipboard.h"
#include "platform/grid_model.h"
#include "platform/ui.h"

namespace plenova::draw {

using platform::Clipboard;
using platform::GridModel;
using platform::Ui;

// The selected range on the clipboard as text (cells separated by TAB, rows by CR alone).
void Flex_CopySel(GridModel& grid, Clipboard& clipboard);
// As Flex_CopySel, then the selected cells are emptied.
void Flex_CutSel(GridModel& grid, Clipboard& clipboard);
// The clipboard's text into the grid: a block pasted at a single current cell is clipped to
// the grid; a single value fills every cell of a selected range; a block fills the selected
// range. Rows may end with CR, CR LF or LF. Empty or blank text changes nothing.
void Flex_PasteText(GridModel& grid, Clipboard& clipboard);
// Inserts an empty row at the current row, dropping the last row. Refused with a message when
// the last row holds data; nothing on the header row.
void Flex_InsertRow(GridModel& grid, Ui& ui);
// Deletes the current row and appends an empty one, after asking when the row holds data.
void Flex_DeleteRows(GridModel& grid, Ui& ui);
// Moves the current row up (down) by one and renumbers column 0.
void Flex_RowUp(GridModel& grid);
void Flex_RowDown(GridModel& grid);
// The column of the header row under (x, y) (grid units, twips); `column` is set only when
// one is found.
void Flex_HeaderColAt(const GridModel& grid, float x, float y, int16_t& column);
// Sorts by the column: order 1 ascending, 2 descending, 0 toggles a marked column (an unmarked
// one sorts ascending). The header of the sort column gets "▲" or "▼", the others lose theirs.
void Flex_SortColumn(GridModel& grid, int16_t column, uint8_t order);

}  // namespace plenova::draw
