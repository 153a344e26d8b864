#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "dialogs/levels/dlg_kai_jido.h"
#include "dialogs/levels/dlg_level_layer.h"
#include "dialogs/levels/dlg_level_layer_object.h"
#include "dialogs/levels/dlg_level_list.h"
#include "dialogs/levels/dlg_level_list_kai_make.h"
#include "dialogs/levels/dlg_level_list_view.h"
#include "dialogs/levels/dlg_v_copy.h"
#include "dialogs/levels/dlg_v_copy_sub.h"
#include "dialogs/levels/dlg_v_pitch_copy.h"
#include "levels/level_list.h"
#include "levels/levels_fixture.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "platform/clipboard.h"
#include "platform/qt/qt_merged_header.h"
#include "support/fake_ui.h"
#include "support/scripted_edit_ops.h"

namespace plenova::dialogs {
namespace {

using document::ZukeiData;
using levels::kColHeight;
using levels::kColName;
using platform::GridModel;

struct LevelDialogsTest : ::testing::Test, levels::testing::LevelsPage {
    platform::MemoryClipboard clipboard;
    // Types text into cell (r, c) of a grid view through its editor; false when no editor opens.
    static bool type(QTableView* view, platform::GridModel& grid, int r, int c,
                     const QString& text) {
        const QModelIndex index = view->model()->index(r - grid.fixedRows(), c - grid.fixedCols());
        view->setCurrentIndex(index);
        view->edit(index);
        QLineEdit* editor = nullptr;
        for (auto* e : view->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;  // earlier editors are hidden until deleted
        if (!editor) return false;
        editor->setText(text);
        emit view->itemDelegate()->commitData(editor);
        emit view->itemDelegate()->closeEditor(editor);
        return true;
    }
};

// The level list opens with the size handed in and hands back its size only while it is at
// least its design size in that direction.
TEST_F(LevelDialogsTest, LevelListKeepsItsSizeWhileAtLeastTheDesignSize) {
    DlgLevelList dialog(ws, undo, ui, clipboard);
    const int dpi = dialog.logicalDpiX();
    dialog.meWidth = 900 * 1440 / dpi;
    dialog.meHeight = 700 * 1440 / dpi;
    dialog.load();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_NEAR(dialog.width(), 900, 2);
    dialog.resize(800, 300);  // narrower, and lower than designed
    QApplication::processEvents();
    EXPECT_NEAR(dialog.meWidth, 800 * 1440 / dpi, 20);
    EXPECT_NEAR(dialog.meHeight, 700 * 1440 / dpi, 20) << "below the design height: kept";
}

TEST_F(LevelDialogsTest, LevelListEditsInTheViewAndAppliesOnOk) {
    addFigureEntry(ZukeiData::SyuBox, {{2, 500}, {2, 1500}});  // 2F is used
    DlgLevelList dialog(ws, undo, ui, clipboard);
    dialog.load();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTableView* view = dialog.view();
    GridModel& grid = dialog.grid();

    EXPECT_FALSE(type(view, grid, 1, kColName, "X"));  // a used level's name
    EXPECT_EQ(grid.textMatrix(1, kColName), "2F");
    ASSERT_TRUE(type(view, grid, 3, kColName, "B1F"));
    ASSERT_TRUE(type(view, grid, 3, kColHeight, "-3500.5"));
    EXPECT_EQ(grid.textMatrix(3, kColHeight), "-3500.50");

    // Enter moves down; Delete clears; Delete on the used row is refused with its message.
    grid.select(3, kColName, 3, kColName);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(grid.row(), 4);
    grid.setTextMatrix(4, kColName, "tmp");
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(grid.textMatrix(4, kColName), "");
    grid.select(1, kColName, 1, kColName);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{levels::kMsgUsedNoDelete});

    dialog.findChild<QPushButton*>("Command1_0")->click();
    EXPECT_EQ(dialog.Ok, -1);
    ASSERT_EQ(page().KaiCount, 3);
    EXPECT_FLOAT_EQ(page().Kai(1).Takasa, -3500.5f);
    EXPECT_EQ(figure(1).Kai(1), 3);
}

TEST_F(LevelDialogsTest, AutomaticFloorsGoThroughBothDialogs) {
    DlgLevelList dialog(ws, undo, ui, clipboard);
    dialog.load();
    // The floor-count dialog: 0 basement, 2 floors; the floor-height dialog writes them out.
    int step = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* counts = qobject_cast<DlgKaiJido*>(w); counts && step == 0) {
            counts->box(0)->setValue(0);
            counts->box(1)->setValue(2);
            counts->box(2)->setValue(0);
            counts->box(4)->setValue(3000);
            step = 1;
            counts->findChild<QPushButton*>("Command1_0")->click();
        } else if (auto* heights = qobject_cast<DlgLevelListKaiMake*>(w); heights && step == 1) {
            EXPECT_EQ(heights->grid().textMatrix(1, levels::kFloorColName), "RF");
            EXPECT_EQ(heights->grid().textMatrix(1, levels::kFloorColLevel), "6000");
            step = 2;
            heights->findChild<QPushButton*>("Command1_0")->click();
        }
    });
    timer.start(20);
    dialog.makeFloors();
    timer.stop();
    EXPECT_EQ(step, 2);
    // Appended below 2F and 1F, with the append message.
    GridModel& grid = dialog.grid();
    EXPECT_EQ(grid.textMatrix(3, kColName), "RF");
    EXPECT_EQ(grid.textMatrix(5, kColName), "1F");
    EXPECT_EQ(grid.textMatrix(5, kColHeight), "0");
    EXPECT_EQ(ui.messages().size(), 1u);
}

// A floor height typed in the view recomputes the levels above; so does one emptied there,
// which is a floor height of 0.
TEST_F(LevelDialogsTest, FloorHeightsTypedOrEmptiedInTheViewRecomputeTheLevels) {
    DlgLevelListKaiMake floors(ui, clipboard);
    floors.levels = {{"1F", 0}, {"2F", 3500}, {"3F", 7000}, {"RF", 10500}};
    floors.load();
    floors.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&floors));
    GridModel& grid = floors.grid();
    auto levelsShown = [&] {
        std::vector<std::string> out;
        for (int r = 1; r <= 4; ++r) out.push_back(grid.textMatrix(r, levels::kFloorColLevel));
        return out;
    };
    ASSERT_TRUE(type(floors.view(), grid, 3, levels::kFloorColHeight, "4000"));  // 2F
    EXPECT_EQ(levelsShown(), (std::vector<std::string>{"11000", "7500", "3500", "0"}));
    ASSERT_TRUE(type(floors.view(), grid, 2, levels::kFloorColHeight, ""));  // 3F
    EXPECT_EQ(grid.textMatrix(2, levels::kFloorColHeight), "0");
    EXPECT_EQ(levelsShown(), (std::vector<std::string>{"7500", "7500", "3500", "0"}));
}

