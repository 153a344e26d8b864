/*
 * Builds catalogue machines and lattice arms into a recording sink and measures the recorded
 * geometry instead of comparing pictures. Small catalogue records go either to a single part
 * builder or, wrapped in a one-model catalogue with a placed machine, through GL_DrawMachine. The
 * checks then read bounds, colours, normals, labels and bars back from the sink. Bars are told
 * apart by radius: 30 for chords and frames, 20 for lacing. A sink gathers all that is drawn into
 * it, so results to be compared or counted separately go into separate sinks.
 */
#include "view3d/models/machine_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "construction_model_support.h"
#include "view3d/models/lattice_arm.h"

using namespace plenova::view3d::models;
using plenova::document::BuhinArmData;
using plenova::document::BuhinConeData;
using plenova::document::BuhinCrawlerData;
using plenova::document::BuhinData;
using plenova::document::BuhinPolygonData;
using plenova::document::BuhinWheelData;
using plenova::document::Catalogues;
using plenova::document::MacControlData;
using plenova::document::MachineData;
using plenova::geometry::Vec3;
using plenova::platform::BoundedArray;
using plenova::testing::BarsOf;
using plenova::testing::BarsOfRadius;
using plenova::testing::HasBar;
using plenova::testing::Near;
using plenova::testing::RecordingMeshSink;
using plenova::view3d::models::MeshPrimitive;

namespace {

template <class T>
BoundedArray<T> List(std::initializer_list<T> items) {
    // The lists count from 1, as the catalogue's own lists do, so the upper bound equals the
    // number of items and the first item goes to index 1.
    auto a = BoundedArray<T>::withBounds(1, int32_t(items.size()));
    int32_t i = 1;
    for (const T& t : items) a(i++) = t;
    return a;
}

// An upright box over an axis-parallel rectangle, from z up to z + dz. With x0 < x1 and y0 < y1
// the corners run clockwise seen from above, which the winding test relies on for its unreversed
// case. The part colour differs from the paint in Placed, so a test can tell which of the two was
// drawn.
BuhinPolygonData Box(int16_t rotNo, float x0, float y0, float x1, float y1, float z, float dz) {
    BuhinPolygonData p;
    p.RotNo = rotNo;
    p.Num = 4;
    p.X = List<float>({x0, x0, x1, x1});
    p.Y = List<float>({y0, y1, y1, y0});
    p.Z = List<float>({z, z, z, z});
    p.DZ = dz;
    p.PartCr = 0x111111;
    return p;
}

// The single model sits at index 1, the number Placed puts in Kisyu. The counts are set last, once
// the list is filled.
Catalogues With(const BuhinData& b) {
    Catalogues c;
    c.BuhinNum = 1;
    c.BuhinList = BoundedArray<BuhinData>::withBounds(1, 1);
    c.BuhinList(1) = b;
    plenova::document::Catalogue_SetCounts(c);
    return c;
}

// With both directions along +x the model's axes match the world's, so a model point is merely
// shifted by (1000, 2000) and raised by takasa. Expected values can therefore be written as X1 or
// Y1 plus a catalogue size.
MachineData Placed(float takasa = 0) {
    MachineData m;
    m.Syubetsu = MachineData::SyubetsuBuhin;
    m.Kisyu = 1;
    m.X1 = 1000;
    m.Y1 = 2000;
    m.X2 = m.X3 = 2000;  // both directions along +x
    m.Y2 = m.Y3 = 2000;
    m.Takasa = takasa;
    m.PaintCr = 0x00AA55;
    return m;
}

// Middle of the bounding box, not the mean of the vertices, so a part with more vertices on one
// side does not pull it over.
Vec3 Centre(const RecordingMeshSink& s) {
    const auto b = s.bounds();
    return (b.min + b.max) * 0.5f;
}

}  // namespace

