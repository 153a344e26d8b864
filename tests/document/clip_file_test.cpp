#include "document/clip_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "document/binary_io.h"
#include "document/file_helpers.h"
#include "document/old_layouts.h"
#include "support/byte_builder.h"
#include "support/fake_ui.h"
#include "temp_folder.h"

namespace plenova::document {
namespace {

namespace fs = std::filesystem;
using plenova::testing::ByteBuilder;
using plenova::testing::FakeUi;
using plenova::testing::TempFolder;

KCraneSpec Crawler(const std::string& name) {
    KCraneSpec k;
    k.KisyuName = name;
    k.CrawlerLength = 6000;
    return k;
}

BuhinData Buhin(const std::string& name) {
    BuhinData b;
    b.SyuName = "ﾊﾞｯｸﾎｰ";
    b.KisyuName = name;
    b.DirNum = 1;
    return b;
}

ZukeiData Line(float x) {
    ZukeiData z;
    z.Syu = ZukeiData::SyuLine;
    z.PointNum = 2;
    z.X = BoundedArray<float>::withBounds(1, 2);
    z.Y = BoundedArray<float>::withBounds(1, 2);
    z.X(1) = x;
    z.X(2) = x + 100;
    z.Name = "線";
    return z;
}

// A buffer as the copy command fills it: a line, a crawler crane, a catalogue machine and a
// gate, grouped, with one level and one category.
ClipBuffer SampleBuffer(const Catalogues& source) {
    ClipBuffer b;
    b.resize(4);
    const ObjectKind kinds[] = {ObjectKind::Zukei, ObjectKind::Machine, ObjectKind::Machine,
                                ObjectKind::Gate};
    for (int i = 1; i <= 4; ++i) {
        b.ClipObjList(i).Kind = kinds[i - 1];
        b.ClipObjList(i).No = static_cast<int16_t>(i);
    }
    b.ClipZukei(1) = Line(500);
    b.ClipMachine(2).Syubetsu = MachineData::SyubetsuCrawler;
    b.ClipMachine(2).Kisyu = 1;
    b.ClipMachine(2).X1 = 1000;
    b.ClipMachine(3).Syubetsu = MachineData::SyubetsuBuhin;
    b.ClipMachine(3).Kisyu = 1;
    b.ClipBuhin(3) = source.BuhinList(1);
    b.ClipGate(4).X = {0, 4000};
    b.ClipYobi1 = 1.5f;
    b.ClipGroupe.GroupCount = 1;
    b.ClipGroupe.Group.redim(1, 1);
    b.ClipGroupe.Group(1).GroupFlg = 1;
    b.ClipGroupe.Group(1).MemberNum = 2;
    b.ClipGroupe.Group(1).Member = BoundedArray<int16_t>::withBounds(1, 2);
    b.ClipGroupe.Group(1).Member(1) = 1;
    b.ClipGroupe.Group(1).Member(2) = 4;
    b.ClipLevelNum = 1;
    b.ClipLevel.redim(1, 1);
    b.ClipLevel(1).KaiName = "1F";
    b.ClipLevel(1).Takasa = 4000;
    b.ClipBunruiNum = 1;
    b.ClipBunrui.redim(1, 1);
    b.ClipBunrui(1).BunruiName = "工区";
    return b;
}

struct ClipFileTest : ::testing::Test {
    TempFolder folder;
    FakeUi ui;
    // The first document's catalogue: crawler "K1" at 1, machine "B1" at 1.
    Catalogues first = [] {
        Catalogues c;
        c.KCraneList.append(Crawler("K1"));
        c.BuhinList.append(Buhin("B1"));
        Catalogue_SetCounts(c);
        return c;
    }();
    // The second document's: "K1" at 2, no "B1".
    Catalogues second = [] {
        Catalogues c;
        c.KCraneList.append(Crawler("K0"));
        c.KCraneList.append(Crawler("ｋ１"));  // the same model by its merge key
        c.BuhinList.append(Buhin("B0"));
        Catalogue_SetCounts(c);
        return c;
    }();
    ClipBuffer clip;
    RegistrationList list;
    ClipModelNames names;  // this run's names of its last clip

