// The property grid window's green frame around the level columns, the highlight of the row
// under the cursor, and the window's width after a fill; checked on the painted grid.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "dialogs/propgrid/property_grid_dialog.h"
#include "properties/grid/grid_fixture.h"
#include "properties/grid/grid_frame.h"

namespace plenova::dialogs {
namespace {

namespace g = properties::grid;
using platform::GridModel;

// Grid colours are 0xRRGGBB.
constexpr int32_t kYellow = 0xFFFFC0, kDarker = 0xDDDDC0;

struct FrameTest : g::testing::GridTest {
    std::unique_ptr<PropertyGridDialog> open() {
        g::PropertyGrid::Env e = env();
        e.ui = &ui;
        search.sitei = false;
        search.view = false;
        auto dlg = std::make_unique<PropertyGridDialog>(e, dialogs, search, true);
        dlg->resize(1400, 500);
        dlg->ensureFilled();
        return dlg;
    }
    static void showUp(PropertyGridDialog& dlg) {
        dlg.setWindowState(Qt::WindowNoState);
        dlg.resize(1400, 500);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        QTest::qWait(10);
    }
    static QRect cellRect(PropertyGridDialog& dlg, int gridRow, int col) {
        QTableView* t = dlg.table();
        return t->visualRect(t->model()->index(gridRow - g::kFixedRows, col - 1));
    }
    // A point of a cell's back colour: beside its right edge, clear of a left-aligned text.
    static QPoint backOf(const QRect& cell) { return {cell.right() - 3, cell.center().y()}; }
    // How many pixels of the viewport's column x are pure green.
    static int greenPixelsAt(const QImage& img, int x) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(x, y) == QColor(0, 255, 0)) ++n;
        return n;
    }
    g::SearchConditions search;
};

TEST(LevelFrameLines, FrameTheShownLevelColumns) {
    struct Case {
        std::vector<int> shown;
        std::vector<g::FrameLine> lines;
    };
    const Case cases[] = {
        {{12, 13, 14, 15, 16}, {{12, false}, {16, true}}},
        {{12, 13, 14, 15}, {{12, false}, {15, true}}},
        {{12, 13}, {{12, false}, {13, true}}},
        {{12, 13, 16}, {{12, false}, {16, true}}},
        {{13, 15, 16}, {{16, false}, {16, true}}},  // the elevation mode hides 12 and 14
        {{13, 15}, {{8, true}}},
        {{}, {{8, true}}},
    };
    for (const Case& c : cases) {
        g::ColumnFlags shown{};
        for (int col : c.shown) shown[col] = true;
        EXPECT_EQ(g::LevelFrameLines(shown), c.lines) << "columns shown: " << c.shown.size();
    }
}

TEST(FitWindowWidth, GrowsOnlyBeyondTheDesignWidth) {
    EXPECT_EQ(g::FitWindowWidth(11430, 30000), g::WidthFit::Keep);
    EXPECT_EQ(g::FitWindowWidth(5000, 3000), g::WidthFit::Keep);
    EXPECT_EQ(g::FitWindowWidth(11431, 30000), g::WidthFit::Resize);
    EXPECT_EQ(g::FitWindowWidth(30000, 30000), g::WidthFit::Resize);
    EXPECT_EQ(g::FitWindowWidth(30001, 30000), g::WidthFit::Maximise);
}

// The size kept for the next opening follows a resize only in a direction where the window is
// at least its design size (11430 × 4800 twips).
TEST(FollowResize, KeepsOnlySizesOfAtLeastTheDesignSize) {
    struct Case {
        int w, h;
        std::int32_t keptW, keptH;
    };
    const Case cases[] = {
        {11430, 4800, 11430, 4800},  // exactly the design size
        {15000, 6000, 15000, 6000},
        {11429, 6000, 20000, 6000},  // narrower: the width stays
        {15000, 4799, 15000, 9000},  // lower: the height stays
        {3000, 2000, 20000, 9000},
    };
    for (const Case& c : cases) {
        std::int32_t w = 20000, h = 9000;
        g::FollowResize(c.w, c.h, w, h);
        EXPECT_EQ(w, c.keptW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.keptH) << c.w << "x" << c.h;
    }
}

