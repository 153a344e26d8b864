/*
 * Drives the property dialogs for placement level, two levels, enclosure and gate without a user,
 * and checks what they refuse and what they write back. Each test fills a plain value struct,
 * builds a dialog over it, changes fields through their object names and then calls accept() or
 * sends Enter. The dialogs write into the caller's struct, so results are read from that struct
 * afterwards. Refusals are observed as messages collected by a FakeUi, which has to outlive the
 * dialog that reports to it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "dialogs/properties/enclosure_dialog.h"
#include "dialogs/properties/gate_dialog.h"
#include "dialogs/properties/placement_level_dialog.h"
#include "dialogs/properties/two_level_dialog.h"
#include "document/document.h"
#include "support/dialog_level_page.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

using properties::DialogValue;

// The page behind every dialog has the single level "1FL" at height 0, which is why the level
// lists show it as "1FL(0)". Level number 1 selects it, while 0 stands for G.L.
class PlacementDialogsTest : public ::testing::Test, public DialogLevelPage {
  protected:
    PlacementDialogsTest() : DialogLevelPage({{"1FL", 0.f}}) {}
    ColourPalette palette = ColourPalette::Default();
};

// The value structs live across the whole table, so a case starts from what the last accepted case
// on the same struct left there. The third placement case, for instance, opens with -99999 in its
// field, and that is the text a refused "100000" must give way to.
TEST_F(PlacementDialogsTest, RangesOfEveryFieldWithInclusiveLimits) {
    properties::PlacementDialog shita;
    properties::TwoLevelDialog crane;
    properties::EnclosureDialog enclosure;
    properties::GateDialog gate;
    gate.HH.Value = enclosure.HH.Value = 2000;
    gate.WW.Value = 900;
    using Make = std::function<std::unique_ptr<PlacementForm>(testing::FakeUi&)>;
    // The factories capture the structs by reference, so a dialog built in the loop edits the
    // struct declared above and the final checks can see it. A copy here would leave those checks
    // looking at the starting values.
    const Make makeShita = [&](testing::FakeUi& ui) {
        return std::make_unique<PlacementLevelDialog>(shita, context, palette, nullptr, &ui);
    };
    const Make makeCrane = [&](testing::FakeUi& ui) {
        return std::make_unique<TwoLevelDialog>(crane, context, palette, nullptr, &ui);
    };
    const Make makeEnclosure = [&](testing::FakeUi& ui) {
        return std::make_unique<EnclosureDialog>(enclosure, context, palette, nullptr, &ui);
    };
    const Make makeGate = [&](testing::FakeUi& ui) {
        return std::make_unique<GateDialog>(gate, context, palette, nullptr, &ui);
    };
    struct Case {
        // Points at one of the factories above, which therefore have to be named std::function
        // objects and not temporaries.
        const Make* make;
        const char* field;
        const char* typed;
        const char* message;  // "" when accepted
    } cases[] = {
        {&makeShita, "TextLevel_0", "99999", ""},  // the upper limit the message names
        {&makeShita, "TextLevel_0", "-99999", ""},
        {&makeShita, "TextLevel_0", "100000",
         "設置ﾚﾍﾞﾙ(㎜)は、-99999～99999の間の値を入力してください。"},
        {&makeCrane, "TextLevel_0", "999999", ""},
        {&makeCrane, "TextLevel_1", "-1000000",
         "最上部(㎜)は、-999999～999999の間の値を入力してください。"},
        {&makeEnclosure, "TextNumber_0", "99999", ""},
        {&makeEnclosure, "TextNumber_0", "-", "高さ(㎜)は、1～99999の間の値を入力してください。"},
        {&makeEnclosure, "TextLevel_0", "-", ""},  // a lone "-" reads as 0
        {&makeGate, "TextNumber_1", "0", "パネル幅(㎜)は、1～99999の間の値を入力してください。"},
        {&makeGate, "TextNumber_1", "99999", ""},
    };
    // A fresh FakeUi and dialog per case keep messages from adding up. The ui is declared before
    // the dialog so that it is destroyed after it.
    for (const Case& c : cases) {
        testing::FakeUi ui;
        std::unique_ptr<PlacementForm> d = (*c.make)(ui);
        auto* f = d->findChild<QLineEdit*>(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        const QString before = f->text();
        f->setText(c.typed);
        d->accept();
        // A refusal means exactly one message, the earlier text back in the field and a dialog
        // that has not been accepted. The lone "-" shows both outcomes: read as 0 it falls below
        // the height's minimum of 1, yet it is a valid level.
        if (*c.message) {
            ASSERT_EQ(ui.messages().size(), 1u) << c.typed;
            EXPECT_EQ(ui.messages()[0], c.message);
            EXPECT_EQ(f->text(), before);
            EXPECT_NE(d->result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(ui.messages().empty()) << c.field << " " << c.typed;
            EXPECT_EQ(d->result(), QDialog::Accepted) << c.typed;
        }
    }
    // Refused cases must not reach the structs: the width holds the last accepted 99999 and not
    // the 0 tried before it, and the crane's first level keeps 999999 although its second level
    // was refused.
    EXPECT_FLOAT_EQ(gate.WW.Value, 99999);
    EXPECT_FLOAT_EQ(crane.Level1.Lvl.Value, 999999);
}

// Two ways of confirming are compared on the same out-of-range height. Enter in the width field
// still reports the height, whereas accept() lets the untouched height through and keeps its
// 200000.
TEST_F(PlacementDialogsTest, EnterChecksEveryVisibleFieldButOkOnlyTheTypedOnes) {
    properties::GateDialog gate;
    gate.HH.Value = 200000;  // the caller's height, beyond the range
    gate.WW.Value = 900;
    const std::string heightMessage = "高さ(㎜)は、1～99999の間の値を入力してください。";
    {
        // Works on a copy, because a dialog writes to its struct and the next block needs the same
        // starting values.
        properties::GateDialog values = gate;
        testing::FakeUi ui;
        GateDialog d(values, context, palette, nullptr, &ui);
        QTest::keyClick(d.findChild<QLineEdit*>("TextNumber_1"), Qt::Key_Return);
        EXPECT_EQ(ui.messages(), std::vector<std::string>{heightMessage});
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    {
        properties::GateDialog values = gate;
        testing::FakeUi ui;
        GateDialog d(values, context, palette, nullptr, &ui);
        d.accept();  // the OK button
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FLOAT_EQ(values.HH.Value, 200000);
    }
    // A value typed and confirmed with Enter in its field: one message, the text back, open.
    gate.HH.Value = 2000;
    properties::GateDialog values = gate;
    testing::FakeUi ui;
    GateDialog d(values, context, palette, nullptr, &ui);
    auto* width = d.findChild<QLineEdit*>("TextNumber_1");
    width->setText("0");
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{
                                 "パネル幅(㎜)は、1～99999の間の値を入力してください。"});
    EXPECT_EQ(width->text().toStdString(), "900");
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The refused "0" was replaced by the old 900, so a second Enter finds every field in range
    // and closes the dialog.
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// accept() stores what the field shows, not the original number: 1234.56 is displayed as "1234.6"
// and comes back as 1234.6. A mixed value, marked by -1 in the second member, is shown as an empty
// field and must survive accept() unchanged, since an empty field here means no choice and not
// zero.
TEST_F(PlacementDialogsTest, ValuesReadBackAsShown) {
    properties::GateDialog gate;
    gate.Level.Kai.Value = 1;
    gate.Level.Lvl.Value = 1234.56f;
    gate.HH = {3000, -1};  // mixed height
    gate.Identity.ComboSetSw = 0;
    gate.Identity.Name.Value = "kept";
    GateDialog d(gate, context, palette, nullptr);
    EXPECT_EQ(d.findChild<QLineEdit*>("TextLevel_0")->text().toStdString(), "1234.6");
    EXPECT_TRUE(d.findChild<QLineEdit*>("TextNumber_0")->text().isEmpty());
    EXPECT_EQ(d.findChild<QComboBox*>("ComboLevel_0")->currentText().toStdString(), "1FL(0)");
    d.accept();
    EXPECT_FLOAT_EQ(gate.Level.Lvl.Value, 1234.6f);
    EXPECT_EQ(gate.Level.Kai.Value, 1);
    EXPECT_EQ(gate.HH, (DialogValue<float>{3000, -1}));
    EXPECT_EQ(gate.Identity.Name.Value, "kept");
}

// "3D 設置レベル設定" has the frame "レベル" of the level layer in the elevation mode only; the
// layer chosen there comes back, no choice leaves it mixed.
TEST_F(PlacementDialogsTest, ThePlacementHasItsLevelLayerFrameInTheElevationMode) {
    for (const bool elevation : {false, true}) {
        SCOPED_TRACE(elevation ? "elevation mode" : "plan");
        context.elevationMode = elevation;
        properties::PlacementDialog v;
        v.Levellayer.set(1);
        PlacementLevelDialog d(v, context, palette, nullptr);
        auto* layer = d.findChild<QComboBox*>("ComboLevelLayer");
        ASSERT_NE(layer, nullptr);
        // The combo box exists in both modes, so finding it proves nothing about the mode. The
        // dialog is never shown, which would make isVisible() false either way; isVisibleTo()
        // tells whether the frame would appear along with the dialog.
        EXPECT_EQ(layer->parentWidget()->isVisibleTo(&d), elevation);
        if (!elevation) continue;
        EXPECT_EQ(layer->currentText().toStdString(), "1FL(0)");
        // The entry is looked up by its stored level number, so the test does not depend on the
        // order of the list.
        layer->setCurrentIndex(layer->findData(0));  // G.L.
        d.accept();
        // The second 0 says the value is uniform, so choosing an entry sets the number and leaves
        // no mixed mark.
        EXPECT_EQ(v.Levellayer, (DialogValue<int16_t>{0, 0}));
    }
    context.elevationMode = true;
    properties::PlacementDialog mixed;
    mixed.Levellayer = {1, -1};
    PlacementLevelDialog d(mixed, context, palette, nullptr);
    // Index -1 means no entry is selected, and accepting in that state must not turn the mixed
    // value into a definite layer.
    EXPECT_EQ(d.findChild<QComboBox*>("ComboLevelLayer")->currentIndex(), -1);
    d.accept();
    EXPECT_TRUE(mixed.Levellayer.mixed());
}

// The picker and the struct number the first two patterns the other way round: picker 0 (solid) is
// stored as 1, and picker 1 (transparent) is stored as 0, while 5 passes through unchanged.
// setFill() writes to the struct at once, without accept(). The sample shows the picker's number,
// hence "/0" beside a stored 1, and the colour keeps red in its low byte, so 0x0000FF appears as
// "#ff0000".
TEST_F(PlacementDialogsTest, TheEnclosureKeepsItsOwnFillCoding) {
    properties::EnclosureDialog e;
    e.Color.Value = 0x00FF00;
    e.PaintStyle.Value = 0;  // no fill
    EnclosureDialog d(e, context, palette, nullptr);
    EXPECT_EQ(d.findChild<ColourSample*>("PicPaint")->shown(), "none");
    d.setFill(0x0000FF, 0);  // the picker's solid pattern
    EXPECT_EQ(e.PaintStyle, (DialogValue<int16_t>{1, 0}));
    EXPECT_EQ(d.findChild<ColourSample*>("PicPaint")->shown(), "#ff0000/0");
    d.setFill(0x0000FF, 1);  // the picker's transparent pattern
    EXPECT_EQ(e.PaintStyle.Value, 0);
    d.setFill(0x0000FF, 5);
    EXPECT_EQ(e.PaintStyle.Value, 5);
}

}  // namespace
}  // namespace plenova::dialogs
