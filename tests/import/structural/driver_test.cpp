#include "import/structural/driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "document/document.h"
#include "import/members/member_builder.h"
#include "import/structural/pass1.h"
#include "platform/recording_canvas.h"
#include "support/fake_ui.h"
#include "support/recording_import_target.h"

using namespace plenova::import::structural;
namespace members = plenova::import::members;
namespace fs = std::filesystem;

namespace {

// The fixture is the import's target (see RecordingImportTarget).
class Driver : public ::testing::Test, public plenova::testing::RecordingImportTarget {
  protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() / ("plenova_structural_driver_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "input");
        fs::create_directories(root_ / "run");
        host_.ui = &ui_;
        host_.appTitle = "Plenova";
        host_.target = this;
        host_.runFolder = (root_ / "run").string();
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "input" / name, std::ios::binary) << text;
    }
    std::string input(const char* name = "ferroxa.inp") const {
        return (root_ / "input" / name).string();
    }
    bool runFolderEmpty() const { return fs::is_empty(root_ / "run"); }

    fs::path root_;
    plenova::testing::FakeUi ui_;
    StructuralImportHost host_;
    StructuralImport imp_;
};

constexpr const char* kGridOnly =
    "TIT1 /GRID/X/Y/Z/W/\n"
    "SHA1 2 3 2\n"
    "SHA2 X A B Y 1:3 Z 1F 2F\n"
    "SHA3 X 600 700 Y 800 Z 350\n";

TEST_F(Driver, GridOnlyInputBuildsAxisLinesAndLevels) {
    write("ferroxa.inp", kGridOnly);
    EXPECT_EQ(Zenbo_Import(imp_, host_, input()), -1);
    EXPECT_EQ(newCalls_, 1);
    ASSERT_EQ(builds_, 1);
    EXPECT_TRUE(ui_.log.empty());
    ASSERT_EQ(built_.MemStories.size(), 2u);
    EXPECT_EQ(built_.MemStories(1).KaiName, "1F");
    EXPECT_EQ(built_.MemStories(2).Takasa, 350);
    EXPECT_EQ(built_.MemGridLines.size(), 2u * 2 + 3u * 1);
    EXPECT_EQ(built_.Title.Text2, "GRID");
    EXPECT_TRUE(runFolderEmpty());  // the hand-off file is gone again
}

TEST_F(Driver, GridOnlyInputBecomesAxisLinesAndLevelsOnThePage) {
    write("ferroxa.inp", kGridOnly);
    plenova::document::Document doc = plenova::document::NewDocument(42000, 29700);
    plenova::platform::RecordingCanvas canvas;
    build_ = [&](const members::MemTables& t) {
        members::MemTables tables = t;
        members::Mem_BuildObjects(doc, tables, members::MemBuildSettings{}, canvas, &ui_);
    };
    ASSERT_EQ(Zenbo_Import(imp_, host_, input()), -1);
    const auto& page = doc.curPage();
    ASSERT_EQ(page.KaiCount, 2);
    EXPECT_EQ(page.Kai(2).KaiName, "2F");
    EXPECT_FLOAT_EQ(page.Kai(2).Takasa, 3500);
    // Seven axis line pieces (A and B in two pieces each, 1 to 3 whole) and ten names: at the
    // outer ends of A and B, at both ends of 1 to 3.
    EXPECT_EQ(page.ZuCount, 7 + 10);
    EXPECT_TRUE(ui_.log.empty());
}

TEST_F(Driver, MainInputNameInAnyLetterCase) {
    write("FERROXA.INP", kGridOnly);
    EXPECT_EQ(Zenbo_Import(imp_, host_, input("ferroxa.inp")), -1);
    EXPECT_EQ(builds_, 1);
}

TEST_F(Driver, CancelledNewDocumentReadsNothing) {
    write("ferroxa.inp", kGridOnly);
    allowNew_ = false;
    EXPECT_EQ(Zenbo_Import(imp_, host_, input()), 0);
    EXPECT_EQ(builds_, 0);
    EXPECT_TRUE(ui_.log.empty());
    EXPECT_EQ(imp_.tables.TxListNum, 0);
}

