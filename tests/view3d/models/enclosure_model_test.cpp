#include "view3d/models/enclosure_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "construction_model_support.h"

using namespace plenova::view3d::models;
using plenova::document::GateData;
using plenova::document::KarikakoiData;
using plenova::geometry::Vec3;
using plenova::testing::BarsOfRadius;
using plenova::testing::HasBar;
using plenova::testing::Near;
using plenova::testing::QuadsOf;
using plenova::testing::RecordingMeshSink;

namespace {

KarikakoiData Enclosure(float length, uint8_t style = 1, int16_t atsu = 50) {
    KarikakoiData k;
    k.X = {0, length};
    k.Y = {0, 0};
    k.H = {0, 3000};
    k.Atsu = atsu;
    k.PaintStyle = style;
    k.LineCr = 0x404080;
    return k;
}

GateData Gate(float width, int16_t leaf) {
    GateData g;
    g.X = {0, width};
    g.Y = {0, 0};
    g.H = {0, 5000};
    g.LeafWidth = leaf;
    g.LineCr = 0x808000;
    return g;
}

}  // namespace

TEST(KarikakoiSupports, OneEvery1800BalancedAtBothEnds) {
    struct Case {
        float length;
        std::vector<float> at;
    };
    const Case cases[] = {
        {5000, {1600, 3400}}, {1000, {500}},       {3700, {950, 2750}},
        {1800, {900}},        {3600, {900, 2700}}, {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::vector<float> got = Karikakoi_SupportPositions(c.length);
        ASSERT_EQ(got.size(), c.at.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.at[i], 0.01f);
    }
}

TEST(GLDrawKarikakoi, SupportsStandOnTheLeftOfTheRun) {
    RecordingMeshSink s;
    GL_DrawKarikakoiOpaque(s, Enclosure(5000));
    const auto bars = BarsOfRadius(s, 50);
    ASSERT_EQ(bars.size(), 4u);
    // Left of a run along +x is +y; the raking stay ends 450 below the top.
    EXPECT_TRUE(HasBar(bars, {1600, 50, 2550}, {1600, 1000, 100}));
    EXPECT_TRUE(HasBar(bars, {3350, 950, 0}, {3350, 950, 1500}));
    EXPECT_EQ(s.misuse(), 0);
}

TEST(GLDrawKarikakoi, PassesByPaintStyle) {
    struct Case {
        uint8_t style;
        std::size_t opaqueQuads, opaqueBars, translucentQuads;
        float alpha;
    };
    const Case cases[] = {
        {1, 6, 4, 0, 1},
        // No fill: the supports alone, as with 9; no panel in either pass.
        {0, 0, 4, 0, 0},
        {5, 0, 4, 6, 0.5f},
        {8, 0, 4, 6, 0.875f},
        {9, 0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        RecordingMeshSink opaque, translucent;
        GL_DrawKarikakoiOpaque(opaque, Enclosure(5000, c.style));
        GL_DrawKarikakoiTranslucent(translucent, Enclosure(5000, c.style));
        EXPECT_EQ(QuadsOf(opaque).size(), c.opaqueQuads);
        EXPECT_EQ(BarsOfRadius(opaque, 50).size(), c.opaqueBars);
        const auto quads = QuadsOf(translucent);
        EXPECT_EQ(quads.size(), c.translucentQuads);
        EXPECT_TRUE(BarsOfRadius(translucent, 50).empty());
        for (const auto& q : quads) EXPECT_FLOAT_EQ(q.alpha, c.alpha);
    }
}

TEST(GLPanel, ThinPanelsAreOneQuadThickOnesClosedSlabs) {
    for (int16_t atsu : {20, 21}) {
        RecordingMeshSink s;
        GL_DrawKarikakoi(s, Enclosure(4000, 1, atsu), true, false);
        const auto quads = QuadsOf(s);
        ASSERT_EQ(quads.size(), atsu > 20 ? 6u : 1u) << atsu;
        const auto b = s.bounds();
        EXPECT_TRUE(Near(b.max.z, 3000));
        EXPECT_TRUE(Near(b.max.y - b.min.y, atsu > 20 ? atsu : 0.0f));
        for (const auto& q : quads) {
            // Outward: the normal points from the slab's middle to the face.
            const Vec3 c = q.centre() - Vec3{2000, 0, 1500};
            if (atsu > 20) EXPECT_GT(plenova::geometry::Dot(q.normal, c), 0.0f);
        }
    }
    // Equal end bottom and top give a triangle.
    RecordingMeshSink s;
    GL_Panel(s, 20, 0, 0, 1000, 0, 0, 1000, 0, 0);
    const auto quads = QuadsOf(s);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(Near(quads[0].p[2], quads[0].p[3]));
    // A sloped slab's top carries the unit normal of its plane.
    RecordingMeshSink slope;
    GL_Panel(slope, 100, 0, 0, 1000, 0, 0, 0, 0, 1000);
    bool sawTop = false;
    for (const auto& q : QuadsOf(slope))
        if (Near(q.normal, {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}, 1e-3f)) sawTop = true;
    EXPECT_TRUE(sawTop);
}

TEST(GateLeaves, CountsOfTheWorkedExamples) {
    auto six = Gate_Leaves(6000, 450);
    ASSERT_TRUE(six);
    EXPECT_EQ(six->n, 13);
    EXPECT_EQ(six->m, 5);
    EXPECT_NEAR(six->Advance, 156.3f, 0.05f);
    EXPECT_NEAR(six->Reach, -443.2f, 0.05f);
    auto two = Gate_Leaves(2000, 1000);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->n, 2);
    EXPECT_EQ(two->m, 0);
    EXPECT_FALSE(Gate_Leaves(2000, 0));
    auto narrow = Gate_Leaves(400, 450);  // one leaf across: no leaf on either side
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->m, -1);
}

