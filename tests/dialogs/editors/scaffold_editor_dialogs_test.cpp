// The scaffold editor window and its two dialogs with their real widgets: the frame size
// lists, the lift grid (count, several cells at once, the jack row, a refused count), and the
// editor driven by mouse clicks, drags, keys and its buttons, closed by OK and by the close box.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <array>
#include <filesystem>
#include <memory>

#include "dialogs/editors/dlg_ashiba_dansu.h"
#include "dialogs/editors/dlg_ashiba_wl.h"
#include "dialogs/editors/elevation_picture.h"
#include "dialogs/editors/frm_ashiba.h"
#include "document/scaffold_tables.h"
#include "document/temp_folder.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

namespace fs = std::filesystem;

// `spans` spans of 1800 along +x, `lifts` lifts of 1700 on a 200 jack base, all frames.
document::AshibaData Scaffold(int spans, int lifts) {
    document::AshibaData a;
    a.PointNum = static_cast<int16_t>(spans);
    a.Dansu = static_cast<int16_t>(lifts);
    for (auto* v : {&a.X, &a.Y, &a.OutX, &a.OutY}) v->redim(0, spans);
    for (int k = 0; k <= spans; ++k) {
        a.X(k) = a.OutX(k) = 1800.0f * k;
        a.OutY(k) = -600;
    }
    a.DanH.redim(0, lifts);
    for (int k = 1; k <= lifts; ++k) a.DanH(k) = a.DanH(k - 1) + 1700 + (k == 1 ? 200 : 0);
    document::Resize_AshibaDanTable(a, 0);
    for (int k = 0; k <= lifts; ++k)
        for (int s = 1; s <= spans; ++s) a.setWaku(s, k, 1);
    return a;
}

TEST(ScaffoldFrameSizeDialog, SelectsHandedInValuesAndReturnsTheChoice) {
    struct Case {
        int16_t width, pitch;
        int widthIndex, pitchIndex;
    };
    for (const Case c : {Case{900, 1200, 2, 2}, Case{0, 1800, -1, 0}, Case{777, -1, 0, -1}}) {
        DlgAshibaWL d(nullptr, {600, 750, 900, 1200}, {1800, 1500, 1200, 900});
        d.sWidth = c.width;
        d.sPitch = c.pitch;
        d.show();
        EXPECT_EQ(d.combo(0)->currentIndex(), c.widthIndex) << c.width;
        EXPECT_EQ(d.combo(1)->currentIndex(), c.pitchIndex) << c.pitch;
        QTest::mouseClick(d.findChild<QPushButton*>("Command1_0"), Qt::LeftButton);
        EXPECT_EQ(d.Ok, -1);
        // A list left without a choice returns the value handed in (0 for mixed).
        EXPECT_EQ(d.sWidth,
                  c.widthIndex < 0 ? c.width : (std::array{600, 750, 900, 1200})[c.widthIndex]);
    }
    DlgAshibaWL d(nullptr, {600, 900}, {1800, 900});
    d.sWidth = 600;
    d.sPitch = 1800;
    d.show();
    d.combo(0)->setCurrentIndex(1);
    QTest::mouseClick(d.findChild<QPushButton*>("Command1_1"), Qt::LeftButton);
    EXPECT_EQ(d.Ok, 0);
    EXPECT_EQ(d.sWidth, 600);
}

class ScaffoldLiftDialog : public ::testing::Test {
  protected:
    document::AshibaData work = Scaffold(2, 10);
    testing::FakeUi ui;
};

TEST_F(ScaffoldLiftDialog, CountCellsAndJackRowThroughTheWidgets) {
    DlgAshibaDansu d(nullptr, work, ui);
    d.show();
    QTableWidget* grid = d.grid();
    ASSERT_EQ(grid->rowCount(), 11);
    EXPECT_EQ(grid->item(0, 0)->text(), "10段目");
    EXPECT_EQ(grid->item(0, 2)->text(), "17200");
    EXPECT_EQ(grid->item(10, 1)->text(), "200");

    // 12 lifts typed: two new lifts of 1700 on top.
    d.countBox()->setFocus();
    d.countBox()->selectAll();
    QTest::keyClicks(d.countBox(), "12");
    QTest::keyClick(d.countBox(), Qt::Key_Return);
    ASSERT_EQ(grid->rowCount(), 13);
    EXPECT_EQ(grid->item(0, 1)->text(), "1700");
    EXPECT_EQ(grid->item(0, 2)->text(), "20600");

    // Three height cells selected, one choice fills them all.
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 1, 2, 1), true);
    grid->item(1, 1)->setText("1450");
    for (int r : {0, 1, 2}) EXPECT_EQ(grid->item(r, 1)->text(), "1450") << r;
    EXPECT_EQ(grid->item(3, 1)->text(), "1700");

    // Unchecked jack: the row hides and every level drops by 200.
    const QString top = grid->item(0, 2)->text();
    QTest::mouseClick(d.jackCheck(), Qt::LeftButton);
    EXPECT_TRUE(grid->isRowHidden(12));
    EXPECT_EQ(grid->item(0, 2)->text().toDouble(), top.toDouble() - 200);

    // A count the record cannot hold is refused with the message; the text comes back.
    d.countBox()->setFocus();
    d.countBox()->selectAll();
    QTest::keyClicks(d.countBox(), "99999");
    QTest::keyClick(d.countBox(), Qt::Key_Return);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back(), "1～32767の間の値を入力してください。");
    EXPECT_EQ(d.countBox()->text(), "12");
    EXPECT_EQ(grid->rowCount(), 13);

    QTest::mouseClick(d.findChild<QPushButton*>("Command1_1"), Qt::LeftButton);
    EXPECT_EQ(d.DlgOkSw, -1);
    EXPECT_EQ(work.Dansu, 12);
    EXPECT_EQ(work.JackFlg, 1);
    EXPECT_FLOAT_EQ(work.DanH(12), 9 * 1700 + 3 * 1450);
    ASSERT_EQ(d.AshibaDanHeight.size(), 12u);
    EXPECT_FLOAT_EQ(d.AshibaDanHeight[11], 1450);
}

