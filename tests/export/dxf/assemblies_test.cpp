// Ready-made assemblies of the export module: column sections, beams, slabs, prisms, bar boxes,
// spheres, pipe frames, guards, braces, cylinders, wall ends, bands and meshes, built directly on
// a bucket.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "dxf_test_support.h"
#include "export/dxf/dxf_assemblies.h"
#include "export/dxf/dxf_polygons.h"
#include "export/dxf/dxf_solids.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;

struct Extent {
    float lo[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
    float hi[3] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                   -std::numeric_limits<float>::max()};
    void add(const PointXYZ& p) {
        const float v[3] = {p.X, p.Y, p.Z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
};

Extent Extents(const Built& t) {
    Extent e;
    for (const auto& f : t.faces())
        for (const auto& p : f.Vtx) e.add(p);
    for (const auto& l : t.lines())
        for (const auto& p : l.Vtx) e.add(p);
    return e;
}

// Pipes are prisms of a few sides: their extent lies within their radius of the axis, so tests
// of piped assemblies give that radius as the tolerance.
void ExpectExtent(const Built& t, std::array<float, 3> lo, std::array<float, 3> hi,
                  const std::string& what, float tol = 0.05f) {
    const Extent e = Extents(t);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(e.lo[k], lo[k], tol) << what << " axis " << k;
        EXPECT_NEAR(e.hi[k], hi[k], tol) << what << " axis " << k;
    }
}

// Faces of one axis-parallel box, to count sections in boxes.
int BoxFaces() {
    Built t;
    Dxf_ExtrudeRectB(t.model, t.b, 0, 0, 0, 10, 10, 10);
    return static_cast<int>(t.faces().size());
}

// ---------------------------------------------------------------- column sections and beams

TEST(DxfAssemblies, ColumnSectionsTable) {
    // H 400 × 200 × 8 × 13 from 0 to 3000 around (1000, 2000).
    constexpr float cx = 1000, cy = 2000, B = 200, H = 400, tw = 8, tf = 13;
    struct Case {
        const char* name;
        std::function<void(DxfModel&, int32_t)> build;
        int boxes;
        std::array<float, 3> lo, hi;
    };
    const Case cases[] = {
        {"web Y",
         [&](DxfModel& m, int32_t b) { Dxf_HColumnWebY(m, b, cx, cy, 0, 3000, B, H, tw, tf); },
         3,
         {cx - B / 2, cy - H / 2, 0},
         {cx + B / 2, cy + H / 2, 3000}},
        {"web X",
         [&](DxfModel& m, int32_t b) { Dxf_HColumnWebX(m, b, cx, cy, 0, 3000, B, H, tw, tf); },
         3,
         {cx - H / 2, cy - B / 2, 0},
         {cx + H / 2, cy + B / 2, 3000}},
        {"cross",
         [&](DxfModel& m, int32_t b) {
             Dxf_CrossColumn(m, b, cx, cy, 0, 3000, B, H, tw, tf, 300, 600, 12, 20);
         },
         6,
         {cx - 300, cy - H / 2, 0},
         {cx + 300, cy + H / 2, 3000}},
        {"pocket Y",
         [&](DxfModel& m, int32_t b) {
             Dxf_HColumnPocketY(m, b, cx, cy, 0, 3000, B, H, tw, tf, 50);
         },
         5,
         {cx - B / 2, cy - H / 2, 0},
         {cx + B / 2, cy + H / 2, 3000}},
        {"pocket X",
         [&](DxfModel& m, int32_t b) {
             Dxf_HColumnPocketX(m, b, cx, cy, 0, 3000, B, H, tw, tf, 50);
         },
         5,
         {cx - H / 2, cy - B / 2, 0},
         {cx + H / 2, cy + B / 2, 3000}},
        // Brackets reach c = 600 from the centre, 100 beyond the section's 500 half-extent.
        {"bracket −X",
         [&](DxfModel& m, int32_t b) {
             Dxf_HColumnBracketXN(m, b, cx, cy, 0, 3000, B, H, tw, tf, 200, 22, 9, 150, 600);
         },
         5,
         {cx - 600, cy - H / 2, 0},
         {cx + B / 2, cy + H / 2, 3000}},
        {"bracket +X",
         [&](DxfModel& m, int32_t b) {
             Dxf_HColumnBracketXP(m, b, cx, cy, 0, 3000, B, H, tw, tf, 200, 22, 9, 150, 600);
         },
         5,
         {cx - B / 2, cy - H / 2, 0},
         {cx + 600, cy + H / 2, 3000}},
        {"bracket −Y",
         [&](DxfModel& m, int32_t b) {
             Dxf_HColumnBracketYN(m, b, cx, cy, 0, 3000, B, H, tw, tf, 200, 22, 9, 150, 600);
         },
         5,
         {cx - H / 2, cy - 600, 0},
         {cx + H / 2, cy + B / 2, 3000}},
        {"bracket +Y",
         [&](DxfModel& m, int32_t b) {
             Dxf_HColumnBracketYP(m, b, cx, cy, 0, 3000, B, H, tw, tf, 200, 22, 9, 150, 600);
         },
         5,
         {cx - H / 2, cy - B / 2, 0},
         {cx + H / 2, cy + 600, 3000}},
        {"box",
         [&](DxfModel& m, int32_t b) { Dxf_BoxCentred(m, b, 300, 500, cx, cy, 100, 900); },
         1,
         {cx - 150, cy - 250, 100},
         {cx + 150, cy + 250, 900}},
    };
    const int perBox = BoxFaces();
    for (const auto& c : cases) {
        Built t;
        c.build(t.model, t.b);
        EXPECT_EQ(static_cast<int>(t.faces().size()), c.boxes * perBox) << c.name;
        ExpectExtent(t, c.lo, c.hi, c.name);
    }
}

TEST(DxfAssemblies, BracketPlatesSitAtTheirOffset) {
    // The end plate of a −X bracket is t1 thick around y0 + e.
    Built t;
    Dxf_HColumnBracketXN(t.model, t.b, 0, 0, 0, 1000, 200, 400, 8, 13, 100, 22, 9, 150, 600);
    const int perBox = BoxFaces();
    float ylo = 1e9f, yhi = -1e9f;
    for (int i = 3 * perBox; i < 4 * perBox; ++i)
        for (const auto& p : t.faces()[i].Vtx) {
            ylo = std::min(ylo, p.Y);
            yhi = std::max(yhi, p.Y);
        }
    EXPECT_FLOAT_EQ(ylo, -200 + 100 - 11);
    EXPECT_FLOAT_EQ(yhi, -200 + 100 + 11);
}

TEST(DxfAssemblies, BeamsHangBelowTheirAxis) {
    struct Case {
        const char* name;
        std::function<void(DxfModel&, int32_t, float)> build;  // last: end X
        std::array<float, 3> lo, hi;
    };
    const Case cases[] = {
        {"rect",
         [](DxfModel& m, int32_t b, float x2) {
             Dxf_BeamRect(m, b, 300, 600, 0, 0, 5000, x2, 0, 5000);
         },
         {0, -150, 4400},
         {4000, 150, 5000}},
        {"H",
         [](DxfModel& m, int32_t b, float x2) {
             Dxf_BeamH(m, b, 200, 400, 8, 13, 0, 0, 5000, x2, 0, 5000);
         },
         {0, -100, 4600},
         {4000, 100, 5000}},
        {"H on its side",
         [](DxfModel& m, int32_t b, float x2) {
             Dxf_BeamHSide(m, b, 200, 400, 8, 13, 0, 0, 5000, x2, 0, 5000);
         },
         {0, -200, 4800},
         {4000, 200, 5000}},
    };
    for (const auto& c : cases) {
        Built t;
        c.build(t.model, t.b, 4000);
        EXPECT_FALSE(t.faces().empty()) << c.name;
        ExpectExtent(t, c.lo, c.hi, c.name);
        Built none;
        c.build(none.model, none.b, 0);  // both ends on one plan point
        EXPECT_TRUE(none.faces().empty() && none.lines().empty()) << c.name;
    }
}

TEST(DxfAssemblies, UprightFaceNeedsHeightAndWidth) {
    struct Case {
        float x2, z2;
        std::size_t faces;
    } const cases[] = {{1000, 500, 1}, {1000, 0, 0}, {1000, -10, 0}, {0, 500, 0}};
    for (const auto& c : cases) {
        Built t;
        Dxf_FaceVB(t.model, t.b, 0, 0, 0, c.x2, 0, c.z2);
        EXPECT_EQ(t.faces().size(), c.faces) << c.x2 << " " << c.z2;
    }
}

// ---------------------------------------------------------------- slabs, prisms, bar boxes

TEST(DxfAssemblies, PolygonSlabThicknessAndOrientation) {
    // A square 1000 wide, given clockwise and counter-clockwise; 20 is only the top.
    const std::vector<float> sx = {0, 1000, 1000, 0}, sy = {0, 0, 1000, 1000};
    const std::vector<float> cwx = {0, 0, 1000, 1000}, cwy = {0, 1000, 1000, 0};
    for (const auto* order : {"ccw", "cw"}) {
        const bool ccw = std::string(order) == "ccw";
        const auto& x = ccw ? sx : cwx;
        const auto& y = ccw ? sy : cwy;
        for (const float t : {20.f, 21.f, 200.f}) {
            Built b;
            std::vector<float> z(4, 3000);
            Dxf_PolygonSlab(b.model, b.b, t, x, y, z, 4);
            const float lowered = t > 20 ? t : 0;
            for (float v : z) EXPECT_EQ(v, 3000 - lowered) << order << " " << t;
            ExpectExtent(b, {0, 0, 3000 - lowered}, {1000, 1000, 3000}, order);
            // Top up, four sides out, bottom down.
            EXPECT_EQ(b.faces().size(), t > 20 ? 6u : 1u) << order << " " << t;
            ExpectOutward(b.faces(), {500, 500, 3000 - lowered / 2 - 0.001f}, order);
        }
    }
}

TEST(DxfAssemblies, PolygonPrismModes) {
    const std::vector<float> x = {0, 2000, 2000, 1000, 1000, 0}, y = {0, 0, 1000, 1000, 2000, 2000};
    std::vector<float> z(12, 0);
    for (int i = 6; i < 12; ++i) z[i] = 500;
    struct Case {
        int16_t mode;
        bool top, bottom;
    } const cases[] = {{0, false, false}, {1, true, false},  {2, false, true},
                       {3, true, true},   {103, true, true}, {101, true, false}};
    for (const auto& c : cases) {
        Built t;
        Dxf_PolygonPrism(t.model, t.b, c.mode, x, y, z, 6);
        int up = 0, down = 0, side = 0;
        for (const auto& f : t.faces()) {
            const auto n = FaceNormal(f);
            if (n[2] > 0)
                ++up;
            else if (n[2] < 0)
                ++down;
            else
                ++side;
        }
        EXPECT_EQ(side, 6) << c.mode;
        EXPECT_EQ(up > 0, c.top) << c.mode;
        EXPECT_EQ(down > 0, c.bottom) << c.mode;
        // Side normals point out of the L.
        for (const auto& f : t.faces()) {
            const auto n = FaceNormal(f);
            if (n[2] != 0) continue;
            const PointXYZ m = FaceCentre(f);
            const double len = std::hypot(n[0], n[1]);
            const double px = m.X + n[0] / len * 5, py = m.Y + n[1] / len * 5;
            const bool inside =
                px > 0 && py > 0 && ((px < 2000 && py < 1000) || (px < 1000 && py < 2000));
            EXPECT_FALSE(inside) << c.mode;
        }
    }
    Built missing;  // fewer heights than 2n
    Dxf_PolygonPrism(missing.model, missing.b, 3, x, y, std::span<const float>(z).first(8), 6);
    EXPECT_TRUE(missing.faces().empty());
}

TEST(DxfAssemblies, BarBoxWidthDecidesTheFaces) {
    struct Case {
        float w;
        std::size_t faces;
    } const cases[] = {{20, 1}, {20.5f, 6}, {200, 6}};
    for (const auto& c : cases) {
        Built t;
        Dxf_BarBox(t.model, t.b, c.w, 0, 0, 0, 1000, 3000, 1000, 200, 1500);
        ASSERT_EQ(t.faces().size(), c.faces) << c.w;
        EXPECT_EQ(t.model.DxfRefNormal, (std::array<float, 3>{0, 0, 0}));
        if (c.faces == 6) ExpectOutward(t.faces(), {1500, 500, 675}, "bar box");
    }
    Built none;
    Dxf_BarBox(none.model, none.b, 200, 100, 100, 0, 1000, 100, 100, 0, 1000);
    EXPECT_TRUE(none.faces().empty());
}

TEST(DxfAssemblies, SphereAndFrustum) {
    {
        Built t;  // a sphere: 18 bands of 36 faces
        Dxf_SphereFrustum(t.model, t.b, 500, 0, 0, 100, 200, 1000, 1000, 0);
        ASSERT_EQ(t.faces().size(), 648u);
        for (const auto& f : t.faces())
            for (const auto& p : f.Vtx)
                ASSERT_NEAR(std::hypot(p.X - 100, p.Y - 200, p.Z - 1000), 500, 0.1);
    }
    struct Case {
        int16_t n;
        float t;
        std::size_t faces;
    } const cases[] = {{0, 0, 60}, {-3, 0, 60}, {8, 0, 24}, {8, 50, 32}, {0, 50, 80}};
    for (const auto& c : cases) {
        Built t;
        Dxf_SphereFrustum(t.model, t.b, 300, 600, c.t, 0, 0, 0, 2000, c.n);
        EXPECT_EQ(t.faces().size(), c.faces) << c.n << " " << c.t;
        ExpectExtent(t, {-600, -600, 0}, {600, 600, 2000}, "frustum");
    }
}

// ---------------------------------------------------------------- pipe frames and guards

// Heights of the lines of a frame drawn with thin = false (its lower members).
std::vector<float> LineHeights(const Built& t) {
    std::vector<float> z;
    for (const auto& l : t.lines())
        for (const auto& p : l.Vtx) z.push_back(p.Z);
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end()), z.end());
    return z;
}

