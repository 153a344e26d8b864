// The shell's controls in the state the program leaves them, in the real program on a virtual
// X display, driven as the user drives it: the page tabs take clicks again once a slide show
// (started at its tool's pixels) has ended.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <filesystem>
#include <string>

#include "document/document.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::ClickReported;
using testing::LiveRun;

bool CanClickThroughX() {
    return QGuiApplication::platformName() == "xcb" &&
           !QStandardPaths::findExecutable("xdotool").isEmpty();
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
    if (!CanClickThroughX()) GTEST_SKIP() << "clicks through the X server (run under xvfb-run)";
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

}  // namespace
}  // namespace plenova::app
