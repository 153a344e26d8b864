// The property grid window's progress frame, its "ﾚﾍﾞﾙﾘｽﾄ" button, the editors its cell buttons
// open, and the pictures it paints in its cells (colour swatches, font samples, billboard
// pictures), checked on the pixels of the painted grid.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "dialogs/propgrid/property_grid_dialog.h"
#include "properties/grid/grid_fixture.h"
#include "support/scripted_grid_editors.h"

namespace plenova::dialogs {
namespace {

namespace g = properties::grid;
using platform::GridModel;

// Each test puts figures on the fixture's page, opens a dialog over it with open(), then drives it
// by mouse clicks or straight through its grid model. Tests of painted cells also show the window,
// let events run briefly so that it paints, and grab the table's viewport to look at pixels inside
// one cell's rectangle. Two row numberings meet here: grid rows count the fixed heading rows,
// while core rows and the view's rows do not, so gridRowOf adds g::kFixedRows and cellRect takes
// it off. The dialog gets pointers to the fixture's ui and editors, so it must not outlive the
// fixture.
struct GridWindowTest : g::testing::GridTest {
    // With fill false the grid is left unfilled, so that a test can watch or interrupt the first
    // fill itself. The search flags are reset on each call because one test may open several
    // dialogs with the same search object.
    std::unique_ptr<PropertyGridDialog> open(bool fill = true) {
        g::PropertyGrid::Env e = env();
        e.ui = &ui;
        e.editors = &editors;
        search.sitei = false;
        search.view = false;
        auto dlg = std::make_unique<PropertyGridDialog>(e, dialogs, search, true);
        if (fill) dlg->ensureFilled();
        return dlg;
    }
    // The grid row of draw-order position d in the window.
    int gridRowOf(PropertyGridDialog& dlg, int16_t d) {
        const auto& rows = dlg.core().rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].drawNo == d) return static_cast<int>(i) + g::kFixedRows;
        // No row lists the figure. Callers pass the result on unchecked, so they ask only for
        // figures they expect in the grid.
        return -1;
    }
    // The grid as painted, and the rectangle of one of its cells.
    static QImage painted(PropertyGridDialog& dlg) {
        QTableView* t = dlg.table();
        // Grabbing the viewport, not the whole table, leaves the headers out and gives the image
        // the same origin as visualRect.
        return t->viewport()->grab().toImage();
    }
    static QRect cellRect(PropertyGridDialog& dlg, int gridRow, int col) {
        QTableView* t = dlg.table();
        // The view's model counts columns from 0 and the grid from 1, so grid column 1 is model
        // column 0.
        return t->visualRect(t->model()->index(gridRow - g::kFixedRows, col - 1));
    }
    // How many pixels of a cell are near a colour (R + 256·G + 65536·B).
    static int pixelsNear(const QImage& img, const QRect& r, int32_t colour, int tolerance = 40) {
        // Red is in the low byte: 0x00C000 gives (0, 192, 0) and 0xFF0000 gives pure blue.
        const QColor want(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        int n = 0;
        // QRect's bottom and right are the last pixels inside it, hence <=. An empty rectangle
        // runs no loop and counts 0, so an expected count of 0 means something only for a cell
        // known to be visible.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                // A cell may reach past the viewport's edge, where the image has no pixel to read.
                if (!img.rect().contains(x, y)) continue;
                const QColor c = img.pixelColor(x, y);
                if (std::abs(c.red() - want.red()) <= tolerance &&
                    std::abs(c.green() - want.green()) <= tolerance &&
                    std::abs(c.blue() - want.blue()) <= tolerance)
                    ++n;
            }
        return n;
    }
    plenova::testing::ScriptedGridEditors editors;
    g::SearchConditions search;
};

TEST_F(GridWindowTest, TheFirstFillShowsItsProgressWithTheExplanation) {
    for (int i = 0; i < 5; ++i) addBox(0, 0, 1000 + i, 500);
    auto dlg = open(false);
    dlg->resize(1000, 500);
    dlg->show();
    // Nothing has filled the grid yet: the fill comes while this wait runs the event loop after
    // show(). The 2 are the heading rows, the 5 the boxes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->gridModel().rows() == 2 + 5; }));
    EXPECT_TRUE(dlg->explanationShownAtLastFill());
    ASSERT_FALSE(dlg->progressTexts().isEmpty());
    // The opening text has a space before the slash and the later ones have none, so the strings
    // are compared exactly.
    EXPECT_EQ(dlg->progressTexts().front().toStdString(), "(0 / 5)");
    EXPECT_EQ(dlg->progressTexts().at(1).toStdString(), "(1/ 5)");
    EXPECT_EQ(dlg->progressTexts().back().toStdString(), "(5/ 5)");
    EXPECT_TRUE(dlg->progressFrame()->isHidden()) << "the frame goes when the grid is full";
    EXPECT_FALSE(dlg->okButton()->isEnabled());

    // A search fills again without the explanation.
    QTest::mouseClick(dlg->searchButton(), Qt::LeftButton);
    EXPECT_FALSE(dlg->explanationShownAtLastFill());
    EXPECT_EQ(dlg->progressTexts().back().toStdString(), "(5/ 5)");
}