TEST_F(Driver, MissingMainInputShowsOpenErrorAndBuildsNothing) {
    // "New" comes before the reading: no message has been shown when it runs.
    std::size_t messagesAtNew = 99;
    onNew_ = [&] { messagesAtNew = ui_.log.size(); };
    EXPECT_EQ(Zenbo_Import(imp_, host_, input()), 0);
    EXPECT_EQ(newCalls_, 1);  // the new empty document stays
    EXPECT_EQ(messagesAtNew, 0u);
    EXPECT_EQ(builds_, 0);
    ASSERT_EQ(ui_.log.size(), 1u);
    EXPECT_EQ(ui_.log[0].title, "File Open Error (" + input() + ")");
    EXPECT_TRUE(runFolderEmpty());
}

struct StopCase {
    const char* text;
    const char* message;
};

class DriverStops : public Driver, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DriverStops, UnusableGridStopsAfterPass1) {
    write("ferroxa.inp", GetParam().text);
    EXPECT_EQ(Zenbo_Import(imp_, host_, input()), 0);
    EXPECT_EQ(newCalls_, 1);  // the new empty document stays
    EXPECT_EQ(builds_, 0);
    EXPECT_EQ(ui_.messages(), (std::vector<std::string>{GetParam().message}));
    EXPECT_TRUE(runFolderEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DriverStops,
    ::testing::Values(StopCase{"", "Error : TxListNum ≦0"},
                      StopCase{"SHA1 2 3 0\n", "Error : KaiListNum ≦0"},
                      StopCase{"SHA1 0 3 2\n", "Error : TyListNum ≦0"},
                      StopCase{"SHA1 9999 9999 9999\n",
                               "Error : TxListNum × TyListNum × KaiListNum > 400000"}));

// The driver's own last steps on a read input: the regional size increase gives the columns
// it names an enlarged section, and columns and girders without a section ("#") are removed
// while the members with sections stay; a "#" column inside the enlarged range is not given
// a section made from the "DUMMY" entry.
TEST_F(Driver, ReadingEndsWithDerivedSectionsAndWithoutSectionlessFrames) {
    write("ferroxa.inp",
          "SHA1 2 3 2\n"
          "SHA2 X A B Y 1:3 Z 1F 2F\n"
          "SHA3 X 800 Y 2*600 Z 350\n"
          "CMD2 1F C1 BD-60*60\n"
          "GMD2 1F:2F G1 * BD-40*80\n"
          "PLM1 A:B 2F G1 #\n"
          "PLM1 1:3 2F G1\n"
          "PLM2 A:B 1F C1 # C1\n"
          "PLMS 1:3 1F A C 10 10 5 5\n");
    ASSERT_EQ(Zenbo_ReadInp(imp_, &ui_, input()), -1);
    const ImportTables& t = imp_.tables;
    int columns = 0, girders = 0, enlarged = 0;
    for (const members::Mem_Buzai& m : t.ImpBuzai) {
        if (m.Syu != members::KindColumn && m.Syu != members::KindGirder) continue;
        EXPECT_NE(m.DanmenNo, 0) << m.Name;
        (m.Syu == members::KindColumn ? columns : girders) += 1;
        const members::Mem_HashiraDanmen* s =
            m.Syu == members::KindColumn ? t.HashiraDanmen.get(m.DanmenNo) : nullptr;
        if (s && s->Name.rfind("FKC", 0) == 0) {
            ++enlarged;
            EXPECT_EQ(m.TyNo[0], 1) << m.Name;  // only the columns on axis A
        }
    }
    EXPECT_EQ(columns, 4);  // two of the six nodes have "#"
    EXPECT_EQ(girders, 2 + 3);  // G1 on A and on B (their "#" spans dropped), three across
    EXPECT_EQ(enlarged, 2);
}

// A damaged second input is read into a new empty document (started before the reading) and
// builds nothing; the tables of the first import stay.
TEST_F(Driver, DamagedSecondImportKeepsTheTablesOfTheFirst) {
    write("ferroxa.inp", kGridOnly);
    ASSERT_EQ(Zenbo_Import(imp_, host_, input()), -1);
    write("ferroxa.inp", "SHA1 2 0 2\nSHA2 X A B\n");
    EXPECT_EQ(Zenbo_Import(imp_, host_, input()), 0);
    EXPECT_EQ(ui_.messages(), (std::vector<std::string>{"Error : TxListNum ≦0"}));
    EXPECT_EQ(newCalls_, 2);
    EXPECT_EQ(builds_, 1);
    EXPECT_EQ(imp_.tables.TxListNum, 3);
    EXPECT_EQ(imp_.tables.ImpTori.size(), 2u * 2 + 3u * 1);
}

TEST_F(Driver, UnwritableHandOffFileStopsWithoutBuilding) {
    write("ferroxa.inp", kGridOnly);
    host_.runFolder = (root_ / "no-such-folder").string();
    EXPECT_EQ(Zenbo_Import(imp_, host_, input()), 0);
    EXPECT_EQ(builds_, 0);
    ASSERT_EQ(ui_.log.size(), 1u);
    EXPECT_NE(ui_.log[0].title.find("File Open Error ("), std::string::npos);
}

TEST_F(Driver, ColumnAngleFileTv5BeforeTv4WhateverTheLetterCase) {
    write("ferroxa.inp", kGridOnly);
    write("TV4.INP", "");
    ASSERT_EQ(Zenbo_Import(imp_, host_, input()), -1);
    EXPECT_EQ(imp_.ColAngleInpFile, input("TV4.INP"));
    write("tv5.inp", "");
    ASSERT_EQ(Zenbo_Import(imp_, host_, input()), -1);
    EXPECT_EQ(imp_.ColAngleInpFile, input("tv5.inp"));
    fs::remove(root_ / "input" / "tv5.inp");
    fs::remove(root_ / "input" / "TV4.INP");
    write("hw5.INP", "");
    ASSERT_EQ(Zenbo_Import(imp_, host_, input()), -1);
    EXPECT_EQ(imp_.ColAngleInpFile, "");
    EXPECT_EQ(imp_.Hw5InpFile, input("hw5.INP"));
}

// A main input named without its folder has no column-angle file, even when "tv5.inp" lies
// in the current folder beside it.
TEST_F(Driver, InputNamedWithoutAFolderHasNoColumnAngleFile) {
    write("ferroxa.inp", kGridOnly);
    write("tv5.inp", "");
    struct Back {
        fs::path to = fs::current_path();
        ~Back() { fs::current_path(to); }
    } back;
    fs::current_path(root_ / "input");
    ASSERT_EQ(Zenbo_Import(imp_, host_, "ferroxa.inp"), -1);
    EXPECT_EQ(imp_.ColAngleInpFile, "");
    EXPECT_EQ(builds_, 1);
}

TEST_F(Driver, CataloguesAreReadFromTheListFolder) {
    // Read before the sections, which name their products.
    write("ferroxa.inp", std::string(kGridOnly) + "GMD1 1F G4 * G400\nCMD1 1F C9 K1\n");
    host_.listDir = PLENOVA_TEST_DATA_DIR "/lists";
    ASSERT_EQ(Zenbo_Import(imp_, host_, input()), -1);
    EXPECT_EQ(imp_.tables.BuzaiList.size(), 9u);
    ASSERT_EQ(imp_.tables.HariDanmen.count(), 1);
    EXPECT_EQ(imp_.tables.HariDanmen.rows[1].Kozai[0].Size2, 400);
    EXPECT_EQ(imp_.tables.HariDanmen.rows[1].Kozai[2].Size1, 200);
    ASSERT_EQ(imp_.tables.HashiraDanmen.count(), 1);
    EXPECT_EQ(imp_.tables.HashiraDanmen.rows[1].Kozai[0].Size2, 300);
    EXPECT_EQ(imp_.tables.HashiraDanmen.rows[1].Hoko[0], members::HokoX);
}

}  // namespace

