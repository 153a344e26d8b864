/*
 * Checks how a typed or clicked point is pulled onto a rounding line, how input levels move off
 * hidden floors, and how zoom and scroll ranges are worked out. The rounding and level tests call
 * free functions on plain structs and compare the arguments these change in place. The dialog
 * tests queue answers in a fake UI beforehand, then read its log to see how often the user was
 * asked. The zoom and scroll tests run on the input fixture's workspace instead, whose view and
 * refresh flag the zoom function updates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "input_fixture.h"
#include "plan/input/input_levels.h"
#include "plan/input/rounding.h"
#include "plan/input/zoom.h"
#include "support/fake_ui.h"

namespace plenova::plan::input::testing {
namespace {

// ---- Rounding ----

struct RoundCase {
    uint8_t mode;
    // In degrees; the orthogonal and free cases expect the same kind of result whatever it holds.
    float angle;
    float x, y;    // the point, against the base (0, 0)
    float rx, ry;  // the rounded point
};

class RoundTable : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTable, PullsThePointOntoTheNearerLine) {
    InpSetteiData d;
    d.MarumeMode = GetParam().mode;
    d.MarumeKakudo = GetParam().angle;
    float x = GetParam().x, y = GetParam().y;
    // The point is both input and output: x and y go in as clicked and come back rounded, so the
    // expectations read the same variables.
    Marume_InputPoint(d, 0, 0, x, y);
    EXPECT_NEAR(x, GetParam().rx, 0.05);
    EXPECT_NEAR(y, GetParam().ry, 0.05);
}

// Used to compute the expected projections. For the ray case the offset (20, -10) has the
// component 20·0.866 - 10·0.5 = 12.32 along the ray, so the point lands at distance 1012.32, about
// (876.70, 506.16).
const float kC30 = std::cos(30 * 3.1415926f / 180), kS30 = std::sin(30 * 3.1415926f / 180);

INSTANTIATE_TEST_SUITE_P(
    Modes, RoundTable,
    ::testing::Values(
        // Orthogonal: the nearer of the horizontal and the vertical; a diagonal goes vertical.
        RoundCase{kRoundRect, 0, 100, 30, 100, 0}, RoundCase{kRoundRect, 0, 30, 100, 0, 100},
        RoundCase{kRoundRect, 0, 50, 50, 0, 50},
        // Free: unchanged, whatever the base.
        RoundCase{kRoundFree, 45, 123, 77, 123, 77},
        // Set angle 30°: near the ray onto it; near 120° onto the perpendicular.
        RoundCase{kRoundAngle, 30, 1000 * kC30 + 20, 1000 * kS30 - 10,
                  1000 * kC30 + 20 * kC30* kC30 - 10 * kS30* kC30,
                  1000 * kS30 + 20 * kC30* kS30 - 10 * kS30* kS30},
        RoundCase{kRoundAngle, 30, -500, 866, -500 * 1.0f, 866},
        // 180 is the same line as 0.
        RoundCase{kRoundAngle, 180, 100, 30, 100, 0}));

// An answer that is no number, an empty one and a cancelled box must all leave mode and angle at
// their starting values and report no tool.
TEST(RoundMode, TheAngleBoxSetsModeAndAngleOnlyForANumber) {
    struct Case {
        std::optional<std::string> answer;
        uint8_t mode;
        float angle;
        std::vector<std::string> tools;
    };
    for (const Case& c :
         {Case{"45", kRoundAngle, 45, {"Angle"}}, Case{"12.5", kRoundAngle, 12.5f, {"Angle"}},
          Case{"abc", kRoundRect, 0, {}}, Case{"", kRoundRect, 0, {}},
          Case{std::nullopt, kRoundRect, 0, {}}}) {
        plenova::testing::FakeUi ui;
        ui.textAnswers.push_back(c.answer);
        InpSetteiData d;
        std::vector<std::string> tools, shown;
        Menu_RoundMode(
            0, d, ui, [&](const std::string& t) { tools.push_back(t); },
            [&](const std::string& t) { shown.push_back(t); });
        EXPECT_EQ(d.MarumeMode, c.mode);
        EXPECT_FLOAT_EQ(d.MarumeKakudo, c.angle);
        EXPECT_EQ(tools, c.tools);
        // One entry also for the rejected answers: the box is not shown again after a bad number.
        ASSERT_EQ(ui.log.size(), 1u);
        EXPECT_EQ(ui.log[0].text, "角度を設定してください。");
        EXPECT_EQ(ui.log[0].title, "まるめ角度の設定");
        // An optional without a value compares unequal to the text, so the cancelled case needs no
        // check of its own here.
        if (c.answer == "12.5") EXPECT_EQ(shown, std::vector<std::string>{"12.5"});
    }
    plenova::testing::FakeUi ui;
    InpSetteiData d;
    std::vector<std::string> tools;
    // Modes 2 and 1 choose free and orthogonal directly. Both calls share one settings object, so
    // the mode left at the end is that of the second call.
    Menu_RoundMode(2, d, ui, [&](const std::string& t) { tools.push_back(t); }, {});
    Menu_RoundMode(1, d, ui, [&](const std::string& t) { tools.push_back(t); }, {});
    EXPECT_EQ(tools, (std::vector<std::string>{"Free", "Rect"}));
    EXPECT_EQ(d.MarumeMode, kRoundRect);
}

// The proposal has to survive the trip from number to text and back; 22.25 would come back changed
// if the box proposed whole degrees.
TEST(RoundMode, TheAngleBoxProposesTheCurrentAngleAsItStands) {
    for (const float angle : {0.0f, 30.0f, 22.25f}) {
        plenova::testing::FakeUi ui;  // an unanswered box takes the proposal
        InpSetteiData d;
        d.MarumeKakudo = angle;
        std::vector<std::string> shown;
        // The tool callback is empty although an accepted angle reports "Angle", so Menu_RoundMode
        // must cope with a callback that is not set.
        Menu_RoundMode(0, d, ui, {}, [&](const std::string& t) { shown.push_back(t); });
        ASSERT_EQ(ui.log.size(), 1u);
        EXPECT_FLOAT_EQ(d.MarumeKakudo, angle);
        EXPECT_EQ(d.MarumeMode, kRoundAngle);
    }
}

// ---- Input levels ----

// Levels G.L., 1F (0 mm), 2F (3000), 3F (6000), 4F (9000).
document::PageData FourFloors() {
    document::PageData page;
    // The count leaves out the ground level: indices 0 to 4 are valid, with 0 for G.L. and 4 for
    // the last floor.
    page.KaiCount = 4;
    page.Kai.redim(0, 4);
    const char* names[] = {"G.L.", "1F", "2F", "3F", "4F"};
    for (int i = 0; i <= 4; ++i) {
        page.Kai(i).KaiName = names[i];
        // G.L. and 1F share height 0; from there each floor adds 3000, so index 4 gives 3000 · 3 =
        // 9000.
        page.Kai(i).Takasa = i == 0 ? 0 : 3000.0f * (i - 1);
        page.Kai(i).ShowFlg = -1;
    }
    return page;
}

struct LevelCase {
    const char* name;
    std::vector<int> hidden;
    // The levels before the call; -1 in k2 means that a single level is set, not a pair, and must
    // stay -1.
    int16_t k1, k2;
    int16_t r1, r2;
};

class LevelTable : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTable, MovesHiddenInputLevelsToShownOnes) {
    document::PageData page = FourFloors();
    for (int h : GetParam().hidden) page.Kai(h).ShowFlg = 0;
    int16_t a = GetParam().k1, b = GetParam().k2;
    Reset_Menudata_Kai(page, a, b);
    EXPECT_EQ(a, GetParam().r1) << GetParam().name;
    EXPECT_EQ(b, GetParam().r2) << GetParam().name;
}

// With the ground shown, a hidden 1 drops to 0 and its partner 3 stays. With the ground hidden
// too, 1 rises to 2 and the partner moves by the same step, 3 to 4. With 2F hidden as well, 1
// rises to 3 and the partner would reach 5, so it is cut to 4.
INSTANTIATE_TEST_SUITE_P(
    Examples, LevelTable,
    ::testing::Values(LevelCase{"single shown", {}, 2, -1, 2, -1},
                      LevelCase{"single hidden → G.L.", {2}, 2, -1, 0, -1},
                      LevelCase{"pair, 1F hidden, ground shown", {1}, 1, 3, 0, 3},
                      LevelCase{"pair, ground and 1F hidden", {0, 1}, 1, 3, 2, 4},
                      LevelCase{"pair top-first keeps its order", {0, 1}, 3, 1, 4, 2},
                      LevelCase{"cut to the last level", {0, 1, 2}, 1, 3, 3, 4},
                      LevelCase{"nothing shown: unchanged", {0, 1, 2, 3, 4}, 1, 3, 1, 3}));

TEST(InputLevels, APageWithoutLevelsResetsBoth) {
    document::PageData page;
    int16_t a = 3, b = 4;
    Reset_Menudata_Kai(page, a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // The call itself must create the ground level, and shown; the assertion stops the test before
    // a missing entry is read.
    ASSERT_TRUE(page.Kai.contains(0));
    EXPECT_EQ(page.Kai(0).ShowFlg, -1);
}

// The return value is -1 only when the call has just made the level visible. Level 0, a number
// past the last level and a level already shown all return 0 without a question.
TEST(InputLevels, ShowingAHiddenLevelAsksOnce) {
    document::PageData page = FourFloors();
    page.Kai(2).ShowFlg = 0;
    plenova::testing::FakeUi ui;
    EXPECT_EQ(KaiViewSetMsgbox(page, ui, 0, 0), 0);
    EXPECT_EQ(KaiViewSetMsgbox(page, ui, 9, 0), 0);
    EXPECT_EQ(KaiViewSetMsgbox(page, ui, 1, 0), 0);  // shown already
    EXPECT_TRUE(ui.log.empty());
    ui.messageAnswers.push_back(platform::MsgAnswer::No);
    EXPECT_EQ(KaiViewSetMsgbox(page, ui, 2, 0), 0);
    EXPECT_EQ(page.Kai(2).ShowFlg, 0);
    EXPECT_EQ(ui.messages(),
              std::vector<std::string>{
                  "選択されたレベル『2F』は、[非表示]になっています。\r[表示]に設定しますか?"});
    // With 1 as the last argument the level is shown without asking, which is why the log still
    // holds only the earlier question.
    EXPECT_EQ(KaiViewSetMsgbox(page, ui, 2, 1), -1);
    EXPECT_EQ(page.Kai(2).ShowFlg, -1);
    EXPECT_EQ(ui.log.size(), 1u);
}

// ---- Zoom box ----

struct BoxCase {
    float x1, y1, x2, y2;
    // Stays 100 where the box is refused, since a refused zoom must leave the view as it was.
    float zoom;  // afterwards (from 100)
    const char* message;
};

// InputTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ZoomBoxTable : public InputTest, public ::testing::WithParamInterface<BoxCase> {};

// Width and height each allow a zoom and the smaller one wins: 25000 × 10000 against 50000 × 30000
// allows 200 % and 300 %, giving 200 %. A box 6000000 wide would need about 0.8 %, below the lower
// limit.
TEST_P(ZoomBoxTable, FitsTheBoxWithinTheLimits) {
    const BoxCase& c = GetParam();
    PlanScaleZoom(ws, ports.fakeUi, c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(ws.ZoomPer, c.zoom, 0.01);
    EXPECT_EQ(ports.fakeUi.messages().size(), std::string(c.message).empty() ? 0u : 1u);
    if (!std::string(c.message).empty()) EXPECT_EQ(ports.fakeUi.messages()[0], c.message);
}

// The fixture page's extent is 50000 × 30000.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ZoomBoxTable,
    ::testing::Values(BoxCase{0, 0, 25000, 10000, 200, ""},  // half as wide: 200 %
                      BoxCase{0, 0, 0, 10000, 100, ""},      // no width: nothing
                      BoxCase{0, 0, 25000, 0, 100, ""},      // no height: nothing
                      BoxCase{0, 0, 0.01f, 0.01f, 100, "これ以上拡大できません!"},
                      BoxCase{0, 0, 6000000, 100, 100, "これ以上縮小できません!"}));

// The bounds are inequalities because the window keeps its own proportions and may show more than
// the box along one axis.
TEST_F(InputTest, TheZoomedWindowShowsTheWholeBox) {
    PlanScaleZoom(ws, ports.fakeUi, 1000, 1000, 3000, 2000);
    EXPECT_LE(ws.ScaleX1, 1000);
    EXPECT_GE(ws.ScaleX2, 3000);
    EXPECT_LE(ws.ScaleY1, 1000);
    EXPECT_GE(ws.ScaleY2, 2000);
    EXPECT_EQ(ws.RefreshFlg, -1);
}

}  // namespace
}  // namespace plenova::plan::input::testing

namespace plenova::plan::input::testing {
namespace {

TEST_F(InputTest, TheScrollRangeIsTheObjectsWidenedByThePicture) {
    document::PageData& page = doc.curPage();
    page.Pic.redimPreserve(1, 0);
    page.Pic(1).ExistFlg = -1;
    page.Pic(1).X = 100;
    page.Pic(1).Y = -2000;
    page.Pic(1).W = 60000;
    page.Pic(1).H = 1000;
    const ScrollRange r = SetScrollDxDy(ws);
    // The pen starts at x 1000: the picture's left edge at 100 lies beyond it; the picture
    // reaches 60100 to the right and down to -2000.
    EXPECT_FLOAT_EQ(r.ScrollMinX, 100);
    // The right edge is X + W = 100 + 60000.
    EXPECT_FLOAT_EQ(r.ScrollMaxX, 60100);
    EXPECT_FLOAT_EQ(r.ScrollMinY, -2000);
    // An object extent that starts at 0 is kept: a picture from 100 does not replace it.
    doc.curPage().Zu(1).X(1) = 0;
    // Zero is a real coordinate here and must not be taken for an extent that has not been set
    // yet.
    EXPECT_FLOAT_EQ(SetScrollDxDy(ws).ScrollMinX, 0);
    // Without objects, nothing, picture or not.
    document::Document empty = document::NewDocument(50000, 30000);
    Workspace bare(empty);
    EXPECT_EQ(SetScrollDxDy(bare), ScrollRange{});
}

}  // namespace
}  // namespace plenova::plan::input::testing