// Every height and level shows whole, also where the table's font is larger than the one its
// widths were measured in: no column is narrower than its numbers need (a cut "1700" reads as
// "170").
TEST_F(ScaffoldLiftDialog, ColumnsHoldTheirNumbers) {
    DlgAshibaDansu d(nullptr, work, ui);
    QTableWidget* grid = d.grid();
    QFont large = grid->font();
    large.setPixelSize(40);
    grid->setFont(large);
    d.show();
    QApplication::processEvents();
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QModelIndex i = grid->model()->index(r, c);
            if (c == 0) continue;  // the lift names
            EXPECT_GE(grid->columnWidth(c), grid->sizeHintForIndex(i).width())
                << r << " " << c << " " << i.data().toString().toStdString();
        }
    d.hide();  // as the dialog ends: its count box gives up the focus while it is whole
}

TEST_F(ScaffoldLiftDialog, MixedHeightsAndJackOptionStayUntouched) {
    const auto danH = work.DanH;
    DlgAshibaDansu d(nullptr, work, ui);
    d.WakuSetteiSw = -1;
    d.BaseSetteiSw = -1;
    d.show();
    EXPECT_EQ(d.jackCheck()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(d.grid()->item(0, 1)->text(), "");
    EXPECT_FALSE(d.grid()->isRowHidden(10));
    QTest::mouseClick(d.findChild<QPushButton*>("Command1_0"), Qt::LeftButton);
    EXPECT_EQ(d.DlgOkSw, 0);
    EXPECT_EQ(work.DanH, danH);
}

class ScaffoldEditorWindow : public ::testing::Test {
  protected:
    std::unique_ptr<FrmAshiba> Open() {
        FrmAshibaContext ctx;
        ctx.undoFolder = folder;
        ctx.names = {"足場", "東側"};
        auto f = std::make_unique<FrmAshiba>(nullptr, rec, ui, ctx);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }
    QPoint At(FrmAshiba& f, double x, double y) { return f.picture()->toWidget(x, y).toPoint(); }
    int UndoFiles() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".@@@") ++n;
        return n;
    }

    plenova::testing::TempFolder temp;
    fs::path folder{temp.path()};
    document::AshibaData rec = Scaffold(4, 3);
    testing::FakeUi ui;
};

