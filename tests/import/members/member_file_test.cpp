// The member hand-off file: byte layout, refusals and round trips.

#include "import/members/member_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "document/file_helpers.h"
#include "support/byte_builder.h"
#include "support/fake_ui.h"

namespace plenova::import::members {
namespace {

using testing::ByteBuilder;

// Header and empty title as the ST-Bridge writer writes them, built byte by byte.
ByteBuilder HeadBytes(std::string_view tag = "MEMTO3DPN", float version = 1.0f) {
    // A string is a 16-bit byte count followed by its bytes. Tag, version and date take 11 + 4 +
    // 12 = 27 bytes; the six empty strings and the numbers after them take 12 + 17 = 29. The
    // member count therefore starts at byte 56, which other tests rely on when they compute
    // offsets.
    ByteBuilder b;
    b.rawString(tag).f32(version).rawString("2014/09/16");
    for (int i = 0; i < 6; ++i) b.rawString("");
    b.f32(0).f32(0).i16(0).i16(0).f32(0).u8(0);
    return b;
}

// The column member "C1" from (100, 200, 0) to (100, 200, 300) cm, with section 1, as bytes.
void ColumnC1Bytes(ByteBuilder& b) {
    // The values 1 and 2 in the first group are the two stories. The name closes that group, and
    // the section number 1 follows it on the next line.
    b.i32(0).i16(1).i16(2).i16(0).i16(0).i16(0).i16(0).i16(1).i16(0).rawString("C1");
    b.i32(1).f32(0);
    // Zahyo1: 2 points, Z with 4 entries (the last two repeating the first two)
    b.i16(2).arrayHeader({{2, 1}}).f32(100).f32(100).arrayHeader({{2, 1}}).f32(200).f32(200);
    b.i16(2).arrayHeader({{4, 1}}).f32(0).f32(300).f32(0).f32(300);
    // Zahyo2: empty
    b.i16(0).emptyArray().emptyArray().i16(0).emptyArray();
    b.i16(0).emptyArray().i16(0).emptyArray().i16(0).i16(0).i16(0);
}

void EmptyTablesFrom(ByteBuilder& b, int firstTable) {
    // tables 4..14 (grid lines .. piles); stories counted in 16 bits
    for (int table = firstTable; table <= 14; ++table) {
        // A 32-bit zero here would add two bytes and shift the count of each later table, so the
        // story table needs its own width.
        if (table == 5)
            b.i16(0);
        else
            b.i32(0);
    }
}

// The in-memory twin of ColumnC1Bytes; the two must be changed together. Z has four entries
// although ZNum is 2, and Z(1) and Z(3) keep the 0 they get from redim, which gives the stored
// sequence 0, 300, 0, 300.
MemTables OneColumnTables() {
    MemTables t;
    Mem_Buzai& m = TableAppend(t.MemMembers);
    m.Kai1 = 1;
    m.Kai2 = 2;
    m.Syu = KindColumn;
    m.Name = "C1";
    m.DanmenNo = 1;
    m.Zahyo1.Num = 2;
    m.Zahyo1.ZNum = 2;
    m.Zahyo1.X.redim(1, 2);
    m.Zahyo1.Y.redim(1, 2);
    m.Zahyo1.Z.redim(1, 4);
    m.Zahyo1.X(1) = m.Zahyo1.X(2) = 100;
    m.Zahyo1.Y(1) = m.Zahyo1.Y(2) = 200;
    m.Zahyo1.Z(2) = m.Zahyo1.Z(4) = 300;
    return t;
}

TEST(MemberFile, HeadAndColumnMatchTheStoredLayout) {
    ByteBuilder head = HeadBytes();
    EXPECT_EQ(head.size(), 27u + 29u);
    ByteBuilder file = head;
    file.i32(1);
    const std::size_t memberAt = file.size();
    ColumnC1Bytes(file);
    EXPECT_EQ(file.size() - memberAt, 122u);
    EmptyTablesFrom(file, 4);
    file.i32(0);  // parapet table of the ST-Bridge writer

    // Writer and reader are each checked against the hand-built bytes and not just against each
    // other, so a mistake made alike in both would still show.
    std::vector<uint8_t> written;
    ASSERT_TRUE(Mem_EncodeFile(OneColumnTables(), MemFileLayout::WithParapets, written));
    EXPECT_EQ(written, file.data());

    // The member count starts at byte 56.
    int32_t count = 0;
    std::memcpy(&count, written.data() + 56, 4);
    EXPECT_EQ(count, 1);

    MemTables read;
    ASSERT_EQ(Mem_DecodeFile(file.data(), read), MemReadStatus::Ok);
    EXPECT_EQ(read, OneColumnTables());
}

TEST(MemberFile, StoryCountTakesTwoBytes) {
    MemTables t;
    TableAppend(t.MemStories).KaiName = "1F";
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Mem_EncodeFile(t, MemFileLayout::Structural, bytes));
    ByteBuilder b = HeadBytes();
    // Members and grid lines have 32-bit zero counts, then comes the 16-bit story count and one
    // record: its name and three floats. The loop adds the nine tables 6 to 14, and the Structural
    // layout ends there with no parapet count.
    b.i32(0).i32(0).i16(1).rawString("1F").f32(0).f32(0).f32(0);
    for (int table = 6; table <= 14; ++table) b.i32(0);
    EXPECT_EQ(bytes, b.data());
}

// The tag has to match in case and in length. The version is only an upper bound: 1.01 is refused
// as newer, while 0.5 is still read.
TEST(MemberFile, HeaderRefusals) {
    struct Case {
        const char* tag;
        float version;
        MemReadStatus expected;
    } cases[] = {
        {"MEMTO3DPN", 1.0f, MemReadStatus::Ok},
        {"MEMTO3DPn", 1.0f, MemReadStatus::WrongKind},
        {"memto3dpn", 1.0f, MemReadStatus::WrongKind},
        {"MEMTO3DP", 1.0f, MemReadStatus::WrongKind},
        {"MEMTO3DPN", 1.01f, MemReadStatus::NewerVersion},
        {"MEMTO3DPN", 0.5f, MemReadStatus::Ok},
    };
    for (const auto& c : cases) {
        ByteBuilder b = HeadBytes(c.tag, c.version);
        // The body behind each head is complete and empty, so the result depends on the tag and
        // version alone.
        b.i32(0);
        EmptyTablesFrom(b, 4);
        MemTables t;
        EXPECT_EQ(Mem_DecodeFile(b.data(), t), c.expected) << c.tag << " " << c.version;
    }
}

TEST(MemberFile, EveryTruncationIsRefusedAndLeavesTheTablesAlone) {
    MemTables t = OneColumnTables();
    TableAppend(t.MemStories).KaiName = "1F";
    TableAppend(t.MemWallSecs).Atsu = 15;
    Mem_Buzai& wall = TableAppend(t.MemMembers);
    wall.Syu = KindWall;
    wall.Name = "壁";
    // An opening makes some of the cuts below fall inside the nested array of a member, and not
    // just between plain fields.
    wall.KaikoNum = 1;
    wall.Kaiko.redim(0, 1);
    wall.Kaiko(1).Haba = 100;
    std::vector<uint8_t> bytes;
    // Structural matters here. The reader stops after the pile table, so with the parapet count at
    // the end a cut inside those last four bytes would still read as Ok and the loop would fail.
    ASSERT_TRUE(Mem_EncodeFile(t, MemFileLayout::Structural, bytes));

    MemTables previous;
    // The tables start with a record that the file does not contain. A decoder that cleared or
    // partly filled its output before finding the cut would no longer compare equal to it.
    TableAppend(previous.MemGridLines).ToriName = "X1";
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        MemTables out = previous;
        const MemReadStatus s = Mem_DecodeFile(std::span<const uint8_t>(bytes.data(), n), out);
        ASSERT_NE(s, MemReadStatus::Ok) << "cut at " << n;
        ASSERT_EQ(out, previous) << "cut at " << n;
    }
    MemTables out;
    ASSERT_EQ(Mem_DecodeFile(bytes, out), MemReadStatus::Ok);
    EXPECT_EQ(out, t);
    EXPECT_EQ(out.MemMembers(2).opening(1)->Haba, 100);
    EXPECT_EQ(out.MemMembers(2).Name, "壁");
}

