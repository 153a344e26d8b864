// The pen and the eraser in the real program: a freehand stroke is dragged on the plan with the
// pen tool, saved and read back as one pen figure; a second run of the program erases across
// it and saves the cut figure.

#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using document::ZukeiData;

// A left drag through the points (fractions of the plan), pressed at the first and released at
// the last.
std::string Drag(std::initializer_list<std::pair<double, double>> points) {
    std::string s;
    const auto first = *points.begin();
    s += "move " + std::to_string(first.first) + " " + std::to_string(first.second) + "\n";
    s += "press 1 " + std::to_string(first.first) + " " + std::to_string(first.second) + "\n";
    std::pair<double, double> last = first;
    for (const auto& p : points) {
        if (&p == points.begin()) continue;
        s += "move " + std::to_string(p.first) + " " + std::to_string(p.second) + "\nwait 20\n";
        last = p;
    }
    s += "release 1 " + std::to_string(last.first) + " " + std::to_string(last.second) + "\n";
    return s + "wait 300\n";
}

TEST(PenProgramTest, StrokeIsSavedAsAPenFigureAndTheEraserCutsIt) {
    const testing::ProgramHome home("plenova-pen");
    const std::string path = (home.root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    // A stroke from left to right across the middle of the plan.
    const std::string first = home.runChecked(
        path, "wait 200\ntool SetMode_Pen\nwait 100\n" +
                  Drag({{0.20, 0.50}, {0.30, 0.50}, {0.40, 0.52}, {0.50, 0.52}, {0.60, 0.50}}) +
                  "counts\nreport\ntool Save\nwait 300\n");
    EXPECT_NE(first.find("plenova: objects ZU=1 "), std::string::npos) << first;
    EXPECT_NE(first.find("plenova: input selected=1"), std::string::npos) << first;

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    {
        const document::PageData& page = doc.DocPages(1);
        ASSERT_EQ(page.ZuCount, 1);
        ASSERT_EQ(page.ObjCount, 1);
        const ZukeiData& pen = page.Zu(1);
        EXPECT_EQ(pen.Syu, ZukeiData::SyuPen);
        // The press point, the four movements and the release point.
        ASSERT_EQ(pen.PointNum, 6);
        EXPECT_LT(pen.X(1), pen.X(3));
        EXPECT_LT(pen.X(3), pen.X(6));
        EXPECT_FLOAT_EQ(pen.X(5), pen.X(6));
        for (int i = 1; i <= pen.PointNum; ++i) EXPECT_EQ(pen.Takasa(i), 0) << i;
        EXPECT_GT(pen.LineWidth, 0);
        EXPECT_EQ(pen.LineCr, pen.PaintCr);
    }

    // The eraser across the middle of the stroke.
    const std::string second = home.runChecked(
        path, "wait 200\ntool SetMode_Eraser\nwait 100\n" +
                  Drag({{0.45, 0.30}, {0.45, 0.40}, {0.45, 0.50}, {0.45, 0.60}, {0.45, 0.70}}) +
                  "counts\ntool Save\nwait 300\n");
    EXPECT_NE(second.find("plenova: objects ZU=1 "), std::string::npos) << second;
    document::Document erased;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, erased, {}).ok());
    const ZukeiData& cut = erased.DocPages(1).Zu(1);
    const ZukeiData& whole = doc.DocPages(1).Zu(1);
    // Both ends stay; a gap is cut where the eraser crossed.
    EXPECT_FLOAT_EQ(cut.X(1), whole.X(1));
    EXPECT_FLOAT_EQ(cut.X(cut.PointNum), whole.X(whole.PointNum));
    bool gap = false;
    for (int i = 1; i <= cut.PointNum; ++i) gap = gap || cut.Takasa(i) == 1;
    EXPECT_TRUE(gap) << second;
}

