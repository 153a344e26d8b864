// Polygons, extrusions and solids.

#include <gtest/gtest.h>

#include <cmath>

#include "dxf_test_support.h"
#include "export/dxf/dxf_polygons.h"
#include "export/dxf/dxf_solids.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;

// Turns outlines into faces and sweeps them into solids, then judges the result by face counts,
// corner order, area and the direction of the normals. Concave outlines are also sampled on a grid
// to prove that the pieces neither overlap nor leave gaps. For convex solids one inside point is
// enough to test that the faces look outward; concave ones are probed on both sides of every side
// face. Several tests also check that a builder leaves the model's reference normal at zero,
// because the next face added would otherwise be turned by it.
bool InTriangle(double px, double py, const PointXYZ& a, const PointXYZ& b, const PointXYZ& c) {
    auto cross = [](double ax, double ay, double bx, double by, double qx, double qy) {
        return (bx - ax) * (qy - ay) - (by - ay) * (qx - ax);
    };
    const double d1 = cross(a.X, a.Y, b.X, b.Y, px, py);
    const double d2 = cross(b.X, b.Y, c.X, c.Y, px, py);
    const double d3 = cross(c.X, c.Y, a.X, a.Y, px, py);
    // Accepts either winding. The comparisons are strict, so a point on an edge belongs to neither
    // neighbour, and a triangle with two equal corners contains nothing.
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

// How many faces cover the plan point (faces split 1-2-3 and 1-3-4).
int Coverage(const std::vector<DxfFaceRec>& faces, double px, double py) {
    // A triangle stored with its first corner repeated still counts once, because its second half
    // 1-3-4 has no area.
    int n = 0;
    for (const auto& f : faces)
        n += InTriangle(px, py, f.Vtx[0], f.Vtx[1], f.Vtx[2]) +
             InTriangle(px, py, f.Vtx[0], f.Vtx[2], f.Vtx[3]);
    return n;
}

// The L runs counter-clockwise from the origin, with arms 1000 wide, an area of 3,000,000 and its
// inward corner at (1000, 1000).
const std::vector<float> kLx = {0, 2000, 2000, 1000, 1000, 0};
const std::vector<float> kLy = {0, 0, 1000, 1000, 2000, 2000};

bool InL(double x, double y) {
    return x > 0 && y > 0 && ((x < 2000 && y < 1000) || (x < 1000 && y < 2000));
}

TEST(DxfPolygon, TriangleAndQuadAreOneFace) {
    Built t;
    Dxf_PolygonH(t.model, t.b, std::vector<float>{0, 10, 0}, std::vector<float>{0, 0, 10}, 3, 5);
    // The four heights don't lie in one plane (1 + 3 is not 2 + 4), yet the quad stays a single
    // face.
    Dxf_Polygon(t.model, t.b, std::vector<float>{0, 10, 10, 0}, std::vector<float>{0, 0, 10, 10},
                std::vector<float>{1, 2, 3, 4}, 4);
    ASSERT_EQ(t.faces().size(), 2u);
    EXPECT_EQ(t.faces()[0].Vtx[3], t.faces()[0].Vtx[0]);
    EXPECT_EQ(t.faces()[1].Vtx[3], (PointXYZ{0, 10, 4}));
}

// Six points give 6 - 2 = 4 triangles: points 0, 1, 2 first and 0, 4, 5 last.
TEST(DxfPolygon, ConvexHexagonIsAFanFromItsFirstPoint) {
    std::vector<float> x, y, z;
    for (int i = 0; i < 6; ++i) {
        x.push_back(1000 * float(std::cos(i * M_PI / 3)));
        y.push_back(1000 * float(std::sin(i * M_PI / 3)));
        z.push_back(7);
    }
    Built t;
    Dxf_Polygon(t.model, t.b, x, y, z, 6);
    ASSERT_EQ(t.faces().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.faces()[i].Vtx[0], (PointXYZ{x[0], y[0], 7}));
        EXPECT_EQ(t.faces()[i].Vtx[1], (PointXYZ{x[i + 1], y[i + 1], 7}));
        EXPECT_EQ(t.faces()[i].Vtx[2], (PointXYZ{x[i + 2], y[i + 2], 7}));
    }
}

