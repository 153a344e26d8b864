// The level list editor in the real program (the shared harness: a separate process under the
// test's display with every folder inside a temporary home): B1F is typed into the level list
// below 1F, OK renumbers the objects, the document is saved through the tool "Save" and read back
// with every object on its old level under the new numbering.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"
#include "shell/command_line.h"

namespace plenova::app {
namespace {

using testing::ProgramHome;

// A box on `kai` with its bottom and top offsets, heights from the level at `height`.
document::ZukeiData LevelBox(int16_t kai, float bottom, float top, float height) {
    document::ZukeiData box = testing::BoxFigure(15000, 10000, 25000, 20000, 0x0000FF);
    for (int j = 1; j <= 4; ++j) box.Kai(j) = kai;
    box.Lvl(1) = bottom;
    box.Lvl(2) = top;
    box.Takasa.redim(1, 2);
    box.Takasa(1) = height + bottom;
    box.Takasa(2) = height + top;
    return box;
}

// The page's level list: 1F at 0 and 2F at 3500.
void TwoLevels(document::PageData& page) {
    page.Kai.redim(0, 2);
    page.Kai(1).KaiName = "1F";
    page.Kai(2).KaiName = "2F";
    page.Kai(2).Takasa = 3500;
    page.KaiCount = 2;
}

TEST(LevelsProgram, AnInsertedLevelRenumbersTheSavedObjects) {
    ProgramHome home("plenova-levels");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            TwoLevels(page);
            testing::AddFigure(page, LevelBox(2, 500, 1500, 3500));  // on 2F
            testing::AddFigure(page, LevelBox(1, 0, 3000, 0));       // on 1F
            doc.PlanBackColor = 0xFFFFFF;
        }));
    // The level list shows 2F in row 1 and 1F in row 2: B1F goes into the first empty row
    // (model rows count from 0 below the header, columns from the name column).
    const testing::ProgramResult run = home.runOn(path,
                                                  "modal set Flex 2 0 B1F\n"
                                                  "modal set Flex 2 1 -3500\n"
                                                  "modal click Command1_0\n"
                                                  "tool ListLevel\nwait 300\n"
                                                  "tool Save\nwait 300\nobjects\n");
    ASSERT_TRUE(run.finished) << run.err;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("plenova: page objects=2 levels=3"), std::string::npos) << run.err;

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.KaiCount, 3);
    EXPECT_EQ(page.Kai(1).KaiName, "B1F");
    EXPECT_FLOAT_EQ(page.Kai(1).Takasa, -3500);
    EXPECT_EQ(page.Kai(2).KaiName, "1F");
    EXPECT_EQ(page.Kai(3).KaiName, "2F");
    EXPECT_EQ(page.Zu(1).Kai(1), 3);
    EXPECT_EQ(page.Zu(1).Kai(2), 3);
    EXPECT_FLOAT_EQ(page.Zu(1).Takasa(1), 4000);
    EXPECT_FLOAT_EQ(page.Zu(1).Takasa(2), 5000);
    EXPECT_EQ(page.Zu(2).Kai(1), 2);
    EXPECT_FLOAT_EQ(page.Zu(2).Takasa(2), 3000);
}

// "レベルリスト対応コピー" on a box selected by the band: its 1F label opens beside 2F (one level
// up), OK asks for the options (the copy count and paint), and the saved page holds the copy on
// 2F.
TEST(LevelsProgram, TheLevelListCopyPutsACopyOnTheChosenLevel) {
    ProgramHome home("plenova-levels");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            TwoLevels(page);
            testing::AddFigure(page, LevelBox(1, 0, 3000, 0));
            doc.PlanBackColor = 0xFFFFFF;
        }));
    const std::string err = home.runChecked(path,
                                            "tool SetMode_Mark\nwait 100\n"
                                            "press 1 0.3 0.2\nwait 50\nmove 0.5 0.4\nwait 20\n"
                                            "move 0.75 0.75\nrelease 1 0.75 0.75\nwait 400\n"
                                            "modal click Command1_0\n"
                                            "modal click Command1_0\n"
                                            "tool PitchCopy_V_Level\nwait 300\n"
                                            "tool Save\nwait 300\nobjects\n");
    if (HasFailure()) return;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok()) << err;
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.ZuCount, 2) << err;
    EXPECT_EQ(page.Zu(1).Kai(1), 1);
    EXPECT_EQ(page.Zu(2).Kai(1), 2);
    EXPECT_EQ(page.Zu(2).Kai(2), 2);
    EXPECT_FLOAT_EQ(page.Zu(2).X(1), page.Zu(1).X(1));  // the same place on the plan
}