namespace {

members::Mem_Buzai Girder(int16_t tx1, int16_t tx2, int16_t ty1, int16_t ty2, int32_t section,
                          float x1, float y1, float x2, float y2, int16_t floor = 1) {
    members::Mem_Buzai m;
    m.Syu = members::KindGirder;
    m.Kai1 = m.Kai2 = floor;
    m.TxNo = {tx1, tx2};
    m.TyNo = {ty1, ty2};
    m.DanmenNo = section;
    m.Zahyo1.resize(2);
    m.Zahyo1.X(1) = x1;
    m.Zahyo1.Y(1) = y1;
    m.Zahyo1.X(2) = x2;
    m.Zahyo1.Y(2) = y2;
    return m;
}

TEST(DriverSteps, GirderEndsOnFloor1MeetCrossingConcreteGirders) {
    StructuralImport imp;
    ImportTables& t = imp.tables;
    Inport_Init(t);
    for (const char* r : {"SHA1 2 3 2", "SHA2 X A B Y 1:3 Z 1F 2F", "SHA3 X 600 600 Y 800 Z 300"})
        Inp_Pass1_Record(t, r);
    members::Mem_HariDanmen& rc = t.HariDanmen.append();
    rc.Kozo = members::KozoRC;
    rc.B = {30, 40, 30};
    members::Mem_HariDanmen& steel = t.HariDanmen.append();
    steel.Kozo = members::KozoS;
    steel.B = {50, 50, 50};
    t.ImpBuzai = {
        Girder(1, 2, 1, 1, 1, 0, 0, 600, 0),        // 1: x-girder A 1–2
        Girder(1, 1, 1, 2, 1, 0, 0, 0, 800),        // 2: y-girder 1 A–B
        Girder(2, 3, 1, 1, 1, 600, 0, 1200, 0),     // 3: x-girder A 2–3, continues 1
        Girder(3, 3, 1, 2, 2, 1200, 0, 1200, 800),  // 4: steel y-girder 3 A–B
        Girder(1, 2, 2, 2, 0, 0, 800, 600, 800),    // 5: no section
        Girder(1, 2, 1, 1, 1, 0, 0, 600, 0, 2),     // 6: floor 2
    };
    t.NodeHariX.set(1, 1, 1, 1);
    t.NodeHariY.set(1, 1, 1, 2);
    t.NodeHariX.set(1, 2, 1, 3);
    t.NodeHariY.set(1, 3, 1, 4);
    GirderEndsOnFloor1(t);
    // The RC y-girder of middle width 40 crosses girder 1's start: 20 before its line.
    EXPECT_FLOAT_EQ(t.ImpBuzai[0].Zahyo1.X(1), -20);
    EXPECT_FLOAT_EQ(t.ImpBuzai[0].Zahyo1.X(2), 600);  // the line goes on: the node
    EXPECT_FLOAT_EQ(t.ImpBuzai[1].Zahyo1.Y(1), -20);  // girder 1's middle width is 40 too
    EXPECT_FLOAT_EQ(t.ImpBuzai[1].Zahyo1.Y(2), 800);
    EXPECT_FLOAT_EQ(t.ImpBuzai[2].Zahyo1.X(1), 600);
    EXPECT_FLOAT_EQ(t.ImpBuzai[2].Zahyo1.X(2), 1200);  // the steel girder does not count
    EXPECT_FLOAT_EQ(t.ImpBuzai[5].Zahyo1.X(1), 0);

    members::Mem_Buzai slab;
    slab.Syu = members::KindSlab;
    t.ImpBuzai.push_back(slab);
    DropMembersWithoutSection(t);
    ASSERT_EQ(t.ImpBuzai.size(), 6u);
    EXPECT_EQ(t.ImpBuzai[4].Kai1, 2);
    EXPECT_EQ(t.ImpBuzai[5].Syu, members::KindSlab);
}

}  // namespace