TEST(DxfPolygon, LShapeIsCoveredExactlyOnceInEitherWinding) {
    for (bool reversed : {false, true}) {
        std::vector<float> x = kLx, y = kLy;
        if (reversed) {
            std::reverse(x.begin(), x.end());
            std::reverse(y.begin(), y.end());
        }
        for (bool flat : {true, false}) {
            SCOPED_TRACE(std::string(reversed ? "reversed " : "") + (flat ? "plan" : "space"));
            Built t;
            if (flat) {
                Dxf_PolygonH(t.model, t.b, x, y, 6, 500);
            } else {
                Dxf_Polygon(t.model, t.b, x, y, std::vector<float>(6, 500), 6);
            }
            double area = 0;
            for (const auto& f : t.faces()) {
                area += FaceArea(f);
                for (const auto& p : f.Vtx) EXPECT_EQ(p.Z, 500);
            }
            // The area alone could hide an overlap that makes up for a gap, so the sampling below
            // is needed too.
            EXPECT_NEAR(area, 3e6, 1);
            // The uneven offsets keep the samples off the outline and off 45° cuts, where a point
            // would count as covered by neither side. Each direction has 20 samples, from about 50
            // to 1950.
            for (double px = 50.3; px < 2000; px += 100)
                for (double py = 50.7; py < 2000; py += 100)
                    EXPECT_EQ(Coverage(t.faces(), px, py), InL(px, py) ? 1 : 0) << px << "," << py;
        }
    }
}

TEST(DxfPolygon, UprightConcavePolygonIsAPlainFan) {
    // The L standing in a plane whose normal has a Z component of about 0.005.
    std::vector<float> x = kLx, y(6), z(6);
    // The L stands up in z and leans by only 10 in y over its height of 2000, so its plan view is
    // almost a line. There is no usable plan to cut in, and the faces must follow the fan 0, i +
    // 1, i + 2 although the outline is concave.
    for (int i = 0; i < 6; ++i) {
        z[i] = kLy[i];
        y[i] = 0.005f * z[i];
    }
    Built t;
    Dxf_Polygon(t.model, t.b, x, y, z, 6);
    ASSERT_EQ(t.faces().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.faces()[i].Vtx[0], (PointXYZ{x[0], y[0], z[0]}));
        EXPECT_EQ(t.faces()[i].Vtx[2], (PointXYZ{x[i + 2], y[i + 2], z[i + 2]}));
    }
}

TEST(DxfPolygon, SlopedConcavePolygonKeepsItsPlane) {
    auto plane = [](double x, double y) { return 100 + 0.1 * x + 0.2 * y; };
    std::vector<float> z;
    for (int i = 0; i < 6; ++i) z.push_back(float(plane(kLx[i], kLy[i])));
    Built t;
    Dxf_Polygon(t.model, t.b, kLx, kLy, z, 6);
    ASSERT_FALSE(t.faces().empty());
    double area = 0;
    for (const auto& f : t.faces()) {
        area += FaceArea(f);
        for (const auto& p : f.Vtx) {
            // A corner made by cutting needs a height too, and it has to lie on the slope like the
            // original ones.
            EXPECT_NEAR(p.Z, plane(p.X, p.Y), 0.05);
            EXPECT_GE(p.Z, 100);
            // 700 is the plane's height at (2000, 2000), which the L doesn't reach; its own
            // highest corner is 600 at (1000, 2000).
            EXPECT_LE(p.Z, 100 + 0.1 * 2000 + 0.2 * 2000);
        }
    }
    // The plan area grows by the slope factor √1.05, to about 3,074,085.
    EXPECT_NEAR(area, 3e6 * std::sqrt(1 + 0.01 + 0.04), 10);
}

