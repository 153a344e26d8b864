// Scenes of the machine control window: opening, registering, deleting, reordering, clearing,
// scene moves and playback stepped tick by tick, and the write-back when the window closes.

#include "machines/scene_control.h"

#include <gtest/gtest.h>

#include <tuple>

namespace plenova::machines {
namespace {

using document::MacSceneData;

class Scenes : public ::testing::Test, public SceneView {
  protected:
    void SetUp() override {
        doc.resizePages(1);
        doc.CurPageNo = 1;
        document::PageData& p = doc.page(1);
        p.McCount = 2;
        p.Mc = platform::BoundedArray<document::MachineData>::withBounds(1, 2);
        p.Mc(1).Syubetsu = 1;  // tower crane
        p.Mc(2).Syubetsu = 2;  // crawler crane
        p.Mc(2).X2 = 1000;
        p.Mc(2).JibuLength = 9140;
    }
    std::unique_ptr<SceneControl> Open() {
        auto c = std::make_unique<SceneControl>(doc, 1, state);
        c->registerView(this);
        doc.DocModified = 0;
        return c;
    }
    document::MacControlData& ctl() { return doc.DocPageMacCtl(1); }
    const MacSceneData& pose(int machine, int scene) { return ctl().Mac(machine).State(scene); }
    const MacSceneData& shown(int machine) {
        return ctl().Mac(machine).State(ctl().Mac(machine).SceneNo);
    }
    // Turns machine 1 (tower crane) by n slewing steps of 2°.
    void Slew(SceneControl& c, int n, int button = 4) {
        c.chooseMachine(1);
        for (int k = 0; k < n; ++k) ASSERT_EQ(c.step(button, 0), StepResult::Moved);
    }
    // Ticks until the move is over; the number of ticks it took.
    int Ticks(SceneControl& c) {
        int n = 0;
        while (c.busy()) {
            c.tick();
            ++n;
        }
        return n;
    }

    document::Document doc;
    MachineControlState state;
    int renders = 0;
    void render() override { ++renders; }
};

TEST_F(Scenes, APageWithoutScenesOpensWithTheRegisteredStartScene) {
    auto c = Open();
    EXPECT_EQ(state.MacControlOpenSw, -1);
    ASSERT_EQ(c->sceneCount(), 1);
    EXPECT_EQ(c->scene(1).SceneName, "スタート位置");
    EXPECT_EQ(c->mark(1), "○");
    EXPECT_EQ(c->selected(), 1);
    EXPECT_EQ(c->steps(), 150);
    EXPECT_FALSE(c->busy());
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(ctl().Mac(i).SceneNo, 1);
        EXPECT_EQ(pose(i, 1).MacTourokuFlg(), -1);
        EXPECT_EQ(pose(i, 1).BodyAngle(), 0);
    }
    EXPECT_FALSE(c->canMoveUp());
    EXPECT_FALSE(c->canMoveDown());
}

TEST_F(Scenes, RegisteringAsNewSceneCopiesTheCurrentPosesWithoutMoving) {
    auto c = Open();
    Slew(*c, 5);  // 10°
    c->registerScene(0);
    EXPECT_FALSE(c->busy());  // nothing to animate: the new scene holds the current poses
    ASSERT_EQ(c->sceneCount(), 2);
    EXPECT_EQ(c->selected(), 2);
    EXPECT_EQ(c->mark(2), "○");
    EXPECT_EQ(doc.DocModified, -1);
    EXPECT_FLOAT_EQ(pose(1, 2).BodyAngle(), 10);
    EXPECT_EQ(pose(1, 2).MacTourokuFlg(), -1);
    EXPECT_EQ(ctl().Mac(1).SceneCount, 2);
    EXPECT_EQ(state.MacControlNo, 1);
    // Scene 1 still holds the registered start pose.
    c->select(1);
    Ticks(*c);
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 0);
}