TEST(DxfAssemblies, ScaffoldFrameLowerMembersByHeight) {
    struct Case {
        float h, L;
        std::size_t lines;
        std::vector<float> drops;  // top − z of the lower members' ends
    } const cases[] = {
        {425, 1800, 2, {305, 0}},        {425, 600, 1, {305}},
        {426, 1800, 2, {425, 0}},        {775, 1800, 2, {425, 0}},
        {776, 1800, 5, {700, 150, 0}},   {1200, 1800, 5, {700, 150, 0}},
        {1201, 1800, 5, {1225, 150, 0}}, {1450, 1800, 5, {1225, 150, 0}},
        {1451, 1800, 5, {1500, 150, 0}},
    };
    for (const auto& c : cases) {
        Built t;
        Dxf_ScaffoldFrame(t.model, t.b, false, 0, 0, 1000, c.L, 0, 1000 + c.h);
        EXPECT_EQ(t.lines().size(), c.lines) << c.h;
        std::vector<float> want;
        for (float d : c.drops) want.push_back(1000 + c.h - d);
        std::sort(want.begin(), want.end());
        EXPECT_EQ(LineHeights(t), want) << c.h;
        // Posts reach 100 above the top.
        EXPECT_NEAR(Extents(t).hi[2], 1000 + c.h + 100, 0.01) << c.h;
        Built thin;
        Dxf_ScaffoldFrame(thin.model, thin.b, true, 0, 0, 1000, c.L, 0, 1000 + c.h);
        EXPECT_TRUE(thin.lines().empty()) << c.h;
        EXPECT_GT(thin.faces().size(), t.faces().size()) << c.h;
    }
    for (const auto& [x2, top] : {std::pair{1800.f, 1000.f}, std::pair{0.f, 2000.f}}) {
        Built none;
        Dxf_ScaffoldFrame(none.model, none.b, true, 0, 0, 1000, x2, 0, top);
        EXPECT_TRUE(none.faces().empty() && none.lines().empty());
    }
}