TEST_F(LevelDialogsTest, FloorCountsStartFromTheDefaultsAndClamp) {
    DlgKaiJido counts;
    counts.load();
    EXPECT_EQ(counts.box(1)->value(), 10);
    EXPECT_EQ(counts.box(5)->value(), 3500);
    counts.box(0)->setValue(45);  // beyond 30
    counts.next();
    EXPECT_EQ(counts.Ok, -1);
    EXPECT_EQ(counts.counts.basement, 30);
    EXPECT_EQ(counts.counts.above, 10);
}

// Every count and height box selects its whole text when it gets the focus, by a click as by
// Tab, so that a typed value replaces the old one.
TEST_F(LevelDialogsTest, FloorCountBoxesSelectTheirTextOnEveryFocus) {
    DlgKaiJido counts;
    counts.load();
    counts.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&counts));
    counts.activateWindow();
    QTest::qWait(20);
    for (int i = 0; i < 6; ++i) {
        QSpinBox* box = counts.box(i);
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        const QString value = edit->text();
        for (const bool byMouse : {true, false}) {
            counts.box((i + 1) % 6)->setFocus(Qt::OtherFocusReason);
            QTest::qWait(10);
            ASSERT_FALSE(box->hasFocus());
            if (byMouse)
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
            else
                box->setFocus(Qt::TabFocusReason);
            QTest::qWait(20);
            EXPECT_TRUE(box->hasFocus()) << i;
            EXPECT_EQ(edit->selectedText().toStdString(), value.toStdString()) << "box " << i << (byMouse ? " clicked" : " tabbed");
        }
    }
}

// The tool window gives its grid the focus when it first paints; the size it hands back
// follows a resize only where it is at least the window's design size.
TEST_F(LevelDialogsTest, DisplayLevelsFocusesItsGridAndKeepsLargeEnoughSizes) {
    QWidget other;  // a window that had the focus before
    auto* field = new QLineEdit(&other);
    other.show();
    field->setFocus();
    DlgLevelLayer layer(ws, undo, ui);
    layer.FlexSet();
    layer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&layer));
    layer.activateWindow();
    QTest::qWait(50);
    QTableView* view = layer.findChild<QTableView*>("Flex");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->hasFocus());

    layer.setMinimumSize(1, 1);
    const int w = layer.width(), h = layer.height();
    layer.resize(w + 100, h + 60);
    QTest::qWait(20);
    const int32_t wideW = layer.meWidth, tallH = layer.meHeight;
    EXPECT_NEAR(wideW, (w + 100) * 1440 / layer.logicalDpiX(), 2);
    EXPECT_NEAR(tallH, (h + 60) * 1440 / layer.logicalDpiY(), 2);
    layer.resize(400, h + 20);  // narrower than designed (420 × 360): the width stays
    QTest::qWait(20);
    EXPECT_EQ(layer.meWidth, wideW);
    EXPECT_NEAR(layer.meHeight, (h + 20) * 1440 / layer.logicalDpiY(), 2);
    layer.resize(w + 20, 340);  // lower than designed: the height stays
    QTest::qWait(20);
    EXPECT_NEAR(layer.meWidth, (w + 20) * 1440 / layer.logicalDpiX(), 2);
    EXPECT_NEAR(layer.meHeight, (h + 20) * 1440 / layer.logicalDpiY(), 2);
}

TEST_F(LevelDialogsTest, DisplayLevelsApplyAtOnceAndTheNameDialogHides) {
    addFigureEntry(ZukeiData::SyuBox, {{2, 0}, {2, 100}});
    figure(addFigureEntry(ZukeiData::SyuBox, {{2, 0}, {2, 100}})).Name = "B";
    DlgLevelLayer layer(ws, undo, ui);
    int refreshed = 0;
    QObject::connect(&layer, &DlgLevelLayer::refreshRequested, [&] {
        ++refreshed;
        layer.FlexSet();
    });
    layer.FlexSet();
    GridModel& grid = layer.grid();
    // Rows: 2F, 1F, G.L. below the two header rows.
    EXPECT_EQ(grid.textMatrix(2, 1), "2F(3500)");
    EXPECT_EQ(grid.textMatrix(4, 1), "G.L.");
    EXPECT_EQ(grid.textMatrix(2, 3), "全表示");
    EXPECT_EQ(grid.textMatrix(3, 3), "(なし)");
    grid.select(2, 0, 2, 0);
    ASSERT_TRUE(grid.toggleCheck(2, 0));
    EXPECT_EQ(page().Kai(2).ShowFlg, 0);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(doc.DocModified, 0);  // level visibility is not an edit
    EXPECT_EQ(undo.counters(false).UndoNo, 0);

    DlgLevelLayerObject names(doc, ui);
    names.WorkPage = page();
    names.Select_Level = 2;
    names.load();
    GridModel& g = names.grid();
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.textMatrix(1, 1), "B");
    EXPECT_FALSE(names.setButton()->isEnabled());
    ASSERT_TRUE(g.toggleCheck(1, 3));  // 表示
    ASSERT_TRUE(g.toggleCheck(1, 4));  // 非表示 clears 表示
    EXPECT_EQ(g.cellChecked(1, 3), GridModel::CellCheck::Unchecked);
    EXPECT_TRUE(names.setButton()->isEnabled());
    names.confirm();
    EXPECT_EQ(names.Ok, -1);
    EXPECT_EQ(names.WorkPage.Zu(2).ShowFlg, 0);
    EXPECT_EQ(names.WorkPage.Zu(1).ShowFlg, -1);
}

// A check changed far down a long list applies at once and the grid, built again, stays where it
// was scrolled to, the cursor on its row.
TEST_F(LevelDialogsTest, DisplayLevelsKeepTheirScrollAndCursorAfterACheck) {
    document::PageData& p = page();
    p.Kai.redim(0, 40);
    p.Kai(0).ShowFlg = -1;
    for (int k = 1; k <= 40; ++k) {
        p.Kai(k).KaiName = std::to_string(k) + "F";
        p.Kai(k).Takasa = 3500.0f * static_cast<float>(k - 1);
        p.Kai(k).ShowFlg = -1;
    }
    p.KaiCount = 40;
    DlgLevelLayer layer(ws, undo, ui);
    layer.FlexSet();
    layer.resize(420, 360);
    layer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&layer));
    QTableView* view = layer.view();
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const int scrolled = bar->value();
    GridModel& grid = layer.grid();
    const int row = grid.rows() - 3;  // near the bottom
    grid.select(row, 0, row, 0);
    ASSERT_TRUE(grid.toggleCheck(row, 0));
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(grid.row(), row);
}