TEST_F(Scenes, ASceneMoveAnimatesEachMachineInTurnAlongTheShorterWay) {
    auto c = Open();
    Slew(*c, 5, 3);  // tower crane to 350°
    c->registerScene(0);
    c->chooseMachine(2);
    for (int k = 0; k < 5; ++k) c->step(9, 0);  // crawler boom to 10°
    c->registerScene(0);                        // scene 3: 350° and 10°
    c->select(2);
    ASSERT_TRUE(c->busy());
    EXPECT_EQ(state.MacMovingSw, -1);
    c->finish();
    c->setSpeed(3);  // 50 steps
    c->select(3);
    // Machine 1 is unchanged between scenes 2 and 3 (no animation); machine 2 turns 0 → 10.
    std::vector<float> upper;
    while (c->busy()) {
        c->tick();
        upper.push_back(shown(2).UpperAngle());
    }
    ASSERT_EQ(upper.size(), 50u);
    EXPECT_FLOAT_EQ(shown(2).UpperAngle(), 10);
    EXPECT_NEAR(upper[upper.size() - 50], 0.2, 1e-4);  // first step: 10 / 50
    EXPECT_EQ(state.MacMovingSw, 0);
    EXPECT_EQ(state.MacControlNo, 2);  // the controlled machine comes back

    // Back to the start: the tower crane turns 350 → 360 (+10), not −350.
    c->select(1);
    std::vector<float> body;
    while (c->busy()) {
        c->tick();
        body.push_back(shown(1).BodyAngle());
    }
    EXPECT_NEAR(body.front(), 350.2, 1e-3);
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 0);
}

// 350° to 10° turns +20° and 10° to 350° turns −20°, step by step.
TEST_F(Scenes, ATurnAcrossNorthTakesTheShorterWayBothWays) {
    auto c = Open();
    Slew(*c, 5, 3);  // 350°
    c->registerScene(0);
    Slew(*c, 10, 4);  // 10°
    c->registerScene(0);
    c->select(2);
    c->finish();
    ASSERT_FLOAT_EQ(shown(1).BodyAngle(), 350);
    c->setSpeed(3);  // 50 steps
    for (const auto& [scene, first, last] : {std::tuple<int16_t, float, float>{3, 350.4f, 10},
                                             std::tuple<int16_t, float, float>{2, 9.6f, 350}}) {
        SCOPED_TRACE(scene);
        c->select(scene);
        std::vector<float> body;
        while (c->busy()) {
            c->tick();
            body.push_back(shown(1).BodyAngle());
        }
        ASSERT_EQ(body.size(), 50u);
        EXPECT_NEAR(body.front(), first, 1e-3);
        EXPECT_NEAR(body[48], first + 48 * (first - (scene == 3 ? 350 : 10)), 1e-2);
        EXPECT_FLOAT_EQ(body.back(), last);
    }
}

TEST_F(Scenes, SpeedsGiveTheirStepCounts) {
    const std::pair<int, int16_t> cases[] = {{0, 350}, {1, 250}, {2, 150}, {3, 50}};
    for (const auto& [position, steps] : cases) EXPECT_EQ(StepsForSpeed(position), steps);
    auto c = Open();
    Slew(*c, 1);
    c->registerScene(0);
    c->setSpeed(0);
    c->select(1);
    EXPECT_EQ(Ticks(*c), 350);  // the crawler crane has nothing to do
    // Opening again starts at 150 steps.
    c->close();
    auto again = Open();
    EXPECT_EQ(again->steps(), 150);
}

TEST_F(Scenes, DeletingRenumbersAndSelectsTheNeighbour) {
    auto c = Open();
    for (int k = 1; k <= 2; ++k) {
        Slew(*c, k);
        c->registerScene(0);
    }
    c->renameScene(2, "two");
    c->renameScene(3, "three");
    c->select(2);
    c->finish();
    c->deleteSelected();
    c->finish();
    ASSERT_EQ(c->sceneCount(), 2);
    EXPECT_EQ(c->scene(2).SceneName, "three");
    EXPECT_FLOAT_EQ(pose(1, 2).BodyAngle(), 6);  // 2° + 4°
    EXPECT_EQ(c->selected(), 2);
    c->deleteSelected();  // the last one: the one before it is selected
    c->finish();
    EXPECT_EQ(c->sceneCount(), 1);
    EXPECT_EQ(c->selected(), 1);
    c->deleteSelected();  // never below one scene
    EXPECT_EQ(c->sceneCount(), 1);
    EXPECT_EQ(ctl().Mac(1).State.ubound(), 1);
}

TEST_F(Scenes, MovingAnUpOrDownSwapsScenesAndPoses) {
    auto c = Open();
    Slew(*c, 10);
    c->registerScene(0);
    c->renameScene(2, "turned");
    c->moveSelected(true);
    c->finish();
    EXPECT_EQ(c->selected(), 1);
    EXPECT_EQ(c->scene(1).SceneName, "turned");
    EXPECT_EQ(c->scene(2).SceneName, "スタート位置");
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 20);
    EXPECT_FALSE(c->canMoveUp());
    EXPECT_TRUE(c->canMoveDown());
    c->moveSelected(true);  // refused on the first
    EXPECT_EQ(c->scene(1).SceneName, "turned");
    c->select(2);  // the start scene's registered pose moved down with it
    c->finish();
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 0);
}

