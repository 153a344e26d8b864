// Every model of the program's own catalogue file has a plan shape that the hit tests find.

#include <gtest/gtest.h>

#include "document/catalogue.h"
#include "machine_fixtures.h"
#include "plan/machine_hit.h"
#include "plan/machine_painters.h"
#include "platform/recording_canvas.h"
#include "shapes/machine_geometry.h"
#include "support/fake_ui.h"

namespace plenova::plan {
namespace {

using namespace testing;

// The catalogue is read once and shared by the tests, which only read it. Each test builds its own
// machine for every model number, takes a point from the computed plan and expects the hit test to
// name the part there.
class BuiltCatalogueMachines : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        plenova::testing::FakeUi ui;
        status_ = document::Buhin_FileRead(cat_, PLENOVA_BUILD_DIR "/data/PN_Buhin.Dat", true, ui);
    }
    // The load status is checked before each test, so a failed read fails every test here instead
    // of letting loops over an empty catalogue pass.
    void SetUp() override { ASSERT_EQ(status_, document::BuhinFileStatus::Loaded); }

    static Catalogues cat_;
    static document::BuhinFileStatus status_;
};
Catalogues BuiltCatalogueMachines::cat_;
// Starts as a failure value, so SetUp passes only after a read that really succeeded.
document::BuhinFileStatus BuiltCatalogueMachines::status_ = document::BuhinFileStatus::Missing;

const MachineHitView kView{300, 200, 50};

TEST_F(BuiltCatalogueMachines, TowerCranes) {
    ASSERT_GT(cat_.TCraneNum, 0);
    // Model numbers start at 1 and include the count itself.
    for (int16_t k = 1; k <= cat_.TCraneNum; ++k) {
        SCOPED_TRACE(cat_.TCraneList(k).KisyuName);
        MachineData m = Machine(1, k, 5000, 5000, 0, 0, 5000, 6000);
        m.BoomLength = 30000;
        m.BoomAngle = 30;
        m.SelFlg = -1;
        const auto plan = TCrane_Plan(m, cat_);
        ASSERT_TRUE(plan);
        EXPECT_FALSE(plan->Base.empty());
        const auto& dims = cat_.TCraneList(k);
        // The house position is given in the machine's own frame, so it is mapped with the origin
        // at point 1 and the axis towards point 3 before it can be used as a click on the page.
        const MachinePoint house =
            MachineFrame::Toward(m.X1, m.Y1, m.X3, m.Y3).map(dims.BodyX, dims.BodyY);
        EXPECT_EQ(ClickCheck_TCrane(m, cat_, kView, house.x, house.y), 1);
        EXPECT_EQ(ClickCheck_TCrane(m, cat_, kView, plan->JibTip.x, plan->JibTip.y), 4);
        m.SelFlg = 0;
        // The jib points along +y, so 100 less in y is a step back along it from the tip. With the
        // machine unselected this must hit the jib (3), not the tip handle (4).
        EXPECT_EQ(ClickCheck_TCrane(m, cat_, kView, plan->JibTip.x, plan->JibTip.y - 100), 3);
    }
}

TEST_F(BuiltCatalogueMachines, CrawlerCranes) {
    ASSERT_GT(cat_.KCraneNum, 0);
    for (int16_t k = 1; k <= cat_.KCraneNum; ++k) {
        const auto& dims = cat_.KCraneList(k);
        SCOPED_TRACE(dims.KisyuName);
        MachineData m = Machine(2, k, 0, 0, 1000, 0, 0, -1000);  // boom towards −Y
        m.BoomLength = 40000;
        m.BoomAngle = 70;
        // The carrier follows Angle2 and the upper part Angle3, so the track is looked up in one
        // plan and the boom tip in the other.
        const auto lower = KCrane_CarrierPlan(dims, 0, 0, m.Angle2);
        ASSERT_TRUE(lower.HasTracks);
        EXPECT_FALSE(lower.ShoesA.empty());
        EXPECT_EQ(ClickCheck_KCrane(m, cat_, kView, 10, 10), 5);
        // The middle of track B, at +y, away from the boom.
        EXPECT_EQ(ClickCheck_KCrane(m, cat_, kView, 0, dims.CrawlerOffset), 1);
        const auto upper = KCrane_UpperPlan(dims, 0, 0, m.Angle3, KCrane_BoomReach(m), 0);
        ASSERT_TRUE(upper.HasBoom);
        m.SelFlg = -1;
        EXPECT_EQ(ClickCheck_KCrane(m, cat_, kView, upper.Tip.x, upper.Tip.y), 4);
    }
}