// Both parts store Y = 500, yet the wheels must come out centred on −500 and the crawler on +500.
// The sign belongs to the part type and can't be unified without mirroring one of them.
TEST(CatalogueMachine, WheelsTakeYNegatedCrawlersAsTheyStand) {
    BuhinWheelData w;
    w.RotNo = 1;
    w.Y = 500;
    w.Gauge = 2000;
    w.WheelW = 300;
    w.WheelD = 800;
    RecordingMeshSink wheels;
    GL_MacWheels(wheels, w, {}, 7);
    EXPECT_NEAR(Centre(wheels).y, -500, 0.5f);
    EXPECT_NEAR(wheels.bounds().max.z, 800, 0.5f);

    BuhinCrawlerData c;
    c.RotNo = 1;
    c.Y = 500;
    c.Gauge = 2000;
    c.TrackL = 3000;
    c.TrackW = 500;
    c.TrackH = 800;
    RecordingMeshSink crawler;
    GL_MacCrawler(crawler, c, {});
    EXPECT_NEAR(Centre(crawler).y, 500, 0.5f);
    // Overall length TrackL + TrackH with the round ends; width gauge + shoe.
    const auto b = crawler.bounds();
    EXPECT_NEAR(b.max.x - b.min.x, 3000 + 800, 1);
    EXPECT_NEAR(b.max.y - b.min.y, 2000 + 500, 1);
    for (const auto& p : crawler.primitives()) EXPECT_EQ(p.colour, kMachineDarkGrey);

    // A track without length builds nothing at all, even though its width, height and gauge are
    // still set.
    c.TrackL = 0;
    RecordingMeshSink none;
    GL_MacCrawler(none, c, {});
    EXPECT_TRUE(none.emptyOutput());
}

TEST(CatalogueMachine, PartsTurnWithTheirBodyAndTakeTheMachinesColour) {
    BuhinData b;
    b.SyuName = "テスト";
    b.Poly = List<BuhinPolygonData>(
        {Box(1, -1000, -500, 1000, 500, 0, 1000), Box(2, 2000, -200, 3000, 200, 1000, 500)});
    b.Part3 = List<BuhinCrawlerData>({{1, 0, 0, 0, 2000, 2000, 400, 600, 1, 0x222222}});
    const Catalogues cat = With(b);
    const MachineData m = Placed(100);

    // One scene with one state: the upper body turned by 90 degrees and the machine climbed by 50.
    // The first drawing gets no scene data and shows the rest position to compare with.
    const MacControlData scene = [] {
        MacControlData c;
        c.MacNum = 1;
        c.Mac = BoundedArray<plenova::document::MacSceneList>::withBounds(1, 1);
        c.Mac(1).SceneNo = 1;
        c.Mac(1).SceneCount = 1;
        c.Mac(1).State = BoundedArray<plenova::document::MacSceneData>::withBounds(0, 1);
        c.Mac(1).State(1).setUpperAngle(90);
        c.Mac(1).State(1).setClimbHeight(50);
        return c;
    }();
    RecordingMeshSink placed, turned;
    GL_DrawMachine(placed, m, cat, {}, 1);
    GL_DrawMachine(turned, m, cat, {&scene, 1}, 1);
    // Both boxes share the paint colour, so height has to separate them. The lower box ends at 100
    // + 1000 = 1100, and a limit of 1101 leaves just the top corners of the upper box at 1600.
    // After climbing by 50 the limit moves to 1151.
    auto extentOf = [](const RecordingMeshSink& s, int32_t colour, float minZ) {
        plenova::testing::Bounds e;
        for (const auto& p : s.primitives())
            if (p.colour == colour)
                for (const auto& v : p.vertices)
                    if (v.position.z >= minZ) e.add(v.position);
        return e;
    };
    // The upper box (RotNo 2) swings from +x to +y; the lower box and tracks stay.
    const auto upper0 = extentOf(placed, m.PaintCr, 1100 + 1);
    const auto upper1 = extentOf(turned, m.PaintCr, 1150 + 1);
    EXPECT_NEAR(upper0.max.x, m.X1 + 3000, 0.5f);
    // The upper box covers x 2000 to 3000 and y −200 to 200. A quarter turn maps (x, y) to (−y,
    // x), so its far side reaches Y1 + 3000 = 5000 while its x extent shrinks to X1 + 200 = 1200.
    EXPECT_NEAR(upper1.max.y, m.Y1 + 3000, 0.5f);
    EXPECT_NEAR(upper1.max.x, m.X1 + 200, 0.5f);
    // The very low limit lets every track vertex through. Only plan extents are compared, because
    // climbing does change the height.
    const auto tracks0 = extentOf(placed, kMachineDarkGrey, -1e9);
    const auto tracks1 = extentOf(turned, kMachineDarkGrey, -1e9);
    EXPECT_NEAR(tracks0.max.x, tracks1.max.x, 0.5f);
    EXPECT_NEAR(tracks0.max.y, tracks1.max.y, 0.5f);
    // Every part but the tracks in the machine's colour; the catalogue keeps its own.
    for (const auto& p : placed.primitives())
        EXPECT_TRUE(p.colour == m.PaintCr || p.colour == kMachineDarkGrey);
    // The machine's paint must not be written back into the shared catalogue record.
    EXPECT_EQ(cat.BuhinList(1).Poly(1).PartCr, 0x111111);
    // The label stands on the highest prism: ground 100 (+ 50 climbed) + 1500.
    ASSERT_EQ(placed.labels().size(), 1u);
    // Only the height comes from the prism; in plan the label stays at the machine's base point,
    // so turning the upper body does not move it.
    EXPECT_TRUE(Near(placed.labels()[0].at, {m.X1, m.Y1, 100 + 1500}));
    EXPECT_EQ(placed.labels()[0].markerLift, 0.5f);
    EXPECT_EQ(placed.labels()[0].nameLift, 1.5f);
    EXPECT_TRUE(Near(turned.labels()[0].at, {m.X1, m.Y1, 150 + 1500}));
    EXPECT_EQ(placed.misuse(), 0);
}

