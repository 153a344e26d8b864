/*
 * Runs short input texts through pass 1 of the structural import and compares the resulting
 * tables: grid, axis lines, titles, sections, braces and size increases. Most tests use the local
 * Pass1 helper, which splits the text into records, resets an ImportTables, feeds it the records
 * one by one and then removes repeated definitions. Grid tests mostly start from kGrid and section
 * tests from kFloors, with the records under test added to that text. Where a step works on
 * members, the test builds them by hand. Axis, floor and section numbers count from 1, and entry 0
 * of their lists is a filler.
 */
#include "import/structural/pass1.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "import/structural/handoff.h"
#include "import/structural/record_reader.h"
#include "platform/text_codec.h"

using namespace plenova::import::structural;
namespace members = plenova::import::members;

namespace {

// Pass 1 over an input text, as the driver runs it (duplicates removed).
ImportTables Pass1(std::string_view text) {
    // r.order holds indexes into r.records in handling order, which goes by record code and then
    // by place in the text. A GME1 alias can therefore stand after the GMD1 record that uses it.
    InputRecords r = Inp_ReadRecordsText(text, MainInputCodes());
    ImportTables t;
    Inport_Init(t);
    for (int32_t i : r.order) Inp_Pass1_Record(t, r.records[i]);
    // Runs after the last record, when all definitions are in the tables; row numbers checked by
    // the tests are those left after this removal.
    Danmen_DelDouble(t);
    return t;
}

// SHA1 gives the counts in the order Ty axes, Tx axes, floors. The X group of SHA2 names the Ty
// axes and its Y group the Tx axes, while the X spans of SHA3 separate the Tx axes: 600 and 2*700
// put them at 0, 600, 1300 and 2000. The Y spans 800 and 900 put A, B and C at 0, 800 and 1700,
// and Z 350 puts 2F at 350.
constexpr const char* kGrid =
    "SHA1 3 4 2\n"
    "SHA2 X A:C Y 1:4 Z 1F 2F\n"
    "SHA3 X 600 2*700 Y 800 900 Z 350\n";

// Starts at 1 because entry 0 of a list is a filler without a name; a list that holds nothing but
// entry 0 gives an empty result.
std::vector<std::string> Names(const std::vector<members::Mem_Kai>& list) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < list.size(); ++i) out.push_back(list[i].KaiName);
    return out;
}

// The list comes in by value because the accessors take and return non-const references, while
// many callers hold const tables. The function pointer chooses the field, for example AxisPosition
// or MemberLevel.
std::vector<float> Values(std::vector<members::Mem_Kai> list, float& (*value)(members::Mem_Kai&)) {
    std::vector<float> out;
    for (std::size_t i = 1; i < list.size(); ++i) out.push_back(value(list[i]));
    return out;
}

TEST(Grid, AxesFloorsAndPositionsOfTheExamples) {
    ImportTables t = Pass1(kGrid);
    EXPECT_EQ(t.TyListNum, 3);
    EXPECT_EQ(t.TxListNum, 4);
    EXPECT_EQ(t.KaiListNum, 2);
    EXPECT_EQ(Names(t.TyList), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Names(t.TxList), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Names(t.KaiList), (std::vector<std::string>{"1F", "2F"}));
    EXPECT_EQ(Values(t.TxList, AxisPosition), (std::vector<float>{0, 600, 1300, 2000}));
    EXPECT_EQ(Values(t.TyList, AxisPosition), (std::vector<float>{0, 800, 1700}));
    EXPECT_EQ(Values(t.KaiList, FloorLevel), (std::vector<float>{0, 350}));
    // ImpNode is indexed by floor, Ty axis, Tx axis, so this is the node on 2F where axes C and 4
    // cross: x 2000, y 1700, level 350.
    const Inp_Node& n = t.ImpNode.at(2, 3, 4);
    EXPECT_EQ(n.X, 2000);
    EXPECT_EQ(n.Y, 1700);
    EXPECT_EQ(n.Z, 350);
    // GX, GY and Lvl are the member position of the node. Without an SHA4 record they equal X, Y
    // and Z.
    EXPECT_EQ(n.GX, 2000);
    EXPECT_EQ(n.Lvl, 350);
    EXPECT_EQ(GridCondition(t), "");
}

TEST(Grid, PerSpanTablesReachOneStepBeyondTheLastAxis) {
    ImportTables t = Pass1("SHA1 1 1 1\n");
    // With one axis each way, SpanHariX still has index 2 for both axes and stops at 3.
    // NodeHashira is indexed by Ty axis, Tx axis, floor and ends at the counts themselves.
    EXPECT_TRUE(t.SpanHariX.contains(1, 2, 2));
    EXPECT_FALSE(t.SpanHariX.contains(1, 3, 2));
    EXPECT_EQ(t.SpanHariX.at(1, 2, 2), "");
    EXPECT_TRUE(t.NodeHashira.contains(1, 1, 1));
    EXPECT_FALSE(t.NodeHashira.contains(2, 1, 1));
}

// The second offset, 50, belongs to the second Tx axis: its member position goes from 600 to 650,
// and GX of its nodes with it, while the axis position and X stay at 600.
TEST(Grid, MemberOffsetMovesMemberPositionOnly) {
    ImportTables t = Pass1(std::string(kGrid) + "SHA4 X 0 50\n");
    EXPECT_EQ(Values(t.TxList, AxisMemberPosition), (std::vector<float>{0, 650, 1300, 2000}));
    EXPECT_EQ(Values(t.TxList, AxisPosition), (std::vector<float>{0, 600, 1300, 2000}));
    EXPECT_EQ(t.ImpNode.at(1, 1, 2).GX, 650);
    EXPECT_EQ(t.ImpNode.at(1, 1, 2).X, 600);
    Make_ToriLines(t);
    // The Tx axis "2" line stands at the axis position.
    const members::Mem_Tori& line = t.ImpTori[3 * 3 + 2];
    // The three Ty axes take nine pieces and Tx axis "1" takes two, so index 11 is the first piece
    // of axis "2", the piece that carries the name.
    EXPECT_EQ(line.ToriName, "2");
    EXPECT_EQ(line.X[0], 600);
}

// An SHA4 value for Z is subtracted, unlike the offsets for X and Y, which are added: 350 - 15 =
// 335 for the member level of 2F. The floor level and Z of its nodes keep 350.
TEST(Grid, FloorReductionLowersMemberLevel) {
    ImportTables t = Pass1(std::string(kGrid) + "SHA4 Z 0 15\n");
    EXPECT_EQ(Values(t.KaiList, MemberLevel), (std::vector<float>{0, 335}));
    EXPECT_EQ(t.ImpNode.at(2, 1, 1).Lvl, 335);
    EXPECT_EQ(t.ImpNode.at(2, 1, 1).Z, 350);
}

TEST(Grid, AxisLinesOfAPlainGrid) {
    ImportTables t = Pass1(kGrid);
    Make_ToriLines(t);
    // Three Ty axes of three pieces, then four Tx axes of two pieces.
    ASSERT_EQ(t.ImpTori.size(), 3u * 3 + 4u * 2);
    // Each axis is cut where the other axes cross it, so a Ty axis crossed by four Tx axes has
    // three pieces. The outer ends reach 200 past the grid: the first piece of A starts at -200
    // and the last one ends at 2000 + 200 = 2200.
    const members::Mem_Tori& first = t.ImpTori[0];
    EXPECT_EQ(first.XY, "Y");
    EXPECT_EQ(first.ToriName, "A");
    // LabelPos tells which end of a piece has the label: 1 the start, 2 the end, 0 neither, 3
    // both. The name itself stands on the first piece, and the middle piece has an empty one.
    EXPECT_EQ(first.LabelPos, 1);
    EXPECT_EQ(first.KaiNo, 1);
    EXPECT_FLOAT_EQ(first.X[0], -200);
    EXPECT_FLOAT_EQ(first.X[1], 600);
    const members::Mem_Tori& middle = t.ImpTori[1];
    EXPECT_EQ(middle.ToriName, "");
    EXPECT_EQ(middle.LabelPos, 0);
    const members::Mem_Tori& last = t.ImpTori[2];
    EXPECT_EQ(last.LabelPos, 2);
    EXPECT_FLOAT_EQ(last.X[1], 2200);
    const members::Mem_Tori& tx = t.ImpTori[9];
    EXPECT_EQ(tx.XY, "X");
    EXPECT_EQ(tx.ToriName, "1");
    EXPECT_FLOAT_EQ(tx.Y[0], -200);
    EXPECT_FLOAT_EQ(tx.X[0], 0);
}

// With one Ty axis a Tx axis has no length of its own in y, so its line runs from -200 to 200
// around that axis. The Ty axis still spans 0 to 500 and becomes one piece from -200 to 700. Each
// axis is then a single piece, which has to carry both labels.
TEST(Grid, OneTyAxisGivesShortLinesLabelledAtBothEnds) {
    ImportTables t = Pass1("SHA1 1 2 1\nSHA2 X A Y 1 2 Z 1F\nSHA3 X 500 Y 0 Z 300\n");
    Make_ToriLines(t);
    ASSERT_EQ(t.ImpTori.size(), 3u);
    for (int i = 1; i <= 2; ++i) {
        const members::Mem_Tori& line = t.ImpTori[i];
        EXPECT_EQ(line.XY, "X");
        EXPECT_EQ(line.LabelPos, 3);
        EXPECT_FLOAT_EQ(line.Y[0], -200);
        EXPECT_FLOAT_EQ(line.Y[1], 200);
        EXPECT_FLOAT_EQ(line.X[0], line.X[1]);
    }
    // The one Ty axis: a single piece, 200 longer at both ends, named.
    EXPECT_EQ(t.ImpTori[0].LabelPos, 3);
    EXPECT_EQ(t.ImpTori[0].ToriName, "A");
    EXPECT_FLOAT_EQ(t.ImpTori[0].X[0], -200);
    EXPECT_FLOAT_EQ(t.ImpTori[0].X[1], 700);
}

TEST(Grid, MergedNodesDropAPiece) {
    // Merges the nodes at Tx axes 2 and 3 on Ty axis A. Node 2 takes the position of node 3, so
    // its x goes from 600 to 1300, and NodeMergePair leads from node 3 back to node 2.
    ImportTables t = Pass1(std::string(kGrid) + "SHA9 A 2 3\n");
    EXPECT_EQ(t.NodeMergeX.at(1, 2), 3);
    EXPECT_EQ(t.NodeMergePair.at(1, 3).Tx, 2);
    EXPECT_EQ(t.ImpNode.at(1, 1, 2).X, 1300);
    // The "D" marks the span between the merged nodes, which starts at axis 2; the next span, from
    // axis 3, stays empty. The cantilever entries hold the same pair as a From and To range.
    EXPECT_EQ(t.SpanHariX.at(2, 1, 2), "D");
    EXPECT_EQ(t.SpanHariX.at(2, 1, 3), "");
    EXPECT_EQ(t.CantiHariYR.at(1, 1, 3).From, 2);
    EXPECT_EQ(t.CantiHariYL.at(1, 1, 3).To, 3);
    Make_ToriLines(t);
    int piecesOfA = 0;
    // Picks out the lines along y = 0, which are the pieces of axis A. There would be three, but
    // the piece between the merged nodes has no length and is dropped.
    for (const members::Mem_Tori& l : t.ImpTori)
        if (l.XY == "Y" && std::abs(l.Y[0]) < 1e-3 && std::abs(l.Y[1]) < 1e-3) ++piecesOfA;
    EXPECT_EQ(piecesOfA, 2);
}

