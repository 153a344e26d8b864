// Converting a model made in memory (no reading): every member kind, its skips and its edge
// cases, in a building big enough that each path of the conversion runs many times. The member
// files are pinned byte for byte, so the way the records are made may change but never what
// they hold.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "import/members/member_file.h"
#include "import/stbridge/stb_convert.h"

using namespace plenova::import::stbridge;
namespace members = plenova::import::members;

namespace {

// A small deterministic generator (the same numbers on every platform).
class Lcg {
  public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    // 0 .. n - 1
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    // A length in mm: 0 half of the time, otherwise -500 .. 500 in steps of 25.
    float offset() { return below(2) ? 0.0f : static_cast<float>(below(41) - 20) * 25; }

  private:
    uint32_t state_;
};

struct BuildingShape {
    uint32_t seed;
    int bays;     // nodes per side of a story: bays + 1
    int stories;  // levels, the lowest at 0
    bool sections = true;
};

// Section ids: one id is used by several kinds (1 is an RC and an S column section), so the
// member's structure code decides which row it gets.
void AddSections(StbModel& m) {
    m.StbSteelShapeList = {
        {.kind = 0, .name = "H-400x200x8x13", .type = "", .A = 400, .B = 200, .t1 = 8, .t2 = 13},
        {.kind = 2, .name = "BOX-300x300x12", .type = "", .A = 300, .B = 300, .t = 12},
        {.kind = 4, .name = "P-216.3x8.2", .type = "", .t = 8.2f, .D = 216.3f},
        {.kind = 7, .name = "L-100x100x10", .type = "", .A = 100, .B = 100, .t1 = 10, .t2 = 10},
    };
    StbSecColumnRcRec rect;
    rect.id = 1, rect.name = "C1", rect.floor = "2F", rect.FigureKind = 1, rect.DX = 800,
    rect.DY = 700;
    StbSecColumnRcRec round;
    round.id = 2, round.name = "C2", round.floor = "9F", round.FigureKind = 2, round.D = 650;
    m.StbSecColumnRcList = {rect, round};
    StbSecColumnSRec steel;
    steel.id = 1, steel.name = "SC1", steel.floor = "3F", steel.Shape[0] = "BOX-300x300x12";
    StbSecColumnSRec steelEnds;
    steelEnds.id = 5, steelEnds.name = "SC2", steelEnds.Shape[1] = "□-350x350x16x16",
    steelEnds.Shape[3] = "H-400x200x8x13";
    m.StbSecColumnSList = {steel, steelEnds};
    StbSecColumnSrcRec src;
    src.id = 3, src.name = "SRC1", src.FigureKind = 1, src.DX = 900, src.DY = 900;
    m.StbSecColumnSrcList = {src};
    StbSecColumnCftRec cft;
    cft.id = 4, cft.name = "CFT1", cft.floor = "1F", cft.Shape[0] = "P-216.3x8.2";
    m.StbSecColumnCftList = {cft};

    StbSecBeamRcRec straight;
    straight.id = 10, straight.name = "G1", straight.floor = "2F", straight.FigureKind = 1,
    straight.width = 400, straight.depth = 800;
    StbSecBeamRcRec taper = straight;
    taper.id = 11, taper.name = "G2", taper.FigureKind = 2, taper.width_start = 500,
    taper.width_end = 400, taper.depth_start = 900, taper.depth_end = 700;
    StbSecBeamRcRec haunch = taper;
    haunch.id = 12, haunch.name = "G3", haunch.FigureKind = 3, haunch.width_center = 450,
    haunch.depth_center = 750;
    m.StbSecBeamRcList = {straight, taper, haunch};
    StbSecBeamSRec steelBeam;
    steelBeam.id = 10, steelBeam.name = "SG1", steelBeam.Shape[0] = "H-400x200x8x13";
    StbSecBeamSRec startOnly;
    startOnly.id = 14, startOnly.name = "SG2", startOnly.Shape[1] = "H-600x200x11x17";
    m.StbSecBeamSList = {steelBeam, startOnly};
    StbSecBeamSrcRec srcBeam;
    srcBeam.id = 13, srcBeam.name = "SRG1", srcBeam.FigureKind = 1, srcBeam.width = 500,
    srcBeam.depth = 1000;
    m.StbSecBeamSrcList = {srcBeam};

    StbSecBraceSRec brace;
    brace.id = 20, brace.name = "V1", brace.floor = "2F", brace.Shape[0] = "L-100x100x10";
    m.StbSecBraceSList = {brace};
    StbSecSlabRcRec slab;
    slab.id = 30, slab.name = "S1", slab.FigureKind = 1, slab.depth = 150;
    m.StbSecSlabRcList = {slab};
    StbSecSlabDeckRec deck;
    deck.id = 31, deck.name = "DS1", deck.depth = 160;
    m.StbSecSlabDeckList = {deck};
    StbSecWallRcRec wall;
    wall.id = 40, wall.name = "W18", wall.depth = 180;
    m.StbSecWallRcList = {wall};
    StbSecFoundationRcRec footing;
    footing.id = 50, footing.name = "F1", footing.FigureKind = 1, footing.DX = 2000,
    footing.DY = 1800, footing.depth = 900;
    StbSecFoundationRcRec strip = footing;
    strip.id = 51, strip.name = "F2", strip.FigureKind = 4, strip.B = 1200, strip.depth_base = 300,
    strip.depth_tip = 600, strip.depth_type = "LEFT-L";
    m.StbSecFoundationRcList = {footing, strip};
    StbSecPileRcRec pile;
    pile.id = 60, pile.name = "P1", pile.FigureKind = 4, pile.D_axial = 1000,
    pile.D_extended_top = 1200, pile.D_extended_foot = 1500;
    m.StbSecPileRcList = {pile};
    StbSecParapetRcRec parapet;
    parapet.id = 70, parapet.name = "PA1", parapet.kind_form = "T", parapet.depth_T = 150,
    parapet.depth_H = 600;
    m.StbSecParapetRcList = {parapet};
}

// A building of `shape.stories` levels on a square grid, with members of every kind on each
// level. Some members name a node or a section that does not exist and are skipped.
StbModel Building(const BuildingShape& shape) {
    Lcg rng(shape.seed);
    StbModel m;
    const int side = shape.bays + 1;
    auto nodeId = [&](int s, int i, int j) { return 1 + (s * side + i) * side + j; };
    for (int s = 0; s < shape.stories; ++s)
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j)
                m.StbNodeList.push_back({nodeId(s, i, j), i * 6000.0f, j * 5000.0f,
                                         s * 3500.0f + static_cast<float>(rng.below(3)) * 100});
    // A repeated id: the later node wins.
    m.StbNodeList.push_back({nodeId(1, 0, 0), -100, -100, 3500});
    for (int i = 0; i < side; ++i) {
        m.StbXAxisList.push_back({i, "X" + std::to_string(i + 1), i * 6000.0f, {}});
        m.StbYAxisList.push_back({i, "Y" + std::to_string(i + 1), i * 5000.0f, {}});
    }
    // Stories in reverse order of height; every other one lists its nodes, the rest of the
    // nodes take the story of their height.
    for (int s = shape.stories - 1; s >= 0; --s) {
        StbStoryRec story{s, std::to_string(s + 1) + "F", s * 3500.0f, 0, {}};
        if (s % 2 == 0)
            for (int k = 0; k < side * side; ++k)
                story.NodeIds.push_back(nodeId(s, k / side, k % side));
        m.StbStoryList.push_back(std::move(story));
    }
    if (shape.sections) AddSections(m);

