// The shell's controls in the state the program leaves them, in the real program on a virtual
// X display, driven as the user drives it: the page tabs take clicks again once a slide show
// (started at its tool's pixels) has ended; both document lists of the start dialog and of the
// open dialog sort on a click on a column header; Save As, which starts a fresh undo history,
// greys the undo and redo tools at once; the page that "New" makes at start-up (the start
// dialog's new page, an input folder or an ST-Bridge file named on the command line) has the
// proportions of the plan as the user sees it; and the main window, restored from maximised
// under a window manager, takes the place and size stored at the last exit.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "import/members/import_settings.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::ClickReported;
using testing::LiveRun;

bool CanClickThroughX() {
    return testing::NoXClicks() == nullptr;
}

// The last "plenova: PREFIX…" line of the output, without the prefix; empty when there is none.
std::string LastLine(const std::string& err, const std::string& prefix) {
    const std::size_t at = err.rfind("plenova: " + prefix);
    if (at == std::string::npos) return {};
    const std::size_t from = at + 9 + prefix.size();
    return err.substr(from, err.find('\n', from) - from);
}

// A slide show runs through the pages in the 3D view with the tab strip disabled; once it has
// ended, a click on a page tab changes the page again.
TEST(ShellStatesProgram, PageTabsTakeClicksAgainAfterASlideShow) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-slide-tabs");
    const std::string path = (home.root / "pages.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document& doc, document::PageData&) {
            doc.resizePages(3);
            for (int16_t p = 2; p <= 3; ++p)
                doc.DocPages(p) = document::MakeNewPage(std::to_string(p), 40000, 30000);
            doc.CurPageNo = 1;
        }));
    // The show (no pause between the pages) ends on the last page; the stop tool is usable only
    // while it runs.
    LiveRun run(home, path,
                "tool 3D\nawait enabled SlideShow_Start = action=1 button=1\n"
                "where tool:SlideShow_Start\n"
                "await state main/TabStrip1 = 2\n"
                "await enabled SlideShow_Stop = action=0 button=0\n"
                "where main/TabStrip1 0\nawait state main/TabStrip1 = 0\npagetabs\ntool 2D\n"
                "modal box no\n");
    ASSERT_TRUE(run.started());
    ClickReported(run, "tool:SlideShow_Start");
    ClickReported(run, "main/TabStrip1 0");
    const std::string& err = run.finish();
    EXPECT_EQ(run.exitCode(), 0) << err;
    EXPECT_NE(err.find("plenova: state main/TabStrip1 2\n"), std::string::npos) << err;
    EXPECT_EQ(LastLine(err, "enabled SlideShow_Stop "), "action=0 button=0") << err;
    EXPECT_EQ(LastLine(err, "state main/TabStrip1 "), "0") << err;
    EXPECT_NE(err.find("plenova: pagetabs selected=1 page=1 tabs=P1|2|3\n"), std::string::npos)
        << err;
}