// These outlines have no proper cut, so what matters is that the cutting ends: at most 12 pieces
// for six points and 14 for seven, with finite corners. How they are divided is left open.
TEST(DxfPolygon, CuttingStopsOnOutlinesThatCannotBeCut) {
    const struct {
        const char* what;
        std::vector<float> x, y;
    } cases[] = {
        {"crossing edges", {0, 1000, 1000, 0, 500, -500}, {0, 1000, 0, 1000, 2000, 300}},
        {"spike back on itself",
         {0, 1000, 1000, 500, 500, 500, 0},
         {0, 0, 1000, 1000, 3000, 1000, 1000}},
        {"repeated points", {0, 0, 1000, 1000, 1000, 500, 0}, {0, 0, 0, 0, 1000, 200, 1000}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.x.size());
        const auto pieces = Dxf_ConvexPieces(c.x, c.y, n);
        EXPECT_LE(pieces.size(), std::size_t(2 * n)) << c.what;
        Built t;
        Dxf_PolygonH(t.model, t.b, c.x, c.y, n, 0);
        // The sum of X and Y is finite only if both are, so one test covers the two.
        for (const auto& f : t.faces())
            for (const auto& p : f.Vtx) EXPECT_TRUE(std::isfinite(p.X + p.Y)) << c.what;
    }
}

TEST(DxfExtrude, HeightOrderAndWindingDoNotMatter) {
    const std::vector<float> cwX = {0, 0, 2000, 2000}, cwY = {0, 1000, 1000, 0};
    Built ref;
    Dxf_Extrude(ref.model, ref.b, kLx, kLy, 6, 1000, 3000);
    Built swapped;
    Dxf_Extrude(swapped.model, swapped.b, kLx, kLy, 6, 3000, 1000);
    ASSERT_EQ(ref.faces().size(), swapped.faces().size());
    // Compared face by face, so swapped heights must give the same order and the same starting
    // corners, not just the same body.
    for (std::size_t i = 0; i < ref.faces().size(); ++i)
        EXPECT_EQ(ref.faces()[i].Vtx, swapped.faces()[i].Vtx) << i;
    EXPECT_EQ(ref.model.DxfRefNormal, (std::array<float, 3>{0, 0, 0}));

    for (const auto& [x, y] :
         {std::pair{cwX, cwY},
          std::pair{std::vector<float>{0, 2000, 2000, 0}, std::vector<float>{0, 0, 1000, 1000}}}) {
        Built t;
        Dxf_Extrude(t.model, t.b, x, y, 4, 3000, 1000);
        ASSERT_EQ(t.faces().size(), 6u);
        // The base is the first face, at the lower of the two heights whichever was passed first,
        // and looks down. The top follows and looks up.
        EXPECT_EQ(t.faces()[0].Vtx[0].Z, 1000);
        EXPECT_LT(FaceNormal(t.faces()[0])[2], 0);
        EXPECT_EQ(t.faces()[1].Vtx[0].Z, 3000);
        EXPECT_GT(FaceNormal(t.faces()[1])[2], 0);
        ExpectOutward(t.faces(), {1000, 500, 2000});
    }
}

TEST(DxfExtrude, LShapeSidesFaceAway) {
    Built t;
    Dxf_Extrude(t.model, t.b, kLx, kLy, 6, 0, 100);
    // Each side face's normal points to the side of the L its edge borders on the outside.
    int sides = 0;
    for (const auto& f : t.faces()) {
        const auto n = FaceNormal(f);
        // Base and top have a vertical normal and are left to the tests above.
        if (n[2] != 0) continue;
        ++sides;
        const PointXYZ c = FaceCentre(f);
        const double len = std::hypot(n[0], n[1]);
        // Steps 5 units to either side of the face's centre. For the edge from (2000, 1000) to
        // (1000, 1000) the centre is (1500, 1000): y = 1005 must be outside the L and y = 995
        // inside.
        EXPECT_FALSE(InL(c.X + 5 * n[0] / len, c.Y + 5 * n[1] / len));
        EXPECT_TRUE(InL(c.X - 5 * n[0] / len, c.Y - 5 * n[1] / len));
    }
    EXPECT_EQ(sides, 6);
}

TEST(DxfExtrude, RectangleIsABoxOfSixFaces) {
    Built t;
    Dxf_ExtrudeRect(t.model, t.b, 0, 0, 0, 2000, 1000, 500);
    ASSERT_EQ(t.faces().size(), 6u);
    ExpectOutward(t.faces(), {1000, 500, 250});
}

// ---------------------------------------------------------------------------------------------
// Solids