TEST(MemberFile, HostileCountsAreRefusedBeforeAllocating) {
    struct Case {
        const char* what;
        ByteBuilder bytes;
    };
    std::vector<Case> cases;
    {
        ByteBuilder b = HeadBytes();
        b.i32(INT32_MAX);
        cases.push_back({"member count", b});
    }
    {
        ByteBuilder b = HeadBytes();
        // A story record takes at least 14 bytes, an empty name of 2 and three floats of 4. So
        // 32767 stories need 458738 bytes, far more than the 4096 zeros appended below.
        b.i32(0).i32(0).i16(32767);
        cases.push_back({"story count", b});
    }
    {
        ByteBuilder b = HeadBytes();
        b.i32(1);
        b.i32(0).i16(1).i16(2).i16(0).i16(0).i16(0).i16(0).i16(1).i16(0).rawString("C1");
        // As an element count for 4-byte floats this asks for about 8 GiB, so it has to be
        // compared with the bytes left before the array is sized.
        b.i32(1).f32(0).i16(2).arrayHeader({{0x7fffffff, 1}});
        cases.push_back({"point array count", b});
    }
    {
        ByteBuilder b = HeadBytes();
        b.i32(1);
        // The bits of -1 are 65535 when read as an unsigned 16-bit length. Under either reading it
        // is no length that the remaining bytes can supply.
        b.i32(0).i16(1).i16(2).i16(0).i16(0).i16(0).i16(0).i16(1).i16(0).i16(-1);
        cases.push_back({"string length", b});
    }
    {
        ByteBuilder b = HeadBytes();
        b.i32(1);
        b.i32(0).i16(1).i16(2).i16(0).i16(0).i16(0).i16(0).i16(1).i16(0).rawString("C1");
        // The point arrays have one dimension. This header is well formed but announces two, and
        // must be refused even though its counts are small.
        b.i32(1).f32(0).i16(2).arrayHeader({{2, 1}, {2, 1}});
        cases.push_back({"dimension count", b});
    }
    for (auto& c : cases) {
        // plenty of zeros after the hostile field: the count still exceeds what they can hold
        c.bytes.zeros(4096);
        MemTables out;
        EXPECT_NE(Mem_DecodeFile(c.bytes.data(), out), MemReadStatus::Ok) << c.what;
        EXPECT_EQ(out, MemTables{}) << c.what;
    }
}

