// The figure and stairs models.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "dxf_test_support.h"
#include "export/dxf/dxf_figures.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;
using document::ZukeiData;

// Builds one figure or one flight of stairs at a time and checks the faces and lines that land in
// the model, without layers or text. Many checks depend on the order in which faces are added,
// because they cut out groups by index, such as the twelve faces of a shaft or the six of a
// flange. Sizes are compared through the extent of such a group, and directions through face
// normals. Stairs are mostly built by a direct call, and the last check confirms that a stairs
// figure gives the same faces.
struct Bounds {
    // Starts inside out, so the first point sets both ends. If no point is added, lo stays above
    // hi.
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    void add(const PointXYZ& p) {
        const float v[3] = {p.X, p.Y, p.Z};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], v[i]);
            hi[i] = std::max(hi[i], v[i]);
        }
    }
};

Bounds BoundsOf(const std::vector<DxfFaceRec>& faces) {
    Bounds b;
    for (const auto& f : faces)
        for (const auto& p : f.Vtx) b.add(p);
    return b;
}

// The same ring serves several kinds of figure. The two heights are passed on in the given order,
// so bottom may be the higher one.
ZukeiData Square(uint8_t syu, float bottom, float top) {
    return Figure(syu, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {bottom, top});
}

TEST(DxfFigure, ObjectsWithoutASolidFormWriteNothing) {
    auto hidden = LineFigure(10, 0, 0, 0, 1000, 0, 0);
    // The bar has a full cross-section, so ShowFlg is the one thing that keeps it out.
    hidden.LineWidth = 100;
    hidden.Size2 = 100;
    hidden.ShowFlg = 0;
    auto shiftedBox = Square(ZukeiData::SyuBox, 0, 1000);
    shiftedBox.TopOffX = Floats({100});
    auto shiftedPolygon = Square(ZukeiData::SyuPolygon, 0, 1000);
    shiftedPolygon.TopOffY = Floats({-5});
    auto flatCylinder = Square(ZukeiData::SyuCylinder, 1000, 1000);
    auto plainLine = LineFigure(0, 0, 0, 0, 1000, 0, 0);
    // Start and end are the same point, so the pipe has no direction although it has a size.
    auto pipeOfNoLength = LineFigure(20, 5, 5, 5, 5, 5, 5);
    pipeOfNoLength.Size3D = Floats({100});
    const struct {
        const char* what;
        ZukeiData f;
    } cases[] = {
        {"hidden bar", hidden},
        {"pen", Figure(ZukeiData::SyuPen, {{0, 0}, {10, 10}})},
        {"text", Figure(ZukeiData::SyuText, {{0, 0}, {10, 0}})},
        {"billboard", Figure(ZukeiData::SyuBillboard, {{0, 0}, {1000, 0}})},
        {"polyline", Figure(ZukeiData::SyuPolyline, {{0, 0}, {10, 0}, {10, 10}})},
        {"box with top shift", shiftedBox},
        {"polygon with top shift", shiftedPolygon},
        {"cylinder without height", flatCylinder},
        {"line without 3D style", plainLine},
        {"round pipe of no length", pipeOfNoLength},
    };
    for (const auto& c : cases) {
        Built t;
        // Each case gets a model of its own, so faces from one case cannot show up in the next.
        Dxf_OutFigure(t.model, t.b, c.f);
        EXPECT_TRUE(t.faces().empty()) << c.what;
        EXPECT_TRUE(t.lines().empty()) << c.what;
    }
}

TEST(DxfFigure, BoxAndPolygonGiveTheSamePrismWhicheverHeightIsHigher) {
    for (uint8_t syu : {ZukeiData::SyuBox, ZukeiData::SyuPolygon}) {
        std::set<std::vector<float>> shapes[2];
        for (int order = 0; order < 2; ++order) {
            Built t;
            Dxf_OutFigure(t.model, t.b, order ? Square(syu, 3000, 1000) : Square(syu, 1000, 3000));
            ASSERT_EQ(t.faces().size(), 6u) << int(syu);
            // (A polygon keeps the order of its own two heights: its face at the second height
            // faces up even when that is the lower one.)
            if (syu == ZukeiData::SyuBox || order == 0) ExpectOutward(t.faces(), {500, 500, 2000});
            const Bounds b = BoundsOf(t.faces());
            EXPECT_EQ(b.lo[2], 1000);
            EXPECT_EQ(b.hi[2], 3000);
            for (const auto& f : t.faces()) {
                std::vector<float> key;
                // Sorting the corners makes the key independent of the face's first corner and of
                // its direction, so the same face matches in both height orders. The set around
                // the keys does the same for the order of the faces.
                std::multiset<std::tuple<float, float, float>> corners;
                for (const auto& p : f.Vtx) corners.insert({p.X, p.Y, p.Z});
                for (const auto& [x, y, z] : corners) key.insert(key.end(), {x, y, z});
                shapes[order].insert(key);
            }
        }
        EXPECT_EQ(shapes[0], shapes[1]) << int(syu);
    }
}

