// The right-click menu of a crane in the real program: a rough-terrain crane drawn with the crane
// tool and right-clicked, both given to the window as the window system gives them. The menu as
// it shows offers the crane's settings mode but not the parts mode, which only catalogue
// machines offer.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

// A click of button B at a point of the main window ("at" positions).
std::string ClickInWindow(int b, const std::string& x, const std::string& y) {
    const std::string n = std::to_string(b);
    return "at move " + x + " " + y + "\nat press " + n + " " + x + " " + y + "\nat release " + n +
           " " + x + " " + y + "\nwait 100\n";
}

TEST(CranePopupProgram, ARoughTerrainCraneOffersNoPartsMode) {
    const testing::ProgramHome home("plenova-crane-popup");
    const std::string path = (home.root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    // The crane tool draws a rough-terrain crane: centre, body direction, boom direction. Then
    // a right click on its centre.
    const std::string script =
        "wait 300\ntool Free\ntool SetMode_Machine\nwait 200\n" +
        ClickInWindow(1, "0.5", "0.6") + "at move 0.55 0.6\nwait 50\n" +
        ClickInWindow(1, "0.6", "0.6") + "at move 0.5 0.55\nwait 50\n" +
        ClickInWindow(1, "0.5", "0.5") + "wait 300\ncounts\nmodal menu\n" +
        ClickInWindow(2, "0.5", "0.6") + "wait 500\ntool Save\nwait 300\n";
    const testing::ProgramResult r = home.runOn(path, script);
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("plenova: objects ZU=0 MC=1 "), std::string::npos) << r.err;
    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    ASSERT_EQ(doc.DocPages(1).McCount, 1);
    EXPECT_EQ(doc.DocPages(1).Mc(1).Syubetsu, 3);

    std::smatch m;
    static const std::regex menu("plenova: menu ([^\n]*)\n");
    ASSERT_TRUE(std::regex_search(r.err, m, menu)) << r.err;
    const std::string items = m[1];
    EXPECT_NE(items.find("クレーン設定モードにする"), std::string::npos) << items;
    EXPECT_EQ(items.find("部品入力モードにする"), std::string::npos) << items;
}

}  // namespace
}  // namespace plenova::app