// The window opens with the size handed in and hands back what the resizes left: a size below
// the design size in one direction keeps the earlier value there.
// Without a remembered size the window opens at its design size (11430 × 4800 twips), and its
// controls fit that width, so the window fits small screens.
TEST_F(FrameTest, TheWindowOpensAtItsDesignSizeWhichItsControlsFit) {
    addBox(0, 0, 1000, 500, 0, 1);
    g::PropertyGrid::Env e = env();
    e.ui = &ui;
    PropertyGridDialog dlg(e, dialogs, search, true);
    const int designW = g::kDesignWidthTwips * dlg.logicalDpiX() / 1440;
    EXPECT_EQ(dlg.width(), std::max(designW, dlg.minimumSizeHint().width()));
    EXPECT_LE(dlg.minimumSizeHint().width(), designW);
}

TEST_F(FrameTest, TheWindowOpensWithTheHandedInSizeAndKeepsLargeEnoughSizes) {
    addBox(0, 0, 1000, 500, 0, 1);
    g::PropertyGrid::Env e = env();
    e.ui = &ui;
    PropertyGridDialog dlg(e, dialogs, search, false);
    const double dpi = dlg.logicalDpiX(), dpiY = dlg.logicalDpiY();
    auto px = [](std::int32_t tw, double d) { return static_cast<int>(tw * d / 1440.0 + 0.5); };
    dlg.meWidth = 12000;
    dlg.meHeight = 7200;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::qWait(50);
    EXPECT_NEAR(dlg.height(), px(7200, dpiY), 1);
    EXPECT_GE(dlg.width(), px(12000, dpi) - 1);  // the fill may widen it for its columns
    const std::int32_t keptW = dlg.meWidth;
    EXPECT_NEAR(keptW, dlg.width() * 1440.0 / dpi, 20);

    // Growing: the grid takes the height gained, the search frame and OK move down by it.
    auto* frame = dlg.findChild<QGroupBox*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->y(), dlg.table()->geometry().bottom());
    const int tableH = dlg.table()->height(), frameY = frame->y(), okY = dlg.okButton()->y();
    dlg.resize(dlg.width(), dlg.height() + 60);
    QTest::qWait(20);
    EXPECT_EQ(dlg.table()->height(), tableH + 60);
    EXPECT_EQ(frame->y(), frameY + 60);
    EXPECT_EQ(dlg.okButton()->y(), okY + 60);

    // Lower than the design height: the height handed back stays; the width follows.
    dlg.setMinimumSize(1, 1);  // as small as a user could drag it
    dlg.resize(px(11700, dpi), px(3000, dpiY));
    QTest::qWait(20);
    EXPECT_NEAR(dlg.meWidth, 11700, 30);
    EXPECT_NEAR(dlg.meHeight, px(7200, dpiY) * 1440.0 / dpiY + 60 * 1440.0 / dpiY, 30);
    dlg.resize(px(9000, dpi), px(6000, dpiY));
    QTest::qWait(20);
    EXPECT_NEAR(dlg.meWidth, 11700, 30);
    EXPECT_NEAR(dlg.meHeight, 6000, 30);
}

TEST_F(FrameTest, GreenLinesFrameTheLevelColumns) {
    addBox(0, 0, 1000, 500, 0, 1);
    addText("文字");  // shows column 16
    auto dlg = open();
    const std::vector<g::FrameLine> want{{g::ColKai1, false}, {g::ColOther, true}};
    ASSERT_EQ(dlg->frameLines(), want);
    showUp(*dlg);
    const QImage img = dlg->table()->viewport()->grab().toImage();
    const int row = g::kFixedRows;
    const int left = cellRect(*dlg, row, g::ColKai1).left() - 1;
    // The lines lie on the grid lines, just right of a cell's inside.
    const int right = cellRect(*dlg, row, g::ColOther).right() + 1;
    const int between = cellRect(*dlg, row, g::ColLvl1).right() + 1;  // no line here
    ASSERT_GT(left, 0);
    ASSERT_LT(right, img.width());
    EXPECT_EQ(greenPixelsAt(img, left), img.height()) << "down the whole grid";
    EXPECT_EQ(greenPixelsAt(img, right), img.height());
    EXPECT_EQ(greenPixelsAt(img, between), 0);
}

TEST_F(FrameTest, WithoutLevelColumnsOneLineFollowsTheLineWidths) {
    addPen(0x0000FF);
    addPen(0x008000);
    auto dlg = open();
    ASSERT_TRUE(dlg->table()->isColumnHidden(g::ColKai1 - 1));
    ASSERT_TRUE(dlg->table()->isColumnHidden(g::ColOther - 1));
    showUp(*dlg);
    const QImage img = dlg->table()->viewport()->grab().toImage();
    const QRect width = cellRect(*dlg, g::kFixedRows, g::ColWidth);
    EXPECT_EQ(greenPixelsAt(img, width.right() + 1), img.height());
    EXPECT_EQ(greenPixelsAt(img, width.left() - 1), 0);
}

