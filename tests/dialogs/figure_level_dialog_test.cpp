/*
 * Each test fills the values `v`, opens FigureLevelDialog on it, works the child widgets found by
 * object name, confirms, and reads the outcome back from `v`, which the dialog writes to directly.
 * A value travels as a pair: `Value`, and `Sw`, which is 0 when settled and -1 when the selected
 * figures differ. FakeUi records the messages instead of showing them, so a refusal can be checked
 * by its text. The tests cover plain editing, mixed selections, shape changes, field limits,
 * Enter, and the restricted and elevation variants.
 */
#include "dialogs/properties/figure_level_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "document/document.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// A page with two levels above the ground ("1FL" at 0 and "2FL" at 3500) and one box's values.
class FigureLevelDialogTest : public ::testing::Test {
  protected:
    // Runs before every test on a fresh fixture, so a test may change `v` or `context` freely.
    // Level1 feeds the lower offset (Text1_0) and Level2 the upper one (Text1_1).
    void SetUp() override {
        doc = document::NewDocument(40000, 30000);
        doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
        document::PageData& page = doc.DocPages(1);
        page.KaiCount = 2;
        // The array has to reach index 2 before the lines below write Kai(1) and Kai(2); KaiCount
        // is set separately and does not size it.
        page.Kai.redimPreserve(2, 0);
        page.Kai(1).KaiName = "1FL";
        page.Kai(2).KaiName = "2FL";
        page.Kai(2).Takasa = 3500;
        context.doc = &doc;
        v.Level1.Kai.Value = 1;
        v.Level1.Lvl.Value = 0;
        v.Level2.Kai.Value = 1;
        v.Level2.Lvl.Value = 1000;
        v.SizeX.Value = 2000;
        v.SizeY.Value = 500.5f;
        // 2 is the box (Option2_0); the tests below also use 3 for the H-section (Option2_2) and 0
        // for no settled shape.
        v.CircleBoxFlg = 2;
        v.Colours.LineCr.Value = 0x0000FF;
        v.Colours.PaintCr.Value = 0x00FF00;
        v.Colours.PaintStyle.Value = 0;
        v.LineWidth.Value = 100;
    }
    template <class W>
    W* get(FigureLevelDialog& d, const char* name) {
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. A
        // wrong name is reported here, before the caller uses the pointer.
        W* w = d.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    document::Document doc;
    properties::DialogContext context;
    properties::FigureLevelDialog v;
    ColourPalette palette = ColourPalette::Default();
    testing::FakeUi ui;
};

TEST_F(FigureLevelDialogTest, FilledFieldsEditedAndConfirmed) {
    FigureLevelDialog d(v, context, palette, nullptr, &ui);
    EXPECT_EQ(d.windowTitle().toStdString(), "サイズ・色/3D レベルの設定");
    auto* top = get<QLineEdit>(d, "Text1_1");
    EXPECT_EQ(top->text().toStdString(), "1000");
    EXPECT_EQ(get<QLineEdit>(d, "Text1_2")->text().toStdString(), "2000");
    // A fraction is shown with two decimals, 500.5 as "500.50", while the whole number 2000 above
    // gets none.
    EXPECT_EQ(get<QLineEdit>(d, "Text1_3")->text().toStdString(), "500.50");
    EXPECT_TRUE(get<QToolButton>(d, "Option2_0")->isChecked());  // box
    auto* topLevel = get<QComboBox>(d, "Combo2_1");
    EXPECT_EQ(topLevel->currentText().toStdString(), "1FL(0)");
    EXPECT_EQ(get<QComboBox>(d, "ComboLineW")->currentText().toStdString(), " 細");

    top->setText("3000.25");
    // findData looks the level up by the number stored with the entry, so the test does not depend
    // on the order of the list.
    topLevel->setCurrentIndex(topLevel->findData(2));
    d.setFill(0x112233, 5);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FLOAT_EQ(v.Level2.Lvl.Value, 3000.25f);
    EXPECT_EQ(v.Level2.Kai.Value, 2);
    EXPECT_FLOAT_EQ(v.Level1.Lvl.Value, 0);
    EXPECT_FLOAT_EQ(v.SizeX.Value, 2000);
    EXPECT_FLOAT_EQ(v.SizeY.Value, 500.5f);
    EXPECT_EQ(v.CircleBoxFlg, 2);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // Comparing the whole pair also proves that `Sw` is 0, that is, the value is settled.
    EXPECT_EQ(v.Colours.PaintCr, (properties::DialogValue<int32_t>{0x112233, 0}));
    EXPECT_EQ(v.Colours.PaintStyle, (properties::DialogValue<int16_t>{5, 0}));
    EXPECT_EQ(v.LineWidth, (properties::DialogValue<int16_t>{100, 0}));
    EXPECT_EQ(v.SizeTw, (properties::DialogValue<float>{0, 0}));  // a box has no flange
}

TEST_F(FigureLevelDialogTest, MixedShapesKeepEveryShapeAndMixedValuesStayMixed) {
    v.SizeTw.Sw = v.SizeTf.Sw = -1;  // boxes and cylinders selected
    // The old numbers stay in `Value`; `Sw` alone makes the dialog show these controls blank.
    v.SizeX.Sw = v.Level2.Lvl.Sw = v.Colours.LineCr.Sw = v.LineWidth.Sw = -1;
    FigureLevelDialog d(v, context, palette, nullptr, &ui);
    // CircleBoxFlg is still 2 from SetUp, yet no shape is checked: the mixed flange and web sizes
    // outweigh it.
    for (const char* n : {"Option2_0", "Option2_1", "Option2_2"})
        EXPECT_FALSE(get<QToolButton>(d, n)->isChecked()) << n;
    EXPECT_TRUE(get<QLineEdit>(d, "Text1_2")->text().isEmpty());
    EXPECT_TRUE(get<QLineEdit>(d, "Text1_1")->text().isEmpty());
    EXPECT_EQ(get<ColourSample>(d, "PicLine")->shown(), "");
    EXPECT_EQ(get<QComboBox>(d, "ComboLineW")->currentIndex(), -1);
    // Confirmed untouched: the blank fields must pass the range checks and come back as -1, or one
    // OK would give all selected figures the same value.
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // 2 went in and 0 comes out, the sign that no shape was chosen and each figure keeps its own.
    EXPECT_EQ(v.CircleBoxFlg, 0);
    EXPECT_EQ(v.SizeTw.Sw, -1);
    EXPECT_EQ(v.SizeTf.Sw, -1);
    EXPECT_EQ(v.SizeX.Sw, -1);
    EXPECT_EQ(v.Level2.Lvl.Sw, -1);
    EXPECT_EQ(v.LineWidth.Sw, -1);
    EXPECT_EQ(v.Colours.LineCr.Sw, -1);
}

TEST_F(FigureLevelDialogTest, SwitchingToTheHSectionAndBackExchangesTheSizesTwice) {
    FigureLevelDialog d(v, context, palette, nullptr, &ui);
    auto* x = get<QLineEdit>(d, "Text1_2");
    auto* y = get<QLineEdit>(d, "Text1_3");
    EXPECT_EQ(get<QLineEdit>(d, "Text1_5")->text().toStdString(), "33");  // ready for H
    QTest::mouseClick(get<QToolButton>(d, "Option2_2"), Qt::LeftButton);
    // The H-section shows the two sizes in the opposite order: 2000 and 500.50 become 500.50 and
    // 2000.
    EXPECT_EQ(x->text().toStdString(), "500.50");
    EXPECT_EQ(y->text().toStdString(), "2000");
    // The cylinder, not the original box, is chosen here: leaving the H-section for another shape
    // also has to exchange the fields back.
    QTest::mouseClick(get<QToolButton>(d, "Option2_1"), Qt::LeftButton);  // cylinder
    EXPECT_EQ(x->text().toStdString(), "2000");
    // The third click exchanges them again, so at OK Text1_2 holds 500.50 and Text1_3 holds 2000.
    // SizeX must still come out as 2000, so the exchange concerns the fields and not the stored
    // sizes.
    QTest::mouseClick(get<QToolButton>(d, "Option2_2"), Qt::LeftButton);
    d.accept();
    EXPECT_EQ(v.CircleBoxFlg, 3);
    EXPECT_FLOAT_EQ(v.SizeX.Value, 2000);  // X read from the B field of the H-section
    EXPECT_FLOAT_EQ(v.SizeY.Value, 500.5f);
    EXPECT_FLOAT_EQ(v.SizeTw.Value, 33);
    EXPECT_FLOAT_EQ(v.SizeTf.Value, 33);
}

// A box opened for a switch to the H-section proposes the flange and web the caller gives (the
// line-member defaults), not the box's own zeros.
TEST_F(FigureLevelDialogTest, TheHSectionFieldsProposeTheLineMemberDefaults) {
    // Two different numbers, so that a mix-up of Tf and Tw would show; the 33 in the test above is
    // the same for both.
    v.LineTf = 12;
    v.LineTw = 9.5f;
    FigureLevelDialog d(v, context, palette, nullptr, &ui);
    EXPECT_EQ(get<QLineEdit>(d, "Text1_5")->text().toStdString(), "9.50");   // Tw
    EXPECT_EQ(get<QLineEdit>(d, "Text1_6")->text().toStdString(), "12");     // Tf
    QTest::mouseClick(get<QToolButton>(d, "Option2_2"), Qt::LeftButton);
    d.accept();
    EXPECT_EQ(v.CircleBoxFlg, 3);
    EXPECT_FLOAT_EQ(v.SizeTw.Value, 9.5f);
    EXPECT_FLOAT_EQ(v.SizeTf.Value, 12);
}

// The limits themselves are allowed: -999999 and 999999 pass, one step beyond is refused. Empty
// text passes in offsets and sizes alike, but a lone "-" is refused as no number.
TEST_F(FigureLevelDialogTest, FieldLimitsRefuseWithTheirMessageAndRestoreTheText) {
    struct Case {
        const char* field;
        const char* typed;
        const char* message;  // "" when accepted
    } cases[] = {
        {"Text1_0", "1000000", "下端レベル_Lv2(㎜)は、-999999～999999の間の値を入力してください。"},
        {"Text1_1", "-1000000",
         "上端レベル_Lv1(㎜)は、-999999～999999の間の値を入力してください。"},
        {"Text1_0", "-999999", ""},
        {"Text1_0", "", ""},
        {"Text1_2", "0", "サイズは、1～999999の間の値を入力してください。"},
        {"Text1_3", "1000000", "サイズは、1～999999の間の値を入力してください。"},
        {"Text1_2", "999999", ""},
        {"Text1_3", "", ""},  // an empty size means unchanged
        {"Text1_2", "-", "サイズは、1～999999の間の値を入力してください。"},
    };
    for (const Case& c : cases) {
        // An accepted row writes into its values, so each row works on a copy and `v` stays as
        // SetUp left it for the next one.
        properties::FigureLevelDialog values = v;
        testing::FakeUi shown;
        FigureLevelDialog d(values, context, palette, nullptr, &shown);
        auto* f = get<QLineEdit>(d, c.field);
        const QString before = f->text();
        f->setText(QString::fromUtf8(c.typed));
        d.accept();
        if (*c.message) {
            // Fatal, because the next line indexes the first message. Exactly one is required, so
            // a check that reported twice would fail too.
            ASSERT_EQ(shown.messages().size(), 1u) << c.field << " " << c.typed;
            EXPECT_EQ(shown.messages()[0], c.message);
            EXPECT_EQ(f->text(), before) << c.typed;
            EXPECT_NE(d.result(), QDialog::Accepted) << c.typed;  // the dialog stays open
        } else {
            EXPECT_TRUE(shown.messages().empty()) << c.typed;
            EXPECT_EQ(d.result(), QDialog::Accepted) << c.typed;
        }
    }
}

TEST_F(FigureLevelDialogTest, APolygonsUnsettableSizeDoesNotBlockConfirming) {
    // Polygons have no plan size here: their 0 stands untouched in the covered size fields.
    v.SizeX.Value = v.SizeY.Value = 0;
    // With no shape and sizes of 0, below the lower limit of 1, OK succeeds only if the size check
    // lets these fields through.
    v.CircleBoxFlg = 0;
    v.SizeTw.Sw = v.SizeTf.Sw = -1;
    v.PolygonNotice = true;
    FigureLevelDialog d(v, context, palette, nullptr, &ui);
    get<QLineEdit>(d, "Text1_1")->setText("250");
    d.accept();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(v.Level2.Lvl.Value, 250);
    EXPECT_EQ(v.SizeX.Sw, 0);  // the apply step leaves a polygon's outline alone
}

TEST_F(FigureLevelDialogTest, EnterInARefusedOffsetKeepsTheDialogOpen) {
    FigureLevelDialog d(v, context, palette, nullptr, &ui);
    d.show();
    auto* bottom = get<QLineEdit>(d, "Text1_0");
    bottom->setText("1000000");
    QTest::keyClick(bottom, Qt::Key_Return);
    // The whole list is compared, so the single Enter may report once only, not once for the field
    // and again for the confirming.
    EXPECT_EQ(ui.messages(),
              std::vector<std::string>{
                  "下端レベル_Lv2(㎜)は、-999999～999999の間の値を入力してください。"});
    EXPECT_EQ(bottom->text().toStdString(), "0");
    EXPECT_NE(d.result(), QDialog::Accepted);
    // A second try in the same dialog: the refusal must leave nothing behind that blocks a valid
    // value.
    bottom->setText("-250");
    QTest::keyClick(bottom, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(v.Level1.Lvl.Value, -250);
}

TEST_F(FigureLevelDialogTest, FromThePropertyGridOnlyTheSizePage) {
    v.Tab = 0;
    v.SizeOnly = true;
    FigureLevelDialog d(v, context, palette, nullptr, &ui);
    auto* tabs = d.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isTabVisible(0));
    // The other pages are hidden rather than removed, so the tab indices keep their meaning.
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));
    get<QLineEdit>(d, "Text1_2")->setText("1500");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(v.SizeX.Value, 1500);
}

