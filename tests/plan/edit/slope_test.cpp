/*
 * Tests of the two-click slope input, run against a real fixture page with scripted services. Each
 * test sets the answer the dialog callback will return, lets Input_Koubai work on the box, then
 * reads the live figure, the input state and the document's modified flag. The undo hook and the
 * callback leave their traces in the fixture, so a test can tell whether a figure was saved for
 * undo and what the dialog was offered.
 */
#include "plan/edit/slope.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "plan/picking_fixture.h"
#include "support/scripted_edit_ops.h"

namespace plenova::plan::edit {
namespace {

using namespace fixture;
using document::ZukeiData;

// The fixture box (8000,1000) (10000,1000) (10000,3000) (8000,3000), bottom 0, top 3000, sloped
// along +X from K1 (8000,1000) to K2 (10000,1000).
struct SlopeTest : plan::testing::PickingTest {
    plenova::testing::ScriptedEditServices services;
    std::vector<ZukeiData> recorded;  // the figure as the snapshot saw it
    std::optional<KoubaiAnswer> answer;
    std::optional<KoubaiRequest> asked;
    int16_t no = 0;
    SlopeTest() {
        no = item(PosBox).No;
        ZukeiData& z = box();
        z.Takasa.redim(1, 2);
        z.Takasa(1) = 0;
        z.Takasa(2) = 3000;
        // A failed ASSERT here only leaves the lambda, so nothing is recorded and the size check
        // on recorded fails as well. The copy is taken at the moment of the call, which is how a
        // save made after the edit would show up.
        services.saveUndoFn = [this](std::initializer_list<std::string_view> k, int32_t obj) {
            ASSERT_EQ(std::vector<std::string_view>(k), std::vector<std::string_view>{"Zukei_3"});
            ASSERT_EQ(obj, no);
            recorded.push_back(box());
        };
    }
    ZukeiData& box() { return page().Zu(no); }
    // Sets kind, number and both clicks on every call, because Input_Koubai ends by clearing the
    // input state; a second run in the same test would otherwise have no target.
    void run(input::InpSetteiData* saved = nullptr) {
        ws.input.EditObjSyu = plenova::document::ObjectKind::Zukei;
        ws.input.EditObjNo = no;
        ws.input.ClickNum = 2;
        ws.input.ClickX[1] = 8000;
        ws.input.ClickY[1] = 1000;
        ws.input.ClickX[2] = 10000;
        ws.input.ClickY[2] = 1000;
        Input_Koubai(
            ws, services,
            [this](const KoubaiRequest& r) {
                asked = r;
                return answer;
            },
            saved);
    }
    static KoubaiAnswer Heights(float z1, float z2) {
        KoubaiAnswer a;
        a.Z1Kai = 0;
        a.Z1Lvl = z1;
        a.Z2Kai = 0;
        a.Z2Lvl = z2;
        a.LowerKai = 0;
        return a;
    }
};

TEST_F(SlopeTest, VertexHeightsFollowThePlaneAndTheUndoKeepsTheUntouchedFigure) {
    // Must be a copy: box() returns a reference to the figure that run() changes.
    const ZukeiData before = box();
    answer = Heights(3000, 4000);
    input::InpSetteiData saved;
    saved.ZuKai[0] = 7;
    run(&saved);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0], before);
    const ZukeiData& z = box();
    EXPECT_EQ(z.Koubai, 1);
    ASSERT_EQ(z.Takasa.ubound(), 4);
    // The corners at x = 8000 take K1's 3000 and those at x = 10000 take K2's 4000, whatever their
    // y, since the slope runs along X.
    const float want[] = {3000, 4000, 4000, 3000};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(z.Takasa(i), want[i - 1], 0.5) << i;
    EXPECT_EQ(z.OutNum, 2);
    EXPECT_FLOAT_EQ(z.OutX(2), 10000);
    EXPECT_FLOAT_EQ(z.TopTakasa(2), 3000);
    EXPECT_FLOAT_EQ(z.TopTakasa(3), 4000);
    EXPECT_EQ(ws.input.InpSettei.ZuKai[0], 0);  // restored, with the slope's lower level
    EXPECT_EQ(ws.input.EditObjNo, 0);
    EXPECT_EQ(doc.DocModified, -1);
}