TEST(DxfSolids, PipeRadiusThresholds) {
    // The radius chooses the form: 1 gives a line, 1.5 and 2 a flat strip, 4 a pipe cut down to
    // three sides, 50 the full number asked for. Caps add to the sides: 3 + 2 = 5 at radius 4, 6 +
    // 6 = 12 with six sides, and 4 + 2 = 6 with four.
    const struct {
        float r;
        int16_t sides;
        bool caps;
        std::size_t faces, lines;
        int16_t sidesAfter;
    } cases[] = {
        {1, 6, true, 0, 1, 6},   {1.5f, 6, true, 1, 0, 2},       {2, 6, true, 1, 0, 2},
        {4, 6, true, 5, 0, 3},   {4, 6, false, 3, 0, 3},         {50, 6, true, 12, 0, 6},
        {50, 6, false, 6, 0, 6}, {50, 5, true, 5 + 3 + 3, 0, 5}, {50, 4, true, 6, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "r " << c.r << " sides " << c.sides);
        Built t;
        // The call writes the number of sides really used back into this argument, so it gets a
        // copy of its own. The line form leaves it at 6.
        int16_t sides = c.sides;
        Dxf_Pipe(t.model, t.b, c.caps, c.r, 0, 0, 0, 1000, 200, 300, sides);
        EXPECT_EQ(t.faces().size(), c.faces);
        EXPECT_EQ(t.lines().size(), c.lines);
        EXPECT_EQ(sides, c.sidesAfter);
        EXPECT_EQ(t.model.DxfRefNormal, (std::array<float, 3>{0, 0, 0}));
    }
}

// The axis runs along +X with e1 = (0, 1, 0). One step of 360°/4 = 90° from there leads to (0, 0,
// 100), which is A1.
TEST(DxfSolids, PipeFirstCornerIsOneStepPastE1) {
    Built t;
    int16_t sides = 4;
    Dxf_Pipe(t.model, t.b, false, 100, 0, 0, 0, 1000, 0, 0, sides);
    ASSERT_EQ(t.faces().size(), 4u);
    // A1 = p1 + (0, 0, r); every side faces out of the axis.
    const auto& v = t.faces()[0].Vtx;  // stored reversed: A2, B2, B1, A1
    EXPECT_NEAR(v[3].X, 0, 1e-4);
    EXPECT_NEAR(v[3].Y, 0, 1e-4);
    EXPECT_NEAR(v[3].Z, 100, 1e-4);
    EXPECT_NEAR(v[2].X, 1000, 1e-4);
    ExpectOutward(t.faces(), {500, 0, 0});
}

TEST(DxfSolids, PipeWithEvenSidesCapsWithQuadsFromTheEndPoints) {
    Built t;
    int16_t sides = 6;
    Dxf_Pipe(t.model, t.b, true, 50, 0, 0, 0, 0, 0, 1000, sides);
    ASSERT_EQ(t.faces().size(), 12u);
    int fromP1 = 0, fromP2 = 0;
    // Faces 0 to 5 are the sides. A cap quad takes the end point and two steps of the rim, so six
    // sides need three quads at each end, and each quad holds its end point once.
    for (std::size_t i = 6; i < 12; ++i)
        for (const auto& p : t.faces()[i].Vtx) {
            fromP1 += p == PointXYZ{0, 0, 0};
            fromP2 += p == PointXYZ{0, 0, 1000};
        }
    EXPECT_EQ(fromP1, 3);
    EXPECT_EQ(fromP2, 3);
    ExpectOutward(t.faces(), {0, 0, 500});
}

