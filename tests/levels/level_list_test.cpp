#include "levels/level_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "levels_fixture.h"
#include "plan/undo_steps.h"

namespace plenova::levels {
namespace {

using document::ZukeiData;
using platform::MemoryClipboard;
using testing::LevelsTest;
using Col = std::vector<std::string>;

Col Names(const GridModel& g, int rows) {
    Col out;
    for (int r = 1; r <= rows; ++r) out.push_back(g.textMatrix(r, kColName));
    return out;
}

// ---- Loading and the grid ---------------------------------------------------------------------

struct LevelGridTest : LevelsTest {
    GridModel grid;
    MemoryClipboard clipboard;
    void load() { LoadLevelGrid(grid, page()); }
};

TEST_F(LevelGridTest, LoadsHighestFirstWithSpareRowsAndUsedMarks) {
    struct Case {
        int levels;
        int rows;
    };
    for (Case c : {Case{0, 201}, Case{2, 203}, Case{20, 71}}) {
        page().Kai.redim(0, c.levels);
        for (int k = 1; k <= c.levels; ++k) {
            page().Kai(k).KaiName = std::to_string(k) + "F";
            page().Kai(k).Takasa = 1000.5f * (k - 1);
        }
        page().KaiCount = static_cast<int16_t>(c.levels);
        load();
        EXPECT_EQ(grid.rows(), c.rows) << c.levels;
        if (c.levels > 0) {
            EXPECT_EQ(grid.textMatrix(1, kColName), std::to_string(c.levels) + "F");
            EXPECT_EQ(grid.textMatrix(c.levels, kColName), "1F");
            EXPECT_EQ(grid.textMatrix(c.levels - 1, kColHeight), "1000.5");
        }
        EXPECT_EQ(grid.textMatrix(c.levels + 1, kColName), "");  // never "G.L."
    }

    setLevels({{"1F", 0}, {"2F", 3500}, {"3F", 7000}});
    addFigureEntry(ZukeiData::SyuBox, {{2, 0}, {2, 100}});
    load();
    EXPECT_EQ(grid.textMatrix(2, kColIndex), "2");
    EXPECT_EQ(grid.textMatrix(1, kColIndex), "");
    EXPECT_EQ(grid.cellBackColor(2, kColName), kUsedNameColor);
    EXPECT_EQ(grid.cellBackColor(1, kColName), kWhite);
    EXPECT_TRUE(grid.colHidden(kColIndex));
    EXPECT_TRUE(grid.colHidden(kColSide));
    EXPECT_EQ(grid.textMatrix(3, kColNo), "3");
}

TEST_F(LevelGridTest, EditsFollowTheRules) {
    addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 100}});  // 1F (row 2) is used
    load();
    EXPECT_FALSE(LevelCellEditable(grid, 2, kColName));
    EXPECT_TRUE(LevelCellEditable(grid, 2, kColHeight));
    EXPECT_TRUE(LevelCellEditable(grid, 1, kColName));
    EXPECT_FALSE(LevelCellEditable(grid, 1, kColIndex));

    struct Case {
        std::string typed;
        std::string shown;
        bool error;
    };
    const Case cases[] = {
        {"1234.5", "1234.50", false}, {"1234", "1234", false}, {"-999999", "-999999", false},
        {"1000000", "3500", true},    {"12abc", "12", false},  {"   ", "   ", false},
    };
    for (const Case& c : cases) {
        grid.select(1, kColHeight, 1, kColHeight);
        ASSERT_TRUE(grid.startEdit(1, kColHeight));
        grid.setTextMatrix(1, kColHeight, c.typed);
        LevelCellEdited(grid, 1, kColHeight, ui);
        EXPECT_EQ(grid.textMatrix(1, kColHeight), c.shown) << c.typed;
        EXPECT_EQ(ui.messages().size(), c.error ? 1u : 0u) << c.typed;
        if (c.error) {
            EXPECT_EQ(ui.messages()[0], "-999999～999999の間の値を入力してください。");
        }
        ui.log.clear();
        grid.setTextMatrix(1, kColHeight, "3500");
    }

    // A name typed with rows 3 to 5 selected goes into all of them.
    grid.select(3, kColName, 5, kColName);
    grid.setTextMatrix(3, kColName, "X");
    LevelCellEdited(grid, 3, kColName, ui);
    EXPECT_EQ(Names(grid, 6), (Col{"2F", "1F", "X", "X", "X", ""}));
}