    const int columnSections[] = {1, 2, 1, 5, 3, 4, 99};  // 99 names no section
    const uint8_t columnCodes[] = {0, 0, 1, 1, 2, 3, 0};
    const int beamSections[] = {10, 11, 12, 10, 14, 13, 77};
    const uint8_t beamCodes[] = {0, 0, 0, 1, 1, 2, 1};
    int memberId = 1;
    for (int s = 1; s < shape.stories; ++s) {
        for (int i = 0; i < side; ++i) {
            for (int j = 0; j < side; ++j) {
                StbColumnRec c;
                c.id = memberId++;
                c.name = "C" + std::to_string(rng.below(3) + 1);
                c.idNode_bottom = nodeId(s - 1, i, j);
                c.idNode_top = rng.below(40) ? nodeId(s, i, j) : 999999;  // a missing node
                c.rotate = static_cast<float>(rng.below(4)) * 45;
                const int pick = rng.below(7);
                c.id_section = columnSections[pick];
                c.kind_structure = columnCodes[pick];
                c.offset_X = rng.offset();
                c.offset_Y = rng.offset();
                c.offset_bottom_X = rng.offset();
                c.offset_top_Y = rng.offset();
                c.offset_top_Z = rng.offset();
                (rng.below(5) ? m.StbColumnList : m.StbPostList).push_back(c);
            }
        }
        for (int i = 0; i < side; ++i) {
            for (int j = 0; j + 1 < side; ++j) {
                for (int dir = 0; dir < 2; ++dir) {
                    StbBeamRec g;
                    g.id = memberId++;
                    g.name = dir ? "B1" : "G1";
                    g.idNode_start = dir ? nodeId(s, j, i) : nodeId(s, i, j);
                    g.idNode_end = dir ? nodeId(s, j + 1, i) : nodeId(s, i, j + 1);
                    const int pick = rng.below(7);
                    g.id_section = beamSections[pick];
                    g.kind_structure = beamCodes[pick];
                    g.isFoundation = s == 1 && rng.below(2) ? -1 : 0;
                    g.offset = rng.offset();
                    g.level = rng.offset();
                    g.offset_start_X = rng.offset();
                    g.offset_end_Y = rng.offset();
                    g.offset_end_Z = rng.offset();
                    (dir ? m.StbBeamList : m.StbGirderList).push_back(g);
                }
            }
        }
        for (int i = 0; i + 1 < side; ++i) {
            for (int j = 0; j + 1 < side; ++j) {
                StbSlabRec r;
                r.id = memberId++;
                r.name = "S" + std::to_string(i % 3);
                r.id_section = rng.below(8) ? 30 + rng.below(2) : 35;  // 35 names no section
                r.level = rng.offset();
                std::vector<int32_t> corners = {nodeId(s, i, j), nodeId(s, i + 1, j),
                                                nodeId(s, i + 1, j + 1), nodeId(s, i, j + 1)};
                if (rng.below(3) == 0)  // six corners: more points than a record holds inline
                    corners.insert(corners.begin() + 2,
                                   {nodeId(s - 1, i + 1, j), nodeId(s - 1, i + 1, j + 1)});
                r.NodeIds.assign(corners.begin(), corners.end());
                if (rng.below(2))
                    for (std::size_t k = 0; k < r.NodeIds.size(); ++k)
                        r.Offsets.push_back({rng.offset(), rng.offset()});
                for (int k = rng.below(3); k > 0; --k)
                    r.Openings.push_back({0, 500.0f * k, 700, 1000, 800, 0});
                m.StbSlabList.push_back(std::move(r));
            }
        }
        // Walls along the first row of bays (four or six nodes; five is refused), braces,
        // parapets on the top story.
        for (int j = 0; j + 1 < side; ++j) {
            StbWallRec w;
            w.id = memberId++;
            w.name = "W" + std::to_string(j);
            w.id_section = 40;
            w.NodeIds = {nodeId(s - 1, 0, j), nodeId(s - 1, 0, j + 1), nodeId(s, 0, j + 1),
                         nodeId(s, 0, j)};
            if (j % 3 == 1) w.NodeIds.push_back(nodeId(s, 1, j));
            if (j % 3 == 2) {
                w.NodeIds = {nodeId(s - 1, 0, j), nodeId(s - 1, 1, j), nodeId(s - 1, 1, j + 1),
                             nodeId(s, 1, j + 1), nodeId(s, 1, j),     nodeId(s, 0, j)};
            }
            if (rng.below(2))
                for (std::size_t k = 0; k < w.NodeIds.size(); ++k)
                    w.Offsets.push_back({rng.offset(), 0});
            for (int k = rng.below(3); k > 0; --k)
                w.Openings.push_back({0, 400.0f * k, 300, 900, 1200, 0});
            m.StbWallList.push_back(std::move(w));

            StbBraceRec b;
            b.id = memberId++;
            b.name = "V1";
            b.idNode_start = nodeId(s - 1, side - 1, j);
            b.idNode_end = nodeId(s, side - 1, j + 1);
            b.id_section = rng.below(6) ? 20 : 21;
            b.kind_structure = rng.below(5) ? 1 : 0;  // only steel braces are built
            b.offset_start_X = rng.offset();
            b.offset_end_Z = rng.offset();
            m.StbBraceList.push_back(b);
        }
        if (s + 1 == shape.stories) {
            for (int j = 0; j + 1 < side; ++j) {
                StbParapetRec p;
                p.id = memberId++;
                p.name = "PA";
                p.idNode_start = nodeId(s, side - 1, j);
                p.idNode_end = nodeId(s, side - 1, j + 1);
                p.id_section = j % 4 ? 70 : 71;
                p.offset = rng.offset();
                m.StbParapetList.push_back(p);
            }
        }
    }
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            StbFootingRec f;
            f.id = memberId++;
            f.name = "F" + std::to_string(i);
            f.idNode = nodeId(0, i, j);
            f.rotate = static_cast<float>(rng.below(2)) * 90;
            f.id_section = 50 + rng.below(3);  // 52 names no section
            f.offset_X = rng.offset();
            f.level_bottom = -rng.offset();
            m.StbFootingList.push_back(f);
            StbPileRec p;
            p.id = memberId++;
            p.name = "P1";
            p.idNode = rng.below(10) ? nodeId(0, i, j) : -5;
            p.id_section = 60;
            p.offset_Y = rng.offset();
            p.level_top = -2000;
            p.length_all = 12000;
            m.StbPileList.push_back(p);
        }
    }
    return m;
}