TEST(DxfAssemblies, BayBracesBySpanAndHeight) {
    const int thick = PipeFaces(10, 6), slim = PipeFaces(5, 6);
    struct Case {
        float span, height;
        bool nearFace, thickPipes;
        int pipes;
    } const cases[] = {
        {900, 1700, true, true, 4},       {900, 1700, false, true, 2},
        {900, 700, true, false, 4},       {899.9f, 1200, true, true, 0},
        {899.9f, 1200.1f, true, true, 4}, {899.9f, 1200.1f, false, false, 2},
    };
    for (const auto& c : cases) {
        Built t;
        Dxf_BayBraces(t.model, t.b, c.nearFace, c.thickPipes, c.span, c.height, 0, 0, 0, 0, 1200, 1,
                      0);
        EXPECT_EQ(static_cast<int>(t.faces().size()), c.pipes * (c.thickPipes ? thick : slim))
            << c.span << " " << c.height;
    }
    // Crossed braces are inset 300 when the bay is 800 or more high.
    Built inset;
    Dxf_BayBraces(inset.model, inset.b, true, false, 1800, 1700, 100, 0, 0, 0, 1200, 1, 0);
    ExpectExtent(inset, {0, 0, 400}, {1800, 1200, 1500}, "inset", 5);
}

TEST(DxfAssemblies, WalkwayHandrailAndGuardExtents) {
    {
        Built t;  // board 600 wide, guards on both edges up to the rail at z + 200 + 20
        Dxf_Walkway(t.model, t.b, true, 600, 0, 0, 3000, 0, 5000);
        ExpectExtent(t, {0, -320, 5000 - 25}, {3000, 320, 5200}, "walkway", 20);
        Built plain;
        Dxf_Walkway(plain.model, plain.b, false, 600, 0, 0, 3000, 0, 5000);
        ExpectExtent(plain, {0, -300, 5000 - 25}, {3000, 300, 5025}, "board");
    }
    {
        Built t;  // rails start 450 along from P1
        Dxf_Handrail3(t.model, t.b, 0, 0, 2000, 0, 2000, 1000, 0);
        const Extent e = Extents(t);
        EXPECT_NEAR(e.lo[0], 450, 20);
        EXPECT_NEAR(e.hi[2], 950, 20);
        // The toe board along P2 → P3: its two upright faces, 20 wide, from z up to z + 200.
        int toe = 0;
        for (const auto& f : t.faces()) {
            float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
            for (const auto& p : f.Vtx) {
                const float v[3] = {p.X, p.Y, p.Z};
                for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], v[k]), hi[k] = std::max(hi[k], v[k]);
            }
            toe += lo[0] > 1989.5f && hi[0] < 2010.5f && std::abs(lo[1]) < 0.5f &&
                   std::abs(hi[1] - 1000) < 0.5f && std::abs(lo[2]) < 0.5f &&
                   std::abs(hi[2] - 200) < 0.5f;
        }
        EXPECT_EQ(toe, 2);
        Built none;
        Dxf_Handrail3(none.model, none.b, 0, 0, 10, 0, 10, 1000, 0);
        EXPECT_TRUE(none.faces().empty());
    }
    {
        Built t;  // a guard 2000 wide at 500 along a way running in +X
        Dxf_EndGuard(t.model, t.b, 2000, 0, 0, 3000, 0, 500, 100);
        const Extent e = Extents(t);
        EXPECT_NEAR(e.lo[1], -1000, 0.1);
        EXPECT_NEAR(e.hi[1], 1000, 0.1);
        EXPECT_NEAR((e.lo[0] + e.hi[0]) / 2, 500, 0.1);
        EXPECT_NEAR(e.hi[2], 100 + 950, 20);
    }
}