// The display-level window has no way to close but "閉じる": Esc and a close request leave it
// open; "閉じる" asks its opener to close it.
TEST_F(LevelDialogsTest, DisplayLevelsCloseOnlyThroughTheirCloseButton) {
    DlgLevelLayer layer(ws, undo, ui);
    int closeRequests = 0;
    QObject::connect(&layer, &DlgLevelLayer::closeRequested, [&] { ++closeRequests; });
    layer.FlexSet();
    layer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&layer));
    QTest::keyClick(layer.view(), Qt::Key_Escape);
    EXPECT_TRUE(layer.isVisible()) << "Esc";
    layer.close();
    EXPECT_TRUE(layer.isVisible()) << "a close request";
    EXPECT_EQ(closeRequests, 0);
    auto* close = layer.findChild<QPushButton*>("Command1_1");
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(layer.Ok, 0);
}

// Both display-level windows give their columns fixed multiples of the width of "CC" and the
// name column the grid's width less the other shown columns less 500 twips, however long the
// names are; every data row is 1.5 times the height of "CC".
TEST_F(LevelDialogsTest, DisplayLevelColumnsHaveTheirFixedWidths) {
    setLevels({{"1F", 0.f}, {"とても長い名前のついた二階の床レベル", 3500.f}});
    figure(addFigureEntry(ZukeiData::SyuBox, {{2, 0}, {2, 100}})).Name =
        "名前のとても長いオブジェクトで列の幅を広げそうなもの";
    figure(addFigureEntry(ZukeiData::SyuBox, {{2, 0}, {2, 100}})).Name = "B";
    // A large font, so that the sizes differ from the grid's defaults.
    QFont large = QApplication::font();
    large.setPointSize(20);
    DlgLevelLayer layer(ws, undo, ui);
    layer.setFont(large);
    layer.resize(1000, 500);
    layer.FlexSet();
    DlgLevelLayerObject names(doc, ui);
    names.setFont(large);
    names.resize(1000, 500);
    names.WorkPage = page();
    names.Select_Level = 2;
    names.load();
    struct Window {
        const char* what;
        QDialog* dialog;
        GridModel& grid;
        std::vector<std::pair<int, int>> multiples;  // grid column, times "CC"
        int rest;
    };
    const Window windows[] = {
        {"display levels", &layer, layer.grid(), {{0, 4}, {3, 6}, {4, 3}}, 1},
        {"names of a level", &names, names.grid(), {{0, 2}, {2, 2}, {3, 6}, {4, 6}}, 1},
    };
    for (const Window& w : windows) {
        w.dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.dialog));
        QTableView* view = w.dialog->findChild<QTableView*>("Flex");
        ASSERT_NE(view, nullptr);
        const QFontMetrics fm(w.dialog->font());
        const int cc = fm.horizontalAdvance(QStringLiteral("CC"));
        const double twipsPerPx = 1440.0 / view->logicalDpiX();
        const int fixed = w.grid.fixedCols();
        auto shownWidth = [&](int col) {  // a fixed column is the row header
            return col < fixed ? view->verticalHeader()->width() : view->columnWidth(col - fixed);
        };
        int others = 0;
        for (const auto& [col, multiple] : w.multiples) {
            EXPECT_NEAR(shownWidth(col), multiple * cc, 1) << w.what << " column " << col;
            others += shownWidth(col);
        }
        const double restTwips = view->width() * twipsPerPx - others * twipsPerPx - 500;
        EXPECT_NEAR(shownWidth(w.rest), restTwips / twipsPerPx, 3) << w.what;
        for (int r = w.grid.fixedRows(); r < w.grid.rows(); ++r)
            EXPECT_NEAR(view->rowHeight(r - w.grid.fixedRows()), 1.5 * fm.height(), 1)
                << w.what << " row " << r;
    }
}

// A selection dragged over rows marks them: in the level window the selected rows' names and
// states turn blue and bold; in the name dialog their number, name and count red and bold, and
// a selection reaching from the left into 非表示 stops at 表示.
TEST_F(LevelDialogsTest, DisplayLevelWindowsMarkTheSelectedRows) {
    for (const char* name : {"B", "C"})
        figure(addFigureEntry(ZukeiData::SyuBox, {{2, 0}, {2, 100}})).Name = name;
    auto selectRange = [](QTableView* view, QModelIndex from, QModelIndex to) {
        view->selectionModel()->setCurrentIndex(from, QItemSelectionModel::NoUpdate);
        view->selectionModel()->select(QItemSelection(from, to),
                                       QItemSelectionModel::ClearAndSelect);
    };
    const QColor blue(0, 0, 255), red(255, 0, 0), black(0, 0, 0);
    auto bold = [](const QAbstractItemModel* m, const QModelIndex& i) {
        const QVariant f = m->data(i, Qt::FontRole);
        return f.isValid() && f.value<QFont>().bold();
    };

    DlgLevelLayer layer(ws, undo, ui);
    layer.FlexSet();
    layer.show();
    QTableView* view = layer.view();
    const QAbstractItemModel* m = view->model();
    // "表示レベルの選択" and "ｵﾌﾞｼﾞｪｸﾄ毎の表示ﾌﾗｸﾞ" are each one heading over two columns.
    auto* header = dynamic_cast<platform::QtMergedHeader*>(view->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->run(0, 0), std::make_pair(0, 1));
    EXPECT_EQ(header->run(0, 3), std::make_pair(3, 4));
    EXPECT_EQ(header->run(1, 3), std::make_pair(3, 3));
    // Rows 2F, 1F, G.L.: drag over the first two in the check column.
    selectRange(view, m->index(0, 0), m->index(1, 0));
    for (int row : {0, 1}) {
        for (int col : {1, 3}) {
            EXPECT_EQ(m->data(m->index(row, col), Qt::ForegroundRole).value<QColor>(), blue)
                << row << "," << col;
            EXPECT_TRUE(bold(m, m->index(row, col))) << row << "," << col;
        }
        EXPECT_EQ(m->data(m->index(row, 4), Qt::ForegroundRole).value<QColor>(), black);
    }
    EXPECT_EQ(m->data(m->index(2, 1), Qt::ForegroundRole).value<QColor>(), black);
    EXPECT_FALSE(bold(m, m->index(2, 1)));
    // Another selection gives the rows left their black, normal text back.
    selectRange(view, m->index(2, 0), m->index(2, 0));
    EXPECT_EQ(m->data(m->index(0, 1), Qt::ForegroundRole).value<QColor>(), black);
    EXPECT_FALSE(bold(m, m->index(0, 1)));
    EXPECT_EQ(m->data(m->index(2, 1), Qt::ForegroundRole).value<QColor>(), blue);

    DlgLevelLayerObject names(doc, ui);
    names.WorkPage = page();
    names.Select_Level = 2;
    names.load();
    names.show();
    GridModel& g = names.grid();
    ASSERT_EQ(g.rows(), 3);
    QTableView* nv = names.findChild<QTableView*>("Flex");
    ASSERT_NE(nv, nullptr);
    const QAbstractItemModel* nm = nv->model();
    auto* nameHeader = dynamic_cast<platform::QtMergedHeader*>(nv->horizontalHeader());
    ASSERT_NE(nameHeader, nullptr);
    EXPECT_EQ(nameHeader->run(0, 2), std::make_pair(2, 3)) << "表示フラグの一括設定";
    // From the first name to the second row's 非表示 (view columns are grid columns − 1).
    selectRange(nv, nm->index(0, 0), nm->index(1, 3));
    EXPECT_EQ(g.colSel(), 3) << "stopped at 表示";
    EXPECT_EQ(g.rowSel(), 2);
    EXPECT_FALSE(nv->selectionModel()->isSelected(nm->index(1, 3)));
    EXPECT_TRUE(nv->selectionModel()->isSelected(nm->index(1, 2)));
    for (int row : {0, 1}) {
        for (int col : {0, 1}) {
            EXPECT_EQ(nm->data(nm->index(row, col), Qt::ForegroundRole).value<QColor>(), red);
            EXPECT_TRUE(bold(nm, nm->index(row, col)));
        }
        EXPECT_EQ(nm->headerData(row, Qt::Vertical, Qt::ForegroundRole).value<QColor>(), red)
            << "the row number";
        EXPECT_EQ(nm->data(nm->index(row, 2), Qt::ForegroundRole).value<QColor>(), black);
    }
}

}  // namespace
}  // namespace plenova::dialogs

