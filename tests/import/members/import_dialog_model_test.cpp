/*
 * Checks the logic behind an import dialog without opening a window: the style grid and its cell
 * clicks, the list of recent folders, and the choice of a new folder. One ImportSettings object is
 * the shared state; a grid click returns pointers into it, and the recent-list functions reorder,
 * extend or shorten its ImpRecentFiles. That list stores full paths of the main input file, so
 * Folders turns them back into folders for comparison. The tests that look at files build real
 * directories under the system's temporary folder, and FakeUi supplies scripted answers in place
 * of the folder browser.
 */
#include "import/members/import_dialog_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/fake_ui.h"

namespace plenova::import::members {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Folders(const ImportSettings& s) {
    std::vector<std::string> out;
    for (const auto& e : s.ImpRecentFiles) out.push_back(ImpEntryFolder(e));
    return out;
}

TEST(ImportDialogModel, GridRowsPerMode) {
    // Rows count from 0, so 16 rows end at 15. The argument true selects the STB mode, which adds
    // rows 16 and 17.
    EXPECT_EQ(ImpGridRowCount(false), 16);
    EXPECT_EQ(ImpGridRowName(15), "開口");
    EXPECT_EQ(ImpGridRowCount(true), 18);
    EXPECT_EQ(ImpGridRowName(16), "杭");
    EXPECT_EQ(ImpGridRowName(17), "基礎");
    ImportSettings s;
    // The address is compared, not the value: the grid has to edit the style inside s, not a copy.
    EXPECT_EQ(ImpGridKind(s, 10), &s.Style.Brace);
}

TEST(ImportDialogModel, CellClicks) {
    ImportSettings s;
    const struct {
        int row, column;
        bool stb;
        ImpCellEdit edit;
        // Address of the colour inside s that the click should offer for editing, or null when the
        // cell leads to no colour. The rows point into s, so s must outlive them and stay in
        // place.
        const void* field;
        const char* caption;
    } cases[] = {
        {1, 3, true, ImpCellEdit::None, nullptr, ""},  // the "-" cell
        {1, 1, true, ImpCellEdit::None, nullptr, ""},  // label column
        {1, 2, true, ImpCellEdit::Colour, &s.Style.GridLineCr, "ペイント設定"},
        {2, 2, true, ImpCellEdit::Colour, &s.Font.ImpFontColor, "ペイント設定"},
        {2, 3, true, ImpCellEdit::Font, nullptr, ""},
        {10, 2, true, ImpCellEdit::ColourAndStyle, &s.Style.Brace.PaintCr, "ペイント設定"},
        {10, 3, true, ImpCellEdit::Colour, &s.Style.Brace.LineCr, "線色設定"},
        {16, 2, false, ImpCellEdit::None, nullptr, ""},  // no pile row in folder mode
        {17, 3, true, ImpCellEdit::Colour, &s.Style.Footing.LineCr, "線色設定"},
    };
    for (const auto& c : cases) {
        const ImpCellTarget t = ImpGridClick(s, c.row, c.column, c.stb);
        EXPECT_EQ(t.edit, c.edit) << c.row << "," << c.column;
        EXPECT_EQ(static_cast<const void*>(t.colour), c.field) << c.row << "," << c.column;
        EXPECT_EQ(t.caption, c.caption) << c.row << "," << c.column;
    }
    // A ColourAndStyle cell hands out a second pointer, to the paint style that belongs to the
    // same kind.
    EXPECT_EQ(ImpGridClick(s, 10, 2, true).style, &s.Style.Brace.PaintStyle);
}

TEST(ImportDialogModel, RecentListUpdates) {
    ImportSettings s;
    // The caller passes a folder; the entry stored is that folder plus the main input's file name.
    ImpRecentPush(s, "/a");
    EXPECT_EQ(s.ImpRecentFiles, std::vector<std::string>{"/a/ferroxa.inp"});
    ImpRecentPush(s, "/b");
    ImpRecentPush(s, "/c");
    ImpRecentPush(s, "/a");  // third moves to the front, the others keep their order
    EXPECT_EQ(Folders(s), (std::vector<std::string>{"/a", "/c", "/b"}));
    ImpRecentPush(s, "/A");  // compared case-sensitively
    EXPECT_EQ(s.ImpRecentFiles.size(), 4u);
    // Four entries are present and the list holds ten at most, so ten new folders push all the old
    // ones out and /n0 ends up last.
    for (int i = 0; i < 10; ++i) ImpRecentPush(s, "/n" + std::to_string(i));
    ASSERT_EQ(s.ImpRecentFiles.size(), 10u);
    EXPECT_EQ(Folders(s).front(), "/n9");
    EXPECT_EQ(Folders(s).back(), "/n0");
    // The index counts from 0: in /n9, /n8, /n7 entry 2 is /n7, which moves to the front while the
    // others shift down.
    ImpRecentSelect(s, 2);
    EXPECT_EQ(Folders(s)[0], "/n7");
    EXPECT_EQ(Folders(s)[1], "/n9");
    EXPECT_EQ(Folders(s)[2], "/n8");
}

TEST(ImportDialogModel, CompactDropsGoneEntriesAndFindsAngleFile) {
    const fs::path root = fs::temp_directory_path() / "imp_dialog_model_compact";
    fs::remove_all(root);
    for (const char* d : {"one", "two", "three"}) fs::create_directories(root / d);
    // Folder "two" exists but gets no main input file, which is enough for its entry to be
    // dropped.
    for (const char* d : {"one", "three"}) std::ofstream(root / d / "ferroxa.inp") << "x";
    std::ofstream(root / "three" / "tv4.inp") << "x";
    ImportSettings s;
    for (const char* d : {"one", "two", "three"})
        s.ImpRecentFiles.push_back((root / d / "ferroxa.inp").string());
    // The call has two results: the folders returned and the list in s, which is shortened to
    // match.
    const auto folders = ImpCompactRecent(s);
    EXPECT_EQ(folders,
              (std::vector<std::string>{(root / "one").string(), (root / "three").string()}));
    EXPECT_EQ(s.ImpRecentFiles.size(), 2u);
    EXPECT_EQ(ImpColAngleFile((root / "three").string()), (root / "three" / "tv4.inp").string());
    EXPECT_EQ(ImpColAngleFile((root / "one").string()), "");
    EXPECT_EQ(ImpBrowseStart((root / "one").string(), "/fallback"), (root / "one").string());
    EXPECT_EQ(ImpBrowseStart((root / "gone").string(), "/fallback"), "/fallback");
    fs::remove_all(root);
}

// The folder choice behind "...": a Windows-made folder may spell its files in any letter case.
// Each row answers the folder browser once, on a fresh list holding one other folder.
TEST(ImportDialogModel, FolderChoiceFindsTheMainInputInAnyLetterCase) {
    const fs::path root = fs::temp_directory_path() / "imp_dialog_model_choice";
    fs::remove_all(root);
    // Creates a folder with one-byte files and returns its path. It runs while the case table is
    // being built, so the folders are on disk before the loop starts.
    auto folder = [&root](const char* name, std::vector<const char*> files) {
        fs::create_directories(root / name);
        for (const char* f : files) std::ofstream(root / name / f) << "x";
        return (root / name).string();
    };
    const std::string other = folder("other", {"ferroxa.inp"});
    // In the "capitals" row both TV5.INP and Tv4.Inp are present, and TV5.INP is the one expected.
    const struct {
        const char* name;
        std::optional<std::string> answer;  // nullopt: the browser was cancelled
        const char* input;                  // the recent entry's file ("" refused)
        const char* angle;                  // the column-angle file found ("" none)
        bool refused;                       // with the warning
    } cases[] = {
        {"cancelled", std::nullopt, "", "", false},
        {"no main input", folder("empty", {"ferroxa.txt"}), "", "", true},
        {"lower case", folder("lower", {"ferroxa.inp", "tv4.inp"}), "ferroxa.inp", "tv4.inp",
         false},
        {"capitals", folder("upper", {"FERROXA.INP", "TV5.INP", "Tv4.Inp"}), "FERROXA.INP",
         "TV5.INP", false},
        {"mixed", folder("mixed", {"Ferroxa.Inp"}), "Ferroxa.Inp", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plenova::testing::FakeUi ui;
        ImportSettings s;
        s.ImpRecentFiles = {(fs::path(other) / "ferroxa.inp").string()};
        ui.fileAnswers.push_back(c.answer);
        const std::optional<ImpFolderChoice> chosen = ImpBrowseFolder(ui, s, other);
        // Cancelling is silent; only a folder without a main input brings up the warning, and just
        // once.
        EXPECT_EQ(ui.messages(), c.refused ? std::vector<std::string>{kImpNoInputMessage}
                                           : std::vector<std::string>{});
        // With no choice made, the recent list must be exactly what it was before the call.
        if (!*c.input) {
            EXPECT_FALSE(chosen.has_value());
            EXPECT_EQ(Folders(s), std::vector<std::string>{other});
            continue;
        }
        ASSERT_TRUE(chosen.has_value());
        const fs::path at(*c.answer);
        EXPECT_EQ(chosen->folder, *c.answer);
        EXPECT_EQ(chosen->colAngleFile, *c.angle ? (at / c.angle).string() : "");
        // The new entry goes in front of the old one and keeps the spelling found on disk.
        EXPECT_EQ(s.ImpRecentFiles,
                  (std::vector<std::string>{(at / c.input).string(),
                                            (fs::path(other) / "ferroxa.inp").string()}));
        // The next opening keeps the folder, its entry as the folder spells the file.
        s.ImpRecentFiles.front() = (at / "ferroxa.inp").string();
        // The entry was just set to the lower-case name. Where file names are case-sensitive,
        // "ferroxa.inp" does not exist beside FERROXA.INP, so a plain existence test would lose
        // the folder.
        EXPECT_EQ(ImpCompactRecent(s), (std::vector<std::string>{*c.answer, other}));
        EXPECT_EQ(s.ImpRecentFiles.front(), (at / c.input).string());
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace plenova::import::members
