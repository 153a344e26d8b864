/*
 * Checks what the grid model offers to an on-screen grid: combo lists and display texts, formats
 * bound to rows, the edit sequence, the Enter key and the selection. An edit runs through
 * startEdit and finishEdit, with the dialog's hooks called in between, and EditLog records those
 * calls so that their order can be compared. The model applies its own rules first and asks the
 * dialog only when they allow the edit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid_model.h"

namespace plenova::platform {
namespace {

using Check = GridModel::CellCheck;

TEST(GridModelFormatsTest, ComboListsParseAndShowTheirItemText) {
    struct Case {
        std::string list;
        std::vector<GridModel::ComboItem> items;
    };
    // Items are separated by "|". "#key;text" stores the key and shows the text, and an item
    // without "#" serves as both. Only the first ";" separates, so "#8;;x" gives the text ";x",
    // and "#7" without one shows its key. "..." stands for a button and has no items.
    const Case cases[] = {
        {"", {}},
        {"...", {}},
        {"#3;2F(3500)|#2;1F(0)|#0;G.L.", {{"3", "2F(3500)"}, {"2", "1F(0)"}, {"0", "G.L."}}},
        {"赤|青", {{"赤", "赤"}, {"青", "青"}}},
        {"#7|#8;;x", {{"7", "7"}, {"8", ";x"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(GridModel::ParseComboList(c.list), c.items) << c.list;

    GridModel g(4, 3);
    g.setColComboList(1, "#3;2F(3500)|#0;G.L.");
    g.setTextMatrix(1, 1, "3");
    g.setTextMatrix(2, 1, "9");  // not in the list: shown as stored
    g.setTextMatrix(0, 1, "3");  // the header row shows its own text
    EXPECT_EQ(g.displayText(1, 1), "2F(3500)");
    EXPECT_EQ(g.displayText(2, 1), "9");
    EXPECT_EQ(g.displayText(0, 1), "3");
    EXPECT_TRUE(g.cellHasDropDown(1, 1));
    EXPECT_FALSE(g.cellHasButton(1, 1));

    // A cell's own list wins over its column's.
    g.setCellComboList(3, 1, std::string(GridModel::kButtonList));
    // Row 3 now has a button and no drop-down, while row 2 below still falls back to the list of
    // its column.
    EXPECT_TRUE(g.cellHasButton(3, 1));
    EXPECT_FALSE(g.cellHasDropDown(3, 1));
    EXPECT_EQ(g.comboList(2, 1), "#3;2F(3500)|#0;G.L.");
}

TEST(GridModelFormatsTest, FormatsAndRowDataTravelWithTheirRows) {
    GridModel g(5, 3);
    // Texts run downwards from 9 to 6, so an ascending sort reverses the rows. Row data 101 to 104
    // identifies where each row came from.
    for (int r = 1; r < 5; ++r) {
        g.setTextMatrix(r, 1, std::to_string(10 - r));  // 9, 8, 7, 6
        g.setRowData(r, 100 + r);
    }
    g.setCellChecked(1, 2, Check::Checked);
    g.setCellBackColor(1, 1, 0xC0C0C0);
    g.setCellAlignment(2, 1, GridModel::Align::Right);
    g.setRowHidden(2, true);

    g.setCol(1);
    g.sort(1);  // 6, 7, 8, 9: the row of 9 goes last, the row of 8 third
    EXPECT_EQ(g.textMatrix(4, 1), "9");
    EXPECT_EQ(g.rowData(4), 101);
    EXPECT_EQ(g.cellChecked(4, 2), Check::Checked);
    EXPECT_EQ(g.cellBackColor(4, 1), 0xC0C0C0);
    EXPECT_EQ(g.cellAlignment(3, 1), GridModel::Align::Right);
    EXPECT_TRUE(g.rowHidden(3));
    // The row now at position 1 must not show the formats of the one that left: they move with the
    // row and are not copied.
    EXPECT_EQ(g.cellChecked(1, 2), Check::None);
    EXPECT_EQ(g.cellBackColor(1, 1), GridModel::kNoColor);

    g.setRowPosition(4, 1);
    EXPECT_EQ(g.rowData(1), 101);
    EXPECT_EQ(g.cellChecked(1, 2), Check::Checked);
    // Inserting at row 1 pushes the checked row to row 2, and the new row starts with row data 0.
    g.addItem("x", 1);
    EXPECT_EQ(g.rowData(1), 0);
    EXPECT_EQ(g.cellChecked(2, 2), Check::Checked);

    // Columns grown after formats were set keep the formats and give the new cells none.
    g.setCols(5);
    EXPECT_EQ(g.cellChecked(2, 2), Check::Checked);
    EXPECT_EQ(g.cellChecked(2, 4), Check::None);

    // Cells without an alignment of their own take that of their column.
    g.setColAlignment(3, GridModel::Align::Center);
    EXPECT_EQ(g.cellAlignment(1, 3), GridModel::Align::Center);
    // Covers rows 1 to 3 and columns 3 to 4, so (2, 4) is coloured and (4, 4), one row below, is
    // not.
    g.setBackColor(3, 4, 1, 3, 0xFFFFFF);  // corners in any order
    EXPECT_EQ(g.cellBackColor(2, 4), 0xFFFFFF);
    EXPECT_EQ(g.cellBackColor(4, 4), GridModel::kNoColor);
}

// Logs the hooks in call order. The allow flag is the dialog's answer in beforeEdit, and a refused
// attempt is logged as well because the entry is written before the answer is returned.
struct EditLog : plenova::platform::GridEditEvents {
    std::vector<std::string> events;
    bool allow = true;
    bool beforeEdit(int r, int c) override {
        events.push_back("before " + std::to_string(r) + "," + std::to_string(c));
        return allow;
    }
    void afterEdit(int r, int c) override {
        events.push_back("after " + std::to_string(r) + "," + std::to_string(c));
    }
    void cellButton(int r, int c) override {
        events.push_back("button " + std::to_string(r) + "," + std::to_string(c));
    }
};

TEST(GridModelEditingTest, EditsPassTheRulesAndTheDialogsHooks) {
    GridModel g(4, 4, 1, 1);
    EditLog log;
    g.setEditEvents(&log);
    g.setTextMatrix(1, 1, "old");
    g.setCellChecked(2, 2, Check::Unchecked);
    g.setColHidden(3, true);

    // Fixed cells, hidden columns and check-box cells never open a text editor.
    EXPECT_FALSE(g.startEdit(0, 1));
    EXPECT_FALSE(g.startEdit(1, 0));
    EXPECT_FALSE(g.startEdit(1, 3));
    EXPECT_FALSE(g.startEdit(2, 2));
    // The grid's own rules refuse these cells before beforeEdit is called, so the dialog hears
    // nothing.
    EXPECT_TRUE(log.events.empty());

    ASSERT_TRUE(g.startEdit(1, 1));
    EXPECT_EQ(g.editStartText(), "old");
    // The new text is stored and afterEdit follows, which gives the pair of entries checked below.
    g.finishEdit(1, 1, "new");
    EXPECT_EQ(g.textMatrix(1, 1), "new");
    EXPECT_EQ(log.events, (std::vector<std::string>{"before 1,1", "after 1,1"}));

    // The dialog refuses: no edit, no toggle.
    log.events.clear();
    log.allow = false;
    EXPECT_FALSE(g.startEdit(1, 2));
    // Toggling a check box also asks beforeEdit, so a refusal leaves the state Unchecked.
    EXPECT_FALSE(g.toggleCheck(2, 2));
    EXPECT_EQ(g.cellChecked(2, 2), Check::Unchecked);
    log.allow = true;
    EXPECT_TRUE(g.toggleCheck(2, 2));
    EXPECT_EQ(g.cellChecked(2, 2), Check::Checked);
    EXPECT_TRUE(g.toggleCheck(2, 2));
    EXPECT_EQ(g.cellChecked(2, 2), Check::Unchecked);
    EXPECT_FALSE(g.toggleCheck(1, 1));  // no check box

    // A read-only grid refuses everything.
    g.setEditable(false);
    EXPECT_FALSE(g.startEdit(1, 1));
    EXPECT_FALSE(g.toggleCheck(2, 2));
    g.setEditable(true);

    // The button event only for "..." cells.
    log.events.clear();
    // Cell (1, 2) has no list yet, so this press is silent. Only the second press, after "..." is
    // set, leaves an entry.
    g.pressCellButton(1, 2);
    g.setCellComboList(1, 2, "...");
    g.pressCellButton(1, 2);
    EXPECT_EQ(log.events, (std::vector<std::string>{"button 1,2"}));
}

TEST(GridModelEditingTest, EnterMovesDownPastHiddenRowsAndStopsOnTheLast) {
    GridModel g(5, 3, 1, 1);
    g.setRowHidden(3, true);
    g.select(1, 2, 2, 1);  // a block collapses onto the new current cell
    // Rows 1 to 4 hold data and row 3 is hidden: from row 1 Enter goes to 2, then over 3 to 4, and
    // then stays on 4. It still returns true there, as the key counts as handled.
    const int expected[] = {2, 4, 4};
    for (int row : expected) {
        EXPECT_TRUE(g.keyEnter());
        EXPECT_EQ(g.row(), row);
        EXPECT_EQ(g.selection(), (GridModel::CellRange{row, 2, row, 2}));
    }
    g.setEnterMovesDown(false);
    // With the option off the key is reported as not handled and the current row stays.
    EXPECT_FALSE(g.keyEnter());
    EXPECT_EQ(g.row(), 4);
}

TEST(GridModelEditingTest, SelectionIsTheOrderedBlockWhicheverWayItWasDragged) {
    GridModel g(6, 4, 1, 1);
    g.select(4, 3, 2, 1);
    // The block runs from the smaller to the larger row and column, although the drag began at its
    // bottom right corner.
    EXPECT_EQ(g.selection(), (GridModel::CellRange{2, 1, 4, 3}));
    EXPECT_TRUE(g.isSelected(3, 2));
    EXPECT_FALSE(g.isSelected(5, 2));
    EXPECT_FALSE(g.selection().single());
}

}  // namespace
}  // namespace plenova::platform