namespace plenova::dialogs {
namespace {

TEST_F(LevelDialogsTest, ShowByNameFiltersTicksAndApplies) {
    for (const char* name : {"Ａ足場", "B", "ab"}) {
        figure(addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 100}})).Name = name;
    }
    document::ObjNameList names;
    std::string find = "a";
    DlgLevelListView dialog(ws, undo, ui, names, find);
    dialog.WorkPage = page();
    dialog.load();
    GridModel& grid = dialog.grid();
    ASSERT_EQ(grid.rows(), 4);  // B, ab, Ａ足場 in character-code order
    EXPECT_EQ(dialog.searchBox()->text(), "a");
    EXPECT_TRUE(dialog.searchOption()->isEnabled());

    dialog.orOption()->click();  // applies the search at once
    std::vector<std::string> listed;
    for (int r = 1; r < grid.rows(); ++r)
        if (!grid.rowHidden(r)) listed.push_back(grid.textMatrix(r, 1));
    EXPECT_EQ(listed.size(), 2u);
    EXPECT_EQ(find, "a");
    dialog.tickAll(false);  // only the listed names are unticked
    int unticked = 0;
    for (int r = 1; r < grid.rows(); ++r)
        unticked += grid.cellChecked(r, 3) == GridModel::CellCheck::Unchecked;
    EXPECT_EQ(unticked, 2);

    EXPECT_TRUE(dialog.apply(false));  // 適用: written to the page, one undo step
    EXPECT_EQ(figure(1).ShowFlg, 0);
    EXPECT_EQ(figure(2).ShowFlg, -1);
    EXPECT_EQ(figure(3).ShowFlg, 0);
    EXPECT_EQ(undo.counters(false).UndoNo, 1);

    for (int r = 1; r < grid.rows(); ++r)
        grid.setCellChecked(r, 3, GridModel::CellCheck::Unchecked);
    EXPECT_FALSE(dialog.apply(true));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"[表示]のチェックがされていません。"});
    EXPECT_EQ(dialog.Ok, 0);
    dialog.cancel();  // the ticks of the opening come back; the applied flags stay
    for (const auto& e : names.Items) EXPECT_EQ(e.Flag, 0) << e.Name;
    EXPECT_EQ(figure(1).ShowFlg, 0);
}

// Esc closes the dialog as "ｷｬﾝｾﾙ" does: after "適用" the objects keep the applied visibility,
// and the list gets back the ticks of the opening.
TEST_F(LevelDialogsTest, ShowByNameEscapeIsTheCancelButton) {
    for (const char* name : {"A", "B"})
        figure(addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 100}})).Name = name;
    document::ObjNameList names;
    std::string find;
    DlgLevelListView dialog(ws, undo, ui, names, find);
    dialog.WorkPage = page();
    dialog.load();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    GridModel& grid = dialog.grid();
    grid.setCellChecked(2, 3, GridModel::CellCheck::Unchecked);  // B
    ASSERT_TRUE(dialog.apply(false));
    ASSERT_EQ(figure(2).ShowFlg, 0);
    ASSERT_EQ(names.find("B")->Flag, 1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Ok, 0);
    EXPECT_EQ(names.find("B")->Flag, 0) << "the tick of the opening";
    EXPECT_EQ(figure(2).ShowFlg, 0) << "the applied visibility stays";
}

// The rows are filtered, and "O K" and "適用" run, under the hourglass; it is gone again
// afterwards, and a message that waits for the user does not show it.
TEST_F(LevelDialogsTest, ShowByNameFiltersAndAppliesUnderTheHourglass) {
    for (const char* name : {"A", "B"})
        figure(addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 100}})).Name = name;
    auto hourglass = [] {
        return QApplication::overrideCursor() &&
               QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    // Sees the cursor whenever the filter hides or shows rows.
    struct Probe : platform::GridObserver {
        std::function<bool()> busy;
        int changes = 0, busyChanges = 0;
        void gridChanged(GridModel::Change, int, int, int, int) override {
            ++changes;
            busyChanges += busy();
        }
    } probe;
    probe.busy = hourglass;
    struct CursorUi : plenova::testing::FakeUi {
        std::vector<bool> busyAtMessage;
        std::function<bool()> busy;
        platform::MsgAnswer message(const std::string& text, const std::string& title,
                                    platform::MsgButtons b, platform::MsgIcon i) override {
            busyAtMessage.push_back(busy());
            return FakeUi::message(text, title, b, i);
        }
    } cursorUi;
    cursorUi.busy = hourglass;
    document::ObjNameList names;
    std::string find = "a";
    DlgLevelListView dialog(ws, undo, cursorUi, names, find);
    dialog.WorkPage = page();
    dialog.load();
    dialog.grid().setObserver(&probe);
    ASSERT_FALSE(hourglass());

    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step filters[] = {
        {"name search", [&] { dialog.searchOption()->click(); }},
        {"OR", [&] { dialog.orOption()->click(); }},
        {"only ticked", [&] { dialog.onlyTicked()->click(); }},
        {"only unticked", [&] { dialog.onlyUnticked()->click(); }},
    };
    for (const Step& step : filters) {
        probe.changes = probe.busyChanges = 0;
        step.run();
        EXPECT_GT(probe.changes, 0) << step.what;
        EXPECT_EQ(probe.busyChanges, probe.changes) << step.what;
        EXPECT_FALSE(hourglass()) << step.what;
    }

    bool busyWhenApplied = false;
    QObject::connect(&dialog, &DlgLevelListView::applied,
                     [&] { busyWhenApplied = hourglass(); });
    EXPECT_TRUE(dialog.apply(false));
    EXPECT_TRUE(busyWhenApplied);
    EXPECT_FALSE(hourglass());
    for (int r = 1; r < dialog.grid().rows(); ++r)
        dialog.grid().setCellChecked(r, 3, GridModel::CellCheck::Unchecked);
    EXPECT_FALSE(dialog.apply(true));
    EXPECT_EQ(cursorUi.busyAtMessage, std::vector<bool>{false});
    EXPECT_FALSE(hourglass());
    dialog.grid().setObserver(nullptr);
}

