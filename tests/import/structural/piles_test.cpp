/*
 * Checks how pile and foundation records in text form are read into a PileInput and then turned
 * into pile and footing members. Grid() or one of its variants first builds the axes and floors,
 * Read() then fills the PileInput and also adds section rows to the same ImportTables, and
 * Kui_PlacePiles appends members to ImpBuzai from both. That order matters, because node names and
 * levels are resolved against tables that must already be filled. The first tests look at the
 * parsed values; the later ones render the placed members as strings and compare names, section
 * numbers, coordinates and levels.
 */
#include "import/structural/piles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "import/structural/pass1.h"
#include "import/structural/placement.h"
#include "import/structural/record_reader.h"
#include "support/fake_ui.h"

using namespace plenova::import::structural;

namespace {

// Axes X1..X3 (Tx) and Y1, Y2 (Ty), one floor.
ImportTables Grid() {
    InputRecords r = Inp_ReadRecordsText(
        "SHA1 2 3 1\nSHA2 X Y1 Y2 Y X1 X2 X3 Z 1F\nSHA3 X 2*600 Y 500 Z 350\n", MainInputCodes());
    ImportTables t;
    Inport_Init(t);
    // Records are applied through r.order, the sequence sorted by record code, not by their
    // position in the text. With spans 2*600 and 500 the axes land at X 0, 600, 1200 and Y 0, 500,
    // which the expected coordinates below rely on.
    for (int32_t i : r.order) Inp_Pass1_Record(t, r.records[i]);
    return t;
}

// The tables are passed by reference because reading has two outputs: the parsed records go to the
// returned PileInput, while pile and foundation sections are added to t. A test that places piles
// must therefore pass the same t on to Kui_PlacePiles.
PileInput Read(ImportTables& t, std::string_view text) {
    PileInput p;
    Kui_ReadHW5Text(t, text, p);
    return p;
}

struct TypeCase {
    const char* record;
    int16_t kei, nagasa, topLevel;
    // An offset of -1 stands for "not given", so it cannot double as a real offset of one unit
    // below the girder bottom.
    float offX, offY;
};

TEST(PileFile, PileTypesWithTheirDefaults) {
    const TypeCase cases[] = {
        {"STPL P1 0 318", 32, 100, 0, -1, -1},  // 31.8 rounded
        {"STPL P1 0 0", 30, 100, 0, -1, -1},
        {"STPL P1", 30, 100, 0, -1, -1},
        {"RCPL P1-X 0", 1, 100, 0, -1, -1},
        {"PHPL P1 0 *", 30, 100, 0, -1, -1},
        {"PHPL P1 0 45/9 1200/*/*/*", 45, 1200, 0, -1, -1},
        {"PCPL P1 0 60 */650/40/20", 60, 100, 650, 40, 20},
    };
    for (const TypeCase& c : cases) {
        // Fresh tables for each case: reading adds rows to KuiDanmen, so shared tables would break
        // the count of 1 checked below.
        ImportTables t = Grid();
        PileInput p = Read(t, c.record);
        ASSERT_EQ(p.Types.size(), 1u) << c.record;
        const Kui_Type& k = p.Types[0];
        EXPECT_EQ(k.KuiName, "P1") << c.record;
        EXPECT_EQ(k.Kei, c.kei) << c.record;
        EXPECT_EQ(k.Nagasa, c.nagasa) << c.record;
        EXPECT_EQ(k.TopLevel, c.topLevel) << c.record;
        EXPECT_FLOAT_EQ(k.TopOffsetX, c.offX) << c.record;
        EXPECT_FLOAT_EQ(k.TopOffsetY, c.offY) << c.record;
        ASSERT_EQ(t.KuiDanmen.count(), 1);
        // Section rows count from 1, so the first pile type is rows[1] although it is p.Types[0].
        EXPECT_EQ(t.KuiDanmen.rows[1].Name, "P1");
        EXPECT_EQ(Kui_GetDanmenNo(t, "P1"), 1);
        // The lookup needs the whole name: "P" does not match "P1". The result 0 means no such
        // section, which is free because numbering starts at 1.
        EXPECT_EQ(Kui_GetDanmenNo(t, "P"), 0);
        EXPECT_FLOAT_EQ(t.KuiDanmen.rows[1].Size[1], c.kei);
        EXPECT_TRUE(p.complete);
    }
}

TEST(PileFile, JointedPilesLayoutsAndFoundations) {
    ImportTables t = Grid();
    // Definitions after the records that use them: the reader orders them by code.
    PileInput p = Read(t,
                       "PFDL F1-JP 4-L1 * 200/150 80\n"
                       "PFDL F2-Q 2.5 * 120 60\n"
                       "PFD2 L1 * 35 * * * 10/-5=*=3/4\n"
                       "PFD2 L2 20/ */40 30\n"
                       "PILE JP P1/800 P9/1000/7\n"
                       "PHPL P1 0 45\n");
    ASSERT_TRUE(p.complete);
    ASSERT_EQ(p.Haichi.size(), 1u);
    const auto& h = p.Haichi[0];
    ASSERT_EQ(h.Segments.size(), 2u);
    // TypeNo is the 1-based number of the pile type. It resolves although PILE stands above PHPL
    // in the text, since definitions are read by code order.
    EXPECT_EQ(h.Segments[0].TypeNo, 1);
    EXPECT_EQ(h.Segments[0].Nagasa, 800);
    EXPECT_EQ(h.Segments[1].TypeNo, 0);  // P9 is no pile type
    EXPECT_EQ(h.Segments[1].Nagasa, 1000);
    EXPECT_EQ(h.Segments[1].Value3, 7);

    ASSERT_EQ(p.Keijo.size(), 3u);  // entry 0 and two layouts
    const auto& l1 = p.Keijo[1];
    // "*" leaves both reference values at kNotGiven, whereas the single 35 that follows is used
    // for X and Y alike.
    EXPECT_EQ(l1.RefX, kNotGiven);
    EXPECT_EQ(l1.RefY, kNotGiven);
    EXPECT_FLOAT_EQ(l1.HeriX, 35);
    EXPECT_FLOAT_EQ(l1.HeriY, 35);
    // The shift list "10/-5=*=3/4" has "=" between piles and "/" between X and Y. Pile 1 gets (10,
    // -5), "*" leaves pile 2 at 0, and pile 3 gets (3, 4).
    EXPECT_EQ(l1.ShiftX[1][1], 10);
    EXPECT_EQ(l1.ShiftY[1][1], -5);
    EXPECT_EQ(l1.ShiftX[1][2], 0);
    EXPECT_EQ(l1.ShiftX[1][3], 3);
    EXPECT_EQ(l1.ShiftY[1][3], 4);
    const auto& l2 = p.Keijo[2];
    EXPECT_EQ(l2.RefX, 20);
    EXPECT_EQ(l2.RefY, 20);
    EXPECT_FLOAT_EQ(l2.HeriX, kNotGiven);
    EXPECT_FLOAT_EQ(l2.HeriY, 40);
    EXPECT_EQ(l2.PitchX, 30);

    ASSERT_EQ(p.Kiso.size(), 2u);
    const auto& f1 = p.Kiso[0];
    EXPECT_EQ(f1.KisoName, "F1");
    // "F1-JP" splits into the foundation name and its pile. JP is a jointed pile, so HaichiNo
    // holds its number and TypeNo stays 0.
    EXPECT_EQ(f1.HaichiNo, 1);
    EXPECT_EQ(f1.TypeNo, 0);
    // "4-L1" splits into pattern 4 and the layout name L1, which resolves to entry 1 of Keijo.
    EXPECT_EQ(f1.Pattern, 4);
    EXPECT_EQ(f1.KeijoNo, 1);
    EXPECT_EQ(f1.SizeX, 200);
    EXPECT_EQ(f1.SizeY, 150);
    EXPECT_EQ(f1.Atsu, 80);
    // "2.5" is not accepted as a pattern number, yet the record is kept and marked with
    // kUnknownPattern rather than dropped.
    EXPECT_EQ(p.Kiso[1].Pattern, kUnknownPattern);
    EXPECT_EQ(p.Kiso[1].SizeY, 120);
    ASSERT_EQ(t.KisoDanmen.count(), 2);
    EXPECT_EQ(t.KisoDanmen.rows[1].Name, "F1");
    EXPECT_FLOAT_EQ(t.KisoDanmen.rows[1].Dy, 150);
    EXPECT_FLOAT_EQ(t.KisoDanmen.rows[1].Size[1], 80);
}

TEST(PileFile, JointedPileOfMoreThanTwentySegmentsKeepsThemAll) {
    ImportTables t = Grid();
    std::string record = "PILE JP";
    for (int i = 0; i < 25; ++i) record += " P1/100";
    PileInput p = Read(t, "PHPL P1 0 45\n" + record + "\n");
    ASSERT_TRUE(p.complete);
    ASSERT_EQ(p.Haichi.size(), 1u);
    EXPECT_EQ(p.Haichi[0].Segments.size(), 25u);
}

TEST(PileFile, NodeRecords) {
    ImportTables t = Grid();
    // PLMP names an axis or a range of axes, then one name per crossing axis: X1:X2 with "F1 F2"
    // puts F1 on Y1 and F2 on Y2. "2*B" repeats B for both Y axes. PLG3 accepts its two axes in
    // either order, and the one naming the unknown axis Q1 changes nothing and does not end the
    // reading.
    PileInput p = Read(t,
                       "PLMP X1:X2 F1 F2\n"
                       "PLMP X3 2*B\n"
                       "PLMP Y2 * A\n"
                       "PLG3 X1:X3 Y1 50\n"
                       "PLG3 Y2 X2 10/20\n"
                       "PLG3 Q1 Y1 99\n");
    ASSERT_TRUE(p.complete);
    auto names = [&](int32_t ty) {
        std::vector<std::string> out;
        // NodeKuiName is indexed by X axis first, then Y axis, both from 1. The node tables inside
        // ImportTables take the Y axis first.
        for (int32_t x = 1; x <= 3; ++x) out.push_back(p.NodeKuiName.at(x, ty));
        return out;
    };
    EXPECT_EQ(names(1), (std::vector<std::string>{"F1", "F1", "B"}));
    // The later record wins: "*", "A" and for the missing third name "*".
    EXPECT_EQ(names(2), (std::vector<std::string>{"*", "A", "*"}));
    for (int32_t x = 1; x <= 3; ++x) {
        EXPECT_EQ(p.NodeKuiTop.at(x, 1)[0], 50);
        // One value sets the first offset and leaves the second at 0, not at the "not given"
        // marker.
        EXPECT_EQ(p.NodeKuiTop.at(x, 1)[1], 0);
    }
    EXPECT_EQ(p.NodeKuiTop.at(2, 2)[0], 10);
    EXPECT_EQ(p.NodeKuiTop.at(2, 2)[1], 20);
    // Nodes that no PLG3 record reaches hold kNoHeadOffset, which keeps them distinct from a given
    // offset of 0.
    EXPECT_EQ(p.NodeKuiTop.at(1, 2)[0], kNoHeadOffset);
}

TEST(PileFile, ShortRecordsEndTheReading) {
    // Three ways to stop early: a foundation without its last value, a node record whose axis Q is
    // not in the grid, and a jointed pile without segments. Each clears the complete flag, but
    // rows already added to the tables are not rolled back.
    for (const char* text : {"PHPL P1 0 45\nPFDL F1-P1 1 * 200\nPLMP X1 F1\n",
                             "PHPL P1 0 45\nPLMP Q F1\n", "PHPL P1 0 45\nPILE JP\n"}) {
        ImportTables t = Grid();
        PileInput p = Read(t, text);
        EXPECT_FALSE(p.complete) << text;
        EXPECT_EQ(t.KuiDanmen.count(), 1) << text;  // the section read before stays
    }
}

TEST(PileFile, ValuesBeyondSixteenBitsSkipTheirRecord) {
    ImportTables t = Grid();
    // 99999 and 40000 do not fit an int16_t, whose maximum is 32767. P2 and JP are dropped whole,
    // leaving no section row either, and reading goes on to JQ with complete still true.
    PileInput p = Read(t, "PHPL P1 0 45\nPHPL P2 0 99999\nPILE JP P1/40000\nPILE JQ P1/400\n");
    EXPECT_TRUE(p.complete);
    ASSERT_EQ(p.Types.size(), 1u);
    ASSERT_EQ(p.Haichi.size(), 1u);
    EXPECT_EQ(p.Haichi[0].HaichiName, "JQ");
    EXPECT_EQ(t.KuiDanmen.count(), 1);
}

TEST(PileFile, MissingFileReadsNothingAndSaysNothing) {
    ImportTables t = Grid();
    plenova::testing::FakeUi ui;
    PileInput p;
    // A missing file counts as success. Callers tell it from a file that was read by p.complete,
    // which stays false.
    EXPECT_TRUE(Kui_ReadHW5(t, &ui, "/nonexistent/HW5.inp", p));
    EXPECT_TRUE(Kui_ReadHW5(t, &ui, "", p));
    EXPECT_TRUE(ui.log.empty());
    EXPECT_TRUE(p.Types.empty());
    EXPECT_FALSE(p.complete);
    EXPECT_EQ(t.KuiDanmen.count(), 0);
}

TEST(PileFile, RecordsOfNoHandledCodeMakeNothing) {
    // "  12" (four characters, no code) puts the reader into its error state: the lines after
    // it become "Err1" records. "PL T" stands inside the code list ("RCPL TBPL"), so the reader
    // keeps its record. Neither is a pile type.
    ImportTables t = Grid();
    PileInput p = Read(t, "PHPL P1 0 45\n  12\n  Q9 0 50\nPL T9 0 30\nPILE JP P1/100\n");
    EXPECT_TRUE(p.complete);
    ASSERT_EQ(p.Types.size(), 1u);
    EXPECT_EQ(p.Types[0].KuiName, "P1");
    EXPECT_EQ(t.KuiDanmen.count(), 1);
    // The jointed pile after the unhandled lines is still read, so such lines are passed over
    // instead of ending the reading as a short record does.
    ASSERT_EQ(p.Haichi.size(), 1u);
}

TEST(PileFile, FoundationSizeReadsBlankValuesAsNumbers) {
    struct Case {
        const char* size;
        int16_t x, y;
    };
    for (const Case& c : {Case{"250", 250, 250}, Case{"250/300", 250, 300}, Case{"250/*", 250, 250},
                          Case{"*/300", 0, 300}, Case{"*", 0, 0}}) {
        ImportTables t = Grid();
        PileInput p = Read(t, std::string("PHPL P1 0 45\nPFDL F1-P1 40 * ") + c.size + " 80\n");
        ASSERT_EQ(p.Kiso.size(), 1u) << c.size;
        EXPECT_EQ(p.Kiso[0].SizeX, c.x) << c.size;
        EXPECT_EQ(p.Kiso[0].SizeY, c.y) << c.size;
        EXPECT_FLOAT_EQ(t.KisoDanmen.rows[1].Dx, c.x) << c.size;
        EXPECT_FLOAT_EQ(t.KisoDanmen.rows[1].Dy, c.y) << c.size;
    }
}

TEST(PileFile, FileThatCannotBeOpenedIsSkippedSilently) {
    // Root ignores the permission bits, so the file would open despite mode 0 and the expectations
    // below would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "every file can be opened as root";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("plenova_hw5_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "HW5.inp").string();
    // The temporary stream closes at the end of this statement, so the content is on file before
    // the permissions are removed.
    std::ofstream(path) << "PHPL P1 0 45\n";
    ::chmod(path.c_str(), 0);
    ImportTables t = Grid();
    plenova::testing::FakeUi ui;
    PileInput p;
    EXPECT_TRUE(Kui_ReadHW5(t, &ui, path, p));
    EXPECT_TRUE(ui.log.empty());
    EXPECT_TRUE(p.Types.empty());
    // Deleting needs write permission on the directory, not on the file, so mode 0 does not hinder
    // the cleanup.
    std::filesystem::remove_all(dir);
}

// The grid with girders G1 (80 deep) along Y1 and along X1 on floor 1, tops at level 0.
ImportTables GridWithGirders() {
    ImportTables t = Grid();
    InputRecords r = Inp_ReadRecordsText("GMD2 1F G1 * BD-40*80\n", MainInputCodes());
    for (int32_t i : r.order) Inp_Pass1_Record(t, r.records[i]);
    PlacementInput in;
    // Girders are placed between Pass2_Begin and Pass2_Finish. The first record covers both spans
    // along Y1 and the second the one span along X1, giving three members. Node X1/Y1 thus has
    // girders in both directions, X2/Y1 in X only.
    Pass2_Begin(t);
    Inp_Pass2_Haichi(t, in, "PLM1 Y1 1F G1 G1");
    Inp_Pass2_Haichi(t, in, "PLM1 X1 1F G1");
    Pass2_Finish(t, in);
    return t;
}

std::vector<std::string> Piles(const ImportTables& t) {
    std::vector<std::string> out;
    for (const auto& m : t.ImpBuzai) {
        // ImpBuzai also holds the girders, so other kinds are filtered out here. Point 1 of a pile
        // is its head and point 2 its foot.
        if (m.Syu != plenova::import::members::KindPile) continue;
        char buf[128];
        std::snprintf(buf, sizeof buf, "%s %d (%g,%g) %g..%g", m.Name.c_str(), m.DanmenNo,
                      m.Zahyo1.X(1), m.Zahyo1.Y(1), m.Zahyo1.Z(1), m.Zahyo1.Z(2));
        out.push_back(buf);
    }
    return out;
}

struct PlaceCase {
    // Also serves as the gtest parameter name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    bool girders;
    const char* file;
    std::vector<std::string> expected;
};

class PilePlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PilePlacement, PilesOfTheNodes) {
    ImportTables t = GetParam().girders ? GridWithGirders() : Grid();
    const std::size_t before = t.ImpBuzai.size();
    PileInput p = Read(t, GetParam().file);
    Kui_PlacePiles(t, p);
    EXPECT_EQ(Piles(t), GetParam().expected);
    // Comparing the total count catches members of other kinds too, which Piles() would hide.
    // Girders may already be in the list, hence the comparison with the earlier size instead of 0.
    if (GetParam().expected.empty()) EXPECT_EQ(t.ImpBuzai.size(), before);
}

