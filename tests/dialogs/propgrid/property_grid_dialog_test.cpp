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
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "dialogs/propgrid/category_editor_dialog.h"
#include "platform/qt/qt_merged_header.h"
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
        auto dlg = std::make_unique<PropertyGridDialog>(env, dialogs, search, view3D);
        QObject::connect(dlg.get(), &PropertyGridDialog::applied, [this] { ++applied; });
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
    // "レベル(㎜)" is one heading over the shown level columns (view sections are columns − 1).
    auto* header = dynamic_cast<platform::QtMergedHeader*>(dlg->table()->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->run(0, g::ColLvl1 - 1).first, g::ColKai1 - 1);
    EXPECT_GE(header->run(0, g::ColLvl1 - 1).second, g::ColLvl2 - 1);
    EXPECT_EQ(header->run(1, g::ColLvl1 - 1), std::make_pair(g::ColLvl1 - 1, g::ColLvl1 - 1));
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

// The name chosen in the name filter's drop-down is handed back by OK and ｷｬﾝｾﾙ and chosen
// again at the next opening, in the plan view as in the 3D view; with none handed in the
// first name is chosen.
TEST_F(GridDialogTest, TheChosenNameIsCarriedToTheNextOpening) {
    for (const char* name : {"倉庫", "詰所", "門"}) figureAt(addBox(0, 0, 1000, 500)).Name = name;
    struct Case {
        const char* what;
        bool view3D;
        bool ok;  // else ｷｬﾝｾﾙ
    };
    const Case cases[] = {{"plan, ｷｬﾝｾﾙ", false, false},
                          {"plan, OK", false, true},
                          {"3D, ｷｬﾝｾﾙ", true, false},
                          {"3D, OK", true, true}};
    for (const Case& c : cases) {
        search = g::SearchConditions{};
        auto first = open(c.view3D);
        auto* names = first->findChild<QComboBox*>(QStringLiteral("Combo1_0"));
        ASSERT_NE(names, nullptr);
        ASSERT_EQ(names->count(), 3);
        EXPECT_EQ(names->currentIndex(), 0) << c.what << ": none handed in";
        const int chosen = names->findText(QString::fromUtf8("詰所"));
        ASSERT_GE(chosen, 1);
        names->setCurrentIndex(chosen);
        if (c.ok) {
            // OK is offered once a cell was changed (the plan view lists the selection: all
            // objects are listed first).
            if (!c.view3D) {
                first->siteiCheck()->setChecked(false);
                first->search();
            }
            GridModel& m = first->gridModel();
            ASSERT_TRUE(m.startEdit(2, g::ColSize1)) << c.what;
            m.finishEdit(2, g::ColSize1, "1200");
        }
        QTest::mouseClick(c.ok ? first->okButton() : first->cancelButton(), Qt::LeftButton);
        first.reset();
        EXPECT_EQ(search.chosenName, "詰所") << c.what;

        auto again = open(c.view3D);
        names = again->findChild<QComboBox*>(QStringLiteral("Combo1_0"));
        EXPECT_EQ(names->currentText().toStdString(), "詰所") << c.what;
    }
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

// A click on a column's header leaves the rows in their order (the grid lists the objects as
// they are drawn, the last drawn first; it has no sorting).
TEST_F(GridDialogTest, AHeaderClickLeavesTheRowsInTheirOrder) {
    for (float w : {900.f, 10000.f, 2000.f}) addBox(0, 0, w, 500);
    auto dlg = open(true);
    dlg->show();
    QHeaderView* header = dlg->table()->horizontalHeader();
    const int section = g::ColSize1 - 1;
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    GridModel& m = dlg->gridModel();
    const std::string first = m.textMatrix(2, g::ColSize1), last = m.textMatrix(4, g::ColSize1);
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        EXPECT_EQ(m.textMatrix(2, g::ColSize1), first);
        EXPECT_EQ(m.textMatrix(4, g::ColSize1), last);
        EXPECT_EQ(m.textMatrix(2, g::ColNo), "1");
    }
    EXPECT_EQ(first, "2000");  // the last drawn first
}