TEST_F(Scenes, AClearedSceneMovesNothingAndKeepsThePoses) {
    auto c = Open();
    Slew(*c, 10);
    c->registerScene(0);
    c->select(1);
    c->finish();
    c->select(2);
    c->finish();
    c->clearSelected();
    EXPECT_FALSE(c->busy());
    EXPECT_EQ(c->mark(2), "");
    EXPECT_FLOAT_EQ(pose(1, 2).BodyAngle(), 20);  // kept
    c->select(1);
    c->finish();
    c->select(2);
    EXPECT_FALSE(c->busy());  // not registered: the machines keep the pose of scene 1
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 0);
}

TEST_F(Scenes, ClearingOneSceneKeepsTheRegisteredPosesOfTheOthers) {
    auto c = Open();
    Slew(*c, 5);          // a working pose in scene 1 (10°), not registered
    c->registerScene(0);  // scene 2 at 10°
    c->clearSelected();
    c->select(1);
    c->finish();
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 0);  // scene 1 still shows its registered pose
    c->close();
    EXPECT_FLOAT_EQ(pose(1, 1).BodyAngle(), 0);
    EXPECT_EQ(pose(1, 1).MacTourokuFlg(), -1);
}

TEST_F(Scenes, PlaybackMovesThroughTheScenesAndACancelStopsAtTheTarget) {
    auto c = Open();
    c->setSpeed(3);
    for (int k = 1; k <= 2; ++k) {  // scene 2: crane 1 at 20°, scene 3: both machines moved
        Slew(*c, 10);
        if (k == 2) {
            c->chooseMachine(2);
            for (int j = 0; j < 10; ++j) c->step(9, 0);
        }
        c->registerScene(0);
    }
    c->select(1);
    c->finish();
    c->beginPlayback();
    EXPECT_TRUE(c->playing());
    std::vector<std::pair<int16_t, float>> seen;
    while (c->busy()) {
        c->tick();
        seen.push_back({c->selected(), shown(1).BodyAngle()});
    }
    EXPECT_FALSE(c->playing());
    EXPECT_EQ(seen.back().first, 3);
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 40);
    EXPECT_FLOAT_EQ(shown(2).UpperAngle(), 20);
    EXPECT_EQ(state.MacMovingSw, 0);

    // Again from scene 1, cancelled while the first machine moves to scene 3.
    c->select(1);
    c->finish();
    c->beginPlayback();
    while (!(c->selected() == 3 && state.MacControlNo == 1 && shown(1).BodyAngle() > 25))
        ASSERT_TRUE(c->tick());
    EXPECT_TRUE(c->playing());
    c->cancel();
    EXPECT_FALSE(c->busy());
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 40);  // the moving machine at its target
    EXPECT_FLOAT_EQ(shown(2).UpperAngle(), 0);  // the next one did not move
    EXPECT_EQ(state.MacMovingSw, 0);
}

TEST_F(Scenes, ResetsGoToTheNeutralPoseOnlyLive) {
    auto c = Open();
    Slew(*c, 10);
    c->registerScene(0);  // scene 2 registered at 20°
    c->resetControlled();
    c->finish();
    EXPECT_EQ(ctl().Mac(1).SceneNo, 0);
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 0);
    c->select(2);
    c->finish();
    EXPECT_FLOAT_EQ(shown(1).BodyAngle(), 20);
    c->resetAll();
    c->finish();
    EXPECT_FLOAT_EQ(pose(1, 2).BodyAngle(), 0);  // live pose of scene 2 is neutral
    c->close();
    EXPECT_FLOAT_EQ(pose(1, 2).BodyAngle(), 20);  // the registered pose is written back
}