// The head is the lower of the levels found for X and Y. With girder centres at -40 and bottoms at
// -80, "50" gives -40 - 50 = -90 in X and, its second value being 0, -80 in Y, so the head is at
// -90. "-30/-20" gives -110 and -100, so -110. With head level 650 at X2, X gives 650 and Y the
// base level 0, so 0.
INSTANTIATE_TEST_SUITE_P(
    Table, PilePlacement,
    ::testing::Values(
        PlaceCase{"NoGirderNoColumnFromTheNodeLevel",
                  false,
                  "PHPL P1 0 45 1200\nPLMP X2 P1\n",
                  {"1F_Ple_X2Y1 1 (600,0) 0..-1200"}},
        PlaceCase{"HeadOffsetsAgainstBothGirders",
                  true,
                  "PHPL P1 0 45 1000\nPLMP X1 P1\nPLG3 X1 Y1 50\n",
                  {"1F_Ple_X1Y1 1 (0,0) -90..-1090"}},
        // The reader sorts the records by their codes: node records written before the pile
        // types they name place the same piles.
        PlaceCase{"NodeRecordsBeforeTheirDefinitions",
                  true,
                  "PLG3 X1 Y1 50\nPLMP X1 P1\nPHPL P1 0 45 1000\n",
                  {"1F_Ple_X1Y1 1 (0,0) -90..-1090"}},
        PlaceCase{"GirderBottomsByDefault",
                  true,
                  "PHPL P1 0 45 1000\nPLMP X1 P1\n",
                  {"1F_Ple_X1Y1 1 (0,0) -80..-1080"}},
        PlaceCase{"AbsoluteHeadLevelWhereGirdersMeet",
                  true,
                  "PHPL P1 0 45 1000/650\nPLMP X1 P1\n",
                  {"1F_Ple_X1Y1 1 (0,0) 650..-350"}},
        PlaceCase{"JointedPileSkipsUnknownSegments",
                  false,
                  "PHPL P1 0 45\nPHPL P2 0 60\nPILE JP P1/800 PX/300 P2/1000\nPLMP Y2 * JP\n",
                  {"1F_Ple_X2Y2 1 (600,500) 0..-800", "1F_Ple_X2Y2 2 (600,500) -800..-1800"}},
        PlaceCase{"UnknownNamesAndAnIncompleteFilePlaceNothing",
                  false,
                  "PHPL P1 0 45\nPLMP X1 Q9 *\nPILE JQ PX/100\nPLMP X2 JQ\n",
                  {}},
        // Offsets of 0 or less (but not -1) count down from the girder bottoms.
        PlaceCase{"NegativeHeadOffsetsBelowTheGirderBottoms",
                  true,
                  "PHPL P1 0 45 1000\nPLMP X1 P1\nPLG3 X1 Y1 -30/-20\n",
                  {"1F_Ple_X1Y1 1 (0,0) -110..-1110"}},
        // Without node values the pile type's own offsets: 50 below the centre in X, 30 below
        // the bottom in Y.
        PlaceCase{"PileTypeOffsets",
                  true,
                  "PHPL P1 0 45 1000/*/50/-30\nPLMP X1 P1\n",
                  {"1F_Ple_X1Y1 1 (0,0) -110..-1110"}},
        // Node X2 has girders in X only: Y gives the node's base level (the girder top 0).
        PlaceCase{"GirdersInOneDirection",
                  true,
                  "PHPL P1 0 45 1000\nPLMP X2 P1\n",
                  {"1F_Ple_X2Y1 1 (600,0) -80..-1080"}},
        PlaceCase{"AbsoluteHeadLevelOnlyWhereGirdersAre",
                  true,
                  "PHPL P1 0 45 1000/650\nPLMP X2 P1\n",
                  {"1F_Ple_X2Y1 1 (600,0) 0..-1000"}},
        PlaceCase{"ShortRecordPlacesNothing", false, "PHPL P1 0 45\nPLMP X1 P1\nPILE JP\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Lists members in the order they were placed and prints anything that is not a footing as a pile,
// so it suits tables without girders or columns. A footing shows its opposite corners 1 and 3 and
// the level of corner 1.
std::vector<std::string> Members(const ImportTables& t) {
    std::vector<std::string> out;
    for (const auto& m : t.ImpBuzai) {
        char buf[160];
        const auto& z = m.Zahyo1;
        if (m.Syu == plenova::import::members::KindFooting)
            std::snprintf(buf, sizeof buf, "footing %s %d kai %d (%g,%g)-(%g,%g) z %g",
                          m.Name.c_str(), m.DanmenNo, m.Kai1, z.X(1), z.Y(1), z.X(3), z.Y(3),
                          z.Z(1));
        else
            std::snprintf(buf, sizeof buf, "pile %s %d (%g,%g) %g..%g", m.Name.c_str(), m.DanmenNo,
                          z.X(1), z.Y(1), z.Z(1), z.Z(2));
        out.push_back(buf);
    }
    return out;
}

// Pile length 1000, footing 240 by 240 and 150 deep, four piles by pattern 40. The node record
// gives one name, so just the node X2/Y1 gets a footing.
constexpr const char* kFooting = "PHPL P1 0 40 1000\nPFDL F1-P1 40 * 240 150\nPLMP X2 F1\n";

TEST(FootingPlacement, FootingFirstThenItsPilesUnderIt) {
    ImportTables t = Grid();
    PileInput p = Read(t, kFooting);
    Kui_PlacePiles(t, p);
    // Footing 240 square centred on the node (600, 0); piles 50 from the centre both ways, their
    // heads 10 above the footing's bottom (level 0, depth 150).
    EXPECT_EQ(
        Members(t),
        (std::vector<std::string>{
            "footing 1F_Ple_X2Y1 1 kai 1 (480,-120)-(720,120) z 0",
            "pile 1F_Ple_X2Y1 1 (550,-50) -140..-1140", "pile 1F_Ple_X2Y1 1 (650,-50) -140..-1140",
            "pile 1F_Ple_X2Y1 1 (550,50) -140..-1140", "pile 1F_Ple_X2Y1 1 (650,50) -140..-1140"}));
}

TEST(FootingPlacement, LevelFromTheGirderCentresAndTurnedByTheColumnAngle) {
    ImportTables t = GridWithGirders();
    // The arguments are Y axis, X axis, angle, the reverse of the index order in PileInput.
    t.NodeKakudo.set(1, 1, 30);  // node (X1, Y1): turned by 330 degrees
    PileInput p = Read(t, "PHPL P1 0 40 1000\nPFDL F1-P1 40 * 240 150\nPLMP X1 F1\n");
    Kui_PlacePiles(t, p);
    ASSERT_EQ(t.ImpBuzai.size(), 3u + 5u);
    // Entries 0 to 2 are the girders; the footing follows at 3 and its four piles from 4 on.
    const auto& footing = t.ImpBuzai[3];
    EXPECT_FLOAT_EQ(footing.Zahyo1.Z(1), -40);  // girder centres: top 0, depth 80
    const auto& pile = t.ImpBuzai[4];
    EXPECT_FLOAT_EQ(pile.Zahyo1.Z(1), -40 - 150 + 10);
    // Offset (-50, -50) turned by 330 degrees: x = -50 * 0.866 - 50 * 0.5 = -68.30 and y = 50 *
    // 0.5 - 50 * 0.866 = -18.30.
    EXPECT_NEAR(pile.Zahyo1.X(1), -68.30, 0.01);
    EXPECT_NEAR(pile.Zahyo1.Y(1), -18.30, 0.01);
    EXPECT_NEAR(footing.Zahyo1.X(1), -120 * 0.866025 - 120 * 0.5, 0.01);
}

// The footing stands at the lower of the girder centre levels around its node, in X −80 and in
// Y −60, and its piles start 10 above its bottom: −80 − 150 + 10.
TEST(FootingPlacement, FootingAtTheLowerGirderCentreAndPileHeadsAboveItsBottom) {
    ImportTables t = Grid();
    // Grid() places no girders, so the per-node girder table is created here before a node in it
    // can be filled. Its dimensions are Y axes, X axes and floors, and get() uses the same order.
    t.NodeHari.create(t.TyListNum, t.TxListNum, t.KaiListNum);
    Inp_NodeHari* h = t.NodeHari.get(1, 2, 1);  // node (X2, Y1) on floor 1
    ASSERT_NE(h, nullptr);
    h->MidX = -80;
    h->MidY = -60;
    PileInput p = Read(t, kFooting);
    Kui_PlacePiles(t, p);
    EXPECT_EQ(
        Members(t),
        (std::vector<std::string>{
            "footing 1F_Ple_X2Y1 1 kai 1 (480,-120)-(720,120) z -80",
            "pile 1F_Ple_X2Y1 1 (550,-50) -220..-1220", "pile 1F_Ple_X2Y1 1 (650,-50) -220..-1220",
            "pile 1F_Ple_X2Y1 1 (550,50) -220..-1220", "pile 1F_Ple_X2Y1 1 (650,50) -220..-1220"}));
    // Members() prints the level of corner 1 alone, so the other corners are checked here.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.ImpBuzai[0].Zahyo1.Z(i), -80) << i;
}

// Axes X1..X3 and Y1, Y2 over two floors (1F at 0, 2F at 350).
ImportTables TwoFloorGrid() {
    InputRecords r = Inp_ReadRecordsText(
        "SHA1 2 3 2\nSHA2 X Y1 Y2 Y X1 X2 X3 Z 1F 2F\nSHA3 X 2*600 Y 500 Z 350\n",
        MainInputCodes());
    ImportTables t;
    Inport_Init(t);
    for (int32_t i : r.order) Inp_Pass1_Record(t, r.records[i]);
    return t;
}

TEST(FootingPlacement, NodeOnAHigherBottomFloorKeepsTheFirstFloorsName) {
    ImportTables t = TwoFloorGrid();
    // The stored 1 counts floors above the first, so the footing is on floor 2 at level 350 and
    // its pile heads are at 350 - 150 + 10 = 210.
    t.NodeKaiBase.set(1, 2, 1);  // node (X2, Y1) starts one floor up
    PileInput p = Read(t, kFooting);
    Kui_PlacePiles(t, p);
    const std::vector<std::string> got = Members(t);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], "footing 1F_Ple_X2Y1 1 kai 2 (480,-120)-(720,120) z 350");
    EXPECT_EQ(got[1], "pile 1F_Ple_X2Y1 1 (550,-50) 210..-790");
    // The pile keeps floor number 1 although its footing carries 2.
    EXPECT_EQ(t.ImpBuzai[1].Kai1, 1);
    EXPECT_EQ(t.ImpBuzai[0].Zahyo1.Num, 4);
    EXPECT_EQ(t.ImpBuzai[0].Zahyo1.ZNum, 0);
}

TEST(FootingPlacement, NegativeColumnAngleTurnsTheFootingButNotASinglePile) {
    ImportTables t = Grid();
    t.NodeKakudo.set(1, 2, -30);  // node (X2, Y1): turned by 30 degrees
    t.NodeKakudo.set(1, 3, 30);   // node (X3, Y1): a single pile stays on the node
    // Along Y1 the names go to X1, X2, X3: none, footing F1, single pile P1. That makes one
    // footing, four piles under it and one lone pile, six members.
    PileInput p = Read(t, "PHPL P1 0 40 1000\nPFDL F1-P1 40 * 240 150\nPLMP Y1 * F1 P1\n");
    Kui_PlacePiles(t, p);
    ASSERT_EQ(t.ImpBuzai.size(), 6u);
    const auto& footing = t.ImpBuzai[0].Zahyo1;
    // Corner (480, -120) about (600, 0) by 30 degrees counter-clockwise.
    EXPECT_NEAR(footing.X(1), 600 - 120 * 0.866025 + 120 * 0.5, 0.01);
    EXPECT_NEAR(footing.Y(1), -120 * 0.5 - 120 * 0.866025, 0.01);
    const auto& pile = t.ImpBuzai[1].Zahyo1;  // (550, -50) turned the same way
    EXPECT_NEAR(pile.X(1), 600 - 50 * 0.866025 + 50 * 0.5, 0.01);
    EXPECT_NEAR(pile.Y(1), -50 * 0.5 - 50 * 0.866025, 0.01);
    EXPECT_EQ(Members(t).back(), "pile 1F_Ple_X3Y1 1 (1200,0) 0..-1000");
}

TEST(FootingPlacement, FoundationBeforePileTypeAndPilesOfAJointedPile) {
    ImportTables t = Grid();
    // With depth 50 the heads are at 0 - 50 + 10 = -40. JP runs 800 to -840 and then 1000 to
    // -1840, the skipped PX leaving no gap. P2 has no length of its own, so under the foundation
    // P1 it gets the default 100 and ends at -140.
    PileInput p = Read(t,
                       "PHPL P1 0 40\nPHPL P2 0 40\nPILE JP P1/800 PX/300 P2/1000\n"
                       "PFDL F1-JP 10 * 100 50\nPFDL F2-QQ 40 * 240 150\nPFDL P1-P2 10 * 100 50\n"
                       "PLMP Y1 F1 F2 P1\n");
    Kui_PlacePiles(t, p);
    EXPECT_EQ(Members(t),
              (std::vector<std::string>{
                  // A jointed pile under the footing: its segments from the head down, the
                  // segment of no known type skipped.
                  "footing 1F_Ple_X1Y1 1 kai 1 (-50,-50)-(50,50) z 0",
                  "pile 1F_Ple_X1Y1 1 (0,0) -40..-840",
                  "pile 1F_Ple_X1Y1 2 (0,0) -840..-1840",
                  // No usable pile: the footing alone.
                  "footing 1F_Ple_X2Y1 2 kai 1 (480,-120)-(720,120) z 0",
                  // "P1" names a foundation and a pile type: the foundation is placed.
                  "footing 1F_Ple_X3Y1 3 kai 1 (1150,-50)-(1250,50) z 0",
                  "pile 1F_Ple_X3Y1 2 (1200,0) -40..-140"}));
}

TEST(FootingPlacement, ColumnFootGivesTheBaseLevelAlsoThroughTheSubstituteAxis) {
    ImportTables t = Grid();
    plenova::import::members::Mem_Buzai c;
    c.Syu = plenova::import::members::KindColumn;
    c.Kai1 = c.Kai2 = 1;
    c.Zahyo1.resize(2);
    // The column stands 10 beside the axis at 600, so the result shows that piles take the
    // column's position and not the axis crossing.
    c.Zahyo1.X(1) = c.Zahyo1.X(2) = 610;
    c.Zahyo1.Z(1) = -35;
    c.Zahyo1.Z(2) = 315;
    t.ImpBuzai.push_back(c);
    // Y axis, X axis, floor, then the number of the column, which is 1 as the first member in
    // ImpBuzai.
    t.NodeHashira.set(1, 2, 1, 1);  // the column stands at (X2, Y1)
    t.NodeMergeX.set(1, 3, 2);      // node (X3, Y1) stands in for X2
    PileInput p = Read(t, "PHPL P1 0 40 1000\nPLMP Y1 * P1 P1\n");
    Kui_PlacePiles(t, p);
    EXPECT_EQ(Piles(t), (std::vector<std::string>{"1F_Ple_X2Y1 1 (610,0) -35..-1035",
                                                  "1F_Ple_X3Y1 1 (610,0) -35..-1035"}));
    // Here the X axis comes before the Y axis, unlike in the set() calls above. X3 gets -35
    // through its substitute X2, while X1 has neither column nor substitute and stays at the floor
    // level 0.
    EXPECT_FLOAT_EQ(Node_GetBaseLevel(t, 3, 1, 1), -35);
    EXPECT_FLOAT_EQ(Node_GetBaseLevel(t, 1, 1, 1), 0);
}

}  // namespace
