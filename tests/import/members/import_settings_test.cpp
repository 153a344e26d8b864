/*
 * Checks how import settings are defaulted, read, written and carried over from an older binary
 * file to an INI file. Imp_SetDefault fills the settings, Imp_IniRead lays INI values over them,
 * and Imp_IniWrite produces the text form; Imp_SettingsLoad and Imp_SettingsSave do this against a
 * folder on disk. When the folder holds a DAT file, loading takes its values, writes the INI file
 * and deletes the DAT file. The Dat helper composes such binary files byte by byte, so that both
 * complete and cut-off ones can be tested.
 */
#include "import/members/import_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "support/fake_ui.h"

namespace plenova::import::members {
namespace {

namespace fs = std::filesystem;

ImportSettings Defaults() {
    ImportSettings s;
    Imp_SetDefault(s);
    return s;
}

// Reads on top of the defaults, so a key absent from the text shows up as its default value.
ImportSettings ReadIni(const std::string& text) {
    ImportSettings s = Defaults();
    Imp_IniRead(s, platform::IniFile::Parse(text));
    return s;
}

// Gives each test an empty folder of its own and removes it when the test ends.
class TempFolder {
  public:
    TempFolder() {
        dir_ =
            fs::temp_directory_path() /
            ("imp_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~TempFolder() { fs::remove_all(dir_); }
    const fs::path& path() const { return dir_; }

  private:
    fs::path dir_;
};

void Put(const fs::path& p, const std::string& bytes) {
    // Binary mode matters for the DAT files: on Windows, text mode would turn each byte 0x0A into
    // two bytes.
    std::ofstream(p, std::ios::binary) << bytes;
}
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ImportSettings, DefaultsLeaveSteelKindsAndFoldersAlone) {
    ImportSettings s;
    // These two are set beforehand because Imp_SetDefault is expected to pass over them.
    s.Style.ColumnS.PaintCr = 7;
    s.ImpListDir = "/lists";
    Imp_SetDefault(s);
    EXPECT_EQ(s.Style.GridLineCr, 255);
    EXPECT_EQ(s.Style.Brace.PaintCr, 8388736);
    EXPECT_EQ(s.Style.Opening.PaintStyle, 2);
    EXPECT_EQ(s.Style.Parapet.PaintStyle, 5);
    EXPECT_EQ(s.Style.Pile.PaintCr, 12593);
    EXPECT_EQ(s.Font.ImpFontSize, 20.0f);
    EXPECT_EQ(s.Font.ImpFontName, "ＭＳ ゴシック");
    EXPECT_EQ(s.Style.ColumnS.PaintCr, 7);
    EXPECT_EQ(s.ImpListDir, "/lists");
}

TEST(ImportSettings, MissingFilesGiveDefaults) {
    TempFolder dir;
    ImportSettings s;
    Imp_SettingsLoad(s, dir.path());
    EXPECT_EQ(s, Defaults());
    // The defaults do not cover the steel kinds, so they keep the initial values of the struct
    // itself.
    EXPECT_EQ(s.Style.ColumnS, ImportKindStyle{});
}

TEST(ImportSettings, IniValuesAsRead) {
    // Legacy steel key sets all three steel kinds; a current key overrides a legacy one.
    ImportSettings a = ReadIni("[PaintColor]\n鉄骨(H鋼)=255\n");
    EXPECT_EQ(a.Style.ColumnS.PaintCr, 255);
    EXPECT_EQ(a.Style.GirderS.PaintCr, 255);
    EXPECT_EQ(a.Style.BeamS.PaintCr, 255);
    // The legacy steel key must not spill over into the RC kind.
    EXPECT_EQ(a.Style.ColumnRC.PaintCr, 0);

    // The legacy key 柱(四角) comes later in the text and still loses to 柱(RC,SRC), so precedence
    // does not depend on line order. 壁(雑) is a legacy name too, and alone it is enough to set
    // WallOther.
    ImportSettings b = ReadIni("[LineColor]\n柱(RC,SRC)=12\n柱(四角)=99\n壁(雑)=5\n");
    EXPECT_EQ(b.Style.ColumnRC.LineCr, 12);
    EXPECT_EQ(b.Style.WallOther.LineCr, 5);

    // Unconvertible colour text reads as 0; a 200-byte value comes back whole.
    const std::string longName(200, 'a');
    ImportSettings c = ReadIni("[PaintColor]\nスラブ=abc\n[LineFont]\nFontName=" + longName +
                               "\nFontItalic=true\nFontBold=1\nFontIchiX=300\nFontIchiY=7\n");
    // The default here is 32768, so 0 shows that the text was taken and converted, not skipped.
    EXPECT_EQ(c.Style.Slab.PaintCr, 0);
    EXPECT_EQ(c.Font.ImpFontName, longName);
    // Both "true" and "1" are stored as -1, the value used for true; the writer turns it back into
    // "True".
    EXPECT_EQ(c.Font.ImpFontItalic, -1);
    EXPECT_EQ(c.Font.ImpFontBold, -1);
    EXPECT_EQ(c.ImpFontIchiX, 0);  // out of range: unchanged
    EXPECT_EQ(c.ImpFontIchiY, 7);

    // A number too large for its field does not convert: the field keeps the value it had
    // (here the default), while one that fits is taken, rounded.
    ImportSettings d = ReadIni(
        "[PaintColor]\nスラブ=99999999999\nブレース=12.6\n[PaintStyle]\n開口=40000\n"
        "[LineColor]\n通り線=-3000000000\n[LineFont]\nFontColor=5e12\n");
    // 99999999999 is beyond 32 bits, so the default 32768 stays, unlike the text "abc", which
    // gives 0. Likewise 40000 exceeds 32767 and leaves the style at 2.
    EXPECT_EQ(d.Style.Slab.PaintCr, 32768);
    EXPECT_EQ(d.Style.Brace.PaintCr, 13);
    EXPECT_EQ(d.Style.Opening.PaintStyle, 2);
    EXPECT_EQ(d.Style.GridLineCr, 255);
    EXPECT_EQ(d.Font.ImpFontColor, 255);
}

TEST(ImportSettings, FontSizeNotAboveZeroReadsAsTwenty) {
    for (const char* v : {"0", "-3", "x", "10.5"}) {
        ImportSettings s = ReadIni(std::string("[LineFont]\nFontSize=") + v + "\n");
        EXPECT_EQ(s.Font.ImpFontSize, std::string(v) == "10.5" ? 10.5f : 20.0f) << v;
    }
}

TEST(ImportSettings, RecentFilesStopAtFirstGap) {
    // File3 is missing, so reading ends after two entries and File4 is passed over. STBFile1
    // shares the section but is read on its own.
    ImportSettings s = ReadIni(
        "[File]\nFile1=/a/ferroxa.inp\nFile2=/b/ferroxa.inp\n"
        "File4=/d/ferroxa.inp\nSTBFile1=/x.stb\n");
    ASSERT_EQ(s.ImpRecentFiles.size(), 2u);
    EXPECT_EQ(s.ImpRecentFiles[1], "/b/ferroxa.inp");
    EXPECT_EQ(s.StbLastFile, "/x.stb");
}

TEST(ImportSettings, WriteCutsToTenAndReadsBackEqual) {
    ImportSettings s = Defaults();
    for (int i = 0; i < 12; ++i)
        s.ImpRecentFiles.push_back("/f" + std::to_string(i) + "/ferroxa.inp");
    s.Style.ColumnS = {-5, 65535, 3};
    s.Font.ImpFontSize = 10.5f;
    s.Font.ImpFontBold = -1;
    s.ImpFontRightSw = 200;
    s.ImpListDir = "/lists/共通";
    s.StbLastFolder = "/stb";
    const platform::IniFile ini = Imp_IniWrite(s);
    // The writer shortens the caller's own list, not just its output. Without that the comparison
    // with the settings read back would fail.
    EXPECT_EQ(s.ImpRecentFiles.size(), 10u);
    EXPECT_EQ(ini.keys("File").size(), 11u);  // File1..File10 and STBFile1
    EXPECT_EQ(ini.value("PaintColor", "柱(S)"), "-5");
    EXPECT_EQ(ini.value("LineFont", "FontSize"), "10.5");
    EXPECT_EQ(ini.value("LineFont", "FontBold"), "True");
    EXPECT_EQ(ini.keys("LineColor").front(), "通り線");
    ImportSettings back;
    // Goes through the text form rather than the IniFile object, so that parsing and the Japanese
    // folder name are covered as well. No defaults are set on back first.
    Imp_IniRead(back, platform::IniFile::Parse(ini.toText()));
    EXPECT_EQ(back, s);
}

// The sections and keys in the order the writer writes them; the recent files only when there
// are some, "STBFile1" always.
TEST(ImportSettings, WriterOrderOfSectionsAndKeys) {
    const std::vector<std::string> kinds = {
        "柱(S)", "柱(RC,SRC)", "大梁(S)", "大梁(RC,SRC)", "小梁(S)", "小梁(RC,SRC)", "スラブ",
        "ブレース", "水平ブレース", "耐震壁", "コシ・タレ・ソデ壁", "パラペット", "開口", "杭", "基礎"};
    // LineColor has one key more than the paint sections: the grid line comes first, then the same
    // 15 kinds.
    std::vector<std::string> lineKeys = {"通り線"};
    lineKeys.insert(lineKeys.end(), kinds.begin(), kinds.end());
    for (const bool recent : {false, true}) {
        ImportSettings s = Defaults();
        if (recent) s.ImpRecentFiles = {"/a/ferroxa.inp", "/b/ferroxa.inp"};
        const platform::IniFile ini = Imp_IniWrite(s);
        EXPECT_EQ(ini.sections(), (std::vector<std::string>{"PaintColor", "LineColor",
                                                             "PaintStyle", "LineFont", "Folder",
                                                             "File"}));
        EXPECT_EQ(ini.keys("PaintColor"), kinds);
        EXPECT_EQ(ini.keys("LineColor"), lineKeys);
        EXPECT_EQ(ini.keys("PaintStyle"), kinds);
        EXPECT_EQ(ini.keys("LineFont"),
                  (std::vector<std::string>{"FontName", "FontColor", "FontSize", "FontIchiX",
                                            "FontIchiY", "FontItalic", "FontBold", "FontTopSw",
                                            "FontBottomSw", "FontLeftSw", "FontRightSw"}));
        EXPECT_EQ(ini.keys("Folder"), (std::vector<std::string>{"Zenbo", "StBridge"}));
        EXPECT_EQ(ini.keys("File"),
                  recent ? (std::vector<std::string>{"File1", "File2", "STBFile1"})
                         : (std::vector<std::string>{"STBFile1"}));
        // colour 255 is "255", booleans are words, the font size its shortest form
        EXPECT_EQ(ini.value("LineColor", "通り線"), "255");
        EXPECT_EQ(ini.value("LineFont", "FontItalic"), "False");
        EXPECT_EQ(ini.value("LineFont", "FontSize"), "20");
    }
}

TEST(ImportSettings, SaveDropsRecentKeysBeyondTheCount) {
    TempFolder dir;
    ImportSettings s = Defaults();
    s.ImpRecentFiles = {"/a/ferroxa.inp", "/b/ferroxa.inp", "/c/ferroxa.inp"};
    ASSERT_TRUE(Imp_SettingsSave(s, dir.path()));
    s.ImpRecentFiles.resize(1);
    // The second save meets a file that already has File1 to File3. If File2 and File3 survived,
    // the load would follow the unbroken numbering and bring back entries the user no longer has.
    ASSERT_TRUE(Imp_SettingsSave(s, dir.path()));
    ImportSettings back;
    Imp_SettingsLoad(back, dir.path());
    EXPECT_EQ(back.ImpRecentFiles, s.ImpRecentFiles);
}

TEST(ImportSettings, DamagedIniFallsBackToDefaults) {
    TempFolder dir;
    // The explicit length is needed because the text has a zero byte in it, where a plain C string
    // would end.
    Put(dir.path() / kImportIniName, std::string("\xff\xfe\x00garbage[[[\n=\n[PaintColor\n", 26));
    ImportSettings s;
    Imp_SettingsLoad(s, dir.path());
    EXPECT_EQ(s, Defaults());
}

// Legacy binary file.
struct Dat {
    std::string b;
    // Tags are three bytes with no terminating zero.
    Dat& tag(const char* t) { return b.append(t, 3), *this; }
    Dat& i32(int32_t v) {
        // Lowest byte first: 1001 becomes E9 03 00 00.
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
        return *this;
    }
    Dat& i16(int16_t v) {
        b.push_back(static_cast<char>(v & 0xff));
        b.push_back(static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xff));
        return *this;
    }
    Dat& str(const std::string& utf8) {
        // The length prefix counts CP932 bytes, not UTF-8 ones: "/共通" is 7 bytes in UTF-8 but 5
        // here.
        const std::string sj = platform::Utf8ToCp932(utf8);
        i16(static_cast<int16_t>(sj.size()));
        return b.append(sj), *this;
    }
    // Colour number i gets the value 1000 + i, so a value found in a field tells its position in
    // the block: 1006 is the sixth.
    Dat& colours(int n) {
        tag("COL");
        for (int i = 1; i <= n; ++i) i32(1000 + i);
        return *this;
    }
};

TEST(ImportSettings, DatBlocks) {
    ImportSettings s;
    Dat d;
    d.colours(24).tag("STY");
    for (int i = 1; i <= 11; ++i) d.i16(static_cast<int16_t>(i));
    d.tag("FOL").str("/共通").tag("FIL").i16(2).str("/a/ferroxa.inp").str("/b/ferroxa.inp");
    ASSERT_TRUE(Imp_DatRead(s, d.b));
    EXPECT_EQ(s.Style.GirderRC.PaintCr, 1006);
    EXPECT_EQ(s.Style.GridLineCr, 1011);
    EXPECT_EQ(s.Style.BeamRC.LineCr, 1022);
    // The opening's two colours come last, as numbers 23 and 24, apart from the other kinds.
    EXPECT_EQ(s.Style.Opening.PaintCr, 1023);
    EXPECT_EQ(s.Style.Opening.LineCr, 1024);
    EXPECT_EQ(s.Style.BeamRC.PaintStyle, 11);
    // The slab is sixth among the styles but eighth among the colours, so the two blocks do not
    // share one order.
    EXPECT_EQ(s.Style.Slab.PaintStyle, 6);
    EXPECT_EQ(s.ImpListDir, "/共通");
    EXPECT_EQ(s.ImpRecentFiles.size(), 2u);

    // Ending right after the 22nd colour: the opening keeps its defaults.
    ImportSettings t;
    // A COL block may end after 22 colours, but not after 23: the opening's pair is there in full
    // or not at all.
    ASSERT_TRUE(Imp_DatRead(t, Dat().colours(22).b));
    EXPECT_EQ(t.Style.Opening, Defaults().Style.Opening);
    EXPECT_EQ(t.Style.WallShear.LineCr, 1020);
}

TEST(ImportSettings, DatCountsTheBytesDoNotBackAreRefused) {
    // In each row the data promises more than it holds: 32767 paths with one present, 500
    // characters with three present, or a colour list that stops early.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"huge FIL count", Dat().tag("FIL").i16(32767).str("/a").b},
        {"string past the end", Dat().tag("FOL").i16(500).b + "abc"},
        {"cut COL", Dat().colours(10).b},
        {"cut after 23rd colour", Dat().colours(23).b},
    };
    for (const auto& c : cases) {
        ImportSettings s;
        EXPECT_FALSE(Imp_DatRead(s, c.bytes)) << c.name;
        // The first row does contain one readable path, and even that must not remain in the list.
        EXPECT_TRUE(s.ImpRecentFiles.empty()) << c.name;
    }
}

TEST(ImportSettings, LoadMigratesDatToIni) {
    TempFolder dir;
    // There is no STY or FIL block, and the file is still accepted.
    Put(dir.path() / kImportDatName, Dat().colours(24).tag("FOL").str("/lists").b);
    ImportSettings s;
    Imp_SettingsLoad(s, dir.path());
    EXPECT_EQ(s.Style.Slab.PaintCr, 1008);
    EXPECT_FALSE(fs::exists(dir.path() / kImportDatName));
    ASSERT_TRUE(fs::exists(dir.path() / kImportIniName));
    // The DAT file is gone by now, so this load has only the INI file to draw on, and equality
    // shows that the move lost nothing.
    ImportSettings again;
    Imp_SettingsLoad(again, dir.path());
    EXPECT_EQ(again, s);
    EXPECT_NE(Slurp(dir.path() / kImportIniName).find("Zenbo=/lists"), std::string::npos);
}

// A DAT file that cannot be read (here one far larger than any settings file) shows the
// open-error box and leaves the defaults; it is still deleted and the INI file written.
TEST(ImportSettings, UnreadableDatShowsTheOpenErrorAndLeavesTheDefaults) {
    TempFolder dir;
    const fs::path dat = dir.path() / kImportDatName;
    Put(dat, Dat().colours(24).b);
    // The file grows to 4 MiB while its first 99 bytes stay a valid COL block (3 + 24 × 4), so
    // size alone is the reason for the refusal.
    fs::resize_file(dat, 4u << 20);
    plenova::testing::FakeUi ui;
    ImportSettings s;
    // A value that is neither the default nor the one in the file, so the comparison below also
    // proves that loading reset it.
    s.Style.Slab.PaintCr = 7;
    Imp_SettingsLoad(s, dir.path(), &ui);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].kind, "message");
    // The box carries the full path of the file in its title.
    EXPECT_NE(ui.log[0].title.find(dat.string()), std::string::npos) << ui.log[0].title;
    EXPECT_EQ(s, Defaults());
    EXPECT_FALSE(fs::exists(dat));
    EXPECT_TRUE(fs::exists(dir.path() / kImportIniName));
}

}  // namespace
}  // namespace plenova::import::members
