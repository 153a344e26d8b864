#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_merged_header.h"

namespace plenova::platform {
namespace {

using Check = GridModel::CellCheck;

// A 1-header-row, 1-header-column grid with a text column, a level drop-down, a check column
// and a button column, shown in a table view.
struct GridView {
    GridModel grid{5, 5, 1, 1};
    QtGridModel model{grid};
    QTableView view;
    GridView() {
        grid.setColComboList(2, "#2;2F(3500)|#1;1F(0)|#0;G.L.");
        grid.setColComboList(4, "...");
        for (int r = 1; r < 5; ++r) {
            grid.setTextMatrix(r, 1, "t" + std::to_string(r));
            grid.setTextMatrix(r, 2, "1");
            grid.setCellChecked(r, 3, Check::Checked);
        }
        model.attachView(&view);
        view.resize(600, 300);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

TEST(QtGridViewTest, ShowsFormatsAndTogglesChecksThroughTheGrid) {
    GridView v;
    v.grid.setCellBackColor(1, 1, 0xC0C0C0);
    v.grid.setCellAlignment(1, 1, GridModel::Align::Right);
    const QModelIndex name = v.model.index(0, 0), level = v.model.index(0, 1),
                      check = v.model.index(0, 2);
    EXPECT_EQ(v.model.data(level).toString(), "1F(0)");
    EXPECT_EQ(v.model.data(level, Qt::EditRole).toString(), "1");
    EXPECT_EQ(v.model.data(name, Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 192));
    EXPECT_TRUE(v.model.data(name, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_EQ(v.model.data(check, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(v.model.flags(check) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(v.model.flags(check) & Qt::ItemIsEditable);

    // A click on the check box goes through the grid's toggle, hooks included.
    struct CountAfter : plenova::platform::GridEditEvents {
        int after = 0;
        void afterEdit(int, int) override { ++after; }
    } events;
    int& after = events.after;
    v.grid.setEditEvents(&events);
    v.view.setCurrentIndex(check);
    QTest::keyClick(&v.view, Qt::Key_Space);
    EXPECT_EQ(v.grid.cellChecked(1, 3), Check::Unchecked);
    QTest::keyClick(&v.view, Qt::Key_Space);
    EXPECT_EQ(v.grid.cellChecked(1, 3), Check::Checked);
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(v.model.setData(check, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(v.grid.cellChecked(1, 3), Check::Unchecked);
    v.grid.setEditEvents(nullptr);
}

TEST(QtGridViewTest, EnterMovesDownAndEditorsFollowTheCellKind) {
    GridView v;
    v.grid.select(1, 1, 1, 1);
    QTest::keyClick(&v.view, Qt::Key_Return);
    EXPECT_EQ(v.grid.row(), 2);
    EXPECT_EQ(v.view.currentIndex(), v.model.index(1, 0));
    EXPECT_EQ(v.view.findChild<QLineEdit*>(), nullptr);

    // The level cell opens a drop-down; choosing an item stores its data.
    v.view.edit(v.model.index(1, 1));
    auto* combo = v.view.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "1F(0)");
    combo->setCurrentIndex(0);
    emit v.view.itemDelegate()->commitData(combo);
    emit v.view.itemDelegate()->closeEditor(combo);
    EXPECT_EQ(v.grid.textMatrix(2, 2), "2");

    // The button cell's "..." reaches the dialog.
    struct SumPressed : plenova::platform::GridEditEvents {
        int pressed = 0;
        void cellButton(int r, int c) override { pressed += r * 10 + c; }
    } events;
    int& pressed = events.pressed;
    v.grid.setEditEvents(&events);
    v.view.edit(v.model.index(2, 3));
    QToolButton* button = nullptr;
    for (auto* b : v.view.findChildren<QToolButton*>())
        if (b->text() == "...") button = b;
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(pressed, 34);
    v.grid.setEditEvents(nullptr);
}

TEST(QtGridViewTest, ARefusedEditOpensNoEditor) {
    GridView v;
    struct RefuseFirstColumn : plenova::platform::GridEditEvents {
        bool beforeEdit(int, int c) override { return c != 1; }
    } events;
    v.grid.setEditEvents(&events);
    v.view.edit(v.model.index(0, 0));
    EXPECT_EQ(v.view.findChild<QLineEdit*>(), nullptr);
    v.view.edit(v.model.index(0, 1));  // another column is allowed
    EXPECT_NE(v.view.findChild<QComboBox*>(), nullptr);
    v.grid.setEditEvents(nullptr);
}

TEST(QtGridViewTest, ABlockDraggedInTheViewIsTheGridsSelection) {
    GridView v;
    const QRect from = v.view.visualRect(v.model.index(3, 1));
    const QRect to = v.view.visualRect(v.model.index(1, 0));
    QTest::mouseClick(v.view.viewport(), Qt::LeftButton, {}, from.center());
    QTest::mouseClick(v.view.viewport(), Qt::LeftButton, Qt::ShiftModifier, to.center());
    EXPECT_EQ(v.grid.selection(), (GridModel::CellRange{2, 1, 4, 2}));
}

}  // namespace
}  // namespace plenova::platform

namespace plenova::platform {
namespace {

// Fixed rows that merge: a heading that neighbouring shown columns share in a header line is
// written once across them (hidden columns between them are passed over); a heading over an
// empty line below it reaches down over that line.
// A table in a small dialog that lays it out: the dialog takes the width of the table's
// columns up to the last with a text, so the view shows them whole (no value cut at its edge);
// a blank column after them is left to the scroll bar. Sized before the dialog shows and again
// when a column grows while it is up.
TEST(QtGridViewTest, ADialogHoldsTheColumnsOfItsTable) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* table = new QTableWidget(3, 4, &dialog);
    layout->addWidget(table);
    table->setHorizontalHeaderLabels({"段", "高さ(mm)", "レベル(mm)", ""});
    for (int r = 0; r < 3; ++r) {
        table->setItem(r, 0, new QTableWidgetItem(QString("%1段目").arg(3 - r)));
        auto* height = new QTableWidgetItem("1700");
        height->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(r, 1, height);
        table->setItem(r, 2, new QTableWidgetItem(QString::number(1700 * (3 - r))));
    }
    table->setColumnWidth(0, 160);
    table->setColumnWidth(1, 100);
    table->setColumnWidth(3, 150);  // blank
    KeepNumbersWhole(table);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    auto rightEdge = [table](int c) {
        return table->columnViewportPosition(c) + table->columnWidth(c);
    };
    EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
    EXPECT_GE(table->viewport()->width(), rightEdge(2));
    EXPECT_LT(table->viewport()->width(), rightEdge(3));
    // A column widened while the dialog is up widens the dialog with it.
    table->setColumnWidth(1, 300);
    QApplication::processEvents();
    EXPECT_GE(table->viewport()->width(), rightEdge(2));
}

TEST(QtMergedHeaderTest, EqualNeighbouringHeadingsAreWrittenOnceAcrossTheirColumns) {
    GridModel grid{4, 5, 2, 0};
    const char* top[5] = {"ＷＷＷＷ", "ＷＷＷＷ", "Ｘ", "ＷＷＷＷ", "ＷＷＷＷ"};
    const char* bottom[5] = {"a", "b", "", "c", "d"};
    for (int c = 0; c < 5; ++c) {
        grid.setTextMatrix(0, c, top[c]);
        grid.setTextMatrix(1, c, bottom[c]);
    }
    QtGridModel model{grid};
    QTableView view;
    QtMergedHeader* header = QtMergedHeader::install(model, &view);
    model.attachView(&view);
    for (int c = 0; c < 5; ++c) view.setColumnWidth(c, 80);
    view.resize(600, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.horizontalHeader(), header);

    EXPECT_EQ(header->run(0, 0), std::make_pair(0, 1));
    EXPECT_EQ(header->run(0, 1), std::make_pair(0, 1));
    EXPECT_EQ(header->run(0, 2), std::make_pair(2, 2));
    EXPECT_EQ(header->run(1, 0), std::make_pair(0, 0)) << "different texts stay apart";
    grid.setTextMatrix(0, 2, "ＷＷＷＷ");
    grid.setColHidden(2, true);
    EXPECT_EQ(header->run(0, 1), std::make_pair(0, 4)) << "the hidden column is passed over";
    grid.setTextMatrix(0, 2, "Ｘ");
    grid.setColHidden(2, false);

    // The shared heading stands over the line between its two columns; a heading of one column
    // keeps to it.
    QTest::qWait(10);
    const QImage img = header->grab().toImage();
    const QColor back = img.pixelColor(header->sectionViewportPosition(0) + 3, 2);
    // Dark pixels a few pixels either side of x (the section's own edge line left out).
    auto inkAt = [&](int x, int y1, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int dx : {-8, -7, -6, -5, -4, 4, 5, 6, 7, 8})
                if (qGray(img.pixel(x + dx, y)) < qGray(back.rgb()) - 60) ++n;
        return n;
    };
    const int half = img.height() / 2;
    const int between01 = header->sectionViewportPosition(1);
    const int between23 = header->sectionViewportPosition(3);
    EXPECT_GT(inkAt(between01, 0, half), 0) << "one text across columns 0 and 1";
    // (The header's bottom edge line left out.)
    EXPECT_EQ(inkAt(between01, half, img.height() - 3), 0) << "a and b stay in their columns";
    // Ｘ reaches down over the empty line below it: drawn in the middle of the whole height.
    const int xMid = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
    EXPECT_GT(inkAt(xMid, half - 4, half + 4) + inkAt(xMid + 4, half - 4, half + 4), 0);
    EXPECT_EQ(inkAt(between23 + 12, 0, half), 0) << "Ｘ and the next heading are apart";
}

}  // namespace
}  // namespace plenova::platform
