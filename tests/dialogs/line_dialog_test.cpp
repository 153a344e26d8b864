/*
 * Drives the line property dialog through its widgets, found by object name, and checks the value
 * struct it writes back. A test first alters the fixture's values, because the dialog reads them
 * when it is constructed, then edits widgets and ends with accept() or with Enter. Values carry a
 * switch, Sw, beside Value: -1 means the selection is mixed, 0 means one definite value. Refusals
 * are seen as messages collected by the fake UI, with the dialog result still not Accepted. The
 * last tests open the beam section list from inside the dialog and check that its panel follows
 * the shared section list.
 */
#include "dialogs/properties/line_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "dialogs/properties/beam_section_list_dialog.h"
#include "document/document.h"
#include "support/dialog_level_page.h"
#include "support/fake_ui.h"
#include "support/scripted_beam_detail.h"

namespace plenova::dialogs {
namespace {

using properties::DialogValue;

// One selected box-section line on a page with one level above the ground.
class LineDialogTest : public ::testing::Test, public DialogLevelPage {
  protected:
    LineDialogTest() : DialogLevelPage({{"1FL", 1000.f}}) {}
    void SetUp() override {
        // -1 stands for a selected line and 0 for the input defaults; the H-section cases below
        // give different results for the two.
        v.Identity.ComboSetSw = -1;
        v.Keijyo.Value = 0;
        v.Width.Value = 200;
        // Negative on purpose: the field must show 300, and OK returns 300 even though nobody
        // edits it.
        v.Thick.Value = -300;
        v.Level1.Lvl.Value = 100;
        v.Level2.Lvl.Value = 200;
        v.YaSyu.Value = 1;
        // The size of the middle preset button. The tests below tie the three buttons 0, 1 and 2
        // to 400, 800 and 2000.
        v.YaSize.Value = 800;
        v.Sunpou.Value = 0;
        v.Nagasa.Value = 5000;
        v.FontName.Value = "MS Gothic";
        v.FontSize.Value = 9;
    }
    template <class W>
    W* get(LineDialog& d, const QString& name) {
        W* w = d.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // The plain values, in namespace properties, not the dialog class of the same name. The dialog
    // writes its results into this object on OK, so it has to outlive every dialog built on it.
    properties::LineDialog v;
    ColourPalette palette = ColourPalette::Default();
    // Messages pile up here over all the dialogs of one test. Where an exact list is expected from
    // several dialogs, a test makes a FakeUi of its own for each.
    testing::FakeUi ui;
};

TEST_F(LineDialogTest, FilledValuesEditedAndReturned) {
    LineDialog d(v, context, palette, nullptr, &ui);
    EXPECT_EQ(d.windowTitle().toStdString(), "線分　形状・サイズ・色/3D レベルの設定");
    EXPECT_TRUE(get<QAbstractButton>(d, "OptionKeijyo_0")->isChecked());
    EXPECT_EQ(get<QLineEdit>(d, "TextThick")->text().toStdString(), "300");  // absolute
    EXPECT_EQ(get<QLabel>(d, "LabelFont_0")->text().toStdString(), "ﾌｫﾝﾄ:MS Gothic");
    EXPECT_EQ(get<QLabel>(d, "LabelFont_2")->text().toStdString(), "太字:×");
    EXPECT_TRUE(get<QAbstractButton>(d, "OptionYaSize_1")->isChecked());  // 800: " 中"
    get<QLineEdit>(d, "TextLvl_2")->setText("2500.5");
    auto* kai = get<QComboBox>(d, "ComboKai_2");
    // The entry is looked up by its data, not its row, so the order of the list does not matter to
    // the test.
    kai->setCurrentIndex(kai->findData(1));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // has to emit it to act as the user.
    emit kai->activated(kai->currentIndex());
    get<QAbstractButton>(d, "OptionKoguchi1_2")->click();
    get<QAbstractButton>(d, "OptionYa_3")->click();
    get<QAbstractButton>(d, "OptionYaSize_2")->click();
    get<QCheckBox>(d, "CheckSunpou")->click();
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages().empty());
    // Comparing the whole DialogValue also checks Sw: an edited field must come back as a definite
    // value, with Sw 0.
    EXPECT_EQ(v.Level2.Lvl, (DialogValue<float>{2500.5f, 0}));
    EXPECT_EQ(v.Level2.Kai.Value, 1);
    EXPECT_EQ(v.Koguchi1, (DialogValue<int16_t>{2, 0}));
    EXPECT_EQ(v.YaSyu, (DialogValue<int16_t>{3, 0}));
    // Button 2 was clicked, and the stored value is the size behind it, 2000, not the button's
    // number.
    EXPECT_EQ(v.YaSize, (DialogValue<int16_t>{2000, 0}));
    EXPECT_EQ(v.Sunpou, (DialogValue<int16_t>{1, 0}));
    EXPECT_FLOAT_EQ(v.Thick.Value, 300);
    EXPECT_FLOAT_EQ(v.Width.Value, 200);
}

TEST_F(LineDialogTest, FromThePropertyGridWithoutTheLevelTab) {
    v.Identity.ComboSetSw = 0;
    // All four level values are mixed, and together with GridLayout this is the state in which the
    // level tab is hidden.
    v.Level1.Kai.Sw = v.Level1.Lvl.Sw = v.Level2.Kai.Sw = v.Level2.Lvl.Sw = -1;
    v.GridLayout = true;
    LineDialog d(v, context, palette, nullptr, &ui);
    EXPECT_EQ(d.windowTitle().toStdString(), "線分　形状・サイズの設定");
    auto* tabs = d.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(tabs->isTabVisible(1));  // "3D レベル"
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_TRUE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->currentIndex(), 0);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // OK leaves the values of the hidden tab as they were: the level is still mixed, not
    // overwritten from a field nobody could see.
    EXPECT_TRUE(v.Level1.Lvl.mixed());
    // Only GridLayout changes for the second dialog, so the full title depends on that flag and
    // not on ComboSetSw, which is still 0.
    v.GridLayout = false;
    LineDialog own(v, context, palette, nullptr, &ui);
    EXPECT_EQ(own.windowTitle().toStdString(), "線分　形状・サイズ・色/3D レベルの設定");
}

TEST_F(LineDialogTest, TheTwoHSectionsAsShownAndReturned) {
    // Shapes 2 and 3 are the two H-sections. In elevation mode the buttons are swapped on opening
    // and swapped back on OK: value 2 checks button 3, yet 2 is returned. For input defaults a 3
    // is shown on button 2 and comes back as 2, so there the value really changes.
    struct Case {
        int16_t keijyo;
        int16_t comboSetSw;
        bool elevation;
        const char* button;  // the button chosen when the dialog opens
        int16_t returned;
    } cases[] = {
        {3, 0, false, "OptionKeijyo_2", 2},   // no turned H for input defaults
        {3, -1, false, "OptionKeijyo_3", 3},  // a selected turned H
        {2, -1, true, "OptionKeijyo_3", 2},   // the elevation shows the other H
        {3, -1, true, "OptionKeijyo_2", 3},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, since OK writes into the values and would otherwise change the
        // start of the next case.
        properties::LineDialog values = v;
        values.Keijyo.Value = c.keijyo;
        values.Identity.ComboSetSw = c.comboSetSw;
        properties::DialogContext ctx = context;
        ctx.elevationMode = c.elevation;
        LineDialog d(values, ctx, palette, nullptr, &ui);
        EXPECT_TRUE(get<QAbstractButton>(d, c.button)->isChecked()) << c.keijyo;
        // Nothing is clicked between opening and OK, so the returned shape shows the button
        // mapping alone.
        d.accept();
        EXPECT_EQ(values.Keijyo.Value, c.returned) << c.keijyo << " " << c.elevation;
    }
}

TEST_F(LineDialogTest, WidthLimitsForTypedAndUntouchedValues) {
    {
        properties::LineDialog values = v;
        LineDialog d(values, context, palette, nullptr, &ui);
        auto* width = get<QLineEdit>(d, "TextWidth");
        // One above the upper limit of 9999. setText does not emit textEdited, and the dialog
        // still has to treat the new text as typed.
        width->setText("10000");
        d.accept();
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0], "Ｂ(mm)は、1～9999の間の値を入力してください。");
        // A refused entry is replaced by the value that stood there before, so the field holds a
        // valid width again.
        EXPECT_EQ(width->text().toStdString(), "200");
    }
    v.Width.Value = 20000;  // the caller's value, not typed: kept
    LineDialog d(v, context, palette, nullptr, &ui);
    // OK checks only what was changed in the dialog. The untouched 20000 lies outside 1 to 9999
    // and still passes, unlike with Enter in the next test.
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(v.Width.Value, 20000);
}

