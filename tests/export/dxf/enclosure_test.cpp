// Temporary enclosures and gates: panels, supports, posts, beam, sign board and folding leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dxf_test_support.h"
#include "export/dxf/dxf_enclosure.h"
#include "export/dxf/dxf_solids.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;

document::KarikakoiData Enclosure(float length, int16_t atsu, uint8_t style = 1) {
    document::KarikakoiData k;
    k.X = {1000, 1000 + length};
    k.Y = {2000, 2000};
    k.H = {0, 3000};
    k.Atsu = atsu;
    k.PaintStyle = style;
    return k;
}

document::GateData Gate(float length, int16_t leaf = 450) {
    document::GateData g;
    g.X = {0, 0};
    g.Y = {0, length};  // along +Y: the local frame is the world frame
    g.H = {100, 4100};
    g.LeafWidth = leaf;
    return g;
}

// Positions along the run (world X) of the points of the stakes: the upright tubes that reach
// 1500.
std::vector<float> StakeCentres(const Built& t) {
    std::vector<float> xs;
    for (const auto& f : t.faces()) {
        bool top = false;
        float sx = 0;
        for (const auto& p : f.Vtx) {
            if (std::abs(p.Z - 1500) < 0.01f) top = true;
            sx += p.X / 4;
        }
        if (top) xs.push_back(sx);
    }
    return xs;
}

TEST(DxfEnclosure, PanelsAndSupportsTable) {
    struct Case {
        float length;
        int16_t atsu;
        bool panels, supports;
        int panelFaces;
        std::vector<float> supportsAt;  // along the run
    } const cases[] = {
        {5000, 50, true, true, 6, {1600, 3400}}, {1000, 50, true, true, 6, {500}},
        {5000, 20, true, false, 1, {}},          {5000, 21, true, false, 6, {}},
        {3600, 50, false, true, 0, {900, 2700}},
    };
    const int pipe = PipeFaces(50);
    for (const auto& c : cases) {
        Built t;
        Dxf_OutKarikakoi(t.model, t.b, Enclosure(c.length, c.atsu), c.panels, c.supports);
        t.model.applyGroups();
        EXPECT_EQ(static_cast<int>(t.faces().size()),
                  c.panelFaces + 2 * pipe * static_cast<int>(c.supportsAt.size()))
            << c.length;
        // Stakes stand 50 back along the run and 950 to the left of it (world +Y here).
        std::vector<float> xs = StakeCentres(t);
        for (const float y : c.supportsAt) {
            const float want = 1000 + y - 50;
            EXPECT_TRUE(
                std::any_of(xs.begin(), xs.end(), [&](float x) { return std::abs(x - want) < 60; }))
                << c.length << " support at " << y;
        }
        for (const auto& f : t.faces())
            for (const auto& p : f.Vtx) {
                ASSERT_GE(p.Y, 2000 - c.atsu / 2.f - 60) << c.length;  // nothing on the right
                ASSERT_LE(p.X, 1000 + c.length + 0.01f);
            }
    }
    Built none;
    Dxf_OutKarikakoi(none.model, none.b, Enclosure(0, 50), true, true);
    EXPECT_TRUE(none.faces().empty());
    EXPECT_EQ(none.model.DxfGroupCnt(), 0);
}

TEST(DxfEnclosure, PanelSlopesAndFollowsItsDirection) {
    Built t;  // a panel along −Y whose top rises from 1000 to 2000
    Dxf_Panel(t.model, t.b, 50, 500, 500, 500, -1500, 0, 1000, 200, 2000);
    t.model.applyGroups();
    ASSERT_EQ(t.faces().size(), 6u);
    float ylo = 1e9f, yhi = -1e9f, xlo = 1e9f, xhi = -1e9f, zhi = -1e9f;
    for (const auto& f : t.faces())
        for (const auto& p : f.Vtx) {
            ylo = std::min(ylo, p.Y), yhi = std::max(yhi, p.Y);
            xlo = std::min(xlo, p.X), xhi = std::max(xhi, p.X);
            zhi = std::max(zhi, p.Z);
            if (std::abs(p.Y + 1500) < 0.01f)
                EXPECT_TRUE(std::abs(p.Z - 200) < 0.01f || std::abs(p.Z - 2000) < 0.01f);
        }
    EXPECT_NEAR(ylo, -1500, 0.01);
    EXPECT_NEAR(yhi, 500, 0.01);
    EXPECT_NEAR(xlo, 475, 0.01);
    EXPECT_NEAR(xhi, 525, 0.01);
    EXPECT_NEAR(zhi, 2000, 0.01);
}

