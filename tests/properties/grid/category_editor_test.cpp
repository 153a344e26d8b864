// The property category editor: values in use are protected, and OK renumbers the values the
// objects of every page hold so that each keeps its value through renaming, moving and
// inserting, and loses it when its value was deleted.

#include "properties/grid/category_editor.h"

#include <gtest/gtest.h>

#include "document/document.h"
#include "support/fake_ui.h"

namespace plenova::properties::grid {
namespace {

struct CategoryTest : ::testing::Test {
    CategoryTest() : doc(document::NewDocument(10000, 10000)) {
        doc.BunruiList.erase();
        for (auto [name, values] :
             {std::pair<std::string, std::vector<std::string>>{"工程", {"A", "B", "C", "D"}},
              {"業者", {"甲", "乙"}}}) {
            document::BunruiData b;
            b.BunruiName = name;
            for (const std::string& v : values) b.appendName(v);
            doc.BunruiList.append(b);
        }
        doc.BunruiNum = 2;
        // Two pages; the objects hold values of the first category: page 1 "B" and "D",
        // page 2 "D" and nothing; and "乙" of the second.
        doc.resizePages(2);
        addObject(1, {2, 2});
        addObject(1, {4});
        addObject(2, {4, 0});
        addObject(2, {});
    }
    void addObject(int page, std::vector<int16_t> bui) {
        document::DrawOrderItem it;
        it.Kind = plenova::document::ObjectKind::Zukei;
        it.No = 1;
        for (int16_t v : bui) it.Bui.append(v);
        doc.DocPages(page).ObjList.append(it);
        doc.DocPages(page).ObjCount = static_cast<int16_t>(doc.DocPages(page).ObjList.ubound());
    }
    int16_t bui(int page, int obj, int c) { return doc.DocPages(page).ObjList(obj).bui(c); }
    std::vector<std::string> names(int c) {
        std::vector<std::string> out;
        const auto& b = doc.BunruiList(c);
        for (int j = 1; j <= b.NameNum; ++j) out.push_back(b.Names(j));
        return out;
    }
    CategoryEditor& open() {
        editor.load();
        return editor;
    }
    platform::GridModel& grid() { return editor.grid(); }
    void at(int row) { grid().select(row, 1, row, 1); }