// The tab shows its picture while some but not all names are ticked and after any tick was
// changed; the dialog opens with the size handed in and hands back its size after a resize.
TEST_F(LevelDialogsTest, ShowByNameMarksItsTabAndKeepsItsSize) {
    for (const char* name : {"A", "B"})
        figure(addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 100}})).Name = name;
    document::ObjNameList names;
    std::string find;
    {
        DlgLevelListView dialog(ws, undo, ui, names, find);
        dialog.WorkPage = page();
        dialog.meWidth = 9000;
        dialog.meHeight = 7200;
        dialog.load();
        EXPECT_NEAR(dialog.width(), 9000 * dialog.logicalDpiX() / 1440, 2);
        EXPECT_EQ(dialog.tabs()->tabText(0).toStdString(), "名前別 ");
        EXPECT_TRUE(dialog.tabs()->tabIcon(0).isNull()) << "every name ticked";
        dialog.show();
        dialog.resize(500, 400);
        QApplication::processEvents();
        EXPECT_EQ(dialog.meWidth, 500 * 1440 / dialog.logicalDpiX());
        dialog.tickAll(false);
        dialog.grid().setCellChecked(1, 3, GridModel::CellCheck::Checked);
        ASSERT_TRUE(dialog.apply(true));
    }
    DlgLevelListView again(ws, undo, ui, names, find);
    again.WorkPage = page();
    again.load();
    EXPECT_FALSE(again.tabs()->tabIcon(0).isNull()) << "one of two names ticked";
    GridModel& g = again.grid();
    g.setCellChecked(2, 3, GridModel::CellCheck::Checked);  // all ticked again by a click
    g.toggleCheck(2, 3);
    g.toggleCheck(2, 3);
    EXPECT_FALSE(again.tabs()->tabIcon(0).isNull()) << "a tick was changed";

    // 全ﾁｪｯｸ and 全解除 leave the picture to the ticks: none when all or none are ticked, shown
    // when a name search left some unticked.
    auto* tickAll = again.findChild<QPushButton*>("Command2_0");
    auto* untickAll = again.findChild<QPushButton*>("Command2_1");
    ASSERT_TRUE(tickAll && untickAll);
    again.show();
    QTest::mouseClick(tickAll, Qt::LeftButton);
    EXPECT_TRUE(again.tabs()->tabIcon(0).isNull()) << "every name ticked";
    QTest::mouseClick(untickAll, Qt::LeftButton);
    EXPECT_TRUE(again.tabs()->tabIcon(0).isNull()) << "no name ticked";
    auto* text = again.findChild<QLineEdit*>("Text1");
    auto* search = again.findChild<QRadioButton*>("Option2_0");
    ASSERT_TRUE(text && search);
    text->clear();
    QTest::keyClicks(text, "A");
    ASSERT_TRUE(search->isEnabled());
    // OR applies the name search at once and remembers its text, as 名前検索 does.
    auto* orMode = again.findChild<QRadioButton*>("Option3_1");
    ASSERT_NE(orMode, nullptr);
    orMode->click();
    EXPECT_TRUE(search->isChecked());
    EXPECT_EQ(find, "A");
    search->click();
    ASSERT_TRUE(again.grid().rowHidden(2)) << "B is filtered out";
    QTest::mouseClick(tickAll, Qt::LeftButton);
    EXPECT_FALSE(again.tabs()->tabIcon(0).isNull()) << "one of two names ticked";
}

}  // namespace
}  // namespace plenova::dialogs

namespace plenova::dialogs {
namespace {

// A press of the left (or any) mouse button on a label opens the "移動" menu with its items
// enabled like the buttons; a press on a row without a label opens nothing.
TEST_F(LevelDialogsTest, CopyToLevelsPressOnALabelOpensTheMoveMenu) {
    setLevels({{"1F", 100}, {"2F", 4000}, {"RF", 8000}});
    const int16_t box = addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 1000}});
    int16_t pos = 0, data = box;
    ASSERT_TRUE(plan::ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, pos, "", data));
    plan::edit::ClipCommands clip;
    clip.clipPath = (std::filesystem::path(folder.path()) / "clip.dat").string();
    clip.clipboard = &clipboard;
    plan::edit::NoEditServices services;
    DlgVCopy dialog(ws, clip, services, ui);
    dialog.LevSet();
    dialog.show();
    QTableView* view = dialog.view();
    ASSERT_EQ(dialog.grid().textMatrix(3, 0), "1F");  // beside 2F(4000)
    QStringList shown;
    auto pressAt = [&](int row, int col, Qt::MouseButton button) {
        shown.clear();
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    shown << a->text() + (a->isEnabled() ? "+" : "-");
                menu->close();
            }
        });
        const QRect cell = view->visualRect(view->model()->index(row - 1, col));
        QTest::mousePress(view->viewport(), button, {}, cell.center());
        QTest::mouseRelease(view->viewport(), button, {}, cell.center());
        QTest::qWait(150);
    };
    pressAt(3, 0, Qt::LeftButton);
    EXPECT_EQ(shown.join('|').toStdString(), "↑上へ移動+|↓下へ移動+");
    pressAt(3, 2, Qt::LeftButton);  // the target column
    EXPECT_TRUE(shown.isEmpty());
    pressAt(2, 1, Qt::RightButton);  // a row without a label
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(dialog.moveMenu()->objectName().toStdString(), "mnuMove");
}