TEST(MemberFile, EmptyCountsAcceptedAndTrailingTablesIgnored) {
    ByteBuilder b = HeadBytes();
    b.i32(-5);  // a negative count means no record
    EmptyTablesFrom(b, 4);
    b.i32(3).zeros(7);  // whatever follows the pile table is not read
    MemTables out;
    TableAppend(out.MemMembers);  // stale contents are replaced
    ASSERT_EQ(Mem_DecodeFile(b.data(), out), MemReadStatus::Ok);
    EXPECT_EQ(TableCount(out.MemMembers), 0);
}

TEST(MemberFile, OpeningsWithEitherLowerBoundReadAlike) {
    for (int lower : {0, 1}) {
        MemTables t;
        Mem_Buzai& wall = TableAppend(t.MemMembers);
        wall.KaikoNum = 2;
        // With lower bound 0 the array has three slots and slot 0 stays unused; with 1 it has two.
        // Opening 1 is Kaiko(1) in both cases, so opening() must not count from the lower bound.
        // The bound itself has to survive the round trip.
        wall.Kaiko.redim(lower, 2);
        wall.Kaiko(1).Haba = 10;
        wall.Kaiko(2).Haba = 20;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(Mem_EncodeFile(t, MemFileLayout::Structural, bytes));
        MemTables out;
        ASSERT_EQ(Mem_DecodeFile(bytes, out), MemReadStatus::Ok);
        const Mem_Buzai& m = out.MemMembers(1);
        EXPECT_EQ(m.Kaiko.lbound(), lower);
        EXPECT_EQ(m.opening(1)->Haba, 10);
        EXPECT_EQ(m.opening(2)->Haba, 20);
        EXPECT_EQ(m.opening(3), nullptr);
    }
}

TEST(MemberFile, JapaneseTextCountsShiftJisBytes) {
    MemTables t;
    TableAppend(t.MemStories).KaiName = "１階";  // two characters, four CP932 bytes
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Mem_EncodeFile(t, MemFileLayout::Structural, bytes));
    uint16_t len = 0;
    // The name's length follows the 56-byte head, the member count (4), the grid line count (4)
    // and the story count (2), so it sits at byte 66. The expected 4 differs from both the two
    // characters and the six bytes the name takes in UTF-8.
    std::memcpy(&len, bytes.data() + 56 + 4 + 4 + 2, 2);
    EXPECT_EQ(len, 4);
    MemTables out;
    ASSERT_EQ(Mem_DecodeFile(bytes, out), MemReadStatus::Ok);
    EXPECT_EQ(out.MemStories(1).KaiName, "１階");
}

