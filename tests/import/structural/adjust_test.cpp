#include "import/structural/adjust.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "input_fixture.h"

using namespace plenova::import::structural;
using namespace plenova::import::structural::testing;
namespace members = plenova::import::members;

namespace {

using Lines = std::vector<std::string>;

// Tx axes 1..3 600 apart, Ty axes A..C 500 apart, floors 1F (0), 2F (350) and RF (700).
constexpr const char* kBays =
    "SHA1 3 3 3\n"
    "SHA2 X A:C Y 1:3 Z 1F 2F RF\n"
    "SHA3 X 2*600 Y 2*500 Z 2*350\n"
    "GMD2 1F:2F G1 * BD-40*80\n"
    "CMD2 1F:2F C1 BD-60*60\n"
    "ALD3 S1 15\n"
    "SMD1 B1 BD-30*50 * * * *\n"
    "SMD2 KY1 Y-1 S1-S1 B1 * *\n";

const members::Mem_Buzai& Named(const ImportTables& t, const std::string& name, int nth = 0) {
    for (const members::Mem_Buzai& m : t.ImpBuzai)
        if (m.Name == name && nth-- == 0) return m;
    static const members::Mem_Buzai none{};
    ADD_FAILURE() << "no member " << name;
    return none;
}

members::Mem_Buzai& Named(ImportTables& t, const std::string& name, int nth = 0) {
    return const_cast<members::Mem_Buzai&>(Named(static_cast<const ImportTables&>(t), name, nth));
}

TEST(SlabAdjust, SlabEdgesAndBeamEndsFollowAGirderOffItsLine) {
    ImportTables t =
        Read(std::string(kBays) + "PLM1 A:C 2F G1 G1\nPLM1 1:3 2F G1 G1\nPLS1 2F 1:2 KY1\n",
             Steps::Slabs);
    // The girder along A between 1 and 2 stands 10 off its line, towards -Y.
    members::Mem_Buzai& g = Named(t, "2F_Gir(RC)_1A(G1)");
    ASSERT_EQ(g.TyNo[0], g.TyNo[1]);
    g.Zahyo1.Y(1) = g.Zahyo1.Y(2) = -10;
    Slab_Kobari_Adjust(t);
    // The second sub-slab's left edge lies on the beam, not on the node: it stays.
    EXPECT_EQ(Members(t, {members::KindSlab, members::KindBeam}),
              (Lines{"3 2F_Bem(RC)_1A(B1) (300,-10,350) (300,500,350)",
                     "4 2F_Slb_1A(S1) (0,-10,350) (300,-10,350) (300,500,350) (0,500,350)",
                     "4 2F_Slb_1A(S1) (300,-10,350) (600,-10,350) (600,500,350) (300,500,350)"}));
}

// A girder standing off its line by more than the bay turns the slab edge past the opposite
// one: the corner order is made counter-clockwise again after the edges have moved.
TEST(SlabAdjust, SlabTurnedOverByAnEdgeShiftIsCounterClockwiseAgain) {
    ImportTables t =
        Read(std::string(kBays) + "PLM1 A:C 2F G1 G1\nPLM1 1:3 2F G1 G1\nPLS1 2F 1:2 KY1\n",
             Steps::Slabs);
    members::Mem_Buzai& g = Named(t, "2F_Gir(RC)_1A(G1)");
    g.Zahyo1.Y(1) = g.Zahyo1.Y(2) = 600;  // beyond the far edge at 500
    Slab_Kobari_Adjust(t);
    int slabs = 0;
    for (const members::Mem_Buzai& m : t.ImpBuzai) {
        if (m.Syu != members::KindSlab || m.Zahyo1.Num != 4) continue;
        ++slabs;
        double twiceArea = 0;
        std::vector<float> ys;
        for (int i = 1; i <= 4; ++i) {
            const int j = i % 4 + 1;
            twiceArea += double(m.Zahyo1.X(i)) * m.Zahyo1.Y(j) - double(m.Zahyo1.X(j)) * m.Zahyo1.Y(i);
            ys.push_back(m.Zahyo1.Y(i));
        }
        EXPECT_GT(twiceArea, 0) << m.Name;
        EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 600) << m.Name;
    }
    EXPECT_EQ(slabs, 2);
}

