/*
 * Checks how INI text becomes sections and keys, how changed values go back into text, and how
 * that text is loaded from and saved to disk. The parsing and writing cases work on strings alone.
 * The file cases run in a fresh temporary folder, so counting its entries shows whether a save
 * left anything behind. Input is tried both as UTF-8 and as CP932.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/temp_folder.h"
#include "platform/atomic_file.h"
#include "platform/text_codec.h"

namespace plenova::platform {
namespace {

namespace fs = std::filesystem;

// A fresh temporary folder, as a path.
struct TempDir : plenova::testing::TempFolder {
    // The call is qualified because this method hides the base one; a plain path() would call
    // itself without end.
    fs::path path() const { return TempFolder::path(); }
};

std::string ReadAll(const fs::path& p) {
    std::string s;
    // A failed read is recorded but does not end the test, so the caller goes on to search
    // whatever s holds.
    EXPECT_TRUE(ReadWholeFile(p, 1 << 20, s));
    return s;
}

TEST(IniFileTest, ReadsLikeTheProfileCalls) {
    // Mixes CRLF and LF line ends and opens with a byte order mark. The last section repeats the
    // first in another case, so Extra has to join the keys of [Data].
    const std::string text =
        "\xEF\xBB\xBF"
        "orphan=ignored\r\n"
        "[Data]\r\n"
        "; a comment=not a key\r\n"
        "  DataPath =  /home/u/図面  \r\n"
        "PictPath=\"  spaced  \"\r\n"
        "datapath=second\r\n"
        "garbage line\r\n"
        "=no key\r\n"
        "[ Option ]\n"
        "PointSize=3\n"
        "Empty=\n"
        "[data]\n"
        "Extra=in a second section\n";
    IniFile ini = IniFile::Parse(text);
    EXPECT_EQ(ini.get("Data", "DataPath"), "/home/u/図面");
    EXPECT_EQ(ini.get("DATA", "datapath"), "/home/u/図面");  // first key, any case
    // Quotes come off and the blanks inside them stay, while the unquoted DataPath lost its outer
    // blanks.
    EXPECT_EQ(ini.get("Data", "PictPath"), "  spaced  ");
    EXPECT_EQ(ini.get("Data", "Extra"), "in a second section");
    EXPECT_EQ(ini.get("Option", "PointSize"), "3");
    // A key with nothing after its equals sign is present and empty; a missing key gives nullopt
    // instead.
    EXPECT_EQ(ini.get("Option", "Empty"), "");
    EXPECT_EQ(ini.get("Option", "Missing"), std::nullopt);
    EXPECT_EQ(ini.get("Nowhere", "orphan"), std::nullopt);
    EXPECT_EQ(ini.value("Option", "Missing", "fallback"), "fallback");
    // The duplicate datapath is listed although get() answers with the first one. The comment, the
    // line without an equals sign and the one without a name are not keys.
    EXPECT_EQ(ini.keys("data"),
              (std::vector<std::string>{"DataPath", "PictPath", "datapath", "Extra"}));
}

TEST(IniFileTest, WritingKeepsCommentsAndRoundTripsAnyValue) {
    IniFile ini = IniFile::Parse("; settings\n[Data]\n; keep me\nOld=1\n\n[Other]\nX=y\n");
    const std::string longValue(5000, 'x');
    const std::string japanese = "/home/利用者/図面データ/現場　Ａ棟.ZVQ";
    ini.set("Data", "Long", longValue);
    ini.set("data", "old", "2");  // an existing key keeps its place and spelling
    // Plain outer blanks and quotes would be taken off on reading, so the writer has to protect
    // them; the reads from back show that both values return unchanged.
    ini.set("Data", "Blanks", "  padded  ");
    ini.set("Data", "Quoted", "\"q\"");
    ini.set("Data", "Broken", "two\nlines");
    ini.set("新しい", "名前", japanese);
    const std::string text = ini.toText();
    // 31 bytes are the three lines of 11, 7 and 10 bytes, then "Old".
    EXPECT_EQ(text.substr(0, 31), "; settings\n[Data]\n; keep me\nOld");
    EXPECT_NE(text.find("Old=2\nLong="), std::string::npos);
    // New keys go in before the blank line that ends the section. The line break in the value
    // becomes a space, since a raw one would end the entry.
    EXPECT_NE(text.find("Broken=two lines\n\n[Other]"), std::string::npos);

    IniFile back = IniFile::Parse(text);
    EXPECT_EQ(back.get("Data", "Long"), longValue);
    EXPECT_EQ(back.get("Data", "Old"), "2");
    EXPECT_EQ(back.get("Data", "Blanks"), "  padded  ");
    EXPECT_EQ(back.get("Data", "Quoted"), "\"q\"");
    EXPECT_EQ(back.get("新しい", "名前"), japanese);
    EXPECT_EQ(back.get("Other", "X"), "y");
    EXPECT_EQ(back.toText(), text);

    EXPECT_TRUE(back.remove("DATA", "long"));
    EXPECT_FALSE(back.remove("Data", "Long"));
    EXPECT_TRUE(back.removeSection("other"));
    EXPECT_EQ(back.sections(), (std::vector<std::string>{"Data", "新しい"}));
    EXPECT_FALSE(back.get("Data", "Long"));
}

TEST(IniFileTest, AFileWrittenInCp932IsReadAsJapanese) {
    const std::string cp932 = Utf8ToCp932("[Data]\nDataPath=C:\\図面\\現場\n");
    // Were these bytes also valid UTF-8, the next check would not show that CP932 is recognised.
    ASSERT_FALSE(IsValidUtf8(cp932));
    EXPECT_EQ(IniFile::Parse(cp932).get("Data", "DataPath"), "C:\\図面\\現場");
}

TEST(IniFileTest, LoadAndSaveThroughATemporaryFile) {
    TempDir dir;
    const fs::path path = dir.path() / "ZVQ.INI";
    IniFile ini;
    EXPECT_EQ(ini.load(path), IniFile::LoadStatus::Missing);
    ini.set("Data", "DataPath", "/tmp");
    ASSERT_TRUE(ini.save(path));
    ::chmod(path.c_str(), 0640);

    ini.set("Data", "DataPath", "/home");
    std::string error;
    ASSERT_TRUE(ini.save(path, &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
    IniFile back;
    EXPECT_EQ(back.load(path), IniFile::LoadStatus::Ok);
    EXPECT_EQ(back.get("Data", "DataPath"), "/home");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // A folder that cannot take the file: the failure is reported, nothing is left behind.
    EXPECT_FALSE(ini.save(dir.path() / "no" / "ZVQ.INI", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ini.save(dir.path(), &error));  // the target is a folder
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // A symbolic link stays a link to the replaced file.
    const fs::path link = dir.path() / "link.ini";
    fs::create_symlink(path, link);
    ini.set("Data", "DataPath", "/via/link");
    ASSERT_TRUE(ini.save(link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(ReadAll(path).find("/via/link"), std::string::npos);

    // Unreadable and oversized files load as empty.
    EXPECT_EQ(back.load(dir.path()), IniFile::LoadStatus::Unreadable);
    // back still held [Data] from the load before, so this shows that a failed load drops the old
    // contents.
    EXPECT_TRUE(back.sections().empty());
    {
        std::ofstream big(dir.path() / "big.ini", std::ios::binary);
        big << "[A]\n";
        // With the four bytes of "[A]\n" the file is four bytes over the limit.
        big << std::string(IniFile::MaxFileBytes, 'x');
    }
    EXPECT_EQ(back.load(dir.path() / "big.ini"), IniFile::LoadStatus::Unreadable);
    EXPECT_TRUE(back.sections().empty());
}

}  // namespace
}  // namespace plenova::platform