// For the cone only the first radius decides between line and solid: 21 is enough even when the
// other end is 0.1. The prism becomes a strip when its second size is zero and a line when both
// are. A body whose end points coincide produces nothing at all.
TEST(DxfSolids, ConeAndPrismShapes) {
    const struct {
        const char* what;
        std::function<void(Built&)> build;
        std::size_t faces, lines;
    } cases[] = {
        {"cone r1 20", [](Built& t) { Dxf_Cone(t.model, t.b, true, 20, 0, 0, 0, 5, 0, 0, 900, 6); },
         0, 1},
        {"cone r1 21",
         [](Built& t) { Dxf_Cone(t.model, t.b, true, 21, 0, 0, 0, 0.1f, 0, 0, 900, 6); }, 12, 0},
        {"cone no length",
         [](Built& t) { Dxf_Cone(t.model, t.b, true, 50, 1, 1, 1, 5, 1, 1, 1, 6); }, 0, 0},
        {"strip", [](Built& t) { Dxf_Prism(t.model, t.b, true, 100, 0, 0, 0, 0, 1000, 0, 0); }, 1,
         0},
        {"line", [](Built& t) { Dxf_Prism(t.model, t.b, true, 0, 0, 0, 0, 0, 1000, 0, 0); }, 0, 1},
        {"box", [](Built& t) { Dxf_Prism(t.model, t.b, true, 100, 200, 0, 0, 0, 1000, 0, 0); }, 6,
         0},
        {"pipe no length", [](Built& t) { Dxf_Pipe(t.model, t.b, true, 50, 1, 1, 1, 1, 1, 1, 6); },
         0, 0},
    };
    for (const auto& c : cases) {
        Built t;
        c.build(t);
        EXPECT_EQ(t.faces().size(), c.faces) << c.what;
        EXPECT_EQ(t.lines().size(), c.lines) << c.what;
    }
}

TEST(DxfSolids, ConeFacesAreInConstructionOrder) {
    Built t;
    // At 60° the first corner is (0, 21·cos 60°, 21·sin 60°) = (0, 10.5, 18.19).
    Dxf_Cone(t.model, t.b, true, 21, 0, 0, 0, 0.1f, 1000, 0, 0, 6);
    ASSERT_EQ(t.faces().size(), 12u);
    // First side: A1, B1, B2, A2 with A1 one step (60°) past e1 = (0, 1, 0).
    const auto& v = t.faces()[0].Vtx;
    EXPECT_NEAR(v[0].X, 0, 1e-4);
    EXPECT_NEAR(v[0].Y, 21 * 0.5, 1e-3);
    EXPECT_NEAR(v[0].Z, 21 * std::sqrt(3.0) / 2, 1e-3);
    EXPECT_NEAR(v[1].X, 1000, 1e-3);
    // Side normals point towards the axis.
    const auto n = FaceNormal(t.faces()[0]);
    const PointXYZ c = FaceCentre(t.faces()[0]);
    // The axis is the X axis, so (Y, Z) of the centre points away from it, and a negative product
    // means the normal looks inwards. The cone's sides keep this order, unlike the pipe's, which
    // are turned to face out.
    EXPECT_LT(n[1] * c.Y + n[2] * c.Z, 0);
}

TEST(DxfSolids, PrismSidesAndCapsFaceOut) {
    Built t;
    Dxf_Prism(t.model, t.b, true, 100, 200, 0, 0, 0, 300, 400, 500);
    ASSERT_EQ(t.faces().size(), 6u);
    // The inside point is the middle of the slanted axis.
    ExpectOutward(t.faces(), {150, 200, 250});
}

// Mode 3 builds what modes 1 and 2 build together, 2 + 4 = 6 faces, and mode 0 builds nothing.
TEST(DxfSolids, SweptProfileModes) {
    const std::vector<float> px = {0, 0, 0, 0}, py = {-50, 50, 50, -50}, pz = {0, 0, -100, -100};
    const struct {
        int16_t mode;
        std::size_t faces;
    } cases[] = {{1, 2}, {2, 4}, {3, 6}, {0, 0}};
    for (const auto& c : cases) {
        Built t;
        Dxf_SweepProfile(t.model, t.b, c.mode, px, py, pz, 0, 0, 0, 1000, 0, 500);
        EXPECT_EQ(t.faces().size(), c.faces) << c.mode;
        // The first profile point (0, -50, 0) moved along the path by (1000, 0, 500).
        if (c.mode == 2) EXPECT_EQ(t.faces()[0].Vtx[1], (PointXYZ{1000, -50, 500}));
    }
}

