/*
 * Runs short input texts through the reader and compares the slabs, small beams and braces it
 * makes, written as lines of kind, name and points. The first tests trace floor panels into slab
 * outlines, the next hand outlines directly to the slab makers, and the rest cover slab records,
 * cantilever slabs and corner slabs. Many cases read the input first, then move nodes or members
 * in the tables and only then call the step under test, so that order matters. The later steps
 * depend on earlier results: slabs follow the girders, columns and node positions already in the
 * tables.
 */
#include "import/structural/slabs.h"

#include <gtest/gtest.h>

#include "input_fixture.h"

using namespace plenova::import::structural;
using namespace plenova::import::structural::testing;
namespace members = plenova::import::members;

namespace {

using Lines = std::vector<std::string>;

// Tx axes 1..3 600 apart, Ty axes A..C 500 apart, floors 1F (0) and 2F (350).
constexpr const char* kBays =
    "SHA1 3 3 2\n"
    "SHA2 X A:C Y 1:3 Z 1F 2F\n"
    "SHA3 X 2*600 Y 2*500 Z 350\n"
    "GMD2 1F:2F G1 * BD-40*80\n"
    "ALD3 S1 15\n"
    "SMD1 B1 BD-30*50 * * * *\n";

// Bunrui counts from 1 and indexes ImpBunrui at Bunrui - 1. A number outside the list gives an
// empty text, so a member without a category can be compared without reading past the end.
std::string Category(const ImportTables& t, const members::Mem_Buzai& m) {
    return m.Bunrui >= 1 && m.Bunrui <= static_cast<int>(t.ImpBunrui.size())
               ? t.ImpBunrui[m.Bunrui - 1]
               : "";
}

// ---- Slab-area tracing ------------------------------------------------------------------------

TEST(SlabTracing, PanelsWithoutAGirderBetweenThemBecomeOneSlab) {
    // "* G1" on axis 2 leaves the span between A and B without a girder, so the two panels there
    // join, while the girder between B and C keeps the upper two apart. The joined outline has
    // four corners: the node at (600,0) lies on a straight edge and is not kept.
    const ImportTables t = Read(std::string(kBays) +
                                    "PLM1 A:C 2F G1 G1\n"
                                    "PLM1 1 2F G1 G1\nPLM1 2 2F * G1\nPLM1 3 2F G1 G1\n"
                                    "PLS1 2F 1:3 S1 S1\n",
                                Steps::Slabs);
    EXPECT_EQ(
        Members(t, {members::KindSlab}),
        (Lines{"4 2F_Slb_1A(S1) (0,0,350) (1200,0,350) (1200,500,350) (0,500,350)",
               "4 2F_Slb_1B(S1) (0,500,350) (600,500,350) (600,1000,350) (0,1000,350)",
               "4 2F_Slb_2B(S1) (600,500,350) (1200,500,350) (1200,1000,350) (600,1000,350)"}));
    // The three slabs are the last members, so the joined one stands third from the end.
    const members::Mem_Buzai& merged = t.ImpBuzai[t.ImpBuzai.size() - 3];
    EXPECT_EQ(Category(t, merged), "スラブ");
    // The joined slab reaches from Tx axis 1 to 3 but only from Ty axis 1 to 2, so its indexes
    // span the whole outline and not its first panel.
    EXPECT_EQ(merged.TxNo, (std::array<int16_t, 2>{1, 3}));
    EXPECT_EQ(merged.TyNo, (std::array<int16_t, 2>{1, 2}));
}

TEST(SlabTracing, LShapedFloorIsWalkedAlongBoundaryMarks) {
    // Girders only on the outline of three coded panels; the fourth panel has no slab, and no
    // girder separates it from its coded neighbours.
    const ImportTables t = Read(std::string(kBays) +
                                    "PLM1 A 2F G1 G1\nPLM1 C 2F G1 *\n"
                                    "PLM1 1 2F G1 G1\nPLM1 3 2F G1 *\n"
                                    "PLS1 2F 1:3 S1 S1\nPLS1 2F 2:3 S1 *\n",
                                Steps::Slabs);
    // The tracer writes "D" on panel edges where a slab ends without a girder. These two marks lie
    // below and to the left of the empty upper right panel; without them the walk would have
    // nothing to follow from (1200,500) to (600,1000).
    EXPECT_EQ(t.SpanHariX.at(2, 2, 2), "D");
    EXPECT_EQ(t.SpanHariY.at(2, 2, 2), "D");
    EXPECT_EQ(Members(t, {members::KindSlab}),
              (Lines{"4 2F_Slb_1A(S1) (0,0,350) (1200,0,350) (1200,500,350) (600,500,350) "
                     "(600,1000,350) (0,1000,350)"}));
    const members::Mem_Buzai& slab = t.ImpBuzai.back();
    // The indexes give the box around the L, axes 1 to 3 both ways, although the corner node at
    // (1200,1000) is not part of the outline.
    EXPECT_EQ(slab.TxNo, (std::array<int16_t, 2>{1, 3}));
    EXPECT_EQ(slab.TyNo, (std::array<int16_t, 2>{1, 3}));
}

TEST(SlabTracing, OpeningAtTheEdgeNotchesTheSlab) {
    // The girder on axis C also runs across the middle panel, which has no slab. The outline must
    // still turn down at x = 1200, follow the panel's lower edge at y = 500 and come up again at x
    // = 600, so the girder beyond the gap is not taken as the slab's edge.
    const ImportTables t = Read(
        "SHA1 3 4 2\nSHA2 X A:C Y 1:4 Z 1F 2F\nSHA3 X 3*600 Y 2*500 Z 350\n"
        "GMD2 1F:2F G1 * BD-40*80\nALD3 S1 15\n"
        "PLM1 A 2F G1 G1 G1\nPLM1 C 2F G1 G1 G1\nPLM1 1 2F G1 G1\nPLM1 4 2F G1 G1\n"
        "PLS1 2F 1:4 S1 S1\nPLS1 2F 2:3 S1 *\n",
        Steps::Slabs);
    EXPECT_EQ(Members(t, {members::KindSlab}),
              (Lines{"4 2F_Slb_1A(S1) (0,0,350) (1800,0,350) (1800,1000,350) (1200,1000,350) "
                     "(1200,500,350) (600,500,350) (600,1000,350) (0,1000,350)"}));
}

TEST(SlabTracing, LonePanelIsEnclosedByMarksAndBaseFloorIsNeverTraced) {
    // The reading stops before tracing here, which leaves room to place marks by hand before
    // Slab_TraceAreas is called.
    ImportTables t = Read(std::string(kBays) + "PLS1 2F 1:2 S1\nPLS1 BASE 1:3 S1 S1\n");
    // Marks that end in the open go, and so do the marks left open by that.
    t.SpanHariX.set(2, 3, 1, "D");
    t.SpanHariX.set(2, 3, 2, "D");
    Slab_TraceAreas(t);
    // Neither mark on axis C borders a closed area. Removing one leaves the other with a loose
    // end, so the removal has to be repeated until no loose mark remains.
    EXPECT_EQ(t.SpanHariX.at(2, 3, 1), "");
    EXPECT_EQ(t.SpanHariX.at(2, 3, 2), "");
    // Bottom, right, top and left edge of the single panel. The arguments are floor, Ty and Tx
    // index, so (2, 1, 2) in the Y table is the first span on Tx axis 2.
    EXPECT_EQ((Lines{t.SpanHariX.at(2, 1, 1), t.SpanHariY.at(2, 1, 2), t.SpanHariX.at(2, 2, 1),
                     t.SpanHariY.at(2, 1, 1)}),
              (Lines{"D", "D", "D", "D"}));
    // The code for the base floor is stored at floor index 0, so the missing slab there comes from
    // the tracer and not from a lost record.
    EXPECT_EQ(t.SlabCode.at(0, 1, 1), "S1");
    EXPECT_EQ(Members(t, {members::KindSlab}),
              (Lines{"4 2F_Slb_1A(S1) (0,0,350) (600,0,350) (600,500,350) (0,500,350)"}));
}

TEST(SlabTracing, LongOutlineIsWalkedToTheEnd) {
    // 51 × 2 panels less the upper-left one, girders only around them: the walk lists more
    // than 100 nodes before it reaches the notch.
    std::string names;
    // 52 axes give 51 panels across. The walk passes 52 nodes along the bottom, 2 more up the
    // right side and 50 back along the top, 104 in all, when it arrives at (100,200). The expected
    // outline keeps just six of the nodes.
    for (int i = 1; i <= 52; ++i) names += " " + std::to_string(i);
    const ImportTables t = Read("SHA1 3 52 2\nSHA2 X Y1 Y2 Y3 Y" + names +
                                    " Z 1F 2F\nSHA3 X 51*100 Y 2*100 Z 350\n"
                                    "GMD2 1F:2F G1 * BD-40*80\nALD3 S1 15\n"
                                    "PLM1 Y1 2F 51*G1\nPLM1 Y2 2F G1\nPLM1 Y3 2F * 50*G1\n"
                                    "PLM1 1 2F G1\nPLM1 2 2F * G1\nPLM1 52 2F G1 G1\n"
                                    "PLS1 2F Y1:Y2 51*S1\nPLS1 2F Y2:Y3 * 50*S1\n",
                                Steps::Slabs);
    EXPECT_EQ(Members(t, {members::KindSlab}),
              (Lines{"4 2F_Slb_1Y1(S1) (0,0,350) (5100,0,350) (5100,200,350) (100,200,350) "
                     "(100,100,350) (0,100,350)"}));
}

// A floor read up to the tracing, changed by `tweak`, then traced.
struct TraceCase {
    const char* what;
    // Appended to kBays, which already supplies axes, floors, the girder section, slab S1 and beam
    // B1.
    const char* input;  // after kBays
    // May be null, in which case the tables are traced as they were read.
    void (*tweak)(ImportTables&);
    Lines slabs;
};

// Moves the nodes of one Tx axis on floor 2 to a common X for all Ty axes. A negative gy, the
// default, leaves their Y alone. GX and GY are changed and not the axis position, because the
// outline follows these.
void MoveNodes(ImportTables& t, int tx, float gx, float gy = -1) {
    for (int ty = 1; ty <= t.TyListNum; ++ty) {
        Inp_Node* n = t.ImpNode.get(2, ty, tx);
        n->GX = gx;
        if (gy >= 0) n->GY = gy;
    }
}

TEST(SlabTracing, WalkCornersAndTheMakerChosen) {
    // The first case sets the middle nodes 0.01 before the far ones, the second exactly on them;
    // both must end with clean corners at 1200. For the three-corner cases the node at (600,500)
    // goes to (300,250), the midpoint of the line from (600,0) to (0,500), so it lies on a
    // straight edge and drops out. An "XT-1" composition with four corners is divided at half of
    // 500, giving beams and slabs at y = 250. Separate panels are reported with Tx as the outer
    // order: 1A, 1B, 2A, 2B.
    const TraceCase cases[] = {
        {"girders continued with \"=\": the node between is not listed, so the near corner "
         "is measured from the far one",
         "PLM1 A 2F G1 =\nPLM1 B 2F G1 =\nPLM1 1 2F G1\nPLM1 3 2F G1\nPLS1 2F 1:3 S1\n",
         [](ImportTables& t) { MoveNodes(t, 2, 1199.99f); },
         {"4 2F_Slb_1A(S1) (0,0,350) (1200,0,350) (1200,500,350) (0,500,350)"}},
        {"nodes on the point of the node kept before them are dropped",
         "PLM1 A 2F G1 G1\nPLM1 B 2F G1 G1\nPLM1 1 2F G1\nPLM1 3 2F G1\nPLS1 2F 1:3 S1\n",
         [](ImportTables& t) { MoveNodes(t, 2, 1200); },
         {"4 2F_Slb_1A(S1) (0,0,350) (1200,0,350) (1200,500,350) (0,500,350)"}},
        {"a panel beyond a continuous girder starts its own walk",
         "PLM1 A 2F G1 =\nPLM1 B:C 2F G1 G1\nPLM1 1:3 2F G1 G1\nPLS1 2F 1:3 S1 S1\n",
         nullptr,
         {"4 2F_Slb_1A(S1) (0,0,350) (600,0,350) (600,500,350) (0,500,350)",
          "4 2F_Slb_1B(S1) (0,500,350) (600,500,350) (600,1000,350) (0,1000,350)",
          "4 2F_Slb_2A(S1) (600,0,350) (1200,0,350) (1200,500,350) (600,500,350)",
          "4 2F_Slb_2B(S1) (600,500,350) (1200,500,350) (1200,1000,350) (600,1000,350)"}},
        {"three corners: the rectangle of the index range, through all four nodes",
         "PLM1 A:B 2F G1\nPLM1 1:2 2F G1\nPLS1 2F 1:2 S1\n",
         [](ImportTables& t) { t.ImpNode.get(2, 2, 2)->GX = 300, t.ImpNode.get(2, 2, 2)->GY = 250; },
         {"4 2F_Slb_1A(S1) (0,0,350) (600,0,350) (300,250,350) (0,500,350)"}},
        {"three corners of an \"XT\" composition make nothing",
         "SMD2 KT XT-1 S1-S1 B1 * *\nPLM1 A:B 2F G1\nPLM1 1:2 2F G1\nPLS1 2F 1:2 KT\n",
         [](ImportTables& t) { t.ImpNode.get(2, 2, 2)->GX = 300, t.ImpNode.get(2, 2, 2)->GY = 250; },
         {}},
        {"four corners of an \"XT\" composition go to the maker of any shape",
         "SMD2 KT XT-1 S1-S1 B1 * *\nPLM1 A:B 2F G1\nPLM1 1:2 2F G1\nPLS1 2F 1:2 KT\n",
         nullptr,
         {"4 2F_Slb_1A(S1) (0,0,350) (600,0,350) (600,250,350) (0,250,350)",
          "4 2F_Slb_1A(S1) (0,250,350) (600,250,350) (600,500,350) (0,500,350)"}},
    };
    for (const TraceCase& c : cases) {
        // Tracing changes the marks and adds members, so each case needs its own tables, and the
        // tweak has to come before the tracing.
        ImportTables t = Read(std::string(kBays) + c.input);
        if (c.tweak) c.tweak(t);
        Slab_TraceAreas(t);
        EXPECT_EQ(Members(t, {members::KindSlab}), c.slabs) << c.what;
    }
}

// ---- Slab and small-beam makers ---------------------------------------------------------------

constexpr const char* kCompositions =
    "SMD2 KY Y-2 S1-S1-S1 B1-B1 * *\n"
    "SMD2 KYS Y-2 S1-S1-S1 B1-B1 150-300 *\n"
    "SMD2 KX X-2 S1-S1-S1 B1-B1 * *\n"
    "SMD2 KXY1 XY-1 S1 B1 * *\n"
    "SMD2 KXY12 XY-1-2 S1 B1 * *\n"
    "SMD2 S1 Y-1 S1-S1 B1 * *\n"
    "SMD2 N1 X-1 N2-S1 B1 * *\nSMD2 N2 X-1 N3-S1 B1 * *\nSMD2 N3 X-1 N4-S1 B1 * *\n"
    "SMD2 N4 X-1 N5-S1 B1 * *\nSMD2 N5 X-1 N6-S1 B1 * *\nSMD2 N6 X-1 S1-S1 B1 * *\n"
    "SMD2 KT XT-1 S1-S1 B1 * *\n"
    "SMD2 KHUGE Y-99999 S1 B1 * *\nSMD2 KTHUGE XT-99999 S1 B1 * *\n";

// Corners run counter-clockwise from the origin. The last two arguments of add are the Tx and Ty
// index of the corner's node, so corner 2 belongs to (2,1) and corner 4 to (1,2); the spacing
// tests shift exactly these nodes.
SlabArea Rectangle(float w, float h) {
    SlabArea a;
    a.add(0, 0, 0, 1, 1);
    a.add(w, 0, 0, 2, 1);
    a.add(w, h, 0, 2, 2);
    a.add(0, h, 0, 1, 2);
    return a;
}

TEST(SlabMakers, CompositionsDivideTheAreaBySmallBeams) {
    struct Case {
        const char* code;
        float w, h;
        Lines beams;
        std::size_t slabs;
    };
    // For n beams the side is divided into n + 1 parts: "Y-2" on 600 gives beams at 200 and 400,
    // running in Y. "X-2" on 100 steps by 33, hence 33 and 66. With the list 150-300 the second
    // beam stands at 150 + 300 = 450. "XY-1-2" combines one X beam with two Y beams, giving 2
    // times 3 slabs. In the chain starting at N1 the compositions N1 to N5 each add one beam and
    // one S1 slab, and N6 adds nothing, so five of both are expected.
    const Case cases[] = {
        {"KY",
         600,
         400,
         {"3 1F_Bem(RC)_1A(B1) (200,0,0) (200,400,0)", "3 1F_Bem(RC)_1A(B1) (400,0,0) (400,400,0)"},
         3},
        // Spacings from the previous beam, not measured from the axis here.
        {"KYS",
         600,
         400,
         {"3 1F_Bem(RC)_1A(B1) (150,0,0) (150,400,0)", "3 1F_Bem(RC)_1A(B1) (450,0,0) (450,400,0)"},
         3},
        // Steps are rounded down each time.
        {"KX",
         100,
         100,
         {"3 1F_Bem(RC)_1A(B1) (0,33,0) (100,33,0)", "3 1F_Bem(RC)_1A(B1) (0,66,0) (100,66,0)"},
         3},
        {"KXY1",
         600,
         400,
         {"3 1F_Bem(RC)_1A(B1) (0,200,0) (600,200,0)", "3 1F_Bem(RC)_1A(B1) (300,0,0) (300,400,0)"},
         4},
        {"KXY12",
         600,
         400,
         {"3 1F_Bem(RC)_1A(B1) (0,200,0) (600,200,0)", "3 1F_Bem(RC)_1A(B1) (200,0,0) (200,400,0)",
          "3 1F_Bem(RC)_1A(B1) (400,0,0) (400,400,0)"},
         6},
        // A slab section of the same name as a composition: one slab.
        {"S1", 600, 400, {}, 1},
        // Nested compositions: the composition at the fifth level is ignored.
        {"N1", 600, 600, Lines(5, ""), 5},
        {"UNKNOWN", 600, 400, {}, 0},
        // More beams than centimetres across: the division is refused.
        {"KHUGE", 600, 400, {}, 0},
    };
    for (const Case& c : cases) {
        ImportTables t = Read(std::string(kBays) + kCompositions);
        SlabArea area = Rectangle(c.w, c.h);
        SlabMakeArgs a;
        a.SlabCat = Category_GetNo(t, "スラブ");
        a.BeamCat = Category_GetNo(t, "小梁");
        a.Code = c.code;
        a.Tx = a.Ty = a.Kai = 1;
        Slab_Make(t, area, a);
        const Lines beams = Members(t, {members::KindBeam});
        // The five expected texts for N1 are blank placeholders; only their number is compared.
        if (c.code == std::string("N1"))
            EXPECT_EQ(beams.size(), c.beams.size()) << c.code;
        else
            EXPECT_EQ(beams, c.beams) << c.code;
        EXPECT_EQ(Members(t, {members::KindSlab}).size(), c.slabs) << c.code;
    }
}

TEST(SlabMakers, SubAreasFollowTheBeams) {
    ImportTables t = Read(std::string(kBays) + kCompositions);
    SlabArea area = Rectangle(100, 100);
    SlabMakeArgs a;
    a.Code = "KX";
    a.Tx = a.Ty = a.Kai = 1;
    Slab_Make(t, area, a);
    // The first two strips are 33 high and the last takes the remaining 34, because the beam
    // positions are rounded down. These sub-areas list their corners clockwise, unlike an
    // undivided slab, so code that reads slab outlines must not count on one direction.
    EXPECT_EQ(Members(t, {members::KindSlab}),
              (Lines{"4 1F_Slb_1A(S1) (0,0,0) (0,33,0) (100,33,0) (100,0,0)",
                     "4 1F_Slb_1A(S1) (0,33,0) (0,66,0) (100,66,0) (100,33,0)",
                     "4 1F_Slb_1A(S1) (0,66,0) (0,100,0) (100,100,0) (100,66,0)"}));
}

TEST(SlabMakers, ClockwiseCornersAreTurnedAndSlabKeepsItsNodes) {
    ImportTables t = Read(std::string(kBays) + kCompositions);
    // The corners are listed clockwise, and the slab is expected counter-clockwise from the same
    // first point. Turning the list around corner 1 swaps corners 2 and 4 but leaves corner 3 in
    // place, so the diagonal nodes taken for the indexes are the same before and after.
    SlabArea area;
    area.add(0, 0, 5, 1, 1);
    area.add(0, 400, 5, 1, 2);
    area.add(600, 400, 5, 3, 2);
    area.add(600, 0, 5, 3, 1);
    SlabMakeArgs a;
    a.Code = "S1";
    a.Tx = a.Ty = a.Kai = 1;
    Slab_Make(t, area, a);
    EXPECT_EQ(Members(t), (Lines{"4 1F_Slb_1A(S1) (0,0,5) (600,0,5) (600,400,5) (0,400,5)"}));
    // The node indexes keep their order: corners 1 and 3 of the caller's list.
    EXPECT_EQ(t.ImpBuzai[0].TxNo, (std::array<int16_t, 2>{1, 3}));
    // Corner 3 belongs to node (3,2), so the second Ty index is 2 while the second Tx index is 3.
    EXPECT_EQ(t.ImpBuzai[0].TyNo, (std::array<int16_t, 2>{1, 2}));
}

TEST(SlabMakers, BeamOfThirtyDividesTheAreaWithoutAMember) {
    ImportTables t = Read(std::string(kBays) + kCompositions);
    // The X beam at half height would be 30 long. That is too short for a member, yet the area is
    // still divided at y = 50 and both slabs are made.
    SlabArea area = Rectangle(30, 100);
    SlabMakeArgs a;
    a.Code = "KT";
    a.Tx = a.Ty = a.Kai = 1;
    Slab_Make_T(t, area, a);
    EXPECT_TRUE(Members(t, {members::KindBeam}).empty());
    EXPECT_EQ(Members(t, {members::KindSlab}),
              (Lines{"4 1F_Slb_1A(S1) (0,0,0) (30,0,0) (30,50,0) (0,50,0)",
                     "4 1F_Slb_1A(S1) (0,50,0) (30,50,0) (30,100,0) (0,100,0)"}));
}

TEST(SlabMakers, AbsurdBeamCountOfAnyAreaIsRefused) {
    ImportTables t = Read(std::string(kBays) + kCompositions);
    SlabArea area = Rectangle(600, 400);
    SlabMakeArgs a;
    a.Code = "KTHUGE";
    a.Tx = a.Ty = a.Kai = 1;
    // The refusal leaves nothing at all: neither beams nor an undivided slab in their place.
    Slab_Make_T(t, area, a);
    EXPECT_TRUE(t.ImpBuzai.empty());
}

TEST(SlabMakers, BeamLineThroughANotchBridgesIt) {
    ImportTables t = Read(std::string(kBays) + kCompositions);
    // A U-shaped area open at the top: the line at half height crosses both legs and the notch.
    SlabArea area;
    // Each corner gets node (1,1), since this case compares points and names and not indexes.
    for (auto [x, y] : {std::pair{0, 0},
                        {900, 0},
                        {900, 600},
                        {600, 600},
                        {600, 200},
                        {300, 200},
                        {300, 600},
                        {0, 600}})
        area.add(static_cast<float>(x), static_cast<float>(y), 0, 1, 1);
    SlabMakeArgs a;
    a.Code = "KT";
    a.Tx = a.Ty = a.Kai = 1;
    Slab_Make_T(t, area, a);
    // The bottom of the notch is at y = 200 and the line at 600 / 2 = 300, so the line leaves the
    // area between x = 300 and x = 600. One member from end to end is expected, not one for each
    // leg.
    EXPECT_EQ(Members(t, {members::KindBeam}),
              (Lines{"3 1F_Bem(RC)_1A(B1) (0,300,0) (900,300,0)"}));
    // Below the line lies one connected piece and above it the tops of the two legs, yet two slabs
    // are expected.
    EXPECT_EQ(Members(t, {members::KindSlab}).size(), 2u);
}

// "kind name points [tx1 ty1 tx2 ty2]" of the members of a kind, with their node indexes.
Lines WithNodes(const ImportTables& t, int kind) {
    // TxNo and TyNo are separate arrays of start and end. Printing them interleaved puts each
    // node's pair together, so "[1 1 1 2]" reads as from node (1,1) to node (1,2).
    Lines out;
    for (const members::Mem_Buzai& m : t.ImpBuzai)
        if (m.Syu == kind)
            out.push_back(std::to_string(m.Syu) + " " + m.Name + " " + Points(m) + " [" +
                          std::to_string(m.TxNo[0]) + " " + std::to_string(m.TyNo[0]) + " " +
                          std::to_string(m.TxNo[1]) + " " + std::to_string(m.TyNo[1]) + "]");
    return out;
}

// KYM gives one spacing list, which then serves both sides. KY2 gives a list for each side, so its
// beams may run at a slant. KXM does the same for a single X beam.
constexpr const char* kSpacings =
    "SMD2 KYM Y-2 S1-S1-S1 B1-B1 150-300 *\n"
    "SMD2 KY2 Y-2 S1-S1-S1 B1-B1 150-300 100-200\n"
    "SMD2 KXM X-1 S1-S1 B1 100 80\n";

TEST(SlabMakers, SpacingListsPerSideMeasuredFromTheAxisOnRequest) {
    struct Case {
        const char* code;
        // Copied to SlabMakeArgs::Measure. When it is false the offsets below must have no
        // influence on the beams.
        bool measure;
        // Member position minus axis position at the nodes of corners 1, 2 and 4.
        float off1, off2, off4;
        Lines beams;
    };
    // With measuring on, the offset is taken from the first distance and later beams follow from
    // there: KYM with an offset of 20 gives 150 - 20 = 130 and 130 + 300 = 430. In KY2 side 2 has
    // its own offset of 10, hence 100 - 10 = 90 and 90 + 200 = 290, while side 1 stays at 150 and
    // 450. KXM gives 100 - 5 = 95 on the left and 80 - 7 = 73 on the right.
    const Case cases[] = {
        // Pattern Y: the first distance counts from the axis, GX - X of corner 1's node.
        {"KYM",
         true,
         20,
         0,
         0,
         {"3 1F_Bem(RC)_1A(B1) (130,0,0) (130,400,0) [1 1 1 2]",
          "3 1F_Bem(RC)_1A(B1) (430,0,0) (430,400,0) [1 1 1 2]"}},
        {"KYM",
         false,
         20,
         0,
         0,
         {"3 1F_Bem(RC)_1A(B1) (150,0,0) (150,400,0) [1 1 1 2]",
          "3 1F_Bem(RC)_1A(B1) (450,0,0) (450,400,0) [1 1 1 2]"}},
        // Side 2 (corner 4 to corner 3) has its own list, reduced at corner 4's node.
        {"KY2",
         false,
         20,
         0,
         10,
         {"3 1F_Bem(RC)_1A(B1) (150,0,0) (100,400,0) [1 1 1 2]",
          "3 1F_Bem(RC)_1A(B1) (450,0,0) (300,400,0) [1 1 1 2]"}},
        {"KY2",
         true,
         0,
         0,
         10,
         {"3 1F_Bem(RC)_1A(B1) (150,0,0) (90,400,0) [1 1 1 2]",
          "3 1F_Bem(RC)_1A(B1) (450,0,0) (290,400,0) [1 1 1 2]"}},
        // Pattern X: GY - Y, side 1 from corner 1 up to corner 4, side 2 from corner 2 (its node
        // reduces the second list) up to corner 3; X beams end at the node of corner 2.
        {"KXM", true, 5, 7, 0, {"3 1F_Bem(RC)_1A(B1) (0,95,0) (600,73,0) [1 1 2 1]"}},
    };
    for (const Case& c : cases) {
        ImportTables t = Read(std::string(kBays) + kCompositions + kSpacings);
        // The second letter of the code tells the pattern. Y beams are spaced along X, so their
        // test shifts GX; for X beams it shifts GY.
        const bool y = c.code[1] == 'Y';
        auto offset = [&](int32_t tx, int32_t ty, float d) {
            Inp_Node* n = t.ImpNode.get(1, ty, tx);
            // The arguments are floor, Ty and Tx, the reverse of this lambda's own order. A failed
            // assertion leaves just the lambda, and the rest of the case goes on.
            ASSERT_NE(n, nullptr);
            (y ? n->GX : n->GY) += d;
        };
        // Nodes (1,1), (2,1) and (1,2) are the ones Rectangle gives to corners 1, 2 and 4. They
        // have to be shifted before Slab_Make reads them.
        offset(1, 1, c.off1);
        offset(2, 1, c.off2);
        offset(1, 2, c.off4);
        SlabArea area = Rectangle(600, 400);
        SlabMakeArgs a;
        a.Code = c.code;
        a.Tx = a.Ty = a.Kai = 1;
        a.Measure = c.measure;
        Slab_Make(t, area, a);
        EXPECT_EQ(WithNodes(t, members::KindBeam), c.beams) << c.code << " " << c.measure;
    }
}

TEST(SlabMakers, SubAreaSlabsTakeTheCallersNodesAndBeamsTheirSection) {
    ImportTables t = Read(std::string(kBays) + kCompositions +
                          "SMD2 KSRC Y-2 S1-S1-S1 BS-BX * *\n");
    // Entered by hand, so that the beam name finds an SRC section with a known steel depth. BX
    // stays without an entry on purpose, to show a beam whose section is unknown.
    members::Mem_HariDanmen& src = t.KobariDanmen.append();
    src.Name = "BS";
    src.Kozo = members::KozoSRC;
    src.D[1] = 60;           // middle concrete depth, cm
    src.Kozai[1].Size2 = 300;  // middle steel depth, mm
    // A caller that knows only the diagonal corners' nodes leaves corners 2 and 4 at 0.
    SlabArea area;
    // Zeros at corners 2 and 4 show where the beam's indexes come from. "[1 1 1 0]" takes the
    // second Tx index from corner 1 and the second Ty index from corner 4.
    area.add(0, 0, 100, 1, 1);
    area.add(600, 0, 100, 0, 0);
    area.add(600, 400, 100, 3, 2);
    area.add(0, 400, 100, 0, 0);
    SlabMakeArgs a;
    a.Code = "KSRC";
    // Differs from the corner nodes, so that the name, built from Tx 2 and Ty 3 as "2C", can be
    // told apart from the indexes.
    a.Tx = 2;
    a.Ty = 3;
    a.Kai = 1;
    Slab_Make(t, area, a);
    // Names use the axes the caller gives; every sub-area slab spans corners 1 and 3 of the
    // caller's nodes. An unknown beam section still makes its beam, without a tag.
    EXPECT_EQ(WithNodes(t, members::KindBeam),
              (Lines{"3 1F_Bem(SRC)_2C(BS) (200,0,100) (200,400,100) [1 1 1 0]",
                     "3 1F_Bem_2C(BX) (400,0,100) (400,400,100) [1 1 1 0]"}));
    for (const std::string& slab : WithNodes(t, members::KindSlab))
        EXPECT_NE(slab.find("1F_Slb_2C(S1)"), std::string::npos) << slab;
    for (const std::string& slab : WithNodes(t, members::KindSlab))
        EXPECT_NE(slab.find("[1 1 3 2]"), std::string::npos) << slab;
    EXPECT_EQ(WithNodes(t, members::KindSlab).size(), 3u);
    // The SRC beam's steel line lies (60 - 300 / 10) / 2 below, level; the other has none.
    const members::Mem_Buzai& b1 = t.ImpBuzai[0];
    // Stops here if the second line is missing, since its points are read next. Steel is 300 mm,
    // or 30 cm, so the line lies (60 - 30) / 2 = 15 below the beam level of 100, at 85.
    ASSERT_EQ(b1.Zahyo2.Num, 2);
    EXPECT_FLOAT_EQ(b1.Zahyo2.Z(1), 85);
    EXPECT_FLOAT_EQ(b1.Zahyo2.Z(2), 85);
    EXPECT_FLOAT_EQ(b1.Zahyo2.X(2), 200);
    // Section number 0 stands for no section, and without a section there is no steel depth from
    // which to place a second line.
    EXPECT_EQ(t.ImpBuzai[1].DanmenNo, 0);
    EXPECT_EQ(t.ImpBuzai[1].Zahyo2.Num, 0);
}

// "XT" compositions belong to Slab_Make_T and the "X", "Y" and "XY" patterns to Slab_Make. A
// caller has to choose the right maker by pattern, because the wrong one gives no sign beyond an
// empty member list.
TEST(SlabMakers, PatternsAMakerDoesNotHandleMakeNothing) {
    struct Case {
        const char* code;
        bool anyCorners;  // Slab_Make_T instead of Slab_Make
    };
    for (const Case& c : {Case{"KT", false}, Case{"KY", true}, Case{"KX", true}, Case{"KXY1", true}}) {
        ImportTables t = Read(std::string(kBays) + kCompositions);
        SlabArea area = Rectangle(600, 400);
        SlabMakeArgs a;
        a.Code = c.code;
        a.Tx = a.Ty = a.Kai = 1;
        c.anyCorners ? Slab_Make_T(t, area, a) : Slab_Make(t, area, a);
        EXPECT_TRUE(t.ImpBuzai.empty()) << c.code;
    }
}

TEST(SlabMakers, AreaOfAnyCornersSpansItsNodeBox) {
    ImportTables t = Read(std::string(kBays) + kCompositions);
    // The Tx indexes run from 1 to 3 and the Ty indexes from 2 to 3, so the slab carries "[1 2 3
    // 3]". None of the five corners has node (1,2) itself: the range is taken over all corners and
    // not from two of them.
    SlabArea area;
    area.add(0, 0, 0, 2, 2);
    area.add(600, 0, 0, 3, 2);
    area.add(600, 400, 0, 3, 3);
    area.add(300, 600, 0, 2, 3);
    area.add(0, 400, 0, 1, 3);
    SlabMakeArgs a;
    a.Code = "S1";
    a.Tx = a.Ty = a.Kai = 1;
    Slab_Make_T(t, area, a);
    EXPECT_EQ(WithNodes(t, members::KindSlab),
              (Lines{"4 1F_Slb_1A(S1) (0,0,0) (600,0,0) (600,400,0) (300,600,0) (0,400,0) "
                     "[1 2 3 3]"}));
}

TEST(SlabMakers, LinesOfAnyCornerAreaFromTheirListsAndSubAreasFromTheBottom) {
    ImportTables t = Read(std::string(kBays) + "SMD2 KTL XT-1 S1-S1 B1 100 60\n");
    // The first distances count from the member positions at the nodes of corners 1 and 4 of
    // the caller's node list (the node list is not turned with the corners).
    t.ImpNode.get(1, 1, 1)->GY += 10;
    // This is the node at Tx 2, Ty 1, which the area below gives to corner 4. The first distances
    // become 100 - 10 = 90 on the left and 60 - 5 = 55 on the right, although Measure is not set.
    t.ImpNode.get(1, 1, 2)->GY += 5;
    // A sloping area, clockwise: the maker turns it first.
    SlabArea area;
    // The area rises from 0 at y = 0 to 100 at y = 200, half a centimetre for each centimetre. The
    // beam ends at y = 90 and y = 55 therefore lie at heights 45 and 27.5.
    area.add(0, 0, 0, 1, 1);
    area.add(0, 200, 100, 1, 2);
    area.add(300, 200, 100, 2, 2);
    area.add(300, 0, 0, 2, 1);
    SlabMakeArgs a;
    a.Code = "KTL";
    a.Tx = a.Ty = a.Kai = 1;
    Slab_Make_T(t, area, a);
    // The line runs from (0, 90) to (300, 55), its ends at the heights of the edges there; an
    // X beam ends at the node of corner 2 (the area's own list, not turned).
    EXPECT_EQ(WithNodes(t, members::KindBeam),
              (Lines{"3 1F_Bem(RC)_1A(B1) (0,90,45) (300,55,27.5) [1 1 1 1]"}));
    const Lines slabs = Members(t, {members::KindSlab});
    // Looks for single points inside the lines, so the test does not depend on the corner at which
    // a sub-area starts or on its direction.
    ASSERT_EQ(slabs.size(), 2u);
    // The lower sub-area first; each corner takes the height of the area corner or beam end
    // it meets.
    for (const char* p : {"(0,0,0)", "(300,0,0)", "(300,55,27.5)", "(0,90,45)"})
        EXPECT_NE(slabs[0].find(p), std::string::npos) << slabs[0] << " " << p;
    for (const char* p : {"(0,200,100)", "(300,200,100)", "(300,55,27.5)", "(0,90,45)"})
        EXPECT_NE(slabs[1].find(p), std::string::npos) << slabs[1] << " " << p;
}

TEST(SlabMakers, SubAreasOfAnyCornerAreaTakeTheirNamesFromTheBottomUp) {
    ImportTables t = Read(std::string(kBays) +
                          "ALD3 S2 15\nALD3 S3 15\nSMD2 KP XT-2 S1-S2-S3 B1-B1 * *\n");
    // A pentagon with its lowest point in the middle: the lines at y = 133.3 and 266.7 cut off
    // a triangle at the bottom, which takes the first name.
    SlabArea area;
    // The three slab names divide the height of 400 at 133.3 and 266.7. The slanted edges end at y
    // = 200, so the lowest piece is cut off below them, the middle one holds (0,200) and the top
    // one (0,400).
    for (auto [x, y] : {std::pair{0, 200}, {300, 0}, {600, 200}, {600, 400}, {0, 400}})
        area.add(static_cast<float>(x), static_cast<float>(y), 0, 1, 1);
    SlabMakeArgs a;
    a.Code = "KP";
    a.Tx = a.Ty = a.Kai = 1;
    Slab_Make_T(t, area, a);
    const Lines slabs = Members(t, {members::KindSlab});
    ASSERT_EQ(slabs.size(), 3u);
    // The first 17 characters reach up to the opening bracket of the first point, which checks
    // kind, name and section without fixing the corner order.
    EXPECT_EQ(slabs[0].substr(0, 17), "4 1F_Slb_1A(S1) (");
    EXPECT_NE(slabs[0].find("(300,0,0)"), std::string::npos) << slabs[0];
    EXPECT_NE(slabs[1].find("(S2)"), std::string::npos) << slabs[1];
    EXPECT_NE(slabs[1].find("(0,200,0)"), std::string::npos) << slabs[1];
    EXPECT_NE(slabs[2].find("(S3)"), std::string::npos) << slabs[2];
    EXPECT_NE(slabs[2].find("(0,400,0)"), std::string::npos) << slabs[2];
}

// ---- Slab records -----------------------------------------------------------------------------

TEST(SlabRecords, PanelCodesRowByRow) {
    // In the first record the pair 1:3 names Tx axes, so S1 fills both panels of the first Ty row
    // and S2 both of the second. In the second, A:C names Ty axes and the codes run along Tx:
    // "2*S3" uses up both panels and S4 has no place. The axes X and Y of the third record do not
    // exist, so S9 must not appear.
    const ImportTables t =
        Read(std::string(kBays) + "PLS1 2F 1:3 S1 S2\nPLS1 1F A:C 2*S3 S4\nPLS1 2F X:Y S9\n");
    EXPECT_EQ(t.SlabCode.at(2, 1, 1), "S1");
    EXPECT_EQ(t.SlabCode.at(2, 1, 2), "S1");
    EXPECT_EQ(t.SlabCode.at(2, 2, 1), "S2");
    EXPECT_EQ(t.SlabCode.at(2, 2, 2), "S2");
    // A Ty pair: rows of Ty panels, codes along Tx; codes beyond the last panel address nothing.
    EXPECT_EQ(t.SlabCode.at(1, 1, 1), "S3");
    EXPECT_EQ(t.SlabCode.at(1, 2, 2), "S3");
    // The third Tx position lies past the two panels, so S4 must not have been stored there.
    EXPECT_EQ(t.SlabCode.at(1, 1, 3), "");
}

TEST(SlabRecords, TriangularCornerSlabWithTipBeam) {
    // Of the three records one makes members. "XX" is not a corner code, and the base floor gets
    // no corner slab even with a valid one.
    const ImportTables t = Read(std::string(kBays) +
                                "SMD6 K6 S1 B1\n"
                                "PLS4 2F 1:2 A:B XX K6\n"
                                "PLS4 2F A:B 1:2 RD K6\n"
                                "PLS4 BASE 1:2 A:B RD K6\n");
    // The slab has its right angle at (600,0), and the tip beam closes the side opposite, from
    // (0,0) to (600,500). The names have no axis part between the underscore and the section.
    EXPECT_EQ(Members(t), (Lines{"4 2F_Slb_(S1) (0,0,350) (600,0,350) (600,500,350)",
                                 "3 2F_Bem(RC)_(B1) (0,0,350) (600,500,350)"}));
    EXPECT_EQ(Category(t, t.ImpBuzai[0]), "片持ちスラブ");
    EXPECT_EQ(Category(t, t.ImpBuzai[1]), "先端小梁");
}

TEST(SlabRecords, HorizontalBracesPerGroupUntilABadGroup) {
    // The second record fails at its first group, as axis 9 does not exist, and its valid second
    // group is then not read either. The braces lie 10 below the floor level of 350. Their points
    // go row by row, left to right, and do not follow the outline.
    const ImportTables t = Read(std::string(kBays) +
                                "PLS5 2F 1:2 A:B V1 2:3 B:C V2\n"
                                "PLS5 2F 1:9 A:B V1 2:3 B:C V2\n");
    EXPECT_EQ(Members(t),
              (Lines{"7 2F_Brc(水平)_(V1) (0,0,340) (600,0,340) (0,500,340) (600,500,340)",
                     "7 2F_Brc(水平)_(V2) (600,500,340) (1200,500,340) (600,1000,340) "
                     "(1200,1000,340)"}));
    EXPECT_EQ(Category(t, t.ImpBuzai[0]), "水平ブレース");
}

struct CornerCase {
    const char* record;
    // Slabs and beams in the order they are made, so each floor lists its slab before its tip
    // beam.
    Lines members;
};

class TriangularCornerSlabs : public ::testing::TestWithParam<CornerCase> {};

// Tx pair A:B (0, 600), Ty pair 1:2 (0, 500), in either order.
TEST_P(TriangularCornerSlabs, CornersAndTipBeamOfEachCornerCode) {
    // K7 names a slab section and a beam section that are not defined. K9, used by one record, is
    // not defined as a slab type at all.
    const ImportTables t = Read(std::string(kBays) + "SMD6 K6 S1 B1\nSMD6 K7 SX BX\n" +
                                GetParam().record + "\n");
    EXPECT_EQ(Members(t), GetParam().members);
}

// The code names the corner with the right angle: LU is at (0,500), LD at (0,0), RU at (600,500)
// and RD at (600,0). The tip beam joins the two corners next to it, so LU and RD share one
// diagonal and LD and RU the other. The order of the two axis pairs does not matter. An unknown
// type, an unknown axis or a missing pair makes nothing, while a floor range repeats the slab on
// both floors.
INSTANTIATE_TEST_SUITE_P(
    Table, TriangularCornerSlabs,
    ::testing::Values(
        CornerCase{"PLS4 2F A:B 1:2 LU K6",
                   {"4 2F_Slb_(S1) (0,500,350) (0,0,350) (600,500,350)",
                    "3 2F_Bem(RC)_(B1) (0,0,350) (600,500,350)"}},
        CornerCase{"PLS4 2F 1:2 A:B LD K6",
                   {"4 2F_Slb_(S1) (0,500,350) (0,0,350) (600,0,350)",
                    "3 2F_Bem(RC)_(B1) (0,500,350) (600,0,350)"}},
        CornerCase{"PLS4 1F:2F A:B 1:2 RU K6",
                   {"4 1F_Slb_(S1) (0,500,0) (600,0,0) (600,500,0)",
                    "3 1F_Bem(RC)_(B1) (0,500,0) (600,0,0)",
                    "4 2F_Slb_(S1) (0,500,350) (600,0,350) (600,500,350)",
                    "3 2F_Bem(RC)_(B1) (0,500,350) (600,0,350)"}},
        // Unknown slab section: the slab all the same; unknown beam section: no tip beam.
        CornerCase{"PLS4 2F A:B 1:2 RD K7", {"4 2F_Slb_(SX) (0,0,350) (600,0,350) (600,500,350)"}},
        CornerCase{"PLS4 2F A:B 1:2 RD K9", {}}, CornerCase{"PLS4 2F A:B 1:Q RD K6", {}},
        CornerCase{"PLS4 2F A:B RD K6", {}}));

TEST(SlabRecords, CornerRecordRegistersItsCategoriesOnceItsAxesAreValid) {
    struct Case {
        const char* record;
        Lines categories;
    };
    // Shows the order of the checks. An unknown floor or axis ends the record before the
    // categories are registered; the base floor and an unknown corner code are rejected
    // afterwards, so the categories remain although no member uses them. Category numbers depend
    // on the order of registration, so moving this step would renumber later categories.
    const Case cases[] = {
        {"PLS4 BASE A:B 1:2 RD K6", {"片持ちスラブ", "先端小梁"}},
        {"PLS4 2F A:B 1:2 XX K6", {"片持ちスラブ", "先端小梁"}},
        {"PLS4 2F A:B 1:Q RD K6", {}},
        {"PLS4 9F A:B 1:2 RD K6", {}},
    };
    for (const Case& c : cases) {
        const ImportTables t = Read(std::string(kBays) + "SMD6 K6 S1 B1\n" + c.record + "\n");
        EXPECT_TRUE(t.ImpBuzai.empty()) << c.record;
        EXPECT_EQ(t.ImpBunrui, c.categories) << c.record;
    }
}

TEST(SlabRecords, BaseFloorAndRecordsOfUnknownFloors) {
    // BASE is a known floor with index 0, so PLS1 stores its codes there, even "*" as it stands.
    // 9F is unknown, and its record must leave no code behind.
    const ImportTables t = Read(std::string(kBays) +
                                "PLS1 BASE 1:2 S1 *\nPLS1 9F 1:2 S2\n"
                                "PLS5 BASE A:B 1:2 V1\nPLS5 9F A:B 1:2 V1\n");
    EXPECT_EQ(t.SlabCode.at(0, 1, 1), "S1");
    EXPECT_EQ(t.SlabCode.at(0, 2, 1), "*");
    // Checks that the code of the unknown floor did not end up on one of the real floors instead.
    for (int32_t f = 1; f <= 2; ++f) EXPECT_EQ(t.SlabCode.at(f, 1, 1), "") << f;
    EXPECT_TRUE(t.ImpBuzai.empty());
}

TEST(SlabRecords, FourthBracePointIntoTheLevelOfTheFirstThreeOnly) {
    struct Case {
        // These belong to brace points 2 and 4. Points 1 and 3 keep the floor level of 350, which
        // puts them at 340.
        float z2, z4;  // levels of nodes (B, 1) and (B, 2) on 2F
        float fourth;
    };
    // In the first case the fourth point would come to 500 - 10 = 490 and is drawn into the level
    // of the others, 340. In the second, point 2 lies at 390, so the first three are not level and
    // the fourth stays at 490.
    const Case cases[] = {
        {350, 500, 340},  // points 1 to 3 at one level: the fourth takes it
        {400, 500, 490},  // a sloped plane: the fourth keeps its own level
        {350, 350, 340},
    };
    for (const Case& c : cases) {
        // The record is left out of the text that is read and placed later by Haichi_Slab, so that
        // it sees the changed node levels.
        ImportTables t = Read(kBays);
        t.ImpNode.get(2, 1, 2)->Z = c.z2;
        t.ImpNode.get(2, 2, 2)->Z = c.z4;
        Haichi_Slab(t, "PLS5 2F A:B 1:2 V1");
        ASSERT_EQ(t.ImpBuzai.size(), 1u);
        const members::Mem_Zahyo& z = t.ImpBuzai[0].Zahyo1;
        EXPECT_EQ(z.Num, 4);
        EXPECT_FLOAT_EQ(z.Z(2), c.z2 - 10);
        EXPECT_FLOAT_EQ(z.Z(4), c.fourth) << c.z2 << " " << c.z4;
        // A brace carries no node index, unlike the slabs.
        EXPECT_EQ(t.ImpBuzai[0].TxNo[0], 0);
    }
}

// Tx axes 1..4 600 apart, Ty axes A and B, one edge girder along A on 2F.
constexpr const char* kEdge =
    "SHA1 2 4 2\nSHA2 X A B Y 1:4 Z 1F 2F\nSHA3 X 3*600 Y 800 Z 350\n"
    "GMD2 1F:2F G1 * BD-40*80\nGMD4 CG1 150 BD-30*60\nALD3 S1 15\nSMD1 B1 BD-30*50 * * * *\n"
    "SMD3 T1 S1 100 B1 * *\nSMD3 T2 S1 100 B1 * 50-200\n"
    "SMD4 R3 2 T1-T1-T1 B1-B1 *\nSMD4 R4 2 T1-T1-T1 B1-B1 150-300\n"
    "PLM1 A 2F G1 = =\n";

TEST(CantileverSlabs, EdgeSlabsCutAtCantileverGirders) {
    struct Case {
        const char* input;
        Lines slabs;
    };
    // T1 projects 100, so on side D the slab lies between y = -100 and y = 0. The cantilever
    // girder on axis 2 cuts the strip at x = 600. In T2 the list 50-200 is a start and a length,
    // giving 50 to 250. R3 divides 1800 into three parts of 600; R4 uses 150 and then 300 and
    // leaves the rest, 450 to 1800, to the last part. Side L does not fit an edge that runs in X.
    const Case cases[] = {
        {"PLS2 2F A 1:4 D T1\n",
         {"4 2F_Slb_1A(S1) (0,-100,350) (1800,-100,350) (1800,0,350) (0,0,350)"}},
        {"PLM4 2F 2 A L CG1\nPLS2 2F A 1:4 D T1\n",
         {"4 2F_Slb_1A(S1) (0,-100,350) (600,-100,350) (600,0,350) (0,0,350)",
          "4 2F_Slb_2A(S1) (600,-100,350) (1800,-100,350) (1800,0,350) (600,0,350)"}},
        // Start and length along the edge given by the slab type.
        {"PLS2 2F A 1:4 D T2\n",
         {"4 2F_Slb_1A(S1) (50,-100,350) (250,-100,350) (250,0,350) (50,0,350)"}},
        // Rows of types: equal parts, or the first parts measured from the axis.
        {"PLS2 2F A 1:4 D R3\n",
         {"4 2F_Slb_1A(S1) (0,-100,350) (600,-100,350) (600,0,350) (0,0,350)",
          "4 2F_Slb_1A(S1) (600,-100,350) (1200,-100,350) (1200,0,350) (600,0,350)",
          "4 2F_Slb_1A(S1) (1200,-100,350) (1800,-100,350) (1800,0,350) (1200,0,350)"}},
        {"PLS2 2F A 1:4 D R4\n",
         {"4 2F_Slb_1A(S1) (0,-100,350) (150,-100,350) (150,0,350) (0,0,350)",
          "4 2F_Slb_1A(S1) (150,-100,350) (450,-100,350) (450,0,350) (150,0,350)",
          "4 2F_Slb_1A(S1) (450,-100,350) (1800,-100,350) (1800,0,350) (450,0,350)"}},
        // A side that does not go with the edge axis, an axis that does not exist.
        {"PLS2 2F A 1:4 L T1\nPLS2 2F Q 1:4 D T1\n", {}},
    };
    for (const Case& c : cases) {
        const ImportTables t = Read(std::string(kEdge) + c.input);
        EXPECT_EQ(Members(t, {members::KindSlab}), c.slabs) << c.input;
    }
}

TEST(CantileverSlabs, TipAndJointBeamsAndTheRegisteredEdge) {
    const ImportTables t = Read(std::string(kEdge) + "PLS2 2F A 1:4 D R3\n");
    // Both kinds of beam have the same member kind and name, so the category is what separates
    // them.
    Lines tips, joints;
    for (const members::Mem_Buzai& m : t.ImpBuzai) {
        if (m.Syu != members::KindBeam) continue;
        (Category(t, m) == "先端小梁" ? tips : joints).push_back(m.Name + " " + Points(m));
    }
    // On side D the tip beams run from right to left, against the order of the parts.
    EXPECT_EQ(tips, (Lines{"2F_Bem(RC)_A(B1) (600,-100,350) (0,-100,350)",
                           "2F_Bem(RC)_A(B1) (1200,-100,350) (600,-100,350)",
                           "2F_Bem(RC)_A(B1) (1800,-100,350) (1200,-100,350)"}));
    // Joint beams stand between two parts and not at the outer ends, so three parts have two of
    // them, at x = 600 and x = 1200. They run from the edge outwards.
    EXPECT_EQ(joints, (Lines{"2F_Bem(RC)_A(B1) (600,0,350) (600,-100,350)",
                             "2F_Bem(RC)_A(B1) (1200,0,350) (1200,-100,350)"}));
    // The edge is registered once for the record and not once for each part. The corner slabs use
    // these entries later to choose their level.
    ASSERT_EQ(t.CantiEdgeNum, 1);
    const Inp_CantiEdge& e = t.CantiEdge[0];
    EXPECT_EQ((std::array<int, 5>{e.Kai, e.TxFrom, e.TxTo, e.TyFrom, e.TyTo}),
              (std::array<int, 5>{2, 1, 4, 1, 1}));
}

// An edge cut into several pieces: every piece adds members while the edge girder is still
// needed, so the girder must not be read from where the member list held it before. This main
// input is the whole file, as a user had it.
TEST(CantileverSlabs, PiecesAfterTheFirstKeepTheEdgeGirder) {
    // No girder or slab section is defined. The girder still supplies the line, and the beams are
    // placed even though no slab is made. The order shows how the parts are worked through: a
    // joint beam follows the tip beam of the second of its two parts.
    const ImportTables t = Read(
        "SHA1 2 4 2\n"
        "SHA2 X A B Y 1:4 Z 1F 2F\n"
        "SHA3 X 3*600 Y 800 Z 350\n"
        "SMD1 B1 BD-30*50 * * * *\n"
        "SMD3 T1 S1 100 B1 * *\n"
        "SMD4 R3 2 T1-T1-T1 B1-B1 *\n"
        "PLM1 A 2F G1 = =\n"
        "PLS2 2F A 1:4 D R3\n");
    // S1 names no slab section: no slab, but the tip and joint beams of every piece, placed
    // along the girder's line.
    EXPECT_EQ(Members(t), (Lines{"2 2F_Gir_1A(G1) (0,0,350) (1800,0,350)",
                                 "3 2F_Bem(RC)_A(B1) (600,-100,350) (0,-100,350)",
                                 "3 2F_Bem(RC)_A(B1) (1200,-100,350) (600,-100,350)",
                                 "3 2F_Bem(RC)_A(B1) (600,0,350) (600,-100,350)",
                                 "3 2F_Bem(RC)_A(B1) (1800,-100,350) (1200,-100,350)",
                                 "3 2F_Bem(RC)_A(B1) (1200,0,350) (1200,-100,350)"}));
}

// The edge grid of kEdge without its girders: each case places its own.
constexpr const char* kEdgeGrid =
    "SHA1 2 4 2\nSHA2 X A B Y 1:4 Z 1F 2F\nSHA3 X 3*600 Y 800 Z 350\n"
    "GMD2 1F:2F G1 * BD-40*80\nGMD4 CG1 150 BD-30*60\nALD3 S1 15\nSMD1 B1 BD-30*50 * * * *\n"
    "CMD2 1F C1 BD-60*60\n"
    "SMD3 T1 S1 100 B1 * *\nSMD3 T2 S1 100 B1 * 50-200\n"
    "SMD4 R3 2 T1-T1-T1 B1-B1 *\nSMD4 RX 2 T1-NONE-T1 B1-B1 *\n";

// Reads kEdgeGrid with `input`, changes the tables with `tweak`, then places `record`.
ImportTables PlaceAfter(const std::string& input, void (*tweak)(ImportTables&),
                        const char* record) {
    ImportTables t = Read(std::string(kEdgeGrid) + input);
    // Comes between reading and placing, so a case can move girders or columns that the record
    // then has to follow.
    if (tweak) tweak(t);
    Haichi_Slab(t, record);
    return t;
}

// The member whose category is `category`, last of them.
members::Mem_Buzai* LastOf(ImportTables& t, const std::string& category) {
    // Searches from the end because the members under test are the newest. The result points into
    // the member list, so it should be used before further members are added.
    for (auto it = t.ImpBuzai.rbegin(); it != t.ImpBuzai.rend(); ++it)
        if (Category(t, *it) == category) return &*it;
    return nullptr;
}

TEST(CantileverSlabs, SidesGiveTheCornerOrderAndTheTipBeamDirection) {
    struct Case {
        const char* record;
        Lines members;  // slabs and beams
    };
    // L projects towards -X, R towards +X, U towards +Y and D towards -Y, each by 100. The slab
    // corners go counter-clockwise from the lower left on all four sides. The tip beams go up on
    // L, right on U, down on R and left on D, which is clockwise around a building.
    const Case cases[] = {
        {"PLS2 2F 1 A:B L T1",
         {"4 2F_Slb_1A(S1) (-100,0,350) (0,0,350) (0,800,350) (-100,800,350)",
          "3 2F_Bem(RC)_1(B1) (-100,0,350) (-100,800,350)"}},
        {"PLS2 2F 1 A:B R T1",
         {"4 2F_Slb_1A(S1) (0,0,350) (100,0,350) (100,800,350) (0,800,350)",
          "3 2F_Bem(RC)_1(B1) (100,800,350) (100,0,350)"}},
        {"PLS2 2F A 1:2 U T1",
         {"4 2F_Slb_1A(S1) (0,0,350) (600,0,350) (600,100,350) (0,100,350)",
          "3 2F_Bem(RC)_A(B1) (0,100,350) (600,100,350)"}},
        {"PLS2 2F A 1:2 D T1",
         {"4 2F_Slb_1A(S1) (0,-100,350) (600,-100,350) (600,0,350) (0,0,350)",
          "3 2F_Bem(RC)_A(B1) (600,-100,350) (0,-100,350)"}},
    };
    for (const Case& c : cases) {
        const ImportTables t = PlaceAfter("PLM1 A 2F G1\nPLM1 1 2F G1\n", nullptr, c.record);
        EXPECT_EQ(Members(t, {members::KindSlab, members::KindBeam}), c.members) << c.record;
    }
}

TEST(CantileverSlabs, RunsOfSpansAndWhereARecordEnds) {
    struct Case {
        const char* girders;
        const char* record;
        Lines slabs;
        // Counts what the record registers even when it makes no slab.
        int edges;  // registered cantilever edges
    };
    // For a single type, "G1 G1 =" gives the runs 0 to 600 and 600 to 1800. With the row type the
    // gap at axis 2 is bridged, and 1800 is divided into three parts of 600. In the last two cases
    // there is no girder on axis B or on 1F, so the record stops there. The edge counts of 1 and 2
    // show that the edges of a group are registered for all its floors before the search for runs
    // begins.
    const Case cases[] = {
        // A single type: every girder but "=" starts a new run; an empty span is skipped.
        {"PLM1 A 2F G1 G1 =\n", "PLS2 2F A 1:4 D T1",
         {"4 2F_Slb_1A(S1) (0,-100,350) (600,-100,350) (600,0,350) (0,0,350)",
          "4 2F_Slb_2A(S1) (600,-100,350) (1800,-100,350) (1800,0,350) (600,0,350)"},
         1},
        {"PLM1 A 2F G1 * G1\n", "PLS2 2F A 1:4 D T1",
         {"4 2F_Slb_1A(S1) (0,-100,350) (600,-100,350) (600,0,350) (0,0,350)",
          "4 2F_Slb_3A(S1) (1200,-100,350) (1800,-100,350) (1800,0,350) (1200,0,350)"},
         1},
        // A row of types: an empty span does not close the run, and only a cantilever girder
        // starts a new one; the parts share the whole run.
        {"PLM1 A 2F G1 * G1\n", "PLS2 2F A 1:4 D R3",
         {"4 2F_Slb_1A(S1) (0,-100,350) (600,-100,350) (600,0,350) (0,0,350)",
          "4 2F_Slb_1A(S1) (600,-100,350) (1200,-100,350) (1200,0,350) (600,0,350)",
          "4 2F_Slb_1A(S1) (1200,-100,350) (1800,-100,350) (1800,0,350) (1200,0,350)"},
         1},
        // A floor without a run ends the record: no later group, no later floor.
        {"PLM1 A 2F G1 = =\n", "PLS2 2F B 1:4 U T1 A 1:4 D T1", {}, 1},
        {"PLM1 A 2F G1 = =\n", "PLS2 1F:2F A 1:4 D T1", {}, 2},
    };
    for (const Case& c : cases) {
        const ImportTables t = PlaceAfter(c.girders, nullptr, c.record);
        EXPECT_EQ(Members(t, {members::KindSlab}), c.slabs) << c.girders << c.record;
        EXPECT_EQ(t.CantiEdgeNum, c.edges) << c.girders << c.record;
    }
}

// Every piece of a run cut at a cantilever girder carries the node indexes of the whole run.
TEST(CantileverSlabs, PiecesOfARunCarryItsNodeIndexes) {
    const ImportTables t =
        PlaceAfter("PLM1 A 2F G1 = =\nPLM4 2F 2 A L CG1\n", nullptr, "PLS2 2F A 1:4 D T1");
    // Start and end Tx, then start and end Ty. Both pieces show Tx 1 to 4 although the cut is at
    // axis 2, so these indexes cannot be used to tell where a piece ends.
    std::vector<std::array<int16_t, 4>> indexes;
    for (const members::Mem_Buzai& m : t.ImpBuzai)
        if (m.Syu == members::KindSlab)
            indexes.push_back({m.TxNo[0], m.TxNo[1], m.TyNo[0], m.TyNo[1]});
    EXPECT_EQ(indexes, (std::vector<std::array<int16_t, 4>>{{1, 4, 1, 1}, {1, 4, 1, 1}}));
}

TEST(CantileverSlabs, EdgeLineOuterEdgeAndSideLines) {
    struct Case {
        const char* what;
        const char* input;
        void (*tweak)(ImportTables&);
        const char* record;
        Lines slabs;
    };
    // The edge line starts from the girder, and column heads and cantilever girders then adjust
    // its ends and sides. A girder moved to x = -10 widens the slab to 110, since the outer edge
    // is measured from the axis. In the third case the cantilever girders go 150 sideways over 150
    // outwards, so at the outer edge, 100 out, the sides have moved by 100: to -100 and 1900. The
    // last case repeats this with a fixed start and length, and the sides stay square.
    const Case cases[] = {
        {"the girder lies 10 on the -X side of its axis: the outer edge stays 100 beyond the "
         "axis",
         "PLM1 1 2F G1\n",
         [](ImportTables& t) {
             // The girder is the only member read so far, so the last entry is the one to move.
             members::Mem_Zahyo& z = t.ImpBuzai.back().Zahyo1;
             z.X(1) = z.X(2) = -10;
         },
         "PLS2 2F 1 A:B R T1",
         {"4 2F_Slb_1A(S1) (-10,0,350) (100,0,350) (100,800,350) (-10,800,350)"}},
        {"the column heads give the ends of the edge line",
         "PLM1 1 2F G1\nPLM2 A:B 1F C1\n",
         [](ImportTables& t) {
             // Point 2 is the head of a column. Just the head at y = 0 moves, so one end of the
             // edge shifts to 30 and the other stays at 800.
             for (members::Mem_Buzai& m : t.ImpBuzai)
                 if (m.Syu == members::KindColumn && m.Zahyo1.Y(2) == 0) m.Zahyo1.Y(2) = 30;
         },
         "PLS2 2F 1 A:B R T1",
         {"4 2F_Slb_1A(S1) (0,30,350) (100,30,350) (100,800,350) (0,800,350)"}},
        {"cantilever girders at both ends: the sides follow them to the outer edge",
         "PLM1 A 2F G1 = =\nPLM4 2F 1 A L CG1\nPLM4 2F 4 A L CG1\n",
         [](ImportTables& t) {
             for (members::Mem_Buzai& m : t.ImpBuzai) {
                 // Picks out the cantilever girders: their second point lies below the axis,
                 // whereas the edge girder stays at y = 0.
                 if (m.Syu != members::KindGirder || m.Zahyo1.Y(2) >= 0) continue;
                 m.Zahyo1.X(2) = m.Zahyo1.X(1) + (m.Zahyo1.X(1) > 0 ? 150 : -150);
                 m.Zahyo1.Y(2) = -150;
             }
         },
         "PLS2 2F A 1:4 D T1",
         {"4 2F_Slb_1A(S1) (-100,-100,350) (1900,-100,350) (1800,0,350) (0,0,350)"}},
        {"a start and a length along the edge ignore both cantilever girders",
         "PLM1 A 2F G1 = =\nPLM4 2F 1 A L CG1\nPLM4 2F 4 A L CG1\n",
         [](ImportTables& t) {
             for (members::Mem_Buzai& m : t.ImpBuzai) {
                 if (m.Syu != members::KindGirder || m.Zahyo1.Y(2) >= 0) continue;
                 m.Zahyo1.X(2) = m.Zahyo1.X(1) + (m.Zahyo1.X(1) > 0 ? 150 : -150);
                 m.Zahyo1.Y(2) = -150;
             }
         },
         "PLS2 2F A 1:4 D T2",
         {"4 2F_Slb_1A(S1) (50,-100,350) (250,-100,350) (250,0,350) (50,0,350)"}},
    };
    for (const Case& c : cases) {
        const ImportTables t = PlaceAfter(c.input, c.tweak, c.record);
        EXPECT_EQ(Members(t, {members::KindSlab}), c.slabs) << c.what;
    }
}

TEST(CantileverSlabs, JointBeamBesideAMissingPartAndOnTheLongerSide) {
    // RX names an undefined type between two valid ones. The width is still divided into three, so
    // the part from 600 to 1200 stays empty and the third keeps its place at 1200 to 1800.
    const ImportTables t = PlaceAfter("PLM1 A 2F G1 = =\n", nullptr, "PLS2 2F A 1:4 D RX");
    // Gathers the points of the joint beams alone; both are expected on the same line, so the same
    // text stands there twice.
    Lines joints;
    for (const members::Mem_Buzai& m : t.ImpBuzai)
        if (Category(t, m) == "片持ち小梁") joints.push_back(Points(m));
    // Part 2 names no slab type: part 1 puts joint 1 on its end side; part 3 puts joint 2 on
    // the side remembered from part 1, as long as its own start side.
    EXPECT_EQ(joints, (Lines{"(600,0,350) (600,-100,350)", "(600,0,350) (600,-100,350)"}));
    EXPECT_EQ(Members(t, {members::KindSlab}),
              (Lines{"4 2F_Slb_1A(S1) (0,-100,350) (600,-100,350) (600,0,350) (0,0,350)",
                     "4 2F_Slb_1A(S1) (1200,-100,350) (1800,-100,350) (1800,0,350) "
                     "(1200,0,350)"}));
}

// The grid of the corner-slab cases: Tx axes 1..3 500 apart, Ty axes A..C 1000 apart, girders
// on every span of 2F and columns at every node of 1F.
constexpr const char* kCorner =
    "SHA1 3 3 2\nSHA2 X A:C Y 1:3 Z 1F 2F\nSHA3 X 2*500 Y 2*1000 Z 350\n"
    "GMD2 1F:2F G1 * BD-40*80\nCMD2 1F C1 BD-60*60\nALD3 S1 15\nSMD1 B1 BD-30*50 * * * *\n"
    "SMD5 K5 S1 150-200 B1 *\n"
    "PLM1 A:C 2F G1 G1\nPLM1 1:3 2F G1 G1\nPLM2 A:C 1F C1 C1 C1\n";

TEST(CornerSlabs, CornerCodesEdgeLinesAndCornerPoints) {
    struct Case {
        const char* what;
        void (*tweak)(ImportTables&);
        const char* record;
        Lines members;  // slab and tip beams
    };
    // K5 projects 150 in X and 200 in Y. The slab points are the corner, the corner carried out in
    // Y, the outer corner and the corner carried out in X; the two tip beams follow the outer
    // sides. With the corner column alone at 980 the line to the next column, at 1000, leans by 20
    // over 1000, so at y = 1800 it stands at 980 + 4 = 984. The cantilever girder moves 60 in X
    // over 300 in Y, so 200 out it crosses the edge line at 1040.
    const Case cases[] = {
        {"code LD at the first axes: the edge lines at X - a and Y - b, the sides by the "
         "perpendicular feet",
         nullptr, "PLS3 2F 1 A LD K5",
         {"4 2F_Slb_1A(S1) (0,0,350) (0,-200,350) (-150,-200,350) (-150,0,350)",
          "3 2F_Bem(RC)_1A(B1) (0,-200,350) (-150,-200,350)",
          "3 2F_Bem(RC)_1A(B1) (-150,-200,350) (-150,0,350)"}},
        {"code LU", nullptr, "PLS3 2F 1 C LU K5",
         {"4 2F_Slb_1C(S1) (0,2000,350) (0,2200,350) (-150,2200,350) (-150,2000,350)",
          "3 2F_Bem(RC)_1C(B1) (0,2200,350) (-150,2200,350)",
          "3 2F_Bem(RC)_1C(B1) (-150,2200,350) (-150,2000,350)"}},
        {"code RU", nullptr, "PLS3 2F 3 C RU K5",
         {"4 2F_Slb_3C(S1) (1000,2000,350) (1000,2200,350) (1150,2200,350) (1150,2000,350)",
          "3 2F_Bem(RC)_3C(B1) (1000,2200,350) (1150,2200,350)",
          "3 2F_Bem(RC)_3C(B1) (1150,2200,350) (1150,2000,350)"}},
        {"the columns of the corner's axis 20 to the left of it: the edge lines stay, the "
         "corner follows the column",
         [](ImportTables& t) {
             for (members::Mem_Buzai& m : t.ImpBuzai)
                 if (m.Syu == members::KindColumn && m.Zahyo1.X(1) == 1000)
                     m.Zahyo1.X(1) = m.Zahyo1.X(2) = 980;
         },
         "PLS3 2F 3 C RD K5",
         {"4 2F_Slb_3C(S1) (980,2000,350) (980,1800,350) (1150,1800,350) (1150,2000,350)",
          "3 2F_Bem(RC)_3C(B1) (980,1800,350) (1150,1800,350)",
          "3 2F_Bem(RC)_3C(B1) (1150,1800,350) (1150,2000,350)"}},
        {"only the corner column moved: L1 leans to the next column (its points rounded to "
         "whole cm), and the sides run to the neighbouring nodes",
         [](ImportTables& t) {
             for (members::Mem_Buzai& m : t.ImpBuzai)
                 if (m.Syu == members::KindColumn && m.Zahyo1.X(1) == 1000 &&
                     m.Zahyo1.Y(1) == 2000)
                     m.Zahyo1.X(1) = m.Zahyo1.X(2) = 980;
         },
         "PLS3 2F 3 C RD K5",
         {"4 2F_Slb_3C(S1) (980,2000,350) (984,1800,350) (1154.06,1800,350) "
          "(1150.06,2000,350)",
          "3 2F_Bem(RC)_3C(B1) (984,1800,350) (1154.06,1800,350)",
          "3 2F_Bem(RC)_3C(B1) (1154.06,1800,350) (1150.06,2000,350)"}},
        {"the same without side spans at the corner: the perpendicular feet",
         [](ImportTables& t) {
             for (members::Mem_Buzai& m : t.ImpBuzai)
                 if (m.Syu == members::KindColumn && m.Zahyo1.X(1) == 1000 &&
                     m.Zahyo1.Y(1) == 2000)
                     m.Zahyo1.X(1) = m.Zahyo1.X(2) = 980;
             // Empties the Y span that ends at the corner, from Ty axis 2 to 3 on Tx axis 3, so
             // the side lines have no neighbouring span to follow there.
             t.SpanHariY.set(2, 2, 3, "");
         },
         "PLS3 2F 3 C RD K5",
         {"4 2F_Slb_3C(S1) (980,2000,350) (980,1800,350) (1154.06,1800,350) "
          "(1149.99,2003.4,350)",
          "3 2F_Bem(RC)_3C(B1) (980,1800,350) (1154.06,1800,350)",
          "3 2F_Bem(RC)_3C(B1) (1154.06,1800,350) (1149.99,2003.4,350)"}},
        {"a cantilever girder from the corner in -Y: P2 where its line crosses the edge line",
         [](ImportTables& t) {
             members::Mem_Buzai g;
             g.Syu = members::KindGirder;
             g.Zahyo1.resize(2);
             g.Zahyo1.X(1) = 1000, g.Zahyo1.Y(1) = 2000;
             g.Zahyo1.X(2) = 1060, g.Zahyo1.Y(2) = 1700;
             t.ImpBuzai.push_back(g);
             // BuzaiNo counts from 1, so the list size after the push is the number of the new
             // girder. Setting it before the push would point at the member in front.
             t.CantiHariYL.get(2, 3, 3)->BuzaiNo = static_cast<int32_t>(t.ImpBuzai.size());
         },
         "PLS3 2F 3 C RD K5",
         {"4 2F_Slb_3C(S1) (1000,2000,350) (1040,1800,350) (1150,1800,350) (1150,2000,350)",
          "3 2F_Bem(RC)_3C(B1) (1040,1800,350) (1150,1800,350)",
          "3 2F_Bem(RC)_3C(B1) (1150,1800,350) (1150,2000,350)"}},
    };
    for (const Case& c : cases) {
        ImportTables t = Read(kCorner);
        if (c.tweak) c.tweak(t);
        // The grid already holds girders and columns, so what the record adds is told apart by its
        // position after this count.
        const std::size_t before = t.ImpBuzai.size();
        Haichi_Slab(t, c.record);
        Lines made;
        for (std::size_t i = before; i < t.ImpBuzai.size(); ++i)
            made.push_back(std::to_string(t.ImpBuzai[i].Syu) + " " + t.ImpBuzai[i].Name + " " +
                           Points(t.ImpBuzai[i]));
        EXPECT_EQ(made, c.members) << c.what;
    }
}

TEST(CornerSlabs, LevelFromTheGirderTopsAndTheCantileverEdges) {
    struct Case {
        float topX, topY;
        std::vector<Inp_CantiEdge> edges;
        float z;
    };
    // The X girder's top is the normal level. An edge that runs along Ty alone changes this to the
    // Y girder's top, 330, but edges in both directions lead back to 340. Without an X girder the
    // node level of 350 is used, even though a Y girder exists at 330.
    const Case cases[] = {
        {340, 340, {}, 340},
        {340, 330, {}, 340},                                        // the X girder's top
        {340, 330, {{2, 3, 3, 1, 3}}, 330},                         // on an edge along Ty
        {340, 330, {{2, 3, 3, 1, 3}, {2, 1, 3, 3, 3}}, 340},        // on edges both ways
        {kNoGirderLevel, 330, {}, 350},                             // no X girder: the node
    };
    for (const Case& c : cases) {
        ImportTables t = Read(kCorner);
        // Here the floor is the last argument, after Tx and Ty, unlike ImpNode, which takes it
        // first.
        Inp_NodeHari& h = *t.NodeHari.get(3, 3, 2);
        // Only one of the two entries gets a level; the other is marked as having no girder, so
        // that values left from reading cannot decide the result.
        h.SizeX[1][0] = c.topX, h.SizeX[0][0] = kNoGirderLevel;
        h.SizeY[1][0] = c.topY, h.SizeY[0][0] = kNoGirderLevel;
        t.CantiEdge = c.edges;
        // The count is kept apart from the list, so both must be replaced together.
        t.CantiEdgeNum = static_cast<int32_t>(c.edges.size());
        Haichi_Slab(t, "PLS3 2F 3 C RD K5");
        const members::Mem_Buzai* slab = LastOf(t, "出隅(入隅)スラブ");
        ASSERT_NE(slab, nullptr);
        // Points 1 and 4 are the two ends of the outline, and both must have the chosen level.
        EXPECT_EQ(slab->Zahyo1.Z(1), c.z) << c.topX << " " << c.topY << " " << c.edges.size();
        EXPECT_EQ(slab->Zahyo1.Z(4), c.z);
    }
}

TEST(CornerSlabs, CornerBetweenTwoCantileverSlabs) {
    // The record is part of the text here, so the corner slab is made in the normal course of
    // reading, after the girders and columns it needs. The second group has the unknown code "XX"
    // and adds nothing, but the first group is kept.
    const ImportTables t = Read(
        "SHA1 3 3 2\nSHA2 X A:C Y 1:3 Z 1F 2F\nSHA3 X 2*500 Y 2*1000 Z 350\n"
        "GMD2 1F:2F G1 * BD-40*80\nCMD2 1F C1 BD-60*60\nALD3 S1 15\nSMD1 B1 BD-30*50 * * * *\n"
        "SMD5 K5 S1 150-200 B1 *\n"
        "PLM1 A:C 2F G1 G1\nPLM1 1:3 2F G1 G1\nPLM2 A:C 1F C1 C1 C1\n"
        "PLS3 2F 3 C RD K5 3 C XX K5\n");
    EXPECT_EQ(Members(t, {members::KindSlab, members::KindBeam}),
              (Lines{"4 2F_Slb_3C(S1) (1000,2000,350) (1000,1800,350) (1150,1800,350) "
                     "(1150,2000,350)",
                     "3 2F_Bem(RC)_3C(B1) (1000,1800,350) (1150,1800,350)",
                     "3 2F_Bem(RC)_3C(B1) (1150,1800,350) (1150,2000,350)"}));
    // The slab is made before its two tip beams, which puts it third from the end.
    EXPECT_EQ(Category(t, t.ImpBuzai[t.ImpBuzai.size() - 3]), "出隅(入隅)スラブ");
}

}  // namespace