// The recent-files list sorts on a header click as the folder list does: in the start dialog
// (its third tab) and in the open dialog of "開く" (its second tab). The list opens newest
// first; "ﾌｧｲﾙ名" then sorts by name ascending, and a second click reverses it.
TEST(ShellStatesProgram, TheRecentFilesSortOnAHeaderClick) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-recent-sort");
    fs::create_directories(home.root / "sites");
    const std::string a = (home.root / "sites" / "a.ZVQ").string();
    const std::string b = (home.root / "sites" / "b.ZVQ").string();
    for (const std::string& p : {a, b}) {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", p, doc, {}).ok());
    }
    // "b" is the newer.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(a, now - std::chrono::hours(48));
    fs::last_write_time(b, now - std::chrono::hours(24));
    // Opened in turn, the two become the recent files.
    home.runChecked(a, "wait 100\n");
    home.runChecked(b, "wait 100\n");

    const std::string newest = "ﾌｧｲﾙ名|ﾌｫﾙﾀﾞ|更新日時 ▼ : b.ZVQ|a.ZVQ";
    const std::string byName = "ﾌｧｲﾙ名 ▲|ﾌｫﾙﾀﾞ|更新日時 : a.ZVQ|b.ZVQ";
    const std::string byNameDown = "ﾌｧｲﾙ名 ▼|ﾌｫﾙﾀﾞ|更新日時 : b.ZVQ|a.ZVQ";
    // The recent tab of a dialog, then two clicks on the name's header.
    auto sorting = [&](int tab) {
        return "modal set SSTab1 " + std::to_string(tab) +
               "\nmodal columns ListView1\nmodal await text ListView1 = " + newest +
               "\nmodal where ListView1 header 0\nmodal await text ListView1 = " + byName +
               "\nmodal where ListView1 header 0\nmodal await text ListView1 = " + byNameDown +
               "\nmodal key Escape\n";
    };
    // The start dialog (no command line), then "開く".
    const std::string script =
        sorting(2) + "started\nwait 200\n" + sorting(1) + "tool Load\nwait 200\n";
    LiveRun run(home, "", script);
    ASSERT_TRUE(run.started());
    for (int dialog = 0; dialog < 2; ++dialog) {
        SCOPED_TRACE(dialog == 0 ? "start dialog" : "open dialog");
        ClickReported(run, "ListView1 header 0");
        // The second click a little beside the first, so that the two are not one double-click.
        const std::smatch m = run.waitFor("plenova: where ListView1 header 0 (\\d+) (\\d+)\n");
        ASSERT_FALSE(m.empty()) << run.err();
        ASSERT_TRUE(testing::XClick(std::stoi(m[1]) + 20, std::stoi(m[2])));
    }
    const std::string& err = run.finish();
    EXPECT_EQ(run.exitCode(), 0) << err;
    std::vector<std::string> shown;
    static const std::regex text("plenova: text ListView1 = ([^\n]*)\n");
    for (std::sregex_iterator it(err.begin(), err.end(), text), end; it != end; ++it)
        shown.push_back((*it)[1]);
    EXPECT_EQ(shown,
              (std::vector<std::string>{newest, byName, byNameDown, newest, byName, byNameDown}))
        << err;
}

// After Save As the undo and redo histories are gone: both tools are greyed at once, without a
// click on them first.
TEST(ShellStatesProgram, SaveAsGreysUndoAndRedo) {
    const testing::ProgramHome home("plenova-saveas-tools");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));
    const std::string renamed = (home.root / "renamed.ZVQ").string();
    // Two boxes drawn, the second undone: both histories hold a step.
    const std::string script = testing::DrawABox() + "tool SetMode_Box\n" +
                               testing::ClickAt(0.55, 0.55) + testing::ClickAt(0.7, 0.7) +
                               "counts\ntool Undo\nwait 200\ncounts\nenabled Undo\nenabled Redo\n"
                               "modal file " +
                               renamed +
                               "\ntool SaveAs\nawait enabled Undo = action=0 button=0\n"
                               "await enabled Redo = action=0 button=0\ncaption\n";
    const std::string err = home.runChecked(path, script);
    EXPECT_NE(err.find("plenova: enabled Undo action=1 button=1\nplenova: enabled Redo "
                       "action=1 button=1\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("Plenova(" + renamed + ")\n"), std::string::npos) << err;
    EXPECT_EQ(LastLine(err, "enabled Undo "), "action=0 button=0") << err;
    EXPECT_EQ(LastLine(err, "enabled Redo "), "action=0 button=0") << err;
}

// The page of "New" at start-up is 50000 mm high in the proportions of the plan as the user sees
// it, as the same page made later is: for the start dialog's new page, for an input folder of
// the structural product and for an ST-Bridge file named on the command line (each page grown
// around what was imported in those proportions).
TEST(ShellStatesProgram, TheStartPageHasTheProportionsOfThePlan) {
    const fs::path data = PLENOVA_SOURCE_DIR "/tests/import/structural/data";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string started;  // the start dialog's answers, when it shows
        bool imported;
    };
    const testing::ProgramHome home("plenova-start-extent");
    fs::copy(data / "site", home.root / "site");
    fs::copy(data / "lists", home.root / "lists");
    fs::create_directories(home.home / ".config" / "plenova");
    import::members::ImportSettings settings;
    settings.ImpListDir = (home.root / "lists").string();
    ASSERT_TRUE(import::members::Imp_SettingsSave(settings, home.home / ".config" / "plenova"));
    const std::vector<Case> cases = {
        {"start dialog",
         {},
         "modal set SSTab1 0\nmodal press 黒(&B)\nmodal press 最初に実寸を計測する\n"
         "modal click PushOK\nstarted\n",
         false},
        {"input folder", {(home.root / "site" / "ferroxa.inp").string()}, "", true},
        {"ST-Bridge file", {PLENOVA_FIXTURES_DIR "/stb/s-braces-walls-v1.3.stb"}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saved = (home.root / (std::string(c.name) + ".ZVQ")).string();
        QStringList args;
        for (const std::string& a : c.args) args << QString::fromStdString(a);
        const testing::ProgramResult r =
            home.run(args, c.started + "wait 100\nmapping\nobjects\nmodal file " + saved +
                               "\ntool SaveAs\nwait 300\n");
        ASSERT_TRUE(r.finished) << r.err;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(r.err, m,
                                      std::regex("plenova: mapping \\S+ \\S+ \\S+ \\S+ plan -?\\d+ "
                                                 "-?\\d+ (\\d+) (\\d+)\n")))
            << r.err;
        const double planAspect = std::stod(m[1]) / std::stod(m[2]);
        const document::Document doc = testing::ReadDocument(saved);
        ASSERT_EQ(doc.DocPageCount, 1);
        const document::PictureData& extent = doc.page(1).Pic(0);
        ASSERT_GT(extent.H, 0) << r.err;
        EXPECT_NEAR(extent.W / extent.H, planAspect, planAspect * 0.005) << r.err;
        if (c.imported) {
            EXPECT_GT(doc.page(1).ZuCount, 0) << r.err;
            EXPECT_GE(extent.H, 50000.f);
        } else {
            EXPECT_FLOAT_EQ(extent.H, 50000.f);
        }
    }
}