TEST(DxfSolids, BarHasSixOutwardFaces) {
    Built t;
    Dxf_Bar(t.model, t.b, 100, 50, 0, 0, 3000, 1000, 0, 3000);
    ASSERT_EQ(t.faces().size(), 6u);
    const auto& f = t.faces();
    // The line through the end points is the top of the bar, so its thickness of 50 hangs below,
    // down to 2950. The width of 100 is shared equally to both sides of the line. The order is
    // top, bottom, right side, left side, start and end.
    for (const auto& p : f[0].Vtx) EXPECT_EQ(p.Z, 3000);
    for (const auto& p : f[1].Vtx) EXPECT_EQ(p.Z, 2950);
    for (const auto& p : f[2].Vtx) EXPECT_EQ(p.Y, -50);
    for (const auto& p : f[3].Vtx) EXPECT_EQ(p.Y, 50);
    for (const auto& p : f[4].Vtx) EXPECT_EQ(p.X, 0);
    for (const auto& p : f[5].Vtx) EXPECT_EQ(p.X, 1000);
    ExpectOutward(f, {500, 0, 2975});
    EXPECT_EQ(t.model.DxfRefNormal, (std::array<float, 3>{0, 0, 0}));
}

// The two points share one plan position, so no plan direction exists to set the ends square to.
// They are left out, and the reference normal must still be back at zero on this path.
TEST(DxfSolids, BarWithoutPlanLengthHasNoEnds) {
    Built t;
    Dxf_Bar(t.model, t.b, 100, 50, 10, 10, 0, 10, 10, 500);
    EXPECT_EQ(t.faces().size(), 4u);
    EXPECT_EQ(t.model.DxfRefNormal, (std::array<float, 3>{0, 0, 0}));
}

TEST(DxfSolids, BoxSidesFaceInward) {
    Built t;
    Dxf_Box(t.model, t.b, 1000, 500, 0, 0, 100, 2000);
    ASSERT_EQ(t.faces().size(), 6u);
    // The box is centred on the given plan point and stands on z = 100, so its top is at 100 +
    // 2000.
    EXPECT_EQ(t.faces()[0].Vtx[0].Z, 2100);
    EXPECT_GT(FaceNormal(t.faces()[0])[2], 0);
    EXPECT_EQ(t.faces()[1].Vtx[0].Z, 100);
    EXPECT_LT(FaceNormal(t.faces()[1])[2], 0);
    for (std::size_t i = 2; i < 6; ++i) {
        const auto n = FaceNormal(t.faces()[i]);
        const PointXYZ c = FaceCentre(t.faces()[i]);
        // With the centre of the plan at the origin, a negative product means the side looks
        // inwards. Top and base look outwards, so a single outward test would not fit this body.
        EXPECT_LT(n[0] * c.X + n[1] * c.Y, 0) << i;
    }
}

TEST(DxfSolids, BeamOfAnISectionHasTwelveOutwardSides) {
    // I-section 200 wide, 300 high, clockwise in the (e1, e2) plane; the axis runs along +X, so
    // e1 = (0, 1, 0) and e2 = (0, 0, 1).
    const std::vector<float> sb = {-100, 100, 100, 10, 10, 100, 100, -100, -100, -10, -10, -100};
    const std::vector<float> sc = {150,  150,  130,  130,  -130, -130,
                                   -150, -150, -130, -130, 130,  130};
    // The web includes z = ±130, where the flanges exclude it, so the seam between them counts as
    // inside.
    auto inSection = [](double y, double z) {
        return (std::fabs(y) < 100 && std::fabs(z) > 130 && std::fabs(z) < 150) ||
               (std::fabs(y) < 10 && std::fabs(z) <= 130);
    };
    Built t;
    Dxf_Beam(t.model, t.b, true, sb, sc, 0, 0, 0, 2000, 0, 0);
    // The upright caps are fans from their first corner: ten triangles each.
    ASSERT_EQ(t.faces().size(), 12u + 2 * 10u);
    for (std::size_t i = 0; i < 12; ++i) {
        const auto n = FaceNormal(t.faces()[i]);
        const PointXYZ c = FaceCentre(t.faces()[i]);
        const double len = std::hypot(n[1], n[2]);
        // One unit is less than the web's half thickness of 10 and the flange's 20, so the probe
        // can't pass through to the far side.
        EXPECT_FALSE(inSection(c.Y + n[1] / len, c.Z + n[2] / len)) << "side " << i + 1;
        EXPECT_TRUE(inSection(c.Y - n[1] / len, c.Z - n[2] / len)) << "side " << i + 1;
    }
    for (std::size_t i = 12; i < t.faces().size(); ++i) {
        const double nx = FaceNormal(t.faces()[i])[0];  // 0 for a fan triangle along an edge
        // The first ten cap triangles look towards -X and the other ten towards +X. In the
        // outline's own order they would not agree: corners 1, 4, 5 run clockwise but 1, 5, 6
        // counter-clockwise, so single triangles have to be turned.
        if (nx != 0) EXPECT_EQ(nx < 0, i < 22) << "cap face " << i + 1;
    }
}

