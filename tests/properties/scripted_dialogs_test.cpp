/*
 * Tests the scripted dialog port itself: a queued answer is applied only to a dialog of its type,
 * the dialog is kept as it was before the answer, and one without a matching answer is cancelled
 * and counted in unexpected.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace plenova::properties {
namespace {

TEST(ScriptedDialogs, KeepsTheFilledDialogAndAppliesTheAnswer) {
    document::Document doc = document::NewDocument();
    DialogContext c{&doc, false};
    ScriptedDialogs script;
    script.answer<GateDialog>([](GateDialog& d) {
        d.HH.set(6000);
        return true;
    });
    script.cancel<LevelShiftDialog>();

    GateDialog gate;
    gate.HH = {3000, -1};
    EXPECT_TRUE(script.show(gate, c));
    // set also clears the mixed mark: the second member goes from -1 to 0.
    EXPECT_EQ(gate.HH, (DialogValue<float>{6000, 0}));
    ASSERT_NE(script.last<GateDialog>(), nullptr);
    EXPECT_EQ(script.last<GateDialog>()->HH, (DialogValue<float>{3000, -1}));  // as filled

    LevelShiftDialog shift;
    shift.Su = 250;
    EXPECT_FALSE(script.show(shift, c));
    EXPECT_EQ(shift.Su, 250);
    EXPECT_EQ(script.unexpected, 0);
}

TEST(ScriptedDialogs, AnUnscriptedOrMismatchedDialogIsCancelled) {
    document::Document doc = document::NewDocument();
    DialogContext c{&doc, false};
    ScriptedDialogs script;
    script.answer<TextDialog>([](TextDialog& d) {
        d.Text.set("x");
        return true;
    });
    LineDialog line;
    line.Nagasa.set(100);
    EXPECT_FALSE(script.show(line, c));  // the answer was for a text dialog
    EXPECT_EQ(line.Nagasa.Value, 100);
    EXPECT_FALSE(script.show(line, c));  // nothing queued
    EXPECT_EQ(script.unexpected, 2);
    // Cancelled dialogs are recorded too, so an empty shown means that no dialog was opened.
    EXPECT_EQ(script.shown.size(), 2u);
}

}  // namespace
}  // namespace plenova::properties
