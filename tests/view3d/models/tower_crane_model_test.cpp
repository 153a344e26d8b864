#include "view3d/models/tower_crane_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "construction_model_support.h"

using namespace plenova::view3d::models;
using plenova::document::Catalogues;
using plenova::document::MacControlData;
using plenova::document::MachineData;
using plenova::document::TCraneSpec;
using plenova::geometry::Vec3;
using plenova::platform::BoundedArray;
using plenova::testing::BarsOfRadius;
using plenova::testing::Near;
using plenova::testing::RecordingMeshSink;
using plenova::view3d::models::MeshPrimitive;

namespace {

TCraneSpec TowerModel(const std::string& name, bool roundMast = false) {
    TCraneSpec t;
    t.KisyuName = name;
    t.JibuX = 1000;
    t.JibuWidth = 1600;
    t.TcSize1 = 1800;  // jib depth
    t.TcSize2 = 2500;  // tip taper
    t.TcSize3 = 2500;  // root taper
    t.TcSize4 = 2000;  // platform depth
    t.TcFlg = roundMast ? 1 : 0;
    t.TcSize11 = 2000;  // mast width
    t.TcSize12 = 6000;
    t.TcSize13 = 1000;
    return t;
}

Catalogues WithTower(const TCraneSpec& model) {
    Catalogues c;
    c.TCraneNum = 1;
    c.TCraneList = BoundedArray<TCraneSpec>::withBounds(1, 1);
    c.TCraneList(1) = model;
    return c;
}

MachineData Crane(float bottom, float top, int16_t angle = 0, int32_t length = 30000) {
    MachineData m;
    m.Syubetsu = MachineData::SyubetsuTower;
    m.Kisyu = 1;
    m.X1 = 10000;
    m.Y1 = 20000;
    m.X3 = 11000;  // jib along +x
    m.Y3 = 20000;
    m.BoomAngle = angle;
    m.BoomLength = length;
    m.TcDai = 1;
    m.LevelNum = 1;
    m.TakasaList1 = BoundedArray<float>::withBounds(1, 1);
    m.TakasaList2 = BoundedArray<float>::withBounds(1, 1);
    m.TakasaList1(1) = bottom;
    m.TakasaList2(1) = top;
    return m;
}

// The page's scenes with machine 1 in scene 1 of 1, moved by (1000, 0), climbed 2000, hook 3000
// lower and the jib raised 30°.
MacControlData OneScene() {
    MacControlData c;
    c.MacNum = 1;
    c.Mac = BoundedArray<plenova::document::MacSceneList>::withBounds(1, 1);
    auto& list = c.Mac(1);
    list.SceneNo = 1;
    list.SceneCount = 1;
    list.State = BoundedArray<plenova::document::MacSceneData>::withBounds(0, 1);
    list.State(1).setMoveX(1000);
    list.State(1).setClimbHeight(2000);
    list.State(1).setWireLength(3000);
    list.State(1).setBoomAngle(30);
    return c;
}

// The hook block: the red six-cornered end faces; returns the mean of their corners.
Vec3 HookBlock(const RecordingMeshSink& s) {
    Vec3 sum{0, 0, 0};
    int n = 0;
    for (const auto& p : s.primitives())
        if (p.kind == MeshPrimitive::Polygon && p.vertices.size() == 6 && p.colour == 255)
            for (const auto& v : p.vertices) {
                sum += v.position;
                ++n;
            }
    return n ? sum / float(n) : Vec3{0, 0, 0};
}

std::size_t GreyQuadBlocks(const RecordingMeshSink& s) {
    std::size_t n = 0;
    for (const auto& p : s.primitives())
        if (p.kind == MeshPrimitive::Quads && p.colour == kMachineGrey) ++n;
    return n;
}

}  // namespace

