// The text tool in the real program, as a user meets it: the tool's button clicked where the tool
// bar shows it, then a click on the plan, both given to the window as the window system gives
// them. The click opens the text dialog with its top-left corner at the cursor (300 twips down)
// on its font tab; the text typed there, a font and a frame chosen and OK make a text of that
// font and frame at the clicked point, which the saved file keeps, and the text band shows the
// font afterwards.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

TEST(TextToolProgram, AClickOpensTheTextDialogAtTheCursorAndMakesTheTextChosenThere) {
    const testing::ProgramHome home("plenova-text-tool");
    const std::string path = (home.root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    const std::string script =
        "wait 300\n"
        "at tool SetMode_Text\n"
        "wait 300\n"
        "modal report\n"
        "modal text SSTab1\n"
        "modal set TextMoji 足場計画\n"
        "modal set ComboFont IPAMincho\n"
        "modal set OptionWaku_1\n"
        "modal click OK\n"
        "mapping\n"
        "at move 0.35 0.45\n"
        "at press 1 0.35 0.45\n"
        "at release 1 0.35 0.45\n"
        "wait 300\n"
        "combo textFont\n"
        "counts\n"
        "tool Save\n"
        "wait 300\n";
    const testing::ProgramResult r = home.runOn(path, script, 120000);
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;

    // The tool was clicked on its button, the plan on the plan.
    EXPECT_NE(r.err.find("plenova: at tool SetMode_Text"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("plenova: no tool button"), std::string::npos) << r.err;
    std::smatch m;
    static const std::regex press(
        "plenova: at press ([\\d.]+) ([\\d.]+) on (\\S+) screen (-?[\\d.]+) (-?[\\d.]+)");
    ASSERT_TRUE(std::regex_search(r.err, m, press)) << r.err;
    EXPECT_EQ(m[3], "Plan");
    const double pressX = std::stod(m[1]), pressY = std::stod(m[2]);
    const int cx = std::stoi(m[4]), cy = std::stoi(m[5]);

    // The text dialog, not an input box: its top-left corner at the cursor, 20 pixels (300
    // twips) below it, or as near as the screen lets it be (kept inside with a margin), on
    // the font tab.
    static const std::regex frame(
        "plenova: modal dlgLevel_Text frame (-?\\d+) (-?\\d+) (\\d+) (\\d+) screen (-?\\d+) "
        "(-?\\d+) (\\d+) (\\d+)");
    ASSERT_TRUE(std::regex_search(r.err, m, frame)) << r.err;
    const int fx = std::stoi(m[1]), fy = std::stoi(m[2]), fw = std::stoi(m[3]),
              fh = std::stoi(m[4]);
    const int screenRight = std::stoi(m[5]) + std::stoi(m[7]),
              screenBottom = std::stoi(m[6]) + std::stoi(m[8]);
    auto expectPlaced = [](int at, int want, int size, int end, const char* what) {
        if (want + size <= end - 25) {
            EXPECT_NEAR(at, want, 2) << what;
        } else {  // moved back just inside the screen
            EXPECT_LT(at, want) << what;
            EXPECT_LE(at + size, end) << what;
            EXPECT_GE(at + size, end - 25) << what;
        }
    };
    expectPlaced(fx, cx, fw, screenRight, "left");
    expectPlaced(fy, cy + 20, fh, screenBottom, "top");
    EXPECT_NE(r.err.find("plenova: text SSTab1 = 0"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("plenova: no entry"), std::string::npos) << r.err;

    // The text band shows the font chosen.
    EXPECT_NE(r.err.find("plenova: combo textFont shown=1 current=IPAMincho"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("plenova: objects ZU=1 "), std::string::npos) << r.err;

    // The saved text: the typed text in the chosen font and frame, starting where it was
    // clicked.
    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1) << r.err;
    const document::ZukeiData& text = page.Zu(1);
    EXPECT_EQ(text.Syu, document::ZukeiData::SyuText);
    EXPECT_EQ(text.Name, "足場計画");
    EXPECT_EQ(text.FontName, "IPAMincho");
    EXPECT_EQ(text.TextWaku, 1);
    static const std::regex mapping(
        "plenova: mapping (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) plan (-?\\d+) (-?\\d+) "
        "(\\d+) (\\d+)");
    std::smatch mp;
    ASSERT_TRUE(std::regex_search(r.err, mp, mapping)) << r.err;
    const double left = std::stod(mp[1]), bottom = std::stod(mp[2]), right = std::stod(mp[3]),
                 top = std::stod(mp[4]);
    const double px = std::stod(mp[5]), py = std::stod(mp[6]), pw = std::stod(mp[7]),
                 ph = std::stod(mp[8]);
    const double mmPerPixel = (right - left) / pw;
    EXPECT_NEAR(text.X(1), left + (pressX - px) * mmPerPixel, 2 * mmPerPixel);
    EXPECT_NEAR(text.Y(1), top - (pressY - py) * (top - bottom) / ph, 2 * mmPerPixel);
}

}  // namespace
}  // namespace plenova::app