    ClipFileContext ctx(Catalogues& c) {
        return ClipFileContext{&ui, folder.file(ClipFileName), &c, &names};
    }
    int16_t rw(Catalogues& c, const char* mode, const char* op, int16_t p = 0, int16_t q = 0,
               const std::string& source = "", const std::string& target = "") {
        return ClipFile_ReadWrite(clip, list, ctx(c), mode, op, p, q, source, target);
    }
    std::vector<uint8_t> bytes(const std::string& path) { return *ReadWholeFile(path); }
    int32_t dirEntry(const std::vector<uint8_t>& b, int i) {
        int32_t v;
        std::memcpy(&v, b.data() + 4 * i, 4);
        return v;
    }
};

TEST_F(ClipFileTest, TheFileLayout) {
    ASSERT_EQ(rw(first, "O", "CLIP"), -1);  // an empty buffer
    ByteBuilder expect;
    expect.zeros(4 * ClipDirectoryEntries);
    const std::size_t header = expect.size();
    expect.i16(11).str("Kestrova3D_PN建築_Clip").i32(0);
    const std::size_t section = expect.size();
    expect.i16(0);
    const std::size_t listPos = expect.size();
    expect.i16(0);
    expect.patchI32(4, static_cast<int32_t>(header + 1));
    expect.patchI32(8, static_cast<int32_t>(section + 1));
    expect.patchI32(12, static_cast<int32_t>(listPos + 1));
    EXPECT_EQ(bytes(folder.file(ClipFileName)), expect.data());
}

// The file names each entry's kind by its long word, a text by "TEXT"; reading gives back the
// kind and which entries the file calls "TEXT".
TEST_F(ClipFileTest, EntriesAreNamedByTheirLongWords) {
    clip = SampleBuffer(first);
    clip.ClipTextWord(1) = 1;
    const ClipBuffer copied = clip;
    ASSERT_EQ(rw(first, "O", "CLIP"), -1);
    const std::vector<uint8_t> file = bytes(folder.file(ClipFileName));
    auto count = [&](std::string_view word) {
        int n = 0;
        for (auto at = file.begin();; ++at) {
            at = std::search(at, file.end(), word.begin(), word.end());
            if (at == file.end()) return n;
            ++n;
        }
    };
    EXPECT_EQ(count("TEXT"), 1);
    EXPECT_EQ(count("MAC"), 2);
    EXPECT_EQ(count("GATE"), 1);
    EXPECT_EQ(count("MC"), 0);
    EXPECT_EQ(count("GT"), 0);

    clip.clear();
    ASSERT_EQ(rw(first, "I", "CLIP"), -1);
    EXPECT_EQ(clip.ClipObjList, copied.ClipObjList);
    EXPECT_EQ(clip.ClipTextWord, copied.ClipTextWord);
}

TEST_F(ClipFileTest, ACopyPastedIntoAnotherDocumentFindsItsModelsByName) {
    clip = SampleBuffer(first);
    const ClipBuffer copied = clip;
    ASSERT_EQ(rw(first, "O", "CLIP"), -1);

    clip.clear();
    ASSERT_EQ(rw(second, "I", "CLIP"), -1);
    ASSERT_EQ(clip.ClipObjNum, 4);
    EXPECT_EQ(clip.ClipMachine(2).Kisyu, 2);  // "K1" is the second crawler there
    ASSERT_EQ(second.BuhinNum, 2);            // "B1" appended to the catalogue
    EXPECT_EQ(second.BuhinList(2).KisyuName, "B1");
    EXPECT_EQ(clip.ClipMachine(3).Kisyu, 2);
    // Everything else arrives as copied.
    EXPECT_EQ(clip.ClipZukei, copied.ClipZukei);
    EXPECT_EQ(clip.ClipGate, copied.ClipGate);
    EXPECT_EQ(clip.ClipObjList, copied.ClipObjList);
    EXPECT_EQ(clip.ClipGroupe, copied.ClipGroupe);
    EXPECT_EQ(clip.ClipLevel, copied.ClipLevel);
    EXPECT_EQ(clip.ClipBunrui, copied.ClipBunrui);
    EXPECT_EQ(clip.ClipYobi1, 1.5f);

    // Pasting back into the first document finds the first indexes again.
    clip.clear();
    ASSERT_EQ(rw(first, "I", "CLIP"), -1);
    EXPECT_EQ(clip.ClipMachine(2).Kisyu, 1);
    EXPECT_EQ(clip.ClipMachine(3).Kisyu, 1);
    EXPECT_EQ(first.BuhinNum, 1);
}

TEST_F(ClipFileTest, ACraneWhoseModelIsMissingHasNoModel) {
    clip = SampleBuffer(first);
    ASSERT_EQ(rw(first, "O", "CLIP"), -1);
    Catalogues none;
    ASSERT_EQ(rw(none, "I", "CLIP"), -1);
    EXPECT_EQ(clip.ClipMachine(2).Kisyu, 0);
}

// The clip section is the set as the layout gives it and nothing else: the same bytes whatever
// the catalogue the cranes' names come from, ending where the list begins.
TEST_F(ClipFileTest, TheClipSectionEndsWithItsCategories) {
    clip = SampleBuffer(first);
    ASSERT_EQ(rw(first, "O", "CLIP"), -1);
    const std::vector<uint8_t> withNames = bytes(folder.file(ClipFileName));
    EXPECT_EQ(names.names.size(), 4u);  // kept in memory
    ClipFileContext bare{&ui, folder.file(ClipFileName), nullptr, nullptr};
    ASSERT_EQ(ClipFile_ReadWrite(clip, list, bare, "O", "CLIP", 0, 0, "", ""), -1);
    const std::vector<uint8_t> without = bytes(folder.file(ClipFileName));
    EXPECT_EQ(withNames, without);
    const std::string_view tag = "PlenovaModelNames";
    EXPECT_EQ(std::search(without.begin(), without.end(), tag.begin(), tag.end()), without.end());
    // The section's bytes, as kept, run up to the list's entry.
    EXPECT_EQ(static_cast<std::size_t>(dirEntry(without, 3) - dirEntry(without, 2)),
              names.section.size());
}

// A clip section that another running copy of the program wrote (or replaced this run's with):
// the names are not known, so cranes keep their stored indexes (here the second document's
// "K0"; an index beyond its list is kept and means no model); catalogue machines still find
// their entry by name.
TEST_F(ClipFileTest, AClipOfAnotherRunKeepsTheCranesStoredIndexes) {
    clip = SampleBuffer(first);
    ClipModelNames otherRun;
    ClipFileContext other{&ui, folder.file(ClipFileName), &first, &otherRun};
    ASSERT_EQ(ClipFile_ReadWrite(clip, list, other, "O", "CLIP", 0, 0, "", ""), -1);
    clip.clear();
    ASSERT_EQ(rw(second, "I", "CLIP"), -1);
    EXPECT_EQ(clip.ClipMachine(2).Kisyu, 1);  // as stored, not "K1" at 2
    EXPECT_EQ(clip.ClipMachine(3).Kisyu, 2);  // "B1" appended and found by name
    // The same run, after another run replaced its clip: the stored indexes again.
    clip = SampleBuffer(first);
    ASSERT_EQ(rw(first, "O", "CLIP"), -1);
    clip = SampleBuffer(first);
    clip.ClipMachine(2).Kisyu = 7;  // beyond every list
    ASSERT_EQ(ClipFile_ReadWrite(clip, list, other, "O", "CLIP", 0, 0, "", ""), -1);
    clip.clear();
    ASSERT_EQ(rw(second, "I", "CLIP"), -1);
    EXPECT_EQ(clip.ClipMachine(2).Kisyu, 7);
    EXPECT_FALSE(Catalogue_HasModel(second, CatalogueKind::Crawler, 7));
}

TEST_F(ClipFileTest, CopyingKeepsTheRegistrationListOfTheClipFile) {
    clip = SampleBuffer(first);
    list.append("足場セット", 45000, 3600);
    ASSERT_EQ(rw(first, "O", "HOZONLIST", 1), -1);
    list.clear();
    clip.clear();
    clip.resize(1);
    clip.ClipObjList(1).Kind = plenova::document::ObjectKind::Zukei;
    clip.ClipZukei(1) = Line(9);
    ASSERT_EQ(rw(first, "O", "CLIP"), -1);
    EXPECT_EQ(list.ZuFileNum, 1);  // the list was taken from the file
    list.clear();
    ASSERT_EQ(rw(first, "I", "HOZONLIST"), -1);
    ASSERT_EQ(list.ZuFileNum, 1);
    EXPECT_EQ(list.ZuFileName(1), "足場セット");
    EXPECT_EQ(list.ZuFileDate(1), 45000);
    EXPECT_EQ(list.ZuFileTime(1), 3600);
    ASSERT_EQ(rw(first, "I", "HOZONLIST", 1), -1);
    EXPECT_EQ(clip.ClipObjNum, 4);
    ASSERT_EQ(rw(first, "I", "CLIP"), -1);
    EXPECT_EQ(clip.ClipObjNum, 1);
}

TEST_F(ClipFileTest, RegisteringLoadingAndDeletingSets) {
    const std::string file = folder.file("lib.ZVO");
    for (int k = 1; k <= 3; ++k) {
        clip.clear();
        clip.resize(1);
        clip.ClipObjList(1).Kind = plenova::document::ObjectKind::Zukei;
        clip.ClipZukei(1) = Line(static_cast<float>(k));
        list.append("set " + std::to_string(k), k, 0);
        ASSERT_EQ(rw(first, "O", "HOZONLIST", static_cast<int16_t>(k), 0, file), -1);
    }
    ASSERT_EQ(rw(first, "O", "HOZONLIST", 0, 2, file), -1);  // delete entry 2
    EXPECT_EQ(list.ZuFileNum, 2);
    EXPECT_EQ(list.ZuFileName(2), "set 3");
    const auto b = bytes(file);
    EXPECT_NE(dirEntry(b, 11), 0);
    EXPECT_NE(dirEntry(b, 12), 0);
    EXPECT_EQ(dirEntry(b, 13), 0);

    list.clear();
    ASSERT_EQ(rw(first, "I", "HOZONLIST", 2, 0, file), -1);
    EXPECT_EQ(list.ZuFileNum, 2);
    EXPECT_EQ(clip.ClipZukei(1).X(1), 3);  // the third set is now the second
    // A registration file is no clip file: its clip section is empty.
    EXPECT_EQ(rw(first, "I", "CLIP", 0, 0, file), -1);
    EXPECT_EQ(clip.ClipObjNum, 0);

    // Copying the file to another keeps every set.
    const std::string copy = folder.file("copy.ZVO");
    ASSERT_EQ(rw(first, "O", "HOZONLIST", 0, 0, file, copy), -1);
    ASSERT_EQ(rw(first, "I", "HOZONLIST", 1, 0, copy), -1);
    EXPECT_EQ(clip.ClipZukei(1).X(1), 1);
}

TEST_F(ClipFileTest, ASetBeyondTheFileCapacityIsRefused) {
    const std::string file = folder.file("full.ZVO");
    clip.resize(1);
    clip.ClipObjList(1).Kind = plenova::document::ObjectKind::Zukei;
    for (int k = 1; k <= ClipMaxSets; ++k) list.append("s", k, 0);
    ASSERT_EQ(rw(first, "O", "HOZONLIST", ClipMaxSets, 0, file), -1);
    const auto before = bytes(file);
    EXPECT_EQ(dirEntry(before, 11), 0);  // sets 1..499 absent in the source
    EXPECT_NE(dirEntry(before, 10 + ClipMaxSets), 0);
    list.append("one too many", 0, 0);
    EXPECT_EQ(rw(first, "O", "HOZONLIST", ClipMaxSets + 1, 0, file), 0);
    EXPECT_TRUE(ui.messages().empty());  // the caller reports the failed write
    EXPECT_EQ(bytes(file), before);
    EXPECT_EQ(list.ZuFileNum, ClipMaxSets + 1);  // the list in memory as the caller left it
}

TEST_F(ClipFileTest, FilesOfAnotherKindOrANewerVersionAreRefused) {
    clip = SampleBuffer(first);
    ASSERT_EQ(rw(first, "O", "CLIP"), -1);
    auto b = bytes(folder.file(ClipFileName));
    const int32_t header = dirEntry(b, 1) - 1;
    b[header] = 12;  // version 12
    ASSERT_TRUE(WriteFileAtomic(folder.file("newer.DAT"), b));
    EXPECT_EQ(rw(first, "I", "CLIP", 0, 0, folder.file("newer.DAT")), 0);
    EXPECT_EQ(ui.log.back().text, ClipNewerVersionMessage);
    EXPECT_EQ(ui.log.back().title, "読み込みエラー");
    EXPECT_EQ(clip.ClipObjNum, 0);

    b[header] = 11;
    b[header + 4] = 'X';  // the tag
    ASSERT_TRUE(WriteFileAtomic(folder.file("other.DAT"), b));
    EXPECT_EQ(rw(first, "I", "CLIP", 0, 0, folder.file("other.DAT")), 0);
    EXPECT_EQ(ui.log.back().text, ClipWrongKindMessage);

    // Truncated inside the clip section (its categories, its model names): refused, nothing
    // half filled.
    b[header + 4] = 'K';
    for (std::size_t cut : {60u, 30u}) {
        auto shortened = b;
        shortened.resize(b.size() - cut);
        ASSERT_TRUE(WriteFileAtomic(folder.file("short.DAT"), shortened));
        EXPECT_EQ(rw(first, "I", "CLIP", 0, 0, folder.file("short.DAT")), 0) << cut;
        EXPECT_TRUE(clip == ClipBuffer{}) << cut;
    }

    // A missing file: 0 without a message.
    const auto shown = ui.log.size();
    EXPECT_EQ(rw(first, "I", "CLIP", 0, 0, folder.file("missing.DAT")), 0);
    EXPECT_EQ(ui.log.size(), shown);
}

TEST_F(ClipFileTest, AFailedWriteReportsFailureAndKeepsTheOldFile) {
    clip = SampleBuffer(first);
    ASSERT_EQ(rw(first, "O", "CLIP"), -1);
    const auto before = bytes(folder.file(ClipFileName));
    {
        plenova::testing::ReadOnlyFolder ro(folder.path());
        if (!ro.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
        clip.clear();
        EXPECT_EQ(rw(first, "O", "CLIP"), 0);
    }
    EXPECT_EQ(bytes(folder.file(ClipFileName)), before);
    // A target in a folder that does not exist.
    list.append("x", 0, 0);
    EXPECT_EQ(rw(first, "O", "HOZONLIST", 0, 0, folder.file(ClipFileName),
                 folder.file("no/such/dir/x.ZVO")),
              0);
    EXPECT_EQ(list.ZuFileNum, 1);
}

TEST_F(ClipFileTest, OlderFilesAreConverted) {
    // A version 10 clip file: figures in the older layout, machines without model names.
    ByteBuilder f;
    f.zeros(4 * ClipDirectoryEntries);
    const std::size_t header = f.size();
    f.i16(10).str("Kestrova3D_PN建築_Clip").i32(0);
    const std::size_t section = f.size();
    std::vector<uint8_t> body;
    BinaryWriter w(body);
    w.write(int16_t{2});
    w.write(0.0f);
    w.write(0.0f);
    // A set's entry: its kind word, then the other fields of an empty draw-order entry.
    auto writeItem = [&](const char* word) {
        w.write(std::string(word));
        const std::vector<uint8_t> empty = EncodeValue(DrawOrderItem{});
        w.writeBytes(empty.data() + 2, empty.size() - 2);
    };
    writeItem("ZU");
    ZukeiDataOld old;
    old.Z = Line(700);
    w.write(old);
    writeItem("MAC");
    MachineData crane;
    crane.Syubetsu = MachineData::SyubetsuCrawler;
    crane.Kisyu = 1;
    w.write(crane);
    w.write(PageViewData{});
    w.write(int16_t{0});
    w.write(int16_t{0});
    f.bytes(body);
    f.patchI32(4, static_cast<int32_t>(header + 1));
    f.patchI32(8, static_cast<int32_t>(section + 1));
    ASSERT_TRUE(WriteFileAtomic(folder.file("v10.DAT"), f.data()));

    ASSERT_EQ(rw(second, "I", "CLIP", 0, 0, folder.file("v10.DAT")), -1);
    ASSERT_EQ(clip.ClipObjNum, 2);
    EXPECT_EQ(clip.ClipZukei(1).X(1), 700);
    EXPECT_EQ(clip.ClipZukei(1).Name, "線");
    EXPECT_EQ(clip.ClipMachine(2).Kisyu, 1);  // no names stored: the index as it was
}

TEST(ClipboardFormat, TextThenPicture) {
    platform::MemoryClipboard c;
    EXPECT_EQ(Get_ClipboardFormat(c), 0);
    c.setImage(platform::Image{});
    EXPECT_EQ(Get_ClipboardFormat(c), 2);
    c.setText("abc");
    EXPECT_EQ(Get_ClipboardFormat(c), 1);
}

}  // namespace
}  // namespace plenova::document