TEST_F(FrameTest, TheCurrentRowIsHighlightedAndGivesItsColoursBack) {
    addBox(0, 0, 1000, 500, 0, 1);
    addBox(0, 0, 2000, 500, 0, 1);
    auto dlg = open();
    GridModel& m = dlg->gridModel();
    const int top = g::kFixedRows, next = g::kFixedRows + 1;

    // After the fill the cursor is on the first row, column 1.
    ASSERT_EQ(dlg->highlight().row(), top);
    EXPECT_EQ(m.cellBackColor(top, g::ColSel), kDarker);
    for (int c : {g::ColNo, g::ColShow, g::ColName, g::ColFont, g::ColLvl1})
        EXPECT_EQ(m.cellBackColor(top, c), kYellow) << c;
    EXPECT_EQ(m.cellBackColor(next, g::ColName), 0xFFFFFF);
    // The colours underneath are kept: the grey of the font cell, the blue of 表示.
    EXPECT_EQ(dlg->highlight().savedBackColor(m, top, g::ColFont), 0xF0F0F0);
    EXPECT_EQ(dlg->highlight().savedBackColor(m, top, g::ColShow), 0xC0C0FF);
    // The row's fixed cell is coloured too.
    QAbstractItemModel* qm = dlg->table()->model();
    EXPECT_EQ(qm->headerData(0, Qt::Vertical, Qt::BackgroundRole).value<QColor>(),
              QColor(255, 255, 192));
    EXPECT_FALSE(qm->headerData(1, Qt::Vertical, Qt::BackgroundRole).isValid());

    showUp(*dlg);
    QImage img = dlg->table()->viewport()->grab().toImage();
    EXPECT_EQ(img.pixelColor(backOf(cellRect(*dlg, top, g::ColName))), QColor(255, 255, 192));
    EXPECT_EQ(img.pixelColor(backOf(cellRect(*dlg, next, g::ColName))), QColor(Qt::white));

    // A click on the second row's size cell moves the highlight there.
    const QRect size = cellRect(*dlg, next, g::ColSize1);
    QTest::mouseClick(dlg->table()->viewport(), Qt::LeftButton, {}, size.center());
    ASSERT_EQ(m.row(), next);
    EXPECT_EQ(dlg->highlight().row(), next);
    EXPECT_EQ(m.cellBackColor(next, g::ColSize1), kDarker);
    EXPECT_EQ(m.cellBackColor(next, g::ColName), kYellow);
    EXPECT_EQ(m.cellBackColor(top, g::ColName), 0xFFFFFF);
    EXPECT_EQ(m.cellBackColor(top, g::ColSel), 0xFFFFFF);
    EXPECT_EQ(m.cellBackColor(top, g::ColFont), 0xF0F0F0);
    EXPECT_EQ(m.cellBackColor(top, g::ColShow), 0xC0C0FF);
    EXPECT_EQ(m.cellBackColor(top, g::ColNo), GridModel::kNoColor) << "the fixed colour";
    QTest::qWait(10);
    img = dlg->table()->viewport()->grab().toImage();
    EXPECT_EQ(img.pixelColor(size.center()), QColor(221, 221, 192));
    EXPECT_EQ(img.pixelColor(backOf(cellRect(*dlg, next, g::ColName))), QColor(255, 255, 192));
    EXPECT_EQ(img.pixelColor(backOf(cellRect(*dlg, top, g::ColName))), QColor(Qt::white));

    // Within the row the darker cell follows the cursor.
    QTest::mouseClick(dlg->table()->viewport(), Qt::LeftButton, {},
                      cellRect(*dlg, next, g::ColName).center());
    EXPECT_EQ(m.cellBackColor(next, g::ColName), kDarker);
    EXPECT_EQ(m.cellBackColor(next, g::ColSize1), kYellow);

    // An edit draws the row again under its highlight.
    ASSERT_TRUE(m.startEdit(next, g::ColLvl1));
    m.finishEdit(next, g::ColLvl1, "250");
    EXPECT_EQ(dlg->highlight().row(), next);
    EXPECT_EQ(m.cellBackColor(next, g::ColLvl1), kYellow);
    EXPECT_EQ(m.textMatrix(next, g::ColLvl1), "250");
}