// The box as built runs clockwise and the reversed corner list counter-clockwise. Normals taken
// straight from the corner order would point inward in one of the two cases.
TEST(CatalogueMachine, PrismSidesFaceOutwardInEitherWinding) {
    for (bool reversed : {false, true}) {
        BuhinPolygonData p = Box(1, 0, 0, 1000, 2000, 0, 500);
        if (reversed) {
            p.X = List<float>({0, 1000, 1000, 0});
            p.Y = List<float>({0, 0, 2000, 2000});
        }
        RecordingMeshSink s;
        float top = 0;
        GL_MacPrism(s, p, {}, 5, top);
        EXPECT_FLOAT_EQ(top, 500);
        const Vec3 mid{500, 1000, 250};
        // For a convex prism, a normal points outward when it agrees with the direction from the
        // prism's centre to the middle of the side.
        for (const auto& q : plenova::testing::QuadsOf(s))
            EXPECT_GT(plenova::geometry::Dot(q.normal, q.centre() - mid), 0.0f) << reversed;
        for (const auto& prim : s.primitives())
            if (prim.kind == MeshPrimitive::Polygon) {
                // The caps lie at z = 0 and z = 500, so z > 0 picks out the top one, which must
                // face up while the bottom faces down.
                const float z = prim.vertices[0].position.z;
                EXPECT_FLOAT_EQ(prim.vertices[0].normal.z, z > 0 ? 1.0f : -1.0f);
            }
    }
}

TEST(CatalogueMachine, FrustumsAndLines) {
    BuhinConeData c;
    c.X = {0, 0};
    c.Y = {300, 300};
    c.Z = {0, 2000};
    c.R = {600, 200};
    RecordingMeshSink s;
    float top = 0;
    GL_MacFrustum(s, c, {}, 5, top);
    EXPECT_NEAR(top, 2000, 0.5f);
    const auto b = s.bounds();
    // Read as a radius, 600 would reach y = 900; with Y negated the edge would stop at 0.
    EXPECT_NEAR(b.max.y, 600, 0.5f);  // diameters: radius 300 about y = 300, not negated
    plenova::document::BuhinPipeData line;
    line.X = {0, 1000};
    line.Y = {200, 200};
    line.Z = {0, 0};
    RecordingMeshSink l;
    GL_MacLine(l, line, {}, 5);
    ASSERT_EQ(l.lines().size(), 1u);
    // Unlike the frustum, a line does take Y negated: 200 becomes −200.
    EXPECT_NEAR(l.lines()[0].a.y, -200, 0.01f);
}