TEST(DxfFigure, CylinderIsAPrismWithCapsFacingOut) {
    std::vector<std::pair<float, float>> ring;
    for (int i = 0; i < 8; ++i)
        ring.push_back({float(500 * std::cos(i * M_PI / 4)), float(500 * std::sin(i * M_PI / 4))});
    Built t;
    Dxf_OutFigure(t.model, t.b, Figure(ZukeiData::SyuCylinder, ring, {100, 900}));
    // Each cap of the eight-sided ring is cut into 8 − 2 = 6 triangles, and each of the eight
    // sides is one face.
    EXPECT_EQ(t.faces().size(), 6u + 6u + 8u);
    ExpectOutward(t.faces(), {0, 0, 500});
}

TEST(DxfFigure, RoundPipeWithArrowHeadsAtBothEnds) {
    auto f = LineFigure(20, 0, 0, 0, 1000, 0, 0);
    f.Size3D = Floats({20});
    // Value 3 puts a head on both ends. YaSize 100 gives heads 150 long with radius 50, which
    // leaves the shaft 1000 − 2 · 150 = 700.
    f.YaSyu = 3;
    f.YaSize = 100;
    Built t;
    Dxf_OutFigure(t.model, t.b, f);
    // Three groups of twelve faces follow each other: the shaft, the head at the start and the
    // head at the end.
    ASSERT_EQ(t.faces().size(), 12u * 3);
    // Shaft between 150 and 850, radius 10.
    const std::vector<DxfFaceRec> shaft(t.faces().begin(), t.faces().begin() + 12);
    // The line lies on the X axis, so the distance from it is taken from Y and Z alone.
    auto radius = [](const std::vector<DxfFaceRec>& faces) {
        double r = 0;
        for (const auto& face : faces)
            for (const auto& p : face.Vtx) r = std::max(r, std::hypot(double(p.Y), double(p.Z)));
        return r;
    };
    const Bounds s = BoundsOf(shaft);
    EXPECT_NEAR(s.lo[0], 150, 1e-3);
    EXPECT_NEAR(s.hi[0], 850, 1e-3);
    EXPECT_NEAR(radius(shaft), 10, 1e-3);
    // Heads: radius 50 where the shaft ends, 0.1 at the line's end points.
    for (int head = 0; head < 2; ++head) {
        const std::vector<DxfFaceRec> cone(t.faces().begin() + 12 * (head + 1),
                                           t.faces().begin() + 12 * (head + 2));
        const Bounds c = BoundsOf(cone);
        EXPECT_NEAR(c.hi[0] - c.lo[0], 150, 1e-3);
        EXPECT_NEAR(radius(cone), 50, 1e-3);
        // Head 0 points to the start of the line and head 1 to its end. Corners at the wide end
        // are skipped by the X test below.
        const float tip = head == 0 ? 0.f : 1000.f;
        for (const auto& face : cone)
            for (const auto& p : face.Vtx)
                if (std::fabs(p.X - tip) < 1e-3) EXPECT_LE(std::hypot(p.Y, p.Z), 0.1001);
    }
}

TEST(DxfFigure, PipeWithoutArrowsHasTwentySides) {
    auto f = LineFigure(20, 0, 0, 0, 0, 1000, 0);
    f.Size3D = Floats({200});
    Built t;
    Dxf_OutFigure(t.model, t.b, f);
    // Without arrow heads the pipe has 40 faces, against twelve per part with them. The point
    // given to ExpectOutward is the middle of the line.
    EXPECT_EQ(t.faces().size(), 20u + 20u);
    ExpectOutward(t.faces(), {0, 500, 0});
}