TEST(DxfAssemblies, SpanBracesMeetAtTheMiddleOfShortSpans) {
    // Spans along +X from 0: a span of exactly 1800 brings the braces to its midpoint, a longer
    // one to 900 either side of it.
    struct Case {
        float s, e;
        float lowLo, lowHi;  // X range of the braces' lower ends (pipes of radius 20 around them)
    } const cases[] = {{0, 1800, 900, 900}, {1000, 4000, 1600, 3400}};
    for (const auto& c : cases) {
        Built t;
        const std::vector<float> S = {c.s}, E = {c.e}, Zs = {0};
        Dxf_SpanBraces(t.model, t.b, 0, 3000, 1000, 0, 0, 0, 10000, 0, 1, S, E, Zs);
        ASSERT_FALSE(t.faces().empty());
        float lo = 1e9f, hi = -1e9f;
        for (const auto& f : t.faces())
            for (const auto& p : f.Vtx)
                if (p.Z < 30) {
                    lo = std::min(lo, p.X);
                    hi = std::max(hi, p.X);
                }
        EXPECT_NEAR(lo, c.lowLo, 20) << c.e;
        EXPECT_NEAR(hi, c.lowHi, 20) << c.e;
        EXPECT_LT(lo, c.lowLo) << c.e;
        EXPECT_GT(hi, c.lowHi) << c.e;
    }
    Built low;  // no room for 1800 below the top
    const std::vector<float> S = {0}, E = {1800}, Zs = {0};
    Dxf_SpanBraces(low.model, low.b, 0, 1799, 1000, 0, 0, 0, 10000, 0, 1, S, E, Zs);
    EXPECT_TRUE(low.faces().empty());
    Built over;  // a count beyond the arrays reads only what they hold
    Dxf_SpanBraces(over.model, over.b, 0, 3000, 1000, 0, 0, 0, 10000, 0, 50, S, E, Zs);
    EXPECT_EQ(static_cast<int>(over.faces().size()), 4 * PipeFaces(20, 6));
}