TEST_F(GridWindowTest, StoppingTheFillKeepsTheRowsFoundSoFar) {
    for (int i = 0; i < 5; ++i) addBox(0, 0, 1000 + i, 500);
    auto dlg = open(false);
    // "中断" is pressed while the first object is listed.
    QTimer::singleShot(0, dlg.get(), [&] { dlg->readCancelButton()->click(); });
    // The queued click can run only when the fill itself handles events, so this also checks that
    // the fill lets the button work.
    dlg->ensureFilled();
    EXPECT_EQ(dlg->gridModel().rows(), 2 + 1);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back(), g::kStoppedMessage);
    EXPECT_EQ(ui.messageIcons.back(), platform::MsgIcon::None);
}

TEST_F(GridWindowTest, AnEmptyPageClosesFromTheProgressFrame) {
    auto dlg = open();
    EXPECT_FALSE(dlg->progressFrame()->isHidden());
    EXPECT_EQ(dlg->readCancelButton()->text().toStdString(), "閉じる");
    QTest::mouseClick(dlg->readCancelButton(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
}

TEST_F(GridWindowTest, TheLevelListButtonRefillsFromTheChangedPage) {
    const int16_t box = addBox(0, 0, 1000, 500, 0, 1);
    // The script renames the level in the page and does not touch the grid, so the new name can
    // show there only after a refill.
    editors.levelList = [&] {
        page().Kai(1).KaiName = "1FL";
        return true;
    };
    auto dlg = open();
    GridModel& m = dlg->gridModel();
    const int r = gridRowOf(*dlg, box);
    ASSERT_TRUE(m.startEdit(r, g::ColLvl1));
    m.finishEdit(r, g::ColLvl1, "300");
    ASSERT_TRUE(dlg->okButton()->isEnabled());

    // The answer has to be queued before the click, since the question is asked while the click is
    // being handled.
    ui.messageAnswers.push_back(platform::MsgAnswer::Ok);
    QTest::mouseClick(dlg->levelListButton(), Qt::LeftButton);
    EXPECT_EQ(ui.messages().back(), g::kApplyFirstQuestion);
    EXPECT_FLOAT_EQ(figureAt(box).Lvl(1), 300) << "the waiting edit was applied first";
    EXPECT_FALSE(dlg->okButton()->isEnabled());
    // Position 0 means that the cell's text begins with the name. The row is looked up again
    // because the refill rebuilt the list.
    EXPECT_EQ(m.displayText(gridRowOf(*dlg, box), g::ColKai1).find("1FL"), 0u)
        << "the level column shows the new name";
}

TEST_F(GridWindowTest, TheLevelListButtonIsHiddenInTheElevationMode) {
    addBox(0, 0, 1000, 500);
    EXPECT_FALSE(open()->levelListButton()->isHidden());
    // The mode is changed between two separately opened dialogs; the first is already destroyed at
    // the end of its statement.
    ws.RitsumenMode = -1;
    EXPECT_TRUE(open()->levelListButton()->isHidden());
}

TEST_F(GridWindowTest, AMachineRowButtonOpensTheMachineDialogAndItsValuesComeBack) {
    for (const char* name : {"25t級", "50t級"}) {
        document::RCraneSpec s;
        s.KisyuName = name;
        doc.Catalogue.RCraneList.append(s);
    }
    // The count is kept beside the list and must match it. Kisyu counts from 1, so 1 is "25t級" and
    // 2 is "50t級".
    doc.Catalogue.RCraneNum = 2;
    const int16_t mc = addMachine(3);
    page().Mc(1).Kisyu = 1;
    int opened = 0;
    editors.machine = [&](g::MachineDialogValues& v) {
        ++opened;
        v.Kisyu = 2;
        return true;
    };
    auto dlg = open();
    GridModel& m = dlg->gridModel();
    const int r = gridRowOf(*dlg, mc);
    ASSERT_TRUE(m.cellHasButton(r, g::ColKisyu));
    m.pressCellButton(r, g::ColKisyu);
    EXPECT_EQ(opened, 1);
    // The dialog's value shows in the grid at once, along with the name built from it; the page's
    // record is checked after OK is pressed.
    EXPECT_EQ(m.textMatrix(r, g::ColKisyu), "50t級");
    EXPECT_EQ(m.textMatrix(r, g::ColName), "ﾗﾌﾀｰ(50t級)");
    EXPECT_TRUE(dlg->okButton()->isEnabled());
    QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
    EXPECT_EQ(page().Mc(1).Kisyu, 2);
}

TEST_F(GridWindowTest, ColourSwatchesArePaintedInTheirCells) {
    const int32_t red = 0x0000FF, green = 0x00C000;
    const int16_t box = addBox(0, 0, 1000, 500, 0, 0, 0, 0, 3000, red);
    const int16_t pen = addPen(green);
    auto dlg = open();
    dlg->resize(1200, 500);
    dlg->show();
    QTest::qWait(10);
    const QImage img = painted(*dlg);
    const QRect boxCell = cellRect(*dlg, gridRowOf(*dlg, box), g::ColColor);
    const QRect penCell = cellRect(*dlg, gridRowOf(*dlg, pen), g::ColColor);
    // Without this check the count of 0 green pixels below would also pass for a cell that is not
    // visible.
    ASSERT_FALSE(boxCell.isEmpty());
    // The box's swatch is a filled rectangle: its centre is red.
    EXPECT_EQ(img.pixelColor(boxCell.center()), QColor(255, 0, 0));
    EXPECT_EQ(pixelsNear(img, boxCell, green), 0);
    // The pen's swatch is a line of its colour across the middle, white above and below.
    EXPECT_GT(pixelsNear(img, penCell, green), 5);
    EXPECT_EQ(pixelsNear(img, penCell, red), 0);
    EXPECT_EQ(img.pixelColor(penCell.center().x(), penCell.top() + 2), QColor(Qt::white));
}

TEST_F(GridWindowTest, FontSamplesShowTheSizeInTheFontColourAndWhiteAsGrey) {
    const int32_t blue = 0xFF0000;
    const int16_t blueText = addText("青", blue);
    const int16_t whiteText = addText("白", 0xFFFFFF);
    auto dlg = open();
    dlg->resize(1200, 500);
    dlg->show();
    QTest::qWait(10);
    const QImage img = painted(*dlg);
    const QRect blueCell = cellRect(*dlg, gridRowOf(*dlg, blueText), g::ColFont);
    const QRect whiteCell = cellRect(*dlg, gridRowOf(*dlg, whiteText), g::ColFont);
    EXPECT_GT(pixelsNear(img, blueCell, blue, 60), 3);
    // Grey 200 with a tolerance of 25 accepts 175 to 225 in each channel, so the white background
    // at 255 is not counted as text.
    EXPECT_GT(pixelsNear(img, whiteCell, 200 + 256 * 200 + 65536 * 200, 25), 3)
        << "white text shows as light grey";
    EXPECT_EQ(pixelsNear(img, whiteCell, blue, 60), 0);
    // The text itself is shown in the figure's colour.
    const QRect textCell = cellRect(*dlg, gridRowOf(*dlg, blueText), g::ColText);
    EXPECT_GT(pixelsNear(img, textCell, blue, 60), 3);
}

TEST_F(GridWindowTest, ABillboardShowsItsPicture) {
    // A 40 × 20 picture: green, in the document's picture list.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    document::TextureData t;
    t.GazouData.redim(1, png.size());
    // GazouData is dimensioned from 1, so byte 0 of the PNG goes to element 1.
    for (int i = 0; i < png.size(); ++i) t.GazouData(i + 1) = static_cast<uint8_t>(png[i]);
    doc.TextureList.append(t);
    doc.TextureNum = 1;
    const int16_t bill = addBillboard(2000, 1, 0, 1600);
    // GazouNo also counts from 1 and picks the picture just appended.
    figureAt(bill).GazouNo = 1;
    auto dlg = open();
    dlg->resize(1200, 500);
    dlg->show();
    QTest::qWait(10);
    const int r = gridRowOf(*dlg, bill);
    // cellPicture takes the row without the heading rows but the column in the grid's own
    // numbering. Fitted into 200 × 30, a 40 × 20 picture is limited by the height and comes to
    // about 60 × 30, a ratio of 2; stretched to the cell it would be near 6.7.
    const QImage cell = dlg->cellPicture(r - g::kFixedRows, g::ColText, QSize(200, 30));
    ASSERT_FALSE(cell.isNull());
    EXPECT_NEAR(static_cast<double>(cell.width()) / cell.height(), 2.0, 0.2)
        << "the picture keeps its proportions";
    const QImage img = painted(*dlg);
    // 200 * 256 is green 200 with no red or blue, the picture's own fill colour.
    EXPECT_GT(pixelsNear(img, cellRect(*dlg, r, g::ColText), 200 * 256, 30), 20);
}

}  // namespace
}  // namespace plenova::dialogs