TEST(DxfFigure, SlopedHSectionGrowsInHeightNotInWidth) {
    auto f = LineFigure(30, 0, 0, 0, 1000, 0, 1000);  // 45°
    f.Size3D = Floats({200, 300, 0, 0, 20, 10});      // B, H, -, -, Tf, Tw
    Built t;
    Dxf_OutFigure(t.model, t.b, f);
    // Two flanges and a web, each a plate of six faces.
    ASSERT_EQ(t.faces().size(), 18u);
    const Bounds b = BoundsOf(t.faces());
    EXPECT_NEAR(b.lo[1], -100, 1e-3);
    EXPECT_NEAR(b.hi[1], 100, 1e-3);
    // The section hangs below the line and its height is measured straight down: 300 / cos 45° =
    // 424.26. The width across the line stays 200, from −100 to 100.
    EXPECT_NEAR(b.lo[2], -300 * std::sqrt(2.0), 1e-2);  // H / cos 45°, below the start
    // The top flange is Tf / cos 45° deep.
    const Bounds top = BoundsOf({t.faces().begin(), t.faces().begin() + 6});
    // The first six faces are the top flange, whose depth is stretched in the same way: 20 becomes
    // 28.28.
    EXPECT_NEAR(top.lo[2], -20 * std::sqrt(2.0), 1e-3);
}

TEST(DxfFigure, TurnedHSectionHasFlangesOnEitherSide) {
    auto f = LineFigure(31, 0, 0, 0, 1000, 1000, 0);  // 45° in plan
    f.Size3D = Floats({200, 300, 0, 0, 20, 10});
    Built t;
    Dxf_OutFigure(t.model, t.b, f);
    ASSERT_EQ(t.faces().size(), 18u);
    for (int flange = 0; flange < 2; ++flange) {
        // Holding exactly two distances shows that the flange stands parallel to the line. They
        // are half the height, 300 / 2 = 150, and that less the flange thickness, 150 − 20 = 130.
        std::set<long> distances;
        for (int i = 0; i < 6; ++i)
            for (const auto& p : t.faces()[6 * flange + i].Vtx)
                distances.insert(
                    std::lround((p.Y - p.X) / std::sqrt(2.0)));  // signed, from the line
        // The first flange lies to the left of the line seen from above, where Y − X is positive,
        // and the second to the right.
        const long side = flange == 0 ? 1 : -1;
        EXPECT_EQ(distances, (std::set<long>{side * 130, side * 150}));
    }
}

TEST(DxfFigure, BarLineStandingOnOnePlanPointIsALine) {
    for (uint8_t style : {10, 30, 31}) {
        // Start and end differ in height alone, so there is no direction in plan from which to lay
        // out a section. The sizes are set so that a missing size cannot be the reason for the
        // lack of faces.
        auto f = LineFigure(style, 50, 50, 0, 50, 50, 3000);
        f.LineWidth = 100;
        f.Size2 = 100;
        f.Size3D = Floats({200, 300, 0, 0, 20, 10});
        Built t;
        Dxf_OutFigure(t.model, t.b, f);
        EXPECT_TRUE(t.faces().empty()) << int(style);
        ASSERT_EQ(t.lines().size(), 1u) << int(style);
        EXPECT_EQ(t.lines()[0].Vtx[1], (PointXYZ{50, 50, 3000}));
    }
}

TEST(DxfFigure, SlopedSlabHangsItsThicknessBelowTheSlope) {
    // Slope 0.5 along X, thickness 200: the lower face lies 200·√1.25 below at every corner.
    auto f = Figure(ZukeiData::SyuPolygon, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
                    {0, 500, 500, 0});
    f.Koubai = 2;
    f.Size2 = 200;
    f.OutNum = 2;
    f.OutX = Floats({0, 1000});
    f.OutY = Floats({0, 0});
    f.TopNum = 4;
    f.TopTakasa = Floats({0, 0, 500, 0.5f});
    Built t;
    Dxf_OutFigure(t.model, t.b, f);
    ASSERT_EQ(t.faces().size(), 6u);
    // The thickness is measured square to the slope, so straight down it is longer: 200 · √(1 +
    // 0.5²) = 223.6. At X 1000 the two faces lie at 500 and 276.4.
    const double c = 200 * std::sqrt(1.25);
    for (const auto& face : t.faces())
        for (const auto& p : face.Vtx) {
            const double upper = 0.5 * p.X;
            EXPECT_TRUE(std::fabs(p.Z - upper) < 1e-3 || std::fabs(p.Z - (upper - c)) < 1e-2)
                << p.X << "," << p.Y << "," << p.Z;
        }
    // The lowest corner is under the low edge at X 0, where the upper face is at height 0.
    EXPECT_NEAR(BoundsOf(t.faces()).lo[2], -c, 1e-2);
}