TEST_F(LevelGridTest, UsedRowsRefuseDeleteCutPasteAndRowDelete) {
    addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 100}});  // row 2
    load();
    clipboard.setText("Z");
    using Op = std::function<void()>;
    const std::pair<Op, std::string> ops[] = {
        {[&] { LevelDeleteCells(grid, ui); }, kMsgUsedNoDelete},
        {[&] { LevelCutCells(grid, clipboard, ui); }, kMsgUsedNoDelete},
        {[&] { LevelPasteCells(grid, clipboard, ui); }, kMsgUsedNoChange},
        {[&] { LevelDeleteRow(grid, ui); }, kMsgUsedNoChange},
    };
    // Blocks touching row 2 however they were dragged (up, down, from the hidden columns).
    const GridModel::CellRange blocks[] = {{1, 2, 3, 3}, {3, 3, 2, 2}, {2, 0, 2, 4}};
    for (const auto& [op, message] : ops) {
        for (const auto& b : blocks) {
            grid.select(b.r1, b.c1, b.r2, b.c2);
            ui.log.clear();
            op();
            ASSERT_EQ(ui.messages(), Col{message});
            EXPECT_EQ(Names(grid, 3), (Col{"2F", "1F", ""}));
            EXPECT_EQ(grid.rows(), 203);
        }
    }
    EXPECT_EQ(clipboard.text(), "Z");
}

TEST_F(LevelGridTest, PasteCopyCutAndRowOperations) {
    load();
    // Two lines of name TAB height into an empty row fill two rows; the block stops at the
    // height column.
    clipboard.setText("3F\t7000\textra\r\n4F\t10500\r\n");
    grid.select(3, kColName, 3, kColName);
    LevelPasteCells(grid, clipboard, ui);
    EXPECT_EQ(Names(grid, 5), (Col{"2F", "1F", "3F", "4F", ""}));
    EXPECT_EQ(grid.textMatrix(4, kColHeight), "10500");
    EXPECT_EQ(grid.textMatrix(3, kColIndex), "");
    // One value over a selected block fills every cell of it.
    clipboard.setText("9");
    grid.select(4, kColHeight, 3, kColName);
    LevelPasteCells(grid, clipboard, ui);
    EXPECT_EQ(grid.textMatrix(3, kColName), "9");
    EXPECT_EQ(grid.textMatrix(4, kColHeight), "9");
    EXPECT_EQ(grid.textMatrix(5, kColName), "");
    // Copy and cut put TAB / CR text on the clipboard (rows by CR alone).
    grid.select(1, kColName, 2, kColHeight);
    LevelCopyCells(grid, clipboard);
    EXPECT_EQ(clipboard.text(), "2F\t3500\r1F\t0");
    grid.select(3, kColName, 4, kColName);
    LevelCutCells(grid, clipboard, ui);
    EXPECT_EQ(clipboard.text(), "9\r9");
    EXPECT_EQ(Names(grid, 4), (Col{"2F", "1F", "", ""}));
    // Copied text pastes back as the same block.
    grid.select(1, kColName, 2, kColHeight);
    LevelCopyCells(grid, clipboard);
    grid.select(3, kColName, 3, kColName);
    LevelPasteCells(grid, clipboard, ui);
    EXPECT_EQ(Names(grid, 4), (Col{"2F", "1F", "2F", "1F"}));
    EXPECT_EQ(grid.textMatrix(4, kColHeight), "0");
    for (int r : {3, 4}) {
        grid.setTextMatrix(r, kColName, "");
        grid.setTextMatrix(r, kColHeight, "");
    }
    EXPECT_TRUE(ui.messages().empty());

    // Insert adds a row; delete keeps the count (asking first when the row holds data).
    grid.select(1, kColName, 1, kColName);
    LevelInsertRow(grid);
    EXPECT_EQ(grid.rows(), 204);
    EXPECT_EQ(Names(grid, 3), (Col{"", "2F", "1F"}));
    EXPECT_EQ(grid.textMatrix(3, kColNo), "3");
    grid.select(2, kColName, 2, kColName);
    ui.messageAnswers.push_back(platform::MsgAnswer::No);
    LevelDeleteRow(grid, ui);
    EXPECT_EQ(Names(grid, 3), (Col{"", "2F", "1F"}));
    LevelDeleteRow(grid, ui);
    EXPECT_EQ(Names(grid, 3), (Col{"", "1F", ""}));
    EXPECT_EQ(grid.rows(), 204);
    EXPECT_EQ(ui.messages().size(), 2u);
}

