/*
 * Writes import tables to a member file with MemFile_Write and reads member files back with
 * Mem_FileRead, so that writer and reader are checked against each other and against a stored
 * golden file. Each test resets an ImportTables with Inport_Init before it fills or writes it.
 * Both calls return -1 on success; a failed open returns 0 and leaves one entry in the log of the
 * fake UI.
 */
#include "import/structural/handoff.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/file_helpers.h"
#include "import/members/member_file.h"
#include "import/structural/pass1.h"
#include "support/fake_ui.h"

using namespace plenova::import::structural;
namespace members = plenova::import::members;

namespace {

// The process id in the directory name keeps test processes that run side by side from removing
// each other's files in TearDown.
class HandOff : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("plenova_structural_handoff_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

// An unreadable file becomes an empty vector, so a missing golden file shows as a byte mismatch
// with the written one.
std::vector<uint8_t> Bytes(const std::string& path) {
    auto b = plenova::document::ReadWholeFile(path);
    return b ? *b : std::vector<uint8_t>{};
}

TEST_F(HandOff, EmptyImportWritesTheGoldenFileAndReadsBackEmpty) {
    ImportTables t;
    Inport_Init(t);
    plenova::testing::FakeUi ui;
    ASSERT_EQ(MemFile_Write(t, &ui, path("out.mem")), -1);
    EXPECT_EQ(Bytes(path("out.mem")), Bytes(PLENOVA_TEST_DATA_DIR "/empty_import.mem"));

    members::MemTables read;
    // Reads the stored file, not the fresh one, so the reader's result does not depend on the
    // writer.
    ASSERT_EQ(
        members::Mem_FileRead(&ui, PLENOVA_TEST_DATA_DIR "/empty_import.mem", "Plenova", read), -1);
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(read.Header.Tag, "MEMTO3DPN");
    EXPECT_EQ(read.Header.DateText, "2014/09/16");
    EXPECT_EQ(read.MemMembers.size(), 0u);
    EXPECT_EQ(read.MemStories.size(), 0u);
    EXPECT_EQ(read.MemColumnSecs.size(), 0u);  // entry 0 ("DUMMY") is never written
    EXPECT_EQ(read.MemGirderSecs.size(), 0u);
}

TEST_F(HandOff, TablesRoundTripThroughTheMemberReader) {
    ImportTables t;
    Inport_Init(t);
    for (const char* r : {"SHA1 1 2 2", "SHA2 X A Y 1 2 Z 1F 2F", "SHA3 X 600 Y 0 Z 350",
                          "TIT1 /建物/b/c/d/e/", "GMD2 1F G1 * BD-40*80", "ALD3 S15 15"})
        Inp_Pass1_Record(t, r);
    // One Ty axis and two Tx axes give the three lines expected below.
    Make_ToriLines(t);
    members::Mem_Buzai slab;
    slab.Syu = members::KindSlab;
    slab.Name = Buzai_MakeName(t, "Slb", "1F", "1", "A", "", 0, 0);
    t.ImpBuzai.push_back(slab);  // a slab without section is kept

    ASSERT_EQ(MemFile_Write(t, nullptr, path("out.mem")), -1);
    members::MemTables read;
    ASSERT_EQ(members::Mem_FileRead(nullptr, path("out.mem"), "Plenova", read), -1);
    EXPECT_EQ(read.Title.Text2, "建物");
    ASSERT_EQ(read.MemStories.size(), 2u);
    EXPECT_EQ(read.MemStories(2).KaiName, "2F");
    EXPECT_EQ(read.MemStories(2).Takasa, 350);
    ASSERT_EQ(read.MemGridLines.size(), 3u);
    EXPECT_EQ(read.MemGridLines(1).XY, "Y");
    ASSERT_EQ(read.MemGirderSecs.size(), 1u);
    EXPECT_EQ(read.MemGirderSecs(1).Name, "G1");
    EXPECT_EQ(read.MemGirderSecs(1).B[1], 40);
    ASSERT_EQ(read.MemSlabSecs.size(), 1u);
    ASSERT_EQ(read.MemMembers.size(), 1u);
    EXPECT_EQ(read.MemMembers(1).Name, "1F_Slb_1A");
    EXPECT_EQ(read.MemMembers(1).DanmenNo, 0);
}

TEST_F(HandOff, UnwritableFileShowsOpenError) {
    ImportTables t;
    Inport_Init(t);
    plenova::testing::FakeUi ui;
    // The directory "missing" is not created, so the open fails; the last check shows that the
    // writer does not create it either.
    const std::string target = (dir_ / "missing" / "out.mem").string();
    EXPECT_EQ(MemFile_Write(t, &ui, target), 0);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (" + target + ")");
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

}  // namespace