TEST(DxfFigure, ExportLeavesTheRecordAsItWas) {
    // A counter-clockwise sloped polygon whose arrays are longer than its point count.
    auto f = Figure(ZukeiData::SyuPolygon, {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}, {7, 7}},
                    {0, 0, 500, 500, 9});
    // The fifth point (7, 7) and its height 9 lie beyond the point count and must not reach the
    // model.
    f.PointNum = 4;
    f.Koubai = 1;
    f.TopTakasa = Floats({-100, 0, 0, 0.5f});
    // The ring runs the opposite way to the one in Square, so if the export needs it turned round,
    // it must do that on a copy. The comparison covers the whole record.
    const ZukeiData before = f;
    Built t;
    Dxf_OutFigure(t.model, t.b, f);
    EXPECT_EQ(f, before);
    EXPECT_EQ(t.faces().size(), 6u);
    for (const auto& face : t.faces())
        for (const auto& p : face.Vtx) EXPECT_NE(p.X, 7);  // the fifth point is not used
}

// ---------------------------------------------------------------------------------------------
// Stairs

struct StairCase {
    bool treadsOnly = false;
    // Number of treads. There is one riser more than there are treads, and 0 makes a plain slope
    // instead of steps.
    int16_t n = 3;
    // 1 is concrete, which adds a sloped underside; 2 is steel, which has none.
    int16_t structure = 2;
    // Width of a stringer, thickness, and the heights at the P1–P2 edge and at the far edge. With
    // thickness 0, tread plates take their default depth.
    float sasaraB = 0, t = 0, z1 = 0, z2 = 800;
};

// Stairs 1000 wide (P1 (0, 0) → P2 (1000, 0)) running 3000 along +Y.
Built Stairs(const StairCase& c) {
    Built t;
    const std::vector<float> x = {0, 1000, 1000, 0}, y = {0, 0, 3000, 3000};
    Dxf_OutKaidan(t.model, t.b, c.treadsOnly, c.n, c.structure, c.sasaraB, c.t, x, y, c.z1, c.z2);
    // Checked for each flight built here: a reference normal left in the model could still act on
    // faces added later.
    EXPECT_EQ(t.model.DxfRefNormal, (std::array<float, 3>{0, 0, 0}));
    return t;
}

TEST(DxfStairs, RisersAndTreadsDivideTheHeight) {
    Built t = Stairs({});
    // Three treads need four risers, each 800 / 4 = 200 high. Risers are at even indexes and
    // treads at odd ones, and the last riser has no tread after it.
    ASSERT_EQ(t.faces().size(), 7u);  // steel stairs: no underside
    const float risers[4][2] = {{0, 200}, {200, 400}, {400, 600}, {600, 800}};
    for (int l = 0; l < 4; ++l) {
        const Bounds r = BoundsOf({t.faces()[2 * l]});
        EXPECT_EQ(r.lo[2], risers[l][0]);
        EXPECT_EQ(r.hi[2], risers[l][1]);
        // The run of 3000 is divided by the three treads, so step lines are 1000 apart and the
        // last riser stands on the far edge.
        EXPECT_NEAR(r.lo[1], 1000 * l, 1e-3);           // on step line l
        EXPECT_LT(FaceNormal(t.faces()[2 * l])[1], 0);  // facing down the run
        if (l < 3) {
            const Bounds tr = BoundsOf({t.faces()[2 * l + 1]});
            EXPECT_EQ(tr.lo[2], 200.f * (l + 1));
            EXPECT_EQ(tr.hi[2], 200.f * (l + 1));
            EXPECT_GT(FaceNormal(t.faces()[2 * l + 1])[2], 0);
        }
    }
}

TEST(DxfStairs, TreadPlatesAreThirtyDeepUnlessGiven) {
    for (float thickness : {0.f, 50.f}) {
        Built t = Stairs({.treadsOnly = true, .t = thickness});
        // With treads only there are no risers: three plates of six faces each.
        ASSERT_EQ(t.faces().size(), 3u * 6);
        const float deep = thickness > 0 ? thickness : 30;
        for (int m = 0; m < 3; ++m) {
            const Bounds p = BoundsOf({t.faces().begin() + 6 * m, t.faces().begin() + 6 * m + 6});
            EXPECT_EQ(p.hi[2], 200.f * (m + 1));
            // The thickness goes down from the walking surface, so the first plate lies between
            // 170 and 200 by default and between 150 and 200 with thickness 50.
            EXPECT_EQ(p.lo[2], 200.f * (m + 1) - deep);
        }
    }
}

