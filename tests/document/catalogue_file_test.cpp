// Reading and writing the catalogue file: counts, missing and damaged files, repaired counts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/catalogue.h"
#include "support/byte_builder.h"
#include "support/fake_ui.h"

using namespace plenova::document;
using plenova::testing::ByteBuilder;
using plenova::testing::FakeUi;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder under the system's temporary directory, named from the random
// seed and the test's name, and removes it afterwards. Tests can therefore reuse the plain
// catalogue file name without meeting each other's files.
class CatalogueFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("plenova_catalogue_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An interrupted run can leave the folder behind, and create_directories accepts an
        // existing one, so old files would otherwise stay in it.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Opening the stream truncates, so a second call with the same name replaces the earlier
    // bytes. The stream closes on return, which flushes the data before the caller reads the path.
    // Binary mode keeps line-end bytes unchanged.
    fs::path write(const std::vector<uint8_t>& bytes, const char* name = "PN_Buhin.Dat") {
        fs::path p = dir_ / name;
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return p;
    }

    fs::path dir_;
};

// Builds a tower crane with one jib row and four platform corners, the number that makes one
// quadrilateral. The counts are fields separate from the lists, so they are set once the lists are
// filled.
TCraneSpec Tower(const char* name) {
    TCraneSpec t;
    t.KisyuName = name;
    t.Row.append(TcRowData{30000, 0, 0, 0, 0});
    t.Base.X.append(-1);
    t.Base.X.append(-1);
    t.Base.X.append(1);
    t.Base.X.append(1);
    t.Base.Y = t.Base.X;
    Catalogue_SetCounts(t);
    return t;
}

// Fills three of the four lists and leaves the rough-terrain one never sized, so a round trip also
// covers a kind without models.
Catalogues Sample() {
    Catalogues c;
    BuhinData b;
    b.SyuName = "ダンプトラック";
    b.KisyuName = "4t";
    b.Part2.append(BuhinWheelData{1, 0, 0, 0, 1600, 300, 800, 1, 0});
    c.BuhinList.append(b);
    c.TCraneList.append(Tower("起伏 5t級"));
    c.TCraneList.append(Tower("水平OTH 5t級"));
    KCraneSpec k;
    k.KisyuName = "50t級";
    c.KCraneList.append(k);
    Catalogue_SetCounts(c);
    return c;
}

}  // namespace

TEST_F(CatalogueFile, WrittenFileLoadsBackWhole) {
    Catalogues c = Sample();
    std::string error;
    fs::path p = dir_ / "PN_Buhin.Dat";
    ASSERT_TRUE(Buhin_FileWrite(c, p, &error)) << error;
    // No temporary file may remain beside the finished catalogue after a successful write.
    EXPECT_FALSE(fs::exists(dir_ / "PN_Buhin.Dat.tmp"));

    FakeUi ui;
    Catalogues loaded;
    EXPECT_EQ(Buhin_FileRead(loaded, p, true, ui), BuhinFileStatus::Loaded);
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(loaded, c);
    EXPECT_EQ(loaded.BuhinNum, 1);
    EXPECT_EQ(loaded.TCraneNum, 2);
    EXPECT_EQ(loaded.KCraneNum, 1);
    EXPECT_EQ(loaded.RCraneNum, 0);
    EXPECT_EQ(loaded.TCraneList.lbound(), 1);
    // A zero count leaves the list never sized, which is not the same as sized with no elements.
    EXPECT_FALSE(loaded.RCraneList.isSized());
}

