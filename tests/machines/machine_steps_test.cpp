// The hold-to-move step table, the travel heading and the automatic machine names.

#include "machines/machine_steps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plenova::machines {
namespace {

using document::MachineData;
using document::MacSceneData;

// Presses control buttons on small hand-built machines and checks the pose that results, then
// checks the direction angles and the names given to machines on a page. Mac_Step changes the pose
// it is handed and reports the outcome as a StepResult, so several presses on one pose add up
// within a test. Machines come from one helper that lays them from (0,0) to (1000,0), a heading of
// 0°, with a jib length above zero so that a crawler accepts its jib buttons. Tests override only
// the values they depend on.
MachineData Machine(int16_t kind) {
    MachineData m;
    m.Syubetsu = kind;
    m.X1 = 0;
    m.Y1 = 0;
    m.X2 = 1000;
    m.Y2 = 0;
    m.JibuLength = 9140;
    return m;
}

float Field(const MacSceneData& s, std::size_t off) {
    return s.single(off);
}

// The field is held as an offset into the pose, so one loop can set and read whichever value a
// button moves.
struct StepCase {
    const char* what;
    int16_t kind;
    int button;
    int mods;
    std::size_t field;
    float start;
    float expected;
};

TEST(MachineSteps, EachButtonStepsItsFieldByBaseTimesModifierAndKeepsItsLimits) {
    using S = MacSceneData;
    // Button numbers depend on the kind: 4 slews a tower crane, raises a crawler's jib and moves a
    // rough crane's boom extension. Ctrl triples a step, so climbing down goes 200 × 3 = 600.
    // Slewing wraps only past the ends: 359 + 2 = 361 becomes 1 and 1 - 2 = -1 becomes 359, while
    // 358 + 2 stays at 360.
    const StepCase cases[] = {
        {"tower climb up", 1, 0, 0, S::OffClimbHeight, 0, 200},
        {"tower climb down with Ctrl", 1, 5, ModCtrl, S::OffClimbHeight, 0, -600},
        {"tower wire down with Shift+Ctrl", 1, 1, ModShift | ModCtrl, S::OffWireLength, 0, 1200},
        {"tower wire up stops at 0", 1, 7, 0, S::OffWireLength, 200, 0},
        {"tower boom up stops at 80", 1, 2, 0, S::OffBoomAngle, 79, 80},
        {"tower boom down stops at -10", 1, 6, 0, S::OffBoomAngle, -9, -10},
        {"tower slewing wraps over 360", 1, 4, 0, S::OffBodyAngle, 359, 1},
        {"tower slewing wraps below 0", 1, 3, 0, S::OffBodyAngle, 1, 359},
        {"tower slewing reaches 360 exactly", 1, 4, 0, S::OffBodyAngle, 358, 360},
        {"crawler boom up stops at 90", 2, 3, 0, S::OffBoomAngle, 89, 90},
        {"crawler boom down stops at -90", 2, 7, ModAlt, S::OffBoomAngle, -85, -90},
        {"crawler jib up", 2, 4, 0, S::OffJibAngle, 0, 2},
        {"crawler jib down stops at -90", 2, 11, 0, S::OffJibAngle, -89, -90},
        {"crawler boom slewing", 2, 9, 0, S::OffUpperAngle, 10, 12},
        {"crawler boom slewing back wraps", 2, 1, 0, S::OffUpperAngle, 0, 358},
        {"crawler wire up stops at 0", 2, 8, ModShift, S::OffWireLength, 500, 0},
        {"rough wire down", 3, 5, 0, S::OffWireLength, 0, 300},
        {"rough retract without model stays within 0", 3, 4, 0, S::OffBoomExtend, -200, 0},
        {"rough retract", 3, 11, 0, S::OffBoomExtend, 0, -300},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        MacSceneData pose;
        pose.setSingle(c.field, c.start);
        const MachineData m = Machine(c.kind);
        // Hitting a limit still counts as Moved; the value is cut to the limit, not refused.
        ASSERT_EQ(Mac_Step(m, {}, c.button, c.mods, pose), StepResult::Moved);
        EXPECT_FLOAT_EQ(Field(pose, c.field), c.expected);
    }
}

TEST(MachineSteps, TurningTheBodyTurnsTheUpperBodyWithIt) {
    // Kind 1 is left out because its button 2 raises the boom.
    for (int16_t kind : {2, 3, 4}) {
        MacSceneData pose;
        pose.setUpperAngle(359);
        const MachineData m = Machine(kind);
        ASSERT_EQ(Mac_Step(m, {}, 2, 0, pose), StepResult::Moved);
        EXPECT_FLOAT_EQ(pose.BodyAngle(), 2);
        // Both angles gain 2°, and the upper one wraps by itself: 359 + 2 = 361 becomes 1.
        EXPECT_FLOAT_EQ(pose.UpperAngle(), 1);
    }
}

TEST(MachineSteps, TravelFollowsTheHeadingPlusTheBodyTurn) {
    MachineData m = Machine(2);
    m.X2 = 0;
    m.Y2 = 500;  // heading 90°
    MacSceneData pose;
    // Shift doubles the crawler's travel step of 100.
    ASSERT_EQ(Mac_Step(m, {}, 0, ModShift, pose), StepResult::Moved);  // 200 forward
    EXPECT_NEAR(pose.MoveX(), 0, 0.01);
    EXPECT_NEAR(pose.MoveY(), 200, 0.01);
    pose.setBodyAngle(90);                                      // now heading 180°
    ASSERT_EQ(Mac_Step(m, {}, 6, 0, pose), StepResult::Moved);  // 100 back
    // Backwards along 180° is +x, so the machine goes from (0, 200) to (100, 200).
    EXPECT_NEAR(pose.MoveX(), 100, 0.01);
    EXPECT_NEAR(pose.MoveY(), 200, 0.01);

    // A machine placed on one point travels along +x; other machines step 200.
    MachineData other = Machine(4);
    // Y1 and Y2 are already equal, so matching X leaves no direction between the points.
    other.X2 = other.X1;
    MacSceneData p2;
    ASSERT_EQ(Mac_Step(other, {}, 0, 0, p2), StepResult::Moved);
    EXPECT_NEAR(p2.MoveX(), 200, 0.01);
    EXPECT_NEAR(p2.MoveY(), 0, 0.01);
}

TEST(MachineSteps, ACrawlerWithoutJibRefusesTheJibButtonsAndUnknownButtonsDoNothing) {
    MachineData m = Machine(2);
    m.JibuLength = 0;
    MacSceneData pose;
    pose.setJibAngle(4);
    // Comparing with a full copy shows that refused presses leave the whole pose alone, not just
    // the jib angle.
    const MacSceneData before = pose;
    EXPECT_EQ(Mac_Step(m, {}, 4, 0, pose), StepResult::NoJib);
    EXPECT_EQ(Mac_Step(m, {}, 11, 0, pose), StepResult::NoJib);
    // Button 3 has no use on kind 4, nor button 9 on kind 1, which is reported differently from a
    // missing jib.
    EXPECT_EQ(Mac_Step(Machine(4), {}, 3, 0, pose), StepResult::NoButton);
    EXPECT_EQ(Mac_Step(Machine(1), {}, 9, 0, pose), StepResult::NoButton);
    EXPECT_EQ(pose, before);
}

TEST(MachineSteps, RoughExtensionStaysWithinWhatTheModelDraws) {
    document::Catalogues cat;
    cat.RCraneNum = 1;
    cat.RCraneList = platform::BoundedArray<document::RCraneSpec>::withBounds(1, 1);
    cat.RCraneList(1).BoomBaseLength = 9000;
    MachineData m = Machine(3);
    // Kisyu picks the entry of the 1-based crane list that supplies BoomBaseLength.
    m.Kisyu = 1;
    m.BoomLength = 10500;  // fully retracted at 9000 + 1000 - 10500 = -500
    MacSceneData pose;
    // Ctrl makes the step 3 × 300 = 900, which would reach -900 but is held at -500.
    ASSERT_EQ(Mac_Step(m, cat, 11, ModCtrl, pose), StepResult::Moved);
    EXPECT_FLOAT_EQ(pose.BoomExtend(), -500);
    // Button 4 adds 300 to the extension: -500 + 300 = -200.
    ASSERT_EQ(Mac_Step(m, cat, 4, 0, pose), StepResult::Moved);
    EXPECT_FLOAT_EQ(pose.BoomExtend(), -200);
}

TEST(MachineSteps, DirectionAngles) {
    struct {
        float x2, y2, deg;
    } cases[] = {{0, 0, 0},  {1, 0, 0},    {0, 1, 90},    {-1, 0, 180}, {0, -1, 270},
                 {1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {0.00005f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x2) + "," + std::to_string(c.y2));
        const float a = Mac_GetAngle(0, 0, c.x2, c.y2);
        EXPECT_NEAR(a, c.deg, 0.001);
        // The result lies in [0, 360), so a direction of -45° comes back as 315; a slewing angle,
        // by contrast, may rest at exactly 360.
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
    }
}

TEST(MachineSteps, TheMachineListNamesUnnamedMachinesByKindAndRunningNumber) {
    document::PageData page;
    const int16_t kinds[] = {4, 1, 2, 1, 3, 2, 4};
    page.McCount = 7;
    page.Mc = platform::BoundedArray<MachineData>::withBounds(1, 7);
    // Page machines count from 1, the kinds array from 0.
    for (int i = 1; i <= 7; ++i) page.Mc(i).Syubetsu = kinds[i - 1];
    page.Mc(2).Name = "Main crane";
    page.Mc(1).Kisyu = 1;
    page.Mc(7).Kisyu = 9;  // outside the catalogue: no model name
    document::Catalogues cat;
    cat.BuhinNum = 1;
    cat.BuhinList = platform::BoundedArray<document::BuhinData>::withBounds(1, 1);
    cat.BuhinList(1).KisyuName = "BH-07";
    bool named = false;
    const auto list = Mac_FillList(page, cat, &named);
    EXPECT_TRUE(named);
    ASSERT_EQ(list.size(), 7u);
    // Entries are ordered by kind, then by page position. A machine with its own name still uses
    // up a number, so the tower crane after "Main crane" is TC2. Kind 4 takes its model name from
    // the catalogue instead of a number.
    const std::pair<int, std::string> expected[] = {
        {2, "Main crane"}, {4, "TC2"}, {3, "KC1"}, {6, "KC2"}, {5, "RC1"}, {1, "BH-07"}, {7, ""}};
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(list[k].Index, expected[k].first);
        EXPECT_EQ(list[k].Name, expected[k].second);
        // New names are also stored on the page, not just returned in the list.
        EXPECT_EQ(page.Mc(expected[k].first).Name, expected[k].second);
    }
    // Filled again, nothing changes.
    Mac_FillList(page, cat, &named);
    // The first call's names are now on the page, so none is given again. Machine 7 is still
    // unnamed, but finding no model name for it does not count as naming.
    EXPECT_FALSE(named);
}

}  // namespace
}  // namespace plenova::machines