TEST_F(FigureLevelDialogTest, AWidthOffThePresetsIsAnExtraEntry) {
    v.LineWidth.Value = 250;
    FigureLevelDialog d(v, context, palette, nullptr, &ui);
    auto* w = get<QComboBox>(d, "ComboLineW");
    // The count includes the entry added for 250, which no preset covers. Confirming without
    // touching the list must return that 250 and not a neighbouring preset.
    EXPECT_EQ(w->count(), 6);
    EXPECT_EQ(w->currentText().toStdString(), "250㎜");
    d.accept();
    EXPECT_EQ(v.LineWidth, (properties::DialogValue<int16_t>{250, 0}));
}

TEST_F(FigureLevelDialogTest, ElevationModeOffersDepthsAndTheLevelLayer) {
    // Set before the dialog is constructed, since the context is handed over there.
    context.elevationMode = true;
    v.Levellayer.Value = 2;
    FigureLevelDialog d(v, context, palette, nullptr, &ui);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "サイズ・色/奥行き設定");
    // isVisibleTo asks whether the control would show within the dialog, whatever the state of the
    // dialog's own window.
    EXPECT_FALSE(get<QComboBox>(d, "Combo2_0")->isVisibleTo(&d));
    auto* layer = get<QComboBox>(d, "ComboLayer");
    EXPECT_TRUE(layer->isVisibleTo(&d));
    EXPECT_EQ(layer->currentText().toStdString(), "2FL(3500)");
    layer->setCurrentIndex(layer->findData(1));
    get<QLineEdit>(d, "Text1_0")->setText("-250");
    d.accept();
    EXPECT_EQ(v.Levellayer, (properties::DialogValue<int16_t>{1, 0}));
    EXPECT_FLOAT_EQ(v.Level1.Lvl.Value, -250);
    EXPECT_EQ(v.Level1.Kai.Value, 1);  // the level index is not offered
}

}  // namespace
}  // namespace plenova::dialogs
