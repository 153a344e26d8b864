// Catalogue machines: wheel pairs, crawler track pairs, lattice arms, prisms, cones and thin
// pipes, placed and turned with the machine's bodies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "dxf_test_support.h"
#include "export/dxf/dxf_machine.h"
#include "support/fake_ui.h"
#include "support/recording_mesh_sink.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;

// Fills catalogue part records, builds them into a DXF bucket and checks the result mainly by the
// axis-parallel box around its corners. Geometry comes out of the builders in local coordinates
// with a transform group, so applyGroups has to run before positions are measured. Some checks
// pick out one body by its range of face numbers and so depend on the order in which bodies are
// built. The drafts send their shapes to a recording sink instead, and the last tests go through a
// whole catalogue entry with Dxf_OutMac.
struct Box3 {
    // The box starts inside out, so the first point sets both limits. With no points it stays that
    // way and hi - lo is hugely negative, which fails a minimum size check instead of passing it.
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
};
// The range is half open, [from, to), and counts faces, not corners.
Box3 Extents(const Built& t, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    Box3 e;
    auto add = [&](const PointXYZ& p) {
        const float v[3] = {p.X, p.Y, p.Z};
        for (int k = 0; k < 3; ++k)
            e.lo[k] = std::min(e.lo[k], v[k]), e.hi[k] = std::max(e.hi[k], v[k]);
    };
    for (std::size_t i = from; i < std::min(to, t.faces().size()); ++i)
        for (const auto& p : t.faces()[i].Vtx) add(p);
    // Lines have a numbering of their own that a face range can't select, so they join the box
    // only when the whole model is asked for.
    if (from == 0 && to == SIZE_MAX)
        for (const auto& l : t.lines())
            for (const auto& p : l.Vtx) add(p);
    return e;
}

// Y is negated on the way out: with Gauge 2000 and Y = 100 the first wheel is centred at -1000 -
// 100 = -1100, and half its width of 300 to either side gives -1250 to -950. The centre height is
// WheelD/2 + Z, so 500 + 200 = 700 in the last row.
TEST(DxfMachine, WheelPairTable) {
    struct Case {
        float y, z;
        float wheelLo, wheelHi;  // y of the first wheel
        float axleLo, axleHi;
        float centre;
    } const cases[] = {
        {0, 0, -1150, -850, -1050, 1050, 500},
        {100, 0, -1250, -950, -1150, 950, 500},
        {0, 200, -1150, -850, -1050, 1050, 700},
    };
    for (const auto& c : cases) {
        document::BuhinWheelData w;
        w.RotNo = 1;
        w.Y = c.y, w.Z = c.z, w.Gauge = 2000, w.WheelW = 300, w.WheelD = 1000;
        Built t;
        Dxf_MacWheels(t.model, t.b, w, DxfPartAngles{});
        t.model.applyGroups();
        // Three bodies of 72 faces: the first wheel is 0 to 71, the second 72 to 143 and the axle
        // 144 to 215. The ranges below rely on that order and count.
        ASSERT_EQ(t.faces().size(), 3u * 72);
        const Box3 first = Extents(t, 0, 72), axle = Extents(t, 144, 216);
        EXPECT_NEAR(first.lo[1], c.wheelLo, 0.01) << c.y;
        EXPECT_NEAR(first.hi[1], c.wheelHi, 0.01) << c.y;
        EXPECT_NEAR((first.lo[2] + first.hi[2]) / 2, c.centre, 0.5) << c.z;
        EXPECT_NEAR(axle.lo[1], c.axleLo, 0.01) << c.y;
        EXPECT_NEAR(axle.hi[1], c.axleHi, 0.01) << c.y;
        EXPECT_NEAR(axle.hi[2] - axle.lo[2], 500, 1) << "axle radius 250";
    }
}