// The face and solid wrappers that no export path calls build exactly what they stand for:
// each is compared with the operation it names, built directly.
std::vector<PointXYZ> AllCorners(const Built& t) {
    // Faces come first and lines after them, in stored order, so equal lists mean the same corners
    // in the same sequence.
    std::vector<PointXYZ> out;
    for (const DxfFaceRec& f : t.faces()) out.insert(out.end(), f.Vtx.begin(), f.Vtx.end());
    for (const DxfLineRec& l : t.lines()) out.insert(out.end(), l.Vtx.begin(), l.Vtx.end());
    return out;
}

TEST(DxfSolids, UnusedWrappersBuildTheOperationTheyName) {
    {
        Built w;
        Dxf_SolidFace(w.model, w.b, 0, 0, 100, 1000, 0, 500);
        ASSERT_EQ(w.faces().size(), 1u);
        // The corners go up from the first point before crossing to the second, whereas Dxf_FaceV
        // goes along the base first.
        EXPECT_EQ(AllCorners(w), (std::vector<PointXYZ>{
                                     {0, 0, 100}, {0, 0, 500}, {1000, 0, 500}, {1000, 0, 100}}));
    }
    {
        Built w, d;
        Dxf_SolidBar(w.model, w.b, 100, 50, 0, 0, 3000, 1000, 0, 3000);
        Dxf_Bar(d.model, d.b, 100, 50, 0, 0, 3000, 1000, 0, 3000);
        EXPECT_EQ(w.faces().size(), 6u);
        EXPECT_EQ(AllCorners(w), AllCorners(d));
    }
    {
        // Width 100, height from 1000 to 3000: a capped prism through the middle height.
        Built w, d;
        Dxf_SolidPrism(w.model, w.b, 100, 0, 0, 1000, 2000, 0, 3000);
        // The height is 3000 - 1000 = 2000, and the axis lies halfway, at z = 2000.
        Dxf_Prism(d.model, d.b, true, 100, 2000, 0, 0, 2000, 2000, 0, 2000);
        EXPECT_EQ(w.faces().size(), 6u);
        EXPECT_EQ(AllCorners(w), AllCorners(d));
    }
    // A pipe of diameter d whose top runs through the points: 3 sides up to 30, 5 up to 100, 10
    // up to 200, else 20.
    const struct {
        float d;
        // The limits belong to the smaller count: 30 still has 3 sides and 31 has 5, 200 has 10
        // and 201 has 20.
        int16_t sides;
    } pipes[] = {{30, 3}, {31, 5}, {100, 5}, {200, 10}, {201, 20}};
    for (const auto& c : pipes) {
        Built w, d;
        Dxf_SolidPipe(w.model, w.b, c.d, 0, 0, 1000, 2000, 0, 1000);
        // For d = 30 the radius is 15 and the axis lies at z = 985, so the top just reaches 1000.
        // The side count is passed as a temporary, since Dxf_Pipe may change the one it is given
        // and the table is constant.
        Dxf_Pipe(d.model, d.b, true, c.d / 2, 0, 0, 1000 - c.d / 2, 2000, 0, 1000 - c.d / 2,
                 int16_t{c.sides});
        EXPECT_EQ(AllCorners(w), AllCorners(d)) << c.d;  // the axis half the diameter below
        EXPECT_EQ(w.faces().size(), d.faces().size()) << c.d;
    }
}

}  // namespace
}  // namespace plenova::exports::dxf