TEST_F(Scenes, ClosingWritesRegisteredPosesBackAndFlagsUnregisteredMoves) {
    auto c = Open();
    Slew(*c, 10);
    c->registerScene(0);  // scene 2 at 20°
    Slew(*c, 5);          // unregistered hold move to 30°
    c->select(1);
    c->finish();
    c->select(2);
    c->finish();
    c->clearSelected();  // scene 2 unregistered, its last pose kept live
    Slew(*c, 1);
    c->close();
    EXPECT_EQ(state.MacControlNo, 0);
    EXPECT_EQ(state.MacControlOpenSw, 0);
    EXPECT_EQ(ctl().MacNum, 2);
    EXPECT_EQ(ctl().SceneNum, 2);
    EXPECT_EQ(pose(1, 1).MacTourokuFlg(), -1);
    EXPECT_EQ(pose(1, 2).MacTourokuFlg(), 0);
    EXPECT_EQ(doc.page(1).Mc(2).MacCtlNo, 2);
    EXPECT_EQ(ctl().Mac(1).State.ubound(), 2);
    // The unregistered pose is cleared when the window opens again.
    auto again = Open();
    EXPECT_FLOAT_EQ(pose(1, 2).BodyAngle(), 0);
    EXPECT_EQ(again->mark(2), "");
}

TEST_F(Scenes, HoldMovesAloneDoNotMarkTheDocumentChanged) {
    auto c = Open();
    Slew(*c, 3);
    EXPECT_EQ(doc.DocModified, 0);
    c->renameScene(1, "start");
    EXPECT_EQ(doc.DocModified, -1);
    doc.DocModified = 0;
    EXPECT_FALSE(c->renameMachine(""));
    EXPECT_TRUE(c->renameMachine("Crane A"));
    EXPECT_EQ(doc.page(1).Mc(1).Name, "Crane A");
    EXPECT_EQ(doc.DocModified, -1);
}

TEST_F(Scenes, StoredCountsBeyondTheStoredListsAreCutToThem) {
    // As a damaged file may leave them: more scenes counted than stored, a machine list that
    // does not start at 1, states that do not start at 0.
    ctl().SceneNum = 30000;
    ctl().Scene = platform::BoundedArray<document::SceneData>::withBounds(0, 2);
    ctl().Scene(1).TourokuFlg = -1;
    ctl().Scene(2).TourokuFlg = -1;
    ctl().Scene(2).SceneName = "two";
    ctl().MacNum = 2;
    ctl().Mac = platform::BoundedArray<document::MacSceneList>::withBounds(2, 3);
    ctl().Mac(2).State = platform::BoundedArray<MacSceneData>::withBounds(1, 2);
    ctl().Mac(2).State(2).setBodyAngle(30);
    ctl().Mac(2).State(2).setMacTourokuFlg(-1);
    auto c = Open();
    EXPECT_EQ(c->sceneCount(), 2);
    EXPECT_EQ(c->scene(2).SceneName, "two");
    EXPECT_EQ(ctl().Mac.lbound(), 1);
    EXPECT_EQ(ctl().Mac(1).State.ubound(), 2);
    c->select(2);
    c->finish();
    EXPECT_FLOAT_EQ(shown(2).BodyAngle(), 30);
    c->close();
    EXPECT_EQ(ctl().Mac(2).State.lbound(), 0);
}

TEST_F(Scenes, AMachineAddedUnderTheWindowJoinsWithoutPoses) {
    auto c = Open();
    Slew(*c, 2);
    c->registerScene(0);
    document::PageData& p = doc.page(1);
    p.McCount = 3;
    p.Mc.redimPreserve(3);
    p.Mc(3).Syubetsu = 4;
    c->select(1);
    c->finish();
    c->registerScene(0);
    EXPECT_EQ(ctl().Mac(3).State(3).MacTourokuFlg(), -1);
    c->close();
    EXPECT_EQ(ctl().MacNum, 3);
    EXPECT_EQ(ctl().Mac(3).SceneCount, 3);
    EXPECT_EQ(ctl().Mac(3).State.ubound(), 3);
    EXPECT_FLOAT_EQ(ctl().Mac(3).State(2).BodyAngle(), 0);
}

TEST_F(Scenes, TheListGrowsToTheSixteenBitLimit) {
    ctl().SceneNum = kMaxScenes - 1;
    ctl().Scene = platform::BoundedArray<document::SceneData>::withBounds(0, kMaxScenes - 1);
    for (int j = 1; j < kMaxScenes; ++j) ctl().Scene(j).TourokuFlg = -1;
    doc.page(1).McCount = 0;  // keep the test small
    auto c = Open();
    EXPECT_TRUE(c->canAppend());
    c->registerScene(0);
    EXPECT_EQ(c->sceneCount(), kMaxScenes);
    EXPECT_FALSE(c->canAppend());
    c->registerScene(0);
    EXPECT_EQ(c->sceneCount(), kMaxScenes);
}

}  // namespace
}  // namespace plenova::machines