TEST(DxfStairs, ConcreteStairsHaveASlopedUnderside) {
    const struct {
        // The underside starts at the lower height and ends one riser below the upper one, 800 −
        // 200 = 600. Swapping the heights swaps the edges, and the face must still look down.
        float z1, z2, low, high;  // underside heights at the bottom and the top edge
    } cases[] = {{0, 800, 0, 600}, {800, 0, 600, 0}};
    for (const auto& c : cases) {
        Built t = Stairs({.structure = 1, .z1 = c.z1, .z2 = c.z2});
        ASSERT_EQ(t.faces().size(), 8u);
        // The underside is added after the seven riser and tread faces.
        const DxfFaceRec& u = t.faces()[7];
        EXPECT_LT(FaceNormal(u)[2], 0);
        for (const auto& p : u.Vtx) EXPECT_EQ(p.Z, p.Y == 0 ? c.low : c.high) << c.z1;
    }
}

TEST(DxfStairs, StringersNarrowTheSteps) {
    Built t = Stairs({.sasaraB = 300});
    ASSERT_EQ(t.faces().size(), 7u + 2 * 6);
    // A stringer of 300 on each side leaves 1000 − 2 · 300 = 400 for the steps, from X 300 to 700.
    // The step faces come first, then six faces for each stringer.
    const Bounds steps = BoundsOf({t.faces().begin(), t.faces().begin() + 7});
    EXPECT_NEAR(steps.lo[0], 300, 1e-3);
    EXPECT_NEAR(steps.hi[0], 700, 1e-3);
    for (int s = 0; s < 2; ++s) {
        const Bounds b = BoundsOf({t.faces().begin() + 7 + 6 * s, t.faces().begin() + 13 + 6 * s});
        EXPECT_NEAR(b.hi[0] - b.lo[0], 300, 1e-3);
        EXPECT_NEAR(b.lo[0], s == 0 ? 0 : 700, 1e-3);
        EXPECT_NEAR(b.hi[2], 800, 1e-3);
    }
}

TEST(DxfStairs, SlopeHasSidesOnlyWhenThickerThanTen) {
    // The limit itself counts as thin: 10 gives just the upper face, while 11 gives a closed body
    // whose second face is the underside.
    Built thin = Stairs({.n = 0, .t = 10});
    Built thick = Stairs({.n = 0, .t = 11});
    ASSERT_EQ(thin.faces().size(), 1u);
    EXPECT_GT(FaceNormal(thin.faces()[0])[2], 0);
    ASSERT_EQ(thick.faces().size(), 6u);
    EXPECT_LT(FaceNormal(thick.faces()[1])[2], 0);
    // The long sides follow the slope.
    const Bounds side = BoundsOf({thick.faces()[3]});
    // The side reaches from 11 below the low edge up to the full height of the high edge.
    EXPECT_EQ(side.lo[2], -11);
    EXPECT_EQ(side.hi[2], 800);
}

TEST(DxfStairs, StairsWithoutRunDirectionStillExport) {
    Built t;
    // Both edges lie on Y 0, so the run has length zero and gives no direction to scale to unit
    // length.
    const std::vector<float> x = {0, 1000, 1000, 0}, y = {0, 0, 0, 0};
    Dxf_OutKaidan(t.model, t.b, false, 3, 1, 100, 0, x, y, 0, 800);
    EXPECT_FALSE(t.faces().empty());
    for (const auto& f : t.faces())
        for (const auto& p : f.Vtx) EXPECT_TRUE(std::isfinite(p.X + p.Y + p.Z));
}

TEST(DxfStairs, FigureHandsItsValuesToTheStairsModel) {
    auto f = Figure(ZukeiData::SyuStairs, {{0, 0}, {1000, 0}, {1000, 3000}, {0, 3000}}, {0, 800});
    f.Keijo3D = 1;
    // Cutting 2.6 down to 2 would give three risers, two treads and an underside, six faces
    // instead of eight.
    f.Size3D = Floats({2.6f, 0, 0, 0});  // rounds to 3 treads
    Built t;
    Dxf_OutFigure(t.model, t.b, f);
    Built direct = Stairs({.structure = 1});
    ASSERT_EQ(t.faces().size(), direct.faces().size());
    // Compares the corners face by face in the order they were added, so a different order would
    // fail too.
    for (std::size_t i = 0; i < t.faces().size(); ++i)
        EXPECT_EQ(t.faces()[i].Vtx, direct.faces()[i].Vtx);
}

}  // namespace
}  // namespace plenova::exports::dxf