// The overall length is TrackL + TrackH = 3800, half of it to either side of X = 100. Across, the
// pair reaches (Gauge + TrackW)/2 = 1850 both ways, and it stands from Z to Z + TrackH.
TEST(DxfMachine, CrawlerTrackPair) {
    document::BuhinCrawlerData c;
    c.RotNo = 1;
    c.X = 100, c.Y = 0, c.Z = 50;
    c.Gauge = 3000, c.TrackL = 3000, c.TrackW = 700, c.TrackH = 800;
    Built t;
    Dxf_MacCrawler(t.model, t.b, c, DxfPartAngles{});
    t.model.applyGroups();
    ASSERT_FALSE(t.faces().empty());
    const Box3 e = Extents(t);
    EXPECT_NEAR(e.hi[0] - e.lo[0], 3800, 0.5);
    EXPECT_NEAR(e.lo[0], 100 - 1900, 0.5);
    EXPECT_NEAR(e.lo[2], 50, 0.5);
    EXPECT_NEAR(e.hi[2], 850, 0.5);
    EXPECT_NEAR(e.lo[1], -1850, 0.5);
    EXPECT_NEAR(e.hi[1], 1850, 0.5);
    // A track without length builds nothing, even with its other sizes set.
    c.TrackL = 0;
    Built none;
    Dxf_MacCrawler(none.model, none.b, c, DxfPartAngles{});
    EXPECT_TRUE(none.faces().empty());
}

// The two points give only the direction of the arm. Its length is RootL + MidL + TipL, so 1000
// between the points still puts the tip at 12000 when the middle is 6000.
document::BuhinArmData Arm(float mid, float dx, float dz, float height = 1000) {
    document::BuhinArmData a;
    a.RotNo = 2;
    a.ArmW = 1000, a.ArmH = height;
    a.RootL = 3000, a.MidL = mid, a.TipL = 3000;
    a.X = {0, dx}, a.Z = {0, dz};
    return a;
}

TEST(DxfMachine, LatticeArmMembersAndDirection) {
    struct Case {
        const char* name;
        document::BuhinArmData arm;
        std::size_t faces;
        float tipX, tipZ;
    } const cases[] = {
        // 198 members: 5 + 42 in the foot, 12 + 92 in the middle, 5 + 42 in the tip.
        {"flat", Arm(6000, 1000, 0), 198 * 6, 12000, 0},
        {"upright", Arm(6000, 0, 1000), 198 * 6, 0, 12000},
        {"backwards", Arm(6000, -1000, 0), 198 * 6, -12000, 0},
        {"no middle", Arm(0, 1000, 0), 94 * 6, 6000, 0},
        // Without a depth: chords, frames and cross members only.
        {"no depth", Arm(6000, 1000, 0, 0), 22 * 6 - 4 * 6, 12000, 0},
    };
    for (const auto& c : cases) {
        Built t;
        Dxf_MacArm(t.model, t.b, c.arm, DxfPartAngles{});
        t.model.applyGroups();
        // A member comes out as six faces or as one line. Weighting lines by six makes the sum
        // independent of which form was chosen: 198 members give 1188 either way.
        EXPECT_EQ(t.faces().size() + 6 * t.lines().size(), c.faces) << c.name;
        const Box3 e = Extents(t);
        // Picks the side of the box the tip points to. One of tipX and tipZ is zero in each row,
        // so their sum is the signed reach.
        const float far = c.tipX != 0 ? (c.tipX > 0 ? e.hi[0] : -e.lo[0]) : e.hi[2];
        EXPECT_NEAR(far, std::abs(c.tipX + c.tipZ), 31) << c.name;
    }
}

TEST(DxfMachine, TipLacingStartsAtFullDepthWithoutMiddle) {
    Built t;
    Dxf_MacArm(t.model, t.b, Arm(0, 1000, 0), DxfPartAngles{});
    t.model.applyGroups();
    // The tip's first lacing member starts at x = 3000 at the full half depth (z = −500).
    const std::size_t tipLacing = (47 + 5) * 6;
    const Box3 e = Extents(t, tipLacing, tipLacing + 6);
    EXPECT_NEAR(e.lo[0], 3000, 21);
    EXPECT_NEAR(e.lo[2], -500, 21);
}