TEST_F(CatalogueFile, CountsOfZeroOrLessGiveEmptyLists) {
    // No machines, two tower cranes, a negative crawler count, no rough-terrain cranes.
    Catalogues c;
    c.TCraneList.append(Tower("A"));
    c.TCraneList.append(Tower("B"));
    Catalogue_SetCounts(c);
    ByteBuilder b;
    // The machine count takes four bytes and the three crane counts two each. Records follow their
    // count directly, with no array header between.
    b.i32(0).i16(2);
    for (auto& t : c.TCraneList) b.bytes(EncodeValue(t));
    b.i16(-3).i16(0);

    FakeUi ui;
    Catalogues loaded;
    ASSERT_EQ(Buhin_FileRead(loaded, write(b.data()), false, ui), BuhinFileStatus::Loaded);
    EXPECT_EQ(loaded.BuhinNum, 0);
    EXPECT_EQ(loaded.TCraneNum, 2);
    EXPECT_EQ(loaded.KCraneNum, 0);
    EXPECT_FALSE(loaded.KCraneList.isSized());
    EXPECT_EQ(Catalogue_ModelName(loaded, CatalogueKind::Tower, 2), "B");
}

TEST_F(CatalogueFile, MissingFileWarnsOnlyWhenAskedAndKeepsTheLists) {
    Catalogues c = Sample();
    // This copy is compared after both reads, the silent one and the one that warns.
    const Catalogues before = c;
    fs::path p = dir_ / "PN_Buhin.Dat";

    FakeUi quiet;
    EXPECT_EQ(Buhin_FileRead(c, p, false, quiet), BuhinFileStatus::Missing);
    EXPECT_TRUE(quiet.log.empty());

    FakeUi ui;
    EXPECT_EQ(Buhin_FileRead(c, p, true, ui), BuhinFileStatus::Missing);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0],
              "デフォルト用、クレーン・重機/部品ファイル「" + p.string() +
                  "」がありません。\n新規作成でのクレーン・重機/部品の入力はできません。");
    EXPECT_EQ(c, before);
}