// The labels and the target cell of each label are bold, other targets are not; the blue
// frame "Shape1" lies over the label cell of the current row and moves with the label; the
// arrow column is 5 × "C" wide and the label column at least as wide as the target column.
TEST_F(LevelDialogsTest, CopyToLevelsDrawsBoldLabelsAndTheFrameOverTheCurrentLabel) {
    setLevels({{"1F", 100}, {"2F", 4000}, {"RF", 8000}});
    const int16_t box = addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 1000}});
    int16_t pos = 0, data = box;
    ASSERT_TRUE(plan::ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, pos, "", data));
    plan::edit::ClipCommands clip;
    clip.clipPath = (std::filesystem::path(folder.path()) / "clip.dat").string();
    clip.clipboard = &clipboard;
    plan::edit::NoEditServices services;
    DlgVCopy dialog(ws, clip, services, ui);
    dialog.LevSet();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTableView* view = dialog.view();
    QAbstractItemModel* model = view->model();
    auto bold = [&](int row, int col) {
        return model->index(row - 1, col).data(Qt::FontRole).value<QFont>().bold();
    };
    // Rows: 1 unregistered, 2 RF, 3 2F (label 1F), 4 1F, 5 G.L.
    ASSERT_EQ(dialog.grid().textMatrix(3, 0), "1F");
    EXPECT_TRUE(bold(3, 0));
    EXPECT_TRUE(bold(3, 1));
    EXPECT_TRUE(bold(3, 2));
    EXPECT_TRUE(bold(2, 0));
    EXPECT_FALSE(bold(2, 2));
    EXPECT_FALSE(bold(4, 2));

    const int c = dialog.fontMetrics().horizontalAdvance(QLatin1Char('C'));
    EXPECT_EQ(view->columnWidth(1), 5 * c);
    EXPECT_GE(view->columnWidth(0), view->columnWidth(2));

    QWidget* frame = dialog.currentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName().toStdString(), "Shape1");
    auto frameOver = [&](int row) {
        QTest::qWait(20);
        const QRect cell = view->visualRect(model->index(row - 1, 0));
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->geometry(), cell);
        // Its border is blue where the view is shown, inside the cell it is not.
        const QImage shot = view->viewport()->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        auto at = [&](int x, int y) { return shot.pixelColor(int(x * dpr), int(y * dpr)); };
        EXPECT_EQ(at(cell.left(), cell.center().y()), QColor(0, 0, 255));
        EXPECT_EQ(at(cell.center().x(), cell.top() + 1), QColor(0, 0, 255));
        EXPECT_NE(at(cell.center().x(), cell.center().y() + 3), QColor(0, 0, 255));
    };
    frameOver(3);
    dialog.moveLabel(true);  // beside RF: the frame follows
    ASSERT_EQ(dialog.grid().textMatrix(2, 0), "1F");
    frameOver(2);
    EXPECT_TRUE(bold(2, 2));
    EXPECT_FALSE(bold(3, 2));
}

// The header: the source heading spans the label and the arrow column, the target heading its
// own column, each shown on two lines.
TEST_F(LevelDialogsTest, CopyToLevelsSourceHeadingSpansTwoColumns) {
    setLevels({{"1F", 100}, {"2F", 4000}});
    const int16_t box = addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 1000}});
    int16_t pos = 0, data = box;
    ASSERT_TRUE(plan::ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, pos, "", data));
    plan::edit::ClipCommands clip;
    clip.clipPath = (std::filesystem::path(folder.path()) / "clip.dat").string();
    clip.clipboard = &clipboard;
    plan::edit::NoEditServices services;
    DlgVCopy dialog(ws, clip, services, ui);
    dialog.LevSet();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* header = dynamic_cast<platform::QtMergedHeader*>(dialog.view()->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->run(0, 0), std::make_pair(0, 1));
    EXPECT_EQ(header->run(0, 2), std::make_pair(2, 2));
    const QString source = dialog.view()->model()->headerData(0, Qt::Horizontal).toString();
    EXPECT_EQ(source.toStdString(), "コピー元のオブジェクトの\rレベル");
    EXPECT_EQ(dialog.view()->model()->headerData(1, Qt::Horizontal).toString(), source);
    EXPECT_EQ(dialog.view()->model()->headerData(2, Qt::Horizontal).toString().toStdString(),
              "コピーされたオブジェクトの\rレベル");
}

TEST_F(LevelDialogsTest, CopyToLevelsMovesLabelsAndRunsTheRepetitions) {
    setLevels({{"B1F", -3500}, {"1F", 100}, {"2F", 4000}, {"RF", 8000}});
    const int16_t box = addFigureEntry(ZukeiData::SyuBox, {{2, 0}, {2, 1000}});
    int16_t pos = 0, data = box;
    ASSERT_TRUE(plan::ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, pos, "", data));
    plan::edit::ClipCommands clip;
    clip.clipPath = (std::filesystem::path(folder.path()) / "clip.dat").string();
    clip.clipboard = &clipboard;
    plenova::testing::ScriptedEditServices services;
    services.saveUndoFn = [this](std::initializer_list<std::string_view> k, int32_t n) {
        plan::UndoData_Save(ws, undo, k, n);
    };
    DlgVCopy dialog(ws, clip, services, ui);
    auto* example = dialog.findChild<QGroupBox*>("Frame1");
    ASSERT_NE(example, nullptr);
    EXPECT_EQ(example->title().toStdString(), "コピー例");
    EXPECT_NE(example->findChild<QWidget*>("PictureExample"), nullptr);
    struct CancelOnce : DlgVCopyPorts {
        int asked = 0;
        bool askOptions(QWidget*, levels::LevelCopyOptions& o) override {
            ++asked;
            o.CopyKaisu = 2;
            return asked > 1;  // the first time cancelled: the dialog stays open
        }
    } ports;
    int& asked = ports.asked;
    dialog.registerPorts(&ports);
    dialog.LevSet();
    GridModel& grid = dialog.grid();
    EXPECT_EQ(grid.textMatrix(1, 2), levels::kUnregisteredRowText);
    EXPECT_EQ(grid.textMatrix(3, 0), "1F");  // beside 2F(4000)
    EXPECT_EQ(grid.textMatrix(3, 1), "→");
    EXPECT_EQ(grid.textMatrix(3, 2), "2F(4000)");
    EXPECT_TRUE(dialog.moveButton(0)->isEnabled());
    dialog.moveLabel(false);  // beside its own level
    dialog.confirm();
    EXPECT_EQ(dialog.Ok, 0);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{levels::kMsgSameLevel});
    dialog.moveLabel(true);
    dialog.confirm();  // options cancelled
    EXPECT_EQ(dialog.Ok, 0);
    EXPECT_EQ(page().ZuCount, 1);
    dialog.confirm();
    EXPECT_EQ(dialog.Ok, -1);
    ASSERT_EQ(page().ZuCount, 3);
    EXPECT_EQ(figure(2).Kai(1), 3);
    EXPECT_EQ(figure(3).Kai(1), 4);
    EXPECT_FLOAT_EQ(figure(3).Takasa(2), 9000);
}

}  // namespace
}  // namespace plenova::dialogs

namespace plenova::dialogs {
namespace {

TEST_F(LevelDialogsTest, PitchCopySettingsEnableAndCheck) {
    DlgVPitchCopy dialog(ui, /*boxLike=*/true, /*elevation=*/false);
    dialog.params.CopyH_Sw = 0;
    dialog.params.CopyV_Sw = 0;
    dialog.params.CopyH_Kankaku = -5;
    dialog.load();
    EXPECT_EQ(dialog.interval(0)->text(), "1000");
    dialog.confirm();
    EXPECT_EQ(dialog.Ok, 0);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{levels::kMsgNoDirection});