TEST(LatticeArm, StationsSectionsAndDirection) {
    // Counts the stations strictly inside a section. At a step of 300 the tenth station of a 3000
    // section would fall on the end frame, so nine remain; at 3000.9 it lies just short of the end
    // and counts. A zero step gives none.
    EXPECT_EQ(MacArm_LacingSteps(3000, 300), 9);
    EXPECT_EQ(MacArm_LacingSteps(3000.9f, 300), 10);
    EXPECT_EQ(MacArm_LacingSteps(3000, 0), 0);

    BuhinArmData a;
    a.RotNo = 1;
    a.ArmW = 800;
    a.ArmH = 600;
    a.MidL = 3000;
    // The second point gives the direction, not the length: the points are 1000 apart, but the arm
    // runs its full MidL to x = 3000. The far frame is then expected at y = ±400 and z = 1000 ±
    // 300.
    a.X = {0, 1000};
    a.Y = {0, 0};
    a.Z = {1000, 1000};
    RecordingMeshSink mid;
    GL_MacArm(mid, a, {}, 9);
    // Square frames at both ends, four chords, and a station every 300 (nine inside the
    // section, each with its top and bottom cross and two posts) with four diagonals per step.
    EXPECT_EQ(BarsOfRadius(mid, 30).size(), 8u + 4u);
    EXPECT_EQ(BarsOfRadius(mid, 20).size(), 9u * 4u + 10u * 4u);
    EXPECT_TRUE(HasBar(BarsOfRadius(mid, 30), {3000, -400, 1300}, {3000, 400, 1300}));

    struct Dir {
        const char* name;
        float x1, z1;
        Vec3 far;
    };
    // Depth is measured square to the arm, so the offset of 300 lies along x for the upright arm
    // and along z for the level one. The upright case has no plan direction at all, and the arm
    // must still get a proper section.
    for (const Dir& d : {Dir{"straight up", 0, 5000, {0, 0, 4000}},
                         Dir{"behind", -1000, 1000, {-3000, 0, 1000}}}) {
        SCOPED_TRACE(d.name);
        a.X = {0, d.x1};
        a.Z = {1000, d.z1};
        RecordingMeshSink s;
        GL_MacArm(s, a, {}, 9);
        EXPECT_TRUE(
            HasBar(BarsOfRadius(s, 30),
                   d.far + Vec3{0, -400, 0} + (d.x1 == 0 ? Vec3{-300, 0, 0} : Vec3{0, 0, -300}),
                   d.far + Vec3{0, 400, 0} + (d.x1 == 0 ? Vec3{-300, 0, 0} : Vec3{0, 0, -300}), 1));
    }

    // Without depth: chords, cross pipes and frames, no lacing.
    a.X = {0, 1000};
    // The loop above left the arm pointing behind, so both end points are set again. The lacing
    // step is half the depth, so zero depth also means zero steps.
    a.Z = {1000, 1000};
    a.ArmH = 0;
    a.RootL = 2000;
    a.TipL = 2000;
    RecordingMeshSink flat;
    GL_MacArm(flat, a, {}, 9);
    EXPECT_TRUE(BarsOfRadius(flat, 20).empty());
    EXPECT_FALSE(BarsOfRadius(flat, 30).empty());
    EXPECT_EQ(flat.misuse(), 0);
}

// The tip tapers from half-depth 300 to 0 over 2000. One step of 300 along, the half-depth is 300
// − 300 · 300 / 2000 = 255, so the first diagonal goes from −300 at x = 2000 up to 255 at x =
// 2300.
TEST(LatticeArm, RootAndTipWithoutMiddleStartTheTipAtFullDepth) {
    BuhinArmData a;
    a.RotNo = 1;
    a.ArmW = 800;
    a.ArmH = 600;
    a.RootL = 2000;
    a.TipL = 2000;
    a.X = {0, 1000};
    a.Y = {0, 0};
    a.Z = {0, 0};
    RecordingMeshSink s;
    GL_MacArm(s, a, {}, 9);
    // The tip's first lacing step leaves from the full section at the root's end.
    EXPECT_TRUE(
        HasBar(BarsOfRadius(s, 20), {2000, 400, -300}, {2300, 400, 300 - 300 * 300 / 2000.0f}));
    const auto b = s.bounds();
    EXPECT_NEAR(b.max.x, 4000 + 30, 1);
    // The flats of a six-sided bar lie about 26 from its axis and its corners 30, hence the wider
    // tolerance.
    EXPECT_NEAR(b.max.z, 300 + 30, 5);  // a six-sided chord of radius 30
}

TEST(LatticeArm, SectionsTooShortForALacingStepStillCloseOntoTheirLine) {
    // Root and tip of 200 with a half-depth of 300: no lacing step, but each closes from its
    // full end onto its line with two lacing pipes.
    BuhinArmData a;
    a.RotNo = 1;
    a.ArmW = 800;
    a.ArmH = 600;
    a.RootL = 200;
    a.TipL = 200;
    a.X = {0, 1000};
    a.Y = {0, 0};
    a.Z = {0, 0};
    RecordingMeshSink s;
    GL_MacArm(s, a, {}, 9);
    const auto lacing = BarsOfRadius(s, 20);
    // Two pipes for the root and two for the tip, so nothing else may be drawn with the lacing
    // radius. They cross the width as they close: the root's from y = 400 to −400, the tip's from
    // −400 to 400.
    EXPECT_EQ(lacing.size(), 4u);
    EXPECT_TRUE(HasBar(lacing, {200, 400, -300}, {0, -400, 0}));
    EXPECT_TRUE(HasBar(lacing, {200, 400, 300}, {0, -400, 0}));
    EXPECT_TRUE(HasBar(lacing, {200, -400, -300}, {400, 400, 0}));
    EXPECT_TRUE(HasBar(lacing, {200, -400, 300}, {400, 400, 0}));
}