// FNV-1a of a member file's bytes.
uint64_t MemberFileFnv(const members::MemTables& t) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(members::Mem_EncodeFile(t, members::MemFileLayout::WithParapets, bytes));
    uint64_t h = 0xcbf29ce484222325ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

int32_t CountOfKind(const members::MemTables& t, int16_t kind) {
    int32_t n = 0;
    for (const members::Mem_Buzai& b : t.MemMembers) n += b.Syu == kind;
    return n;
}

// The member files of generated buildings, pinned byte for byte; each building with sections
// has members of every kind, and one without sections builds none (its member table stays
// unsized, which the file writes apart from an empty one).
TEST(StbConvertModel, GeneratedBuildingsGiveThePinnedMemberFiles) {
    struct Case {
        const char* name;
        BuildingShape shape;
        int32_t members;
        uint64_t digest;
    };
    const Case cases[] = {
        {"small", {7, 3, 3}, 120, 0x90e4c8ec00618073ull},
        {"tall", {11, 5, 12}, 1275, 0xa5cc58eb0f9b813cull},
        {"wide", {23, 14, 4}, 2569, 0xee5bc28abfa667b6ull},
        {"no sections: every member skipped", {5, 4, 3, false}, 0, 0x14d2d4f9070d6aeaull},
    };
    for (const Case& c : cases) {
        StbSession s;
        s.model = Building(c.shape);
        ASSERT_EQ(Stb_ConvertModel(s, {}), -1) << c.name;
        EXPECT_EQ(members::TableCount(s.out.MemMembers), c.members) << c.name;
        EXPECT_EQ(s.out.MemMembers.isSized(), c.members > 0) << c.name;
        if (c.shape.sections)
            for (int16_t kind : {members::KindColumn, members::KindGirder, members::KindBeam,
                                 members::KindSlab, members::KindWall, members::KindBrace,
                                 members::KindFooting, members::KindPile, members::KindParapet})
                EXPECT_GT(CountOfKind(s.out, kind), 0) << c.name << ", kind " << kind;
        EXPECT_EQ(MemberFileFnv(s.out), c.digest) << c.name;
    }
}