TEST(SlabAdjust, SlabsAndTheirBeamsSinkOntoTheGirderTops) {
    const ImportTables t = Read(std::string(kBays) +
                                    "PLM1 A:C 2F G1 G1\nPLM1 1:3 2F G1 G1\nPLM7 2F A:C 1:3 10\n"
                                    "PLS1 2F 1:2 KY1\n",
                                Steps::Adjusted);
    // Both sub-slabs sink by 10; the beam between them only once.
    EXPECT_EQ(Members(t, {members::KindSlab, members::KindBeam}),
              (Lines{"3 2F_Bem(RC)_1A(B1) (300,0,340) (300,500,340)",
                     "4 2F_Slb_1A(S1) (0,0,340) (300,0,340) (300,500,340) (0,500,340)",
                     "4 2F_Slb_1A(S1) (300,0,340) (600,0,340) (600,500,340) (300,500,340)"}));
}

// Only a level slab sinks: one whose corners lie at two levels stays where it is, although the
// girders around it lie lower.
TEST(SlabAdjust, SlabOfTwoLevelsDoesNotSink) {
    ImportTables t = Read(std::string(kBays) +
                              "PLM1 A:C 2F G1 G1\nPLM1 1:3 2F G1 G1\nPLM7 2F A:C 1:3 10\n"
                              "PLS1 2F 1:2 S1\n",
                          Steps::Slabs);
    members::Mem_Buzai& slab = Named(t, "2F_Slb_1A(S1)");
    ASSERT_EQ(slab.Zahyo1.Num, 4);
    slab.Zahyo1.Z(3) = 360;
    Slab_Kobari_Adjust(t);
    EXPECT_EQ(Members(t, {members::KindSlab}),
              Lines{"4 2F_Slb_1A(S1) (0,0,350) (600,0,350) (600,500,360) (0,500,350)"});
}

TEST(SlabAdjust, RepeatedCornerMakesATriangle) {
    struct Case {
        std::vector<std::array<float, 2>> corners;
        std::string expected;
    };
    const Case cases[] = {
        {{{0, 0}, {600, 0}, {600, 0}, {0, 500}}, "4 1F_Slb_(S1) (0,0,0) (600,0,0) (0,500,0)"},
        // Two repeated corners keep four points.
        {{{0, 0}, {0, 0}, {600, 500}, {600, 500}},
         "4 1F_Slb_(S1) (0,0,0) (0,0,0) (600,500,0) (600,500,0)"},
    };
    for (const Case& c : cases) {
        ImportTables t = Read(kBays);
        SlabArea area;
        for (auto [x, y] : c.corners) area.add(x, y, 0);
        SlabMakeArgs a;
        a.Code = "S1";
        a.Kai = 1;
        Slab_Make(t, area, a);
        Slab_Kobari_Adjust(t);
        EXPECT_EQ(Members(t), Lines{c.expected});
        EXPECT_EQ(t.ImpBuzai[0].Zahyo1.ZNum, 4);
    }
}

TEST(GirderAdjust, EndsAtColumnFacesAxesOrLeaningHeads) {
    struct Case {
        const char* what;
        float endLevel;      // Z of the girder's end (350 keeps it level)
        float columnHeadX;   // X of the end column's head (600 keeps it upright)
        const char* points;  // the girder after the pass
    };
    const Case cases[] = {
        {"level", 350, 600, "(30,0,350) (570,0,350)"},
        {"sloped: to the column axes", 400, 600, "(0,0,350) (600,0,400)"},
        {"end column leaning along the girder: its head", 350, 620, "(30,0,350) (620,0,350)"},
    };
    for (const Case& c : cases) {
        ImportTables t =
            Read(std::string(kBays) + "PLM1 A 2F G1\nPLM2 A 1F C1 C1 C1\n", Steps::Slabs);
        members::Mem_Buzai& g = Named(t, "2F_Gir(RC)_1A(G1)");
        g.Zahyo1.Z(2) = c.endLevel;
        Named(t, "1F_Col(RC)_2A(C1)").Zahyo1.X(2) = c.columnHeadX;
        Slab_Kobari_Adjust(t);
        EXPECT_EQ(Points(Named(t, "2F_Gir(RC)_1A(G1)")), c.points) << c.what;
    }
}

TEST(GirderAdjust, UpperGirdersWithoutColumnsReachIntoCrossingGirders) {
    const ImportTables t =
        Read(std::string(kBays) + "PLM1 A 1F:2F G1\nPLM1 1:2 1F:2F G1\n", Steps::Adjusted);
    // Half the width of the crossing girders (40) beyond their lines; floor 1 stays.
    EXPECT_EQ(Points(Named(t, "2F_Gir(RC)_1A(G1)")), "(-20,0,350) (620,0,350)");
    EXPECT_EQ(Points(Named(t, "1F_Gir(RC)_1A(G1)")), "(0,0,0) (600,0,0)");
}