TEST_F(LevelGridTest, SortIsByHeightHighestFirstAndStable) {
    setLevels({});
    load();
    grid.setTextMatrix(1, kColName, "A");
    grid.setTextMatrix(1, kColHeight, "3000");
    grid.setTextMatrix(2, kColName, "B");
    grid.setTextMatrix(2, kColHeight, "6000");
    grid.setTextMatrix(4, kColName, "C");  // after an empty row
    grid.setTextMatrix(4, kColHeight, "3000");
    grid.setTextMatrix(5, kColIndex, "7");  // an index alone travels too (as 0 mm)
    LevelSortRows(grid);
    EXPECT_EQ(Names(grid, 5), (Col{"B", "A", "C", "", ""}));
    EXPECT_EQ(grid.textMatrix(4, kColIndex), "7");
    EXPECT_EQ(LastNamedRow(grid), 3);
}

// ---- OK: checks ---------------------------------------------------------------------------------

TEST_F(LevelGridTest, ChecksStopAtTheFirstFaultInGridOrder) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> rows;  // name, height from row 1
        std::string message;
        int row, col;
    };
    const Case cases[] = {
        {{{"A", "9"}, {"", ""}, {"a", "8"}, {"", "1"}},
         "同じレベル名称は、登録できません。(No.1とNo.3)",
         3,
         kColName},
        {{{"A", "9"}, {"B", ""}, {"a", "8"}}, kMsgBothNeeded, 2, kColHeight},
        {{{"rf", "9"}, {"RF", "8"}}, "同じレベル名称は、登録できません。(No.1とNo.2)", 2, kColName},
        {{{"ＡＢ", "9"}, {"ａｂ", "8"}},
         "同じレベル名称は、登録できません。(No.1とNo.2)",
         2,
         kColName},
        {{{"  ", "9"}}, kMsgBothNeeded, 1, kColName},
    };
    for (const Case& c : cases) {
        setLevels({});
        load();
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            grid.setTextMatrix(int(i) + 1, kColName, c.rows[i].first);
            grid.setTextMatrix(int(i) + 1, kColHeight, c.rows[i].second);
        }
        ui.log.clear();
        EXPECT_FALSE(CheckLevelRows(grid, ui));
        EXPECT_EQ(ui.messages(), Col{c.message});
        EXPECT_EQ(grid.row(), c.row);
        EXPECT_EQ(grid.col(), c.col);
    }
}

TEST_F(LevelGridTest, AnUnsortedListIsSortedAfterItsMessage) {
    setLevels({});
    load();
    grid.setTextMatrix(1, kColName, "1F");
    grid.setTextMatrix(1, kColHeight, "3500");
    grid.setTextMatrix(2, kColName, "2F");
    grid.setTextMatrix(2, kColHeight, "7000");
    bool refused = true;
    EXPECT_EQ(LevelListOk(ws, undo, grid, ui, &refused), -1);
    EXPECT_FALSE(refused);
    EXPECT_EQ(ui.messages(), Col{kMsgSorted});
    ASSERT_EQ(page().KaiCount, 2);
    EXPECT_EQ(page().Kai(1).KaiName, "1F");
    EXPECT_EQ(page().Kai(1).Takasa, 3500);
    EXPECT_EQ(page().Kai(2).Takasa, 7000);
}

}  // namespace
}  // namespace plenova::levels