TEST(Grid, BaseFloorRebasesLevels) {
    ImportTables t = Pass1(
        "SHA1 1 1 3\nSHA2 X A Y 1 Z 1F:3F\nSHA3 X 0 Y 0 Z 400 350 300\n"
        "BAS2 1 0 -100 120\n");
    // BAS2 1 0 -100 120 puts the reference floor one above the lowest, at 2F, with level -100. The
    // floors are rebuilt from there: 1F is 400 lower at -500 and 3F is 350 higher at 250. The
    // third Z span, 300, lies above the last floor and plays no part.
    EXPECT_EQ(t.ImpTitle.Num1, 1);
    EXPECT_EQ(t.ImpTitle.Num2, 0);
    EXPECT_EQ(t.ImpTitle.Value3, 120);
    EXPECT_EQ(Values(t.KaiList, FloorLevel), (std::vector<float>{-500, -100, 250}));
    // With a level given in BAS2 the nodes follow the new floors too, in Z and in Lvl.
    EXPECT_EQ(t.ImpNode.at(1, 1, 1).Z, -500);
    EXPECT_EQ(t.ImpNode.at(3, 1, 1).Lvl, 250);
}

TEST(Grid, LeanOverFloors) {
    ImportTables t = Pass1(
        "SHA1 3 1 4\nSHA2 X A B C Y X1 Z 1F 2F 3F 4F\n"
        "SHA3 X 0 Y 500 500 Z 4*300\nSHA6 X1 A:C 1F:3F 90\n");
    // The lean of 90 is reached at 3F, the end of the range 1F:3F. With equal storeys 2F lies half
    // way and gets 45: node B goes from y 500 to 545 and then 590. 4F lies above the range and
    // keeps the full 90, so the frame does not jump back.
    EXPECT_FLOAT_EQ(t.ImpNode.at(1, 2, 1).Y, 500);
    EXPECT_FLOAT_EQ(t.ImpNode.at(2, 2, 1).Y, 545);
    EXPECT_FLOAT_EQ(t.ImpNode.at(3, 2, 1).Y, 590);
    EXPECT_FLOAT_EQ(t.ImpNode.at(4, 2, 1).GY, 590);
}

TEST(Grid, ShiftTurnLevelAndLowestFloor) {
    ImportTables t = Pass1(std::string(kGrid) +
                           "SHA5 B 2 10 20 90\nSHA7 2F 3 C 15\n"
                           "SHA8 2F 1:2 A B:C\n");
    // Node (B, 2) shifted by (10, 20), then turned about itself: unchanged by the turn.
    EXPECT_FLOAT_EQ(t.ImpNode.at(1, 2, 2).X, 610);
    EXPECT_FLOAT_EQ(t.ImpNode.at(1, 2, 2).Y, 820);
    EXPECT_FLOAT_EQ(t.ImpNode.at(2, 2, 2).GX, 610);
    // SHA7 adds 15 to the one node at C and 3 on 2F, 350 + 15 = 365; the same crossing on 1F stays
    // at 0.
    EXPECT_FLOAT_EQ(t.ImpNode.at(2, 3, 3).Z, 365);
    EXPECT_FLOAT_EQ(t.ImpNode.at(1, 3, 3).Z, 0);
    EXPECT_EQ(t.NodeKaiBase.at(1, 1), 1);
    EXPECT_EQ(t.NodeKaiBase.at(1, 2), 1);
    EXPECT_EQ(t.NodeKaiBase.at(1, 3), 0);  // the pair A B:C has a Ty name first: none
    // A turn of a range about its first node.
    t = Pass1(std::string(kGrid) + "SHA5 A:B 1:2 0 0 90\n");
    // Ranges A:B and 1:2 turn about the node at A and 1, which stands at the origin. The node at
    // (600, 0) goes to (0, 600), a positive angle being counter-clockwise.
    EXPECT_NEAR(t.ImpNode.at(1, 1, 2).X, 0, 1e-3);
    EXPECT_NEAR(t.ImpNode.at(1, 1, 2).Y, 600, 1e-3);
}

TEST(Grid, UnknownNamesAddressNothing) {
    ImportTables before = Pass1(kGrid);
    ImportTables t = Pass1(std::string(kGrid) +
                           "SHA5 Q 2 10 20\nSHA6 9 A 1F:2F 50\nSHA7 9F 1 A 5\nSHA9 Q 1 2\n"
                           "BAS2 7 0 -100\n");
    // Each added record names an axis or floor that the grid lacks: Q, 9, 9F, or 7 floors above
    // the lowest. A name that is not found gives number 0, and no numbered node may move because
    // of it, so the whole grid is compared with one built without these records.
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= 3; ++j)
            for (int l = 1; l <= 4; ++l) {
                EXPECT_EQ(t.ImpNode.at(k, j, l).X, before.ImpNode.at(k, j, l).X);
                EXPECT_EQ(t.ImpNode.at(k, j, l).Z, before.ImpNode.at(k, j, l).Z);
            }
}

// One input text and the text GridCondition must give for it; an empty condition means that the
// import may go on.
struct ConditionCase {
    const char* input;
    const char* condition;
};

class GridConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(GridConditions, StopAfterPass1) {
    EXPECT_EQ(GridCondition(Pass1(GetParam().input)), GetParam().condition);
}

// The counts of SHA1 are read as Ty, Tx, floors, but 0 0 0 is reported by its Tx count. A count of
// 0 or less is named itself even when another one is huge, as in 1E300 -1E300 2. An SHA1 with two
// values leaves no grid, so its message is that of a Tx count of 0. 30000 × 30000 × 100 is
// 90,000,000,000, far over the limit of 400000 and more than 32 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, GridConditions,
    ::testing::Values(ConditionCase{"", "Error : TxListNum ≦0"},
                      ConditionCase{"SHA1 0 0 0\n", "Error : TxListNum ≦0"},
                      ConditionCase{"SHA1 2 3 0\n", "Error : KaiListNum ≦0"},
                      ConditionCase{"SHA1 -1 3 2\n", "Error : TyListNum ≦0"},
                      ConditionCase{"SHA1 3 4\n", "Error : TxListNum ≦0"},
                      ConditionCase{"SHA1 30000 30000 100\n",
                                    "Error : TxListNum × TyListNum × KaiListNum > 400000"},
                      ConditionCase{"SHA1 40000 1 0\n", "Error : KaiListNum ≦0"},
                      // Counts whose product overflows (32 or 64 bits) are refused as too
                      // large, not wrapped into a small grid.
                      ConditionCase{"SHA1 1 3000000000 1\n",
                                    "Error : TxListNum × TyListNum × KaiListNum > 400000"},
                      ConditionCase{"SHA1 2000000000 2000000000 2000000000\n",
                                    "Error : TxListNum × TyListNum × KaiListNum > 400000"},
                      ConditionCase{"SHA1 -3000000000 -3000000000 -3000000000\n",
                                    "Error : TxListNum ≦0"},
                      ConditionCase{"SHA1 1E300 -1E300 2\n", "Error : TxListNum ≦0"},
                      ConditionCase{"SHA1 1 1 1\n", ""}));

// A count of 0 or less is refused at its SHA1 record with the condition that stops the import:
// the grid then holds no floors or axes, so that the grid records after it (node offsets, base
// floor, spans) find nothing to walk. Kept as read, 32767 floors × 32767 axes were walked for
// each of them before the import stopped.
TEST(Grid, CountOfZeroOrLessRefusesTheGridAtItsRecord) {
    // In the last row a usable grid comes first: the refused SHA1 must clear it as well, so that
    // neither its names nor its counts remain.
    const ConditionCase cases[] = {
        {"SHA1 32767 0 32767\n", "Error : TxListNum ≦0"},
        {"SHA1 0 32767 32767\n", "Error : TyListNum ≦0"},
        {"SHA1 32767 32767 0\n", "Error : KaiListNum ≦0"},
        {"SHA1 -7 32767 32767\n", "Error : TyListNum ≦0"},
        {"SHA1 3 4 2\nSHA1 32767 -1 32767\n", "Error : TxListNum ≦0"},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.input);
        ImportTables t;
        Inport_Init(t);
        InputRecords r = Inp_ReadRecordsText(c.input, MainInputCodes());
        for (int32_t i : r.order) Inp_Pass1_Record(t, r.records[i]);
        // GridError is set while the SHA1 record is handled, and GridCondition must give the same
        // text afterwards, although all the counts have been cleared to 0 by then.
        EXPECT_EQ(t.GridError, c.condition);
        EXPECT_EQ(GridCondition(t), c.condition);
        EXPECT_EQ(t.KaiListNum, 0);
        EXPECT_EQ(t.TyListNum, 0);
        EXPECT_EQ(t.TxListNum, 0);
        // Size 1 is the filler entry 0 alone, so a loop over the floors or axes from 1 has no step
        // to take.
        EXPECT_EQ(t.KaiList.size(), 1u);
        EXPECT_EQ(t.TyList.size(), 1u);
        EXPECT_EQ(t.TxList.size(), 1u);
    }
    // A later usable SHA1 replaces the refused grid.
    EXPECT_EQ(GridCondition(Pass1(std::string("SHA1 32767 0 32767\n") + kGrid)), "");
}