// Enter is stricter than OK called directly: it checks the fields of the current tab even when
// they are untouched, and closes the dialog only if they pass.
TEST_F(LineDialogTest, EnterChecksTheFieldsOfTheTabShown) {
    const std::string widthMessage = "Ｂ(mm)は、1～9999の間の値を入力してください。";
    // Typed into the width and Enter pressed in it: one message, the text back, still open.
    {
        testing::FakeUi shown;
        properties::LineDialog values = v;
        LineDialog d(values, context, palette, nullptr, &shown);
        auto* width = get<QLineEdit>(d, "TextWidth");
        width->setText("10000");
        QTest::keyClick(width, Qt::Key_Return);
        // The full list is compared, so a second report of the same error would fail. That could
        // easily happen, as a QLineEdit reacts to Return itself with editingFinished while the
        // dialog handles the key too.
        EXPECT_EQ(shown.messages(), std::vector<std::string>{widthMessage});
        EXPECT_EQ(width->text().toStdString(), "200");
        EXPECT_NE(d.result(), QDialog::Accepted);
        QTest::keyClick(width, Qt::Key_Return);  // now within its range
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(values.Width.Value, 200);
    }
    // The caller's 20000 untouched: Enter on the shape tab checks it, on the colour tab not.
    v.Width.Value = 20000;
    {
        testing::FakeUi shown;
        properties::LineDialog values = v;
        LineDialog d(values, context, palette, nullptr, &shown);
        // Called directly because no field has been edited; the width is refused only for being on
        // the tab shown.
        d.enterPressed();
        EXPECT_EQ(shown.messages(), std::vector<std::string>{widthMessage});
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    {
        testing::FakeUi shown;
        properties::LineDialog values = v;
        // Opens on the colour tab. The width of 20000 is then out of sight, goes unchecked and is
        // returned unchanged.
        values.Tab = 2;
        LineDialog d(values, context, palette, nullptr, &shown);
        d.enterPressed();
        EXPECT_TRUE(shown.messages().empty());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(values.Width.Value, 20000);
    }
    // On the level tab the offsets are checked.
    {
        testing::FakeUi shown;
        properties::LineDialog values = v;
        values.Tab = 1;
        LineDialog d(values, context, palette, nullptr, &shown);
        auto* p2 = get<QLineEdit>(d, "TextLvl_2");
        p2->setText("1000000");
        // Key_Enter is the key of the number pad and Key_Return the main one; both must lead to
        // the same check.
        QTest::keyClick(p2, Qt::Key_Enter);
        // The width is still 20000 in this block, so a single message about P2 also shows that
        // Enter leaves the shape tab alone.
        EXPECT_EQ(shown.messages(), std::vector<std::string>{
                                        "P2ﾚﾍﾞﾙ(㎜)は、-999999～999999の間の値を入力してください。"});
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
}

TEST_F(LineDialogTest, ChoosingTheHSectionFillsDefaultsAndDropsTheArrows) {
    // Mixed values open as empty fields, and only empty fields receive a proposal when a shape is
    // chosen.
    v.Thick.Sw = v.SizeTf.Sw = v.SizeTw.Sw = -1;
    v.Keijyo.Value = 1;  // circular: no depth shown
    LineDialog d(v, context, palette, nullptr, &ui);
    EXPECT_TRUE(get<QLineEdit>(d, "TextThick")->isHidden());
    get<QAbstractButton>(d, "OptionKeijyo_2")->click();
    // With no default thickness set here the depth becomes 500, and 500 / 15 = 33.3 is cut to 33
    // for flange and web.
    EXPECT_EQ(get<QLineEdit>(d, "TextThick")->text().toStdString(), "500");
    EXPECT_EQ(get<QLineEdit>(d, "TextTf")->text().toStdString(), "33");
    EXPECT_EQ(get<QLineEdit>(d, "TextTw")->text().toStdString(), "33");
    d.accept();
    EXPECT_EQ(v.Keijyo, (DialogValue<int16_t>{2, 0}));
    // The proposals count as entered: they return with Sw 0 although the values were mixed before.
    EXPECT_EQ(v.Thick, (DialogValue<float>{500, 0}));
    EXPECT_EQ(v.SizeTf, (DialogValue<float>{33, 0}));
    EXPECT_EQ(v.YaSyu.Value, 0);  // an H-section has no arrows
}

// The depth an empty field proposes is the input default thickness (its absolute value), or
// 500 when that is 0; the flange and web follow it as H / 15, truncated.
TEST_F(LineDialogTest, ChosenShapeProposesTheInputDefaultThickness) {
    struct Case {
        float defaultThick;
        const char* h;
        // Expected for both flange and web. For example 250.5 / 15 = 16.7 gives 16, and -300 is
        // taken as 300, which gives 20.
        const char* tf;
    } cases[] = {{0, "500", "33"}, {-300, "300", "20"}, {250.5f, "250.5", "16"}};
    for (const Case& c : cases) {
        properties::LineDialog values = v;
        values.Thick.Sw = values.SizeTf.Sw = values.SizeTw.Sw = -1;
        // Starts from the circle so that the click below is a real change of shape; clicking a
        // button already checked would not be.
        values.Keijyo.Value = 1;
        values.DefaultThick = c.defaultThick;
        LineDialog d(values, context, palette, nullptr, &ui);
        get<QAbstractButton>(d, "OptionKeijyo_2")->click();
        EXPECT_EQ(get<QLineEdit>(d, "TextThick")->text().toStdString(), c.h) << c.defaultThick;
        EXPECT_EQ(get<QLineEdit>(d, "TextTf")->text().toStdString(), c.tf) << c.defaultThick;
        EXPECT_EQ(get<QLineEdit>(d, "TextTw")->text().toStdString(), c.tf) << c.defaultThick;
    }
}

TEST_F(LineDialogTest, ArrowSizeIsClampedAndMatchesItsPreset) {
    struct Case {
        const char* typed;
        const char* shown;
        int preset;  // the size button chosen, -1 none
    } cases[] = {{"9999", "9999", -1}, {"0", "1", -1}, {"400", "400", 0}, {"123", "123", -1}};
    for (const Case& c : cases) {
        properties::LineDialog values = v;
        LineDialog d(values, context, palette, nullptr, &ui);
        auto* size = get<QLineEdit>(d, "TextYaSize");
        size->setText(c.typed);
        // setText emits neither of these signals, so typing and leaving the field are imitated in
        // their natural order. The limit shows afterwards: "0" has become "1".
        emit size->textEdited(size->text());
        emit size->editingFinished();
        EXPECT_EQ(size->text().toStdString(), c.shown) << c.typed;
        // All three buttons are looked at because 800 opens with button 1 checked. After 123 none
        // may stay checked, although an exclusive group does not normally let go of its last
        // choice.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(get<QAbstractButton>(d, QString("OptionYaSize_%1").arg(i))->isChecked(),
                      i == c.preset)
                << c.typed << " " << i;
        d.accept();
        EXPECT_EQ(values.YaSize.Value, QString(c.shown).toInt()) << c.typed;
    }
    // No arrow: the size controls are off and the size is not read.
    LineDialog d(v, context, palette, nullptr, &ui);
    get<QAbstractButton>(d, "OptionYa_0")->click();
    // isEnabledTo also counts a disabled parent between the field and the dialog, so it does not
    // matter which of them is switched off.
    EXPECT_FALSE(get<QLineEdit>(d, "TextYaSize")->isEnabledTo(&d));
    get<QLineEdit>(d, "TextYaSize")->setText("50");
    d.accept();
    EXPECT_EQ(v.YaSyu, (DialogValue<int16_t>{0, 0}));
    EXPECT_EQ(v.YaSize.Value, 800);
}

TEST_F(LineDialogTest, MixedValuesStayMixed) {
    v.Sunpou.Sw = v.Keijyo.Sw = v.Level1.Lvl.Sw = v.YaSyu.Sw = v.FontName.Sw = -1;
    LineDialog d(v, context, palette, nullptr, &ui);
    EXPECT_EQ(get<QCheckBox>(d, "CheckSunpou")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(get<QLabel>(d, "LabelFont_0")->text().toStdString(), "ﾌｫﾝﾄ:");
    EXPECT_TRUE(get<QLineEdit>(d, "TextLvl_1")->text().isEmpty());
    d.accept();
    EXPECT_EQ(v.Sunpou.Sw, -1);
    EXPECT_EQ(v.Keijyo.Sw, -1);
    // A mixed level keeps both parts: the old 100 stays in Value and Sw remains -1, although the
    // field was shown empty.
    EXPECT_EQ(v.Level1.Lvl, (DialogValue<float>{100, -1}));
    EXPECT_EQ(v.YaSyu.Sw, -1);
}

// Presses "ﾘｽﾄ登録" and, inside the section list dialog it opens, stores a section named `name`
// as the detail of the first row does, then closes the list with OK or Cancel.
void AddSectionInListDialog(LineDialog& d, properties::HaikinHariDanmenList& sections,
                            const char* name, bool ok) {
    // Set only from within the timer's lambda. The check after the click then fails if the section
    // list never opened.
    bool seen = false;
    // Queued before the click, because the click does not return until the modal list closes. The
    // timer fires in that dialog's own event loop, where the list is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<BeamSectionListDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        seen = true;
        plenova::testing::ScriptedBeamDetail detail;
        list->registerPorts(&detail);
        // Takes the place of the detail dialog: it appends to the caller's list at once and
        // returns true for a stored section. Cancelling the list afterwards therefore has to
        // remove the entry again.
        detail.open = [&](int16_t setNo) {
            EXPECT_EQ(setNo, 1);
            properties::Haikin_HariDanmen e = properties::HaikinHariDefault();
            e.HariName = name;
            for (auto& section : e.Danmen) {
                section.B = 600;
                section.D = 900;
            }
            sections.Entries.push_back(e);
            return true;
        };
        list->detailClicked(1);
        if (ok)
            list->accept();
        else
            list->reject();
    });
    d.findChild<QPushButton*>("CommandDanmenList")->click();
    EXPECT_TRUE(seen);
}

