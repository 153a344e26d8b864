/*
 * Drives the polyline and elevation sheet dialogs through their widgets and checks what they hand
 * back. A test fills a properties struct, builds the dialog on it, edits fields or grid cells,
 * then accepts or rejects and reads the struct or the page again. The fixture supplies a page with
 * two levels, the context and a FakeUi that collects messages instead of opening windows.
 * GoogleTest makes a new fixture for each test, so messages start empty, but loops inside one test
 * share the page and the messages and have to reset what they count or change.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "dialogs/properties/elevation_sheet_dialog.h"
#include "dialogs/properties/polyline_dialog.h"
#include "dialogs/properties/polyline_point_dialog.h"
#include "dialogs/properties/section_picture.h"
#include "dialogs/properties/whole_polyline_dialog.h"
#include "document/document.h"
#include "support/dialog_level_page.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// A missing widget is recorded under its object name and null is returned, since a function with a
// result cannot use ASSERT_NE.
template <class W>
W* Get(QWidget& d, const char* name) {
    W* w = d.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// A page with "1FL" at 0 and "2FL" at 3500.
struct PolylineDialogsTest : ::testing::Test, DialogLevelPage {
    // A polyline of `n` points along X, every level G.L. + 100·(i − 1).
    document::ZukeiData Polyline(int n) {
        // The arrays are parallel and get one entry per point in each pass. Polyline(3) gives X
        // 1000, 2000, 3000 and offsets 0, 100, 200, the same for the lower and the Top values. Kai
        // 0 is G.L., so the height Takasa equals the offset. Reading is 1-based: Lvl(3) is 200.
        document::ZukeiData z;
        z.Syu = document::ZukeiData::SyuPolyline;
        z.PointNum = n;
        for (int i = 1; i <= n; ++i) {
            z.X.append(1000.f * i);
            z.Y.append(0);
            z.Kai.append(0);
            z.Lvl.append(100.f * (i - 1));
            z.Takasa.append(100.f * (i - 1));
            z.TopKai.append(0);
            z.TopLvl.append(100.f * (i - 1));
            z.TopTakasa.append(100.f * (i - 1));
        }
        return z;
    }

    // Dialogs receive the palette and a pointer to ui; as members of the fixture both outlive the
    // dialogs, which are locals of the tests.
    ColourPalette palette = ColourPalette::Default();
    testing::FakeUi ui;
};

// Opens on an H-section with a negative thickness, tries the limits of the width, then switches to
// the round section and accepts. The caption of the level frame follows the section: aligned at
// the top for H, at the centre for round.
TEST_F(PolylineDialogsTest, SeveralPolylinesHSectionAndRangeChecks) {
    properties::PolylineDialog v;
    v.Identity.ComboSetSw = -1;
    v.Keijyo.Value = 2;  // H-sections
    v.Width.Value = 300;
    v.Thick.Value = -600;
    v.SizeTf.Value = 20;
    v.SizeTw.Value = 12;
    // The inner pairs are a value and its switch: level number 2 and offset 50, both with switch
    // 0, meaning not mixed.
    v.Level = {{2, 0}, {50, 0}};
    PolylineDialog d(v, context, palette, nullptr, &ui);
    auto* h = Get<QToolButton>(d, "OptionKeijyo_2");
    EXPECT_TRUE(h->isVisibleTo(&d));
    EXPECT_TRUE(h->isChecked());
    EXPECT_TRUE(Get<QLineEdit>(d, "TextTf")->isVisibleTo(&d));
    EXPECT_EQ(Get<QLineEdit>(d, "TextThick")->text(), "600");  // shown as an absolute value
    EXPECT_EQ(d.levelCaption().toStdString(), "上端合わせ(mm)_Lv1");
    auto* width = Get<QLineEdit>(d, "TextWidth");
    // Both limits belong to the range and an empty field passes; 0 and 100000 are one step
    // outside. Two refusals give the two messages counted below.
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"1", true}, {"99999", true}, {"0", false}, {"100000", false}, {"", true}};
    for (const auto& c : cases) {
        // Marks the present text as the one a refusal goes back to, so a refused try returns to
        // the text before it.
        RememberText(width);
        width->setText(c.typed);
        // The check is called directly, so the test needs neither a shown window nor a change of
        // focus.
        EXPECT_EQ(d.checkField(width), c.accepted) << c.typed;
    }
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0], "Ｂ(mm)は、1～99999の間の値を入力してください。");
    width->setText("250");
    QTest::mouseClick(Get<QToolButton>(d, "OptionKeijyo_1"), Qt::LeftButton);
    EXPECT_EQ(d.levelCaption().toStdString(), "芯合わせ(mm)_Lv1");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(v.Keijyo, (properties::DialogValue<int16_t>{1, 0}));
    EXPECT_FLOAT_EQ(v.Width.Value, 250);
    // The thickness was never edited, yet -600 comes back as 600: OK returns the absolute value
    // shown in the field.
    EXPECT_FLOAT_EQ(v.Thick.Value, 600);
    EXPECT_EQ(v.Level.Kai.Value, 2);
    EXPECT_FLOAT_EQ(v.Level.Lvl.Value, 50);
}

// Return in a field has to pass the field's check before it may close the dialog. The first press
// is refused and leaves the dialog open, the second closes it.
TEST_F(PolylineDialogsTest, EnterInARefusedFieldKeepsTheDialogOpen) {
    properties::PolylineDialog v;
    v.Identity.ComboSetSw = -1;
    v.Keijyo.Value = 0;
    v.Width.Value = 300;
    v.Thick.Value = 600;
    PolylineDialog d(v, context, palette, nullptr, &ui);
    auto* width = Get<QLineEdit>(d, "TextWidth");
    width->setText("100000");
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(ui.messages(),
              std::vector<std::string>{"Ｂ(mm)は、1～99999の間の値を入力してください。"});
    // The test calls no RememberText here: the 300 that comes back is the text the dialog kept
    // itself when it was filled.
    EXPECT_EQ(width->text().toStdString(), "300");
    // A QDialog that has not been closed yet reports 0, the same as Rejected, so the check can
    // rule out acceptance but not tell the two apart.
    EXPECT_NE(d.result(), QDialog::Accepted);
    width->setText("450");
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(v.Width.Value, 450);
}

TEST_F(PolylineDialogsTest, FromThePropertyGridShapeSizeAndColoursOnly) {
    properties::PolylineDialog v;
    v.Keijyo.Value = 0;
    v.Level.Kai.Sw = v.Level.Lvl.Sw = -1;
    // Shortens the window title and hides the level tab. A hidden tab keeps its index in a
    // QTabWidget, so tab 2 is the same tab in both layouts.
    v.GridLayout = true;
    PolylineDialog d(v, context, palette, nullptr, &ui);
    EXPECT_EQ(d.windowTitle().toStdString(), "折れ線　形状・サイズの設定");
    auto* tabs = d.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_FALSE(tabs->isTabVisible(1));  // "3D レベル"
    EXPECT_TRUE(tabs->isTabVisible(2));
    // Opened by the property command the dialog keeps its own caption and every tab.
    v.GridLayout = false;
    PolylineDialog own(v, context, palette, nullptr, &ui);
    EXPECT_EQ(own.windowTitle().toStdString(), "折れ線　形状・サイズ/3D レベルの設定");
    EXPECT_TRUE(own.findChild<QTabWidget*>()->isTabVisible(1));
}

TEST_F(PolylineDialogsTest, InputDefaultsHaveNoNameRowAndMixedLevelsStayMixed) {
    properties::PolylineDialog v;
    v.Keijyo.Value = 0;
    // Switch -1 marks a mixed value, one that differs among the objects. Accepting without
    // touching the fields has to leave it mixed, or all objects would get one level.
    v.Level.Kai.Sw = v.Level.Lvl.Sw = -1;
    PolylineDialog d(v, context, palette, nullptr, &ui);
    EXPECT_FALSE(Get<QComboBox>(d, "ComboName")->isVisibleTo(&d));
    EXPECT_FALSE(Get<QToolButton>(d, "OptionKeijyo_2")->isVisibleTo(&d));
    // No thickness was given, so the field proposes 500; the second dialog below shows that
    // DefaultThick 300 takes its place.
    EXPECT_EQ(Get<QLineEdit>(d, "TextThick")->text(), "500");  // a box needs a depth
    d.accept();
    EXPECT_TRUE(v.Level.Kai.mixed());
    EXPECT_TRUE(v.Level.Lvl.mixed());

    // The depth proposed is the input default thickness when there is one.
    properties::PolylineDialog thin;
    thin.Keijyo.Value = 0;
    thin.DefaultThick = 300;
    PolylineDialog d2(thin, context, palette, nullptr, &ui);
    EXPECT_EQ(Get<QLineEdit>(d2, "TextThick")->text(), "300");
}

// Checks the offsets of one segment at both limits and just beyond. The widget names count from 1
// and frameCaption from 0, so TextLvl_1 belongs to frameCaption(0), and that caption opens the
// message when the field refuses.
TEST_F(PolylineDialogsTest, SegmentDialogAcceptsItsLimitsAndNamesTheFrameWhenRefusing) {
    properties::PolylinePointDialog v;
    v.mode = properties::PolylinePointDialog::Mode::Segment;
    v.FrameCaption1 = "P2レベル(mm)_Lv1";
    v.FrameCaption2 = "P3レベル(mm)_Lv2";
    v.Level1 = {{1, 0}, {0, 0}};
    v.Level2 = {{2, 0}, {0, 0}};
    v.Thick = 150;
    // The round section adds the centre alignment in brackets to the caption given above.
    v.Keijyo = 1;
    PolylinePointDialog d(v, context, nullptr, &ui);
    EXPECT_EQ(d.windowTitle().toStdString(), "3D 折れ線　ライン毎のレベル設定");
    EXPECT_EQ(d.frameCaption(0).toStdString(), "P2レベル(mm)_Lv1-(芯合わせ)");
    auto* offset = Get<QLineEdit>(d, "TextLvl_1");
    for (const char* ok : {"99999", "-99999"}) {
        offset->setText(ok);
        EXPECT_TRUE(d.checkField(offset)) << ok;
    }
    // Taken after the loop, when the field holds -99999. The refused 100000 therefore falls back
    // to -99999, and that is the value OK hands back at the end.
    RememberText(offset);
    offset->setText("100000");
    EXPECT_FALSE(d.checkField(offset));
    EXPECT_EQ(offset->text(), "-99999");  // the remembered text is back
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0],
              "P2レベル(mm)_Lv1-(芯合わせ)は、-99999～99999の間の値を入力してください。");
    Get<QLineEdit>(d, "TextLvl_2")->setText("1200.5");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(v.Level1.Lvl.Value, -99999);
    EXPECT_FLOAT_EQ(v.Level2.Lvl.Value, 1200.5f);
    EXPECT_EQ(v.Level2.Kai.Value, 2);
}

// The level lists are hidden in the elevation mode and only positions are edited. OK must not
// write the hidden lists back as something else: level numbers 2 and 1 stay, while the first
// offset goes from 10 to -300.
TEST_F(PolylineDialogsTest, PointDialogInTheElevationModeKeepsTheLevelIndexes) {
    context.elevationMode = true;
    properties::PolylinePointDialog v;
    v.Caption = "P3 ポイントレベルの設定";
    v.EndVertex = true;
    v.Level1 = {{2, 0}, {10, 0}};
    v.Level2 = {{1, 0}, {20, 0}};
    v.Thick = 100;
    PolylinePointDialog d(v, context, nullptr, &ui);
    EXPECT_EQ(d.windowTitle().toStdString(), "P3 ポイントレベルの設定");
    EXPECT_EQ(d.picture(), "end/bar");
    EXPECT_FALSE(Get<QComboBox>(d, "ComboKai_1")->isVisibleTo(&d));
    // An end vertex suffixes only the side towards its neighbour.
    EXPECT_EQ(d.frameCaption(0).toStdString(), "位置1");
    EXPECT_EQ(d.frameCaption(1).toStdString(), "位置2-(上端合わせ)");
    Get<QLineEdit>(d, "TextLvl_1")->setText("-300");
    d.accept();
    EXPECT_EQ(v.Level1.Kai.Value, 2);
    EXPECT_EQ(v.Level2.Kai.Value, 1);
    EXPECT_FLOAT_EQ(v.Level1.Lvl.Value, -300);
}

// Qt's warnings about cell editors that the view no longer knows.
QStringList& EditorWarnings() {
    // A Qt message handler is a plain function pointer and cannot capture a list, so the warnings
    // are kept in a static one.
    static QStringList list;
    return list;
}
// Collects the one warning looked for. Other Qt messages are not passed on while this handler is
// installed.
void CatchEditorWarnings(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.contains(QStringLiteral("does not belong to this view"))) EditorWarnings() << text;
}

// A level chosen in the level column's list and an offset typed, each edit ended by a click on
// another cell or by Tab: the grid takes them and Qt never warns that an editor does not
// belong to the view.
TEST_F(PolylineDialogsTest, WholePolylineGridEditsEndWithoutEditorWarnings) {
    properties::WholePolylineDialog v;
    v.Identity.ComboSetSw = -1;
    v.Figure = Polyline(2);
    v.Keijyo.Value = 0;
    // Opens the dialog on the tab with the grid, so that the cells are visible and can be edited.
    v.Tab = 1;
    WholePolylineDialog d(v, context, palette, nullptr, &ui);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The list is static and may hold entries of an earlier run, for example when the tests are
    // repeated in one process.
    EditorWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(CatchEditorWarnings);
    QTableWidget* grid = d.grid();
    // Qt places cell editors inside the viewport. An editor that was closed may still exist until
    // Qt deletes it, so hidden ones are skipped. The search is repeated for each edit, because
    // each one opens its own editor.
    auto editor = [&]() -> QWidget* {
        for (QWidget* e : grid->viewport()->findChildren<QWidget*>())
            if (e->isVisible() && (qobject_cast<QComboBox*>(e) || qobject_cast<QLineEdit*>(e)))
                return e;
        return nullptr;
    };
    grid->setFocus();
    grid->setCurrentCell(1, 2);
    grid->editItem(grid->item(1, 2));
    auto* box = qobject_cast<QComboBox*>(editor());
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(box->findText("2FL(3500)"));
    // Clicking another cell takes the focus from the list, which ends the edit and stores the
    // chosen level.
    const QRect other = grid->visualItemRect(grid->item(2, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
    // Lets queued events run before the cell is read, so that whatever follows the end of the edit
    // has happened too.
    QApplication::processEvents();
    EXPECT_EQ(grid->item(1, 2)->text(), "2FL(3500)");
    grid->setCurrentCell(2, 3);
    grid->editItem(grid->item(2, 3));
    auto* line = qobject_cast<QLineEdit*>(editor());
    ASSERT_NE(line, nullptr);
    line->setText("40");
    QTest::keyClick(line, Qt::Key_Tab);
    QApplication::processEvents();
    // The third edit leaves a level list by Tab with nothing chosen, the remaining way out of an
    // editor.
    grid->setCurrentCell(3, 2);
    grid->editItem(grid->item(3, 2));
    box = qobject_cast<QComboBox*>(editor());
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    // The former handler returns before the results are compared, so later Qt messages take their
    // usual way.
    qInstallMessageHandler(previous);
    EXPECT_EQ(grid->item(2, 3)->text(), "40");
    EXPECT_TRUE(EditorWarnings().isEmpty()) << EditorWarnings().join("\n").toStdString();
}

// Row 0 is a heading, and point p has Lv1 in row 2p − 1 and Lv2 in row 2p. For three points that
// makes seven rows, with P2 in rows 3 and 4 and P3 in rows 5 and 6. Column 2 holds the level,
// column 3 the offset.
TEST_F(PolylineDialogsTest, WholePolylineGridEditsEveryPointLevel) {
    properties::WholePolylineDialog v;
    v.Identity.ComboSetSw = -1;
    v.Figure = Polyline(3);
    v.Keijyo.Value = 0;
    v.Width.Value = 200;
    v.Thick.Value = 150;
    v.Tab = 1;
    WholePolylineDialog d(v, context, palette, nullptr, &ui);
    QTableWidget* grid = d.grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 7);
    EXPECT_EQ(grid->item(1, 1)->text(), "Lv1");
    EXPECT_EQ(grid->item(6, 1)->text(), "Lv2");
    EXPECT_EQ(grid->item(3, 3)->text(), "100");
    grid->setCurrentCell(3, 3);
    // Row 3 belongs to P2, which has neighbours on both sides; row 6 belongs to the last point, so
    // the picture changes to that of an end.
    EXPECT_EQ(d.picture(), "middle: P2 P1 P3");
    grid->setCurrentCell(6, 3);
    EXPECT_EQ(d.picture().toStdString(), "end: P3 端 P2");
    // An offset outside the range becomes 0 after the message.
    grid->item(4, 3)->setText("1000000");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "-999999～999999の間の値を入力してください。");
    EXPECT_EQ(grid->item(4, 3)->text(), "0");
    grid->item(5, 2)->setText("2FL(3500)");
    grid->item(5, 3)->setText("25.5");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Row 4 is the Lv2 of P2 and so lands in TopLvl(2), with the 0 put in after the refusal.
    EXPECT_FLOAT_EQ(v.Figure.TopLvl(2), 0);
    EXPECT_EQ(v.Figure.Kai(3), 2);
    EXPECT_FLOAT_EQ(v.Figure.Lvl(3), 25.5f);
    // The height is worked out again from level and offset: 2FL at 3500 plus 25.5 gives 3525.5.
    EXPECT_FLOAT_EQ(v.Figure.Takasa(3), 3525.5f);
    EXPECT_FLOAT_EQ(v.Width.Value, 200);
}

TEST_F(PolylineDialogsTest, PastingIntoTheLevelColumnNeedsLevelEntries) {
    properties::WholePolylineDialog v;
    v.Figure = Polyline(3);
    WholePolylineDialog d(v, context, palette, nullptr, &ui);
    QTableWidget* grid = d.grid();
    grid->clearSelection();
    // The range is given as top, left, bottom, right. One selected cell serves as the corner where
    // the pasted block starts, so two rows of two columns reach row 2 and the offset column.
    grid->setRangeSelected({1, 2, 1, 2}, true);
    d.paste("G.L.\t5\r2FL(3500)\t6\r");
    EXPECT_EQ(grid->item(2, 2)->text(), "2FL(3500)");
    EXPECT_EQ(grid->item(2, 3)->text(), "6");
    const QString before = grid->item(3, 2)->text();
    grid->clearSelection();
    grid->setRangeSelected({3, 2, 3, 2}, true);
    d.paste("G.L.\nnonsense\r1FL(0)");  // the second row, "nonsense", is no level
    // The refusal is reported once for the whole paste, and the earlier valid paste gave no
    // message.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("貼り付けできません。"), std::string::npos);
    EXPECT_EQ(grid->item(3, 2)->text(), before);
    // Full-width digits in the offset column, one value filling a selection of three cells.
    grid->clearSelection();
    // A single value fills the whole selection. The full-width digits are converted, and the
    // fraction is written with two decimals: 12.50.
    grid->setRangeSelected({4, 3, 6, 3}, true);
    d.paste(QString::fromUtf8("１２．５"));
    for (int r = 4; r <= 6; ++r) EXPECT_EQ(grid->item(r, 3)->text(), "12.50") << r;
    // Copied rows are joined by a carriage return, with none after the last.
    EXPECT_EQ(d.copySelection().toStdString(), "12.50\r12.50\r12.50");
    // The level list itself is never cut.
    grid->clearSelection();
    grid->setRangeSelected({1, 2, 2, 2}, true);
    // Called directly, the cut of level cells is answered with a message and changes nothing; the
    // key in the next test stays silent instead.
    d.cutSelection();
    EXPECT_EQ(ui.messages().back(), "レベルリストは削除できません。");
    EXPECT_EQ(grid->item(1, 2)->text(), "G.L.");
}

// The grid menu's keys work on the grid without opening the menu: Ctrl+C copies, Ctrl+P
// pastes, Ctrl+X cuts offsets; in the level column, where the menu has no cut, Ctrl+X does
// nothing.
TEST_F(PolylineDialogsTest, TheGridMenuKeysWorkWithoutTheMenu) {
    properties::WholePolylineDialog v;
    v.Figure = Polyline(3);
    v.Tab = 1;
    WholePolylineDialog d(v, context, palette, nullptr, &ui);
    d.show();
    d.activateWindow();
    // The keys and the focus check need an active window, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTableWidget* grid = d.grid();
    grid->setFocus();
    // setCurrentCell may itself change the selection, so it comes first; the selection is then
    // cleared and set to exactly the range wanted.
    auto select = [grid](int r0, int c0, int r1, int c1) {
        grid->setCurrentCell(r0, c0);
        grid->clearSelection();
        grid->setRangeSelected({r0, c0, r1, c1}, true);
    };
    select(3, 3, 3, 3);  // P2 Lv1: 100
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "100");
    // Rows 5 and 6 are both levels of P3, at 200 each; the one copied value 100 replaces both.
    select(5, 3, 6, 3);
    QTest::keyClick(grid, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(grid->item(5, 3)->text(), "100");
    EXPECT_EQ(grid->item(6, 3)->text(), "100");
    EXPECT_EQ(QApplication::focusWidget(), grid);  // the paste leaves the focus in the grid
    // Rows another program here put on the clipboard end with a line feed alone: one row each.
    QGuiApplication::clipboard()->setText("250\n300\n");
    // Only row 3 is selected, yet both lines are pasted: 250 goes to row 3 and 300 to row 4.
    select(3, 3, 3, 3);
    QTest::keyClick(grid, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(grid->item(3, 3)->text(), "250");
    EXPECT_EQ(grid->item(4, 3)->text(), "300");
    select(1, 3, 1, 3);
    QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
    // A cut offset leaves the cell empty, not 0.
    EXPECT_EQ(grid->item(1, 3)->text(), "");
    select(1, 2, 2, 2);
    QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(grid->item(1, 2)->text(), "G.L.");
}

// The shape tab shows the picture of the chosen section beside its size fields: the circle's,
// the box's (on its side in the elevation mode), none for the H-section; it follows the buttons.
TEST_F(PolylineDialogsTest, WholePolylineShapeTabShowsThePictureOfTheChosenSection) {
    const struct {
        int shape;
        SectionShape picture;
    } cases[] = {{1, SectionShape::Circle}, {0, SectionShape::Box}, {2, SectionShape::None}};
    // Opens a dialog in both modes with each of the three sections, then goes through the sections
    // again by their buttons. This covers the picture shown at opening as well as the one after a
    // change.
    for (const bool elevation : {false, true}) {
        context.elevationMode = elevation;
        for (const auto& opened : cases) {
            properties::WholePolylineDialog v;
            v.Figure = Polyline(3);
            v.Keijyo.Value = static_cast<int16_t>(opened.shape);
            v.Tab = 0;
            WholePolylineDialog d(v, context, palette, nullptr, &ui);
            auto* picture = Get<SectionPicture>(d, "PictureSize");
            ASSERT_NE(picture, nullptr);
            // Checked before any click, so the picture has to be set when the dialog is filled,
            // not just by the buttons.
            EXPECT_EQ(picture->shape(), opened.picture);
            // The clicks follow one another on the same dialog, so leftovers of the previous
            // section, such as the turned box, would show up.
            for (const auto& chosen : cases) {
                SCOPED_TRACE(::testing::Message() << "elevation " << elevation << ", opened as "
                                                  << opened.shape << ", then " << chosen.shape);
                auto* button =
                    Get<QToolButton>(d, ("OptionKeijyo_" + std::to_string(chosen.shape)).c_str());
                ASSERT_NE(button, nullptr);
                if (button->isHidden()) continue;  // the H button of a round or box polyline
                button->click();
                EXPECT_EQ(picture->shape(), chosen.picture);
                // The dialog is never shown, so isVisible would be false for all its widgets;
                // isVisibleTo asks whether the picture would appear if the dialog did.
                EXPECT_EQ(picture->isVisibleTo(&d), chosen.picture != SectionShape::None);
                EXPECT_EQ(picture->elevation(), elevation && chosen.picture == SectionShape::Box);
            }
        }
    }
}

// No figure is given here, so there are no points to list and no grid is made. Accepting has to
// cope with the missing grid and leave the figure as it was.
TEST_F(PolylineDialogsTest, WholePolylineForInputDefaultsShowsOnlyTheShape) {
    properties::WholePolylineDialog v;
    v.Keijyo.Value = 1;
    v.Width.Value = 48.6f;
    WholePolylineDialog d(v, context, palette, nullptr, &ui);
    EXPECT_EQ(d.grid(), nullptr);
    const properties::WholePolylineDialog before = v;
    d.accept();
    EXPECT_EQ(v.Figure, before.Figure);
    EXPECT_FLOAT_EQ(v.Width.Value, 48.6f);
}

// Another sheet's name is warned about when the name box is left, and OK then takes it and
// closes; OK reached without leaving the box warns once as well.
TEST_F(PolylineDialogsTest, ElevationSheetWarnsOfAnotherSheetsNameAndOkTakesIt) {
    // One round leaves the name box before OK, the other goes straight to OK. Both must end with
    // exactly one message and the duplicate name taken, so OK does not repeat a warning already
    // given.
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "name box left" : "OK straight from the name box");
        // Both rounds write to the same FakeUi; without clearing, the second would also find the
        // first one's message.
        ui.log.clear();
        properties::ElevationSheetDialog v;
        v.Name = {"北面", 0};
        v.OtherNames = {"南面", "東面"};
        ElevationSheetDialog d(v, context, nullptr, &ui);
        Get<QLineEdit>(d, "TextName")->setText("南面");
        if (left) EXPECT_FALSE(d.nameLeft());
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(v.Name.Value, "南面");
        EXPECT_EQ(ui.messages(),
                  std::vector<std::string>{
                      "他に同じ名称の立面図があります。\n別の名称を入力してください。"});
    }
}

TEST_F(PolylineDialogsTest, ElevationSheetChecksItsOffsetAndPassesTheCategory) {
    properties::ElevationSheetDialog v;
    v.Level = {{1, 0}, {0, 0}};
    v.Name = {"北面", 0};
    v.BuiBunrui = {99, 0};  // no such category value
    v.OtherNames = {"南面", "東面"};
    ElevationSheetDialog d(v, context, nullptr, &ui);
    EXPECT_EQ(d.windowTitle().toStdString(), "立面図プロパティ");
    // The unknown category 99 has already become 0 when the dialog is built, before anything is
    // accepted.
    EXPECT_EQ(v.BuiBunrui.Value, 0);
    auto* name = Get<QLineEdit>(d, "TextName");
    name->setText("西面");
    auto* offset = Get<QLineEdit>(d, "TextLvl");
    offset->setText("100000");
    EXPECT_FALSE(d.offsetLeft());
    EXPECT_EQ(ui.messages().back(), "設置ﾚﾍﾞﾙ(㎜)は、-99999～99999の間の値を入力してください。");
    offset->setText("99999");
    auto* level = Get<QComboBox>(d, "ComboKai");
    // Entries are looked up by the level number stored as their data, since their position in the
    // list need not match the number.
    level->setCurrentIndex(level->findData(2));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(v.Name.Value, "西面");
    EXPECT_EQ(v.Level.Kai.Value, 2);
    EXPECT_FLOAT_EQ(v.Level.Lvl.Value, 99999);
}

// In the elevation mode the sheet shown on the current page takes a name, base level or
// offset as soon as it is entered, and keeps them when the dialog is then cancelled; a name
// another sheet has stays out of the record. Outside the elevation mode nothing is written.
TEST_F(PolylineDialogsTest, ElevationSheetAppliesChangesAtOnceInTheElevationMode) {
    for (const bool elevation : {true, false}) {
        SCOPED_TRACE(elevation ? "elevation mode" : "plan mode");
        // The page belongs to the fixture and the elevation round changes it, so name, sheet and
        // count are set up again at the start of each round.
        document::PageData& page = doc.curPage();
        page.PageName = "北面";
        page.Rt = {};
        document::RitsumenData sheet;
        sheet.Name = "北面";
        sheet.Kai = 1;
        sheet.Lvl = 0;
        page.Rt.append(sheet);
        page.RtCount = 1;
        // Built here instead of using the fixture's context, so that each round has its own mode
        // on the same document.
        properties::DialogContext c{&doc, elevation};
        properties::ElevationSheetDialog v;
        v.Level = {{1, 0}, {0, 0}};
        v.Name = {"北面", 0};
        v.OtherNames = {"南面"};
        ElevationSheetDialog d(v, c, nullptr, &ui);
        int repaints = 0;
        QObject::connect(&d, &ElevationSheetDialog::repaintRequested, [&] { ++repaints; });
        EXPECT_EQ(repaints, 0) << "filling applies nothing";

        auto* name = Get<QLineEdit>(d, "TextName");
        name->setText("南面");
        // The duplicate name is refused when the box is left: neither the record nor the page name
        // takes it, and it adds nothing to the repaint count.
        EXPECT_FALSE(d.nameLeft());
        EXPECT_EQ(page.Rt(1).Name, "北面") << "another sheet's name is not taken";
        EXPECT_EQ(page.PageName, "北面");

        name->setText("西面");
        EXPECT_TRUE(d.nameLeft());
        auto* offset = Get<QLineEdit>(d, "TextLvl");
        offset->setText("250");
        EXPECT_TRUE(d.offsetLeft());
        auto* level = Get<QComboBox>(d, "ComboKai");
        level->setCurrentIndex(level->findData(2));
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit level->activated(level->currentIndex());
        // Cancelling does not undo what was applied: in the elevation mode the page keeps the new
        // name, offset and level, in the plan mode it still has the old ones.
        d.reject();
        EXPECT_EQ(page.Rt(1).Name, elevation ? "西面" : "北面");
        EXPECT_EQ(page.PageName, elevation ? "西面" : "北面") << "the page tab shows the name";
        EXPECT_FLOAT_EQ(page.Rt(1).Lvl, elevation ? 250.f : 0.f);
        EXPECT_EQ(page.Rt(1).Kai, elevation ? 2 : 1);
        // One repaint each for the accepted name, the offset and the level makes three; the plan
        // mode asks for none.
        EXPECT_EQ(repaints, elevation ? 3 : 0);
    }
}

}  // namespace
}  // namespace plenova::dialogs