TEST(DxfMachine, ThinPipeConeAndPrism) {
    document::BuhinPipeData p;
    p.X = {0, 1000}, p.Y = {200, 200}, p.Z = {0, 0};
    Built pipe;
    Dxf_MacPipe(pipe.model, pipe.b, p, DxfPartAngles{});
    pipe.model.applyGroups();
    // Three faces are the sides of a triangular pipe without end caps.
    ASSERT_EQ(pipe.faces().size(), 3u);
    const Box3 e = Extents(pipe);
    // The pipe's Y changes sign like the wheels' Y, while the cone further down keeps its own.
    EXPECT_NEAR((e.lo[1] + e.hi[1]) / 2, -200, 5);  // Y negated

    document::BuhinConeData c;
    c.X = {0, 0}, c.Y = {300, 300}, c.Z = {0, 2000}, c.R = {1000, 600}, c.Sides = 12;
    Built cone;
    Dxf_MacCone(cone.model, cone.b, c, DxfPartAngles{});
    cone.model.applyGroups();
    const Box3 ce = Extents(cone);
    EXPECT_NEAR((ce.lo[1] + ce.hi[1]) / 2, 300, 1);  // Y as stored
    EXPECT_NEAR(ce.hi[2], 2000, 0.5);
    // The first radius alone makes this a single line, though the second is still 600.
    c.R = {40, 600};
    Built line;
    Dxf_MacCone(line.model, line.b, c, DxfPartAngles{});
    // Only the number of records is read, so the groups need not be applied.
    EXPECT_EQ(line.lines().size(), 1u);

    document::BuhinPolygonData poly;
    poly.Num = 4;
    poly.X = Floats({0, 1000, 1000, 0});
    poly.Y = Floats({0, 0, 500, 500});
    poly.Z = Floats({0, 0, 0, 0});
    poly.DZ = 800;
    Built prism;
    Dxf_MacPrism(prism.model, prism.b, poly, DxfPartAngles{});
    prism.model.applyGroups();
    // Top, base and four sides. The top comes first here, whereas Dxf_Extrude puts the base first.
    ASSERT_EQ(prism.faces().size(), 6u);
    EXPECT_GT(FaceNormal(prism.faces()[0])[2], 0);
    EXPECT_LT(FaceNormal(prism.faces()[1])[2], 0);
    // The reference normal is shared by whatever is added to the model next; left set, it would
    // turn unrelated faces.
    EXPECT_EQ(prism.model.DxfRefNormal, (std::array<float, 3>{0, 0, 0}));
}

