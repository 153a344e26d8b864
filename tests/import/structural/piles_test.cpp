#include "import/structural/piles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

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
    for (int32_t i : r.order) Inp_Pass1_Record(t, r.records[i]);
    return t;
}

PileInput Read(ImportTables& t, std::string_view text) {
    PileInput p;
    Kui_ReadHW5Text(t, text, p);
    return p;
}

struct TypeCase {
    const char* record;
    int16_t kei, nagasa, topLevel;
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
        EXPECT_EQ(t.KuiDanmen.rows[1].Name, "P1");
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
    EXPECT_EQ(h.Segments[0].TypeNo, 1);
    EXPECT_EQ(h.Segments[0].Nagasa, 800);
    EXPECT_EQ(h.Segments[1].TypeNo, 0);  // P9 is no pile type
    EXPECT_EQ(h.Segments[1].Nagasa, 1000);
    EXPECT_EQ(h.Segments[1].Value3, 7);

    ASSERT_EQ(p.Keijo.size(), 3u);  // entry 0 and two layouts
    const auto& l1 = p.Keijo[1];
    EXPECT_EQ(l1.RefX, kNotGiven);
    EXPECT_EQ(l1.RefY, kNotGiven);
    EXPECT_FLOAT_EQ(l1.HeriX, 35);
    EXPECT_FLOAT_EQ(l1.HeriY, 35);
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
    EXPECT_EQ(f1.HaichiNo, 1);
    EXPECT_EQ(f1.TypeNo, 0);
    EXPECT_EQ(f1.Pattern, 4);
    EXPECT_EQ(f1.KeijoNo, 1);
    EXPECT_EQ(f1.SizeX, 200);
    EXPECT_EQ(f1.SizeY, 150);
    EXPECT_EQ(f1.Atsu, 80);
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
        for (int32_t x = 1; x <= 3; ++x) out.push_back(p.NodeKuiName.at(x, ty));
        return out;
    };
    EXPECT_EQ(names(1), (std::vector<std::string>{"F1", "F1", "B"}));
    // The later record wins: "*", "A" and for the missing third name "*".
    EXPECT_EQ(names(2), (std::vector<std::string>{"*", "A", "*"}));
    for (int32_t x = 1; x <= 3; ++x) {
        EXPECT_EQ(p.NodeKuiTop.at(x, 1)[0], 50);
        EXPECT_EQ(p.NodeKuiTop.at(x, 1)[1], 0);
    }
    EXPECT_EQ(p.NodeKuiTop.at(2, 2)[0], 10);
    EXPECT_EQ(p.NodeKuiTop.at(2, 2)[1], 20);
    EXPECT_EQ(p.NodeKuiTop.at(1, 2)[0], kNoHeadOffset);
}

TEST(PileFile, ShortRecordsEndTheReading) {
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
    EXPECT_TRUE(Kui_ReadHW5(t, &ui, "/nonexistent/HW5.inp", p));
    EXPECT_TRUE(Kui_ReadHW5(t, &ui, "", p));
    EXPECT_TRUE(ui.log.empty());
    EXPECT_TRUE(p.Types.empty());
    EXPECT_FALSE(p.complete);
    EXPECT_EQ(t.KuiDanmen.count(), 0);
}

// The grid with girders G1 (80 deep) along Y1 and along X1 on floor 1, tops at level 0.
ImportTables GridWithGirders() {
    ImportTables t = Grid();
    InputRecords r = Inp_ReadRecordsText("GMD2 1F G1 * BD-40*80\n", MainInputCodes());
    for (int32_t i : r.order) Inp_Pass1_Record(t, r.records[i]);
    PlacementInput in;
    Pass2_Begin(t);
    Inp_Pass2_Haichi(t, in, "PLM1 Y1 1F G1 G1");
    Inp_Pass2_Haichi(t, in, "PLM1 X1 1F G1");
    Pass2_Finish(t, in);
    return t;
}

std::vector<std::string> Piles(const ImportTables& t) {
    std::vector<std::string> out;
    for (const auto& m : t.ImpBuzai) {
        if (m.Syu != plenova::import::members::KindPile) continue;
        char buf[128];
        std::snprintf(buf, sizeof buf, "%s %d (%g,%g) %g..%g", m.Name.c_str(), m.DanmenNo,
                      m.Zahyo1.X(1), m.Zahyo1.Y(1), m.Zahyo1.Z(1), m.Zahyo1.Z(2));
        out.push_back(buf);
    }
    return out;
}

struct PlaceCase {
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
    if (GetParam().expected.empty()) EXPECT_EQ(t.ImpBuzai.size(), before);
}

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
        PlaceCase{"ShortRecordPlacesNothing", false, "PHPL P1 0 45\nPLMP X1 P1\nPILE JP\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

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
    t.NodeKakudo.set(1, 1, 30);  // node (X1, Y1): turned by 330 degrees
    PileInput p = Read(t, "PHPL P1 0 40 1000\nPFDL F1-P1 40 * 240 150\nPLMP X1 F1\n");
    Kui_PlacePiles(t, p);
    ASSERT_EQ(t.ImpBuzai.size(), 3u + 5u);
    const auto& footing = t.ImpBuzai[3];
    EXPECT_FLOAT_EQ(footing.Zahyo1.Z(1), -40);  // girder centres: top 0, depth 80
    const auto& pile = t.ImpBuzai[4];
    EXPECT_FLOAT_EQ(pile.Zahyo1.Z(1), -40 - 150 + 10);
    EXPECT_NEAR(pile.Zahyo1.X(1), -68.30, 0.01);
    EXPECT_NEAR(pile.Zahyo1.Y(1), -18.30, 0.01);
    EXPECT_NEAR(footing.Zahyo1.X(1), -120 * 0.866025 - 120 * 0.5, 0.01);
}

}  // namespace