TEST(ColumnAdjust, GroundFloorFeetDownToTheGirdersAroundThem) {
    struct Case {
        float headX;      // X of the head of the column at 3A (1200 keeps it upright)
        const char* col;  // the column at 3A after the pass
    };
    // A vertical column goes down to the bottom of the girders ending at its node, a leaning
    // one only to their top.
    for (const Case& c :
         {Case{1200, "(1200,0,-80) (1200,0,350)"}, Case{1300, "(1200,0,0) (1300,0,350)"}}) {
        ImportTables t = Read(std::string(kBays) +
                                  "PLM1 A 1F G1 =\nPLM1 1 1F G1 G1\n"
                                  "PLM2 A 1F C1 C1 C1\n",
                              Steps::Slabs);
        Named(t, "1F_Col(RC)_3A(C1)").Zahyo1.X(2) = c.headX;
        Slab_Kobari_Adjust(t);
        EXPECT_EQ(Points(Named(t, "1F_Col(RC)_3A(C1)")), c.col);
        // Girders starting in both directions: their bottoms; one passing through: its top.
        EXPECT_EQ(Named(t, "1F_Col(RC)_1A(C1)").Zahyo1.Z(1), -80);
        EXPECT_EQ(Named(t, "1F_Col(RC)_2A(C1)").Zahyo1.Z(1), 0);
    }
}

// ---- Walls and braces -------------------------------------------------------------------------

constexpr const char* kWalls =
    "WME3 OP1 * 17-90-200-0-0 7-1-1-1-1\n"
    "WMD1 W15 15 * * * * * * *\n"
    "BMD2 V2 2L#21 V-1 50-60 * * * *\n";

TEST(WallAdjust, FootCarriedDownThroughContinuedFloors) {
    const ImportTables t =
        Read("SHA1 3 3 4\nSHA2 X A:C Y 1:3 Z 1F 2F 3F RF\nSHA3 X 2*600 Y 2*500 Z 3*350\n" +
                 std::string(kWalls) + "PLM3 A 1F:2F ||\nPLM3 A 3F W15\n",
             Steps::Adjusted);
    const members::Mem_Buzai& w = Named(t, "3F_Wal(耐震)_1A(W15)");
    EXPECT_EQ(w.Kai1, 1);
    EXPECT_EQ(Points(w), "(0,0,0) (0,0,1050) (600,0,0) (600,0,1050)");
}

TEST(WallAdjust, HeadCutToTheGirderBottomButNeverBelowTheFoot) {
    struct Case {
        const char* input;
        const char* points;
    };
    const Case cases[] = {
        {"PLM1 A 2F G1\n", "(0,0,0) (0,0,270) (600,0,0) (600,0,270)"},
        // The girder above sinks below the girder below: the head stands 1 above the foot.
        {"PLM1 A 1F:2F G1\nPLM7 2F A 1:2 300\n", "(0,0,0) (0,0,1) (600,0,0) (600,0,1)"},
    };
    for (const Case& c : cases) {
        const ImportTables t =
            Read(std::string(kBays) + kWalls + c.input + "PLM3 A 1F W15\n", Steps::Adjusted);
        EXPECT_EQ(Points(Named(t, "1F_Wal(耐震)_1A(W15)")), c.points) << c.input;
    }
}

TEST(WallAdjust, OpeningDefinitionBecomesTheOpeningList) {
    const ImportTables t =
        Read(std::string(kBays) + kWalls + "PLM1 A 2F G1\nPLM3 A 1F W15\nPLM5 A 1F OP1\n",
             Steps::Adjusted);
    const members::Mem_Buzai& w = Named(t, "1F_Wal(耐震)_1A(W15)");
    // Kind 17 gives two openings, one at each end; kind 7 is no kind and gives zeros.
    ASSERT_EQ(w.KaikoNum, 3);
    Lines got;
    for (int i = 1; i <= w.KaikoNum; ++i) {
        const members::Mem_Kaiko& k = w.Kaiko(i);
        got.push_back(Num(k.Haba) + " " + Num(k.Takasa) + " " + Num(k.Dx) + " " + Num(k.Dy) + " " +
                      Num(k.TopTakasa));
    }
    EXPECT_EQ(got, (Lines{"90 270 0 0 270", "200 270 400 0 270", "0 0 0 0 0"}));
}