TEST(DxfEnclosure, GateLeavesTable) {
    struct Case {
        float length;
        int16_t leaf;
        int leavesPerSide;  // 0: none and no hinge tubes
    } const cases[] = {
        {6000, 450, 6},  // 13 leaf widths: k = 5
        {600, 450, 0},   // shorter than one and a half leaf widths
        {6000, 0, 0},    // no leaf width
        {2000, 450, 2},  // 4 widths (4.44): k = 1
    };
    const int tube = PipeFaces(20);
    for (const auto& c : cases) {
        Built t;
        Dxf_OutGate(t.model, t.b, Gate(c.length, c.leaf));
        t.model.applyGroups();
        const int hinges = c.leavesPerSide == 0 ? 0 : (c.leavesPerSide + 1) / 2 + 1;
        // Posts, beam and three sign panels are boxes of six faces; leaves one face each.
        EXPECT_EQ(static_cast<int>(t.faces().size()),
                  6 * 6 + 2 * c.leavesPerSide + 2 * hinges * tube)
            << c.length;
        float xlo = 1e9f, zhi = -1e9f;
        for (const auto& f : t.faces())
            for (const auto& p : f.Vtx) xlo = std::min(xlo, p.X), zhi = std::max(zhi, p.Z);
        EXPECT_NEAR(zhi, 4100 + 600, 0.01) << c.length;  // the sign board's top
        if (c.leavesPerSide > 0) EXPECT_NEAR(xlo, -c.leaf * std::sin(80 * 3.1415926f / 180), 21);
    }
}

TEST(DxfEnclosure, GateLeavesAdvanceFromBothPosts) {
    Built t;
    const document::GateData g = Gate(6000);
    Dxf_OutGate(t.model, t.b, g);
    t.model.applyGroups();
    // The leaves (single faces 1500 below the opening) reach 6 × 156.3 from each post.
    const float p = 2 * 450 * std::cos(80 * 3.1415926f / 180);
    float lo = 1e9f, hi = -1e9f;
    for (const auto& f : t.faces())
        for (const auto& v : f.Vtx)
            if (std::abs(v.Z - (100 + 4000 - 1500)) < 0.01f)
                lo = std::min(lo, v.Y), hi = std::max(hi, v.Y);
    EXPECT_NEAR(lo, 200, 0.1);
    EXPECT_NEAR(hi, 6000 - 200, 0.1);
    float innerLo = 1e9f, innerHi = -1e9f;
    for (const auto& f : t.faces()) {
        bool leaf = true;
        for (const auto& v : f.Vtx)
            leaf = leaf && (std::abs(v.Z - 100) < 0.01f || std::abs(v.Z - 2600) < 0.01f);
        if (!leaf) continue;
        for (const auto& v : f.Vtx) {
            if (v.Y < 3000)
                innerLo = std::max(innerLo == 1e9f ? v.Y : innerLo, v.Y);
            else
                innerHi = std::min(innerHi == -1e9f ? v.Y : innerHi, v.Y);
        }
    }
    EXPECT_NEAR(innerLo, 200 + 6 * p, 0.5);
    EXPECT_NEAR(innerHi, 5800 - 6 * p, 0.5);
    EXPECT_EQ(g.GateSize1, 0);  // the record is not changed
}

TEST(DxfEnclosure, ExportPassesByPaintStyle) {
    // Supports in the first pass always; panels there when opaque (style 1), in the translucent
    // pass for styles 2..8 and not at all for style 9 or for no fill (0).
    const int supports = 2 * 2 * PipeFaces(50);
    struct Case {
        uint8_t style;
        int faces;
    } const cases[] = {{1, supports + 6}, {5, supports + 6}, {9, supports}, {0, supports}};
    for (const auto& c : cases) {
        auto page = Page();
        Add(page, Enclosure(5000, 50, c.style));
        const std::string text = ExportText(page);
        EXPECT_TRUE(CheckTags(text).empty()) << int(c.style);
        const auto ents = Entities(text);
        EXPECT_EQ(std::count_if(ents.begin(), ents.end(),
                                [](const Entity& e) { return e.type == "3DFACE"; }),
                  c.faces)
            << int(c.style);
    }
    auto page = Page();
    Add(page, Gate(6000));
    const std::string text = ExportText(page);
    EXPECT_TRUE(CheckTags(text).empty());
    EXPECT_GT(Entities(text).size(), 36u);
}

}  // namespace
}  // namespace plenova::exports::dxf