// The drafts draw through the 3D view's calls and add nothing to the bucket: the wheel pair
// (end discs and an axle of radius 100 from y = -Gauge/2 - Y to Gauge/2 - Y at height
// WheelD/2 + Z) inside an empty part group turned with its body; the prism raises the caller's
// top to its highest point.
TEST(DxfMachine, DraftsDrawThroughThe3DViewOnly) {
    DxfPartAngles angles;
    angles.DxfPartAngle[2] = 90;  // the upper body points along +Y
    document::BuhinWheelData w;
    // RotNo picks the entry of DxfPartAngle that turns the part, so 2 takes the 90° set above.
    w.RotNo = 2;
    w.Y = 100, w.Z = 200, w.Gauge = 2000, w.WheelW = 300, w.WheelD = 1000;
    w.PartCr = 0x123456;
    Built t;
    plenova::testing::RecordingMeshSink sink;
    // applyGroups is never called in this test, yet the drawing is expected turned: the draft has
    // to pass the rotation to the sink itself.
    Dxf_MacWheelsDraft(t.model, t.b, w, angles, sink);
    EXPECT_TRUE(t.faces().empty());
    EXPECT_TRUE(t.lines().empty());
    ASSERT_EQ(t.model.DxfGroupCnt(), 1);
    EXPECT_EQ(t.model.DxfGroupDepth(), 0);
    EXPECT_EQ(t.model.group(1).GrpState, 2);
    EXPECT_FLOAT_EQ(t.model.group(1).AngZ, 90);
    EXPECT_EQ(sink.misuse(), 0);
    ASSERT_FALSE(sink.primitives().empty());
    EXPECT_EQ(sink.primitives().front().colour, 0x123456);
    // Turned by 90 degrees: the machine's y runs along -X. Wheels from y = -1250 to -950 and
    // from 750 to 1050, radius 500 about height 700.
    const plenova::testing::Bounds all = sink.bounds();
    // The turn takes y to -x, so the limits swap: the far wheel's y = 1050 becomes the minimum of
    // -1050 and the near wheel's y = -1250 the maximum of 1250.
    EXPECT_NEAR(all.min.x, -1050, 0.5);
    EXPECT_NEAR(all.max.x, 1250, 0.5);
    EXPECT_NEAR(all.min.z, 200, 0.5);
    EXPECT_NEAR(all.max.z, 1200, 0.5);
    // The axle is drawn after the wheels, so it is the last primitive. Its height range is 700 ±
    // 100.
    plenova::testing::Bounds axle;
    for (const auto& v : sink.primitives().back().vertices) axle.add(v.position);
    EXPECT_NEAR(axle.min.x, -900, 0.5);  // y from -1100 to 900
    EXPECT_NEAR(axle.max.x, 1100, 0.5);
    EXPECT_NEAR(axle.min.z, 600, 0.5);
    EXPECT_NEAR(axle.max.z, 800, 0.5);

    document::BuhinPolygonData poly;
    poly.RotNo = 1;
    poly.Num = 4;
    poly.X = Floats({0, 1000, 1000, 0});
    poly.Y = Floats({0, 0, 500, 500});
    poly.Z = Floats({100, 100, 100, 100});
    poly.DZ = 800;
    struct Case {
        float before, after;
    } const cases[] = {{500, 900}, {2000, 2000}};
    for (const Case& c : cases) {
        Built p;
        plenova::testing::RecordingMeshSink drawn;
        float top = c.before;
        Dxf_MacPrismDraft(p.model, p.b, poly, top, DxfPartAngles{}, drawn);
        EXPECT_FLOAT_EQ(top, c.after);
        EXPECT_TRUE(p.faces().empty());
        EXPECT_TRUE(p.lines().empty());
        EXPECT_EQ(p.model.DxfGroupCnt(), 0);
        EXPECT_EQ(drawn.misuse(), 0);
        EXPECT_EQ(drawn.primitives().size(), 3u);  // top, base and the sides
        EXPECT_NEAR(drawn.bounds().max.z, 900, 0.01);
    }
}

TEST(DxfMachine, PlacedTurnedAndOutsideTheCatalogue) {
    document::Catalogues cat;
    cat.BuhinNum = 1;
    cat.BuhinList.redim(1, 1);
    auto& e = cat.BuhinList(1);
    e.Part2Num = 1;
    e.Part2.redim(1, 1);
    e.Part2(1).RotNo = 1;
    e.Part2(1).Gauge = 2000, e.Part2(1).WheelW = 300, e.Part2(1).WheelD = 1000;
    document::MachineData mc;
    mc.Syubetsu = document::MachineData::SyubetsuBuhin;
    mc.Kisyu = 1;
    // The two points set the lower body's direction, here 90°, and the first is where the machine
    // stands. The wheels' reach of 1000 + 150 across the track therefore shows along X, around
    // 5000.
    mc.X1 = 5000, mc.Y1 = 1000, mc.X2 = 5000, mc.Y2 = 9000;  // lower body towards +Y
    mc.Takasa = 300;
    Built t;
    Dxf_OutMac(t.model, t.b, mc, cat);
    t.model.applyGroups();
    ASSERT_EQ(t.faces().size(), 216u);
    const Box3 b = Extents(t);
    // Turned by 90°: the track runs along X now.
    EXPECT_NEAR(b.lo[0], 5000 - 1150, 0.5);
    EXPECT_NEAR(b.hi[0], 5000 + 1150, 0.5);
    // Takasa lifts the whole machine: wheels that touch z = 0 in the catalogue stand at 300.
    EXPECT_NEAR(b.lo[2], 300, 0.5);
    // Catalogue numbers run from 1 to BuhinNum, which is 1 here. Zero, one past the end and a
    // negative number build nothing.
    for (const int16_t k : {int16_t{0}, int16_t{2}, int16_t{-1}}) {
        mc.Kisyu = k;
        Built none;
        Dxf_OutMac(none.model, none.b, mc, cat);
        EXPECT_TRUE(none.faces().empty() && none.lines().empty()) << k;
    }
}

}  // namespace
}  // namespace plenova::exports::dxf