    // A box's labels are greyed with it.
    auto label = [&dialog](const char* text) {
        for (QLabel* l : dialog.findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(text)) return l;
        ADD_FAILURE() << text;
        return new QLabel(&dialog);
    };
    EXPECT_FALSE(label("回転角度 :")->isEnabled());
    EXPECT_FALSE(label("垂直間隔 :")->isEnabled());
    dialog.check(1)->click();  // vertical only: its count and the whole-object option
    EXPECT_TRUE(label("垂直間隔 :")->isEnabled());
    EXPECT_TRUE(dialog.verticalCount()->isEnabled());
    EXPECT_TRUE(dialog.levelOption(0)->isEnabled());
    EXPECT_FALSE(dialog.levelOption(1)->isEnabled());
    EXPECT_EQ(dialog.check(1)->text(), "垂直方向へのピッチコピーをする。");
    dialog.check(0)->click();  // both: the count moves to the plan
    EXPECT_FALSE(dialog.verticalCount()->isEnabled());
    EXPECT_TRUE(dialog.levelOption(1)->isEnabled());
    EXPECT_EQ(dialog.check(1)->text(), "垂直方向への間隔を設定する。");

    EXPECT_FALSE(label("回転角度 :")->isEnabled());
    EXPECT_TRUE(label("水平間隔 :")->isEnabled());
    dialog.pitchOrRotation(1)->click();
    EXPECT_TRUE(label("回転角度 :")->isEnabled());
    EXPECT_FALSE(label("水平間隔 :")->isEnabled());
    dialog.angle()->setText("200");
    QTest::keyClick(dialog.angle(), Qt::Key_Return);  // Enter in the angle box clamps it
    EXPECT_EQ(dialog.angle()->text(), "180");
    dialog.interval(0)->setText("0");  // not needed for a rotation copy
    dialog.interval(1)->setText("-2500");
    dialog.rotationCount()->setText("4");
    dialog.confirm();
    EXPECT_EQ(dialog.Ok, -1);
    EXPECT_EQ(dialog.params.CopyK_Sw, 1);
    EXPECT_FLOAT_EQ(dialog.params.CopyK_kakudo, 180);
    EXPECT_FLOAT_EQ(dialog.params.CopyV_Kankaku, -2500);
    EXPECT_EQ(dialog.params.CopyKaisu, 4);
    EXPECT_EQ(dialog.params.CopyH_Sw, -1);
}

// The example picture follows the checks: a solid object with copies in a row (pitch), turned
// about a centre (rotation), stacked above it (vertical) or set back into the depth (elevation
// mode); nothing while neither part is checked. Checked by the pixels of the picture shown.
TEST_F(LevelDialogsTest, PitchCopyExamplePictureFollowsTheChecks) {
    const QColor body(0xC0, 0xC0, 0xC0), white(255, 255, 255);
    auto pixelOf = [](QWidget* picture, double fx, double fy) {
        const QImage shot = picture->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        return shot.pixelColor(int(fx / 100 * picture->width() * dpr),
                               int(fy / 100 * picture->height() * dpr));
    };
    // A point inside the object of each picture, and one that only the rotation covers.
    const double pitchX = 15, pitchY = 54, turnX = 66, turnY = 72, upX = 47, upY = 81;

    DlgVPitchCopy dialog(ui, true, /*elevation=*/false);
    dialog.params.CopyH_Sw = 0;
    dialog.params.CopyV_Sw = 0;
    dialog.load();
    QWidget* picture = dialog.examplePicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->objectName().toStdString(), "PictureExample");
    EXPECT_EQ(dialog.exampleShown(), levels::PitchCopyExample::None);
    EXPECT_EQ(pixelOf(picture, pitchX, pitchY), white);
    EXPECT_EQ(pixelOf(picture, upX, upY), white);

    dialog.check(0)->click();  // horizontal pitch copy
    EXPECT_EQ(dialog.exampleShown(), levels::PitchCopyExample::Pitch);
    EXPECT_EQ(pixelOf(picture, pitchX, pitchY), body);
    EXPECT_EQ(pixelOf(picture, turnX, turnY), white);

    dialog.pitchOrRotation(1)->click();  // rotation copy
    EXPECT_EQ(dialog.exampleShown(), levels::PitchCopyExample::Rotation);
    EXPECT_EQ(pixelOf(picture, turnX, turnY), body);
    EXPECT_EQ(pixelOf(picture, pitchX, pitchY), white);

    dialog.check(1)->click();  // both parts: still the horizontal one
    EXPECT_EQ(dialog.exampleShown(), levels::PitchCopyExample::Rotation);
    dialog.check(0)->click();  // vertical only
    EXPECT_EQ(dialog.exampleShown(), levels::PitchCopyExample::Vertical);
    EXPECT_EQ(pixelOf(picture, upX, upY), body);
    EXPECT_EQ(pixelOf(picture, turnX, turnY), white);

    // The elevation mode's vertical (depth) picture differs from the plan's.
    DlgVPitchCopy depth(ui, true, /*elevation=*/true);
    depth.params.CopyH_Sw = 0;
    depth.params.CopyV_Sw = -1;
    depth.load();
    EXPECT_EQ(depth.exampleShown(), levels::PitchCopyExample::Vertical);
    EXPECT_EQ(pixelOf(depth.examplePicture(), 20, 80), body);
    EXPECT_EQ(pixelOf(depth.examplePicture(), 75, 92), white);
    EXPECT_EQ(pixelOf(picture, 75, 92), white);
    EXPECT_EQ(pixelOf(picture, 20, 80), white);  // the plan's vertical picture is elsewhere
}