// ---------------------------------------------------------------- cylinder, wall ends, band

TEST(DxfAssemblies, CylinderSides) {
    struct Case {
        int16_t k, used;
    } const cases[] = {{12, 12}, {100, 100}, {250, 100}};
    for (const auto& c : cases) {
        Built t;
        Dxf_Cylinder(t.model, t.b, 800, 100, 100, 0, 1000, c.k);
        int sides = 0;
        for (const auto& f : t.faces()) {
            if (FaceNormal(f)[2] == 0) ++sides;
            for (const auto& p : f.Vtx) ASSERT_NEAR(std::hypot(p.X - 100, p.Y - 100), 400, 0.1);
        }
        EXPECT_EQ(sides, c.used) << c.k;
        ExpectOutward(t.faces(), {100, 100, 500}, "cylinder");
    }
    for (const int16_t k : {int16_t{0}, int16_t{2}, int16_t{-5}}) {
        Built none;
        Dxf_Cylinder(none.model, none.b, 800, 0, 0, 0, 1000, k);
        EXPECT_TRUE(none.faces().empty()) << k;
    }
}

TEST(DxfAssemblies, WallEndsAndBandFaceTheirWay) {
    for (const bool first : {false, true}) {
        Built t;
        Dxf_WallEnds(t.model, t.b, first, 150, 2400, 0, 0, 0, 0, 3000, 1, 0);
        ASSERT_EQ(t.faces().size(), first ? 2u : 1u);
        for (const auto& f : t.faces()) {
            const auto n = FaceNormal(f);
            EXPECT_GT(n[1], 0);  // along P1 → P2 (+Y)
            EXPECT_NEAR(n[0], 0, 1e-3);
        }
        EXPECT_EQ(t.model.DxfRefNormal, (std::array<float, 3>{0, 0, 0}));
    }
    Built band;
    const float z = 1234;
    Dxf_Band(band.model, band.b, 400, 0, 0, 0, 2000, z);
    ASSERT_EQ(band.faces().size(), 1u);
    EXPECT_GT(FaceNormal(band.faces()[0])[2], 0);
    ExpectExtent(band, {-200, 0, z}, {200, 2000, z}, "band");
    EXPECT_NEAR(FaceArea(band.faces()[0]), 400.0 * 2000, 1);
}