TEST_F(LineDialogTest, TheBeamShapeOffersTheSectionListAndItsButtonRefillsIt) {
    // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after the
    // dialog.
    properties::HaikinHariDanmenList sections;
    v.Keijyo.Value = 4;
    v.YaSyu.Value = 1;
    LineDialog d(v, context, palette, nullptr, &ui);
    d.setBeamSections(&sections);
    EXPECT_TRUE(get<QAbstractButton>(d, "OptionKeijyo_4")->isChecked());
    // The beam shape is checked but its button is hidden, so it cannot be picked here. isVisibleTo
    // is needed because the dialog is never shown, and isVisible would be false for every widget.
    EXPECT_FALSE(get<QAbstractButton>(d, "OptionKeijyo_4")->isVisibleTo(&d));
    EXPECT_TRUE(get<QGroupBox>(d, "FrameHaikin")->isVisibleTo(&d));
    EXPECT_FALSE(get<QLineEdit>(d, "TextWidth")->isVisibleTo(&d));
    auto* combo = get<QComboBox>(d, "ComboDanmen");
    EXPECT_EQ(combo->count(), 0);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(get<QLabel>(d, "LabelDanmenHint")->isVisibleTo(&d));

    // With no section OK is refused.
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0],
              "梁配筋断面リストの登録がありません。梁配筋断面形状には、設定できません。");

    // A section stored in the list dialog but cancelled there: the panel stays empty.
    AddSectionInListDialog(d, sections, "G9", false);
    EXPECT_TRUE(sections.Entries.empty());
    EXPECT_EQ(combo->count(), 0);

    // Confirmed there: the panel lists it and offers its values.
    AddSectionInListDialog(d, sections, "G1", true);
    ASSERT_EQ(sections.Entries.size(), 1u);
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0).toStdString(), "G1(600×900)");
    EXPECT_EQ(combo->currentIndex(), 0);  // DanmenIndex 0 shows the first
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_FALSE(get<QLabel>(d, "LabelDanmenHint")->isVisibleTo(&d));
    get<QLineEdit>(d, "TextSTeiL_2")->setText("450");
    get<QComboBox>(d, "ComboAnkerType_3")->setCurrentIndex(2);
    get<QComboBox>(d, "ComboLO")->setCurrentIndex(1);
    // The same dialog that refused OK earlier accepts now, so a refusal must leave it usable.
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(v.Keijyo.Value, 4);
    EXPECT_EQ(v.YaSyu.Value, 0);  // no arrows on a beam
    // Section numbers count from 1: the first row of the combo is stored as 1, and 0 was the state
    // before a choice.
    EXPECT_EQ(d.beam.DanmenIndex.Value, 1);
    // Widget names count from 1 and the arrays from 0, so TextSTeiL_2 belongs to STeiL[1] and
    // ComboAnkerType_3 to AnkerType[2].
    EXPECT_FLOAT_EQ(d.beam.STeiL[1].Value, 450);
    EXPECT_FLOAT_EQ(d.beam.AnkerType[2].Value, 2);
    // The stored value is not the combo's index: row 1 of ComboLO stands for 3.
    EXPECT_EQ(d.beam.DanmenLO.Value, 3);
}

}  // namespace
}  // namespace plenova::dialogs
