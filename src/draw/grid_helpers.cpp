/*
 * Applies editing commands to the grid's own current cell and selection; no state is kept here
 * between calls. Block text passes through the grid's clip, so copy and paste set the selection
 * first and then read or write the block in one step. Inserting and deleting pair a removal with
 * an addition, which keeps the row count constant. Moving a row swaps it with its neighbour and
 * then rewrites column 0.
 */
#include "draw/grid_helpers.h"

#include <algorithm>
#include <string>

namespace plenova::draw {

namespace {

constexpr std::string_view kUp = "▲";
constexpr std::string_view kDown = "▼";

void Renumber(GridModel& grid) {
    for (int i = 1; i < grid.rows(); ++i) grid.setTextMatrix(i, 0, std::to_string(i));
}

}  // namespace

void Flex_CopySel(GridModel& grid, Clipboard& clipboard) {
    clipboard.clear();
    grid.select(grid.row(), grid.col(), grid.rowSel(), grid.colSel());
    clipboard.setText(grid.clip());  // cells by TAB, rows by CR
}

void Flex_CutSel(GridModel& grid, Clipboard& clipboard) {
    Flex_CopySel(grid, clipboard);
    grid.clearText();
}

void Flex_PasteText(GridModel& grid, Clipboard& clipboard) {
    const std::string text = clipboard.text();
    // Spaces alone count as blank; a tab or line break does not, so such text is still pasted.
    if (text.find_first_not_of(' ') == std::string::npos) return;

    // The size of the block: its rows, and the cells of its first row.
    const auto cells = platform::ClipCells(text);
    const int rows = static_cast<int>(cells.size());
    const int cols = static_cast<int>(cells.front().size());

    const int r0 = grid.row(), c0 = grid.col(), r1 = grid.rowSel(), c1 = grid.colSel();
    if (r0 == r1 && c0 == c1) {
        // Clipped to the last index: three rows pasted at row 8 of a 10-row grid give min(10, 9) =
        // 9, so rows 8 and 9 are selected.
        int lastRow = std::min(r0 + rows - 1, grid.rows() - 1);
        int lastCol = std::min(c0 + cols - 1, grid.cols() - 1);
        grid.select(r0, c0, lastRow, lastCol);
        grid.setClip(text);
    } else if (rows == 1 && cols == 1) {
        // One value into every cell of the range (a range dragged up or left included).
        for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r) {
            for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c) {
                grid.select(r, c, r, c);
                grid.setClip(text);
            }
        }
        // The loop leaves one cell selected, so the range is put back.
        grid.select(r0, c0, r1, c1);
    } else {
        grid.select(r0, c0, r1, c1);
        grid.setClip(text);
    }
}

void Flex_InsertRow(GridModel& grid, Ui& ui) {
    if (grid.row() <= 0) return;
    if (grid.rowHasText(grid.rows() - 1, 1)) {
        ui.message("最終行にデータがあるので行追加できません。", "行追加", platform::MsgButtons::Ok,
                   platform::MsgIcon::Exclamation);
        return;
    }
    const int r = grid.row();
    // With 10 rows and r = 9, the removal leaves rows 0 to 8 and the insertion at 9 appends.
    grid.removeItem(grid.rows() - 1);
    grid.addItem("", r);
    grid.setRow(r);
}

void Flex_DeleteRows(GridModel& grid, Ui& ui) {
    const int r = grid.row();
    if (r <= 0) return;
    if (grid.rowHasText(r, 1)) {
        auto answer =
            ui.message("行削除を行うと他のデータが不安定になることがあります。\nよろしいですか？",
                       "行削除", platform::MsgButtons::YesNo, platform::MsgIcon::Question);
        if (answer != platform::MsgAnswer::Yes) return;
    }
    grid.removeItem(r);
    grid.addItem("");
    // The appended row keeps r a valid index even when the last row was the one deleted.
    grid.setRow(r);
}

void Flex_RowUp(GridModel& grid) {
    grid.setRedraw(false);
    const int r = grid.row();
    // Row 1 stays put, since moving it up would displace header row 0.
    if (r > 1) {
        grid.setRowPosition(r, r - 1);
        grid.setRow(r - 1);
    }
    Renumber(grid);
    grid.setRedraw(true);
}

void Flex_RowDown(GridModel& grid) {
    grid.setRedraw(false);
    const int r = grid.row();
    // The header row never moves.
    if (r >= std::max(1, grid.fixedRows()) && r < grid.rows() - 1) {
        grid.setRowPosition(r, r + 1);
        grid.setRow(r + 1);
    }
    Renumber(grid);
    grid.setRedraw(true);
}

void Flex_HeaderColAt(const GridModel& grid, float x, float y, int16_t& column) {
    if (!(y >= 0 && y <= grid.rowHeight(0))) return;
    double left = 0;
    for (int i = 0; i < grid.cols(); ++i) {
        if (grid.colHidden(i) || grid.colWidth(i) <= 0) continue;
        double right = grid.extendLastCol() && i == grid.cols() - 1 ? double(grid.width())
                                                                    : left + grid.colWidth(i);
        // Both edges count as inside and the first hit wins: with visible widths 100 and 200, x =
        // 100 gives column 0.
        if (x >= left && x <= right) {
            column = static_cast<int16_t>(i);
            return;
        }
        left = right;
    }
}

void Flex_SortColumn(GridModel& grid, int16_t column, uint8_t order) {
    if (column < 0 || column >= grid.cols()) return;
    int sortOrder = order == 0 ? 1 : order;
    for (int i = 0; i < grid.cols(); ++i) {
        std::string h = grid.textMatrix(0, i);
        bool up = h.ends_with(kUp);
        bool down = h.ends_with(kDown);
        if (up || down) {
            // The old mark tells the current direction, so ▲ gives 2 and ▼ gives 1; it must be
            // read before it is erased and the new mark appended.
            if (i == column && order == 0) sortOrder = up ? 2 : 1;
            h.erase(h.size() - (up ? kUp.size() : kDown.size()));
        }
        if (i == column) h += sortOrder == 2 ? kDown : kUp;
        grid.setTextMatrix(0, i, h);
    }
    // The sort call receives just the order, so the column has to be made current first.
    grid.setCol(column);
    grid.sort(sortOrder);
    grid.setTopRow(grid.fixedRows());
    if (grid.rows() > grid.fixedRows()) grid.setRow(grid.fixedRows());
    grid.setCol(column);
}

}  // namespace plenova::draw