TEST(BraceAdjust, SteelBuildingBraceEndsTakeTheGirderLevel) {
    struct Case {
        const char* input;
        float start, end;  // Z of points 1 and 3 after the pass
    };
    const Case cases[] = {
        // No girder meets the nodes: the ends keep their levels.
        {"", 0, 0},
        {"PLM1 A 1F G1 G1\nPLM7 1F A 1:3 25\n", -25, -25},
    };
    for (const Case& c : cases) {
        const ImportTables t = Read(std::string("BASB 2\n") + kBays + kWalls + c.input +
                                        "PLM2 A 1F C1 C1 C1\nPLM3 A 1F V2\n",
                                    Steps::Adjusted);
        const members::Mem_Buzai& b = Named(t, "1F_Brc_1A(V2)");
        ASSERT_EQ(b.BraceZaiNo, 0);
        EXPECT_EQ(b.Zahyo1.Z(1), c.start) << c.input;
        EXPECT_EQ(b.Zahyo1.Z(3), c.end) << c.input;
    }
}

// The wall or brace `name` read to the slab step, changed by `tweak`, then adjusted.
template <class Tweak>
ImportTables AdjustedWith(const std::string& input, Tweak tweak) {
    ImportTables t = Read(input, Steps::Slabs);
    tweak(t);
    Slab_Kobari_Adjust(t);
    return t;
}

struct XY {
    float x, y;
};

void ExpectPlan(const members::Mem_Buzai& m, const std::vector<XY>& points, const char* what) {
    ASSERT_EQ(m.Zahyo1.Num, static_cast<int>(points.size())) << what;
    for (int i = 1; i <= m.Zahyo1.Num; ++i) {
        EXPECT_NEAR(m.Zahyo1.X(i), points[i - 1].x, 1e-3) << what << " point " << i;
        EXPECT_NEAR(m.Zahyo1.Y(i), points[i - 1].y, 1e-3) << what << " point " << i;
    }
}

TEST(WallAdjust, EndsStopAtTheColumnFaces) {
    const char* kWall = "1F_Wal(耐震)_1A(W15)";
    struct Case {
        const char* what;
        const char* input;
        void (*tweak)(ImportTables&);
        std::vector<XY> points;
    };
    const Case cases[] = {
        {"along X", "PLM2 A 1F C1 C1 C1\nPLM3 A 1F W15\n", [](ImportTables&) {},
         {{30, 0}, {30, 0}, {570, 0}, {570, 0}}},
        {"along Y", "PLM2 1 1F C1 C1 C1\nPLM3 1 1F W15\n", [](ImportTables&) {},
         {{0, 30}, {0, 30}, {0, 470}, {0, 470}}},
        // The start column leans 60 over its height: its faces stand |30 / cos t| from its axis
        // at the foot and at the wall's head level.
        {"leaning start column", "PLM2 A 1F C1 C1 C1\nPLM3 A 1F W15\n",
         [](ImportTables& t) { Named(t, "1F_Col(RC)_1A(C1)").Zahyo1.X(2) = 60; },
         {{30.4376f, 0}, {90.4376f, 0}, {570, 0}, {570, 0}}},
        // The far end stands on the near side of the start column's face: no cut at the start.
        {"far end inside the start face", "PLM2 A 1F C1 C1 C1\nPLM3 A 1F W15\n",
         [](ImportTables& t) {
             members::Mem_Buzai& w = Named(t, "1F_Wal(耐震)_1A(W15)");
             w.Zahyo1.X(3) = w.Zahyo1.X(4) = 20;
         },
         {{0, 0}, {0, 0}, {570, 0}, {570, 0}}},
        // Oblique in plan: the ends move to the feet of the perpendiculars from the face points
        // (30, 0) and (570, 0) onto the wall's line through (0, 0) and (600, 100).
        {"oblique", "PLM2 A 1F C1 C1 C1\nPLM3 A 1F W15\n",
         [](ImportTables& t) {
             members::Mem_Buzai& w = Named(t, "1F_Wal(耐震)_1A(W15)");
             w.Zahyo1.Y(3) = w.Zahyo1.Y(4) = 100;
         },
         {{29.1892f, 4.86486f}, {29.1892f, 4.86486f}, {554.595f, 92.4324f},
          {554.595f, 92.4324f}}},
        // Both ends on one plan point: dx = 0, so the Y values are cut.
        {"ends on one plan point", "PLM2 A 1F C1 C1 C1\nPLM3 A 1F W15\n",
         [](ImportTables& t) {
             members::Mem_Buzai& w = Named(t, "1F_Wal(耐震)_1A(W15)");
             for (int i = 1; i <= 4; ++i) w.Zahyo1.X(i) = 0, w.Zahyo1.Y(i) = 100;
         },
         {{0, 30}, {0, 30}, {0, 100}, {0, 100}}},
        {"no columns", "PLM3 A 1F W15\n", [](ImportTables&) {},
         {{0, 0}, {0, 0}, {600, 0}, {600, 0}}},
    };
    for (const Case& c : cases) {
        const ImportTables t = AdjustedWith(std::string(kBays) + kWalls + c.input, c.tweak);
        ExpectPlan(Named(t, kWall), c.points, c.what);
    }
}