// The up-down arrows step their count box by one within its range and follow its enabling; the
// notes of the form are there, the downward note not in the elevation mode.
TEST_F(LevelDialogsTest, PitchCopyUpDownsStepWithinTheirRanges) {
    DlgVPitchCopy dialog(ui, /*boxLike=*/false, /*elevation=*/false);
    dialog.params.CopyH_Sw = -1;
    dialog.params.CopyK_Sw = 1;
    dialog.load();
    auto arrow = [&](int no, const char* which) {
        return dialog.upDown(no)->findChild<QToolButton*>(which);
    };
    EXPECT_TRUE(dialog.upDown(2)->isEnabled());
    EXPECT_FALSE(dialog.upDown(1)->isEnabled());  // vertical part off
    dialog.angle()->setText("179");
    arrow(2, "Up")->click();
    arrow(2, "Up")->click();
    EXPECT_EQ(dialog.angle()->text(), "180");
    dialog.angle()->setText("-180");
    arrow(2, "Down")->click();
    EXPECT_EQ(dialog.angle()->text(), "-180");
    dialog.rotationCount()->setText("1");
    arrow(3, "Down")->click();
    EXPECT_EQ(dialog.rotationCount()->text(), "1");
    arrow(3, "Up")->click();
    EXPECT_EQ(dialog.rotationCount()->text(), "2");
    dialog.check(0)->click();  // horizontal off: the rotation arrows with it
    dialog.check(1)->click();  // vertical only: its count arrows
    EXPECT_FALSE(dialog.upDown(2)->isEnabled());
    EXPECT_TRUE(dialog.upDown(1)->isEnabled());
    dialog.verticalCount()->setText("999");
    arrow(1, "Up")->click();
    EXPECT_EQ(dialog.verticalCount()->text(), "999");
    EXPECT_FALSE(dialog.findChild<QLabel*>("Label2_3")->isHidden());

    DlgVPitchCopy depth(ui, false, /*elevation=*/true);
    EXPECT_TRUE(depth.findChild<QLabel*>("Label2_3")->isHidden());
}

}  // namespace
}  // namespace plenova::dialogs
namespace plenova::dialogs {
namespace {

// The floor-height dialog labels each run of rows on one side of the ground once ("地上階",
// "地下階"), the row numbers stay per row, and the three-line headings of both level dialogs
// show their three lines.
TEST_F(LevelDialogsTest, FloorSidesLabelTheirRunsOnceAndHeadingsKeepTheirLines) {
    DlgLevelListKaiMake floors(ui, clipboard);
    levels::FloorCounts c;
    c.basement = 2;
    c.above = 3;
    c.penthouse = 1;
    c.basementHeight = c.typicalHeight = c.penthouseHeight = 3500;
    floors.levels = levels::GenerateFloorLevels(c);  // PHRF, RF, 3F, 2F, 1F, B1F, B2F from the top
    floors.load();
    floors.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&floors));
    QTableView* view = floors.findChild<QTableView*>("Flex");
    ASSERT_NE(view, nullptr);
    auto* side = dynamic_cast<platform::QtMergedHeader*>(view->verticalHeader());
    ASSERT_NE(side, nullptr);
    // Part 1 of a row header is the floor side, part 0 the row number.
    EXPECT_EQ(side->run(1, 0), std::make_pair(0, 4)) << "地上階";
    EXPECT_EQ(side->run(1, 4), std::make_pair(0, 4));
    EXPECT_EQ(side->run(1, 6), std::make_pair(5, 6)) << "地下階";
    EXPECT_EQ(side->run(0, 1), std::make_pair(1, 1)) << "numbers per row";
    const int lineHeight = view->fontMetrics().height();
    EXPECT_GE(view->horizontalHeader()->height(), 3 * lineHeight);

    DlgLevelList list(ws, undo, ui, clipboard);
    list.load();
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTableView* listView = list.findChild<QTableView*>("Flex");
    ASSERT_NE(listView, nullptr);
    EXPECT_NE(dynamic_cast<platform::QtMergedHeader*>(listView->horizontalHeader()), nullptr);
    EXPECT_GE(listView->horizontalHeader()->height(), 3 * lineHeight);
}

}  // namespace
}  // namespace plenova::dialogs

namespace plenova::dialogs {
namespace {

// The options of the copy to other levels: the count box shows "1" for a count of 0 and, when
// left, makes its number whole (1 or less gives 2, above 1000 gives 999); the colour button
// opens the colour picker for a colour only, under the picker's own caption, and selects
// "指定色⇒"; OK hands the three values back, Cancel nothing.
TEST(LevelCopyOptionsDialog, CountColourAndButtons) {
    const ColourPalette palette = ColourPalette::Default();
    DlgVCopySub sub;
    sub.CopyKaisu = 0;
    sub.CopyPaintFlg = 2;
    sub.CopyPaintColor = palette.Colors[3];
    sub.load();
    EXPECT_EQ(sub.countBox()->text().toStdString(), "1");
    EXPECT_TRUE(sub.option(2)->isChecked());

    struct Left {
        const char* typed;
        const char* shown;
    } counts[] = {{"0", "2"}, {"1", "2"}, {"abc", "2"}, {"3.7", "3"}, {"999", "999"}};
    for (const Left& c : counts) {
        sub.countBox()->setText(QString::fromUtf8(c.typed));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(sub.countBox(), &out);
        EXPECT_EQ(sub.countBox()->text().toStdString(), c.shown) << c.typed;
    }

    // The up-down arrows step the count within 1 to 999.
    struct Step {
        const char* from;
        const char* arrow;
        const char* to;
    } steps[] = {{"5", "Up", "6"},
                 {"998", "Up", "999"},
                 {"999", "Up", "999"},
                 {"2", "Down", "1"},
                 {"1", "Down", "1"}};
    auto* upDown = sub.findChild<QWidget*>("UpDown1");
    ASSERT_NE(upDown, nullptr);
    for (const Step& st : steps) {
        sub.countBox()->setText(st.from);
        upDown->findChild<QToolButton*>(st.arrow)->click();
        EXPECT_EQ(sub.countBox()->text().toStdString(), st.to) << st.from << " " << st.arrow;
    }

    QString caption;
    bool patterns = true;
    QTimer::singleShot(0, [&] {
        auto* picker = dynamic_cast<PaintColorSelect*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        caption = picker->windowTitle();
        auto* solid = picker->findChild<QAbstractButton*>("Pattern0");
        patterns = solid && solid->isVisibleTo(picker);
        picker->findChild<QAbstractButton*>("Swatch09")->click();
        picker->accept();
    });
    QTest::mouseClick(sub.findChild<QPushButton*>("Push"), Qt::LeftButton);
    EXPECT_EQ(caption.toStdString(), "塗りつぶし設定");
    EXPECT_FALSE(patterns) << "a colour only";
    EXPECT_EQ(sub.CopyPaintColor, palette.Colors[9]);
    EXPECT_TRUE(sub.option(1)->isChecked());
    EXPECT_EQ(sub.findChild<QLabel*>("Labelcolor")->palette().color(QPalette::Window),
              ToQColor(palette.Colors[9]));

    sub.countBox()->setText("12");
    sub.findChild<QPushButton*>("Command1_0")->click();
    EXPECT_EQ(sub.Ok, -1);
    EXPECT_EQ(sub.CopyKaisu, 12);
    EXPECT_EQ(sub.CopyPaintFlg, 1);

    DlgVCopySub cancelled;
    cancelled.CopyKaisu = 5;
    cancelled.load();
    cancelled.findChild<QPushButton*>("Command1_1")->click();
    EXPECT_EQ(cancelled.Ok, 0);
    EXPECT_EQ(cancelled.CopyKaisu, 5);
}

}  // namespace
}  // namespace plenova::dialogs