namespace plenova::exports::dxf {
namespace {

// Every machine of the program's own catalogue file exports finite geometry whose extent covers
// its wheels' diameters and its crawler tracks' lengths and heights.
TEST(DxfMachine, EveryCatalogueMachineCoversItsParts) {
    document::Catalogues cat;
    plenova::testing::FakeUi ui;
    // The test needs the data file in the build directory and stops here if it can't be loaded.
    ASSERT_EQ(document::Buhin_FileRead(cat, PLENOVA_BUILD_DIR "/data/PN_Buhin.Dat", false, ui),
              document::BuhinFileStatus::Loaded);
    ASSERT_GT(cat.BuhinNum, 0);
    for (int16_t k = 1; k <= cat.BuhinNum; ++k) {
        const document::BuhinData& e = cat.BuhinList(k);
        document::MachineData mc;
        mc.Syubetsu = document::MachineData::SyubetsuBuhin;
        mc.Kisyu = k;
        mc.X2 = 1000, mc.X3 = 1000;  // both bodies forward along +X
        Built t;
        Dxf_OutMac(t.model, t.b, mc, cat);
        t.model.applyGroups();
        // A machine may consist of faces only or lines only; it fails when it has neither.
        ASSERT_FALSE(t.faces().empty() && t.lines().empty()) << e.KisyuName;
        // This has to come before Extents: std::min and std::max keep the old limit when the new
        // value is NaN, so a bad corner would vanish from the box unnoticed.
        for (const auto& f : t.faces())
            for (const auto& p : f.Vtx)
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z))
                    << e.KisyuName;
        const Box3 b = Extents(t);
        // These are lower limits, since other parts of the machine may reach further. The 0.5
        // leaves room for rounding and for round bodies built from flat sides.
        for (int32_t i = 1; i <= e.Part2Num; ++i) {
            EXPECT_GE(b.hi[0] - b.lo[0], e.Part2(i).WheelD - 0.5f) << e.KisyuName;
            EXPECT_GE(b.hi[2], e.Part2(i).Z + e.Part2(i).WheelD - 0.5f) << e.KisyuName;
            EXPECT_GE(b.hi[1] - b.lo[1], e.Part2(i).Gauge + e.Part2(i).WheelW - 0.5f)
                << e.KisyuName;
        }
        for (int32_t i = 1; i <= e.Part3Num; ++i) {
            const auto& c = e.Part3(i);
            // A track without length builds no faces, so its other sizes promise nothing about the
            // box.
            if (c.TrackL == 0) continue;
            EXPECT_GE(b.hi[0] - b.lo[0], c.TrackL + c.TrackH - 0.5f) << e.KisyuName;
            EXPECT_GE(b.hi[2], c.Z + c.TrackH - 0.5f) << e.KisyuName;
            EXPECT_GE(b.hi[1] - b.lo[1], c.Gauge + c.TrackW - 0.5f) << e.KisyuName;
        }
    }
}

}  // namespace
}  // namespace plenova::exports::dxf