// A line drawn with its tool gets an H section in its dialog, B 300 and H 500; then the pen
// width "中" (400) is chosen for it from the pen width tool's list, and its dialog is opened
// again and confirmed untouched. The line, the tools and the list's entry are clicked through
// the X server. The pen width widens the line on the plan only: the saved line has the line
// width 400 and its section sizes as they were set, B 300 and H 500.
TEST(PenProgramTest, PenWidthOfALineLeavesItsSectionSize) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const struct Row {
        const char* shape;  // the dialog's shape button
        int16_t keijo;      // the line's section code it gives
    } rows[] = {
        {"OptionKeijyo_2", ZukeiData::ShapeHBeam},
        {"OptionKeijyo_3", ZukeiData::ShapeHBeamTurned},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shape);
        const testing::ProgramHome home("plenova-pen-width");
        const std::string path = (home.root / "site.ZVQ").string();
        ASSERT_TRUE(
            testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));
        const std::string script =
            std::string("wait 300\nwhere tool:Free\nawait state tool:Free = checked\n") +
            "where tool:SetMode_Line\nawait state tool:SetMode_Line = checked\n"
            "where main/Plan\nawait counts ZU=1\nreport\n"
            // The section, set in the dialog the level tool opens.
            "modal set " +
            r.shape + " x\nmodal set TextWidth 300\nmodal set TextThick 500\n" +
            "modal set TextTf 20\nmodal set TextTw 12\nmodal click OK\n" +
            "where tool:Level\nawait closed dlgLevel_Line 60000\n"
            // The pen width, from the list of the pen width tool.
            "where tool:PenWidth arrow\nwhere menu:PenWidth3\nawait checked PenWidth3 = action=1 "
            "button=none\n"
            // The dialog again, confirmed as it shows.
            "modal click OK\nwhere tool:Level\nawait closed dlgLevel_Line 60000\nreport\n"
            "mark end\ntool Save\n";
        testing::LiveRun run(home, path, script);
        ASSERT_TRUE(run.started());
        testing::ClickReported(run, "tool:Free");
        ASSERT_FALSE(run.waitFor("plenova: state tool:Free checked\\n").empty()) << run.err();
        testing::ClickReported(run, "tool:SetMode_Line");
        ASSERT_FALSE(run.waitFor("plenova: state tool:SetMode_Line checked\\n").empty())
            << run.err();
        const std::smatch middle = run.waitFor("plenova: where main/Plan (-?\\d+) (-?\\d+)\\n");
        ASSERT_FALSE(middle.empty()) << run.err();
        const int cx = std::stoi(middle[1]), cy = std::stoi(middle[2]);
        ASSERT_TRUE(testing::XClick(cx - 150, cy));
        ASSERT_TRUE(testing::XClick(cx + 150, cy));
        ASSERT_FALSE(run.waitFor("plenova: objects ZU=1 ").empty()) << run.err();
        ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
        testing::ClickReported(run, "tool:Level");
        ASSERT_FALSE(run.waitFor("plenova: closed dlgLevel_Line yes\\n").empty()) << run.err();
        testing::ClickReported(run, "tool:PenWidth arrow");
        testing::ClickReported(run, "menu:PenWidth3");
        ASSERT_FALSE(run.waitFor("plenova: checked PenWidth3 action=1 button=none\\n").empty())
            << run.err();
        testing::ClickReported(run, "tool:Level");
        ASSERT_FALSE(run.waitFor("plenova: closed dlgLevel_Line yes\\n").empty()) << run.err();
        ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
        ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
        run.finish();
        EXPECT_EQ(run.exitCode(), 0) << run.err();

        const document::Document doc = testing::ReadDocument(path);
        const document::PageData& page = doc.DocPages(1);
        ASSERT_EQ(page.ZuCount, 1);
        const ZukeiData& line = page.Zu(1);
        EXPECT_EQ(line.Syu, ZukeiData::SyuLine);
        EXPECT_EQ(line.Keijo3D, r.keijo) << run.err();
        EXPECT_FLOAT_EQ(line.LineWidth, 400) << run.err();
        ASSERT_TRUE(line.Size3D.contains(6));
        EXPECT_FLOAT_EQ(line.Size3D(1), 300) << run.err();
        EXPECT_FLOAT_EQ(line.Size3D(2), 500);
        EXPECT_FLOAT_EQ(line.Size2, 500);
        EXPECT_FLOAT_EQ(line.Size3D(5), 20);
        EXPECT_FLOAT_EQ(line.Size3D(6), 12);
    }
}

}  // namespace
}  // namespace plenova::app