TEST(CatalogueMachine, PartAlphaStaysWithin0And1) {
    struct Case {
        float stored, used;
    };
    // NaN needs its own case: it fails every comparison, so a plain clamp would pass it on. It
    // must come out opaque.
    for (const Case& c : {Case{0.5f, 0.5f}, Case{1, 1}, Case{0, 0}, Case{3, 1}, Case{-2, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 1}}) {
        EXPECT_EQ(PartAlpha(c.stored), c.used) << c.stored;
    }
    // A line's alpha is the value its record keeps as its size.
    plenova::document::BuhinPipeData line;
    line.X = {0, 1000};
    // The stored 40 lies far above the alpha range, so the line must be drawn fully opaque.
    line.PipeSize = 40;
    RecordingMeshSink s;
    GL_MacLine(s, line, {}, 5);
    ASSERT_EQ(s.primitives().size(), 1u);
    EXPECT_EQ(s.primitives()[0].alpha, 1.0f);
}

TEST(CatalogueMachine, ModelOutsideTheCatalogueBuildsNothing) {
    BuhinData b;
    b.Poly = List<BuhinPolygonData>({Box(1, 0, 0, 100, 100, 0, 100)});
    const Catalogues cat = With(b);
    // The catalogue holds model 1 alone, so 0 and 2 are the nearest numbers below and above its
    // range.
    for (int16_t kisyu : {0, 2}) {
        MachineData m = Placed();
        m.Kisyu = kisyu;
        RecordingMeshSink s;
        GL_DrawMachine(s, m, cat, {}, 1);
        EXPECT_TRUE(s.emptyOutput()) << kisyu;
    }
}

// The details of a crawler pair (length 4000, shoe 600, height 800, gauge 3000, standing at
// y = 500): per side a side plate w/8 inside the inner face and one 30 + w/8 inside the outer
// face, a quad on the outer face from −L/2 + 0.8·m to L/2 + 0.7·m between 0.5·m and 1.5·m, and
// two rollers of radius 0.8·m at both ends of the flat run, from 20 inside the outer face to the
// inner face.
TEST(CatalogueMachine, CrawlerPairPlatesOuterFaceAndRollers) {
    BuhinCrawlerData c;
    c.RotNo = 1;
    c.Y = 500;
    c.Gauge = 3000;
    c.TrackL = 4000;
    c.TrackW = 600;
    c.TrackH = 800;
    RecordingMeshSink s;
    GL_MacCrawler(s, c, {});
    const float m = 400;
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        // Half the gauge is 1500 and half the shoe 300, so the faces lie 1200 and 1800 from the
        // centre line. For side +1 that gives f = 1700 and g = 2300, with plates at 1775 and 2195.
        const float f = 500 + side * 1200, g = 500 + side * 1800;  // inner and outer faces
        std::vector<float> plates;
        for (const auto& p : s.primitives())
            if (p.kind == MeshPrimitive::Polygon && p.vertices.size() == 14 &&
                (p.vertices[0].position.y - 500) * side > 0)
                plates.push_back(p.vertices[0].position.y);
        // On the negative side the outer plate has the smaller y (−1195 against −775), so both
        // sorted positions are compared with min and max rather than with inner and outer.
        std::sort(plates.begin(), plates.end());
        ASSERT_EQ(plates.size(), 2u);
        const float inner = f + side * 75, outer = g - side * 105;
        EXPECT_NEAR(plates[0], std::min(inner, outer), 0.01f);
        EXPECT_NEAR(plates[1], std::max(inner, outer), 0.01f);
        bool face = false;
        for (const auto& q : plenova::testing::QuadsOf(s)) {
            if (!Near(q.normal, {0, side, 0}, 1e-4f)) continue;
            const auto lo = std::min({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
            const auto hi = std::max({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
            // With m = 400 the quad runs from x = −1680 to 2280, so it is not centred on the
            // track. One matching quad per side is enough.
            face = face || (Near(q.p[0].y, g) && Near(lo, -2000 + 0.8f * m) &&
                            Near(hi, 2000 + 0.7f * m) && Near(q.centre().z, m));
        }
        EXPECT_TRUE(face);
        const auto rollers = BarsOfRadius(s, 0.8f * m);
        for (float x : {-2000.0f, 2000.0f})
            EXPECT_TRUE(HasBar(rollers, {x, g - side * 20, m}, {x, f, m})) << x;
    }
    // Two rollers per side and no other bar of radius 320.
    EXPECT_EQ(BarsOfRadius(s, 0.8f * m).size(), 4u);
}