// A session converts again and again (the import keeps one for the program's run): the tables
// of a conversion depend on its model only, whatever the session converted before.
TEST(StbConvertModel, ASessionConvertsEachModelAfreshEveryTime) {
    const StbModel tall = Building({11, 5, 12}), small = Building({7, 3, 3});
    StbSession fresh;
    fresh.model = tall;
    ASSERT_EQ(Stb_ConvertModel(fresh, {}), -1);

    StbSession reused;
    reused.model = tall;
    ASSERT_EQ(Stb_ConvertModel(reused, {}), -1);
    reused.model = small;
    ASSERT_EQ(Stb_ConvertModel(reused, {}), -1);
    EXPECT_EQ(members::TableCount(reused.out.MemMembers), 120);
    reused.model = tall;
    ASSERT_EQ(Stb_ConvertModel(reused, {}), -1);
    EXPECT_TRUE(reused.out == fresh.out);

    // A refused read leaves nothing of the conversion before.
    ASSERT_EQ(Stb_ConvertModel(reused, {}, 0), 0);
    EXPECT_FALSE(reused.out.MemMembers.isSized());
    EXPECT_EQ(members::TableCount(reused.out.MemStories), 0);
}

// Node ids of a file need not be numbered densely: the same building with its node ids spread
// far apart (looked up through the hash table, not by id in a flat array) converts into the
// same member file byte for byte, down to the duplicate node whose later record wins.
TEST(StbConvertModel, SpreadNodeIdsGiveTheSameMemberFileAsDenseOnes) {
    for (const BuildingShape shape : {BuildingShape{7, 3, 3}, BuildingShape{11, 5, 12}}) {
        StbSession dense;
        dense.model = Building(shape);
        StbSession spread;
        spread.model = dense.model;
        // Ids up to the missing node's 999999 stay within 32 bits: 999999 * 2039 < 2^31.
        auto far = [](int32_t& id) { id = id * 2039 - 1000000; };
        StbModel& m = spread.model;
        for (StbNodeRec& n : m.StbNodeList) far(n.id);
        for (auto* axes : {&m.StbXAxisList, &m.StbYAxisList})
            for (StbAxisRec& a : *axes)
                for (int32_t& id : a.NodeIds) far(id);
        for (StbStoryRec& r : m.StbStoryList)
            for (int32_t& id : r.NodeIds) far(id);
        for (auto* list : {&m.StbColumnList, &m.StbPostList})
            for (StbColumnRec& c : *list) far(c.idNode_bottom), far(c.idNode_top);
        for (auto* list : {&m.StbGirderList, &m.StbBeamList})
            for (StbBeamRec& g : *list) far(g.idNode_start), far(g.idNode_end);
        for (StbSlabRec& r : m.StbSlabList)
            for (int32_t& id : r.NodeIds) far(id);
        for (StbWallRec& r : m.StbWallList)
            for (int32_t& id : r.NodeIds) far(id);
        for (StbBraceRec& r : m.StbBraceList) far(r.idNode_start), far(r.idNode_end);
        for (StbFootingRec& r : m.StbFootingList) far(r.idNode);
        for (StbPileRec& r : m.StbPileList) far(r.idNode);
        for (StbParapetRec& r : m.StbParapetList) far(r.idNode_start), far(r.idNode_end);

        ASSERT_EQ(Stb_ConvertModel(dense, {}), -1);
        ASSERT_EQ(Stb_ConvertModel(spread, {}), -1);
        EXPECT_GT(members::TableCount(dense.out.MemMembers), 0);
        EXPECT_EQ(dense.nodeStory, spread.nodeStory);
        EXPECT_EQ(MemberFileFnv(spread.out), MemberFileFnv(dense.out));
        EXPECT_TRUE(spread.out == dense.out);
    }
}