TEST(MemberFile, FileReadMessagesAndWholeReplacement) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("plenova_mem_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "test.mem").string();

    testing::FakeUi ui;
    MemTables t;
    EXPECT_EQ(Mem_FileRead(&ui, path, "Plenova", t), 0);  // missing: silent
    EXPECT_TRUE(ui.messages().empty());

    // A longer old file is replaced whole by the new one.
    {
        std::ofstream old(path, std::ios::binary);
        // The new file is only 224 bytes long. Left-over bytes behind it would go unnoticed by
        // Mem_FileRead, which ignores what follows the pile table, so the file size is compared as
        // well.
        old << std::string(4000, 'x');
    }
    ASSERT_EQ(Mem_FileWrite(&ui, path, OneColumnTables(), MemFileLayout::Structural), -1);
    std::vector<uint8_t> expected;
    ASSERT_TRUE(Mem_EncodeFile(OneColumnTables(), MemFileLayout::Structural, expected));
    EXPECT_EQ(fs::file_size(path), expected.size());
    ASSERT_EQ(Mem_FileRead(&ui, path, "Plenova", t), -1);
    EXPECT_EQ(t, OneColumnTables());

    struct Case {
        ByteBuilder bytes;
        const char* message;
    };
    ByteBuilder truncated = HeadBytes();
    truncated.i32(1);
    // The truncated file promises one member and then ends. It gets the same message as a wrong
    // tag, so the user sees two texts for these three causes.
    Case cases[] = {{HeadBytes("ZVQ"), kMsgWrongKind},
                    {HeadBytes("MEMTO3DPN", 2.0f), kMsgNewerVersion},
                    {truncated, kMsgWrongKind}};
    for (auto& c : cases) {
        {
            // The inner scope closes the stream, which puts the bytes on disk before Mem_FileRead
            // opens the file.
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(c.bytes.data().data()), c.bytes.size());
        }
        ui.log.clear();
        EXPECT_EQ(Mem_FileRead(&ui, path, "Plenova", t), 0);
        ASSERT_EQ(ui.log.size(), 1u);
        EXPECT_EQ(ui.log[0].text, c.message);
        EXPECT_EQ(ui.log[0].title, "Plenova");
        // This relies on t still holding the column from the successful read above, so the
        // refusals have to come after it.
        EXPECT_EQ(t, OneColumnTables());  // a refused file changes nothing
    }
    fs::remove_all(dir);
}

TEST(MemberFile, FailedWriteKeepsTheOldFile) {
    namespace fs = std::filesystem;
    testing::FakeUi ui;
    const std::string path =
        (fs::temp_directory_path() / "plenova_no_such_folder" / "x.mem").string();
    // The parent folder is not created here, so opening fails: the result is 0 and one box
    // appears, titled for this path.
    EXPECT_EQ(Mem_FileWrite(&ui, path, OneColumnTables(), MemFileLayout::Structural), 0);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, document::FileOpenErrorTitle(path));
    EXPECT_FALSE(fs::exists(path));
}

TEST(MemberFile, WriterRefusesTooManyStories) {
    MemTables t;
    // One more than 32767, the largest value of the signed 16-bit story count.
    t.MemStories.redim(1, 32768);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(Mem_EncodeFile(t, MemFileLayout::Structural, bytes));
}

// Tables the file cannot hold are refused with the open-error box, and no file is made.
TEST(MemberFile, TablesTheFileCannotHoldAreRefusedWithTheOpenErrorBox) {
    namespace fs = std::filesystem;
    MemTables stories;
    stories.MemStories.redim(1, 32768);
    MemTables longName = OneColumnTables();
    // A string's length is stored in 16 bits, so 65535 bytes is the most a name can have; 70000
    // cannot be written.
    longName.MemMembers(1).Name = std::string(70000, 'A');
    const std::string path = (fs::temp_directory_path() /
                              ("plenova_mem_too_big_" + std::to_string(::getpid()) + ".mem"))
                                 .string();
    for (const MemTables* t : {&stories, &longName}) {
        testing::FakeUi ui;
        EXPECT_EQ(Mem_FileWrite(&ui, path, *t, MemFileLayout::WithParapets), 0);
        ASSERT_EQ(ui.log.size(), 1u);
        EXPECT_EQ(ui.log[0].title, document::FileOpenErrorTitle(path));
        EXPECT_FALSE(fs::exists(path));
    }
}

}  // namespace
}  // namespace plenova::import::members