// While a range paste waits for its end row, the rows from its start row to the row under the
// pointer are light cyan in its column; Esc (or the end click) gives the colours back.
TEST_F(FrameTest, AWaitingRangePasteMarksTheRowsUpToThePointer) {
    for (float w : {1000.f, 2000.f, 3000.f}) addBox(0, 0, w, 500, 0, 1);
    auto dlg = open();
    showUp(*dlg);
    GridModel& m = dlg->gridModel();
    const int top = g::kFixedRows;
    constexpr int32_t kCyan = 0x00FFFF, kWhite = 0xFFFFFF;
    QWidget* viewport = dlg->table()->viewport();
    auto colours = [&](int col) {
        std::vector<int32_t> out;
        for (int r = top; r < top + 3; ++r) out.push_back(m.cellBackColor(r, col));
        return out;
    };
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellRect(*dlg, top, g::ColSize1).center());
    dlg->copyCell();
    const std::vector<int32_t> before = colours(g::ColSize1);
    EXPECT_EQ(before, (std::vector<int32_t>{kDarker, kWhite, kWhite}));

    dlg->startRangePaste();
    QTest::mouseMove(viewport, cellRect(*dlg, top + 2, g::ColSize1).center());
    EXPECT_EQ(colours(g::ColSize1), (std::vector<int32_t>{kCyan, kCyan, kCyan}));
    EXPECT_EQ(m.cellBackColor(top + 1, g::ColSize2), kWhite) << "only the paste's column";
    QTest::qWait(10);
    const QImage img = viewport->grab().toImage();
    EXPECT_EQ(img.pixelColor(cellRect(*dlg, top + 2, g::ColSize1).center()), QColor(0, 255, 255));
    // Back up one row: the row left gets its colour back.
    QTest::mouseMove(viewport, cellRect(*dlg, top + 1, g::ColSize1).center());
    EXPECT_EQ(colours(g::ColSize1), (std::vector<int32_t>{kCyan, kCyan, kWhite}));
    // The pointer over another column marks nothing new.
    QTest::mouseMove(viewport, cellRect(*dlg, top + 2, g::ColName).center());
    EXPECT_EQ(colours(g::ColSize1), (std::vector<int32_t>{kCyan, kCyan, kWhite}));
    QTest::keyClick(dlg->table(), Qt::Key_Escape);
    EXPECT_EQ(colours(g::ColSize1), before) << "Esc gives the colours back";
    EXPECT_EQ(m.textMatrix(top + 1, g::ColSize1), "2000") << "and pastes nothing";
    EXPECT_TRUE(dlg->isVisible());

    // The end click pastes and leaves no mark.
    dlg->startRangePaste();
    QTest::mouseMove(viewport, cellRect(*dlg, top + 2, g::ColSize1).center());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellRect(*dlg, top + 2, g::ColSize1).center());
    EXPECT_EQ(m.textMatrix(top + 2, g::ColSize1), m.textMatrix(top, g::ColSize1));
    for (int32_t c : colours(g::ColSize1)) EXPECT_NE(c, kCyan);
}

TEST_F(FrameTest, ASingleRowIsNotHighlighted) {
    addBox(0, 0, 1000, 500, 0, 1);
    auto dlg = open();
    GridModel& m = dlg->gridModel();
    EXPECT_EQ(dlg->highlight().row(), -1);
    EXPECT_EQ(m.cellBackColor(g::kFixedRows, g::ColName), 0xFFFFFF);
    EXPECT_EQ(m.cellBackColor(g::kFixedRows, g::ColSel), 0xFFFFFF);
}

TEST_F(FrameTest, AFillKeepsTheWidthWhenTheColumnsFit) {
    addPen(0x0000FF);
    auto dlg = open();
    dlg->resize(1100, 400);
    dlg->search();
    EXPECT_EQ(dlg->width(), 1100) << "few narrow columns fit in the design width";
    EXPECT_FALSE(dlg->isMaximized());
}

TEST_F(FrameTest, AFillWiderThanTheScreenMaximisesTheWindow) {
    for (int i = 0; i < 3; ++i) {
        const int16_t d = addBox(0, 0, 1000 + i, 500, 0, 1);
        figureAt(d).Name = "とても長い名前の付いた直方体その" + std::to_string(i);
    }
    addText("長い文字列の文字図形");
    addMachine(3, "長い名前の付いた移動式クレーン");
    auto dlg = open();
    const QScreen* screen = dlg->screen();
    ASSERT_NE(screen, nullptr);
    int columns = 0;
    for (int c = 0; c < g::kColumnCount; ++c)
        if (!dlg->gridModel().colHidden(c)) columns += dlg->gridModel().colWidth(c);
    ASSERT_GT(columns * dlg->logicalDpiX() / 1440, screen->availableGeometry().width())
        << "the page's columns are wider than the screen";
    EXPECT_TRUE(dlg->isMaximized());
}

}  // namespace
}  // namespace plenova::dialogs
