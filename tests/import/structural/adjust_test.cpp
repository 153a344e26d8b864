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

}  // namespace