// ---------------------------------------------------------------- mesh

document::CranePartData Part(int16_t kind, std::vector<std::array<float, 3>> points) {
    document::CranePartData p;
    p.Syu = kind;
    p.Num = static_cast<int16_t>(points.size());
    std::vector<float> x, y, z;
    for (const auto& q : points) {
        x.push_back(q[0]);
        y.push_back(q[1]);
        z.push_back(q[2]);
    }
    p.X = Floats(x);
    p.Y = Floats(y);
    p.Z = Floats(z);
    return p;
}

TEST(DxfAssemblies, MeshMemberCounts) {
    const int member = PipeFaces(2, 6);
    struct Case {
        const char* name;
        document::CranePartData part;
        int members;
    } const cases[] = {
        {"line 3000", Part(2, {{0, 0, 0}, {3000, 0, 0}}), 10},
        {"line 450", Part(2, {{0, 0, 0}, {450, 0, 0}}), 2},  // 1.5 rounds to 2
        {"line 149", Part(2, {{0, 0, 0}, {149, 0, 0}}), 0},
        {"one point", Part(2, {{0, 0, 0}}), 0},
        // 2000 × 1000: 10 × 5 cells, 10·6 + 11·5 members.
        {"grid", Part(1, {{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}}), 115},
        {"flat edge", Part(1, {{0, 0, 0}, {2000, 0, 0}, {2000, 0, 0}}), 0},
        {"two points", Part(1, {{0, 0, 0}, {2000, 0, 0}}), 0},
    };
    for (const auto& c : cases) {
        Built t;
        Dxf_Mesh(t.model, t.b, 0, c.part);
        EXPECT_EQ(static_cast<int>(t.faces().size() + t.lines().size()), c.members * member)
            << c.name;
    }
}

TEST(DxfAssemblies, MeshSagsBelowItsEnds) {
    // A line from z 1000 to 1600: straight without sag; with a sag the ends stay and the middle
    // drops.
    for (const float R : {0.f, 500.f}) {
        Built t;
        Dxf_Mesh(t.model, t.b, R, Part(2, {{0, 0, 1000}, {3000, 0, 1600}}));
        ASSERT_FALSE(t.faces().empty());
        float zStart = 0, zEnd = 0, zMid = 1e9f;
        for (const auto& f : t.faces())
            for (const auto& p : f.Vtx) {
                if (std::abs(p.X) < 1) zStart = std::max(zStart, p.Z);
                if (std::abs(p.X - 3000) < 1) zEnd = std::max(zEnd, p.Z);
                if (std::abs(p.X - 1500) < 1) zMid = std::min(zMid, p.Z);
            }
        EXPECT_NEAR(zStart, 1000, 2) << R;
        EXPECT_NEAR(zEnd, 1600, 2) << R;
        if (R == 0)
            EXPECT_NEAR(zMid, 1300, 2);
        else
            EXPECT_LT(zMid, 1300 - 100);
    }
    // A sloping grid rises with the distance from its first edge.
    Built grid;
    Dxf_Mesh(grid.model, grid.b, 0, Part(1, {{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 500}}));
    ExpectExtent(grid, {0, 0, 0}, {2000, 1000, 500}, "grid", 2);
}

// ---------------------------------------------------------------- sloped deck

// Expects the two buckets to hold the same faces and lines, corner by corner.
void ExpectSameBucket(const Built& got, const Built& want, const std::string& what) {
    ASSERT_EQ(got.faces().size(), want.faces().size()) << what;
    ASSERT_EQ(got.lines().size(), want.lines().size()) << what;
    for (std::size_t i = 0; i < got.faces().size(); ++i)
        for (int c = 0; c < 4; ++c) {
            const PointXYZ& g = got.faces()[i].Vtx[c];
            const PointXYZ& w = want.faces()[i].Vtx[c];
            EXPECT_NEAR(g.X, w.X, 0.05) << what << " face " << i << " corner " << c;
            EXPECT_NEAR(g.Y, w.Y, 0.05) << what << " face " << i << " corner " << c;
            EXPECT_NEAR(g.Z, w.Z, 0.05) << what << " face " << i << " corner " << c;
        }
}

