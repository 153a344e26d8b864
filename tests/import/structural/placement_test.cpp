/*
 * Drives the placement stage of the structural import with short text inputs and checks the
 * members and lookup tables it builds. An input is read into records, pass 1 turns section and
 * grid records into tables, a test may then adjust those tables, and pass 2 places girders,
 * columns, walls, braces, cantilevers and parapets. Results land in one ImportTables object, where
 * members are held in creation order and other tables refer to them by one-based number, so a
 * changed order shows up as a failure. Several tests feed pass 2 by hand to look at records that
 * are still pending, and one runs the complete reader over a folder of input files.
 */
#include "import/structural/placement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>

#include "import/structural/driver.h"
#include "import/structural/pass1.h"
#include "import/structural/record_reader.h"
#include "support/fake_ui.h"

using namespace plenova::import::structural;
namespace members = plenova::import::members;

namespace {

// Pass 1 and pass 2 over an input text, as the driver runs them. `extra` may adjust the
// tables between the passes (sections the records cannot express).
template <class Adjust>
ImportTables Place(std::string_view text, Adjust extra) {
    // Both passes walk r.order, which holds indices into r.records, so pass 2 meets the records in
    // the same sequence as pass 1. All of pass 1 ends before the first placement, which lets a
    // section record stand after the placement that names it.
    InputRecords r = Inp_ReadRecordsText(text, MainInputCodes());
    ImportTables t;
    Inport_Init(t);
    for (int32_t i : r.order) Inp_Pass1_Record(t, r.records[i]);
    // The adjustment comes after this call and before Pass2_Begin. Rows that a test appends
    // therefore do not go through Danmen_DelDouble, and row numbers looked up inside the
    // adjustment are the ones pass 2 will see.
    Danmen_DelDouble(t);
    extra(t);
    PlacementInput in;
    Pass2_Begin(t);
    for (int32_t i : r.order) Inp_Pass2_Haichi(t, in, r.records[i]);
    // Columns and cantilevers wait in pending lists while the records are read, so the tables are
    // complete only after this call. Tests that call Inp_Pass2_Haichi themselves must call it too,
    // unless they want to see the pending state.
    Pass2_Finish(t, in);
    return t;
}
ImportTables Place(std::string_view text) {
    return Place(text, [](ImportTables&) {});
}

// One readable line per member: kind, floors, nodes, name and the ends of its line.
std::string Summary(const members::Mem_Buzai& m) {
    // Only points 1 and 2 are printed. For a girder these are its two ends, for a column foot and
    // head, but for a wall or brace they are foot and head on the first axis, so its length has to
    // be checked through Points. Point numbers start at 1, and %g prints 12.5 and 600 without
    // trailing zeros.
    char buf[256];
    const auto& z = m.Zahyo1;
    std::snprintf(buf, sizeof buf, "%d %d-%d x%d-%d y%d-%d %s (%g,%g,%g)-(%g,%g,%g)", m.Syu, m.Kai1,
                  m.Kai2, m.TxNo[0], m.TxNo[1], m.TyNo[0], m.TyNo[1], m.Name.c_str(), z.X(1),
                  z.Y(1), z.Z(1), z.X(2), z.Y(2), z.Z(2));
    return buf;
}
// Keeps the order of ImpBuzai, so each comparison against an expected list also checks the order
// in which members were made.
std::vector<std::string> Summaries(const ImportTables& t) {
    std::vector<std::string> out;
    for (const auto& m : t.ImpBuzai) out.push_back(Summary(m));
    return out;
}

// Six Tx axes 1..6 at 600 apart, Ty axes A and B 800 apart, floors 1F..3F and the roof RF
// 350 apart.
constexpr const char* kLine =
    "SHA1 2 6 4\n"
    "SHA2 X A B Y 1:6 Z 1F 2F 3F RF\n"
    "SHA3 X 5*600 Y 800 Z 3*350\n"
    "GMD2 1F:3F G1 * BD-40*80\n"
    "GMD2 1F:3F G2 * BD-30*60\n"
    "CMD2 1F:3F C1 BD-60*60\n";

// The five fields stand for the five spans between axes 1 and 6. G1 starts at axis 1 and two "="
// move its end to axis 4 (3 * 600 = 1800), "*" leaves span 4 empty, and G2 fills span 5 from 2400
// to 3000.
TEST(Girders, EqualsExtendsTheGirderAndStarSkipsTheSpan) {
    ImportTables t = Place(std::string(kLine) + "PLM1 A 1F G1 = = * G2\n");
    EXPECT_EQ(Summaries(t), (std::vector<std::string>{
                                "2 1-1 x1-4 y1-1 1F_Gir(RC)_1A(G1) (0,0,0)-(1800,0,0)",
                                "2 1-1 x5-6 y1-1 1F_Gir(RC)_5A(G2) (2400,0,0)-(3000,0,0)",
                            }));
    // The girder tables point at the first span of each girder only.
    std::vector<int32_t> atNodes;
    std::vector<std::string> spans;
    for (int32_t s = 1; s <= 5; ++s) {
        // NodeHariX is indexed by Ty axis, Tx axis and floor, with the floor last, while SpanHariX
        // takes the span last. Mixing the two orders would read another cell without an error,
        // since most indices here are 1.
        atNodes.push_back(t.NodeHariX.at(1, s, 1));
        spans.push_back(t.SpanHariX.at(1, 1, s));
    }
    // The numbers are one-based positions in ImpBuzai, with 0 for no girder. Nodes 2 and 3 hold 0
    // although G1 passes over them, and SpanHariX keeps the "=" texts, so the start of a carried
    // girder can still be found from a later span.
    EXPECT_EQ(atNodes, (std::vector<int32_t>{1, 0, 0, 0, 2}));
    EXPECT_EQ(spans, (std::vector<std::string>{"G1", "=", "=", "", "G2"}));
    EXPECT_EQ(t.ImpBunrui, (std::vector<std::string>{"大梁"}));
}

// `records` is appended to kLine, and `expected` lists every member in creation order; an empty
// list means the records must make nothing.
struct GirderCase {
    const char* name;
    const char* records;
    std::vector<std::string> expected;
};

class GirderRecords : public ::testing::TestWithParam<GirderCase> {};

TEST_P(GirderRecords, PlaceTheExpectedMembers) {
    ImportTables t = Place(std::string(kLine) + GetParam().records);
    EXPECT_EQ(Summaries(t), GetParam().expected);
}

// In the first case "=" opens the line of axis B and still extends the member made last: its end
// point moves to (600,800) while its node numbers stay those of axis A. Ranges run through the
// axes inside each floor. PLM7 values count downward, so 5 gives -5 and -20 raises 350 to 370. In
// the last case the 10 given for span 2 has no effect, because that span only continues G1 and the
// offset of the first span rules the whole girder.
INSTANTIATE_TEST_SUITE_P(
    Table, GirderRecords,
    ::testing::Values(GirderCase{"EqualsFirstExtendsTheLastMemberOfAnotherLine",
                                 "PLM1 A 1F G1\nPLM1 B 1F = \n",
                                 {"2 1-1 x1-2 y1-1 1F_Gir(RC)_1A(G1) (0,0,0)-(600,800,0)"}},
                      GirderCase{"HashIsAGirderWithoutSection",
                                 "PLM1 1 2F #\n",
                                 {"2 2-2 x1-1 y1-2 2F_Gir_1A(#) (0,0,350)-(0,800,350)"}},
                      GirderCase{"UnknownSectionStillMakesTheGirder",
                                 "PLM1 1 2F G9\n",
                                 {"2 2-2 x1-1 y1-2 2F_Gir_1A(G9) (0,0,350)-(0,800,350)"}},
                      GirderCase{"AxisAndFloorRanges",
                                 "PLM1 1:2 1F:2F G2\n",
                                 {"2 1-1 x1-1 y1-2 1F_Gir(RC)_1A(G2) (0,0,0)-(0,800,0)",
                                  "2 1-1 x2-2 y1-2 1F_Gir(RC)_2A(G2) (600,0,0)-(600,800,0)",
                                  "2 2-2 x1-1 y1-2 2F_Gir(RC)_1A(G2) (0,0,350)-(0,800,350)",
                                  "2 2-2 x2-2 y1-2 2F_Gir(RC)_2A(G2) (600,0,350)-(600,800,350)"}},
                      GirderCase{
                          "RepeatedFieldsExpand",
                          "PLM1 B 3F 2*G1 * 2*G2\n",
                          {"2 3-3 x1-2 y2-2 3F_Gir(RC)_1B(G1) (0,800,700)-(600,800,700)",
                           "2 3-3 x2-3 y2-2 3F_Gir(RC)_2B(G1) (600,800,700)-(1200,800,700)",
                           "2 3-3 x4-5 y2-2 3F_Gir(RC)_4B(G2) (1800,800,700)-(2400,800,700)",
                           "2 3-3 x5-6 y2-2 3F_Gir(RC)_5B(G2) (2400,800,700)-(3000,800,700)"}},
                      // Records that address no node are skipped; fields beyond the last span too.
                      GirderCase{"UnknownAxisSkipsTheRecord", "PLM1 Q 1F G1\n", {}},
                      GirderCase{"UnknownFloorSkipsTheRecord", "PLM1 A 9F G1\n", {}},
                      GirderCase{"BackwardRangeSkipsTheRecord", "PLM1 B:A 1F G1\n", {}},
                      GirderCase{"TooFewFieldsSkipTheRecord", "PLM1 A 1F\n", {}},
                      GirderCase{"SpansBeyondTheLastAreIgnored",
                                 "PLM1 1 1F G1 G1 G1\n",
                                 {"2 1-1 x1-1 y1-2 1F_Gir(RC)_1A(G1) (0,0,0)-(0,800,0)"}},
                      GirderCase{"LevelOffsetLowersTheNamedSpans",
                                 "PLM1 A 1F G1 G1 G1\nPLM7 1F A 1:3 5 3:4\n",
                                 {"2 1-1 x1-2 y1-1 1F_Gir(RC)_1A(G1) (0,0,-5)-(600,0,-5)",
                                  "2 1-1 x2-3 y1-1 1F_Gir(RC)_2A(G1) (600,0,-5)-(1200,0,-5)",
                                  "2 1-1 x3-4 y1-1 1F_Gir(RC)_3A(G1) (1200,0,0)-(1800,0,0)"}},
                      GirderCase{"LevelOffsetOfAContinuedGirderActsThroughItsFirstSpan",
                                 "PLM1 A 2F G1 = G2\nPLM7 2F A 2:3 10 1:2 -20\n",
                                 {"2 2-2 x1-3 y1-1 2F_Gir(RC)_1A(G1) (0,0,370)-(1200,0,370)",
                                  "2 2-2 x3-4 y1-1 2F_Gir(RC)_3A(G2) (1200,0,350)-(1800,0,350)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Girders, SrcGirderGetsASteelLineLoweredToTheSteelCentre) {
    ImportTables t =
        Place(std::string(kLine) + "PLM1 A 2F SRC1\nPLM7 2F A 1:2 30\n", [](ImportTables& t) {
            members::Mem_HariDanmen& s = t.HariDanmen.append();
            s.Name = "SRC1";
            s.Kozo = members::KozoSRC;
            // Concrete sizes use the length unit of the coordinates, while steel sizes are in mm,
            // ten times finer: D = 80 against Size2 = 600, which is 60. The steel centre therefore
            // lies (80 - 60) / 2 = 10 lower.
            s.B = {50, 50, 50};
            s.D = {80, 80, 80};
            s.Kozai[1].Size2 = 600;
        });
    ASSERT_EQ(t.ImpBuzai.size(), 1u);
    const auto& g = t.ImpBuzai[0];
    // Concrete depth 80, steel depth 60: the steel centre lies 10 below the concrete centre.
    EXPECT_FLOAT_EQ(g.Zahyo1.Z(1), 320);
    // The steel line is optional, so the test first makes sure that it has two points. ASSERT ends
    // the test here instead of letting the next lines read points that do not exist.
    ASSERT_TRUE(g.Zahyo2.holds(2));
    // The level offset and the steel offset add up: 350 - 30 = 320 for the girder line, then 320 -
    // 10 = 310 for the steel line.
    EXPECT_FLOAT_EQ(g.Zahyo2.Z(1), 310);
    EXPECT_FLOAT_EQ(g.Zahyo2.Z(2), 310);
    EXPECT_FLOAT_EQ(g.Zahyo2.X(2), 600);
}

// Without a level offset the steel line is the girder's own line lowered to the steel centre,
// copied again after each "=" that carries the girder on.
TEST(Girders, SrcGirderSteelLineFollowsItsContinuation) {
    ImportTables t = Place(std::string(kLine) + "PLM1 A 2F SRC1 =\n", [](ImportTables& t) {
        members::Mem_HariDanmen& s = t.HariDanmen.append();
        s.Name = "SRC1";
        s.Kozo = members::KozoSRC;
        s.B = {50, 50, 50};
        s.D = {80, 80, 80};
        s.Kozai[1].Size2 = 600;
    });
    ASSERT_EQ(t.ImpBuzai.size(), 1u);
    const auto& g = t.ImpBuzai[0];
    EXPECT_FLOAT_EQ(g.Zahyo1.Z(1), 350);
    EXPECT_FLOAT_EQ(g.Zahyo1.X(2), 1200);
    ASSERT_TRUE(g.Zahyo2.holds(2));
    // The "=" lengthens the concrete line from 600 to 1200. A steel line copied only when the
    // girder was first made would still end at 600.
    EXPECT_FLOAT_EQ(g.Zahyo2.X(2), 1200);
    EXPECT_FLOAT_EQ(g.Zahyo2.Z(1), 340);
    EXPECT_FLOAT_EQ(g.Zahyo2.Z(2), 340);
}

// G1 covers spans 2 to 4, so nodes 2 to 5 lie on it and nodes 1 and 6 have no girder. The test
// tilts the finished member by hand and computes the node table again, because the table filled
// during placement still holds the level girder.
TEST(NodeGirders, TopsAlongAGirderAreInterpolatedAndFlagged) {
    ImportTables t = Place(std::string(kLine) + "PLM1 A 1F * G1 = = *\n");
    ASSERT_EQ(t.ImpBuzai.size(), 1u);
    t.ImpBuzai[0].Zahyo1.Z(1) = 300;
    t.ImpBuzai[0].Zahyo1.Z(2) = 330;
    Set_NodeHariSize(t);
    std::vector<float> tops, plusTops, minusTops, bottoms;
    std::vector<int> flags;
    for (int32_t x = 1; x <= 6; ++x) {
        // SizeX is indexed by side and then by value: side 0 is the girder running off in +X, side
        // 1 the one arriving from -X; value 0 is the top and value 1 the bottom.
        const Inp_NodeHari& h = t.NodeHari.at(1, x, 1);
        tops.push_back(h.Top);
        flags.push_back(h.FlgX);
        plusTops.push_back(h.SizeX[0][0]);
        minusTops.push_back(h.SizeX[1][0]);
        bottoms.push_back(h.BotX);
    }
    // Member positions 600 .. 2400: tops 300 and 330 at the ends, interpolated between.
    EXPECT_EQ(tops, (std::vector<float>{kNoGirderTop, 300, 310, 320, 330, kNoGirderTop}));
    // Flag 1 marks a node where a girder ends, 2 a node that a girder passes through, and 0 a node
    // without one.
    EXPECT_EQ(flags, (std::vector<int>{0, 1, 2, 2, 1, 0}));
    const float none = kNoGirderLevel;
    // The plus side is unset at node 5 because the girder ends there, and the minus side is unset
    // at node 2 because it starts there. The inner nodes see the same girder on both sides and
    // carry the same top twice.
    EXPECT_EQ(plusTops, (std::vector<float>{none, 300, 310, 320, none, none}));
    EXPECT_EQ(minusTops, (std::vector<float>{none, none, 310, 320, 330, none}));
    EXPECT_EQ(bottoms, (std::vector<float>{none, 220, 230, 240, 250, none}));
    // A node without girder: its own level.
    EXPECT_FLOAT_EQ(Node_GetZ(t, 1, 1, 1), 0);
    EXPECT_FLOAT_EQ(Node_GetZ(t, 3, 1, 1), 310);
}

// G1 is 80 deep, so on floor 1 with its top at 0 the middle is -40 and the bottom -80. On floor 2
// only the top and the flag are filled for Y girders, and code that reads MidY or BotY there must
// expect kNoGirderLevel.
TEST(NodeGirders, YGirdersAboveFloor1KeepNoMiddleOrBottom) {
    ImportTables t = Place(std::string(kLine) + "PLM1 1 1F:2F G1\n");
    const Inp_NodeHari& f1 = t.NodeHari.at(1, 1, 1);
    const Inp_NodeHari& f2 = t.NodeHari.at(1, 1, 2);
    EXPECT_FLOAT_EQ(f1.MidY, -40);
    EXPECT_FLOAT_EQ(f1.BotY, -80);
    EXPECT_EQ(f2.MidY, kNoGirderLevel);
    EXPECT_EQ(f2.BotY, kNoGirderLevel);
    EXPECT_FLOAT_EQ(f2.Top, 350);
    EXPECT_EQ(f2.FlgY, 1);
}

// KaiNo and Yobi hold the first and last floor of a section, and 0 to 0 stands for all floors.
// Floor 3 first falls back to row 2, the all-floors row, since row 1 covers floors 1 to 2 only.
// Once row 3 covers floors 3 to 5 it wins, although it was added after the general row. A name
// that is not found gives 0, which is why row numbers start at 1.
TEST(Lookups, GirderSectionOfAFloorPrefersItsOwnRangeOverAllFloors) {
    ImportTables t;
    Inport_Init(t);
    auto add = [&](int16_t from, int16_t to) {
        members::Mem_HariDanmen& s = t.HariDanmen.append();
        s.Name = "G1";
        s.KaiNo = from;
        s.Yobi = to;
    };
    add(1, 2);
    add(0, 0);
    EXPECT_EQ(HariDanmen_GetNo(t, 3, "G1"), 2);
    EXPECT_EQ(HariDanmen_GetNo(t, 1, "G1"), 1);
    add(3, 5);
    EXPECT_EQ(HariDanmen_GetNo(t, 3, "G1"), 3);
    EXPECT_EQ(HariDanmen_GetNo(t, 3, "G2"), 0);
}

TEST(Columns, KeysHandleUpperFloorsFirst) {
    ImportTables t =
        Place("SHA1 2 2 5\nSHA2 X A B Y 1 2 Z 1F 2F 3F 4F 5F\nSHA3 X 600 Y 800 Z 4*350\n");
    // Place has already finished its own pass 2 without placements. The records that follow go in
    // with a new PlacementInput and no Pass2_Finish, so that the pending columns stay in the list
    // and can be inspected.
    PlacementInput in;
    Inp_Pass2_Haichi(t, in, "PLM2 A 1F C1");
    Inp_Pass2_Haichi(t, in, "PLM2 A 2F C1");
    Inp_Pass2_Haichi(t, in, "PLM2 1:2 1F C1");
    std::vector<std::tuple<int, int, int>> keys;
    for (const auto& e : t.PendHashira) keys.emplace_back(e.key.direction, e.key.axis, e.key.floor);
    // The key counts floors from the top: with five floors, 1F gives 5 and 2F gives 4, so a
    // smaller key means a higher floor. Direction is 1 for a record along a Ty axis and 2 along a
    // Tx axis, and the range 1:2 becomes one entry per axis.
    EXPECT_EQ(keys,
              (std::vector<std::tuple<int, int, int>>{{1, 1, 5}, {1, 1, 4}, {2, 1, 5}, {2, 2, 5}}));
}

TEST(Columns, ContinuedColumnReachesFromTheLowestFloorToTheTop) {
    // The floor-3 record names the section; floors 2 and 1 continue it, in any file order.
    ImportTables t = Place(std::string(kLine) + "PLM2 A 1F * =\nPLM2 A 3F * C1\nPLM2 A 2F * =\n");
    // Handling the top floor first makes the column on 3F from 700 to 1050; the "=" on 2F and then
    // on 1F each pull its foot down, to 350 and to 0. The name keeps the floor of the record that
    // named the section. In file order, the "=" of 1F would come before there is a column to
    // continue.
    EXPECT_EQ(
        Summaries(t),
        (std::vector<std::string>{"1 1-4 x2-2 y1-1 3F_Col(RC)_2A(C1) (600,0,0)-(600,0,1050)"}));
    // Every floor the column passes must point at the one member, unlike the girder tables, which
    // mark the first span only.
    for (int32_t f = 1; f <= 3; ++f) EXPECT_EQ(t.NodeHashira.at(1, 2, f), 1) << f;
    EXPECT_EQ(t.ImpBunrui, (std::vector<std::string>{"柱"}));
}

// The offset of 10 lowers the girder on 2F to 340, and both column heads stop there instead of at
// the floor level 350. The "#" column has no section, so its number is 0 and its name lacks the
// structure mark, yet it is placed and cut like the other.
TEST(Columns, EndsStandOnTheGirderTopsAtTheNode) {
    ImportTables t = Place(std::string(kLine) + "PLM1 A 2F G1\nPLM7 2F A 1:2 10\nPLM2 A 1F C1 #\n");
    ASSERT_EQ(t.ImpBuzai.size(), 3u);
    EXPECT_EQ(Summary(t.ImpBuzai[1]), "1 1-2 x1-1 y1-1 1F_Col(RC)_1A(C1) (0,0,0)-(0,0,340)");
    EXPECT_EQ(Summary(t.ImpBuzai[2]), "1 1-2 x2-2 y1-1 1F_Col_2A(#) (600,0,0)-(600,0,340)");
    EXPECT_EQ(t.ImpBuzai[2].DanmenNo, 0);
}

// A column reaches from its floor to the next one, so RF, the fourth and last level, cannot carry
// one. The 3F record still makes its column, which shows that the skipped record does not disturb
// the others.
TEST(Columns, TopFloorHasNoFloorAboveAndMakesNoColumn) {
    ImportTables t = Place(std::string(kLine) + "PLM2 A RF C1\nPLM2 A 3F C1\n");
    EXPECT_EQ(Summaries(t),
              (std::vector<std::string>{"1 3-4 x1-1 y1-1 3F_Col(RC)_1A(C1) (0,0,700)-(0,0,1050)"}));
}

// The later record wins and reuses the member slot, so the member count and the numbers held by
// other tables do not change. C9 is not defined, which is why the name has lost the structure mark
// of C1.
TEST(Columns, SameNodeTwiceOverwritesTheSameMember) {
    ImportTables t = Place(std::string(kLine) + "PLM2 A 1F C1\nPLM2 A 1F C9\n");
    ASSERT_EQ(t.ImpBuzai.size(), 1u);
    EXPECT_EQ(t.ImpBuzai[0].Name, "1F_Col_1A(C9)");
}

TEST(Columns, MergedNodesShareTheColumn) {
    ImportTables t = Place(std::string(kLine) + "PLM2 A 1F C1\n", [](ImportTables& t) {
        // The entry for Ty 1, Tx 1 names its partner as Tx 2, Ty 1. The record places a column at
        // node 1 only, and the partner must still refer to the same member number.
        t.NodeMergePair.set(1, 1, Inp_NodeRef{2, 1});
    });
    EXPECT_EQ(t.NodeHashira.at(1, 1, 1), 1);
    EXPECT_EQ(t.NodeHashira.at(1, 2, 1), 1);
}

// `kakudo` is the angle expected on the finished member at node (2, A), not the value as written
// in the record.
struct AngleCase {
    const char* record;
    float kakudo;
};

class ColumnAngles : public ::testing::TestWithParam<AngleCase> {};

// The angles are set before the columns are flushed, since a member takes its angle from its node
// when it is made. The records A:B with two fields make four columns, and the first two are nodes
// 1 and 2 on axis A.
TEST_P(ColumnAngles, AngleRecordTurnsTheColumns) {
    ImportTables t = Place(kLine);
    Sta3_SetKakudo(t, GetParam().record);
    PlacementInput in;
    Inp_Pass2_Haichi(t, in, "PLM2 A:B 1F C1 C1");
    Pass2_Finish(t, in);
    ASSERT_EQ(t.ImpBuzai.size(), 4u);
    EXPECT_FLOAT_EQ(t.ImpBuzai[1].Kakudo, GetParam().kakudo);  // node (2, A)
    EXPECT_FLOAT_EQ(t.ImpBuzai[0].Kakudo, 0);                  // node (1, A) not named
}

// The member turns the opposite way to the record: 30 becomes 360 - 30 = 330, -30 becomes 30, and
// 0 stays 0 rather than 360. The two axes may come in either order, and blanks may repeat. An
// unknown axis or a missing angle leaves the column at 0.
INSTANTIATE_TEST_SUITE_P(Table, ColumnAngles,
                         ::testing::Values(AngleCase{"STA3 A 2 30", 330},
                                           AngleCase{"STA3  A  2:3  -30", 30},
                                           AngleCase{"STA3 2 A 30", 330},
                                           AngleCase{"STA3 A 2 0", 0}, AngleCase{"STA3 Q 2 30", 0},
                                           AngleCase{"STA3 A 2", 0}));

}  // namespace

namespace {

// The line grid with wall, brace and cantilever sections and an opening definition.
const std::string kWalls = std::string(kLine) +
                           "WME3 OP1 * 1-90-200-0-0\n"
                           "WME3 OP2 * 1-60-60-0-0\n"
                           "WMD1 W15 15 OP1\n"
                           "WMD2 B1 12 *\n"
                           "BME1 FR1 H-200*100*5.5*8 * * * * 2 F\n"
                           "BMD2 B1 2L#21 K-1 50-60 * * * FR1\n"
                           "BMD2 B2 2L#21 K-1 50-60 * * * FR1\n"
                           "GMD4 CG1 200 BD-30*60\n"
                           "GMD4 CG2 100 BD-30*60\n";

// Runs over the point count of the member itself, so a wrong number of points fails the comparison
// as well as a wrong position.
std::vector<std::string> Points(const members::Mem_Buzai& m) {
    std::vector<std::string> out;
    for (int32_t p = 1; p <= m.Zahyo1.Num; ++p) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "(%g,%g,%g)", m.Zahyo1.X(p), m.Zahyo1.Y(p), m.Zahyo1.Z(p));
        out.push_back(buf);
    }
    return out;
}

// A wall is stored as pairs of foot and head, one pair for each axis it touches. One span gives
// four points and each "=" adds a pair at the next axis, so three spans give eight points and an
// end node of 4.
TEST(Walls, EqualsCarriesTheWallOverFurtherSpans) {
    ImportTables t = Place(kWalls + "PLM3 A 1F W15 = =\n");
    ASSERT_EQ(t.ImpBuzai.size(), 1u);
    const auto& w = t.ImpBuzai[0];
    EXPECT_EQ(Summary(w), "6 1-2 x1-4 y1-1 1F_Wal(耐震)_1A(W15) (0,0,0)-(0,0,350)");
    EXPECT_EQ(Points(w), (std::vector<std::string>{"(0,0,0)", "(0,0,350)", "(600,0,0)",
                                                   "(600,0,350)", "(1200,0,0)", "(1200,0,350)",
                                                   "(1800,0,0)", "(1800,0,350)"}));
    EXPECT_EQ(w.Work1, 1);  // the default opening of W15
    // Bunrui counts from 1, so it is reduced by one to index the list of category names.
    EXPECT_EQ(t.ImpBunrui[w.Bunrui - 1], "壁");
}

// `records` follows kWalls, which defines the wall W15, the brace B2 and the name B1 both as a
// wall and as a brace.
struct WallCase {
    const char* name;
    const char* records;
    std::vector<std::string> expected;
};

class WallRecords : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallRecords, PlaceTheExpectedMembers) {
    ImportTables t = Place(kWalls + GetParam().records);
    EXPECT_EQ(Summaries(t), GetParam().expected);
}

// An "=" needs a member made earlier in its own line: after the unknown X9 it does nothing, and
// W15 then starts at axis 3, x = 1200. The "||" field ends the carrying, so the brace stays on
// span 1. For B1, defined twice, the wall is looked at first and kind 6 results. A record on RF
// has no floor above to close the bay, and a field past the last span is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, WallRecords,
    ::testing::Values(WallCase{"BraceMovesItsFarEndOverTheCarriedSpan",
                               "PLM3 A 1F B2 =\n",
                               {"7 1-2 x1-3 y1-1 1F_Brc_1A(B2) (0,0,0)-(0,0,350)"}},
                      WallCase{"MarkedSpanStopsTheCarryOver",
                               "PLM3 A 1F B2 || =\n",
                               {"7 1-2 x1-2 y1-1 1F_Brc_1A(B2) (0,0,0)-(0,0,350)"}},
                      WallCase{"UnknownNameMakesNothingAndItsCarryOversAreIgnored",
                               "PLM3 A 1F X9 = W15\n",
                               {"6 1-2 x3-4 y1-1 1F_Wal(耐震)_3A(W15) (1200,0,0)-(1200,0,350)"}},
                      WallCase{"WallAndBraceOfOneNameMakeAWall",
                               "PLM3 1 2F B1\n",
                               {"6 2-3 x1-1 y1-2 2F_Wal_1A(B1) (0,0,350)-(0,0,700)"}},
                      WallCase{"TopFloorHasNoBay", "PLM3 A RF W15\n", {}},
                      WallCase{"SpansBeyondTheLastAreIgnored",
                               "PLM3 1 1F W15 W15\n",
                               {"6 1-2 x1-1 y1-2 1F_Wal(耐震)_1A(W15) (0,0,0)-(0,0,350)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A carry-over before the first wall or brace of the records has no wall or brace to carry on:
// the member made before it (here a girder) keeps its two points instead of becoming a wall
// outline.
TEST(Walls, CarryOverBeforeAnyWallLeavesTheMemberBeforeAlone) {
    // The girder is the last member when the "=" is read, so carrying on whatever was made last
    // would add wall points to it. Span 1 stays empty and W15 begins at axis 2.
    ImportTables t = Place(kWalls + "PLM1 A 1F G1\nPLM3 A 1F = W15\n");
    ASSERT_EQ(t.ImpBuzai.size(), 2u);
    const auto& girder = t.ImpBuzai[0];
    EXPECT_EQ(girder.Syu, members::KindGirder);
    EXPECT_EQ(Points(girder), (std::vector<std::string>{"(0,0,0)", "(600,0,0)"}));
    EXPECT_EQ(girder.TxNo, (std::array<int16_t, 2>{1, 2}));
    EXPECT_EQ(Summary(t.ImpBuzai[1]), "6 1-2 x2-3 y1-1 1F_Wal(耐震)_2A(W15) (600,0,0)-(600,0,350)");
}

TEST(Walls, BracePointsAndMarks) {
    ImportTables t = Place(kWalls + "PLM3 A 1F B2 =\nPLM3 B 2F B2 || =\n");
    ASSERT_EQ(t.ImpBuzai.size(), 2u);
    const auto& b = t.ImpBuzai[0];
    // A brace keeps four points however far it is carried: the far pair moves from 600 to 1200 and
    // no pair is added at the axis between. A wall over the same two spans would have six points.
    EXPECT_EQ(Points(b),
              (std::vector<std::string>{"(0,0,0)", "(0,0,350)", "(1200,0,0)", "(1200,0,350)"}));
    EXPECT_EQ(b.Zahyo1.ZNum, 6);
    // BraceZai_GetNo may give 0 for a name it does not find, and two zeros would compare equal.
    // The check for a number above 0 on the next line rules that out.
    EXPECT_EQ(b.BraceZaiNo, BraceZai_GetNo(t, "FR1"));
    EXPECT_GT(b.BraceZaiNo, 0);
    // The mark belongs to the span with "||", here span 2 of axis B on 2F. The "=" after it
    // neither carries the brace on nor leaves a mark of its own.
    EXPECT_EQ(t.BraceMarkX.at(2, 2, 2), "*");
    EXPECT_EQ(t.BraceMarkX.at(2, 2, 3), "");
}

TEST(Walls, WallFoldedBackOverAMergedSpanIsReducedToOneBay) {
    // Axes 2 and 3 stand at one place: the span between them has no length.
    ImportTables t = Place(
        "SHA1 1 4 2\nSHA2 X A Y 1:4 Z 1F RF\nSHA3 X 600 0 600 Z 350\nWMD2 W15 15 *\n"
        "PLM3 A 1F W15 =\n");
    ASSERT_EQ(t.ImpBuzai.size(), 1u);
    // The spans of 600, 0 and 600 put the axes at 0, 600, 600 and 1200. The "=" takes the wall
    // over the span of no length, which would repeat the pair at x = 600, so the outline is
    // brought back to the four points of one bay.
    EXPECT_EQ(Points(t.ImpBuzai[0]),
              (std::vector<std::string>{"(0,0,0)", "(0,0,350)", "(600,0,0)", "(600,0,350)"}));
}

TEST(Walls, BracesOnTheOuterBoundaryRecordTheirSide) {
    // The girders on A, B, 1 and 6 form a closed ring on 1F, and each brace stands on one edge of
    // it. All four edges are needed, because the side is recorded against this outer boundary.
    ImportTables t = Place(kWalls +
                           "BME2 FR2 * H-250*125*6*9 * * * * R 12.5 * * * * * * * F/F\n"
                           "PLM1 A:B 1F 5*G1\nPLM1 1 1F G1\nPLM1 6 1F G1\n"
                           "PLM3 A 1F * B2\nPLM3 B 1F * B2\nPLM3 1 1F B2\nPLM3 6 1F B2\n");
    std::vector<std::pair<std::string, int>> sides;
    for (const auto& m : t.ImpBuzai)
        if (m.Syu == members::KindBrace) sides.emplace_back(m.Name, m.braceSide());
    // Opposite edges must give opposite signs: A is -1 and B is 1, axis 1 is 1 and axis 6 is -1.
    // The order follows the brace records and not the position in the plan.
    EXPECT_EQ(sides, (std::vector<std::pair<std::string, int>>{{"1F_Brc_2A(B2)", -1},
                                                               {"1F_Brc_2B(B2)", 1},
                                                               {"1F_Brc_1A(B2)", 1},
                                                               {"1F_Brc_6A(B2)", -1}}));
}

TEST(Cantilevers, TipLiesTheSectionLengthFromTheAxis) {
    ImportTables t = Place(kWalls +
                           "PLM2 A 1F * C1\nPLM6 1F 2 A C C 20\n"
                           "PLM4 2F A 2 R CG1 0\nPLM4 1F 3 B L CG2 30\n");
    ASSERT_EQ(t.ImpBuzai.size(), 3u);
    // Direction X, code R: the column below was moved 20 in +X.
    EXPECT_EQ(Summary(t.ImpBuzai[1]), "2 2-2 x2-2 y1-1 2F_Gir(RC)_2A(CG1) (620,0,350)-(800,0,350)");
    // Direction Y, code L, turned 30 degrees.
    const auto& c = t.ImpBuzai[2];
    EXPECT_FLOAT_EQ(c.Zahyo1.X(1), 1200);
    // CG2 is 100 long and code L points in -Y. Turned by 30 degrees it gives dx = -100 * sin 30 =
    // -50 and dy = -100 * cos 30 = -86.6, compared with a tolerance because the second value is
    // rounded.
    EXPECT_NEAR(c.Zahyo1.X(2) - c.Zahyo1.X(1), -50, 0.01);
    EXPECT_NEAR(c.Zahyo1.Y(2) - c.Zahyo1.Y(1), -86.6, 0.01);
    // These tables are indexed by floor, Ty axis and Tx axis, with a separate table for each
    // direction and side. BuzaiNo is one-based, so 2 means ImpBuzai[1].
    EXPECT_EQ(t.CantiHariXR.at(2, 1, 2).BuzaiNo, 2);
    EXPECT_EQ(t.CantiHariYL.at(1, 2, 3).BuzaiNo, 3);
    EXPECT_EQ(t.ImpBunrui.back(), "片持梁");
}

// The angle may be left out at the end of a record, so five fields place the same cantilever as
// six fields with angle 0. With four fields there is no section name, and the record makes
// nothing.
TEST(Cantilevers, FiveFieldsAreOneGroupAndShortRecordsAreSkipped) {
    ImportTables t = Place(kWalls + "PLM4 1F A 2 R CG1\nPLM4 1F A 2 R\nPLM4 1F B 2 R CG1 0\n");
    EXPECT_EQ(Summaries(t), (std::vector<std::string>{
                                "2 1-1 x2-2 y1-1 1F_Gir(RC)_2A(CG1) (600,0,0)-(800,0,0)",
                                "2 1-1 x2-2 y2-2 1F_Gir(RC)_2B(CG1) (600,800,0)-(800,800,0)"}));
}

// The girder along axis 2 crosses the X cantilever, and its offset of -10 raises its top to 10. On
// 1F the cantilever follows that top and not the floor level 0.
TEST(Cantilevers, FloorOneLevelIsTheLowerCrossingGirderTop) {
    ImportTables t = Place(kWalls + "PLM1 2 1F G1\nPLM7 1F 2 A:B -10\nPLM4 1F A 2 R CG1\n");
    ASSERT_EQ(t.ImpBuzai.size(), 2u);
    EXPECT_FLOAT_EQ(t.ImpBuzai[1].Zahyo1.Z(1), 10);
}

// A cantilever record only joins PendCanti, so no member exists after the first call. The slab
// record makes the waiting cantilevers before it is handled itself, and the list must be empty
// afterwards, or Pass2_Finish would place them a second time.
TEST(Cantilevers, SlabRecordFlushesThePendingCantilevers) {
    ImportTables t = Place(kWalls);
    PlacementInput in;
    Inp_Pass2_Haichi(t, in, "PLM4 1F A 2 R CG1");
    EXPECT_TRUE(t.ImpBuzai.empty());
    Inp_Pass2_Haichi(t, in, "PLS1 1F A 1 S1");
    EXPECT_EQ(t.ImpBuzai.size(), 1u);
    EXPECT_TRUE(t.PendCanti.empty());
}

TEST(Offsets, ColumnAndGirderFlushWithTheOffset) {
    ImportTables t = Place(kWalls + "PLM1 2 1F G1\nPLM2 A 1F * C1\nPLM6 1F 2 A:B CG R 50\n");
    ASSERT_EQ(t.ImpBuzai.size(), 2u);
    // Column 60 wide: its right face at 50 from the axis; the girder 40 wide likewise.
    EXPECT_EQ(Points(t.ImpBuzai[1]), (std::vector<std::string>{"(620,0,0)", "(620,0,350)"}));
    EXPECT_EQ(Points(t.ImpBuzai[0]), (std::vector<std::string>{"(630,0,0)", "(630,800,0)"}));
}

// Compares two complete runs instead of fixed numbers, so it holds for both the column and the
// girder whatever their positions are.
TEST(Offsets, ZeroCentreOffsetChangesNothing) {
    ImportTables moved = Place(kWalls + "PLM1 2 1F G1\nPLM2 A 1F * C1\nPLM6 1F 2 A:B CG C 0\n");
    ImportTables still = Place(kWalls + "PLM1 2 1F G1\nPLM2 A 1F * C1\n");
    EXPECT_EQ(Summaries(moved), Summaries(still));
}

TEST(Offsets, WallOfFourSpansKeepsItsPairsOnTheMovedLine) {
    ImportTables t = Place(kWalls + "PLM3 A 1F W15 = = =\nPLM6 1F A 1:5 W U 30\n");
    ASSERT_EQ(t.ImpBuzai.size(), 1u);
    std::vector<float> ys;
    for (int32_t p = 1; p <= t.ImpBuzai[0].Zahyo1.Num; ++p) ys.push_back(t.ImpBuzai[0].Zahyo1.Y(p));
    // Four spans touch five axes, hence ten points. Moving only the first four, as for a wall of
    // one bay, would leave the rest at 0.
    EXPECT_EQ(ys, std::vector<float>(10, 22.5f));  // upper face at 30: 30 - 15/2
}

TEST(Openings, OpeningGoesToTheWallStartingOnTheSpan) {
    // The first wall covers spans 1 and 2, span 3 is empty, and the second wall starts on span 4.
    // The OP2 given for span 2 finds no wall that starts there. OP9 is not defined and replaces
    // the default opening of the second wall by 0.
    ImportTables t = Place(kWalls + "PLM3 A 1F W15 = * W15\nPLM5 A 1F OP2 OP2 * OP9\n");
    ASSERT_EQ(t.ImpBuzai.size(), 2u);
    EXPECT_EQ(t.ImpBuzai[0].Work1, 2);  // span 1; span 2 belongs to the same wall
    EXPECT_EQ(t.ImpBuzai[1].Work1, 0);  // an unknown opening
}

TEST(Parapets, FlushWithTheGirderSideAndDefaultHeight) {
    ImportTables t = Place(kWalls + "PLM1 A 1F G1\nPRPT 1F A 1:2 15 0 * U\nPRPT 1F A 1:2 15 90\n",
                           [](ImportTables& t) { t.ImpTitle.Value3 = 120; });  // parapet height
    ASSERT_EQ(t.ImpBuzai.size(), 3u);
    const auto& p = t.ImpBuzai[1];
    // Code U puts the outer face of the parapet on the girder side: 40 / 2 - 15 / 2 = 12.5. A
    // height of 0 stands for the default, here 120.
    EXPECT_EQ(Summary(p), "6 1-1 x1-2 y1-1 1F_PPT_1A (0,12.5,0)-(0,12.5,120)");
    EXPECT_EQ(Points(p)[2], "(600,12.5,0)");
    // The parapet section is not in the input; placing the parapet creates it under a name built
    // from the thickness text. The second parapet must find this row again instead of adding
    // another.
    const int32_t section = KabeDanmen_GetNo(t, "PR15");
    EXPECT_EQ(p.DanmenNo, section);
    EXPECT_EQ(t.KabeDanmen.rows[section].KabeSyu, 2);
    EXPECT_FLOAT_EQ(t.KabeDanmen.rows[section].Atsu, 15);
    EXPECT_EQ(t.ImpBuzai[2].DanmenNo, section);  // the same thickness text: the same section
    // Without a position code the parapet stands on one side of the axis, half its thickness away:
    // 15 / 2 = 7.5.
    EXPECT_EQ(Points(t.ImpBuzai[2])[1], "(0,7.5,90)");
}

// Here the height field is absent altogether, while the test before gives it as 0. Both forms must
// lead to the default height from the title data.
TEST(Parapets, RecordWithoutHeightTakesTheDefaultHeight) {
    ImportTables t = Place(kWalls + "PLM1 A 1F G1\nPRPT 1F A 1:2 15\n",
                           [](ImportTables& t) { t.ImpTitle.Value3 = 110; });
    ASSERT_EQ(t.ImpBuzai.size(), 2u);
    EXPECT_EQ(Points(t.ImpBuzai[1])[3], "(600,7.5,110)");
}

TEST(Parapets, StartCutAtTheColumnFaceBelow) {
    ImportTables t = Place(kWalls +
                           "PLM1 A 2F G1\nPLM2 A 1F C1\nPRPT 2F A 1:2 15 100 * C L\n"
                           "PRPT 2F A 1:2 15 100 * Q\n");
    ASSERT_EQ(t.ImpBuzai.size(), 3u);  // girder, column, one parapet (code Q makes none)
    // The column below is 60 wide and stands at x = 0, so the start cut L moves the beginning to
    // its outer face at -30. Only the start pair moves; the end pair stays at 600 because no end
    // cut is given.
    EXPECT_EQ(Points(t.ImpBuzai[2]), (std::vector<std::string>{"(-30,7.5,350)", "(-30,7.5,450)",
                                                               "(600,7.5,350)", "(600,7.5,450)"}));
}

}  // namespace

namespace {

// The whole reading of a hand-written input with one record of every placement code, against a
// readable list of the members it must make (the walls' point counts and openings, the columns'
// angles from the column-angle file beside it, a pile from the pile file).
TEST(PlacementInput, Grid2x2MakesTheExpectedMembers) {
    const std::string folder = PLENOVA_TEST_DATA_DIR "/grid2x2";
    StructuralImport imp;
    imp.ColAngleInpFile = folder + "/tv5.inp";
    imp.Hw5InpFile = folder + "/HW5.inp";
    plenova::testing::FakeUi ui;
    // The reader reports success as -1 here, and the empty log on the next line confirms that no
    // message was shown on the way.
    ASSERT_EQ(Zenbo_ReadInp(imp, &ui, folder + "/ferroxa.inp"), -1);
    EXPECT_TRUE(ui.log.empty());
    std::vector<std::string> got;
    for (const auto& m : imp.tables.ImpBuzai) {
        // Adds what Summary leaves out, and only where the value is set, so the expected file
        // stays short. The angle is cut to a whole number for printing, so a fraction would not
        // show up here.
        std::string line = Summary(m);
        if (m.Kakudo != 0) line += " angle " + std::to_string(static_cast<int>(m.Kakudo));
        if (m.Syu == members::KindWall) line += " points " + std::to_string(m.Zahyo1.Num);
        if (m.Work1 != 0) line += " opening " + std::to_string(m.Work1);
        got.push_back(line);
    }
    std::vector<std::string> expected;
    std::ifstream in(folder + "/expected_members.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) expected.push_back(line);
    // A missing list would read as no lines at all; stopping here reports that plainly instead of
    // comparing the members with nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(got, expected);
}

}  // namespace

namespace {

// ---- Node girder tables, node positions and column sizes ------------------------------------

TEST(NodeGirders, BottomsFollowTheSectionStateWhileTheLowestBottomUsesTheDepth) {
    // G1 concrete (depth 80), G2 steel (concrete depth 60, steel 500 mm deep), G3 of no state.
    ImportTables t = Place(std::string(kLine) + "GMD2 1F:3F G3 * BD-30*60\nPLM1 A 1F G1 * G2 * G3\n",
                           [](ImportTables& t) {
                               // The rows exist already after pass 1, so the adjustment finds them
                               // by name and changes them in place. Turning G2 into steel keeps
                               // its concrete depth of 60, which is what separates the two kinds
                               // of bottom in this test.
                               members::Mem_HariDanmen& g2 =
                                   t.HariDanmen.rows[HariDanmen_GetNo(t, 1, "G2")];
                               g2.Kozo = members::KozoS;
                               g2.Kozai[1].Size2 = 500;
                               t.HariDanmen.rows[HariDanmen_GetNo(t, 1, "G3")].Kozo = 0;
                           });
    ASSERT_EQ(t.ImpBuzai.size(), 3u);
    const float none = kNoGirderLevel;
    struct Row {
        int32_t tx;
        float plusBottom, minusBottom, mid, lowest;
    };
    // G1, G2 and G3 lie on spans 1, 3 and 5, so nodes 1, 3 and 5 are starts and 4 and 6 are ends.
    // For G2 the side bottom is 0 - 500 / 10 = -50, while the middle -30 and the lowest bottom -60
    // come from D = 60.
    const Row rows[] = {
        {1, -80, none, -40, -80},  // concrete: top - D(2)
        {3, -50, none, -30, -60},  // steel: top - steel depth; the lowest bottom still top - D(2)
        {4, none, -50, -30, -60},
        {5, none, none, -30, -60},  // no state: the bottom stays unset
        {6, none, none, -30, -60},
    };
    for (const Row& r : rows) {
        const Inp_NodeHari& h = t.NodeHari.at(1, r.tx, 1);
        EXPECT_EQ(h.SizeX[0][1], r.plusBottom) << r.tx;
        EXPECT_EQ(h.SizeX[1][1], r.minusBottom) << r.tx;
        EXPECT_FLOAT_EQ(h.MidX, r.mid) << r.tx;
        EXPECT_FLOAT_EQ(h.BotX, r.lowest) << r.tx;
        EXPECT_EQ(h.FlgX, 1) << r.tx;
        EXPECT_FLOAT_EQ(h.Top, 0) << r.tx;
    }
    // Node 2 is the end of G1 and has no row above, so the bottom on its minus side is checked
    // here.
    EXPECT_EQ(t.NodeHari.at(1, 2, 1).SizeX[1][1], -80);
}

TEST(NodePositions, FollowTheColumnReachingTheFloorOrItsMergedNode) {
    // Girders on A over span 1 on 1F (top -10) and 2F (top 340); a column at (2, A) on 1F,
    // leaning, so that its foot and head differ. Node (3, A) is merged with (2, A) along X,
    // node (2, B) with (2, A) along Y.
    ImportTables t = Place(std::string(kLine) + "PLM1 A 1F:2F G1\nPLM7 1F:2F A 1:2 10\nPLM2 A 1F * C1\n",
                           [](ImportTables& t) {
                               // Both tables are indexed by Ty axis and then Tx axis. The first
                               // entry sends (3, A) to Tx axis 2, and the second sends (2, B) to
                               // Ty axis 1, so each node borrows one coordinate from the column at
                               // (2, A).
                               t.NodeMergeX.set(1, 3, 2);
                               t.NodeMergeY.set(2, 2, 1);
                           });
    const int32_t column = t.NodeHashira.at(1, 2, 1);
    ASSERT_GT(column, 0);
    // A reference into the member list, so the positions written below change the member that the
    // Node_Get functions read.
    members::Mem_Zahyo& z = t.ImpBuzai[column - 1].Zahyo1;
    EXPECT_FLOAT_EQ(z.Z(1), 0);    // the girder top -10 is below 0: the node's level
    EXPECT_FLOAT_EQ(z.Z(2), 340);  // the girder top of 2F
    // Foot and head get different values in X and in Y, so an answer taken from the wrong end or
    // the wrong coordinate cannot match by chance.
    z.X(1) = 610, z.X(2) = 630, z.Y(1) = 5, z.Y(2) = 15;
    struct Case {
        int32_t x, y, r;
        float gx, gy, gz;
    };
    // A column is looked up at the floor it stands on, so floor 2 uses the head of the column
    // standing on floor 1. At (3, A) the X merge supplies 630 and 340 but leaves Y at 0, and at
    // (2, B) the Y merge supplies only 15, so the level stays at 350.
    const Case cases[] = {
        {2, 1, 1, 610, 5, 0},       // floor 1: the column's foot
        {2, 1, 2, 630, 15, 340},    // floor 2: the head of the column standing on floor 1
        {3, 1, 2, 630, 0, 340},     // merged along X: X and Z from the column, Y not
        {2, 2, 2, 600, 15, 350},    // merged along Y: only Y from the column
        {1, 1, 2, 0, 0, 340},       // no column: the girder top
        {1, 1, 1, 0, 0, 0},         // a girder top below 0: the node's level
        {4, 2, 3, 1800, 800, 700},  // neither: the node
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Node_GetX(t, c.x, c.y, c.r), c.gx) << c.x << "," << c.y << "," << c.r;
        EXPECT_FLOAT_EQ(Node_GetY(t, c.x, c.y, c.r), c.gy) << c.x << "," << c.y << "," << c.r;
        EXPECT_FLOAT_EQ(Node_GetZ(t, c.x, c.y, c.r), c.gz) << c.x << "," << c.y << "," << c.r;
    }
}

// Sizes are in mm as in the steel tables. A pipe leaves width and depth at 0 and uses only the
// diameter, so reading the wrong field gives 0.
members::Kozai_Shape Shape(int16_t katachi, float width, float depth, float diameter = 0) {
    members::Kozai_Shape s;
    s.Katachi = katachi;
    s.Size1 = width;
    s.Size2 = depth;
    s.Size6 = diameter;
    return s;
}

TEST(ColumnSizes, ConcreteSizesOrTheShapeTheFlagSelects) {
    using members::ShapeH;
    using members::ShapePipe;
    // `kind` serves both as the structure of the section and as the kind asked for, and `position`
    // is 1 for the foot and 2 for the head. Flag 1 selects shape a, flag 2 shape b, and with 3
    // shape b takes precedence.
    struct Case {
        const char* what;
        int16_t keijo;
        uint8_t flag;
        members::Kozai_Shape a, b;
        const char* direction;
        int32_t kind, position;
        float size;
    };
    const members::Kozai_Shape h400 = Shape(ShapeH, 200, 400), h500 = Shape(ShapeH, 300, 500);
    const members::Kozai_Shape pipe = Shape(ShapePipe, 0, 0, 216.3f);
    // Shape b stands turned by a right angle, so its depth counts in X: 500 mm gives 50, and its
    // width of 300 mm gives 30 in Y. Shape a keeps its own directions, 20 and 40. A round section
    // returns Dx whatever the direction, kind or flag, and a pipe returns its diameter in both
    // directions.
    const Case cases[] = {
        {"concrete X at the foot", 1, 0, {}, {}, "X", 1, 1, 60},
        {"concrete Y at the foot", 1, 0, {}, {}, "Y", 1, 1, 80},
        {"concrete y at the head", 1, 0, {}, {}, "y", 3, 2, 90},
        {"concrete X at the head", 1, 0, {}, {}, "X", 1, 2, 70},
        {"round: B in any direction", 2, 0, {}, {}, "Y", 1, 1, 60},
        {"round steel: still B", 2, 1, h400, {}, "Y", 2, 2, 70},
        {"shape A: X its width", 1, 1, h400, h500, "X", 2, 1, 20},
        {"shape A: Y its depth", 1, 1, h400, h500, "Y", 2, 1, 40},
        {"shape B: X its depth", 1, 2, h400, h500, "X", 2, 1, 50},
        {"shape B: Y its width", 1, 2, h400, h500, "Y", 2, 1, 30},
        {"both shapes: B", 1, 3, h400, h500, "X", 2, 1, 50},
        {"pipe A: its diameter in X", 1, 1, pipe, {}, "X", 2, 1, 21.63f},
        {"pipe A: its diameter in Y", 1, 1, pipe, {}, "Y", 2, 1, 21.63f},
        {"pipe B: its diameter", 1, 2, h400, pipe, "Y", 2, 1, 21.63f},
    };
    for (const Case& c : cases) {
        // New tables for each case make the appended section row 1 and the member number 1, the
        // fixed numbers used below.
        ImportTables t;
        Inport_Init(t);
        members::Mem_HashiraDanmen& s = t.HashiraDanmen.append();
        s.Name = "C1";
        s.Keijo = c.keijo;
        s.Kozo = static_cast<uint8_t>(c.kind);
        s.Dx = {60, 70};
        s.Dy = {80, 90};
        // Flag and shapes are the same at foot and head, so in the steel cases the position makes
        // no difference; only Dx and Dy vary between the two ends.
        s.Hoko = {c.flag, c.flag};
        s.Kozai = {c.a, c.a};
        s.Kozai2 = {c.b, c.b};
        members::Mem_Buzai m;
        m.Syu = members::KindColumn;
        m.DanmenNo = 1;
        t.ImpBuzai.push_back(m);
        EXPECT_FLOAT_EQ(Hashira_GetSize(t, 1, c.direction, c.kind, c.position), c.size) << c.what;
    }
}

}  // namespace

namespace {

// ---- The column-angle file --------------------------------------------------------------------

struct AngleFileCase {
    const char* what;
    const char* text;
    int16_t at2, at3;  // the angles of nodes (2, A) and (3, A)
};

class ColumnAngleFile : public ::testing::TestWithParam<AngleFileCase> {};

TEST_P(ColumnAngleFile, LinesMakeTheRecordsTheAngleFileRulesGive) {
    ImportTables t = Place(kLine);
    Sta3_ReadText(t, GetParam().text);
    EXPECT_EQ(t.NodeKakudo.at(1, 2), GetParam().at2);
    EXPECT_EQ(t.NodeKakudo.at(1, 3), GetParam().at3);
}

// A line without a code belongs to the last code read, so "A 3 60" after STA4 is no angle record,
// while after END the code STA3 still holds. A line with "&" is joined to the record before it;
// when END has emptied that record, the rest is too short to set an angle. Case does not matter,
// and text after a backslash is dropped. Angles are stored as whole numbers, and 12.5 goes to the
// even 12.
INSTANTIATE_TEST_SUITE_P(
    Table, ColumnAngleFile,
    ::testing::Values(
        AngleFileCase{"one record", "STA3 A 2 30\n", 30, 0},
        AngleFileCase{"lower case, remark cut", "sta3 a 2:3 30 \\ 45\n", 30, 30},
        AngleFileCase{"each line under a code is a record", "STA3\nA 2 30\n A 3 45\n", 30, 45},
        AngleFileCase{"continuation", "STA3 A\n&  2 30\n", 30, 0},
        AngleFileCase{"indented code line", "   STA3 A 2 30\n", 30, 0},
        AngleFileCase{"indented remark", "STA3 A 2 30\n   * A 3 45\n", 30, 0},
        AngleFileCase{"END ends the record, not the file", "STA3 A 2 30\nEND\nA 3 45\n", 30, 45},
        AngleFileCase{"END empties the record", "STA3 A\nEND\n& 2 30\n", 0, 0},
        AngleFileCase{"lines before any code", "A 2 30\nXYZ9 A 3 45\n", 0, 0},
        AngleFileCase{"another listed code", "STA3 A 2 30\nSTA4 A 3 45\nA 3 60\n", 30, 0},
        AngleFileCase{"later records overwrite", "STA3 A 2 30\nSTA3 A 2 -15\n", -15, 0},
        AngleFileCase{"half to even", "STA3 A 2:3 12.5\n", 12, 12}));

TEST(ColumnAngleFile, UnreadableFileShowsTheOpenErrorAndSetsNoAngle) {
    ImportTables t = Place(kLine);
    plenova::testing::FakeUi ui;
    // The folder is never created by the test, so opening the file must fail on each try.
    const std::string path = ::testing::TempDir() + "/no-such-folder/tv5.inp";
    Sta3_ReadInp(t, &ui, path);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (" + path + ")");
    EXPECT_EQ(t.NodeKakudo.at(1, 2), 0);
    // The flush goes on without angles.
    PlacementInput in;
    // The file name and the ui travel with the placement input, because the file is read when the
    // pending columns are flushed and not when their records arrive.
    in.ui = &ui;
    in.colAngleFile = path;
    Inp_Pass2_Haichi(t, in, "PLM2 A 1F * C1");
    Pass2_Finish(t, in);
    ASSERT_EQ(t.ImpBuzai.size(), 1u);
    EXPECT_EQ(t.ImpBuzai[0].Kakudo, 0);
    // One message comes from the direct call and one from the flush, so the flush reports the
    // failed open itself and still makes the column with angle 0.
    EXPECT_EQ(ui.log.size(), 2u);
}

TEST(ColumnAngleFile, FileIsDecodedAndReadBeforeTheColumnsAreMade) {
    const std::string path = ::testing::TempDir() + "/s2-tv5.inp";
    {
        // Binary mode writes the CR LF line ends unchanged on every platform, so the reader has to
        // cope with the CR. The inner block closes the stream, so the data is on disk before the
        // placement reads it.
        std::ofstream out(path, std::ios::binary);
        out << "STA3 A 2 30\r\nSTA3 A 3 -20\r\nEND\r\n";
    }
    ImportTables t = Place(kLine);
    PlacementInput in;
    in.colAngleFile = path;
    Inp_Pass2_Haichi(t, in, "PLM2 A 1F * C1 C1");
    Pass2_Finish(t, in);
    // The file goes before the assertions, since a failed ASSERT leaves the function at once and
    // would leave the file behind.
    std::remove(path.c_str());
    ASSERT_EQ(t.ImpBuzai.size(), 2u);
    // Node 2 has 30 in the file and becomes 330, and node 3 has -20 and becomes 20, so the angles
    // were known before the flush made the columns.
    EXPECT_EQ(t.ImpBuzai[0].Kakudo, 330);
    EXPECT_EQ(t.ImpBuzai[1].Kakudo, 20);
}

}  // namespace

namespace {

// ---- Cantilever girders -----------------------------------------------------------------------

struct CantileverLevelCase {
    // `level` is the height expected at both ends of the cantilever, which always lies level in
    // these cases.
    const char* what;
    const char* records;
    float level;
};

class CantileverLevels : public ::testing::TestWithParam<CantileverLevelCase> {};

TEST_P(CantileverLevels, LevelFromTheGirdersAtTheNode) {
    ImportTables t = Place(kWalls + GetParam().records);
    ASSERT_FALSE(t.ImpBuzai.empty());
    const members::Mem_Buzai& c = t.ImpBuzai.back();
    // A cantilever has the same kind number as a girder, so its category tells them apart. Without
    // this check, a case whose cantilever is missing would measure the last ordinary girder.
    ASSERT_EQ(c.Bunrui, Category_GetNo(t, "片持梁"));
    EXPECT_FLOAT_EQ(c.Zahyo1.Z(1), GetParam().level);
    EXPECT_FLOAT_EQ(c.Zahyo1.Z(2), GetParam().level);
}

// Which girders count depends on the direction of the cantilever: those crossing it come first,
// and they set the level on 1F only. With no crossing girder, the lower top of the girders in its
// own line is used, as in the first case, where min(340, 350) = 340. A negative PLM7 value raises
// the girder, so -20 on 1F means a top of 20.
INSTANTIATE_TEST_SUITE_P(
    Table, CantileverLevels,
    ::testing::Values(
        // Along X at (2, A): X girders with tops 340 and 350 meet; no Y girder.
        CantileverLevelCase{"along its own girders: the lower top",
                            "PLM1 A 2F G1 G1\nPLM7 2F A 1:2 10\nPLM4 2F A 2 R CG1\n", 340},
        // A Y girder with top 340 crosses, the X girders stand at 350: on 2F the node level.
        CantileverLevelCase{"crossing girder above floor 1: the node level",
                            "PLM1 2 2F G1\nPLM1 A 2F G1 G1\nPLM7 2F 2 A:B 10\n"
                            "PLM4 2F A 2 R CG1\n",
                            350},
        // On 1F the crossing Y girder's top (10), not the higher X girder (20).
        CantileverLevelCase{"crossing girder on floor 1: its lower top",
                            "PLM1 2 1F G1\nPLM1 A 1F G1\nPLM7 1F 2 A:B -10\nPLM7 1F A 1:2 -20\n"
                            "PLM4 1F A 2 R CG1\n",
                            10},
        // Along Y at (2, A) on 1F: X girders cross with tops 0 and 20.
        CantileverLevelCase{"along Y, crossing X girders on floor 1",
                            "PLM1 A 1F G1 G1\nPLM7 1F A 2:3 -20\nPLM4 1F 2 A L CG2\n", 0},
        CantileverLevelCase{"no girder: the node", "PLM4 3F A 2 R CG1\n", 700}));

// `code` is the direction letter placed into the PLM4 record, and `tipX` is the resulting x of the
// free end.
struct CantileverTipCase {
    const char* code;
    float tipX;
};

class CantileverTips : public ::testing::TestWithParam<CantileverTipCase> {};

// Along X at (2, A) on 2F, whose column below was moved 20 in +X: "R" and "L" reach 200 from
// the axis; another code points the "L" way with the reach of "R".
TEST_P(CantileverTips, TipsLieTheSectionLengthFromTheAxis) {
    ImportTables t = Place(kWalls + "PLM2 A 1F * C1\nPLM6 1F 2 A C C 20\nPLM4 2F A 2 " +
                           GetParam().code + " CG1\n");
    ASSERT_EQ(t.ImpBuzai.size(), 2u);
    const members::Mem_Zahyo& z = t.ImpBuzai[1].Zahyo1;
    EXPECT_FLOAT_EQ(z.X(1), 620);
    EXPECT_FLOAT_EQ(z.X(2), GetParam().tipX);
    EXPECT_FLOAT_EQ(z.Y(2), 0);
}

// From the root at 620, code R reaches 800 - 620 = 180 and code L reaches 620 - 400 = 220. Code Q
// takes the reach of R in the other direction, 620 - 180 = 440.
INSTANTIATE_TEST_SUITE_P(Table, CantileverTips,
                         ::testing::Values(CantileverTipCase{"R", 800}, CantileverTipCase{"L", 400},
                                           CantileverTipCase{"Q", 440}));

TEST(Cantilevers, MissingSectionSteelLineAndMergedNodes) {
    ImportTables t = Place(kWalls + "PLM2 A 1F * C1\nPLM6 1F 2 A C C 20\nPLM4 2F A 2 R CGX\n"
                                    "PLM4 1F A:B 3 R CG1\n",
                           [](ImportTables& t) {
                               // Cantilever sections share the table of girder sections under a
                               // prefixed name, so a lookup with the plain CG1 would not find this
                               // row.
                               members::Mem_HariDanmen& s =
                                   t.HariDanmen.rows[HariDanmen_GetNo(t, 1, "片持_CG1")];
                               s.Kozo = members::KozoSRC;
                               s.Kozai[1].Size2 = 400;  // 60 deep concrete: 10 lower
                               // Nodes (3, A) and (3, B) merged: both entries name the range.
                               t.CantiHariXR.set(1, 1, 3, Inp_SpanRange{0, 1, 2});
                               // The first value is the member number, still 0, and the other two
                               // are the first and last Ty axis of the merged nodes. Placement
                               // must keep this range and fill in only the number.
                               t.CantiHariXR.set(1, 2, 3, Inp_SpanRange{0, 1, 2});
                           });
    ASSERT_EQ(t.ImpBuzai.size(), 4u);
    // Without a section: no length, only the node's offset back to the axis.
    EXPECT_EQ(Summary(t.ImpBuzai[1]), "2 2-2 x2-2 y1-1 2F_Gir_2A(CGX) (620,0,350)-(600,0,350)");
    EXPECT_EQ(t.ImpBuzai[1].DanmenNo, 0);
    // SRC: the steel line level, 10 below.
    const members::Mem_Buzai& c = t.ImpBuzai[2];
    ASSERT_TRUE(c.Zahyo2.holds(2));
    // Axis 3 lies at 1200 and its column was not moved, so the tip is at 1200 + 200 = 1400. The
    // steel line has the full length of the girder and differs in level only, by (60 - 40) / 2 =
    // 10.
    EXPECT_FLOAT_EQ(c.Zahyo2.X(2), 1400);
    EXPECT_FLOAT_EQ(c.Zahyo2.Z(1), -10);
    EXPECT_FLOAT_EQ(c.Zahyo2.Z(2), -10);
    // Every node of the merge points at the cantilever made last there.
    EXPECT_EQ(t.CantiHariXR.at(1, 1, 3).BuzaiNo, 4);
    EXPECT_EQ(t.CantiHariXR.at(1, 2, 3).BuzaiNo, 4);
}

}  // namespace

namespace {

// ---- Member offsets, wall openings, parapets --------------------------------------------------

// "x,y" of every point of a member.
std::string PlanPoints(const members::Mem_Buzai& m) {
    // Z is left out because an offset moves members in plan only. A column therefore shows the
    // same pair twice, and a wall repeats each pair for foot and head.
    std::string s;
    for (int32_t p = 1; p <= m.Zahyo1.Num; ++p) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%g,%g", p > 1 ? " " : "", m.Zahyo1.X(p), m.Zahyo1.Y(p));
        s += buf;
    }
    return s;
}

// `points` is compared as one string, so its spacing must match PlanPoints exactly: a comma inside
// a point and one blank between points.
struct OffsetCase {
    const char* what;
    const char* records;  // the member to move is made first
    const char* points;   // its plan points afterwards
};

class MemberOffsets : public ::testing::TestWithParam<OffsetCase> {};

// Column C2 is 60 wide in X and 80 deep in Y; girder G1 is 40 wide; wall W15 15 thick.
TEST_P(MemberOffsets, MoveTheMembersTheRecordSelects) {
    // The extra section C2 has unequal sides, so a width taken for the wrong direction gives
    // another result. The square C1 would hide that.
    ImportTables t = Place(kWalls + "CMD2 1F:3F C2 BD-60*80\n" + GetParam().records);
    ASSERT_FALSE(t.ImpBuzai.empty());
    EXPECT_EQ(PlanPoints(t.ImpBuzai[0]), GetParam().points);
}


// C moves the centre line by the value; the other letters place a face at that distance. For the
// 60 by 80 column, L gives 600 - 50 + 30 = 580 and U gives 50 - 40 = 10. A girder or wall moves
// only across its own line, so D on a Y girder acts like L. The girder with just one end inside
// 2:3 stays where it is, and so does a column that "GW" does not name.
INSTANTIATE_TEST_SUITE_P(
    Table, MemberOffsets,
    ::testing::Values(
        OffsetCase{"column C along Tx", "PLM2 A 1F * C2\nPLM6 1F 2 A C C 30\n", "630,0 630,0"},
        OffsetCase{"column C along Ty", "PLM2 A 1F * C2\nPLM6 1F A 2 C C 30\n", "600,30 600,30"},
        OffsetCase{"column L", "PLM2 A 1F * C2\nPLM6 1F 2 A C L 50\n", "580,0 580,0"},
        OffsetCase{"column R", "PLM2 A 1F * C2\nPLM6 1F 2 A C R 50\n", "620,0 620,0"},
        OffsetCase{"column U", "PLM2 A 1F * C2\nPLM6 1F 2 A C U 50\n", "600,10 600,10"},
        OffsetCase{"column D", "PLM2 A 1F * C2\nPLM6 1F 2 A C D 50\n", "600,-10 600,-10"},
        OffsetCase{"column, other code", "PLM2 A 1F * C2\nPLM6 1F 2 A C Q 50\n", "600,0 600,0"},
        OffsetCase{"column, other floor", "PLM2 A 1F * C2\nPLM6 2F 2 A C C 30\n", "600,0 600,0"},
        OffsetCase{"column, not selected", "PLM2 A 1F * C2\nPLM6 1F 2 A GW C 30\n",
                   "600,0 600,0"},
        OffsetCase{"girder in Y, C", "PLM1 2 1F G1\nPLM6 1F 2 A:B G C 30\n", "630,0 630,800"},
        OffsetCase{"girder in Y, L", "PLM1 2 1F G1\nPLM6 1F 2 A:B G L 30\n", "590,0 590,800"},
        OffsetCase{"girder in Y, R", "PLM1 2 1F G1\nPLM6 1F 2 A:B G R 30\n", "610,0 610,800"},
        OffsetCase{"girder in Y, D", "PLM1 2 1F G1\nPLM6 1F 2 A:B G D 30\n", "590,0 590,800"},
        OffsetCase{"girder in X, U", "PLM1 A 1F G1\nPLM6 1F A 1:2 G U 30\n", "0,10 600,10"},
        OffsetCase{"girder in X, C", "PLM1 A 1F G1\nPLM6 1F A 1:2 G C 30\n", "0,30 600,30"},
        OffsetCase{"girder half in range", "PLM1 A 1F G1\nPLM6 1F A 2:3 G C 30\n", "0,0 600,0"},
        OffsetCase{"girder, other code", "PLM1 A 1F G1\nPLM6 1F A 1:2 G Q 30\n", "0,0 600,0"},
        OffsetCase{"wall in X, D", "PLM3 A 1F W15\nPLM6 1F A 1:2 W D 30\n",
                   "0,-22.5 0,-22.5 600,-22.5 600,-22.5"},
        OffsetCase{"wall in Y, R", "PLM3 2 1F W15\nPLM6 1F 2 A:B W R 30\n",
                   "622.5,0 622.5,0 622.5,800 622.5,800"}),
    [](const auto& info) {
        // Test names in googletest may hold only letters, digits and underscores and must be
        // unique, so each other character becomes "_", and two descriptions must not differ in
        // punctuation alone. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string n;
        for (const char* c = info.param.what; *c; ++c)
            n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    });

TEST(Offsets, SrcGirderGetsItsSteelLineAgainAndSrcColumnItsCopy) {
    ImportTables t = Place(kWalls + "CMD2 1F:3F C2 BD-60*80\nPLM1 2 1F G1\nPLM2 A 1F * C2\n"
                                    "PLM6 1F 2 A:B CG C 30\n",
                           [](ImportTables& t) {
                               members::Mem_HariDanmen& g =
                                   t.HariDanmen.rows[HariDanmen_GetNo(t, 1, "G1")];
                               g.Kozo = members::KozoSRC;
                               g.Kozai[1].Size2 = 600;  // 80 deep concrete: 10 lower
                               t.HashiraDanmen.rows[HashiraDanmen_GetNo(t, 1, "C2")].Kozo =
                                   members::KozoSRC;
                           });
    ASSERT_EQ(t.ImpBuzai.size(), 2u);
    // The steel line has to follow the move to 630 and keep its lowering of (80 - 60) / 2 = 10. A
    // plain copy of the moved girder line would sit at level 0.
    const members::Mem_Zahyo& g = t.ImpBuzai[0].Zahyo2;
    ASSERT_TRUE(g.holds(2));
    EXPECT_FLOAT_EQ(g.X(1), 630);
    EXPECT_FLOAT_EQ(g.X(2), 630);
    EXPECT_FLOAT_EQ(g.Z(1), -10);
    EXPECT_FLOAT_EQ(g.Z(2), -10);
    // For the column the second line is a copy of the first, so foot and head both stand at the
    // moved position.
    const members::Mem_Zahyo& c = t.ImpBuzai[1].Zahyo2;
    ASSERT_TRUE(c.holds(2));
    EXPECT_FLOAT_EQ(c.X(1), 630);
    EXPECT_FLOAT_EQ(c.X(2), 630);
}

TEST(Offsets, PartOfTheShiftThatIsZeroKeepsTheMemberPosition) {
    // The girder along Tx axis 2 stands 5 off its Ty axes (member positions); the shift across
    // it moves X only.
    ImportTables t = Place(kWalls + "PLM1 2 1F G1\nPLM6 1F 2 A:B G C 30\n", [](ImportTables& t) {
        // ImpNode is indexed by floor, Ty axis and Tx axis. The change is made before pass 2, so
        // the girder is already made with the 5 in Y.
        t.ImpNode.get(1, 1, 2)->GY = 5;
        t.ImpNode.get(1, 2, 2)->GY = 805;
    });
    ASSERT_EQ(t.ImpBuzai.size(), 1u);
    // Taking both coordinates anew from the axes would give 0 and 800 in Y. Only the part of the
    // shift that is not zero may be written.
    EXPECT_EQ(PlanPoints(t.ImpBuzai[0]), "630,5 630,805");
}

// Values are opening numbers in the order of definition: 1 is the default that W15 brings with it,
// and 2 is OP2 from the record.
struct OpeningCase {
    const char* records;
    int16_t first, second;  // KaikouNo of the first two members
};

class WallOpenings : public ::testing::TestWithParam<OpeningCase> {};

// The cases mostly use two walls, so a record that reaches the wrong one shows up in the other
// value. Fields "*" and "=" skip their span, and OP2 on span 2 between A and B matches nothing
// because there is only one span. Axis and floor ranges apply the opening to a wall on each axis
// or floor named.
TEST_P(WallOpenings, OpeningGoesToTheWallStartingOnTheSpan) {
    ImportTables t = Place(kWalls + GetParam().records);
    ASSERT_GE(t.ImpBuzai.size(), 2u);
    EXPECT_EQ(t.ImpBuzai[0].Work1, GetParam().first);
    EXPECT_EQ(t.ImpBuzai[1].Work1, GetParam().second);
}

// W15's own opening is OP1 (1); OP2 is 2.
INSTANTIATE_TEST_SUITE_P(
    Table, WallOpenings,
    ::testing::Values(OpeningCase{"PLM3 2 1F W15\nPLM3 3 1F W15\nPLM5 2:3 1F * OP2\n", 1, 1},
                      OpeningCase{"PLM3 2 1F W15\nPLM3 3 1F W15\nPLM5 3 1F OP2\n", 1, 2},
                      OpeningCase{"PLM3 A 1F:2F W15\nPLM5 A 1F:2F OP2\n", 2, 2},
                      OpeningCase{"PLM3 A 1F:2F W15\nPLM5 A 2F OP2\n", 1, 2},
                      OpeningCase{"PLM3 A 1F W15 W15\nPLM5 A 1F = OP2\n", 1, 2},
                      OpeningCase{"PLM3 A 1F W15 W15\nPLM5 A 1F OP2\n", 2, 1},
                      // Two walls on one span: the first in member order only.
                      OpeningCase{"PLM3 A 1F W15\nPLM3 A 1F W15\nPLM5 A 1F OP2\n", 2, 1}));

// `points` lists the foot and head pair at the start and then the pair at the end, each as "x,y".
struct ParapetCase {
    const char* what;
    const char* records;
    const char* points;  // plan points of the parapet (the last member)
};

class ParapetPlacement : public ::testing::TestWithParam<ParapetCase> {};

// G1 is 40 wide, C1 60 square; the parapets are 15 thick.
TEST_P(ParapetPlacement, PlanPointsFollowTheCodeAndTheCuts) {
    ImportTables t = Place(kWalls + GetParam().records);
    ASSERT_FALSE(t.ImpBuzai.empty());
    const members::Mem_Buzai& p = t.ImpBuzai.back();
    // If the record made no parapet, the last member would be a girder or column; this check stops
    // the test before its points are compared.
    ASSERT_EQ(p.Syu, members::KindWall);
    EXPECT_EQ(PlanPoints(p), GetParam().points);
}

// U and R place the parapet flush with one girder side, 20 - 7.5 = 12.5 from the axis, and D and L
// with the other, while C uses half the thickness, 7.5. Cuts refer to the columns below: L and R
// take the outer faces, 0 - 30 and 800 + 30, and C takes the column's own centre, which the offset
// has moved to 620. On floor 1 there is no column below, so the cut letters do nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ParapetPlacement,
    ::testing::Values(
        ParapetCase{"X girder, C", "PLM1 A 1F G1\nPRPT 1F A 1:2 15 100 * C\n",
                    "0,7.5 0,7.5 600,7.5 600,7.5"},
        ParapetCase{"X girder, D", "PLM1 A 1F G1\nPRPT 1F A 1:2 15 100 * D\n",
                    "0,-12.5 0,-12.5 600,-12.5 600,-12.5"},
        ParapetCase{"X girder, L", "PLM1 A 1F G1\nPRPT 1F A 1:2 15 100 * L\n",
                    "0,-12.5 0,-12.5 600,-12.5 600,-12.5"},
        ParapetCase{"X girder, R", "PLM1 A 1F G1\nPRPT 1F A 1:2 15 100 * R\n",
                    "0,12.5 0,12.5 600,12.5 600,12.5"},
        ParapetCase{"Y girder, U", "PLM1 2 1F G1\nPRPT 1F 2 A:B 15 100 * U\n",
                    "612.5,0 612.5,0 612.5,800 612.5,800"},
        ParapetCase{"Y girder, cuts L and R at the columns below",
                    "PLM1 2 2F G1\nPLM2 2 1F C1 C1\nPRPT 2F 2 A:B 15 100 * C L R\n",
                    "607.5,-30 607.5,-30 607.5,830 607.5,830"},
        ParapetCase{"X girder, end cut C at the column's axis",
                    "PLM1 A 2F G1\nPLM2 A 1F * C1\nPLM6 1F 2 A C C 20\n"
                    "PRPT 2F A 1:2 15 100 * C * C\n",
                    "0,7.5 0,7.5 620,7.5 620,7.5"},
        ParapetCase{"floor 1: no cuts", "PLM1 A 1F G1\nPLM2 A 1F C1\nPRPT 1F A 1:2 15 100 * C L\n",
                    "0,7.5 0,7.5 600,7.5 600,7.5"}),
    [](const auto& info) {
        // Replaces blanks and commas as googletest demands for test names, so "X girder, C"
        // becomes "X_girder__C".
        std::string n;
        for (const char* c = info.param.what; *c; ++c)
            n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    });

TEST(Parapets, FieldsOfTheMemberAndRecordsThatMakeNothing) {
    // The last three records fail for different reasons: an unknown floor, an unknown axis in the
    // range and a missing thickness. The second G1 lies beyond the only span between A and B and
    // adds no girder either.
    ImportTables t = Place(kWalls + "PLM1 2 1F G1 G1\nPRPT 1F 2 A:B 15 100\n"
                                    "PRPT 9F 2 A:B 15\nPRPT 1F 2 A:Q 15\nPRPT 1F 2 A:B\n");
    ASSERT_EQ(t.ImpBuzai.size(), 2u);  // the girder and one parapet
    const members::Mem_Buzai& p = t.ImpBuzai[1];
    EXPECT_EQ(Summary(p), "6 1-1 x2-2 y1-2 1F_PPT_2A (607.5,0,0)-(607.5,0,100)");
    EXPECT_EQ(p.Zahyo1.ZNum, 4);
    EXPECT_EQ(t.ImpBunrui[p.Bunrui - 1], "パラペット");
    // The list of default openings runs parallel to the wall sections by index. Creating the
    // parapet section adds a row, so the list has to grow with it, or a later lookup by section
    // number would run past its end.
    EXPECT_EQ(t.KabeKaikouNo.size(), t.KabeDanmen.rows.size());
}

}  // namespace