TEST(GLDrawGate, LeavesStackAgainstBothPosts) {
    struct Case {
        float width;
        int16_t leaf;
        std::size_t leaves;  // quads reaching the leaf height hh − 1500
        std::size_t rods;
        float firstStackEnd, secondStackEnd;
    };
    const Case cases[] = {
        {6000, 450, 12, 8, 1137.7f, 4862.3f},
        {2000, 1000, 2, 4, 200 + 347.3f, 2000 - 200 - 347.3f},
        {2000, 0, 0, 0, 0, 0},
        {400, 450, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        GateData g = Gate(c.width, c.leaf);
        const GateData before = g;
        RecordingMeshSink s;
        GL_DrawGateOpaque(s, g);
        EXPECT_EQ(g, before);  // the part sizes are not written
        std::size_t leaves = 0;
        for (const auto& q : QuadsOf(s)) {
            float top = -1e9;
            for (const auto& p : q.p) top = std::max(top, p.z);
            if (Near(top, 3500)) ++leaves;
        }
        EXPECT_EQ(leaves, c.leaves);
        const auto rods = BarsOfRadius(s, 20);
        EXPECT_EQ(rods.size(), c.rods);
        if (c.rods > 0) {
            float lo = 1e9, hi = -1e9;
            for (const auto& r : rods) {
                EXPECT_TRUE(Near(r.zHigh(), 5000));
                lo = std::min(lo, r.a.x);
                hi = std::max(hi, r.a.x);
            }
            // The rods stand from the posts to where each stack ends.
            EXPECT_TRUE(Near(lo, 200, 0.1f));
            EXPECT_TRUE(Near(hi, c.width - 200, 0.1f));
            bool first = false, second = false;
            for (const auto& r : rods) {
                first = first || Near(r.a.x, c.firstStackEnd, 0.2f);
                second = second || Near(r.a.x, c.secondStackEnd, 0.2f);
            }
            EXPECT_TRUE(first);
            EXPECT_TRUE(second);
        }
        // Posts, lintel and sign: the gate stands 300 above its height.
        EXPECT_TRUE(Near(s.bounds().max.z, 5600));
        EXPECT_EQ(s.misuse(), 0);
    }
}

// The gate's slabs as the Part's table gives them: two posts and the lintel 200 thick, the sign
// 100 thick in three pieces, its ends rising from and falling to the lintel's top; each is
// centred on the gate line, so its face on the left of the run stands half its thickness to the
// left (+y for a gate along +x).
TEST(GLDrawGate, PostsLintelAndSignFollowTheTable) {
    const float L = 6000, hh = 5000;
    struct Slab {
        const char* name;
        float thickness, v0, v1;
        float bottomStart, topStart, bottomEnd, topEnd;
    };
    const Slab slabs[] = {
        {"post at the start", 200, 0, 200, 0, hh + 300, 0, hh + 300},
        {"post at the end", 200, L - 200, L, 0, hh + 300, 0, hh + 300},
        {"lintel", 200, 200, L - 200, hh, hh + 300, hh, hh + 300},
        {"sign, rising end", 100, L / 3, L / 3 + 300, hh + 300, hh + 300, hh + 300, hh + 600},
        {"sign board", 100, L / 3 + 300, 2 * L / 3 - 300, hh + 300, hh + 600, hh + 300, hh + 600},
        {"sign, falling end", 100, 2 * L / 3 - 300, 2 * L / 3, hh + 300, hh + 600, hh + 300,
         hh + 300},
    };
    RecordingMeshSink s;
    GL_DrawGateOpaque(s, Gate(L, 450));
    const auto quads = QuadsOf(s);
    for (const Slab& slab : slabs) {
        SCOPED_TRACE(slab.name);
        const float y = slab.thickness / 2;
        const Vec3 want[4] = {{slab.v0, y, slab.bottomStart},
                              {slab.v0, y, slab.topStart},
                              {slab.v1, y, slab.topEnd},
                              {slab.v1, y, slab.bottomEnd}};
        const bool found = std::any_of(quads.begin(), quads.end(), [&](const auto& q) {
            if (!Near(q.normal, {0, 1, 0}, 1e-4f)) return false;
            for (int k = 0; k < 4; ++k)
                if (!Near(q.p[k], want[k], 0.1f)) return false;
            return true;
        });
        EXPECT_TRUE(found);
    }
}