DxfSlopeDeckData Deck(uint8_t mode, std::vector<float> x, std::vector<float> y,
                      std::vector<float> z, std::vector<float> joists = {}) {
    DxfSlopeDeckData d;
    d.Mode = mode;
    d.Angle = 30;  // the props end 200·sin 30° = 100 below their points
    d.PointNum = static_cast<int16_t>(x.size());
    d.X = std::move(x);
    d.Y = std::move(y);
    d.Z = std::move(z);
    d.JoistNum = static_cast<int16_t>(joists.size());
    d.Joist = std::move(joists);
    return d;
}

// A triangle P1 (0, 0, 1000), P2 (2000, -1000, 2000), P3 (2000, 1000, 2000): its face, the bars
// P1–P2, P1–P3, P1–M (M = (2000, 0) at the height of P2) and between the middles of P1P2 and
// P1P3, the edge beam 2000 + 50 wide from M 50 away from P1, three props from 1700 below P1 (or
// 3400 above it) to 200 in plan short of P2, P3 and M and 100 below them, and the post at P1.
TEST(DxfAssemblies, SlopeDeckOnThreeCorners) {
    auto bar = [](Built& t, PointXYZ p, PointXYZ q) {
        Dxf_Prism(t.model, t.b, true, 50, 50, p.X, p.Y, p.Z, q.X, q.Y, q.Z);
    };
    for (const uint8_t mode : {uint8_t{1}, uint8_t{2}}) {
        Built got;
        Dxf_OutSlopeDeck(got.model, got.b,
                         Deck(mode, {0, 2000, 2000}, {0, -1000, 1000}, {1000, 2000, 2000}));
        Built want;
        const float tx[3] = {0, 2000, 2000}, ty[3] = {0, -1000, 1000}, tz[3] = {1000, 2000, 2000};
        Dxf_Polygon(want.model, want.b, tx, ty, tz, 3);
        bar(want, {0, 0, 1000}, {2000, -1000, 2000});
        bar(want, {0, 0, 1000}, {2000, 1000, 2000});
        bar(want, {0, 0, 1000}, {2000, 0, 2000});
        bar(want, {1000, -500, 1500}, {1000, 500, 1500});
        Dxf_Prism(want.model, want.b, true, 2050, 50, 2000, 0, 2000, 2050, 0, 2000);
        const float foot = mode == 1 ? -700 : 4400;
        // 200 short of P2 in plan: along (2000, -1000) / 2236.068.
        bar(want, {0, 0, foot}, {1821.115f, -910.557f, 1900});
        bar(want, {0, 0, foot}, {1821.115f, 910.557f, 1900});
        bar(want, {0, 0, foot}, {1800, 0, 1900});
        if (mode == 1)
            bar(want, {0, 0, -900}, {0, 0, -500});
        else
            bar(want, {0, 0, 4200}, {0, 0, 4600});
        ExpectSameBucket(got, want, "mode " + std::to_string(mode));
    }
}

// A rectangle 3000 along X from P1 (0, 0, 1000) and 2000 across up to Z 2000, joists at 400,
// 1500 and 3000: the 10 mm plate 3000 wide from (1500, 0, 1000) to (1500, 2000, 2000), the
// edge bars, the edge beam 3000 + 50 wide for 50 beyond P3P4, each joist with its prop (to
// 2000 - 200 across, 100 + 50 below Z3) and post, diagonals from the second joist on (over
// 500), and nine pairs of rods 15 above and below the deck, every 3000/10.
TEST(DxfAssemblies, SlopeDeckOnFourCornersWithJoists) {
    Built got;
    Dxf_OutSlopeDeck(got.model, got.b,
                     Deck(1, {0, 3000, 3000, 0}, {0, 0, 2000, 2000}, {1000, 1000, 2000, 2000},
                          {400, 1500, 3000}));
    Built want;
    auto bar = [&](PointXYZ p, PointXYZ q) {
        Dxf_Prism(want.model, want.b, true, 50, 50, p.X, p.Y, p.Z, q.X, q.Y, q.Z);
    };
    Dxf_Prism(want.model, want.b, true, 3000, 10, 1500, 0, 1000, 1500, 2000, 2000);
    bar({0, 0, 1000}, {0, 2000, 2000});
    bar({3000, 0, 1000}, {3000, 2000, 2000});
    Dxf_Prism(want.model, want.b, true, 3050, 50, 1500, 2000, 2000, 1500, 2050, 2000);
    for (const float x : {400.f, 1500.f, 3000.f}) {
        bar({x, 0, 1000}, {x, 2000, 2000});
        bar({x, 0, -700}, {x, 1800, 1850});
        bar({x, 0, -900}, {x, 0, -500});
        if (x == 1500) {  // even: from this joist's ends to the middle of the one before
            bar({1500, 0, 1000}, {400, 1000, 1500});
            bar({400, 1000, 1500}, {1500, 2000, 2000});
        }
        if (x == 3000) {  // odd: from the ends of the one before to this joist's middle
            bar({1500, 0, 1000}, {3000, 1000, 1500});
            bar({3000, 1000, 1500}, {1500, 2000, 2000});
        }
    }
    for (int j = 1; j <= 9; ++j) {
        const float x = 300.f * static_cast<float>(j);
        for (const float dz : {15.f, -15.f})
            Dxf_Pipe(want.model, want.b, true, 5, x, 0, 1000 + dz, x, 2000, 2000 + dz, int16_t{6});
    }
    ExpectSameBucket(got, want, "four corners");
}

