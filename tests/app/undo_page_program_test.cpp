// Undo and redo show the page they restored, in the real program on a virtual X display: a box
// deleted on page 1, then undone from page 2, brings page 1 back with its tab selected, in the
// plan and in the 3D view (which then shows page 1's box, not page 2's).

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <string>

#include "app/program_harness.h"
#include "document/document.h"
#include "document/document_file.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::ClickAt;

// Pixels whose colour leans clearly to one channel: red (0), green (1) or blue (2).
int Leaning(const QImage& img, int channel) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const int v[3] = {c.red(), c.green(), c.blue()};
            const int other = std::max(v[(channel + 1) % 3], v[(channel + 2) % 3]);
            n += v[channel] > 100 && v[channel] > other + 60;
        }
    return n;
}

// The "plenova: pagetabs …" lines in order.
std::vector<std::string> TabLines(const std::string& err) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while ((at = err.find("plenova: pagetabs ", at)) != std::string::npos) {
        const std::size_t end = err.find('\n', at);
        out.push_back(err.substr(at, end - at));
        at = end;
    }
    return out;
}

TEST(UndoPageProgram, TheRestoredPagesTabIsSelectedInThePlanAndIn3D) {
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    testing::ProgramHome home("plenova-undo-page");
    document::Document doc = document::NewDocument(40000, 30000);
    doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
    doc.resizePages(2);
    doc.DocPages(2) = document::MakeNewPage("P2", 40000, 30000);
    // Page 1 a red box, page 2 a blue one, each over the middle of its page.
    testing::AddFigure(doc.DocPages(1), testing::BoxFigure(10000, 7500, 30000, 22500, 0x0000FF));
    testing::AddFigure(doc.DocPages(2), testing::BoxFigure(10000, 7500, 30000, 22500, 0xFF0000));
    const std::string path = (home.root / "two.ZVQ").string();
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    const fs::path view = home.root / "view3d.png";

    // The box of page 1 is deleted; undone from page 2 in the plan, redone, and undone again
    // from page 2 in the 3D view.
    std::string script = "wait 300\ntool SetMode_Mark\n" + ClickAt(0.5, 0.5) +
                         "wait 200\ntool Delete\nwait 200\ncounts\n";
    script += "tool PageNext\nwait 200\npagetabs\ntool Undo\nwait 300\npagetabs\ncounts\n";
    script += "tool Redo\nwait 300\ntool PageNext\nwait 200\ntool 3D\nwait 1500\npagetabs\n";
    script += "tool Undo\nwait 1500\npagetabs\ntool Clipping_VewUp\nwait 1500\n";
    script += "top frmMain/View3D grab " + view.string() + "\n";
    script += "tool 2D\nwait 300\npagetabs\ncounts\ntool Save\nwait 300\n";
    const std::string err = home.runChecked(path, script);

    const std::vector<std::string> tabs = TabLines(err);
    const std::vector<std::string> expected = {
        "plenova: pagetabs selected=2 page=2 tabs=P1|P2",  // plan, page 2
        "plenova: pagetabs selected=1 page=1 tabs=P1|P2",  // plan, undone
        "plenova: pagetabs selected=2 page=2 tabs=P1|P2",  // 3D, page 2
        "plenova: pagetabs selected=1 page=1 tabs=P1|P2",  // 3D, undone
        "plenova: pagetabs selected=1 page=1 tabs=P1|P2",  // back in the plan
    };
    EXPECT_EQ(tabs, expected) << err;
    // Deleted, back after the undo in the plan, back again after the undo in 3D.
    EXPECT_NE(err.find("plenova: objects ZU=0 "), std::string::npos) << err;
    std::size_t restored = 0, at = 0;
    while ((at = err.find("plenova: objects ZU=1 ", at)) != std::string::npos) ++restored, ++at;
    EXPECT_EQ(restored, 2u) << err;

    // The 3D view shows page 1's red box, none of page 2's blue one.
    const QImage shown(QString::fromStdString(view.string()));
    ASSERT_FALSE(shown.isNull()) << err;
    const int area = shown.width() * shown.height();
    EXPECT_GT(Leaning(shown, 0), area / 50) << err;
    EXPECT_LT(Leaning(shown, 2), area / 500) << err;
}

}  // namespace
}  // namespace plenova::app