// The main window opens maximised; restored through the window manager (a double click on its
// title bar) it takes the place and size stored in the settings file at the last exit
// (1000 × 600 pixels at 100, 50: twips at 15 a pixel).
TEST(ShellStatesProgram, TheRestoredWindowTakesItsStoredPlace) {
    if (qEnvironmentVariableIsEmpty("PLENOVA_WM") || !CanClickThroughX())
        GTEST_SKIP() << "restores the window through a window manager (the openbox run)";
    const testing::ProgramHome home("plenova-placement");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));
    fs::create_directories(home.home / ".config" / "plenova");
    std::ofstream(home.home / ".config" / "plenova" / "ZVQ.INI", std::ios::binary)
        << "[Window]\r\nLeft=1500\r\nTop=750\r\nWidth=15000\r\nHeight=9000\r\n";
    LiveRun run(
        home, path,
        "state frmMain\ntop frmMain geometry\nawait state frmMain = normal 100 50 1000 600\n");
    ASSERT_TRUE(run.started());
    // The title bar: the strip of the frame above the window's inside.
    const std::smatch m = run.waitFor(
        "plenova: state frmMain maximized -?\\d+ (-?\\d+) \\d+ \\d+\n"
        "plenova: geometry frmMain frame (-?\\d+) (-?\\d+) (\\d+) \\d+ ");
    ASSERT_FALSE(m.empty()) << run.err();
    const int insideTop = std::stoi(m[1]), frameTop = std::stoi(m[3]);
    ASSERT_GT(insideTop, frameTop) << "no title bar\n" << run.err();
    const int x = std::stoi(m[2]) + std::stoi(m[4]) / 2, y = (frameTop + insideTop) / 2;
    ASSERT_TRUE(testing::XDoTool({"mousemove", QString::number(x), QString::number(y), "click",
                                  "--repeat", "2", "--delay", "100", "1"}));
    const std::string& err = run.finish();
    EXPECT_EQ(LastLine(err, "state frmMain "), "normal 100 50 1000 600") << err;
}

}  // namespace
}  // namespace plenova::app