// The input the fuzzer found (an SHA1 of a huge count and a 0 among other grid records): the
// import stops with the condition of its counts.
TEST(Grid, FuzzedInputWithAZeroCountStopsWithItsCondition) {
    // Binary mode keeps the bytes as stored, line ends included. The fixture is in CP932 and is
    // decoded to UTF-8 before it goes to pass 1.
    std::ifstream in(PLENOVA_FIXTURES_DIR "/fuzz/zero_count_grid.inp", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const ImportTables t = Pass1(plenova::platform::Cp932ToUtf8(bytes));
    EXPECT_EQ(GridCondition(t), "Error : TxListNum ≦0");
    EXPECT_EQ(t.KaiList.size(), 1u);
    EXPECT_EQ(t.TyList.size(), 1u);
}

// The text is split at each slash and every second part is used: parts 1, 3 and 5 of TIT1 go to
// Text2, Text3 and Text4. TIT2 gives parts 1 and 3 to Text5 and Text6 and parts 5 and 7 to the two
// values. Letters come out in upper case, so "a" is read as "A".
TEST(Title, TitleAndBaseRecords) {
    ImportTables t = Pass1("TIT1 /物件名/x/設計者/y/事務所/\nTIT2 /a/b/c/d/1.5/e/2.5/\nBASB 7\n");
    EXPECT_EQ(t.ImpTitle.Text1, "");
    EXPECT_EQ(t.ImpTitle.Text2, "物件名");
    EXPECT_EQ(t.ImpTitle.Text3, "設計者");
    EXPECT_EQ(t.ImpTitle.Text4, "事務所");
    EXPECT_EQ(t.ImpTitle.Text5, "A");
    EXPECT_EQ(t.ImpTitle.Text6, "C");
    EXPECT_FLOAT_EQ(t.ImpTitle.Value1, 1.5f);
    EXPECT_FLOAT_EQ(t.ImpTitle.Value2, 2.5f);
    EXPECT_EQ(t.ImpTitle.Mode, 7);
    // Too few parts: nothing.
    EXPECT_EQ(Pass1("TIT1 /a/b/c/\n").ImpTitle.Text2, "");
}

// One grid record (or a few) after the example grid, and what it leaves in the tables.
struct GridRecordCase {
    const char* what;
    // A std::string and not a char pointer, because most rows build their text by adding records
    // to the example grid.
    std::string input;
    std::function<void(const ImportTables&)> check;
};

TEST(Grid, EachGridRecordDoesItsStep) {
    const std::string grid = kGrid;
    // The full-width blank is written as the bytes E3 80 80 in a literal that ends right after
    // them. A hex escape takes in every hex digit that follows, so a 3 or 1 in the same literal
    // would become part of the escape.
    const GridRecordCase cases[] = {
        {"full-width and repeated blanks count as one",
         "SHA1\xE3\x80\x80"
         "3   4 \xE3\x80\x80 2\nSHA2  X A:C Y\xE3\x80\x80"
         "1:4 Z 1F 2F\n",
         [](const ImportTables& t) {
             EXPECT_EQ(t.TyListNum, 3);
             EXPECT_EQ(t.TxListNum, 4);
             EXPECT_EQ(t.KaiListNum, 2);
             EXPECT_EQ(Names(t.TxList), (std::vector<std::string>{"1", "2", "3", "4"}));
         }},
        {"a later SHA2 continues each list; names before a group letter are ignored",
         "SHA1 3 4 2\nSHA2 X A B Y 1 2 3\nSHA2 Q X C Y 4 Z 1F 2F\n",
         [](const ImportTables& t) {
             EXPECT_EQ(Names(t.TyList), (std::vector<std::string>{"A", "B", "C"}));
             EXPECT_EQ(Names(t.TxList), (std::vector<std::string>{"1", "2", "3", "4"}));
             EXPECT_EQ(Names(t.KaiList), (std::vector<std::string>{"1F", "2F"}));
             // AxisNameCount remembers how many names each list has received, index 1 for the Ty
             // and 2 for the Tx axes. This is how the second SHA2 puts C at entry 3 and "4" at
             // entry 4 and does not start over.
             EXPECT_EQ(t.AxisNameCount[1], 3);
             EXPECT_EQ(t.AxisNameCount[2], 4);
         }},
        {"SHA4 Y moves the member positions of the Ty axes, one record may hold X and Z",
         grid + "SHA4 Y 10 20\nSHA4 X 5 Z 0 15\n",
         [](const ImportTables& t) {
             // The offsets go to the axes in order, 0 + 10 and 800 + 20, and the third axis,
             // without a value, keeps 1700. The X group of the second record moves the first Tx
             // axis by 5 and its Z group lowers 2F by 15.
             EXPECT_EQ(Values(t.TyList, AxisMemberPosition), (std::vector<float>{10, 820, 1700}));
             EXPECT_EQ(Values(t.TyList, AxisPosition), (std::vector<float>{0, 800, 1700}));
             EXPECT_EQ(Values(t.TxList, AxisMemberPosition),
                       (std::vector<float>{5, 600, 1300, 2000}));
             EXPECT_EQ(Values(t.KaiList, MemberLevel), (std::vector<float>{0, 335}));
             EXPECT_EQ(t.ImpNode.at(2, 2, 1).GY, 820);
             EXPECT_EQ(t.ImpNode.at(2, 2, 1).GX, 5);
             EXPECT_EQ(t.ImpNode.at(2, 2, 1).Y, 800);
         }},
        {"SHA5 with a Ty range in field 2 and the Tx range in field 1", grid + "SHA5 2 B 10 20\n",
         [](const ImportTables& t) {
             // SHA5 names no floor, so the node is shifted on all of them. The order of the two
             // ranges is free, since their names show which one is Ty and which is Tx.
             for (int k = 1; k <= 2; ++k) {
                 EXPECT_FLOAT_EQ(t.ImpNode.at(k, 2, 2).X, 610);
                 EXPECT_FLOAT_EQ(t.ImpNode.at(k, 2, 2).GY, 820);
             }
             EXPECT_FLOAT_EQ(t.ImpNode.at(1, 2, 3).X, 1300);
         }},
        {"SHA5 turns the member positions about the first node's member position",
         grid + "SHA4 X 0 50\nSHA5 A:B 1:2 0 0 90\n",
         [](const ImportTables& t) {
             // The second Tx axis has its member position at 650 and its axis position at 600.
             // Each is turned by itself, so the node ends at y 600 with GY 650. Node B and 2 shows
             // the sign: (600, 800) goes to (-800, 600).
             const Inp_Node& n = t.ImpNode.at(2, 1, 2);
             EXPECT_NEAR(n.X, 0, 1e-3);
             EXPECT_NEAR(n.Y, 600, 1e-3);
             EXPECT_NEAR(n.GX, 0, 1e-3);
             EXPECT_NEAR(n.GY, 650, 1e-3);
             EXPECT_NEAR(t.ImpNode.at(1, 2, 2).X, -800, 1e-3);
             EXPECT_NEAR(t.ImpNode.at(1, 3, 3).X, 1300, 1e-3);  // outside the ranges
         }},
        {"SHA6 over a Ty axis leans the frame in x", grid + "SHA6 A 1:2 1F:2F 40\n",
         [](const ImportTables& t) {
             // With a Ty axis first, the lean goes along x: 2F moves by the full 40, from 0 to 40
             // and in GX from 600 to 640. The foot on 1F and the neighbour axis B stay.
             EXPECT_FLOAT_EQ(t.ImpNode.at(2, 1, 1).X, 40);
             EXPECT_FLOAT_EQ(t.ImpNode.at(2, 1, 2).GX, 640);
             EXPECT_FLOAT_EQ(t.ImpNode.at(2, 1, 1).Y, 0);
             EXPECT_FLOAT_EQ(t.ImpNode.at(1, 1, 1).X, 0);
             EXPECT_FLOAT_EQ(t.ImpNode.at(2, 2, 1).X, 0);
         }},
        {"SHA6 over one floor and SHA7 without its value move nothing",
         grid + "SHA6 1 A 2F 40\nSHA7 2F 3 C\n",
         [](const ImportTables& t) {
             // A single floor gives no height to lean over, and an SHA7 that ends before its value
             // has nothing to add, so the nodes keep y 0 and level 350.
             EXPECT_FLOAT_EQ(t.ImpNode.at(2, 1, 1).Y, 0);
             EXPECT_FLOAT_EQ(t.ImpNode.at(2, 3, 3).Z, 350);
         }},
        {"SHA8 takes every pair, Ty range first or Tx range first", grid + "SHA8 2F A 1 3:4 B:C\n",
         [](const ImportTables& t) {
             // The fields after the floor are read two at a time: A with 1, then 3:4 with B:C. The
             // second pair covers the four crossings of B and C with 3 and 4; crossings in neither
             // pair keep 0.
             EXPECT_EQ(t.NodeKaiBase.at(1, 1), 1);
             for (int j = 2; j <= 3; ++j)
                 for (int l = 3; l <= 4; ++l) EXPECT_EQ(t.NodeKaiBase.at(j, l), 1);
             EXPECT_EQ(t.NodeKaiBase.at(1, 3), 0);
             EXPECT_EQ(t.NodeKaiBase.at(2, 1), 0);
         }},
        {"SHA9 on a Tx axis merges two nodes along y", grid + "SHA9 2 A C\n",
         [](const ImportTables& t) {
             // On Tx axis 2 the node at A merges into the one at C. NodeMergeY keeps the partner's
             // Ty number, and NodeMergePair is filled at both nodes, so that each leads to the
             // other.
             EXPECT_EQ(t.NodeMergeY.at(1, 2), 3);
             EXPECT_EQ(t.NodeMergeX.at(1, 2), 0);
             EXPECT_EQ(t.NodeMergePair.at(1, 2).Tx, 2);
             EXPECT_EQ(t.NodeMergePair.at(1, 2).Ty, 3);
             EXPECT_EQ(t.NodeMergePair.at(3, 2).Ty, 1);
             for (int k = 1; k <= 2; ++k) {
                 // The node at A takes y 1700 from C. B lies between them, so two spans get the
                 // "D", from A and from B, and the span that starts at C stays empty.
                 EXPECT_FLOAT_EQ(t.ImpNode.at(k, 1, 2).Y, 1700);
                 EXPECT_EQ(t.SpanHariY.at(k, 1, 2), "D");
                 EXPECT_EQ(t.SpanHariY.at(k, 2, 2), "D");
                 EXPECT_EQ(t.SpanHariY.at(k, 3, 2), "");
                 // Each of the three nodes on the merged stretch holds the whole range 1 to 3, the
                 // middle one included, so the range can be read from whichever node is at hand.
                 for (int w = 1; w <= 3; ++w) {
                     EXPECT_EQ(t.CantiHariXL.at(k, w, 2).From, 1);
                     EXPECT_EQ(t.CantiHariXR.at(k, w, 2).To, 3);
                 }
             }
             EXPECT_EQ(t.SpanHariY.at(0, 1, 2), "");  // floors 1 up only
             EXPECT_EQ(t.CantiHariXL.at(1, 1, 3).To, 0);
         }},
        {"BAS2 without a level rebuilds the floors from the reference floor; nodes stay",
         "SHA1 1 1 3\nSHA2 X A Y 1 Z 1F:3F\nSHA3 X 0 Y 0 Z 400 350 300\n"
         "SHA4 Z 0 15 0\nBAS2 1\n",
         [](const ImportTables& t) {
             // The reference floor 2F keeps its levels and the others are measured from it. Floor
             // levels come out as 400 - 400 = 0 and 400 + 350 = 750. Member levels start from 400
             // - 15 = 385 and give -15 and 735. The nodes were set before this and keep their Lvl
             // of 0 and 750.
             EXPECT_EQ(t.ImpTitle.Num1, 1);
             EXPECT_EQ(Values(t.KaiList, FloorLevel), (std::vector<float>{0, 400, 750}));
             EXPECT_EQ(Values(t.KaiList, MemberLevel), (std::vector<float>{-15, 385, 735}));
             EXPECT_EQ(t.ImpNode.at(3, 1, 1).Lvl, 750);
             EXPECT_EQ(t.ImpNode.at(1, 1, 1).Lvl, 0);
         }},
        {"TIT2 of seven parts and ignored codes set nothing",
         "TIT2 /a/b/c/d/1.5/e\nBAS1 1 2 3\nGMS1 1F G1 x\nCME2 C1 x\nWME1 W1 x\n",
         [](const ImportTables& t) {
             // Split at the slashes, this TIT2 gives seven parts with the empty one in front, one
             // too few, so even its first texts are not taken over.
             EXPECT_EQ(t.ImpTitle.Text5, "");
             EXPECT_EQ(t.ImpTitle.Value1, 0);
             EXPECT_EQ(t.HariDanmen.count(), 0);
             EXPECT_EQ(t.HashiraDanmen.count(), 0);
             EXPECT_EQ(t.KabeDanmen.count(), 0);
         }},
    };
    for (const GridRecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(Pass1(c.input));
    }
}

// Two Ty axes named Y1 and Y2, three Tx axes named X1 to X3 and five floors. The X group of SHA2
// names the Ty axes, hence the crossed letters. There is no SHA3, as section records need the
// names for their ranges but no positions.
constexpr const char* kFloors = "SHA1 2 3 5\nSHA2 X Y1 Y2 Y X1 X2 X3 Z 1F 2F 3F 4F 5F\n";

TEST(Sections, GirdersOfEveryKind) {
    ImportTables t = Pass1(std::string(kFloors) +
                           "GMD2 1F:3F G1 * BD-40*80\n"
                           "GMD2 1F:3F G1 * BD-50*90\n"
                           "GMD2 4F:5F G1 E RC\n"
                           "GMD2 1F G2 LV-30 BD-30*60 * BD-35*70 * BD-40*80 * 100-150\n"
                           "GMD4 CG1 150 BD-30*60\n"
                           "GMD4 CG2 100 * * * * H-300*150*6.5*9 * 20-30\n"
                           "GMD1 2F SG1 O (H-400*200*8*13|SN490B)\n"
                           "GMD1 2F SG2 * GA\n"
                           "GME1 GA 2C#17\n"
                           "GMD3 3F SRC1 * BD-50*100 (H-500*200*10*16|SN490)\n");
    // Handled by code: GME1, then GMD1, GMD2, GMD3, GMD4, each in file order.
    const auto& g = t.HariDanmen;
    // count() leaves out entry 0. Two GMD1, three GMD2, one GMD3 and two GMD4 rows make 8. The G1
    // on 4F:5F stays, because for girders a repeat means the same name on the same floors.
    ASSERT_EQ(g.count(), 8);  // the second G1 on 1F:3F is removed
    EXPECT_EQ(g.rows[0].Name, "DUMMY");
    const auto& sg1 = g.rows[1];
    EXPECT_EQ(sg1.Name, "SG1");
    // Kozo is 1 for concrete, 2 for steel and 3 for steel in concrete.
    EXPECT_EQ(sg1.Kozo, 2);
    // Yobi2 comes from the field after the name: "*" gives 1, E gives 2, O gives 3 and a text with
    // LV- gives 4.
    EXPECT_EQ(sg1.Yobi2, 3);
    EXPECT_EQ(sg1.Kozai[0].KozaiName, "SN490B");
    // The one bracketed shape is copied to all three places of the girder; the text after "|"
    // becomes the material name.
    EXPECT_EQ(sg1.Kozai[2].Size2, 400);
    const auto& sg2 = g.rows[2];
    // GA was defined by a GME1 record further down in the text, which is handled first. Here the
    // alias fills the first shape and leaves the other two at 0, unlike the bracketed shape of
    // SG1.
    EXPECT_EQ(sg2.Kozai[0].Katachi, 8);  // the alias names a channel pair
    EXPECT_EQ(sg2.Kozai[0].Size2, 200);
    EXPECT_EQ(sg2.Kozai[1].Katachi, 0);
    EXPECT_EQ(sg2.Kozai[1].Size2, 0);
    const auto& g1 = g.rows[3];
    EXPECT_EQ(g1.Name, "G1");
    // The range 1F:3F is kept as KaiNo, its first floor, and Yobi, its last.
    EXPECT_EQ(g1.KaiNo, 1);
    EXPECT_EQ(g1.Yobi, 3);
    EXPECT_EQ(g1.Kozo, 1);
    EXPECT_EQ(g1.Yobi2, 1);
    EXPECT_EQ(g1.B, (std::array<float, 3>{40, 40, 40}));
    EXPECT_EQ(g1.D, (std::array<float, 3>{80, 80, 80}));
    const auto& g1b = g.rows[4];
    EXPECT_EQ(g1b.KaiNo, 4);
    EXPECT_EQ(g1b.Yobi2, 2);
    // The record says "RC" where a size would stand, so the default of 30 by 60 is used at all
    // three places.
    EXPECT_EQ(g1b.B, (std::array<float, 3>{30, 30, 30}));
    EXPECT_EQ(g1b.D, (std::array<float, 3>{60, 60, 60}));
    const auto& g2 = g.rows[5];
    EXPECT_EQ(g2.Yobi2, 4);
    // LV-30 sets Yobi2 to 4 and is kept as Name2 without its dash. The three sizes stand in every
    // second field after it, start, middle and end, and the last field gives the two lengths 100
    // and 150.
    EXPECT_EQ(g2.Name2, "LV30");
    EXPECT_EQ(g2.B, (std::array<float, 3>{30, 35, 40}));
    EXPECT_EQ(g2.middleWidth(), 35);
    EXPECT_EQ(g2.Val3, (std::array<float, 2>{100, 150}));
    const auto& src = g.rows[6];
    EXPECT_EQ(src.Kozo, 3);
    EXPECT_EQ(src.B[1], 50);
    EXPECT_EQ(src.Kozai[1].Size2, 300);  // the part before "|" has no ")": no bracketed shape
    const auto& cg1 = g.rows[7];
    // GMD4 sections are cantilevers: the name gets a prefix, KaiNo is 0 because the record names
    // no floor, and the field after the name is the length.
    EXPECT_EQ(cg1.Name, "片持_CG1");
    EXPECT_EQ(cg1.cantileverLength(), 150);
    EXPECT_EQ(cg1.Kozo, 1);
    EXPECT_EQ(cg1.KaiNo, 0);
    const auto& cg2 = g.rows[8];
    // Without a concrete size but with a shape text the cantilever counts as steel, 2. The field
    // 20-30 is split at its dash into Val1 and Val2.
    EXPECT_EQ(cg2.Kozo, 2);
    EXPECT_EQ(cg2.Kozai[1].Size2, 300);  // a plain shape is no name: the default shape
    EXPECT_EQ(cg2.Val1, 20);
    EXPECT_EQ(cg2.Val2, 30);
}

TEST(Sections, ColumnsOfEveryKind) {
    ImportTables t = Pass1(std::string(kFloors) +
                           "CME1 CA BX-400*19 H-300*300*10*15\n"
                           "CMD1 1F:2F C1 (H-300*300*10*15|*) CA STEEL\n"
                           "CMD2 1F C2 RD-80\n"
                           "CMD2 1F C3 BD-80*90 * BD-70*60\n"
                           "CMD3 2F C4 BD-80*80 (BX-300*12|*)-X * (*|H-200*200*8*12)\n");
    const auto& c = t.HashiraDanmen;
    // CA is a CME1 alias for a column and is not a section itself, so four rows remain from the
    // CMD records.
    ASSERT_EQ(c.count(), 4);
    EXPECT_EQ(c.rows[0].Name, "DUMMY");
    EXPECT_EQ(c.rows[0].Yobi, 999);
    const auto& c1 = c.rows[1];
    EXPECT_EQ(c1.Kozo, 2);
    // Hoko has one value for the foot and one for the head: 1 when the shape before "|" is given,
    // 2 when the one after it is, 3 for both. C1 has (H|*) at the foot, which gives 1, and the
    // alias CA with two shapes at the head, which gives 3.
    EXPECT_EQ(c1.Hoko, (std::array<uint8_t, 2>{1, 3}));
    EXPECT_EQ(c1.Kozai[0].Size2, 300);
    // Kozai holds the first shape of a pair and Kozai2 the second; index 0 is the foot and 1 the
    // head. The box of CA is therefore at Kozai[1] and its H shape at Kozai2[1].
    EXPECT_EQ(c1.Kozai[1].Katachi, 2);
    EXPECT_EQ(c1.Kozai2[1].Size2, 300);
    EXPECT_EQ(c1.Name2, "STEEL");
    const auto& c2 = c.rows[2];
    // Keijo is 2 for a round section and 1 for a rectangular one. A round section has its diameter
    // in Dx and 0 in Dy. One size serves foot and head, whereas C3 gives 80 for the foot and 70
    // for the head.
    EXPECT_EQ(c2.Keijo, 2);
    EXPECT_EQ(c2.Dx, (std::array<float, 2>{80, 80}));
    EXPECT_EQ(c2.Dy, (std::array<float, 2>{0, 0}));
    const auto& c3 = c.rows[3];
    EXPECT_EQ(c3.Keijo, 1);
    EXPECT_EQ(c3.Dx, (std::array<float, 2>{80, 70}));
    const auto& c4 = c.rows[4];
    EXPECT_EQ(c4.Kozo, 3);
    // (BX|*) at the foot gives 1 and (*|H) at the head gives 2. The "-X" behind the bracket does
    // not change the shape.
    EXPECT_EQ(c4.Hoko, (std::array<uint8_t, 2>{1, 2}));
    EXPECT_EQ(c4.Kozai[0].Katachi, 2);
    EXPECT_EQ(c4.Kozai2[1].Size2, 200);
}

TEST(Sections, SlabsWallsOpeningsAndSmallBeams) {
    ImportTables t = Pass1(std::string(kFloors) +
                           "ALD3 S15 15\nALD3 S0\n"
                           "WME3 OP1 * 1-90-200-0-0 2-60-60\n"
                           "WMD1 W18 18 OP1\nWMD2 W15 15 *\nWMD1 W18 20 *\nWMD2 W12 12 OP1\n"
                           "SMD1 B1 BD-30*50\nSMD1 B2 BD-30*50 H-300*150*6.5*9\n"
                           "SMD1 B3 * H-250*125*6*9\n");
    ASSERT_EQ(t.SlabDanmen.count(), 2);
    // S0 has no thickness in its record and gets 1, not 0.
    EXPECT_EQ(t.SlabDanmen.rows[1].Atsu, 15);
    EXPECT_EQ(t.SlabDanmen.rows[1].Kozo, 1);
    EXPECT_EQ(t.SlabDanmen.rows[2].Atsu, 1);
    ASSERT_EQ(t.KabeKaikou.size(), 1u);
    ASSERT_EQ(t.KabeKaikou[0].Openings.size(), 2u);
    // An opening is split at its dashes: 1-90-200-0-0 has kind 1 and second size 200. Each further
    // field of the record is one more opening in the same list.
    EXPECT_EQ(t.KabeKaikou[0].Openings[0].Size2, 200);
    EXPECT_EQ(t.KabeKaikou[0].Openings[1].Kind, 2);
    ASSERT_EQ(t.KabeDanmen.count(), 3);  // the second W18 goes, with its opening entry
    // KabeSyu is 0 for a WMD1 wall and 1 for a WMD2 wall.
    EXPECT_EQ(t.KabeDanmen.rows[1].KabeSyu, 0);
    EXPECT_EQ(t.KabeDanmen.rows[2].KabeSyu, 1);
    EXPECT_EQ(t.KabeDanmen.rows[3].Name, "W12");
    // KabeKaikouNo runs parallel to the wall rows, entry 0 included, and holds the number of the
    // opening list or 0 for none. W18 has 1, W15 has 0 and W12 has 1. If the repeated W18 were
    // removed from one table alone, the later walls would take the wrong openings.
    EXPECT_EQ(t.KabeKaikouNo, (std::vector<int16_t>{0, 1, 0, 1}));
    const auto& b = t.KobariDanmen;
    ASSERT_EQ(b.count(), 3);
    // The structure follows from what the record gives: a concrete size alone makes 1, size and
    // shape make 3, a shape alone makes 2.
    EXPECT_EQ(b.rows[1].Kozo, 1);
    EXPECT_EQ(b.rows[1].B[1], 30);
    EXPECT_EQ(b.rows[1].KaiNo, 0);
    EXPECT_EQ(b.rows[2].Kozo, 3);
    EXPECT_EQ(b.rows[2].Kozai[1].Size2, 300);
    EXPECT_EQ(b.rows[3].Kozo, 2);
}

TEST(Sections, BracesAndBraceFrames) {
    // The records are fed in by hand in the order of the list, without a grid, so that row n of
    // the brace table is Vn and row n of the frame table is FRn.
    ImportTables t;
    Inport_Init(t);
    // BuzaiList is a catalogue that these records do not fill. V6 refers to J1, so the entry with
    // its pipe shape and 139.8 has to be there before the records run.
    t.BuzaiList.push_back({"J1", "PE-139.8*6.6", {}});
    t.BuzaiList[0].Shape.Katachi = 4;
    t.BuzaiList[0].Shape.Size6 = 139.8f;
    const char* records[] = {
        "BMD1 V1 H-200*200*8*12 ZL-0",
        "BMD1 V2 R-24 *-45",
        "BMD2 V3 2L#21 K-1 50-60 * * * FR1",
        "BMD2 V4 PE-100*5 V-2 40-* ",
        "BMD4 V5 PE-100*5 *",
        "BMD1 V6 #JFE-J1 X-0",
        "BMDP V7 #JFE2-x NR-0 * * * * * * * * X-114.3*6",
        "BMDP V8 H-100*100*6*8 ZR-0",
        "BMD3 V9 L#11 N",
        "BMD3 V10 L#11 K",
        "BMD1 V11 #JFE2-x X-0",
        "BME1 FR1 H-200*100*5.5*8 * * * * 2 F",
        "BME2 FR2 * H-250*125*6*9 * * * * R 12.5 * * * * * * * F/F",
        "BME3 FR3 * * * * L",
        "BME4 FR4 C#13 * * * * * * F",
    };
    for (const char* r : records) Inp_Pass1_Record(t, r);
    const auto& b = t.BraceDanmen.rows;
    ASSERT_EQ(t.BraceDanmen.count(), 11);
    // ZL-0 gives pattern Z, with the side kept in Val2. V2 has "*" before its dash and gets
    // pattern X, and the 45 after the dash goes to BraceNum.
    EXPECT_EQ(b[1].Pattern, "Z");
    EXPECT_EQ(b[1].BraceFlg, 1);
    EXPECT_EQ(b[1].Val2, 2);
    EXPECT_EQ(b[2].Pattern, "X");
    EXPECT_EQ(b[2].BraceNum, 45);
    EXPECT_EQ(b[2].Kozai.Size6, 24);
    EXPECT_EQ(b[3].Pattern, "K");
    EXPECT_EQ(b[3].BraceFlg, 1);
    // 50-60 is split into BraceNum and Val1, and the last field of the record names the brace
    // frame FR1. In V4 the second half is "*", and 40 goes to BraceNum.
    EXPECT_EQ(b[3].BraceNum, 50);
    EXPECT_EQ(b[3].Val1, 60);
    EXPECT_EQ(b[3].Name2, "FR1");
    EXPECT_EQ(b[3].Kozai.Katachi, 9);
    EXPECT_EQ(b[4].Pattern, "V");
    EXPECT_EQ(b[4].BraceFlg, 2);  // two tiers: the builder turns the chevrons over
    EXPECT_EQ(b[4].BraceNum, 40);
    // On BMD4 the lone "*" is kept as the pattern, while BMD1 turned it into X for V2.
    EXPECT_EQ(b[5].Pattern, "*");
    EXPECT_EQ(b[5].BraceFlg, 1);
    // V6 takes its 139.8 from the catalogue entry. V7 names a product without a fixed size, so
    // diameter 114.3 and thickness 6 come from the last field of its own record.
    EXPECT_FLOAT_EQ(b[6].Kozai.Size6, 139.8f);
    EXPECT_FLOAT_EQ(b[7].Kozai.Size6, 114.3f);
    EXPECT_FLOAT_EQ(b[7].Kozai.Size5, 6);
    EXPECT_EQ(b[7].Pattern, "N");
    EXPECT_EQ(b[8].Pattern, "");  // a plain shape on BMDP sets neither shape nor pattern
    EXPECT_EQ(b[8].Kozai.Size2, 0);
    // BMD3 keeps N as it is but stores K as pattern X.
    EXPECT_EQ(b[9].Pattern, "N");
    EXPECT_EQ(b[10].Pattern, "X");
    // A short record naming a sized product pipe: the size field is missing, a pipe of 0.
    EXPECT_EQ(b[11].Kozai.Katachi, 4);
    EXPECT_EQ(b[11].Kozai.Size6, 0);
    const auto& z = t.BraceZai.rows;
    ASSERT_EQ(t.BraceZai.count(), 4);
    // Text1 comes from the sixth field after the name. A single F counts for both ends and fills
    // Text2 and Text3, while FR2 writes the two as F/F, split at the slash.
    EXPECT_EQ(z[1].Text1, "2");
    EXPECT_EQ(z[1].Text2, "F");
    EXPECT_EQ(z[1].Text3, "F");
    EXPECT_EQ(z[2].ZaiFlg, 1);
    EXPECT_EQ(z[2].Text1, "R");
    EXPECT_FLOAT_EQ(z[2].Value1, 12.5f);
    EXPECT_EQ(z[2].Text2, "F");
    EXPECT_EQ(z[2].Text3, "F");
    EXPECT_EQ(t.BraceOutlineSw, -1);
    // FR3 has "*" in place of all its shapes, so ZaiFlg takes 255 as the mark for none.
    EXPECT_EQ(z[3].ZaiFlg, 255);
    EXPECT_EQ(z[3].Text1, "L");
    EXPECT_EQ(z[4].Kozai.Size2, 150);
    EXPECT_EQ(z[4].Text2, "F");
}

TEST(Sections, ListsAndAliases) {
    ImportTables t = Pass1(std::string(kFloors) +
                           "GME1 GA H-300*150*6.5*9\nGME1 GB\nCME3 C1 A * * * * X\n"
                           "SMD2 K1 a b c d e f\nSMD6 Q 1\n");
    // The GB record gives no shape and is not stored, so the list has one entry.
    ASSERT_EQ(t.Gme1List.size(), 1u);
    // Cme3_GetNo returns a number that counts from 1, with 0 for an unknown name, while Cme3List
    // itself counts from 0: number 1 is Cme3List[0].
    EXPECT_EQ(Cme3_GetNo(t, "C1"), 1);
    EXPECT_EQ(t.Cme3List[0].Field7, "X");
    EXPECT_EQ(Cme3_GetNo(t, "C9"), 0);
    ASSERT_EQ(t.SlabKosei.size(), 1u);
    // A SlabKosei row is the name and five values; the sixth value, f, has no place. Rows of
    // Smd6List have three entries, and a missing one is filled with an empty text.
    EXPECT_EQ(t.SlabKosei[0], (std::vector<std::string>{"K1", "A", "B", "C", "D", "E"}));
    EXPECT_EQ(t.Smd6List[0], (std::vector<std::string>{"Q", "1", ""}));
}

// The fields each definition record reads beyond the examples above.
TEST(Sections, EachFieldOfTheGirderAndColumnRecords) {
    ImportTables t = Pass1(std::string(kFloors) +
                           "CME1 CA BX-400*19 H-300*300*10*15\n"
                           "GMD1 2F SG3 * (H-400*200*8*13) (H-500*200*10*16) (H-600*200*11*17|SN)\n"
                           "GMD1 2F SG4 * (H-400*200*8*13) * *\n"
                           "GMD5 1F G5 * BD-45*90 * * * * * 10-20\n"
                           "GMD3 3F SRC2 * BD-50*100 (H-500*200*10*16) BD-55*100 "
                           "(H-600*200*11*17)|X BD-60*100 (H-700*300*12*18) * 30-40\n"
                           "GMD3 3F SRC3 * BD-50*100 (H-500*200*10*16) * *\n"
                           "GMD4 CG3 120 BD-30*60 * BD-35*70 * (H-300*150*6.5*9) "
                           "(H-350*175*7*11) 20\n"
                           "GMD4 CG4 100\n"
                           "CMD3 2F C5 BD-80*80 CA-X * CA\n");
    ASSERT_EQ(t.HariDanmen.count(), 7);
    // Looks a section up by name, because the rows stand in order of record code and not as
    // written above. An unknown name is reported as a failure and answered with entry 0, so the
    // reference stays valid and the test can go on.
    auto section = [&](const std::string& name) -> const members::Mem_HariDanmen& {
        for (const members::Mem_HariDanmen& s : t.HariDanmen.rows)
            if (s.Name == name) return s;
        ADD_FAILURE() << name;
        return t.HariDanmen.rows[0];
    };
    // Size2 is the depth of an H shape; the three values are those at start, middle and end.
    auto depths = [](const members::Mem_HariDanmen& s) {
        return std::array<float, 3>{s.Kozai[0].Size2, s.Kozai[1].Size2, s.Kozai[2].Size2};
    };
    // GMD1: fields 5 and 6 set the middle and end shapes; "*" keeps the copies.
    const auto& sg3 = section("SG3");
    EXPECT_EQ(depths(sg3), (std::array<float, 3>{400, 500, 600}));
    // The material name belongs to the one shape that has it after its "|" and is not passed on to
    // the others.
    EXPECT_EQ(sg3.Kozai[2].KozaiName, "SN");
    EXPECT_EQ(sg3.Kozai[0].KozaiName, "");
    EXPECT_EQ(depths(section("SG4")), (std::array<float, 3>{400, 400, 400}));
    // GMD5 as GMD2.
    const auto& g5 = section("G5");
    EXPECT_EQ(g5.Kozo, members::KozoRC);
    EXPECT_EQ(g5.Yobi2, 1);
    EXPECT_EQ(g5.B, (std::array<float, 3>{45, 45, 45}));
    EXPECT_EQ(g5.D, (std::array<float, 3>{90, 90, 90}));
    EXPECT_EQ(g5.Val3, (std::array<float, 2>{10, 20}));
    // GMD3: fields 7 and 9 (before "|") set the middle and end shapes, field 11 the lengths.
    const auto& src2 = section("SRC2");
    EXPECT_EQ(depths(src2), (std::array<float, 3>{500, 600, 700}));
    EXPECT_EQ(src2.B, (std::array<float, 3>{50, 55, 60}));
    EXPECT_EQ(src2.Val3, (std::array<float, 2>{30, 40}));
    EXPECT_EQ(depths(section("SRC3")), (std::array<float, 3>{500, 500, 500}));
    // The record of SRC3 ends before field 11, so its lengths stay 0.
    EXPECT_EQ(section("SRC3").Val3, (std::array<float, 2>{0, 0}));
    // GMD4: field 5 sets the middle size, field 8 the middle shape; one extra part sets nothing.
    const auto& cg3 = section("片持_CG3");
    EXPECT_EQ(cg3.Kozo, members::KozoRC);
    // The second size changes the middle place alone: the ends keep 30 from the first one. The
    // shapes work the same way, 300 at the start and 350 in the middle.
    EXPECT_EQ(cg3.B, (std::array<float, 3>{30, 35, 30}));
    EXPECT_EQ(cg3.Kozai[0].Size2, 300);
    EXPECT_EQ(cg3.Kozai[1].Size2, 350);
    EXPECT_EQ(cg3.Val1, 0);
    EXPECT_EQ(cg3.Yobi2, 0);
    const auto& cg4 = section("片持_CG4");
    EXPECT_EQ(cg4.Kozo, members::KozoRC);  // no shape: RC again
    EXPECT_EQ(cg4.cantileverLength(), 100);
    // GMD4 has no default size: without one the widths stay 0, whereas GMD2 without a size gives
    // 30 by 60.
    EXPECT_EQ(cg4.B, (std::array<float, 3>{0, 0, 0}));
    // CMD3: a shape text without ")" is cut before its "-"; field 6 gives the head shapes.
    const auto& c5 = t.HashiraDanmen.rows.at(1);
    EXPECT_EQ(c5.Name, "C5");
    EXPECT_EQ(c5.Kozo, members::KozoSRC);
    EXPECT_EQ(c5.Hoko, (std::array<uint8_t, 2>{3, 3}));
    EXPECT_EQ(c5.Kozai[0].Katachi, members::ShapeBox);
    EXPECT_EQ(c5.Kozai2[1].Size2, 300);
    EXPECT_EQ(c5.Dx, (std::array<float, 2>{80, 80}));
}

TEST(Sections, SizeIncreaseRecordsReadTheirRanges) {
    ImportTables t = Pass1(std::string(kFloors) +
                           "PLMS Y1:Y2 * * G 1 2 3 4 5\n"
                           "PLMS Y2 2F:3F X2:X3 C 7\n"
                           "PLMS X1 * * C\n");
    // The third record has no value to add and is dropped, so two of the three remain.
    ASSERT_EQ(t.ImpPlms.size(), 2u);
    const Inp_Plms& y = t.ImpPlms[0];
    // Dir tells which kind of axis the first range names. "*" stands for the full range: floors 1
    // to 5 and Tx axes 1 to 3. Here the ranges become numbers, so SHA1 and SHA2 have to be handled
    // before a PLMS record.
    EXPECT_EQ(y.Dir, "Y");
    EXPECT_EQ(y.Ty1, 1);
    EXPECT_EQ(y.Ty2, 2);
    EXPECT_EQ(y.Tx1, 1);
    EXPECT_EQ(y.Tx2, 3);
    EXPECT_EQ(y.Kai1, 1);
    EXPECT_EQ(y.Kai2, 5);
    EXPECT_EQ(y.Kind, "G");
    EXPECT_EQ(y.Add[3], 4);  // a fifth value has no place
    const Inp_Plms& c = t.ImpPlms[1];
    EXPECT_EQ(c.Dir, "Y");
    EXPECT_EQ(c.Kai1, 2);
    EXPECT_EQ(c.Kai2, 3);
    EXPECT_EQ(c.Tx1, 2);
    EXPECT_EQ(c.Tx2, 3);
    EXPECT_EQ(c.Add[0], 7);
    EXPECT_EQ(c.Add[1], 0);
}

// The first definition of a name (and, for columns and girders, of its floors) stays.
TEST(Sections, RepeatedDefinitionsGoInEveryTable) {
    ImportTables t = Pass1(std::string(kFloors) +
                           "CMD2 1F C1 BD-80*80\nCMD2 1F C1 BD-90*90\nCMD2 2F C1 BD-70*70\n"
                           "SMD1 B1\nSMD1 B1 BD-1*1\nBMD3 V1 L#11\nBMD3 V1 L#12\n"
                           "BME3 FR1\nBME3 FR1 * * * * L\nALD3 S1 10\nALD3 S1 20\n");
    // Foundations and piles are appended by hand. Pass1 has already removed the repeats among the
    // records, so the removal runs once more for these two tables and must leave the others as
    // they are.
    t.KisoDanmen.append().Name = "F1";
    t.KisoDanmen.append().Name = "F1";
    t.KuiDanmen.append().Name = "P1";
    t.KuiDanmen.append().Name = "P1";
    Danmen_DelDouble(t);
    // The second C1 on 1F goes and the first keeps its 80; the C1 on 2F is a different section
    // because its floor differs.
    EXPECT_EQ(t.HashiraDanmen.count(), 2);
    EXPECT_EQ(t.HashiraDanmen.rows[1].Dx[0], 80);
    EXPECT_EQ(t.HashiraDanmen.rows[2].KaiNo, 2);
    EXPECT_EQ(t.HashiraDanmen.rows[0].Name, "DUMMY");
    EXPECT_EQ(t.KobariDanmen.count(), 1);
    // The first B1 stays although it has no size and the second one has: the removal goes by name
    // and order, not by content.
    EXPECT_EQ(t.KobariDanmen.rows[1].Kozo, 0);
    EXPECT_EQ(t.BraceDanmen.count(), 1);
    EXPECT_EQ(t.BraceDanmen.rows[1].Kozai.Size5, 4);
    EXPECT_EQ(t.BraceZai.count(), 1);
    EXPECT_EQ(t.BraceZai.rows[1].Text1, "1");
    EXPECT_EQ(t.SlabDanmen.count(), 1);
    EXPECT_EQ(t.SlabDanmen.rows[1].Atsu, 10);
    EXPECT_EQ(t.KisoDanmen.count(), 1);
    EXPECT_EQ(t.KuiDanmen.count(), 1);
}

TEST(Sections, SizeIncreaseMakesEnlargedColumnSection) {
    ImportTables t = Pass1(std::string(kFloors) +
                           "CMD2 1F:5F C1 BD-80*80\n"
                           "PLMS X1:X3 2F Y1 C 10 10 5 5\n"
                           "PLMS X1 * * G 2 4 0 6\n"
                           "GMD2 1F:5F G1 * BD-40*80\n");
    ASSERT_EQ(t.ImpPlms.size(), 2u);
    EXPECT_EQ(t.ImpPlms[0].Dir, "X");
    EXPECT_EQ(t.ImpPlms[0].Tx2, 3);
    EXPECT_EQ(t.ImpPlms[0].Ty1, 1);
    EXPECT_EQ(t.ImpPlms[1].Kai2, 5);
    EXPECT_EQ(t.ImpPlms[1].Ty2, 2);

    // The members are set up by hand because this test runs no placement. Danmen_PlmsDerive looks
    // at their floors, axis numbers and section number, then changes section number and points.
    // The points have to be created with resize before they are set; they count from 1.
    members::Mem_Buzai column;
    column.Syu = members::KindColumn;
    column.Kai1 = 2;
    column.Kai2 = 3;
    column.TxNo = {2, 2};
    column.TyNo = {1, 1};
    column.DanmenNo = 1;
    column.Zahyo1.resize(2);
    column.Zahyo1.X(1) = column.Zahyo1.X(2) = 100;
    // The same column on the other Ty axis, outside the Y1 of the increase. It shares section 1
    // with the first column, so the original row must stay as it was.
    members::Mem_Buzai elsewhere = column;
    elsewhere.TyNo = {2, 2};
    members::Mem_Buzai girder;
    girder.Syu = members::KindGirder;
    girder.Kai1 = 2;
    girder.TxNo = {1, 1};
    girder.TyNo = {1, 2};
    girder.DanmenNo = 1;
    girder.Zahyo1.resize(2);
    girder.Zahyo1.Y(2) = 500;  // runs in +y
    t.ImpBuzai = {column, elsewhere, girder};
    Danmen_PlmsDerive(t);

    // The enlarged section is a new row behind the old one, named after its kind and row number:
    // FKC2. Values 10 and 10 widen 80 to 100, and 5 and 5 deepen it to 90.
    ASSERT_EQ(t.HashiraDanmen.count(), 2);
    const auto& fkc = t.HashiraDanmen.rows[2];
    EXPECT_EQ(fkc.Name, "FKC2");
    EXPECT_EQ(fkc.Dx[0], 100);
    EXPECT_EQ(fkc.Dy[1], 90);
    EXPECT_EQ(fkc.KaiNo, 2);
    EXPECT_EQ(t.ImpBuzai[0].DanmenNo, 2);
    EXPECT_FLOAT_EQ(t.ImpBuzai[0].Zahyo1.X(1), 100);  // (10 − 10) / 2
    EXPECT_EQ(t.ImpBuzai[1].DanmenNo, 1);

    ASSERT_EQ(t.HariDanmen.count(), 2);
    EXPECT_EQ(t.HariDanmen.rows[2].Name, "FKG2");
    // Values 2 and 4 widen the girder from 40 to 46.
    EXPECT_EQ(t.HariDanmen.rows[2].B[1], 46);
    EXPECT_EQ(t.ImpBuzai[2].DanmenNo, 2);
    // o = (2 − 4) / 2 = −1 to the left of +y: +1 in x; heights up by 6.
    EXPECT_NEAR(t.ImpBuzai[2].Zahyo1.X(1), 1, 1e-4);
    EXPECT_NEAR(t.ImpBuzai[2].Zahyo1.Y(2), 500, 1e-4);
    EXPECT_FLOAT_EQ(t.ImpBuzai[2].Zahyo1.Z(2), 6);
}

// Which members a size increase enlarges, and how.
TEST(Sections, SizeIncreaseChoosesItsMembers) {
    // Column sections: 1 C3 steel, 2 C1 rectangular RC, 3 C2 round RC; girder section 1 G1.
    const std::string sections = std::string(kFloors) +
                                 "CMD1 1F:5F C3 (H-300*300*10*15|*)\nCMD2 1F:5F C1 BD-80*80\n"
                                 "CMD2 1F:5F C2 RD-60*50\nGMD2 1F:5F G1 * BD-40*80\n";
    // A column where the first two axes cross, with both points at (100, 100), so that a move in x
    // or y shows as a difference from 100.
    auto column = [](int16_t section, int16_t kai1, int16_t kai2, float kakudo) {
        members::Mem_Buzai m;
        m.Syu = members::KindColumn;
        m.Kai1 = kai1;
        m.Kai2 = kai2;
        m.TxNo = {1, 1};
        m.TyNo = {1, 1};
        m.DanmenNo = section;
        m.Kakudo = kakudo;
        m.Zahyo1.resize(2);
        for (int i = 1; i <= 2; ++i) m.Zahyo1.X(i) = m.Zahyo1.Y(i) = 100;
        return m;
    };
    // A girder on Ty axis 1 and floor 2 that runs along x from 0 to 600, so its left side is +y.
    auto girder = [](int16_t tx1, int16_t tx2) {
        members::Mem_Buzai m;
        m.Syu = members::KindGirder;
        m.Kai1 = m.Kai2 = 2;
        m.TxNo = {tx1, tx2};
        m.TyNo = {1, 1};
        m.DanmenNo = 1;
        m.Zahyo1.resize(2);
        m.Zahyo1.X(2) = 600;  // runs in +x
        return m;
    };
    struct Case {
        const char* what;
        const char* plms;
        std::vector<members::Mem_Buzai> members;
        std::function<void(const ImportTables&)> check;
    };
    const Case cases[] = {
        {"a round column grows in width only, depth 0, and stays in place",
         "PLMS X1 * * C 10 20 30 40\n",
         {column(3, 2, 3, 0)},
         [](const ImportTables& t) {
             // The increase for a round column uses the first value alone: 60 + 10 = 70. The new
             // row is number 4, behind the three defined sections, and KaiNo and Yobi both hold
             // the foot floor 2 of the column.
             ASSERT_EQ(t.ImpBuzai[0].DanmenNo, 4);
             const auto& s = t.HashiraDanmen.rows[4];
             EXPECT_EQ(s.Name, "FKC4");
             EXPECT_EQ(s.Keijo, 2);
             EXPECT_EQ(s.Dx, (std::array<float, 2>{70, 70}));
             EXPECT_EQ(s.Dy, (std::array<float, 2>{0, 0}));  // 50 in its source
             EXPECT_EQ(t.HashiraDanmen.rows[3].Dy[0], 50);
             EXPECT_EQ(s.KaiNo, 2);
             EXPECT_EQ(s.Yobi, 2);
             EXPECT_FLOAT_EQ(t.ImpBuzai[0].Zahyo1.X(1), 100);
         }},
        {"a turned rectangular column moves along its own axes",
         "PLMS X1 * * C 0 20 0 0\n",
         {column(2, 2, 3, 90)},
         [](const ImportTables& t) {
             // The width is 80 + 0 + 20 = 100. The centre moves by (20 - 0) / 2 = 10 along the
             // column's own x axis, which a turn of 90 degrees points along +y, so y goes from 100
             // to 110 and x stays.
             ASSERT_EQ(t.ImpBuzai[0].DanmenNo, 4);
             EXPECT_EQ(t.HashiraDanmen.rows[4].Dx, (std::array<float, 2>{100, 100}));
             EXPECT_EQ(t.HashiraDanmen.rows[4].Dy, (std::array<float, 2>{80, 80}));
             EXPECT_EQ(t.HashiraDanmen.rows[4].Name2, "");
             EXPECT_EQ(t.HashiraDanmen.rows[4].Kozo, members::KozoRC);
             EXPECT_EQ(t.HashiraDanmen.rows[4].Keijo, 1);
             for (int i = 1; i <= 2; ++i) {
                 EXPECT_NEAR(t.ImpBuzai[0].Zahyo1.X(i), 100, 1e-4);
                 EXPECT_NEAR(t.ImpBuzai[0].Zahyo1.Y(i), 110, 1e-4);
             }
         }},
        {"steel columns and columns without section stay",
         "PLMS X1 * * C 10\n",
         {column(1, 2, 3, 0), column(0, 2, 3, 0)},
         [](const ImportTables& t) {
             EXPECT_EQ(t.ImpBuzai[0].DanmenNo, 1);
             EXPECT_EQ(t.ImpBuzai[1].DanmenNo, 0);
             EXPECT_EQ(t.HashiraDanmen.count(), 3);
         }},
        {"the floor below a column's top floor lies in the increase's floors",
         "PLMS X1 3F * C 10\nPLMS X1 * * G 10\n",
         {column(2, 2, 3, 0), column(2, 3, 4, 0)},
         [](const ImportTables& t) {
             // The increase covers 3F. For the column from 2 to 3 the floor below its top is 2,
             // which is outside; for the one from 3 to 4 it is 3, which is inside. The G record
             // beside it must not touch columns.
             EXPECT_EQ(t.ImpBuzai[0].DanmenNo, 2);
             EXPECT_EQ(t.ImpBuzai[1].DanmenNo, 4);
         }},
        {"a girder along a Ty axis lies in the half-open Tx range; it moves left and up",
         "PLMS Y1 2F X1:X2 G 2 4 0 6\n",
         {girder(1, 2), girder(2, 3)},
         [](const ImportTables& t) {
             // The range X1:X2 takes a girder that starts at X1 but not one that starts at X2, its
             // upper end. The depth is 80 + 0 + 6 = 86 and the member goes up by 6. The shift (2 -
             // 4) / 2 = -1 is measured to the left, +y here, so y becomes -1.
             ASSERT_EQ(t.ImpBuzai[0].DanmenNo, 2);
             EXPECT_EQ(t.HariDanmen.rows[2].Name, "FKG2");
             EXPECT_EQ(t.HariDanmen.rows[2].D, (std::array<float, 3>{86, 86, 86}));
             EXPECT_NEAR(t.ImpBuzai[0].Zahyo1.Y(1), -1, 1e-4);
             EXPECT_NEAR(t.ImpBuzai[0].Zahyo1.X(2), 600, 1e-4);
             EXPECT_FLOAT_EQ(t.ImpBuzai[0].Zahyo1.Z(1), 6);
             EXPECT_EQ(t.ImpBuzai[1].DanmenNo, 1);
             EXPECT_FLOAT_EQ(t.ImpBuzai[1].Zahyo1.Z(1), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImportTables t = Pass1(sections + c.plms);
        // The cases refer to sections by row number, so this makes sure that C3 is row 1 as
        // assumed. The records are handled by code, CMD1 before CMD2.
        ASSERT_EQ(t.HashiraDanmen.rows[1].Name, "C3");
        t.HashiraDanmen.rows[2].Name2 = "SRC-TEXT";  // not carried over
        t.ImpBuzai = c.members;
        Danmen_PlmsDerive(t);
        c.check(t);
    }
}

TEST(Tables, InitResetsTheDefinitionsOfTheLastImport) {
    ImportTables t = Pass1(std::string(kFloors) + "PLMS X1 * * C 1\nCME3 C1 A\n");
    ASSERT_EQ(t.ImpPlms.size(), 1u);
    Inport_Init(t);
    EXPECT_TRUE(t.ImpPlms.empty());
    EXPECT_TRUE(t.Cme3List.empty());
    EXPECT_EQ(t.HashiraDanmen.count(), 0);
    EXPECT_EQ(t.HariDanmen.rows[0].Name, "DUMMY");
    EXPECT_EQ(t.HariDanmen.rows[0].Yobi2, 1);
    EXPECT_EQ(t.HariDanmen.rows[0].B[1], 1.0f);
}

// Every table the reset empties; the catalogue and the title are not among them.
TEST(Tables, InitEmptiesEveryTableItResets) {
    // Has a record for each table that the reset is checked on, as far as a record can fill it
    // here; the statements below add the rest by hand.
    ImportTables t = Pass1(std::string(kFloors) +
                           "GME1 GA H-300*150*6.5*9\nCME1 CA H-1*1 H-2*2\nCME3 C1 A\n"
                           "SMD2 K1 A\nSMD3 A\nSMD4 A\nSMD5 A\nSMD6 A\n"
                           "WME3 OP1 * 1-90\nWMD1 W18 18 OP1\nALD3 S15 15\n"
                           "GMD2 1F G1\nCMD2 1F C1 BD-80*80\nSMD1 B1\nBMD3 V1 L#11\nBME3 FR1\n"
                           "PLMS X1 * * C 1\nTIT1 /A/B/C/D/E/\n");
    t.KisoDanmen.append();
    t.KuiDanmen.append();
    t.BuzaiList.push_back({"P1", "PE-1*1", {}});
    Category_GetNo(t, "柱");
    Make_ToriLines(t);
    t.ImpBuzai.emplace_back();
    using Count = std::pair<const char*, std::function<std::size_t(const ImportTables&)>>;
    // Counts the entries beyond the filler, so that each table reads 0 after a reset; KabeKaikouNo
    // therefore takes 1 off for its entry 0.
    const Count counts[] = {
        {"KabeKaikou", [](const ImportTables& t) { return t.KabeKaikou.size(); }},
        {"KabeKaikouNo", [](const ImportTables& t) { return t.KabeKaikouNo.size() - 1; }},
        {"Gme1", [](const ImportTables& t) { return t.Gme1List.size(); }},
        {"Cme1", [](const ImportTables& t) { return t.Cme1List.size(); }},
        {"Cme3", [](const ImportTables& t) { return t.Cme3List.size(); }},
        {"SlabKosei", [](const ImportTables& t) { return t.SlabKosei.size(); }},
        {"Smd3", [](const ImportTables& t) { return t.Smd3List.size(); }},
        {"Smd4", [](const ImportTables& t) { return t.Smd4List.size(); }},
        {"Smd5", [](const ImportTables& t) { return t.Smd5List.size(); }},
        {"Smd6", [](const ImportTables& t) { return t.Smd6List.size(); }},
        {"KaiListNum", [](const ImportTables& t) { return std::size_t(t.KaiListNum); }},
        {"TxListNum", [](const ImportTables& t) { return std::size_t(t.TxListNum); }},
        {"TyListNum", [](const ImportTables& t) { return std::size_t(t.TyListNum); }},
        {"ImpBunrui", [](const ImportTables& t) { return t.ImpBunrui.size(); }},
        {"HashiraDanmen",
         [](const ImportTables& t) { return std::size_t(t.HashiraDanmen.count()); }},
        {"HariDanmen", [](const ImportTables& t) { return std::size_t(t.HariDanmen.count()); }},
        {"KobariDanmen", [](const ImportTables& t) { return std::size_t(t.KobariDanmen.count()); }},
        {"BraceDanmen", [](const ImportTables& t) { return std::size_t(t.BraceDanmen.count()); }},
        {"BraceZai", [](const ImportTables& t) { return std::size_t(t.BraceZai.count()); }},
        {"KisoDanmen", [](const ImportTables& t) { return std::size_t(t.KisoDanmen.count()); }},
        {"KuiDanmen", [](const ImportTables& t) { return std::size_t(t.KuiDanmen.count()); }},
        {"SlabDanmen", [](const ImportTables& t) { return std::size_t(t.SlabDanmen.count()); }},
        {"KabeDanmen", [](const ImportTables& t) { return std::size_t(t.KabeDanmen.count()); }},
        {"ImpTori", [](const ImportTables& t) { return t.ImpTori.size(); }},
        {"ImpBuzai", [](const ImportTables& t) { return t.ImpBuzai.size(); }},
        {"ImpPlms", [](const ImportTables& t) { return t.ImpPlms.size(); }},
        {"AxisNameCount",
         [](const ImportTables& t) {
             return std::size_t(t.AxisNameCount[1] + t.AxisNameCount[2] + t.AxisNameCount[3]);
         }},
    };
    // Without this check a table that was never filled would pass the comparison with 0 after the
    // reset.
    for (const auto& [table, count] : counts) ASSERT_GT(count(t), 0u) << table;
    Inport_Init(t);
    for (const auto& [table, count] : counts) EXPECT_EQ(count(t), 0u) << table;
    EXPECT_EQ(t.BuzaiList.size(), 1u);
    EXPECT_EQ(t.ImpTitle.Text2, "A");
    // Every section table keeps one entry 0; those of columns and girders are "DUMMY".
    const members::Mem_HashiraDanmen& column = t.HashiraDanmen.rows.at(0);
    EXPECT_EQ(column.Name, "DUMMY");
    EXPECT_EQ(column.KaiNo, 1);
    EXPECT_EQ(column.Yobi, 999);
    EXPECT_EQ(column.Kozo, members::KozoRC);
    EXPECT_EQ(column.Keijo, 0);
    EXPECT_EQ(column.Dx, (std::array<float, 2>{1, 1}));
    EXPECT_EQ(column.Dy, (std::array<float, 2>{1, 1}));
    const members::Mem_HariDanmen& girder = t.HariDanmen.rows.at(0);
    EXPECT_EQ(girder.Name, "DUMMY");
    EXPECT_EQ(girder.KaiNo, 1);
    EXPECT_EQ(girder.Yobi, 999);
    EXPECT_EQ(girder.Kozo, members::KozoRC);
    EXPECT_EQ(girder.Yobi2, 1);
    EXPECT_EQ(girder.B, (std::array<float, 3>{1, 1, 1}));
    EXPECT_EQ(girder.D, (std::array<float, 3>{1, 1, 1}));
    EXPECT_EQ(t.KobariDanmen.rows.at(0).Name, "");
    // Entry 0 stays here as well, because this list runs parallel to the wall sections, which keep
    // their own entry 0.
    EXPECT_EQ(t.KabeKaikouNo, (std::vector<int16_t>{0}));
}

// SHA1 creates every per-node and per-span table with its own bounds (here 2 Ty axes, 3 Tx
// axes, 4 floors): the last place is there, one step beyond it in any index is not.
TEST(Tables, PerNodeTablesHaveTheirBounds) {
    const ImportTables t = Pass1("SHA1 2 3 4\n");
    struct Bounds {
        const char* table;
        std::function<bool(int, int, int)> contains;
        int a, b, c;
    };
    // Wraps a table in a function of three indexes, so that tables of different element types fit
    // in one list. The inner lambda refers to the table inside t and must not outlive it.
    auto three = [&](const auto& table) {
        return [&table](int a, int b, int c) { return table.contains(a, b, c); };
    };
    // For tables of two indexes the third one is accepted when it is 0 and refused otherwise. The
    // step from 0 to 1 then fails as the loop expects, and the same five checks fit both kinds.
    auto two = [&](const auto& table) {
        return [&table](int a, int b, int c) { return c == 0 && table.contains(a, b); };
    };
    // The three numbers are the last valid index in each direction, with the index order noted in
    // the name. Some tables end at the counts 2, 3 and 4; ImpNode goes one further in all three,
    // and the SpanHari tables in the two axis directions but not in floors.
    const Bounds bounds[] = {
        {"ImpNode (floor, Ty, Tx)", three(t.ImpNode), 5, 3, 4},
        {"NodeHashira (Ty, Tx, floor)", three(t.NodeHashira), 2, 3, 4},
        {"NodeHariX", three(t.NodeHariX), 2, 3, 4},
        {"NodeHariY", three(t.NodeHariY), 2, 3, 4},
        {"SpanHariX (floor, Ty, Tx)", three(t.SpanHariX), 4, 3, 4},
        {"SpanHariY", three(t.SpanHariY), 4, 3, 4},
        {"SlabCode", three(t.SlabCode), 4, 3, 4},
        {"BraceMarkX (floor, Ty, Tx)", three(t.BraceMarkX), 4, 2, 3},
        {"BraceMarkY", three(t.BraceMarkY), 4, 2, 3},
        {"CantiHariYR", three(t.CantiHariYR), 4, 2, 3},
        {"CantiHariYL", three(t.CantiHariYL), 4, 2, 3},
        {"CantiHariXL", three(t.CantiHariXL), 4, 2, 3},
        {"CantiHariXR", three(t.CantiHariXR), 4, 2, 3},
        {"NodeMergeX (Ty, Tx)", two(t.NodeMergeX), 2, 3, 0},
        {"NodeMergeY", two(t.NodeMergeY), 2, 3, 0},
        {"NodeMergePair", two(t.NodeMergePair), 2, 3, 0},
        {"NodeKaiBase", two(t.NodeKaiBase), 2, 3, 0},
        {"NodeKakudo", two(t.NodeKakudo), 2, 3, 0},
    };
    for (const Bounds& b : bounds) {
        SCOPED_TRACE(b.table);
        EXPECT_TRUE(b.contains(0, 0, 0));
        EXPECT_TRUE(b.contains(b.a, b.b, b.c));
        EXPECT_FALSE(b.contains(b.a + 1, b.b, b.c));
        EXPECT_FALSE(b.contains(b.a, b.b + 1, b.c));
        EXPECT_FALSE(b.contains(b.a, b.b, b.c + 1));
    }
    EXPECT_EQ(t.TxList.size(), 4u);
    EXPECT_EQ(t.TyList.size(), 3u);
    EXPECT_EQ(t.KaiList.size(), 5u);
}

// A name looked up in a list of the largest count: found at its place, and a name not there
// ends the walk at the count (a grid record of 32767 axes).
TEST(Tables, ListNamesAreFoundUpToTheLargestCount) {
    // 32767 is the largest value of a signed 16-bit number. A counter of that width could not pass
    // the end of the list, so the unknown name is the case that shows whether the walk stops.
    // "beyond" stands right after the count and must not be found.
    std::vector<members::Mem_Kai> list(32769);
    list[32767].KaiName = "X32767";
    list[32768].KaiName = "beyond";
    EXPECT_EQ(FindListName(list, 32767, "X32767"), 32767);
    EXPECT_EQ(FindListName(list, 32767, "beyond"), 0);
    EXPECT_EQ(FindListName(list, 32767, "none"), 0);
}

// A new name is added at the end and gets the next number, counting from 1; a known name gets its
// old number back, even after others were added.
TEST(Tables, CategoriesKeepTheirIndex) {
    ImportTables t;
    EXPECT_EQ(Category_GetNo(t, "柱"), 1);
    EXPECT_EQ(Category_GetNo(t, "梁"), 2);
    EXPECT_EQ(Category_GetNo(t, "柱"), 1);
}

struct NameCase {
    const char* kind;
    const char* floor;
    const char* axis1;
    const char* axis2;
    const char* section;
    // The number in the section table that belongs to the kind, or 0 for a member without a
    // section.
    int32_t index;
    int16_t flag;
    const char* expected;
};

class MemberNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(MemberNames, Build) {
    ImportTables t;
    Inport_Init(t);
    // Gives the names something to look up: girder section 1 is steel, wall 1 has KabeSyu 0 and
    // wall 2 has 1, and column section 1 is steel in concrete.
    t.HariDanmen.append().Kozo = members::KozoS;
    t.KabeDanmen.append().KabeSyu = 0;
    t.KabeDanmen.append().KabeSyu = 1;
    t.HashiraDanmen.append().Kozo = members::KozoSRC;
    const NameCase& c = GetParam();
    EXPECT_EQ(Buzai_MakeName(t, c.kind, c.floor, c.axis1, c.axis2, c.section, c.index, c.flag),
              c.expected);
}

// A name is floor, kind with an optional mark, both axes, then the section in brackets. The mark
// comes from the section row: the girder gets (S), the column (SRC) and wall 1 its own mark, while
// wall 2 gets none. Number 0 gives no mark even for the girder DUMMY, and an empty section text
// leaves out its brackets. For the brace the mark comes from the flag -1, not from a section.
INSTANTIATE_TEST_SUITE_P(
    Table, MemberNames,
    ::testing::Values(NameCase{"Gir", "2F", "Y1", "X3", "G1", 1, 0, "2F_Gir(S)_Y1X3(G1)"},
                      NameCase{"Slb", "3F", "Y2", "X1", "S15", 1, 0, "3F_Slb_Y2X1(S15)"},
                      NameCase{"Wal", "1F", "Y1", "X2", "W18", 1, 0, "1F_Wal(耐震)_Y1X2(W18)"},
                      NameCase{"Wal", "1F", "Y1", "X2", "W15", 2, 0, "1F_Wal_Y1X2(W15)"},
                      NameCase{"Wal", "1F", "Y1", "X2", "", 0, 0, "1F_Wal_Y1X2"},
                      NameCase{"Gir", "2F", "Y1", "X3", "DUMMY", 0, 0, "2F_Gir_Y1X3(DUMMY)"},
                      NameCase{"Col", "1F", "X1", "Y1", "C1", 1, 0, "1F_Col(SRC)_X1Y1(C1)"},
                      NameCase{"Brc", "4F", "X1", "Y1", "V1", 3, -1, "4F_Brc(水平)_X1Y1(V1)"},
                      NameCase{"PPT", "RF", "X1", "Y1", "P1", 1, 0, "RF_PPT_X1Y1(P1)"}));

}  // namespace