// The story of a height no story lists, searched band by band: band j runs from the midpoint
// below level j to the midpoint above it, the end bands 999999 past their levels; 1 when none.
int16_t StoryByBands(const std::vector<float>& levels, float z) {
    const auto n = static_cast<int16_t>(levels.size());
    for (int16_t j = 1; j <= n; ++j) {
        const float l = levels[j - 1];
        const float lo = j == 1 ? l - 999999 : (levels[j - 2] + l) / 2;
        const float hi = j == n ? l + 999999 : (l + levels[j]) / 2;
        if (z >= lo && z < hi) return j;
    }
    return 1;
}

// Nodes outside every story's list take a story by their height; the conversion's search
// gives the story the band-by-band search gives, on band ends and next to them, for repeated
// levels (empty bands), heights outside all bands or not numbers, and levels so large that the
// midpoints overflow.
TEST(StbConvertModel, NodeStoriesByHeightMatchTheBandByBandSearch) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<float>> heightSets = {
        {0, 3500, 7000},    {5000},
        {3500, 0, 0, 7000}, {-2000, 0, 4000, 4000, 4000, 9000.5f},
        {-3e38f, 0, 3e38f}, {1e30f, 2e30f, 3e38f, 3.2e38f},
    };
    for (const std::vector<float>& heights : heightSets) {
        StbModel m;
        m.StbXAxisList.push_back({1, "X1", 0, {}});
        m.StbYAxisList.push_back({1, "Y1", 0, {}});
        for (std::size_t k = 0; k < heights.size(); ++k)
            m.StbStoryList.push_back({int32_t(k), std::to_string(k + 1) + "F", heights[k], 0, {}});
        std::vector<float> zs = {0,      -1e7f, 1e7f, 3e38f,
                                 -3e38f, inf,   -inf, std::numeric_limits<float>::quiet_NaN()};
        for (float h : heights) {
            for (float z : {h, h - 999999, h + 999999})
                zs.insert(zs.end(), {z, std::nextafter(z, -inf), std::nextafter(z, inf)});
            for (float g : heights) {
                const float mid = (h + g) / 2;
                zs.insert(zs.end(), {mid, std::nextafter(mid, -inf), std::nextafter(mid, inf)});
            }
        }
        for (std::size_t k = 0; k < zs.size(); ++k)
            m.StbNodeList.push_back({int32_t(k + 1), 0, 0, zs[k]});

        StbSession s;
        s.model = std::move(m);
        ASSERT_EQ(Stb_ConvertModel(s, {}), -1);
        std::vector<float> levels;
        for (const members::Mem_Kai& kai : s.out.MemStories) levels.push_back(kai.Takasa * 10);
        ASSERT_EQ(s.nodeStory.size(), zs.size());
        for (std::size_t k = 0; k < zs.size(); ++k)
            EXPECT_EQ(s.nodeStory[k], StoryByBands(levels, zs[k]))
                << "height " << zs[k] << " among " << testing::PrintToString(heights);
    }
}

}  // namespace