// Seven repetitions of the level list copy with the automatic colour ("自動色" in the options):
// the red box on 1F of eight levels gets a copy on each level above it, each copy's colour
// stepped from the box's own RGB(200, 10, 10).
TEST(LevelsProgram, RepeatedLevelListCopiesTakeTheirColoursFromTheSelectedBox) {
    ProgramHome home("plenova-levels");
    const std::string path = (home.root / "site.ZVQ").string();
    auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            page.Kai.redim(0, 8);
            for (int k = 1; k <= 8; ++k) {
                page.Kai(k).KaiName = std::to_string(k) + "F";
                page.Kai(k).Takasa = 1000.f * static_cast<float>(k - 1);
            }
            page.KaiCount = 8;
            document::ZukeiData box = LevelBox(1, 0, 3000, 0);
            box.PaintCr = rgb(200, 10, 10);
            testing::AddFigure(page, box);
            doc.PlanBackColor = 0xFFFFFF;
        }));
    const std::string err = home.runChecked(path,
                                            "tool SetMode_Mark\nwait 100\n"
                                            "press 1 0.3 0.2\nwait 50\nmove 0.5 0.4\nwait 20\n"
                                            "move 0.75 0.75\nrelease 1 0.75 0.75\nwait 400\n"
                                            "modal click Command1_0\n"
                                            "modal set Text1 7\n"
                                            "modal set Option2_2\n"
                                            "modal click Command1_0\n"
                                            "tool PitchCopy_V_Level\nwait 300\n"
                                            "tool Save\nwait 300\nobjects\n");
    if (HasFailure()) return;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok()) << err;
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.ZuCount, 8) << err;
    const int32_t expected[] = {rgb(250, 10, 10), rgb(200, 10, 60), rgb(200, 60, 10),
                                rgb(250, 10, 60), rgb(200, 60, 60), rgb(250, 60, 10),
                                rgb(45, 10, 10)};
    EXPECT_EQ(page.Zu(1).PaintCr, rgb(200, 10, 10));
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(page.Zu(1 + k).Kai(1), 1 + k) << k;
        EXPECT_EQ(page.Zu(1 + k).PaintCr, expected[k - 1]) << k;
    }
}

// The floor-height dialog of the automatic floor levels: the label of the above-ground floors
// ("地上階") is a column of its own beside the row numbers, one cell over the rows it labels, not
// written into the row numbers' cells. Read from the dialog as shown: between the rows 2 and 3
// (both above ground) the row numbers' cells are parted by their frame, the label's column is not,
// and the label's column begins where the row numbers' ends.
TEST(LevelsProgram, TheFloorSideLabelIsAColumnBesideTheRowNumbers) {
    const ProgramHome home("plenova-floor-labels");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(path, [](auto&, auto&) {}));
    const std::string picture = (home.root / "floors.png").string();
    // The level list, its "階ﾚﾍﾞﾙ自動一括生成", the floor counts as proposed ("次へ"): B1F, 1F to 10F,
    // RF and PHRF.
    const std::string err = home.runChecked(path,
                                            "modal press Push_KaiMake\nmodal click Command1_0\n"
                                            "modal rowparts 1\nmodal grab " +
                                                picture +
                                                "\nmodal key Escape\nmodal key Escape\n"
                                                "tool ListLevel\nwait 300\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        err, m,
        std::regex(R"(plenova: rowparts 1 at (\d+) (\d+) section (\d+) (\d+) width=\d+ )"
                   R"(parts=(\d+)-(\d+):(\d+)\|(\d+)-(\d+):(\d+)\n)")))
        << err;
    const int x0 = std::stoi(m[1]), y0 = std::stoi(m[2]);
    const int rowBottom = y0 + std::stoi(m[4]);  // the first pixel of row 3
    const int numberLeft = std::stoi(m[5]), numberRight = std::stoi(m[6]);
    const int labelLeft = std::stoi(m[8]), labelRight = std::stoi(m[9]);
    // Each column as wide as its texts need, side by side.
    EXPECT_GE(numberRight - numberLeft, std::stoi(m[7])) << m[0];
    EXPECT_GE(labelRight - labelLeft, std::stoi(m[10])) << m[0];
    EXPECT_GE(labelLeft, numberRight) << m[0];
    const QImage shot(QString::fromStdString(picture));
    ASSERT_FALSE(shot.isNull()) << picture;
    const qreal scale = shot.devicePixelRatio();
    const auto pixel = [&](int x, int y) {
        return shot.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    // Whether a frame line crosses the column at x near the rows' boundary: a step in brightness
    // from one pixel to the next (a cell's shading changes by a level or two a pixel).
    const auto parted = [&](int x) {
        int steepest = 0;
        for (int y = rowBottom - 3; y <= rowBottom + 2; ++y)
            steepest = std::max(steepest, std::abs(qGray(pixel(x, y)) - qGray(pixel(x, y - 1))));
        return steepest > 12;
    };
    EXPECT_TRUE(parted(x0 + numberRight - 3)) << "the row numbers' cells";
    EXPECT_FALSE(parted(x0 + (labelLeft + labelRight) / 2)) << "the label's cell";
}

