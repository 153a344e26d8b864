// The property grid and category editor windows: the grid shows the core's rows with their
// headers, checks and grey cells, edits go through the grid's rules, OK and ｷｬﾝｾﾙ hand the
// search back; the category editor greys values in use and refuses to delete them.

#include "dialogs/propgrid/property_grid_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "dialogs/propgrid/category_editor_dialog.h"
#include "plan/input/presets.h"
#include "properties/property_fixture.h"
#include "support/scripted_grid_editors.h"

namespace plenova::dialogs {
namespace {

namespace g = properties::grid;
using platform::GridModel;

struct GridDialogTest : properties::testing::PropertyTest {
    GridDialogTest() { shell::ListTable_Init(presets, {}, "ＭＳ ゴシック"); }
    std::unique_ptr<PropertyGridDialog> open(bool view3D, bool fill = true) {
        g::PropertyGrid::Env env{ws};
        env.undo = &undo;
        env.lineWidths = &presets.LineWidthList;
        env.ui = &ui;
        env.editors = &editors;
        auto dlg = std::make_unique<PropertyGridDialog>(env, dialogs, search, view3D,
                                                        [this] { ++applied; });
        if (fill) dlg->ensureFilled();
        return dlg;
    }
    plenova::testing::ScriptedGridEditors editors;
    shell::PresetLists presets;
    g::SearchConditions search;
    int applied = 0;
};

TEST_F(GridDialogTest, ShowsTheRowsAndWritesAnEditOnOk) {
    const int16_t box = addBox(0, 0, 1000, 500);
    const int16_t gate = addGate();
    auto dlg = open(true);  // the 3D view with nothing selected lists everything
    GridModel& m = dlg->gridModel();
    EXPECT_EQ(dlg->windowTitle().toStdString(), "オブジェクト  プロパティ一覧設定");
    ASSERT_EQ(m.rows(), 2 + 2);
    EXPECT_EQ(m.textMatrix(0, g::ColLvl1), "レベル(㎜)");
    EXPECT_EQ(m.textMatrix(1, g::ColLvl1), "下端±㎜");
    EXPECT_EQ(m.textMatrix(2, g::ColName), "ゲート") << "the last drawn object comes first";
    EXPECT_EQ(m.textMatrix(3, g::ColName), "直方体");
    EXPECT_TRUE(m.colHidden(g::ColKisyu));
    EXPECT_FALSE(m.colHidden(g::ColSize1));
    EXPECT_EQ(m.cellChecked(3, g::ColShow), GridModel::CellCheck::Checked);
    EXPECT_FALSE(dlg->okButton()->isEnabled());
    EXPECT_EQ(dlg->cancelButton()->text().toStdString(), "閉じる");

    // A grey cell refuses the edit; an offset is typed.
    EXPECT_FALSE(m.startEdit(2, g::ColSize1));
    ASSERT_TRUE(m.startEdit(3, g::ColLvl1));
    m.finishEdit(3, g::ColLvl1, "750");
    EXPECT_TRUE(dlg->okButton()->isEnabled());
    EXPECT_EQ(dlg->cancelButton()->text().toStdString(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(figureAt(box).Lvl(1), 0) << "nothing reaches the document before OK";

    // Unchecking 表示 of the gate's row takes its 指定 along.
    m.setCellChecked(2, g::ColSel, GridModel::CellCheck::Checked);
    ASSERT_TRUE(m.toggleCheck(2, g::ColShow));
    EXPECT_EQ(m.cellChecked(2, g::ColSel), GridModel::CellCheck::Unchecked);

    dlg->siteiCheck()->setChecked(true);  // handed back as it stands
    QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(figureAt(box).Lvl(1), 750);
    EXPECT_EQ(page().Gt(page().ObjList(gate).No).ShowFlg, 0);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(search.sitei);
}

TEST_F(GridDialogTest, ApplyKeepsTheWindowOpenAndListsAgain) {
    addBox(0, 0, 1000, 500);
    auto dlg = open(true);
    GridModel& m = dlg->gridModel();
    ASSERT_TRUE(m.startEdit(2, g::ColSize1));
    m.finishEdit(2, g::ColSize1, "2000");
    ASSERT_TRUE(m.startEdit(2, g::ColName));
    m.finishEdit(2, g::ColName, "倉庫");
    QTest::mouseClick(dlg->applyButton(), Qt::LeftButton);
    EXPECT_EQ(applied, 1);
    auto* names = dlg->findChild<QComboBox*>(QStringLiteral("Combo1_0"));
    ASSERT_NE(names, nullptr);
    EXPECT_GE(names->findText(QString::fromUtf8("倉庫")), 0) << "an applied name joins the filter";
    EXPECT_FALSE(dlg->okButton()->isEnabled());
    EXPECT_EQ(m.textMatrix(2, g::ColSize1), "2000");
    EXPECT_EQ(doc.DocModified, -1);
}

TEST_F(GridDialogTest, AnEmptyPageOffersOnlyClosing) {
    auto dlg = open(false);
    EXPECT_EQ(dlg->messageLabel()->text().toStdString(), g::kNoDataMessage);
    EXPECT_FALSE(dlg->messageLabel()->isHidden());
    EXPECT_EQ(dlg->cancelButton()->text().toStdString(), "閉じる");
    EXPECT_FALSE(dlg->okButton()->isEnabled());
}

TEST_F(GridDialogTest, RangePasteEndsAtTheClickedRow) {
    for (int i = 0; i < 3; ++i) addBox(0, 0, 1000 * (i + 1), 500);
    auto dlg = open(true);
    dlg->show();
    GridModel& m = dlg->gridModel();
    m.select(2, g::ColSize1, 2, g::ColSize1);  // 3000 wide, the last drawn
    dlg->copyCell();
    dlg->startRangePaste();
    QTableView* t = dlg->table();
    const QRect cell = t->visualRect(t->model()->index(2, g::ColSize1 - 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(m.textMatrix(3, g::ColSize1), "3000");
    EXPECT_EQ(m.textMatrix(4, g::ColSize1), "3000");
    EXPECT_TRUE(dlg->okButton()->isEnabled());
}

TEST_F(GridDialogTest, AHeaderClickSortsByItsColumn) {
    for (float w : {900.f, 10000.f, 2000.f}) addBox(0, 0, w, 500);
    auto dlg = open(true);
    dlg->show();
    QHeaderView* header = dlg->table()->horizontalHeader();
    const int section = g::ColSize1 - 1;
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    GridModel& m = dlg->gridModel();
    EXPECT_EQ(m.textMatrix(2, g::ColSize1), "900");
    EXPECT_EQ(m.textMatrix(4, g::ColSize1), "10000");
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(m.textMatrix(2, g::ColSize1), "10000") << "a second click sorts descending";
    EXPECT_EQ(m.textMatrix(2, g::ColNo), "1");
}

struct CategoryDialogTest : ::testing::Test {
    CategoryDialogTest() : doc(document::NewDocument(1000, 1000)) {
        document::BunruiData b;
        b.BunruiName = "工程";
        b.appendName("A");
        b.appendName("B");
        doc.BunruiList.erase();
        doc.BunruiList.append(b);
        doc.BunruiNum = 1;
        document::DrawOrderItem it;
        it.Kind = plenova::document::ObjectKind::Zukei;
        it.No = 1;
        it.Bui.append(2);
        doc.curPage().ObjList.append(it);
        doc.curPage().ObjCount = 1;
    }
    document::Document doc;
    plenova::testing::FakeUi ui;
    platform::MemoryClipboard clipboard;
};

TEST_F(CategoryDialogTest, ValuesInUseAreGreyAndKeptThroughAMove) {
    CategoryEditorDialog dlg(doc, ui, clipboard);
    EXPECT_EQ(dlg.windowTitle().toStdString(), "分類リスト登録");
    EXPECT_EQ(dlg.tabs()->tabText(0).toStdString(), "工程");
    GridModel& m = dlg.core().grid();
    EXPECT_EQ(m.cellBackColor(2, 1), 0xC0C0C0);
    EXPECT_EQ(m.cellBackColor(1, 1), 0xFFFFFF);

    dlg.show();
    m.select(2, 1, 2, 1);
    QTest::keyClick(dlg.table(), Qt::Key_Delete);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], g::kCategoryInUseMessage);

    QTest::mouseClick(dlg.editButton(g::CategoryEditor::RowUp), Qt::LeftButton);
    EXPECT_EQ(m.cellBackColor(1, 1), 0xC0C0C0) << "the grey follows the moved value";
    QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    EXPECT_EQ(doc.BunruiList(1).Names(1), "B");
    EXPECT_EQ(doc.curPage().ObjList(1).Bui(1), 1);
}

TEST_F(CategoryDialogTest, ClosingWithoutOkPutsTheNamesBack) {
    {
        CategoryEditorDialog dlg(doc, ui, clipboard);
        ui.textAnswers.push_back(std::string("新しい名前"));
        QTest::mouseClick(dlg.renameButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.tabs()->tabText(0).toStdString(), "新しい名前");
    }
    EXPECT_EQ(doc.BunruiList(1).BunruiName, "工程");
}

}  // namespace
}  // namespace plenova::dialogs