TEST(TowerCrane, JibSectionRules) {
    struct Case {
        const char* name;
        float tip, root;
        int32_t boom;
        float length, wantRoot, wantTip;
        int32_t middlePanels;
    };
    const Case cases[] = {
        {"short jib taken as 5000", 3000, 3000, 3000, 5000, 5000 / 3.0f, 5000 / 3.0f, 2},
        {"tapers a third each when they do not fit", 5600, 7200, 12000, 12000, 4000, 4000, 4},
        {"tapers at least 2000", 1000, 500, 30000, 30000, 2000, 2000, 26},
        {"empty middle", 3000, 3000, 6000, 6000, 3000, 3000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCraneSpec t = TowerModel("X");
        t.TcSize2 = c.tip;
        t.TcSize3 = c.root;
        const TowerJib j = TowerCrane_Jib(t, c.boom);
        EXPECT_FLOAT_EQ(j.Length, c.length);
        EXPECT_NEAR(j.Root, c.wantRoot, 0.01f);
        EXPECT_NEAR(j.Tip, c.wantTip, 0.01f);
        EXPECT_EQ(j.MiddlePanels, c.middlePanels);
    }
    EXPECT_TRUE(TowerCrane_Jib(TowerModel("水平OTH 10t級"), 30000).Horizontal);
    EXPECT_FALSE(TowerCrane_Jib(TowerModel("水平oth 10t級"), 30000).Horizontal);
}

TEST(TowerCrane, MastSections) {
    EXPECT_EQ(TowerCrane_MastSections(9200), 9);
    EXPECT_EQ(TowerCrane_MastSections(1000), 1);
    EXPECT_EQ(TowerCrane_MastSections(999), 0);
    EXPECT_EQ(TowerCrane_MastSections(-50), 0);

    // Foot block, four chords, and per section four ties and four diagonals; a mast below 1000
    // keeps its chords and foot block only.
    for (auto [height, blocks] : {std::pair{9200.0f, 5 + 9 * 8}, std::pair{800.0f, 5}}) {
        RecordingMeshSink s;
        const Catalogues cat = WithTower(TowerModel("X"));
        GL_DrawTowerCrane(s, Crane(0, height + 2000), cat, {}, 1);
        EXPECT_EQ(GreyQuadBlocks(s), std::size_t(blocks)) << height;
        EXPECT_EQ(s.misuse(), 0);
    }
    // The top ties of a 9200 mast stand at its top, 1022.2 apart.
    RecordingMeshSink s;
    GL_DrawTowerCrane(s, Crane(0, 11200), WithTower(TowerModel("X")), {}, 1);
    float highest = 0;
    for (const auto& p : s.primitives())
        if (p.kind == MeshPrimitive::Quads && p.colour == kMachineGrey)
            for (const auto& v : p.vertices) highest = std::max(highest, v.position.z);
    EXPECT_NEAR(highest, 9200 + 150, 1);  // the tie is 300 deep about its axis
}

TEST(TowerCrane, JibColourBandsStartRedAndChangeAtMostSixTimes) {
    struct Case {
        int32_t boom;
        int32_t first;  // colour of the first panel's chords
        int changes;    // colour changes seen along the chords
    };
    // The colour toggles each time the panels counted (root, middle from its first station, tip)
    // reach a multiple of the band Int(Int((L − 10)/1000 + 1)/7) + 1, at most six times.
    // 30000: band 5 over 2 + 26 + 2 panels; 12000: band 2 over 2 + 8 + 2; 9000: band 2 over
    // 2 + 5 + 2; 5000: band 1 over 2 + 0 + 2, so the first panel is already grey.
    for (const Case& c : {Case{30000, 255, 6}, Case{12000, 255, 6}, Case{9000, 255, 4},
                          Case{5000, kMachineGrey, 3}}) {
        SCOPED_TRACE(c.boom);
        RecordingMeshSink s;
        GL_DrawTowerCrane(s, Crane(0, 40000, 0, c.boom), WithTower(TowerModel("X")), {}, 1);
        std::vector<int32_t> chords;  // the jib chords' colours, in the order they were built
        for (const auto& b : BarsOfRadius(s, 50))
            if (b.colour == 255 || b.colour == kMachineGrey) chords.push_back(b.colour);
        ASSERT_FALSE(chords.empty());
        EXPECT_EQ(chords.front(), c.first);
        int changes = 0;
        for (std::size_t i = 1; i < chords.size(); ++i) changes += chords[i] != chords[i - 1];
        EXPECT_EQ(changes, c.changes);
    }
}

TEST(TowerCrane, BaseCrossOnlyWithoutDai) {
    const Catalogues cat = WithTower(TowerModel("X"));
    MachineData m = Crane(0, 12000);
    RecordingMeshSink without, with;
    GL_DrawTowerCrane(without, m, cat, {}, 1);
    m.TcDai = 0;
    GL_DrawTowerCrane(with, m, cat, {}, 1);
    EXPECT_EQ(GreyQuadBlocks(with), GreyQuadBlocks(without) + 2);
    // Arms 3000 long each way and 200 wide each side, turned 45°.
    float reach = 0;
    for (const auto& p : with.primitives())
        if (p.kind == MeshPrimitive::Quads && p.colour == kMachineGrey)
            for (const auto& v : p.vertices)
                if (v.position.z <= 1000) reach = std::max(reach, v.position.x - m.X1);
    EXPECT_NEAR(reach, (3000 + 200) * std::sqrt(0.5f), 1);
}

TEST(TowerCrane, RoundMastWithoutLevelsStandsFrom0To10000) {
    const Catalogues cat = WithTower(TowerModel("X", true));
    MachineData m = Crane(0, 0);
    m.LevelNum = 0;
    m.TakasaList1 = {};
    m.TakasaList2 = {};
    const MachineData before = m;
    RecordingMeshSink s;
    GL_DrawTowerCrane(s, m, cat, {}, 1);
    EXPECT_EQ(m, before);
    const auto mast = BarsOfRadius(s, 1000);
    ASSERT_EQ(mast.size(), 1u);
    EXPECT_TRUE(Near(mast[0].zLow(), 0));
    EXPECT_TRUE(Near(mast[0].zHigh(), 10000));
    EXPECT_EQ(GreyQuadBlocks(s), 0u);  // no chords, ties or foot block
    ASSERT_EQ(s.labels().size(), 1u);
    EXPECT_TRUE(Near(s.labels()[0].at, {m.X1, m.Y1, 15000}));
    EXPECT_EQ(s.labels()[0].markerLift, 3);
    EXPECT_EQ(s.labels()[0].nameLift, 4);
}

TEST(TowerCrane, LevelListsWithoutFirstElementStandFrom0To10000) {
    MachineData m = Crane(0, 0);
    m.TakasaList1 = {};
    m.TakasaList2 = {};
    const TowerHeights h = TowerCrane_Heights(m);
    EXPECT_EQ(h.Bottom, 0.0f);
    EXPECT_EQ(h.Top, 10000.0f);
    RecordingMeshSink s;
    GL_DrawTowerCrane(s, m, WithTower(TowerModel("X")), {}, 1);
    ASSERT_EQ(s.labels().size(), 1u);
    EXPECT_NEAR(s.labels()[0].at.z, 15000, 0.01f);
}

TEST(TowerCrane, HookHangsFromTheJibTip) {
    struct Case {
        const char* name;
        const char* model;
        int16_t angle;
        float tipX, tipZ;  // from the slewing centre and the top
    };
    const float L = 30000, jx = 1000, hh = 900;
    const Case cases[] = {
        {"flat top keeps its jib level", "水平OTH 5t級", 60, L + jx, hh},
        {"luffer raised 60°", "起伏 16t級", 60, L * 0.5f + jx, L * std::sqrt(3.0f) / 2},
        {"luffer level", "起伏 16t級", 0, L + jx, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMeshSink s;
        MachineData m = Crane(0, 40000, c.angle);
        GL_DrawTowerCrane(s, m, WithTower(TowerModel(c.model)), {}, 1);
        const Vec3 block = HookBlock(s);
        EXPECT_NEAR(block.x, m.X1 + c.tipX, 2);
        // The block's six corners average 350 below its axis at zb.
        EXPECT_NEAR(block.z + 350, 40000 + c.tipZ - 1500, 2);
    }
}

TEST(MachinePose, OnlyAValidSceneOfTheMachineUnderControlApplies) {
    const MacControlData good = OneScene();
    auto withScene = [&](int16_t sceneNo, int16_t count) {
        MacControlData c = good;
        c.Mac(1).SceneNo = sceneNo;
        c.Mac(1).SceneCount = count;
        return c;
    };
    const MacControlData scene0 = withScene(0, 1), beyond = withScene(2, 1), shortList = [&] {
        MacControlData c = good;
        c.MacNum = 0;
        return c;
    }();
    struct Case {
        const char* name;
        MachineScene scene;
        int32_t index;
        bool active;
    };
    const Case cases[] = {
        {"applies", {&good, 1}, 1, true},
        {"no machine under control", {&good, 0}, 1, false},
        {"machine index 0", {&good, 1}, 0, false},
        {"index beyond the page's list", {&good, 1}, 2, false},
        {"list shorter than the page", {&shortList, 1}, 1, false},
        {"scene 0", {&scene0, 1}, 1, false},
        {"scene beyond the machine's scenes", {&beyond, 1}, 1, false},
        {"no scenes", {nullptr, 1}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MachinePose p = Machine_ScenePose(c.scene, c.index);
        EXPECT_EQ(p.Active, c.active);
        EXPECT_EQ(p.MoveX, c.active ? 1000.0f : 0.0f);
        EXPECT_EQ(p.WireLength, c.active ? 3000.0f : 0.0f);
    }
}

TEST(TowerCrane, SceneMovesClimbsLuffsAndLowersTheHook) {
    const MacControlData scenes = OneScene();
    const Catalogues cat = WithTower(TowerModel("起伏 16t級"));
    const MachineData m = Crane(0, 40000, 30);
    RecordingMeshSink placed, posed;
    GL_DrawTowerCrane(placed, m, cat, {}, 1);
    GL_DrawTowerCrane(posed, m, cat, {&scenes, 1}, 1);
    ASSERT_EQ(posed.labels().size(), 1u);
    EXPECT_TRUE(Near(posed.labels()[0].at, {m.X1 + 1000, m.Y1, 40000 + 2000 + 5000}));
    const Vec3 a = HookBlock(placed), b = HookBlock(posed);
    // 60° in the scene: the tip moves in and up; the hook hangs 3000 lower on its rope.
    const float L = 30000;
    EXPECT_NEAR(b.x - a.x, 1000 + L * (0.5f - std::sqrt(3.0f) / 2), 2);
    EXPECT_NEAR(b.z - a.z, 2000 + L * (std::sqrt(3.0f) / 2 - 0.5f) - 3000, 2);
}

TEST(TowerCrane, ModelOutsideTheCatalogueBuildsNothing) {
    const Catalogues cat = WithTower(TowerModel("X"));
    for (int16_t kisyu : {0, 2, -1}) {
        MachineData m = Crane(0, 20000);
        m.Kisyu = kisyu;
        RecordingMeshSink s;
        GL_DrawTowerCrane(s, m, cat, {}, 1);
        EXPECT_TRUE(s.emptyOutput()) << kisyu;
    }
}

// The parts of the slewing frame from the catalogue entry, placed at the top and turned with
// the jib: the platform outline (drawn counter-clockwise here), the machinery house with its
// overhanging roof, a mast block with its handrail, a frame pipe and the two kinds of ropes.
TEST(TowerCrane, PlatformHouseBlockPipesAndRopesFromTheCatalogue) {
    TCraneSpec t = TowerModel("起伏 16t級");
    t.Base.QuadNum = 1;
    t.Base.X = BoundedArray<float>::withBounds(1, 4);
    t.Base.Y = BoundedArray<float>::withBounds(1, 4);
    const float qx[] = {-2000, 3000, 3000, -2000}, qy[] = {-1500, -1500, 1500, 1500};
    for (int i = 1; i <= 4; ++i) {
        t.Base.X(i) = qx[i - 1];
        t.Base.Y(i) = qy[i - 1];
    }
    t.BodyX = -1000;  // house: a = 1500, b = 1000, roof 1000 longer at +x, 2500 high
    t.BodyY = 200;
    t.BodyLength = 3000;
    t.BodyTop = 2000;
    t.BodyWidth = 2000;
    t.BodyHeight = 2500;
    t.TcSize5 = 1000;  // block 1: 1000 below the mast top, 2400 square, 1200 high
    t.TcSize6 = 2400;
    t.TcSize7 = 1200;
    t.PipeNum = 1;
    t.Pipe = BoundedArray<plenova::document::TcPipeData>::withBounds(1, 1);
    t.Pipe(1) = {100, 500, 0, 0, 500, 0, 5000};
    t.WireNum = 2;
    t.Wire = BoundedArray<plenova::document::TcWireData>::withBounds(1, 2);
    t.Wire(1) = {0, 300, 6000, 5, 305, 6008};         // a point: runs to the jib tip's +y chord
    t.Wire(2) = {-4000, 0, 0, -4000, 0, 5000};        // between its own two points
    const MachineData m = Crane(0, 40000, 0, 30000);  // jib level along +x
    RecordingMeshSink s;
    GL_DrawTowerCrane(s, m, WithTower(t), {}, 1);
    EXPECT_EQ(s.misuse(), 0);
    const Vec3 top{m.X1, m.Y1, 40000};

    // Platform: top at the top height facing up, bottom TopH (2000) lower facing down, the four
    // sides facing away from the outline although it was drawn counter-clockwise.
    std::size_t faces = 0;
    for (const auto& p : s.primitives()) {
        // (The hook's pipes have six-sided caps.)
        if (p.kind != MeshPrimitive::Polygon || p.colour != kMachineMaroon ||
            p.vertices.size() != 4)
            continue;
        const bool upper = Near(p.vertices[0].position.z, 40000);
        for (const auto& v : p.vertices) EXPECT_NEAR(v.position.z, upper ? 40000 : 38000, 0.5f);
        EXPECT_TRUE(Near(p.vertices[0].normal, {0, 0, upper ? 1.0f : -1.0f}, 1e-4f));
        ++faces;
    }
    EXPECT_EQ(faces, 2u);
    std::size_t sides = 0;
    for (const auto& q : plenova::testing::QuadsOf(s)) {
        if (q.colour != kMachineMaroon || !Near(q.centre().z, 39000)) continue;
        const Vec3 out = q.centre() - (top + Vec3{500, 0, -1000});
        EXPECT_GT(plenova::geometry::Dot(q.normal, out), 0.0f);
        ++sides;
    }
    EXPECT_EQ(sides, 4u);

    // House: the bottom from x0 − a to x0 + a, the roof to x0 + a + d, both y0 ± b.
    bool roof = false, floor = false;
    for (const auto& q : plenova::testing::QuadsOf(s)) {
        if (q.colour != kMachineGrey) continue;
        float lo = 1e9f, hi = -1e9f, ylo = 1e9f, yhi = -1e9f;
        for (const auto& p : q.p) {
            lo = std::min(lo, p.x - top.x);
            hi = std::max(hi, p.x - top.x);
            ylo = std::min(ylo, p.y - top.y);
            yhi = std::max(yhi, p.y - top.y);
        }
        if (Near(q.centre().z, 42500) && Near(q.normal, {0, 0, 1}, 1e-4f))
            roof = Near(lo, -2500) && Near(hi, 1500) && Near(ylo, -800) && Near(yhi, 1200);
        if (Near(q.centre().z, 40000) && Near(q.normal, {0, 0, -1}, 1e-4f))
            floor = Near(lo, -2500) && Near(hi, 500) && Near(ylo, -800) && Near(yhi, 1200);
    }
    EXPECT_TRUE(roof);
    EXPECT_TRUE(floor);

    // The block's handrail: four pipes of radius 50, 900 above the block, round its square.
    const float mastTop = 40000 - 2000, rail = mastTop - 1000 + 1200 + 900;
    const auto rails = BarsOfRadius(s, 50);
    for (auto [a, b] : {std::pair{Vec3{-1200, -1200, 0}, Vec3{1200, -1200, 0}},
                        {Vec3{-1200, 1200, 0}, Vec3{1200, 1200, 0}},
                        {Vec3{-1200, 1200, 0}, Vec3{-1200, -1200, 0}},
                        {Vec3{1200, 1200, 0}, Vec3{1200, -1200, 0}}}) {
        const Vec3 at{m.X1, m.Y1, rail};
        EXPECT_TRUE(plenova::testing::HasBar(rails, at + a, at + b)) << a.x << "," << a.y;
    }

    // The frame pipe in red with its radius, in the slewing frame at the top.
    const auto pipes = BarsOfRadius(s, 100);
    ASSERT_EQ(pipes.size(), 1u);
    EXPECT_EQ(pipes[0].colour, kMachineRed);
    EXPECT_TRUE(plenova::testing::HasBar(pipes, top + Vec3{500, 0, 0}, top + Vec3{500, 0, 5000}));

    // Ropes: the short one runs to (tipX, +hw, tipZ), the other between its points.
    const float tipX = 30000 + 1000, hw = 800;
    bool toTip = false, between = false;
    for (const auto& l : s.lines()) {
        toTip =
            toTip || (Near(l.a, top + Vec3{0, 300, 6000}) && Near(l.b, top + Vec3{tipX, hw, 0}));
        between = between ||
                  (Near(l.a, top + Vec3{-4000, 0, 0}) && Near(l.b, top + Vec3{-4000, 0, 5000}));
    }
    EXPECT_TRUE(toTip);
    EXPECT_TRUE(between);
}