// Hiding the level of a selected box in the display levels window hides the box, and a hidden
// object is not selectable: the box leaves the selection, and the size band and the size guides
// shown for it go with it. On a page with the levels 1F and 2F, the box drawn with its tool on
// the ground level and selected, the window opened (its rows 2F, 1F, G.L. from the top), the
// ground level's check clicked off through the X server; then saved.
TEST(LevelsProgram, HidingTheLevelOfASelectedObjectLetsItGo) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const ProgramHome home("plenova-hide-level");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData& page) {
            doc.PlanBackColor = 0xFFFFFF;
            TwoLevels(page);
            for (int k = 0; k <= 2; ++k) page.Kai(k).ShowFlg = -1;
        }));
    const std::string window = "plenova::dialogs::DlgLevelLayer[表示レベル設定]";
    testing::LiveRun run(
        home, path,
        "wait 300\ntool Free\ntool SetMode_Box\n" + testing::ClickAt(0.30, 0.30) +
            testing::ClickAt(0.45, 0.45) + "counts\ntool SetMode_Mark\nwait 100\n" +
            testing::BandAt(0.2, 0.2, 0.55, 0.55) + "report\nstate tool:Text_SizeX\n" +
            "tool LevelLayer\nawait shown " + window + "\nwhere " + window +
            "/Flex 2 0 check\nawait selected 0\nstate tool:Text_SizeX\ntop " + window +
            " click Command1_1\ntool Save\nmark end\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: objects ZU=1 ").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
    std::smatch size = run.waitFor("plenova: state tool:Text_SizeX ([^\n]*)\n");
    ASSERT_FALSE(size.empty()) << run.err();
    const std::string sized = size[1];
    EXPECT_NE(sized.find_first_of("123456789"), std::string::npos) << "the box's width shows";
    ASSERT_FALSE(run.waitFor("plenova: shown " + testing::Literal(window) + " yes\n").empty())
        << run.err();
    testing::ClickReported(run, window + "/Flex 2 0 check");
    const std::smatch selected = run.waitFor("plenova: input selected=(\\d+) ");
    ASSERT_FALSE(selected.empty()) << run.err();
    EXPECT_EQ(selected[1], "0") << "the hidden box stays selected\n" << run.err();
    size = run.waitFor("plenova: state tool:Text_SizeX ([^\n]*)\n");
    ASSERT_FALSE(size.empty()) << run.err();
    EXPECT_NE(size[1], sized) << "the size band still shows the hidden box";
    // Saved by then (the run is ended when the test ends).
    ASSERT_FALSE(run.waitFor("plenova: mark end\n").empty()) << run.err();

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1);
    ASSERT_EQ(page.Zu(1).Kai(1), 0) << "drawn on the ground level";
    ASSERT_TRUE(page.Kai.contains(0));
    EXPECT_EQ(page.Kai(0).ShowFlg, 0) << "the ground level was hidden\n" << run.err();
    EXPECT_EQ(page.Zu(1).SelFlg, 0) << "saved marked as selected";
}

// The program ends when its main window closes, whatever tool windows are open: the display
// levels window, which leaves only through its own button, opened with its tool through the X
// server and left open, and the program closed through "終了" of the file menu, clicked at its
// pixels. The process ends by itself, and the next start is not refused as a second instance.
TEST(LevelsProgram, TheProgramEndsWithTheLevelsWindowOpen) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const ProgramHome home("plenova-levels-quit");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document&, document::PageData& page) { TwoLevels(page); }));
    const std::string window = "plenova::dialogs::DlgLevelLayer[表示レベル設定]";
    // The script's last line outlasts the test's wait for the end: the script's own end, which
    // closes the window, must not be what ends the program.
    testing::LiveRun run(home, path,
                         "wait 300\nwhere tool:LevelLayer\nawait shown " + window +
                             "\nwhere menu:mnuFile\nwhere menu:End\n"
                             "await closed frmMain 900000\nmark still running\n");
    ASSERT_TRUE(run.started());
    testing::ClickReported(run, "tool:LevelLayer");
    ASSERT_FALSE(run.waitFor("plenova: shown " + testing::Literal(window) + " yes\n").empty())
        << run.err();
    testing::ClickReported(run, "menu:mnuFile");
    testing::ClickReported(run, "menu:End");
    // Generous for a busy machine: the end comes at once after the close.
    run.finish(180000);
    EXPECT_EQ(run.exitCode(), 0) << "the program did not end after its main window closed\n"
                                 << run.err();

    const testing::ProgramResult again = home.runOn(path, "mark second start\n");
    ASSERT_TRUE(again.finished) << again.err;
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.err.find(shell::kMsgAlreadyRunning), std::string::npos) << again.err;
    EXPECT_NE(again.err.find("plenova: mark second start\n"), std::string::npos) << again.err;
}

}  // namespace
}  // namespace plenova::app