TEST_F(SlopeTest, TheNextFigureStartsOnTheSlopesLowerFaceAndUpperLevelWithTheirOffsets) {
    // Lower face on the ground 100 up; the slope rises to level 1 plus 250.
    answer = Heights(3000, 250);
    answer->LowerLvl = 100;
    answer->Z2Kai = 1;
    // The four values differ from the expected results, so defaults given back without the slope's
    // levels would fail.
    input::InpSetteiData saved;
    saved.ZuKai[0] = 7;
    saved.ZuKai[1] = 8;
    saved.ZuLvl[0] = 9;
    saved.ZuLvl[1] = 10;
    run(&saved);
    ASSERT_EQ(box().Koubai, 1);
    EXPECT_EQ(ws.input.InpSettei.ZuKai[0], 0);
    EXPECT_EQ(ws.input.InpSettei.ZuKai[1], 1);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.ZuLvl[0], 100);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.ZuLvl[1], 250);
}

TEST_F(SlopeTest, GradientTabThicknessAndEqualHeights) {
    answer = KoubaiAnswer{};
    answer->SecondTab = true;
    answer->Z1Kai = 0;
    answer->Z1Lvl = 1000;
    answer->Gradient = 0.05f;
    answer->SetThickness = true;
    answer->Thickness = -150;
    run();
    // 1000 + 0.05 × 2000 mm between K1 and K2 = 1100.
    EXPECT_FLOAT_EQ(box().TopTakasa(3), 1100);
    EXPECT_EQ(box().Koubai, 2);
    // The thickness was entered as -150 and is stored as its magnitude.
    EXPECT_FLOAT_EQ(box().Size2, 150);
    EXPECT_FLOAT_EQ(asked->R, 0);  // the flat top offered no gradient

    answer = Heights(2000, 2000);  // equal heights: no slope
    // Starts from the figure sloped above, so this also checks that an existing slope is removed.
    run();
    EXPECT_EQ(box().Koubai, 0);
    EXPECT_EQ(box().OutNum, 0);
    EXPECT_EQ(box().Takasa.ubound(), 2);
    EXPECT_FLOAT_EQ(box().Takasa(2), 2000);
}

TEST_F(SlopeTest, CancelOrK2OnK1LeaveTheFigureAlone) {
    const ZukeiData before = box();
    run();  // no answer: cancelled
    EXPECT_EQ(box(), before);
    EXPECT_TRUE(recorded.empty());
    // K2 on K1: no dialog at all (one that would confirm a slope is never asked), and the slope
    // input still ends with the input defaults given back and the input state reset.
    ws.input.EditObjSyu = plenova::document::ObjectKind::Zukei;
    ws.input.EditObjNo = no;
    ws.input.EditMode2 = "SetKoubai";
    ws.input.ClickNum = 2;
    // Both points lie in the middle of the box, a distance of zero that gives no direction.
    ws.input.ClickX[1] = ws.input.ClickX[2] = 9000;
    ws.input.ClickY[1] = ws.input.ClickY[2] = 2000;
    input::InpSetteiData saved = ws.input.InpSettei;
    // The saved and current modes differ, so the check below can only pass if the saved settings
    // are put back.
    saved.MarumeMode = input::kRoundRect;
    ws.input.InpSettei.MarumeMode = input::kRoundAngle;
    int dialogs = 0;
    Input_Koubai(
        ws, services,
        [&dialogs](const KoubaiRequest&) {
            ++dialogs;
            return std::optional<KoubaiAnswer>(Heights(3000, 4000));
        },
        &saved);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(box(), before);
    // Covers the cancelled run above too, as both work on the same document.
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_EQ(ws.input.InpSettei.MarumeMode, input::kRoundRect);
    EXPECT_EQ(ws.input.EditObjNo, 0);
    EXPECT_EQ(ws.input.ClickNum, 0);
    EXPECT_EQ(ws.input.EditMode2, "");
}

}  // namespace
}  // namespace plenova::plan::edit
