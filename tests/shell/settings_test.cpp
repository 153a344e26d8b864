/*
 * Checks how settings are read from and written to an INI file: defaults, number parsing, folder
 * checks, round trips and the exact text on disk. Each test gets its own temporary folder and a
 * context holding the fallback values. Reading cases mostly parse text straight from memory, while
 * the writing cases save to a file and then inspect its text or load it back. The expected
 * defaults sit in one shared helper, which relies on its callers setting the window's left edge to
 * 111 before reading.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/atomic_file.h"

namespace plenova::shell {
namespace {

namespace fs = std::filesystem;
using platform::IniFile;

class SettingsTest : public ::testing::Test {
  protected:
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
    // The INI path is only named here and not created, so a test starts with no settings file
    // unless it writes one.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "plenova-settings-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        context.defaultDataDir = root / "Documents";
        context.fallbackDir = root / "home";
        context.currentPrinter = "PDF";
        fs::create_directories(context.defaultDataDir);
        fs::create_directories(context.fallbackDir);
        file = root / "ZVQ.INI";
    }
    void TearDown() override { fs::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the text is on disk when this
    // returns. Binary mode keeps the line ends as given.
    void WriteFile(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string ReadFile() {
        std::string s;
        // EXPECT rather than ASSERT, because the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(platform::ReadWholeFile(file, 1 << 20, s));
        return s;
    }
    // Parses from memory into a fresh Settings, so nothing carries over from one case to the next.
    Settings Read(const std::string& text) {
        Settings s;
        s.WinLeft = 111;  // the window's own placement before reading
        ReadSettings(IniFile::Parse(text), context, s);
        return s;
    }

    fs::path root;
    fs::path file;
    SettingsContext context;
};

void ExpectDefaults(const Settings& s, const SettingsContext& c) {
    EXPECT_EQ(s.AutoSaveMin, 10.0f);
    EXPECT_EQ(s.DataDir, c.defaultDataDir.string());
    EXPECT_TRUE(s.RecentFiles.empty());
    EXPECT_EQ(s.PictDir, s.DataDir);
    EXPECT_EQ(s.PdfPath, s.DataDir);
    EXPECT_EQ(s.ObjImportPath, "");
    EXPECT_EQ(s.PrinterName, "PDF");
    EXPECT_EQ(s.ToolBarMode, 4);
    EXPECT_EQ(s.PlanBackColor, 0);
    EXPECT_EQ(s.UserBackColor, 8388608);
    // Left has no default of its own: a missing or blank value leaves what the caller had set,
    // here 111.
    EXPECT_EQ(s.WinLeft, 111);
    EXPECT_EQ(s.WinWidth, 0);
    EXPECT_EQ(s.SelPointSize, 3.0f);
    EXPECT_EQ(s.SheetColor, 12632256);
    EXPECT_EQ(s.SheetStyle, 5);
    EXPECT_EQ(s.GL_AntiAlias, 0);
    EXPECT_EQ(s.BackupInterval, 5);
}

TEST_F(SettingsTest, MissingOrMalformedFilesGiveTheDefaults) {
    Settings s;
    s.WinLeft = 111;
    LoadSettings(file, context, s);
    ExpectDefaults(s, context);

    // The explicit length of 19 is needed because the text begins with a NUL byte; without it the
    // string would be empty and the case would test nothing.
    ExpectDefaults(Read(std::string("\0\x01\xff\xfe garbage\n[[[\n=\n", 19)), context);
    // Each value is unusable in its own way: no digits, blank, or out of range. For example, 300
    // lies above the 255 accepted for the same key in the next test, and 9999999999 does not fit
    // in 32 bits.
    ExpectDefaults(Read("[Option]\nPointSize=abc\nAsSheetColor=\nAsSheetStyle=300\n"
                        "AntiAlias=-1\nBackupTime=40000\n[Window]\nLeft=   \n"
                        "[ToolBar]\nbandMode=none\n[Color]\nBackColor=9999999999\n"
                        "[AutoSave]\nminutes=1e999\n"),
                   context);
}

TEST_F(SettingsTest, NumbersAndTheToolBarMode) {
    // Only 1, 2, 4 and 8 survive as modes; other numbers become 4. The last three cases show that
    // blanks, a decimal part and leading letters do not spoil a number.
    struct Case {
        const char* bandMode;
        int16_t expected;
    } cases[] = {{"1", 1}, {"2", 2},  {"4", 4},   {"8", 8},   {"3", 4}, {"16", 4},
                 {"0", 4}, {"-2", 4}, {" 2 ", 2}, {"2.0", 2}, {"x8", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bandMode);
        EXPECT_EQ(Read(std::string("[ToolBar]\nbandMode=") + c.bandMode + "\n").ToolBarMode,
                  c.expected);
    }
    // Text around a number is skipped and grouping commas are dropped, while a minus sign directly
    // before the digits counts: "12.5mm" gives 12.5 and "約-3,000" gives -3000.
    Settings s = Read(
        "[Option]\nPointSize=12.5mm\nAsSheetColor=1,234\nAsSheetStyle=255\nAntiAlias=66\n"
        "BackupTime=0\n[Color]\nBackColor=16776960\nCustumBackColor=約-3,000\n"
        "[Window]\nLeft=-200\nTop=2.5\nWidth=3.5\nHeight=12000\n[AutoSave]\nminutes=2.25\n");
    EXPECT_EQ(s.SelPointSize, 12.5f);
    EXPECT_EQ(s.SheetColor, 1234);
    EXPECT_EQ(s.SheetStyle, 255);
    EXPECT_EQ(s.GL_AntiAlias, 66);
    EXPECT_EQ(s.BackupInterval, 0);  // no auto-backup
    EXPECT_EQ(s.PlanBackColor, 16776960);
    EXPECT_EQ(s.UserBackColor, -3000);
    EXPECT_EQ(s.WinLeft, -200);
    EXPECT_EQ(s.WinTop, 2);  // halves round to even
    // 3.5 goes up to 4 while 2.5 above goes down to 2, which rules out both truncation and plain
    // rounding up of halves.
    EXPECT_EQ(s.WinWidth, 4);
    EXPECT_EQ(s.WinHeight, 12000);
    EXPECT_EQ(s.AutoSaveMin, 2.25f);
}

TEST_F(SettingsTest, FoldersAndFilesThatNoLongerExistFallBack) {
    fs::create_directories(root / "図面");
    std::ofstream(root / "objects.ZVO") << "x";
    Settings s = Read("[Data]\nDataPath=" + (root / "図面").string() + "\nObjImportFile=" +
                      (root / "objects.ZVO").string() + "\nSetPrinter=Office Printer\n");
    EXPECT_EQ(s.DataDir, (root / "図面").string());
    EXPECT_EQ(s.PictDir, s.DataDir);  // absent: the data folder
    EXPECT_EQ(s.PdfPath, s.DataDir);
    EXPECT_EQ(s.ObjImportPath, (root / "objects.ZVO").string());
    // The stored name wins over the context's current printer, "PDF".
    EXPECT_EQ(s.PrinterName, "Office Printer");

    // A path that is stored but gone is handled per key: the data folder returns to its default,
    // the picture folder takes the fallback folder, and the import file becomes empty. The PDF
    // folder still exists and is kept even though the data folder was replaced.
    s = Read("[Data]\nDataPath=" + (root / "removed").string() +
             "\nPictPath=" + (root / "gone").string() + "\nPDFPath=" + (root / "図面").string() +
             "\nObjImportFile=" + (root / "gone.ZVO").string() + "\n");
    EXPECT_EQ(s.DataDir, context.defaultDataDir.string());
    EXPECT_EQ(s.PictDir, context.fallbackDir.string());  // not the data folder
    EXPECT_EQ(s.PdfPath, (root / "図面").string());
    EXPECT_EQ(s.ObjImportPath, "");
}

TEST_F(SettingsTest, RoundTripKeepsLongJapaneseValuesAsTyped) {
    // A folder path far beyond 127 bytes, in Japanese and mixed case.
    fs::path longFolder = root / "現場データ保存フォルダ（東京都千代田区丸の内一丁目）" /
                          "第二期工事ＡＢＣ棟／仮設計画図面一式Ver2";
    // The folders must really exist, or reading would swap them for fallbacks and the comparison
    // below would fail. The recent files are never created, since reading keeps their names
    // without checking.
    fs::create_directories(longFolder);
    // Guards the premise: with a shorter path the test would no longer cover long values.
    ASSERT_GT(longFolder.string().size(), 127u);
    fs::create_directories(root / "pict");

    Settings s;
    s.AutoSaveMin = 7.5f;
    s.DataDir = longFolder.string();
    for (int i = 1; i <= 10; ++i)
        s.RecentFiles.push_back(
            (longFolder / ("計画図 No." + std::to_string(i) + ".zvq")).string());
    s.PictDir = (root / "pict").string();
    s.PdfPath = longFolder.string();
    s.PrinterName = "ｵﾌｨｽ プリンター";
    s.ToolBarMode = 8;
    s.PlanBackColor = 16777215;
    s.UserBackColor = 255;
    s.WinLeft = -120;
    s.WinTop = 300;
    s.WinWidth = 15360;
    s.WinHeight = 11520;
    s.SelPointSize = 4.5f;
    s.SheetColor = 65280;
    s.SheetStyle = 3;
    s.GL_AntiAlias = 8;
    // Zero differs from the default of 5, so getting it back shows that it was stored.
    s.BackupInterval = 0;
    std::string error;
    ASSERT_TRUE(Ini_ReadWrite("o", file, context, s, &error)) << error;
    const std::string text = ReadFile();
    EXPECT_NE(text.find("DataFile10=" + s.RecentFiles[9] + "\n"), std::string::npos);
    EXPECT_NE(text.find("計画図 No.1.zvq\n"), std::string::npos);  // not upper-cased

    // Starts from a fresh object, so matching values must have come from the file.
    Settings back;
    Ini_ReadWrite("I", file, context, back);
    EXPECT_EQ(back.AutoSaveMin, s.AutoSaveMin);
    EXPECT_EQ(back.DataDir, s.DataDir);
    EXPECT_EQ(back.RecentFiles, s.RecentFiles);
    EXPECT_EQ(back.PictDir, s.PictDir);
    EXPECT_EQ(back.PdfPath, s.PdfPath);
    EXPECT_EQ(back.PrinterName, s.PrinterName);
    EXPECT_EQ(back.ToolBarMode, 8);
    EXPECT_EQ(back.PlanBackColor, s.PlanBackColor);
    EXPECT_EQ(back.UserBackColor, s.UserBackColor);
    EXPECT_EQ(back.WinLeft, -120);
    EXPECT_EQ(back.WinTop, 300);
    EXPECT_EQ(back.WinWidth, 15360);
    EXPECT_EQ(back.WinHeight, 11520);
    EXPECT_EQ(back.SelPointSize, 4.5f);
    EXPECT_EQ(back.SheetColor, 65280);
    EXPECT_EQ(back.SheetStyle, 3);
    EXPECT_EQ(back.GL_AntiAlias, 8);
    EXPECT_EQ(back.BackupInterval, 0);
}

TEST_F(SettingsTest, AFreshFileHoldsEveryKeyInOrder) {
    Settings s;
    s.DataDir = "/d";
    // The blanks around the second name are trimmed on writing, as the expected text shows.
    s.RecentFiles = {"/d/a.ZVQ", "  /d/b.ZVQ  "};
    s.PictDir = "/p";
    s.PdfPath = "/f";
    s.PrinterName = "PDF";
    s.ToolBarMode = 5;  // not a docking code: written as 4
    ASSERT_TRUE(SaveSettings(file, s));
    EXPECT_EQ(ReadFile(),
              "[AutoSave]\nminutes=10\n"
              "[Data]\nDataPath=/d\nDataFile1=/d/a.ZVQ\nDataFile2=/d/b.ZVQ\nPictPath=/p\n"
              "PDFPath=/f\nSetPrinter=PDF\nObjImportFile=\n"
              "[ToolBar]\nbandMode=4\n"
              "[Color]\nBackColor=0\nCustumBackColor=8388608\n"
              "[Window]\nLeft=0\nTop=0\nWidth=0\nHeight=0\n"
              "[Option]\nPointSize=3\nAsSheetColor=12632256\nAsSheetStyle=5\nAntiAlias=0\n"
              "BackupTime=5\n");
}

TEST_F(SettingsTest, WritingRemovesStaleRecentFilesAndKeepsUnknownKeys) {
    std::string text = "; my notes\n[Data]\nUnknown=kept\n";
    for (int n = 1; n <= 10; ++n)
        text += "DataFile" + std::to_string(n) + "=/old/" + std::to_string(n) + ".ZVQ\n";
    text += "[Plugin]\nX=1\n";
    WriteFile(text);

    Settings s;
    LoadSettings(file, context, s);
    ASSERT_EQ(s.RecentFiles.size(), 10u);
    // Nine names remain, so the old numbers 5 to 10 move down to 4 to 9. DataFile10 must then be
    // deleted, or the last file would be listed twice.
    s.RecentFiles.erase(s.RecentFiles.begin() + 3);  // the fourth no longer exists
    ASSERT_TRUE(SaveSettings(file, s));

    IniFile ini;
    ASSERT_EQ(ini.load(file), IniFile::LoadStatus::Ok);
    EXPECT_EQ(ini.get("Data", "DataFile4"), "/old/5.ZVQ");
    EXPECT_EQ(ini.get("Data", "DataFile9"), "/old/10.ZVQ");
    EXPECT_FALSE(ini.get("Data", "DataFile10"));
    EXPECT_EQ(ini.get("Data", "Unknown"), "kept");
    EXPECT_EQ(ini.get("Plugin", "X"), "1");
    EXPECT_EQ(ReadFile().rfind("; my notes\n", 0), 0u);

    // An empty entry writes no key but still uses up its number, so the third name stays
    // DataFile3.
    s.RecentFiles = {"/new.ZVQ", "", "/third.ZVQ"};
    ASSERT_TRUE(SaveSettings(file, s));
    // Loading into the same object replaces its contents; otherwise DataFile2 from the first load
    // would still be found below.
    ini.load(file);
    EXPECT_EQ(ini.keys("Data").size(), 8u);  // Unknown, DataPath, DataFile1, DataFile3, ...
    EXPECT_FALSE(ini.get("Data", "DataFile2"));
    EXPECT_EQ(ini.get("Data", "DataFile3"), "/third.ZVQ");

    std::string error;
    // Saving does not create a missing parent folder; it returns false and fills in the error
    // text.
    EXPECT_FALSE(SaveSettings(root / "missing" / "ZVQ.INI", s, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace plenova::shell
