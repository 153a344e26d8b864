/*
 * Exercises the commands that edit one part of a machine or the font of a text. Each command finds
 * its target through ws.input.EditObjNo, hands the current values to a callback that stands in for
 * the dialog, and writes them back only when the callback returns true. A confirmed change adds
 * one undo step, a refused one leaves the document bytes as they were.
 */
#include "properties/object_commands.h"

#include <gtest/gtest.h>

#include "property_fixture.h"

namespace plenova::properties {
namespace {

using document::ZukeiData;
using machines::CranePartForm;
using testing::PropertyTest;

struct ObjectCommandsTest : PropertyTest {
    int16_t addText(const std::string& font, float size) {
        ZukeiData f;
        f.Syu = ZukeiData::SyuText;
        points(f, {{100, 100}, {600, 100}});
        f.Name = "足場";
        f.FontName = font;
        f.FontSize = size;
        return addFigure(f);
    }
};

TEST_F(ObjectCommandsTest, BoomOfTheOnlySelectedMachineChangesInOneStepAndClearsTheSelection) {
    // pos is the place in the page's object list, used for selecting; EditObjNo counts within the
    // machines alone, as Mc(1) does.
    const int16_t pos = addMachine(3);
    page().Mc(1).BoomLength = 12190;
    page().Mc(1).BoomAngle = 60;
    select({pos});
    ws.input.EditObjSyu = plenova::document::ObjectKind::Machine;
    ws.input.EditObjNo = 1;
    const std::vector<uint8_t> before = bytes();
    CranePartForm shownForm = CranePartForm::MacProp;
    MachinePartValues shown;
    MachinePartCommand(env, "SelectBoom", [&](CranePartForm form, MachinePartValues& v) {
        shownForm = form;
        shown = v;
        v.Length = 18290.4f;
        v.Angle = 75;
        return true;
    });
    EXPECT_EQ(shownForm, CranePartForm::Boom);
    EXPECT_FLOAT_EQ(shown.Length, 12190);
    EXPECT_EQ(shown.Angle, 60);
    // Lengths are stored as whole numbers: 18290.4 is rounded to 18290, and 9140.6 becomes 9141 in
    // the next test.
    EXPECT_EQ(page().Mc(1).BoomLength, 18290);
    EXPECT_EQ(page().Mc(1).BoomAngle, 75);
    EXPECT_TRUE(ws.SelectObjects.empty());
    EXPECT_EQ(ws.input.EditObjNo, 0);
    EXPECT_EQ(undoSteps(), 1);
    expectUndoRestores(before);
}

TEST_F(ObjectCommandsTest, EachPartToolWritesItsOwnFields) {
    addMachine(3);
    ws.input.EditObjNo = 1;
    const struct {
        const char* tool;
        MachinePartValues answer;
    } cases[] = {
        {"SelectKisyu", {3, 2}},
        {"SelectBoomJibu", {-99, -99, -99, -99, 30000, 70, 9140.6f, 10}},
        {"SelectOutLiger", {-99, -99, 3800}},
    };
    for (const auto& c : cases) {
        // A confirmed command sets EditObjNo back to 0, so every round has to name the machine
        // again.
        ws.input.EditObjNo = 1;
        MachinePartCommand(env, c.tool, [&](CranePartForm, MachinePartValues& v) {
            v = c.answer;
            return true;
        });
    }
    const document::MachineData& m = page().Mc(1);
    // The later answers carry -99 in their first two places, so 3 and 2 surviving shows that
    // SelectBoomJibu and SelectOutLiger leave these fields alone.
    EXPECT_EQ(m.Syubetsu, 3);
    EXPECT_EQ(m.Kisyu, 2);
    EXPECT_EQ(m.BoomLength, 30000);
    EXPECT_EQ(m.JibuLength, 9141);
    EXPECT_EQ(m.JibuAngle, 10);
    EXPECT_FLOAT_EQ(m.Out, 3800);
    EXPECT_EQ(undoSteps(), 3);
}

TEST_F(ObjectCommandsTest, CancelledPartDialogAndUnknownMachineChangeNothing) {
    addMachine(3);
    const std::vector<uint8_t> before = bytes();
    int asked = 0;
    auto cancel = [&](CranePartForm, MachinePartValues&) {
        ++asked;
        return false;
    };
    ws.input.EditObjNo = 1;
    MachinePartCommand(env, "SelectOutLiger", cancel);
    ws.input.EditObjNo = 7;  // no such machine
    MachinePartCommand(env, "SelectBoom", cancel);
    // Only the first call reaches the callback; the number 7 matches no machine, so the command
    // ends before asking.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(ObjectCommandsTest, FontDialogProposesThePlanFontAndWritesOnlyOnOk) {
    const int16_t pos = addText("", 0);
    ws.input.EditObjNo = 1;
    const std::vector<uint8_t> before = bytes();
    FontChoice offered;
    Set_FontDlg(env, [&](FontChoice& f) {
        offered = f;
        return false;
    });
    EXPECT_EQ(offered.Font_Name, env.planFontName);
    EXPECT_FLOAT_EQ(offered.Font_Size, env.planFontSize);
    EXPECT_EQ(bytes(), before);  // a cancelled dialog leaves the text without a font
    EXPECT_EQ(undoSteps(), 0);

    // EditObjNo is not set again, so the cancelled call must have left it at 1.
    Set_FontDlg(env, [&](FontChoice& f) {
        f.Font_Name = "ＭＳ 明朝";
        f.Font_Size = 14;
        f.Font_Bold = -1;
        return true;
    });
    const ZukeiData& t = figureAt(pos);
    EXPECT_EQ(t.FontName, "ＭＳ 明朝");
    EXPECT_FLOAT_EQ(t.FontSize, 14);
    EXPECT_EQ(t.FontBold, -1);
    EXPECT_EQ(undoSteps(), 1);
    expectUndoRestores(before);
}

}  // namespace
}  // namespace plenova::properties