    document::Document doc;
    plenova::testing::FakeUi ui;
    platform::MemoryClipboard clipboard;
    CategoryEditor editor{doc, ui, clipboard};
};

TEST_F(CategoryTest, ShowsTheFirstCategoryWithItsValuesInUse) {
    open();
    EXPECT_EQ(editor.tabCount(), 2);
    EXPECT_EQ(editor.tabCaption(2), "業者");
    EXPECT_EQ(grid().rows(), 4 + 101);
    EXPECT_EQ(grid().textMatrix(0, 1), "名称");
    EXPECT_TRUE(grid().colHidden(2));
    std::vector<bool> used;
    for (int r = 1; r <= 4; ++r) used.push_back(editor.rowInUse(r));
    EXPECT_EQ(used, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(editor.beforeEdit(2)) << "a value in use is not typed over";
    EXPECT_TRUE(editor.beforeEdit(1));
}

TEST_F(CategoryTest, RenamedAndMovedValuesKeepTheirObjects) {
    open();
    // "A" (unused) renamed, then "D" (used) moved to the top.
    ASSERT_TRUE(editor.beforeEdit(1));
    editor.afterEdit(1, "A改");
    at(4);
    editor.edit(CategoryEditor::RowUp);
    editor.edit(CategoryEditor::RowUp);
    editor.edit(CategoryEditor::RowUp);
    editor.ok();
    EXPECT_EQ(editor.Ok, -1);
    EXPECT_EQ(names(1), (std::vector<std::string>{"D", "A改", "B", "C"}));
    EXPECT_EQ(bui(1, 1, 1), 3);  // "B"
    EXPECT_EQ(bui(1, 2, 1), 1);  // "D"
    EXPECT_EQ(bui(2, 1, 1), 1);
    EXPECT_EQ(bui(2, 2, 1), 0);
    EXPECT_EQ(bui(1, 1, 2), 2) << "the other category is untouched";
    EXPECT_EQ(doc.DocPages(2).ObjList(2).Bui.count(), 2) << "every entry holds every category";
}

TEST_F(CategoryTest, DeletingAnUnusedValueMovesTheOthersUp) {
    open();
    at(1);
    editor.edit(CategoryEditor::DeleteRow);
    editor.ok();
    EXPECT_EQ(names(1), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(bui(1, 1, 1), 1);
    EXPECT_EQ(bui(1, 2, 1), 3);
}

TEST_F(CategoryTest, ValuesInUseRefuseEveryChange) {
    open();
    for (CategoryEditor::Action a :
         {CategoryEditor::Delete, CategoryEditor::Cut, CategoryEditor::DeleteRow}) {
        grid().select(1, 1, 2, 1);  // "A" and "B"; "B" is in use
        editor.edit(a);
    }
    clipboard.setText("X");
    at(4);
    editor.edit(CategoryEditor::Paste);
    ASSERT_EQ(ui.messages().size(), 4u);
    for (const std::string& m : ui.messages()) EXPECT_EQ(m, kCategoryInUseMessage);
    for (platform::MsgIcon icon : ui.messageIcons) EXPECT_EQ(icon, platform::MsgIcon::None);
    editor.ok();
    EXPECT_EQ(names(1), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_FALSE(editor.changed());
}

// Copy and cut put the names of the rows on the clipboard one row after another, separated by
// CR alone; pasting that text back fills as many rows.
TEST_F(CategoryTest, CopyAndCutSeparateRowsByCrAndPasteBack) {
    open();
    grid().select(1, 1, 2, 2);  // "A" and "B", with the index column beside them
    editor.edit(CategoryEditor::Copy);
    EXPECT_EQ(clipboard.text(), "A\rB");
    for (int r : {5, 6}) {  // two values no object uses
        ASSERT_TRUE(editor.beforeEdit(r));
        editor.afterEdit(r, r == 5 ? "E" : "F");
    }
    grid().select(5, 1, 6, 1);
    editor.edit(CategoryEditor::Cut);
    EXPECT_EQ(clipboard.text(), "E\rF");
    EXPECT_EQ(grid().textMatrix(5, 1), "");
    at(8);
    editor.edit(CategoryEditor::Paste);
    EXPECT_EQ(grid().textMatrix(8, 1), "E");
    EXPECT_EQ(grid().textMatrix(9, 1), "F");
    EXPECT_EQ(grid().textMatrix(10, 1), "");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(CategoryTest, TypedValuesCloseTheGapsAndPasteFillsNamesOnly) {
    open();
    ASSERT_TRUE(editor.beforeEdit(10));
    editor.afterEdit(10, "E");  // far below the last value
    // Two lines with a second column: the names go in, the hidden index column is left alone.
    clipboard.setText("F\tE\r\nG\t3\r\n");
    at(6);
    editor.paste();
    EXPECT_EQ(grid().textMatrix(6, 1), "F");
    EXPECT_EQ(grid().textMatrix(7, 1), "G");
    EXPECT_EQ(grid().textMatrix(7, 2), "");
    editor.ok();
    EXPECT_EQ(names(1), (std::vector<std::string>{"A", "B", "C", "D", "F", "G", "E"}));
    EXPECT_EQ(bui(1, 2, 1), 4) << "a pasted number does not take over a value";
}

TEST_F(CategoryTest, EnterMovesDownInsteadOfEditing) {
    open();
    editor.keyEnter();
    at(1);
    EXPECT_FALSE(editor.beforeEdit(1));
    EXPECT_EQ(grid().row(), 2);
    EXPECT_TRUE(editor.beforeEdit(3)) << "the refusal is used up by one edit start";
}

TEST_F(CategoryTest, RenamingACategoryAloneDoesNotRenumber) {
    open();
    ui.textAnswers.push_back(std::string("工程(改)"));
    editor.rename();
    const auto before = doc.DocPages(1).ObjList;
    editor.ok();
    EXPECT_EQ(doc.BunruiList(1).BunruiName, "工程(改)");
    EXPECT_EQ(doc.DocPages(1).ObjList, before);

    open();
    ui.textAnswers.push_back(std::string(""));
    editor.rename();
    EXPECT_EQ(doc.BunruiList(1).BunruiName, "工程(改)") << "an empty answer changes nothing";
}

TEST_F(CategoryTest, CancelPutsTheCategoriesBack) {
    const auto before = doc.BunruiList;
    open();
    ui.textAnswers.push_back(std::string("別名"));
    editor.rename();
    ASSERT_TRUE(editor.beforeEdit(1));
    editor.afterEdit(1, "Z");
    editor.chooseTab(2);  // stores the first category's grid
    EXPECT_EQ(names(1)[0], "Z");
    editor.cancel();
    EXPECT_EQ(editor.Ok, 0);
    EXPECT_EQ(doc.BunruiList, before);
}

TEST_F(CategoryTest, EditsOnTheSecondTabRenumberItsValues) {
    open();
    editor.chooseTab(2);
    EXPECT_EQ(grid().textMatrix(1, 1), "甲");
    at(1);
    editor.edit(CategoryEditor::InsertRow);
    ASSERT_TRUE(editor.beforeEdit(1));
    editor.afterEdit(1, "丙");
    editor.ok();
    EXPECT_EQ(names(2), (std::vector<std::string>{"丙", "甲", "乙"}));
    EXPECT_EQ(bui(1, 1, 2), 3);
}

}  // namespace
}  // namespace plenova::properties::grid