// The cell menu carries "セル 貼り付け(&P)" but never shows it; the range paste and the one-row
// paste are enabled only after a cell of a matching column was copied, and the check commands
// appear only on the check columns.
TEST_F(GridDialogTest, TheCellMenuCarriesTheHiddenOneRowPaste) {
    for (int i = 0; i < 3; ++i) addBox(0, 0, 1000 * (i + 1), 500);
    auto dlg = open(true);
    GridModel& m = dlg->gridModel();
    m.select(2, g::ColSize1, 2, g::ColSize1);
    ASSERT_TRUE(dlg->prepareMenu());
    QMenu* menu = dlg->cellMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName().toStdString(), "MnuEdit");
    auto action = [&](const char* name) {
        auto* a = menu->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    QAction* single = action("MenuEdit_2");
    QAction* range = action("MenuEdit_3");
    ASSERT_TRUE(single && range);
    EXPECT_EQ(single->text().toStdString(), "セル 貼り付け(&P)");
    EXPECT_FALSE(single->isVisible());
    EXPECT_EQ(action("MenuEdit_1")->text().toStdString(), "セル コピー(&C)");
    EXPECT_EQ(range->text().toStdString(), "セル 行範囲指定　貼り付け(&G)");
    EXPECT_FALSE(range->isEnabled()) << "nothing copied yet";
    EXPECT_FALSE(action("MenuCheck_0")->isVisible());
    dlg->copyCell();
    m.select(3, g::ColSize2, 3, g::ColSize2);  // 9 with 10 matches
    ASSERT_TRUE(dlg->prepareMenu());
    EXPECT_TRUE(range->isEnabled());
    EXPECT_FALSE(single->isVisible()) << "still never shown";
    single->trigger();
    EXPECT_EQ(m.textMatrix(3, g::ColSize2), "3000") << "only the current row takes the value";
    EXPECT_EQ(m.textMatrix(4, g::ColSize2), "500");
    EXPECT_TRUE(dlg->okButton()->isEnabled());

    m.select(2, g::ColShow, 2, g::ColShow);
    ASSERT_TRUE(dlg->prepareMenu());
    EXPECT_TRUE(action("MenuCheck_0")->isVisible());
    EXPECT_EQ(action("MenuCheck_0")->text().toStdString(), "全表示");
}

// Qt's warnings about cell editors that the view no longer knows, caught while a test runs.
struct EditorWarnings {
    EditorWarnings() {
        seen().clear();
        previous_ = qInstallMessageHandler(&EditorWarnings::handle);
    }
    ~EditorWarnings() { qInstallMessageHandler(previous_); }
    static QStringList& seen() {
        static QStringList list;
        return list;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text.contains(QStringLiteral("does not belong to this view"))) seen() << text;
    }
    QtMessageHandler previous_;
};

// Every way an edit ends (Enter, Tab, a click on another cell, a click on OK) in typed cells,
// level lists and the line-width list ends without Qt's warning about an editor that does not
// belong to the view, and the value reaches the row.
TEST_F(GridDialogTest, EditsEndWithoutEditorWarnings) {
    addBox(0, 0, 1000, 500);
    addBox(0, 0, 2000, 500);
    EditorWarnings warnings;
    auto dlg = open(true);
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    QTableView* t = dlg->table();
    GridModel& m = dlg->gridModel();
    auto index = [&](int row, int col) { return t->model()->index(row - 2, col - 1); };
    auto lineEditor = [&]() -> QLineEdit* {
        for (QLineEdit* e : t->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    };
    auto comboEditor = [&]() -> QComboBox* {
        for (QComboBox* e : t->viewport()->findChildren<QComboBox*>())
            if (e->isVisible()) return e;
        return nullptr;
    };
    auto open_ = [&](int row, int col) {
        t->setCurrentIndex(index(row, col));
        t->edit(index(row, col));
        QApplication::processEvents();
    };

    // A typed offset ended with Tab.
    open_(2, g::ColLvl1);
    QLineEdit* e = lineEditor();
    ASSERT_NE(e, nullptr);
    e->setText("750");
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(m.textMatrix(2, g::ColLvl1), "750");

    // A typed name ended by a click on another row.
    open_(3, g::ColName);
    e = lineEditor();
    ASSERT_NE(e, nullptr);
    e->setText(QString::fromUtf8("倉庫"));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                      t->visualRect(index(2, g::ColLvl2)).center());
    QApplication::processEvents();
    EXPECT_EQ(m.textMatrix(3, g::ColName), "倉庫");

    // A level chosen in the level list, ended by a click elsewhere and by Enter.
    open_(2, g::ColKai2);
    QComboBox* c = comboEditor();
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex(c->findData(QStringLiteral("2")));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                      t->visualRect(index(3, g::ColSize1)).center());
    QApplication::processEvents();
    EXPECT_EQ(m.textMatrix(2, g::ColKai2), "2");
    open_(3, g::ColKai1);
    c = comboEditor();
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex(c->findData(QStringLiteral("1")));
    QTest::keyClick(c, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m.textMatrix(3, g::ColKai1), "1");

    // The line-width list of a box, ended with Tab; a size ended with Enter on a row that has
    // another below it (the Enter also reaches the grid, which must not move on then).
    open_(2, g::ColWidth);
    c = comboEditor();
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex(c->findData(QStringLiteral("400")));
    QTest::keyClick(c, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(dlg->core().read(0).LineWidth, 400);
    open_(2, g::ColSize1);
    e = lineEditor();
    ASSERT_NE(e, nullptr);
    e->setText("1500");
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m.textMatrix(2, g::ColSize1), "1500");

    // An edit left open when OK is clicked.
    open_(2, g::ColLvl2);
    e = lineEditor();
    ASSERT_NE(e, nullptr);
    e->setText("3300");
    QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(EditorWarnings::seen().isEmpty())
        << EditorWarnings::seen().join("\n").toStdString();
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