TEST(WallAdjust, FeetCutToTheGirderTopOnTheirSideOfTheNode) {
    struct Case {
        const char* girders;
        const char* points;
    };
    const Case cases[] = {
        // A girder over the first span only: the foot at node 1 takes its top; node 2 has no
        // girder on its + side, node 3 (the last foot) none on its - side.
        {"PLM1 A 1F G1\nPLM7 1F A 1:2 25\n",
         "(0,0,-25) (0,0,350) (600,0,0) (600,0,350) (1200,0,0) (1200,0,350)"},
        {"PLM1 A 1F G1 G1\nPLM7 1F A 1:3 25\n",
         "(0,0,-25) (0,0,350) (600,0,-25) (600,0,350) (1200,0,-25) (1200,0,350)"},
    };
    for (const Case& c : cases) {
        const ImportTables t =
            Read(std::string(kBays) + kWalls + c.girders + "PLM3 A 1F W15 =\n", Steps::Adjusted);
        EXPECT_EQ(Points(Named(t, "1F_Wal(耐震)_1A(W15)")), c.points) << c.girders;
    }
}

TEST(BraceAdjust, FootCarriedDownTakesTheNodeLevelOrWithAShapeTheFloorLevel) {
    const std::string input =
        "SHA1 3 3 4\nSHA2 X A:C Y 1:3 Z 1F 2F 3F RF\nSHA3 X 2*600 Y 2*500 Z 3*350\n" +
        std::string(kWalls) + "PLM3 A 1F:2F ||\nPLM3 A 3F V2\n";
    for (const int16_t shape : {0, 1}) {
        const ImportTables t = AdjustedWith(input, [&](ImportTables& tt) {
            tt.ImpNode.get(1, 1, 1)->Lvl = -7;
            tt.ImpNode.get(1, 1, 2)->Lvl = -9;
            Named(tt, "3F_Brc_1A(V2)").BraceZaiNo = shape;
        });
        const members::Mem_Buzai& b = Named(t, "3F_Brc_1A(V2)");
        EXPECT_EQ(b.Kai1, 1) << shape;
        EXPECT_FLOAT_EQ(b.Zahyo1.Z(1), shape ? 0 : -7) << shape;
        EXPECT_FLOAT_EQ(b.Zahyo1.Z(3), shape ? 0 : -9) << shape;
        EXPECT_FLOAT_EQ(b.Zahyo1.X(3), 600) << shape;
        EXPECT_FLOAT_EQ(b.Zahyo1.Z(2), 1050) << shape;  // the head stays
    }
}