TEST_F(CatalogueFile, DamagedFilesAreRefusedAndLeaveTheListsAlone) {
    const std::vector<uint8_t> good = EncodeCatalogues(Sample());
    Catalogues c = Sample();
    // Differs from the "4t" in the file, so even a partial load into c would show in the
    // comparison.
    c.BuhinList(1).KisyuName = "kept";
    const Catalogues before = c;

    // Every cut inside the file is refused.
    for (std::size_t n :
         {std::size_t{0}, std::size_t{3}, std::size_t{4}, good.size() / 2, good.size() - 1}) {
        SCOPED_TRACE(n);
        FakeUi ui;
        // The lengths cover an empty file, a cut inside the first count, a count of 1 with no
        // machine after it, a cut halfway and the loss of the last byte. An empty file is Corrupt,
        // not Missing.
        auto cut = std::vector<uint8_t>(good.begin(), good.begin() + n);
        EXPECT_EQ(Buhin_FileRead(c, write(cut), false, ui), BuhinFileStatus::Corrupt);
        // Must stop the test on failure, because the next check indexes the first log entry.
        ASSERT_EQ(ui.log.size(), 1u);  // reported even without the warning switch
        EXPECT_EQ(ui.log[0].title, "File Open Error (" + (dir_ / "PN_Buhin.Dat").string() + ")");
        EXPECT_EQ(c, before);
    }

    // A huge count is refused before anything is allocated for it.
    ByteBuilder huge;
    huge.i32(0x7FFFFFFF).zeros(16);
    FakeUi ui;
    EXPECT_EQ(Buhin_FileRead(c, write(huge.data()), false, ui), BuhinFileStatus::Corrupt);
    EXPECT_EQ(c, before);

    // A folder in place of the file is no catalogue file: the missing file's warning.
    fs::create_directories(dir_ / "folder.Dat");
    FakeUi ui2;
    EXPECT_EQ(Buhin_FileRead(c, dir_ / "folder.Dat", true, ui2), BuhinFileStatus::Missing);
    ASSERT_EQ(ui2.messages().size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this tests the prefix
    // and leaves the path out of it.
    EXPECT_EQ(ui2.messages()[0].rfind("デフォルト用、クレーン・重機/部品ファイル「", 0), 0u);
    EXPECT_EQ(c, before);
}

TEST(CatalogueRepair, CountsBeyondTheirListsAreCutToWhatTheListsHold) {
    Catalogues c;
    BuhinData b;
    b.Part1Num = 4;  // no list at all
    b.Part2Num = -2;
    BuhinOutlineData o;
    // Three x values and two y values make two whole points, so 9 becomes 2.
    o.Num = 9;
    o.X.append(1);
    o.X.append(2);
    o.X.append(3);
    o.Y.append(1);
    o.Y.append(2);  // only two whole points
    b.OutlineNum = 3;
    b.Outline.append(o);
    c.BuhinList.append(b);
    c.BuhinNum = 5;
    TCraneSpec t = Tower("T");
    t.Base.QuadNum = 3;
    t.Base.X.append(9);  // five x values, four y values: one whole quadrilateral
    t.PipeNum = 2;
    c.TCraneList.append(t);
    c.TCraneNum = 1;
    KCraneSpec k;
    // The two y values must not limit this count: X and Z both hold three, so Num stays 3.
    k.Body.Syu = 2;  // side profile: X and Z are its points
    k.Body.Num = 3;
    k.Body.X.append(0);
    k.Body.X.append(1);
    k.Body.X.append(2);
    k.Body.Y.append(0);
    k.Body.Y.append(1);
    k.Body.Z.append(0);
    k.Body.Z.append(1);
    k.Body.Z.append(2);
    c.KCraneList.append(k);
    c.KCraneNum = 1;

    // A 0-based list reads as empty from index 1.
    RCraneSpec r;
    // Holds one element, at index 0. Counts run from index 1, where this list has nothing, so
    // AxleNum must drop to 0.
    r.Axle = BoundedArray<RcAxleData>::withBounds(0, 0);
    r.AxleNum = 1;
    c.RCraneList.append(r);
    c.RCraneNum = 1;

    // Repair works at each level, from the model counts down to the points of an outline. Negative
    // counts become 0, and counts that already fit, such as RowNum, stay.
    Catalogue_Repair(c);
    EXPECT_EQ(c.BuhinNum, 1);
    const BuhinData& rb = c.BuhinList(1);
    EXPECT_EQ(rb.Part1Num, 0);
    EXPECT_EQ(rb.Part2Num, 0);
    EXPECT_EQ(rb.OutlineNum, 1);
    EXPECT_EQ(rb.Outline(1).Num, 2);
    EXPECT_EQ(c.TCraneList(1).Base.QuadNum, 1);
    EXPECT_EQ(c.TCraneList(1).PipeNum, 0);
    EXPECT_EQ(c.TCraneList(1).RowNum, 1);
    EXPECT_EQ(c.KCraneList(1).Body.Num, 3);
    EXPECT_EQ(c.RCraneList(1).AxleNum, 0);
}

TEST(CatalogueRepair, FileWithCountsBeyondItsListsIsReadRepaired) {
    // A machine whose outline count says 4 while its list holds one outline of two points.
    ByteBuilder b;
    b.i32(1).str("K").str("M").i16(1);
    for (int i = 0; i < 6; ++i) b.i16(0).emptyArray();
    // The 4 is the outline count, against a list of one. The 7 is that outline's point count,
    // against two x and two y values.
    b.i16(4).arrayHeader({{1, 1}}).i16(1).i16(7);
    b.arrayHeader({{2, 1}}).f32(0).f32(1);
    b.arrayHeader({{2, 1}}).f32(0).f32(1);
    b.i16(0).i16(0).i16(0);
    Catalogues c;
    BinaryReader r(b.data());
    // The counts come back repaired from ReadCatalogues itself, with no separate call to
    // Catalogue_Repair.
    ASSERT_TRUE(ReadCatalogues(r, c));
    EXPECT_EQ(c.BuhinList(1).OutlineNum, 1);
    EXPECT_EQ(c.BuhinList(1).Outline(1).Num, 2);
}