TEST_F(ScaffoldEditorWindow, ClicksDragsUndoKeysAndOk) {
    auto f = Open();
    ElevationPicture* pict = f->picture();
    EXPECT_FALSE(pict->image().isNull());
    EXPECT_FALSE(f->findChild<QPushButton*>("cmdUndo_0")->isEnabled());

    // The preselected tool "開口": a click empties the cell.
    QTest::mouseClick(pict, Qt::LeftButton, {}, At(*f, 2700, 1000));
    EXPECT_EQ(rec.waku(2, 1), 0);
    EXPECT_TRUE(f->findChild<QPushButton*>("cmdUndo_0")->isEnabled());

    // "ｼｰﾄ有" and a drag over spans 3 and 4 of lifts 2 and 3.
    f->findChild<QRadioButton*>("Option1_3")->click();
    EXPECT_EQ(f->editor().tool(), "SheetOn");
    QTest::mousePress(pict, Qt::LeftButton, {}, At(*f, 3500, 1800));
    QMouseEvent move(QEvent::MouseMove, At(*f, 7300, 5500), pict->mapToGlobal(At(*f, 7300, 5500)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pict, &move);
    QTest::mouseRelease(pict, Qt::LeftButton, {}, At(*f, 7300, 5500));
    for (int s : {3, 4})
        for (int l : {2, 3}) EXPECT_EQ(rec.waku(s, l), 2) << s << "," << l;
    EXPECT_EQ(rec.waku(2, 2), 1);

    // Ctrl+Z twice, Ctrl+Y once.
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rec.waku(3, 2), 1);
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rec.waku(2, 1), 1);
    QTest::keyClick(f.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(rec.waku(2, 1), 0);
    EXPECT_EQ(rec.waku(3, 2), 1);
    // Ctrl with Shift is no undo key.
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rec.waku(2, 1), 0);
    // The window sees the keys before the name field's own undo.
    QTest::keyClick(f->nameCombo()->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rec.waku(2, 1), 1);
    QTest::keyClick(f->nameCombo()->lineEdit(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(rec.waku(2, 1), 0);
    EXPECT_GT(UndoFiles(), 0);

    // The foot option "布板付": the frames keep their heights.
    f->findChild<QRadioButton*>("OptionJB_1")->click();
    EXPECT_EQ(rec.JackFlg, 1);
    EXPECT_FLOAT_EQ(rec.DanH(3), 3 * 1700);

    f->nameCombo()->setEditText("東側");
    QTest::mouseClick(f->findChild<QPushButton*>("Command2_1"), Qt::LeftButton);
    EXPECT_EQ(f->DlgOkSw, -1);
    EXPECT_EQ(rec.Name, "東側");
    EXPECT_EQ(rec.SpanSyu(2), 3);
    ASSERT_EQ(rec.DanoNum, 1);  // the empty cell under a frame
    EXPECT_FLOAT_EQ(rec.DanoX1(1), 1800);
    EXPECT_EQ(UndoFiles(), 0);
}

TEST_F(ScaffoldEditorWindow, LiftButtonAndTheCloseBoxAsCancel) {
    auto f = Open();
    f->DlgOkSw = -1;  // a value left from an earlier opening
    struct TypeFiveLifts : FrmAshibaPorts {
        int execDialog(QDialog& d) override {
            auto& lifts = dynamic_cast<DlgAshibaDansu&>(d);
            lifts.load();
            lifts.countBox()->setText("5");
            lifts.ok();
            return int(QDialog::Accepted);
        }
    } ports;
    f->registerPorts(&ports);
    QTest::mouseClick(f->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_EQ(rec.Dansu, 5);
    EXPECT_FLOAT_EQ(rec.DanH(5), 200 + 5 * 1700);
    // The view now reaches above the new top lift.
    EXPECT_GT(std::max(f->picture()->window().top, f->picture()->window().bottom), rec.DanH(5));
    EXPECT_EQ(UndoFiles(), 1);
    f->close();
    EXPECT_EQ(f->DlgOkSw, 0);
    EXPECT_EQ(UndoFiles(), 0);
    EXPECT_EQ(rec.SpanSyu(1), 5);
}

TEST_F(ScaffoldEditorWindow, RightClickOnAFlightMovesOneEndOrDeletesIt) {
    rec.KaidanNum = 1;
    for (auto* v : {&rec.KaidanX1, &rec.KaidanX2, &rec.KaidanY1, &rec.KaidanY2}) v->redim(1, 1);
    rec.KaidanX2(1) = 1800;
    rec.KaidanY2(1) = 1900;
    auto f = Open();
    std::vector<QStringList> menus;
    int choose = 0;
    struct RecordMenus : FrmAshibaPorts {
        std::vector<QStringList>& menus;
        int& choose;
        RecordMenus(std::vector<QStringList>& m, int& c) : menus(m), choose(c) {}
        QAction* popupMenu(QMenu& menu, QPoint) override {
            QStringList items;
            for (QAction* a : menu.actions())
                if (!a->isSeparator()) items << a->text() + (a->isEnabled() ? "" : "-");
            menus.push_back(items);
            const auto actions = menu.actions();
            return actions.value(choose);
        }
    } ports(menus, choose);
    f->registerPorts(&ports);
    ElevationPicture* pict = f->picture();
    QTest::mouseClick(pict, Qt::RightButton, {}, At(*f, 6000, 4500));  // empty space
    EXPECT_TRUE(menus.empty());

    // The upper end: "単点移動", then the new end at point 2 on lift 2.
    QTest::mouseClick(pict, Qt::RightButton, {}, At(*f, 1800, 1900));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], (QStringList{"単点移動(&p)", "削除(&D)"}));
    QTest::mouseClick(pict, Qt::LeftButton, {}, At(*f, 3600, 3600));
    EXPECT_FLOAT_EQ(rec.KaidanX1(1), 0);
    EXPECT_FLOAT_EQ(rec.KaidanY1(1), 0);
    EXPECT_FLOAT_EQ(rec.KaidanX2(1), 3600);
    EXPECT_FLOAT_EQ(rec.KaidanY2(1), 3600);
    EXPECT_EQ(rec.waku(2, 2), 1);  // that press placed the end only

    // The middle of the stringer: no end picked, so only "削除" is offered; Yes deletes.
    choose = 2;
    QTest::mouseClick(pict, Qt::RightButton, {}, At(*f, 1800, 1800));
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[1], (QStringList{"単点移動(&p)-", "削除(&D)"}));
    EXPECT_EQ(ui.messages().back(), "階段を削除します。");
    EXPECT_EQ(rec.KaidanNum, 0);
}

}  // namespace
}  // namespace plenova::dialogs