TEST_F(BuiltCatalogueMachines, RoughTerrainCranes) {
    ASSERT_GT(cat_.RCraneNum, 0);
    for (int16_t k = 1; k <= cat_.RCraneNum; ++k) {
        const auto& dims = cat_.RCraneList(k);
        SCOPED_TRACE(dims.KisyuName);
        // Both direction points lie on +x, which is why the plans below can be asked for with
        // angles of 0.
        MachineData m = Machine(3, k, 0, 0, 1000, 0, 1000, 0);
        m.TcDai = 1;
        m.Out = 6600;
        m.BoomAngle = 60;
        const auto lower = RCrane_CarrierPlan(dims, 0, 0, 0, m.TcDai, m.Out);
        // Asserted, not just expected, because the first beam is indexed below.
        ASSERT_EQ(lower.Outriggers.size(), 4u);
        EXPECT_FALSE(lower.Tyres.empty());
        EXPECT_EQ(ClickCheck_RCrane(m, cat_, kView, 10, 10), 5);
        // The far end of the first outrigger beam, beyond the carrier.
        const MachineOutline& beam = lower.Outriggers[0];
        const double bx = (beam.X[2] + beam.X[3]) / 2, by = (beam.Y[2] + beam.Y[3]) / 2;
        // Moves 1 % of the beam's length back from the end, so that rounding cannot put the click
        // outside. With point 1 at x 1000 and point 2 at 3300, the click is at 3300 - 23 = 3277.
        const double ix = bx + (beam.X[1] - beam.X[2]) * 0.01;  // just inside the end
        const double iy = by + (beam.Y[1] - beam.Y[2]) * 0.01;
        EXPECT_EQ(ClickCheck_RCrane(m, cat_, kView, ix, iy), 1);
        const auto upper = RCrane_UpperPlan(dims, 0, 0, 0, m.BoomAngle, 0);
        ASSERT_TRUE(upper.HasBoom);
        EXPECT_EQ(ClickCheck_RCrane(m, cat_, kView, upper.Tip.x, upper.Tip.y), 4);
    }
}

// The vertices lie exactly on the border, so the hit test must count the border as inside. Any
// part will do: only 0, a miss, fails.
TEST_F(BuiltCatalogueMachines, CatalogueMachinesAreHitOnEveryOutlineVertex) {
    ASSERT_GT(cat_.BuhinNum, 0);
    const MachineHitView exact{0, 0, 0};  // handles only where they are exactly
    for (int16_t k = 1; k <= cat_.BuhinNum; ++k) {
        const auto& dims = cat_.BuhinList(k);
        SCOPED_TRACE(dims.SyuName + "(" + dims.KisyuName + ")");
        const MachineData m = Machine(4, k, 2000, 3000, 2000, 4000, 1000, 3000);
        const auto plan = Machine_Plan(m, cat_, 0);
        ASSERT_TRUE(plan);
        // Without this a model with no outlines would pass, as the loop below would check nothing.
        ASSERT_FALSE(plan->Outlines.empty());
        if (dims.DirNum > 1) EXPECT_TRUE(plan->ArmHandle);
        for (const auto& o : plan->Outlines) {
            for (std::size_t i = 0; i < o.Points.size(); ++i) {
                EXPECT_GT(ClickCheck_Machine(m, cat_, exact, o.Points.X[i], o.Points.Y[i]), 0);
            }
        }
    }
}

TEST_F(BuiltCatalogueMachines, EveryModelPaintsWithinItsExtent) {
    MachinePaintView view;
    view.ViewObjNameSw = -1;
    view.SelPointUnit = 100;
    view.SelPointHalf = 50;
    view.SelectedCount = 1;
    // Pairs each kind number with its model count, so that one loop covers all four lists.
    const std::pair<int16_t, int32_t> kinds[] = {
        {1, cat_.TCraneNum}, {2, cat_.KCraneNum}, {3, cat_.RCraneNum}, {4, cat_.BuhinNum}};
    for (const auto& [syubetsu, count] : kinds) {
        for (int32_t k = 1; k <= count; ++k) {
            MachineData m = Machine(syubetsu, int16_t(k), 1000, 1000, 1000, 2000, 0, 1000);
            m.SelFlg = -1;
            // One set of values serves all kinds; the cranes need boom, carrier and outrigger
            // settings to have something to draw.
            m.BoomLength = 25000;
            m.BoomAngle = 45;
            m.JibuLength = 10000;
            m.TcDai = 1;
            m.Out = 5200;
            SCOPED_TRACE(Machine_DefaultLabel(m, cat_));
            platform::RecordingCanvas canvas(800, 800, 96);
            canvas.setScale(-40000, 40000, 40000, -40000);
            PlanExtent e;
            Draw_MachineByKind(canvas, m, cat_, view, -1, 1, e);
            // The extent is gathered while painting; it must be set before its limits mean
            // anything.
            ASSERT_TRUE(e.isSet());
            int polygons = 0, texts = 0;
            for (const auto& op : canvas.ops()) {
                if (op.kind == "polygon") {
                    ++polygons;
                    // The arguments hold x and y in turn, so steps of two visit the x values.
                    // Writing i + 1 < size avoids the unsigned wrap that size - 1 would give on an
                    // empty list.
                    for (std::size_t i = 0; i + 1 < op.args.size(); i += 2) {
                        // The small margin absorbs rounding between the recorded coordinates and
                        // the extent.
                        EXPECT_GE(op.args[i], e.MinX - 1e-3);
                        EXPECT_LE(op.args[i], e.MaxX + 1e-3);
                    }
                }
                if (op.kind == "text") ++texts;
            }
            EXPECT_GT(polygons, 0);
            // Exactly one text, the machine's label, which ViewObjNameSw = -1 switches on.
            EXPECT_EQ(texts, 1);
        }
    }
}

}  // namespace
}  // namespace plenova::plan
