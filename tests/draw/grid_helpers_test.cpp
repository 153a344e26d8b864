/*
 * Checks the in-memory grid on its own, then the Flex_ helpers that drive it for clipboard, row,
 * header and sort commands. The tests mostly build a grid with Filled, set the current cell or
 * selection, call one helper and read cells back through textMatrix or Column. The helpers take
 * their target from the grid's current row or selection, so select or setRow has to come before
 * the call. Messages go to a FakeUi, whose log shows whether the user was asked or told anything.
 */
#include "draw/grid_helpers.h"

#include <gtest/gtest.h>

#include "support/fake_ui.h"

namespace plenova::draw {
namespace {

using platform::GridModel;
using platform::GridObserver;
using platform::MemoryClipboard;
using testing::FakeUi;
using Col = std::vector<std::string>;

// A grid of `rows` rows (header included) and `cols` columns; column 0 holds the row numbers,
// data cell (r, c) holds "r.c".
GridModel Filled(int rows, int cols, int filledRows) {
    // The last two arguments give one fixed row and one fixed column, so data starts at (1, 1).
    // Rows beyond filledRows still get their number in column 0, and the insert and delete tests
    // rely on such a row counting as empty.
    GridModel g(rows, cols, 1, 1);
    for (int c = 1; c < cols; ++c) g.setTextMatrix(0, c, "H" + std::to_string(c));
    for (int r = 1; r < rows; ++r) {
        g.setTextMatrix(r, 0, std::to_string(r));
        if (r <= filledRows)
            for (int c = 1; c < cols; ++c)
                g.setTextMatrix(r, c, std::to_string(r) + "." + std::to_string(c));
    }
    return g;
}

// Skips header row 0, so entry i of the result is grid row i + 1.
Col Column(const GridModel& g, int c) {
    Col out;
    for (int r = 1; r < g.rows(); ++r) out.push_back(g.textMatrix(r, c));
    return out;
}

// Pasted text as every grid reads it: rows end at CR LF, CR or LF alone (the line ends of
// the programs here), a final line break adds no row, cells are split at tabs.
TEST(GridModelTest, PastedTextSplitsIntoRowsAtEveryLineEnd) {
    using Rows = std::vector<std::vector<std::string>>;
    const struct {
        const char* text;
        Rows rows;
    } cases[] = {
        {"G.L.", {{"G.L."}}},
        {"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},  // a spreadsheet's rows
        {"1\r2\r", {{"1"}, {"2"}}},
        {"100\n200\n", {{"100"}, {"200"}}},  // another program's rows here
        {"1\n\n2", {{"1"}, {""}, {"2"}}},
        {"x\t\ty", {{"x", "", "y"}}},
        {"", {{""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::ClipCells(c.text), c.rows) << c.text;
}

TEST(GridModelTest, ClipOfTheSelectionAndBack) {
    auto g = Filled(5, 4, 4);
    // Rows 2 to 3 and columns 2 to 3 are copied, with a tab between cells, CR between rows and no
    // CR after the last.
    g.select(3, 3, 2, 2);  // corners in any order
    EXPECT_EQ(g.clip(), "2.2\t2.3\r3.2\t3.3");
    g.select(1, 1, 2, 3);
    // The selection is rows 1 to 2, columns 1 to 3. The first text row has two cells, so (1, 3)
    // keeps "1.3"; in the second, c, d and e fill the columns and f falls outside, as does the
    // third row.
    g.setClip("a\tb\r\nc\td\te\tf\r\nextra\n");  // more than the range: cut to it
    EXPECT_EQ(g.textMatrix(1, 1), "a");
    EXPECT_EQ(g.textMatrix(1, 2), "b");
    EXPECT_EQ(g.textMatrix(1, 3), "1.3");  // beyond the text: unchanged
    EXPECT_EQ(g.textMatrix(2, 3), "e");
    EXPECT_EQ(g.textMatrix(3, 1), "3.1");
    g.clearText();
    // The cleared block still copies as two rows of three empty cells, while row 3 outside it
    // keeps its text.
    EXPECT_EQ(g.clip(), "\t\t\r\t\t");
    EXPECT_EQ(g.textMatrix(3, 1), "3.1");
}

TEST(GridModelTest, OutOfRangeAccessChangesNothing) {
    GridModel g(3, 3);
    g.setTextMatrix(7, 1, "x");
    g.setTextMatrix(1, -1, "x");
    EXPECT_EQ(g.textMatrix(7, 1), "");
    // A selection reaching outside the grid is ignored as a whole. Clamping it to the last row
    // would make rowSel 2 here instead of 1.
    g.select(1, 1, 9, 9);
    EXPECT_EQ(g.rowSel(), 1);
    g.removeItem(10);
    g.setRowPosition(1, 9);
    EXPECT_EQ(g.rows(), 3);
    // A negative row count ends as zero rows, and the clip calls below must cope with a grid that
    // has no cells.
    g.setRows(-5);
    EXPECT_EQ(g.rows(), 0);
    EXPECT_EQ(g.clip(), "");
    g.setClip("a");  // no cells: nothing
}

TEST(GridModelTest, SortsNumbersAsNumbersWithEmptyRowsLast) {
    GridModel g(7, 2);
    // "1,500" must be read as 1500: it sorts after "10", whereas a comparison as text would put it
    // before. "abc" is not a number and comes after the numbers when ascending, before them when
    // descending.
    const char* values[] = {"10", "", "9", "abc", "2", "1,500"};
    for (int r = 1; r <= 6; ++r) g.setTextMatrix(r, 1, values[r - 1]);
    g.setCol(1);
    g.sort(1);
    EXPECT_EQ(Column(g, 1), (Col{"2", "9", "10", "1,500", "abc", ""}));
    // Descending is not the plain reverse of ascending, because the empty row stays at the end in
    // both directions.
    g.sort(2);
    EXPECT_EQ(Column(g, 1), (Col{"abc", "1,500", "10", "9", "2", ""}));
    EXPECT_EQ(g.textMatrix(0, 1), "");  // the header row stays
}

TEST(GridModelTest, ObserverHearsChangesAndWaitsWhileRedrawIsOff) {
    GridModel g(4, 3);
    struct Counts final : GridObserver {
        int cells = 0, structure = 0;
        void gridChanged(GridModel::Change ch, int, int, int, int) override {
            // The comparison adds 1 or 0, so each counter takes in one kind of change only.
            cells += ch == GridModel::Change::Cells;
            structure += ch == GridModel::Change::Structure;
        }
    } seen;
    g.setObserver(&seen);
    const int& cells = seen.cells;
    const int& structure = seen.structure;
    g.setTextMatrix(1, 1, "x");
    EXPECT_EQ(cells, 1);
    g.setRedraw(false);
    g.setTextMatrix(1, 1, "y");
    // With redraw off, neither the text change nor the removal reaches the observer. The structure
    // count rises only once redraw is on again, and then by one.
    g.removeItem(1);
    EXPECT_EQ(cells, 1);
    EXPECT_EQ(structure, 0);
    g.setRedraw(true);
    EXPECT_EQ(structure, 1);
}

TEST(FlexClipboardTest, CopyAndCut) {
    auto g = Filled(5, 4, 4);
    MemoryClipboard cb;
    g.select(1, 2, 2, 3);
    Flex_CopySel(g, cb);
    EXPECT_EQ(cb.text(), "1.2\t1.3\r2.2\t2.3") << "rows by CR alone";
    // Cutting leaves the same text on the clipboard as copying and then empties just the selected
    // cells, so "1.1" to the left of the block survives.
    Flex_CutSel(g, cb);
    EXPECT_EQ(cb.text(), "1.2\t1.3\r2.2\t2.3");
    EXPECT_EQ(g.textMatrix(1, 2), "");
    EXPECT_EQ(g.textMatrix(2, 3), "");
    EXPECT_EQ(g.textMatrix(1, 1), "1.1");
    // What was cut pastes back as the same block.
    g.select(3, 1, 3, 1);
    // A single selected cell acts as the top left corner of the pasted block, so text cut from
    // columns 2 and 3 lands in columns 1 and 2.
    Flex_PasteText(g, cb);
    EXPECT_EQ(g.textMatrix(3, 1), "1.2");
    EXPECT_EQ(g.textMatrix(3, 2), "1.3");
    EXPECT_EQ(g.textMatrix(4, 1), "2.2");
    EXPECT_EQ(g.textMatrix(4, 2), "2.3");
}

// The paste rule depends on the selection and the text. From one cell a block spreads right and
// down until the grid ends, and the grid does not grow. In a larger range a single value fills all
// cells, while a block is cut to the range.
TEST(FlexClipboardTest, PasteCases) {
    struct Case {
        const char* name;
        int r0, c0, r1, c1;  // selection
        const char* text;
        // Row, column and text after the paste. The lists also name neighbouring cells that must
        // keep their old "r.c" text, which catches a paste that spreads too far.
        std::vector<std::tuple<int, int, std::string>> expected;
    };
    const Case cases[] = {
        {"2×2 block at one cell",
         2,
         1,
         2,
         1,
         "a\tb\r\nc\td\r\n",
         {{2, 1, "a"}, {2, 2, "b"}, {3, 1, "c"}, {3, 2, "d"}, {4, 1, "4.1"}, {2, 3, "2.3"}}},
        {"block in the last column: the rest is dropped",
         1,
         3,
         1,
         3,
         "a\tb\r\nc\td\r\n",
         {{1, 3, "a"}, {2, 3, "c"}, {1, 2, "1.2"}, {3, 3, "3.3"}}},
        {"block at the last row", 4, 1, 4, 1, "a\r\nb\r\n", {{4, 1, "a"}, {3, 1, "3.1"}}},
        {"one value into a 3×2 range",
         1,
         1,
         3,
         2,
         "v",
         {{1, 1, "v"},
          {1, 2, "v"},
          {2, 1, "v"},
          {2, 2, "v"},
          {3, 1, "v"},
          {3, 2, "v"},
          {1, 3, "1.3"},
          {4, 1, "4.1"}}},
        {"one value into a range dragged up and left",
         3,
         2,
         2,
         1,
         "v\r\n",
         {{2, 1, "v"}, {2, 2, "v"}, {3, 1, "v"}, {3, 2, "v"}, {1, 1, "1.1"}}},
        {"block into a range",
         1,
         1,
         2,
         2,
         "a\tb\tc\r\nd\te\tf\r\ng",
         {{1, 1, "a"}, {1, 2, "b"}, {1, 3, "1.3"}, {2, 2, "e"}, {3, 1, "3.1"}}},
        {"CR line ends", 1, 1, 1, 1, "a\tb\rc\td\r", {{1, 1, "a"}, {2, 2, "d"}, {3, 1, "3.1"}}},
        {"LF line ends", 1, 1, 1, 1, "a\tb\nc\td\n", {{1, 1, "a"}, {2, 2, "d"}, {3, 1, "3.1"}}},
        {"blank text changes nothing", 1, 1, 1, 1, "   ", {{1, 1, "1.1"}}},
        {"empty text changes nothing", 1, 1, 2, 2, "", {{1, 1, "1.1"}, {2, 2, "2.2"}}},
    };
    for (const auto& k : cases) {
        // A fresh grid for each case, so that no paste leaves text behind for the next one.
        auto g = Filled(5, 4, 4);
        MemoryClipboard cb;
        cb.setText(k.text);
        g.select(k.r0, k.c0, k.r1, k.c1);
        Flex_PasteText(g, cb);
        for (const auto& [r, c, v] : k.expected) {
            EXPECT_EQ(g.textMatrix(r, c), v) << k.name << " at " << r << "," << c;
        }
    }
}

TEST(FlexRowsTest, InsertMovesRowsDownAndKeepsTheRowCount) {
    auto g = Filled(10, 3, 8);  // rows 1..8 filled, row 9 empty
    FakeUi ui;
    g.setRow(3);
    // The new empty row takes the place of row 3 and the rows below move down by one. The empty
    // row 9 drops off the end, which is why the count stays 10 and "8.1" ends in row 9.
    Flex_InsertRow(g, ui);
    EXPECT_EQ(g.rows(), 10);
    EXPECT_EQ(Column(g, 1), (Col{"1.1", "2.1", "", "3.1", "4.1", "5.1", "6.1", "7.1", "8.1"}));
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(g.row(), 3);
}

TEST(FlexRowsTest, InsertIsRefusedWhenTheLastRowHoldsData) {
    auto g = Filled(10, 3, 9);
    FakeUi ui;
    g.setRow(3);
    // Shifting down would push "9.1" out of the grid, so the helper reports this and leaves the
    // rows as they are.
    Flex_InsertRow(g, ui);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].text, "最終行にデータがあるので行追加できません。");
    EXPECT_EQ(ui.log[0].title, "行追加");
    EXPECT_EQ(g.textMatrix(9, 1), "9.1");
    EXPECT_EQ(g.textMatrix(3, 1), "3.1");

    // On the header row nothing happens, not even the message.
    g.setRow(0);
    Flex_InsertRow(g, ui);
    EXPECT_EQ(ui.log.size(), 1u);
}

TEST(FlexRowsTest, DeleteAsksOnlyForRowsWithData) {
    auto g = Filled(6, 3, 3);
    FakeUi ui;
    g.setRow(4);  // empty
    // Row 4 holds nothing but its number in column 0, so it goes without a question. The row count
    // stays 6 because an empty row takes up the space at the end.
    Flex_DeleteRows(g, ui);
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(g.rows(), 6);

    g.setRow(2);
    // One queued answer serves the next question only. The second delete finds the queue empty and
    // gets the fake's default answer.
    ui.messageAnswers.push_back(platform::MsgAnswer::No);
    Flex_DeleteRows(g, ui);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].text,
              "行削除を行うと他のデータが不安定になることがあります。\nよろしいですか？");
    EXPECT_EQ(ui.log[0].title, "行削除");
    EXPECT_EQ(Column(g, 1), (Col{"1.1", "2.1", "3.1", "", ""}));

    Flex_DeleteRows(g, ui);  // answered Yes
    EXPECT_EQ(Column(g, 1), (Col{"1.1", "3.1", "", "", ""}));
    EXPECT_EQ(g.rows(), 6);
}

TEST(FlexRowsTest, MovingRowsRenumbersColumnZero) {
    auto g = Filled(5, 2, 4);
    // A wrong number on purpose: the move must rewrite column 0 from the row positions, not carry
    // the old texts along.
    g.setTextMatrix(2, 0, "x");
    g.setRow(3);
    Flex_RowUp(g);
    EXPECT_EQ(Column(g, 1), (Col{"1.1", "3.1", "2.1", "4.1"}));
    EXPECT_EQ(Column(g, 0), (Col{"1", "2", "3", "4"}));
    EXPECT_EQ(g.row(), 2);
    // The current row follows the moved row, so two calls in succession carry the same row on:
    // "3.1" goes from row 2 to 3 and then to 4.
    Flex_RowDown(g);
    Flex_RowDown(g);
    EXPECT_EQ(Column(g, 1), (Col{"1.1", "2.1", "4.1", "3.1"}));
    EXPECT_EQ(g.row(), 4);

    // The first row does not go up, the last does not go down, the header never moves.
    Flex_RowDown(g);
    g.setRow(1);
    Flex_RowUp(g);
    g.setRow(0);
    Flex_RowDown(g);
    EXPECT_EQ(Column(g, 1), (Col{"1.1", "2.1", "4.1", "3.1"}));
    EXPECT_EQ(g.textMatrix(0, 1), "H1");
}

TEST(FlexHeaderTest, ColumnUnderAPointOfTheHeaderRow) {
    GridModel g(3, 4);
    g.setRowHeight(0, 300);
    g.setColWidth(0, 500);
    g.setColWidth(1, 1000);
    g.setColHidden(2, true);
    g.setColWidth(3, 800);
    struct Case {
        float x, y;
        int16_t expected;
    };
    // The visible columns end at x = 500, 1500 and 2300, as hidden column 2 takes no width. A
    // right edge still belongs to its column: 500 gives column 0 and 501 gives column 1. The lower
    // edge at y = 300 counts as inside too.
    const Case cases[] = {
        {100, 10, 0},  {500, 10, 0},  {501, 10, 1},  {1500, 300, 1},
        {1600, 10, 3}, {2300, 10, 3}, {2301, 10, 9},  // right of all columns
        {100, 301, 9},                                // below the header row
        {100, -1, 9},
    };
    for (const auto& k : cases) {
        // 9 is no column of this grid, so finding it afterwards shows that a miss leaves the
        // output argument as it was.
        int16_t col = 9;
        Flex_HeaderColAt(g, k.x, k.y, col);
        EXPECT_EQ(col, k.expected) << k.x << "," << k.y;
    }
    // The last column reaches the grid's width when it is extended.
    g.setExtendLastCol(true);
    g.setWidth(5000);
    int16_t col = 9;
    // x = 4000 is beyond the last column's own end at 2300 but within the grid width of 5000.
    Flex_HeaderColAt(g, 4000, 10, col);
    EXPECT_EQ(col, 3);
}

// The sort state lives in the header text as a trailing ▲ or ▼. With 0 as the last argument the
// direction comes from that mark: ▲ turns to descending, ▼ to ascending, and an unmarked column
// starts ascending. The value 2 asks for descending directly.
TEST(FlexSortTest, MarksToggleAndMove) {
    GridModel g(5, 3);
    g.setTextMatrix(0, 1, "名前▲");
    g.setTextMatrix(0, 2, "高さ");
    const char* names[] = {"b", "d", "a", "c"};
    for (int r = 1; r <= 4; ++r) g.setTextMatrix(r, 1, names[r - 1]);
    // Starts away from row 1 so that the checks on row, col and topRow show the sort moving the
    // current cell and the view to the top.
    g.setRow(3);

    Flex_SortColumn(g, 1, 0);  // marked ▲: toggles to descending
    EXPECT_EQ(g.textMatrix(0, 1), "名前▼");
    EXPECT_EQ(Column(g, 1), (Col{"d", "c", "b", "a"}));
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.topRow(), 1);

    Flex_SortColumn(g, 1, 0);  // ▼ toggles back
    EXPECT_EQ(g.textMatrix(0, 1), "名前▲");
    EXPECT_EQ(Column(g, 1), (Col{"a", "b", "c", "d"}));

    Flex_SortColumn(g, 2, 0);  // another column: its mark, ascending; the others lose theirs
    EXPECT_EQ(g.textMatrix(0, 1), "名前");
    EXPECT_EQ(g.textMatrix(0, 2), "高さ▲");
    Flex_SortColumn(g, 2, 2);
    EXPECT_EQ(g.textMatrix(0, 2), "高さ▼");
    Flex_SortColumn(g, 7, 1);  // no such column
    EXPECT_EQ(g.textMatrix(0, 2), "高さ▼");
}

}  // namespace
}  // namespace plenova::draw