TEST(BraceAdjust, SteelBuildingBraceEndsByPatternGirderAndColumnList) {
    constexpr float kKeep = 1e9f;  // the end keeps the level it was placed at
    struct Case {
        const char* what;
        const char* pattern;
        int columnState, girderState;
        const char* cme3Field2;  // nullptr: the column's material is in no CME3 entry
        float start, end;
    };
    const Case cases[] = {
        {"X, concrete columns", "X", members::KozoRC, members::KozoRC, nullptr, kKeep, kKeep},
        {"X, steel columns", "X", members::KozoS, members::KozoRC, nullptr, -25, -25},
        {"Z drops the end", "Z", members::KozoS, members::KozoRC, nullptr, -25, kKeep},
        {"N drops the start", "N", members::KozoS, members::KozoRC, nullptr, kKeep, -25},
        {"steel girder, columns not listed", "K", members::KozoS, members::KozoS, nullptr, kKeep,
         kKeep},
        {"steel girder, columns listed", "K", members::KozoS, members::KozoS, "XX1", -25, -25},
        {"steel girder, other pattern", "V", members::KozoS, members::KozoS, "XX1", kKeep, kKeep},
        {"SRC girder", "V", members::KozoRC, members::KozoSRC, nullptr, kKeep, kKeep},
        // A "BK" base plate adds the first entry of part 3 of field 7 (the brace runs in X).
        {"base plate", "V", members::KozoRC, members::KozoRC, "BK1", -10, -10},
    };
    const std::string input = std::string("BASB 2\n") + kBays + kWalls +
                              "PLM1 A 1F G1 G1\nPLM7 1F A 1:3 25\n"
                              "PLM2 A 1F C1 C1 C1\nPLM3 A 1F V2\n";
    const ImportTables placed = Read(input, Steps::Slabs);
    const members::Mem_Buzai& before = Named(placed, "1F_Brc_1A(V2)");
    for (const Case& c : cases) {
        const ImportTables t = AdjustedWith(input, [&](ImportTables& tt) {
            members::Mem_Buzai& b = Named(tt, "1F_Brc_1A(V2)");
            tt.BraceDanmen.rows[b.DanmenNo].Pattern = c.pattern;
            members::Mem_HashiraDanmen& cs =
                tt.HashiraDanmen.rows[Named(tt, "1F_Col(RC)_1A(C1)").DanmenNo];
            cs.Kozo = static_cast<uint8_t>(c.columnState);
            cs.Name2 = "CZ";
            tt.HariDanmen.rows[tt.ImpBuzai[tt.NodeHariX.at(1, 1, 1) - 1].DanmenNo].Kozo =
                static_cast<uint8_t>(c.girderState);
            if (c.cme3Field2) tt.Cme3List.push_back({"CZ", c.cme3Field2, " A/B/15-25 "});
        });
        const members::Mem_Buzai& b = Named(t, "1F_Brc_1A(V2)");
        EXPECT_FLOAT_EQ(b.Zahyo1.Z(1), c.start == kKeep ? before.Zahyo1.Z(1) : c.start) << c.what;
        EXPECT_FLOAT_EQ(b.Zahyo1.Z(3), c.end == kKeep ? before.Zahyo1.Z(3) : c.end) << c.what;
    }
    EXPECT_NE(before.Zahyo1.Z(1), -25);  // the kept levels differ from the girder level
}

TEST(WallAdjust, OpeningKindsAreLaidOutAlongTheCutWall) {
    // Sizes A 100, W 80, S 50, V 120 for each kind. The wall is cut to the column faces (insets
    // e1 = e2 = 30, Lb = Lm = 540) and to the girder bottom above (H = 270).
    std::string def = "WME3 OP2 *";
    const int kinds[] = {1, 2, 3, 4, 5, 6, 11, 12, 15, 21, 22, 23, 24};
    for (int k : kinds) def += " " + std::to_string(k) + "-100-80-50-120";
    const ImportTables t = Read(std::string(kBays) + kWalls + def +
                                    "\nPLM1 A 2F G1\nPLM2 A 1F C1 C1 C1\nPLM3 A 1F W15\n"
                                    "PLM5 A 1F OP2\n",
                                Steps::Adjusted);
    const members::Mem_Buzai& w = Named(t, "1F_Wal(耐震)_1A(W15)");
    ASSERT_EQ(Points(w), "(30,0,0) (30,0,270) (570,0,0) (570,0,270)");
    // Haba, Takasa, DX, DY, TopZ per kind.
    const Lines expected = {
        "80 120 70 0 170",    // 1: from the start, a = A - e1
        "80 120 390 0 170",   // 2: from the end, a = A - e2
        "80 100 70 0 150",    // 3: up to the head
        "80 100 390 0 150",   // 4
        "420 120 70 0 170",   // 5: between a from the start and b = W - e2 from the end
        "420 100 70 0 150",   // 6
        "80 120 100 0 170",   // 11: without insets
        "80 120 360 0 170",   // 12
        "360 120 100 0 170",  // 15
        "80 120 130 0 170",   // 21: A before the middle
        "80 120 330 0 170",   // 22: A after the middle
        "80 100 130 0 150",   // 23
        "80 100 330 0 150",   // 24
    };
    ASSERT_EQ(w.KaikoNum, static_cast<int>(expected.size()));
    Lines got;
    for (int i = 1; i <= w.KaikoNum; ++i) {
        const members::Mem_Kaiko& k = w.Kaiko(i);
        got.push_back(Num(k.Haba) + " " + Num(k.Takasa) + " " + Num(k.Dx) + " " + Num(k.Dy) + " " +
                      Num(k.TopTakasa));
    }
    EXPECT_EQ(got, expected);
}

}  // namespace