// Without joists the rods divide the plan length of P1P2 into g/300 parts, a half rounded to
// the even number; a first joist of 500 or less, or a second one at 500, gets no diagonals.
TEST(DxfAssemblies, SlopeDeckRodsAndDiagonals) {
    auto faces = [](const DxfSlopeDeckData& d) {
        Built t;
        Dxf_OutSlopeDeck(t.model, t.b, d);
        return static_cast<int>(t.faces().size());
    };
    const int prism = 6, frame = 4 * prism;  // plate, two edge bars and the edge beam
    Built rod;
    Dxf_Pipe(rod.model, rod.b, true, 5, 0, 0, 0, 0, 1000, 0, int16_t{6});
    const int rodPair = 2 * static_cast<int>(rod.faces().size());
    struct Case {
        float length;
        int rodPairs;
    } const cases[] = {{750, 1}, {1050, 3}, {1200, 3}, {1350, 3}, {1650, 5}, {400, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(faces(Deck(2, {0, c.length, c.length, 0}, {0, 0, 1000, 1000}, {0, 0, 500, 500})),
                  frame + c.rodPairs * rodPair)
            << c.length;
    // Joists at 300 and 500: three members each, no diagonals; g = 500 gives 2 parts.
    EXPECT_EQ(faces(Deck(1, {0, 3000, 3000, 0}, {0, 0, 1000, 1000}, {0, 0, 500, 500}, {300, 500})),
              frame + 2 * 3 * prism + 1 * rodPair);
    // At 510 the second joist gets its two diagonals.
    EXPECT_EQ(faces(Deck(1, {0, 3000, 3000, 0}, {0, 0, 1000, 1000}, {0, 0, 500, 500}, {300, 510})),
              frame + 2 * 3 * prism + 2 * prism + 1 * rodPair);
    // Other corner counts, and corner lists shorter than their count, build nothing.
    EXPECT_EQ(faces(Deck(1, {0, 1000}, {0, 0}, {0, 0})), 0);
    DxfSlopeDeckData shortList = Deck(1, {0, 1000, 1000}, {0, 0, 1000}, {0, 0, 0});
    shortList.PointNum = 4;
    EXPECT_EQ(faces(shortList), 0);
}

TEST(DxfAssemblies, StrangeValuesStayBoundedAndFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Built t;
    Dxf_Mesh(t.model, t.b, 0, Part(1, {{0, 0, 0}, {1e9f, 0, 0}, {1e9f, 1e9f, 0}}));
    EXPECT_LE(t.faces().size() + t.lines().size(),
              static_cast<std::size_t>(2 * 301 * 300 * PipeFaces(2, 6)));
    Built line;
    Dxf_Mesh(line.model, line.b, 0, Part(2, {{0, 0, 0}, {1e12f, 0, 0}}));
    EXPECT_LE(line.faces().size() + line.lines().size(),
              static_cast<std::size_t>(10000 * PipeFaces(2, 6)));
    for (const float v : {nan, inf}) {
        Built s;
        Dxf_Mesh(s.model, s.b, 0, Part(2, {{0, 0, 0}, {v, 0, 0}}));
        Dxf_Mesh(s.model, s.b, v, Part(1, {{0, 0, 0}, {v, 0, 0}, {2000, 1000, 0}}));
        Dxf_ScaffoldFrame(s.model, s.b, true, 0, 0, 0, v, 0, 1800);
        Dxf_Walkway(s.model, s.b, true, 600, v, 0, 3000, 0, 0);
        Dxf_Band(s.model, s.b, 600, 0, 0, v, 0, 0);
        Dxf_WallEnds(s.model, s.b, true, 100, 1000, 0, 0, 0, v, 0, 0, 1);
        EXPECT_TRUE(s.faces().empty() && s.lines().empty()) << v;
    }
}

}  // namespace
}  // namespace plenova::exports::dxf
