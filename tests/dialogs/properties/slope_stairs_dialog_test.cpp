/*
 * Drives the slope and stairs property dialogs through their widgets and checks the value structs
 * they hand back. The tests fill v, build a dialog on it and edit fields found by object name;
 * after accept() the results are read from that same struct, while reject() has to leave it alone.
 * DialogLevelPage supplies the context, and elevation mode is set in it before the dialog is
 * built. A Sw of -1 marks a mixed value, which shows empty and has to come back mixed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "dialogs/properties/slope_dialog.h"
#include "dialogs/properties/stairs_dialog.h"
#include "document/document.h"
#include "support/dialog_level_page.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

template <class W>
W* Get(QWidget& d, const char* name) {
    // The search goes through all descendants, so fields on a tab that is not in front are found
    // too. A widget with the right name but another type counts as missing.
    W* w = d.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void Choose(QComboBox* box, int data) {
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so it
    // is sent by hand. Data that is not in the list gives index -1 and clears the selection.
    box->setCurrentIndex(box->findData(data));
    emit box->activated(box->currentIndex());
}

struct SlopeDialogTest : ::testing::Test, DialogLevelPage {
    SlopeDialogTest() {
        v.Bottom = {{1, 0}, {0, 0}};
        v.SlopeStart = {{1, 0}, {100, 0}};
        // 250.5, like the ratio 0.5, is exact in binary, so its text and the exact comparisons
        // below do not depend on float rounding.
        v.SlopeEnd = {{2, 0}, {250.5f, 0}};
        v.Ratio = {0.5f, 0};
    }
    properties::SlopeDialog v;
};

TEST_F(SlopeDialogTest, FilledBothTabsAndConfirmedOnTheRatioTab) {
    SlopeDialog d(v, context, nullptr);
    EXPECT_EQ(d.windowTitle().toStdString(), "勾配設定");
    // No close box: no frame from the window manager, a caption of its own; OK and ｷｬﾝｾﾙ end it.
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_NE(d.findChild<QWidget*>("CaptionStrip"), nullptr);
    // The start height stands on both tabs, in Text1_0 and Text1_2. A whole height shows without
    // decimals, 250.5 with two places.
    EXPECT_EQ(Get<QLineEdit>(d, "Text1_0")->text(), "100");
    EXPECT_EQ(Get<QLineEdit>(d, "Text1_2")->text(), "100");
    EXPECT_EQ(Get<QLineEdit>(d, "Text1_1")->text(), "250.50");
    EXPECT_EQ(Get<QLineEdit>(d, "Text1_3")->text(), "0.50");
    EXPECT_EQ(d.picture(), "slope");
    // Z1 chosen on the ratio tab shows on the first tab too.
    Choose(Get<QComboBox>(d, "Combo1_3"), 2);
    EXPECT_EQ(Get<QComboBox>(d, "Combo1_1")->currentData().toInt(), 2);
    d.findChild<QTabWidget*>()->setCurrentIndex(1);
    // Three places typed where the field first showed two: the result must be the full -0.125, not
    // a value cut to the display format.
    Get<QLineEdit>(d, "Text1_3")->setText("-0.125");
    Get<QLineEdit>(d, "Text1_2")->setText("300");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(v.Tab, 1);
    EXPECT_EQ(v.Ratio, (properties::DialogValue<float>{-0.125f, 0}));
    EXPECT_EQ(v.SlopeStart.Kai.Value, 2);
    EXPECT_FLOAT_EQ(v.SlopeStart.Lvl.Value, 300);
    EXPECT_FALSE(v.RemoveSlope);
    EXPECT_EQ(v.ThickCheck, 0);
}

TEST_F(SlopeDialogTest, MixedValuesStartEmptyAndStayMixed) {
    v.Bottom.Kai.Sw = v.Bottom.Lvl.Sw = -1;
    v.ThickCheck = 2;
    v.Thick.Sw = -1;
    SlopeDialog d(v, context, nullptr);
    EXPECT_EQ(Get<QComboBox>(d, "Combo1_0")->currentIndex(), -1);
    EXPECT_TRUE(Get<QLineEdit>(d, "Text1_4")->text().isEmpty());
    // ThickCheck uses 1 for ticked and 2 for mixed, while Qt::CheckState has PartiallyChecked as 1
    // and Checked as 2. The numbers have to be translated, not cast.
    EXPECT_EQ(Get<QCheckBox>(d, "Check1")->checkState(), Qt::PartiallyChecked);
    d.accept();
    EXPECT_TRUE(v.Bottom.Kai.mixed());
    EXPECT_TRUE(v.Bottom.Lvl.mixed());
    EXPECT_EQ(v.ThickCheck, 2);
    EXPECT_TRUE(v.Thick.mixed());
}

TEST_F(SlopeDialogTest, NoSlopeClearsAndDisablesTheThicknessAndBringsThePicturesBack) {
    v.ThickCheck = 1;
    v.Thick = {150, 0};
    SlopeDialog d(v, context, nullptr);
    auto* thick = Get<QCheckBox>(d, "Check1");
    auto* none = Get<QCheckBox>(d, "Check2");
    auto* z1 = Get<QLabel>(d, "LabelZ1_1");
    EXPECT_EQ(z1->text().toStdString(), "Z1 (mm)");
    EXPECT_EQ(d.picture(), "thick");
    EXPECT_TRUE(Get<QLineEdit>(d, "Text2")->isEnabled());
    EXPECT_FALSE(Get<QComboBox>(d, "Combo1_0")->isEnabled());  // the bottom follows T
    none->click();
    EXPECT_FALSE(thick->isChecked());
    EXPECT_FALSE(thick->isEnabled());
    EXPECT_FALSE(Get<QLineEdit>(d, "Text1_3")->isEnabled());
    EXPECT_EQ(d.picture(), "flat");
    EXPECT_EQ(z1->text().toStdString(), "Lv1(mm)");
    // Taking the tick back enables the thickness box again but does not tick it, so the picture is
    // the plain slope and not the "thick" one from the start. Label texts are compared exactly,
    // down to the space before the bracket.
    none->click();
    EXPECT_EQ(d.picture(), "slope");
    EXPECT_EQ(z1->text().toStdString(), "Z1(mm)");
    EXPECT_TRUE(thick->isEnabled());
    none->click();
    d.accept();
    EXPECT_TRUE(v.RemoveSlope);
    EXPECT_EQ(v.ThickCheck, 0);
}

TEST_F(SlopeDialogTest, ElevationModeShowsNoLevelListAndCancelKeepsTheValues) {
    context.elevationMode = true;
    const properties::SlopeDialog before = v;
    SlopeDialog d(v, context, nullptr);
    EXPECT_EQ(d.windowTitle().toStdString(), "傾き設定");
    // The dialog is never shown, so isVisible() would be false for every widget. isVisibleTo asks
    // whether the list would appear if the dialog were shown.
    for (const char* n : {"Combo1_0", "Combo1_1", "Combo1_2", "Combo1_3"})
        EXPECT_FALSE(Get<QComboBox>(d, n)->isVisibleTo(&d)) << n;
    Get<QLineEdit>(d, "Text1_1")->setText("999");
    d.reject();
    EXPECT_EQ(v, before);
}

struct StairsDialogTest : ::testing::Test, DialogLevelPage {
    StairsDialogTest() {
        v.Length.Value = 3000;
        v.BuiName.Value = "階段";
        v.Kozo.Value = 1;
        v.SasaraB.Value = 100;
        v.T.Value = 200;
        v.SetLCr.Value = 0xFF;
        v.SetPCr.Value = 0xFF00;
    }
    properties::StairsDialog v;
    ColourPalette palette = ColourPalette::Default();
    testing::FakeUi ui;
};

TEST_F(StairsDialogTest, FlatNewStairsGetATopOffsetAndStepsFromTheirLength) {
    // Both edges on level 0 + 0 and no steps yet.
    StairsDialog d(v, context, palette, nullptr, &ui);
    EXPECT_EQ(d.windowTitle().toStdString(), "階段(スロープ)情報設定");
    EXPECT_EQ(Get<QLineEdit>(d, "Text1_3")->text(), "3000");
    EXPECT_TRUE(Get<QRadioButton>(d, "Option1_1")->isChecked());  // no steps: a slope
    QTest::mouseClick(Get<QRadioButton>(d, "Option1_0"), Qt::LeftButton);
    // 12 steps make 13 rises: 3000 / 13 = 230.77, while the 3000 mm length gives 12 treads of 250.
    EXPECT_EQ(Get<QLineEdit>(d, "Text1_0")->text(), "12");
    EXPECT_EQ(d.riseAndTread().toStdString(), "蹴上:230.77 / 踏面:250.00(mm)");
    // Up to 2FL instead: 3500 mm in 13 rises.
    Choose(Get<QComboBox>(d, "Combo1_3"), 2);
    // setText emits no editingFinished, so the rise has to follow the field's current text: 3500 /
    // 13 = 269.23. The tread stays, as the length has not changed.
    Get<QLineEdit>(d, "Text1_3")->setText("0");
    EXPECT_EQ(d.riseAndTread().toStdString(), "蹴上:269.23 / 踏面:250.00(mm)");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(v.DanNum, (properties::DialogValue<int16_t>{12, 0}));
    EXPECT_FLOAT_EQ(v.SasaraB.Value, 100);
    // The thickness belongs to the slope form only, so stairs with steps hand back 0 although v
    // started with 200. The slope test below shows the reverse: the thickness is kept and the step
    // count is 0.
    EXPECT_FLOAT_EQ(v.T.Value, 0);
    EXPECT_EQ(v.Upper.Kai, (properties::DialogValue<int16_t>{2, 0}));
    EXPECT_FLOAT_EQ(v.Upper.Lvl.Value, 0);
    EXPECT_EQ(v.Kozo.Value, 1);
}

TEST_F(StairsDialogTest, ASlopeNeedsAThickness) {
    StairsDialog d(v, context, palette, nullptr, &ui);
    auto* t = Get<QLineEdit>(d, "Text1_4");
    EXPECT_EQ(t->text(), "200");
    t->clear();
    d.accept();
    // A refused accept() leaves the dialog usable, so the same one can be corrected and accepted
    // further down.
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "スロープ厚を入力してください。");
    t->setText("180");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(v.T.Value, 180);
    EXPECT_EQ(v.DanNum.Value, 0);
}

TEST_F(StairsDialogTest, FieldsRoundToWholeNumbersAndZeroShowsEmpty) {
    v.DanNum.Value = 10;
    StairsDialog d(v, context, palette, nullptr, &ui);
    auto* steps = Get<QLineEdit>(d, "Text1_0");
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"0", ""}, {"7.6", "8"}, {"-2.4", "-2"}, {"15", "15"}};
    // The signal is sent by hand because setText does not emit it, and the rounding is expected
    // there. 7.6 to 8 rules out cutting off the fraction, -2.4 to -2 rules out rounding down, and
    // 0 leaves the field empty.
    for (const auto& c : cases) {
        steps->setText(c.typed);
        emit steps->editingFinished();
        EXPECT_EQ(steps->text().toStdString(), c.shown) << c.typed;
    }
}

// A field left as it was filled hands back the value it was filled from, also one with a
// fraction set elsewhere (the object grid takes 1234.56) and passed through on the way; only
// what is typed is rounded to whole millimetres.
TEST_F(StairsDialogTest, UntouchedFieldsHandBackTheirValuesUnrounded) {
    // The three fractions would change if they were rounded on filling or on accept, so they
    // reveal any rounding of a field nobody typed into.
    v.DanNum.Value = 10;
    v.SasaraB.Value = 100.4f;
    v.Lower.Lvl.Value = 1234.56f;
    v.Upper.Lvl.Value = 4321.37f;
    const struct {
        const char* what;
        const char* field;  // passed through (left) or typed into
        const char* typed;  // none: only passed through
        float lower, upper, stringer;
    } cases[] = {
        {"untouched", nullptr, nullptr, 1234.56f, 4321.37f, 100.4f},
        {"lower passed through", "Text1_2", nullptr, 1234.56f, 4321.37f, 100.4f},
        {"stringer passed through", "Text1_1", nullptr, 1234.56f, 4321.37f, 100.4f},
        {"lower typed", "Text1_2", "1234.4", 1234, 4321.37f, 100.4f},
        {"lower typed as shown", "Text1_2", "1234.56", 1235, 4321.37f, 100.4f},
        {"stringer typed", "Text1_1", "99.6", 1234.56f, 4321.37f, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on its own copy, since accept() writes into the struct and would
        // otherwise feed one case's results to the next.
        properties::StairsDialog values = v;
        StairsDialog d(values, context, palette, nullptr, &ui);
        EXPECT_EQ(Get<QLineEdit>(d, "Text1_2")->text(), "1234.56");
        if (c.field) {
            auto* f = Get<QLineEdit>(d, c.field);
            if (c.typed) {
                // Clearing and typing key by key counts as an edit even when the final text equals
                // the filled one: 1234.56 typed again becomes 1235. Comparing the texts at the end
                // is therefore not enough to tell an untouched field.
                f->clear();
                QTest::keyClicks(f, c.typed);
            }
            // Sent without typing, this stands for passing through the field, which must not round
            // it.
            emit f->editingFinished();
        }
        d.accept();
        ASSERT_EQ(d.result(), QDialog::Accepted);
        // Exact comparison on purpose: an untouched field has to return the very same float.
        EXPECT_EQ(values.Lower.Lvl.Value, c.lower);
        EXPECT_EQ(values.Upper.Lvl.Value, c.upper);
        EXPECT_EQ(values.SasaraB.Value, c.stringer);
        EXPECT_EQ(values.DanNum, v.DanNum);
    }
}

TEST_F(StairsDialogTest, MixedValuesStartEmptyAndStayMixed) {
    v.DanNum.Value = 12;
    v.Upper.Kai.Sw = v.Upper.Lvl.Sw = -1;
    v.HumiitaOnlySw.Sw = -1;
    StairsDialog d(v, context, palette, nullptr, &ui);
    EXPECT_EQ(Get<QComboBox>(d, "Combo1_3")->currentIndex(), -1);
    EXPECT_TRUE(Get<QLineEdit>(d, "Text1_3")->text().isEmpty());
    EXPECT_EQ(Get<QCheckBox>(d, "Check1")->checkState(), Qt::PartiallyChecked);
    // With the upper level and offset mixed there is no single height to divide, so no rise or
    // tread is shown even though the step count is known.
    EXPECT_TRUE(d.riseAndTread().isEmpty());
    d.accept();
    EXPECT_TRUE(v.Upper.Kai.mixed());
    EXPECT_TRUE(v.Upper.Lvl.mixed());
    EXPECT_TRUE(v.HumiitaOnlySw.mixed());
    // The step count was uniform at the start and must not become mixed along with its neighbours.
    EXPECT_FALSE(v.DanNum.mixed());
}

}  // namespace
}  // namespace plenova::dialogs
