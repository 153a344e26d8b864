// Drawing by clicks in the real program: a box, a polyline, a text, a crane and a scaffold are
// drawn with synthetic mouse events on the plan, the document is saved with the File menu's
// "Save", and a second run of the program opens the file and finds the same objects.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <regex>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"
#include "support/recording_mesh_sink.h"
#include "view3d/core/text_lists.h"
#include "view3d/models/figure_builder.h"

namespace plenova::app {
namespace {

using testing::ClickAt;

// Runs the program on the document with the script; returns its standard error.
std::string RunScript(const testing::ProgramHome& home, const std::string& path,
                      const std::string& script) {
    const testing::ProgramResult run = home.runOn(path, script);
    EXPECT_TRUE(run.finished) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.err;
}

TEST(CreationProgramTest, DrawsByClicksSavesAndReopensTheSameObjects) {
    const testing::ProgramHome home("plenova-create");
    const std::string path = (home.root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    std::string script = "wait 200\ntool Free\n";
    // A box.
    script += "tool SetMode_Box\n" + ClickAt(0.20, 0.20) + ClickAt(0.35, 0.35);
    // A polyline of three points, ended by a click on its last point.
    script += "tool SetMode_Lines\n" + ClickAt(0.45, 0.20) + ClickAt(0.60, 0.20) +
              ClickAt(0.60, 0.35) + ClickAt(0.60, 0.35);
    // A text.
    script += "tool SetMode_Text\nmodal set TextMoji 足場計画\nmodal click OK\n" +
              ClickAt(0.20, 0.50);
    // A rough-terrain crane: centre, body direction, boom direction.
    script += "tool SetMode_Machine\n" + ClickAt(0.50, 0.60) + "move 0.55 0.60\n" +
              ClickAt(0.60, 0.60) + "move 0.50 0.55\n" + ClickAt(0.50, 0.50);
    // A scaffold: the rubber band builds its run before the second click, which opens the
    // scaffold editor (its switch is on from the start); the editor's OK adds it.
    script += "tool SetMode_Ashiba\n" + ClickAt(0.20, 0.80) + "move 0.30 0.80\nwait 20\n" +
              "move 0.45 0.80\nwait 20\nmodal click Command2_1\n" + ClickAt(0.45, 0.80);
    script += "counts\ntool Save\nwait 300\n";
    const std::string first = RunScript(home, path, script);
    EXPECT_NE(first.find("plenova: objects ZU=3 MC=1 AS=1 KK=0 GT=0"), std::string::npos) << first;

    // Another run of the program finds them in the saved file.
    const std::string second = RunScript(home, path, "wait 200\ncounts\n");
    EXPECT_NE(second.find("plenova: objects ZU=3 MC=1 AS=1 KK=0 GT=0"), std::string::npos)
        << second;

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 3);
    const document::ZukeiData& box = page.Zu(1);
    EXPECT_EQ(box.Syu, document::ZukeiData::SyuBox);
    EXPECT_GT(box.Size3D(1), 1000);
    EXPECT_LT(box.X(1), box.X(2));
    EXPECT_GT(box.Y(1), box.Y(3));
    const document::ZukeiData& poly = page.Zu(2);
    EXPECT_EQ(poly.Syu, document::ZukeiData::SyuPolyline);
    EXPECT_EQ(poly.PointNum, 3);
    EXPECT_FLOAT_EQ(poly.Y(1), poly.Y(2));
    const document::ZukeiData& text = page.Zu(3);
    EXPECT_EQ(text.Syu, document::ZukeiData::SyuText);
    EXPECT_EQ(text.Name, "足場計画");
    ASSERT_EQ(page.McCount, 1);
    EXPECT_EQ(page.Mc(1).Syubetsu, 3);
    EXPECT_FLOAT_EQ(page.Mc(1).Angle2, 0);   // body due east
    EXPECT_FLOAT_EQ(page.Mc(1).Angle3, 90);  // boom due north
    ASSERT_EQ(page.AsCount, 1);
    EXPECT_GT(page.As(1).PointNum, 0);
    EXPECT_FLOAT_EQ(page.As(1).TatePitch, 1800);
    EXPECT_EQ(page.ObjCount, 5);
}

// A dimension line drawn in the program carries the size of its value text (as the plan draws
// it) into the saved file, and its 3D label gets characters of that width.
TEST(CreationProgramTest, ADrawnDimensionLineKeepsItsValueTextSizeAndItsThreeDimensionalLabel) {
    const testing::ProgramHome home("plenova-dimension");
    const std::string path = (home.root / "dimension.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    // "寸法表示" on, then a line of two clicks; saved.
    const std::string script = "wait 200\ntool Free\ntool SetMode_Line\ntool Set_ShowSunpou\n" +
                               ClickAt(0.30, 0.40) + ClickAt(0.70, 0.40) +
                               "counts\ntool Save\nwait 300\n";
    const std::string err = RunScript(home, path, script);
    EXPECT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    ASSERT_EQ(doc.DocPages(1).ZuCount, 1);
    const document::ZukeiData& dim = doc.DocPages(1).Zu(1);
    ASSERT_EQ(dim.Syu, document::ZukeiData::SyuDimension);
    EXPECT_GT(dim.TextW, 0) << err;
    EXPECT_GT(dim.TextH, 0) << err;
    // The value text is a few characters: wider than high, not absurdly so.
    EXPECT_GT(dim.TextW, dim.TextH);
    EXPECT_LT(dim.TextW, 30 * dim.TextH);

    // Its 3D label: each character TextW / MaxWidth wide.
    int32_t lists = 0;
    const view3d::models::TextListRec texts = view3d::core::MakeTextRecord(
        view3d::core::FigureText3D(dim), dim.FontName,
        [&lists](const std::string&, const std::string&) { return ++lists; });
    plenova::testing::RecordingMeshSink sink;
    view3d::models::GL_DrawFigure(sink, dim, texts, true, false);
    ASSERT_EQ(sink.textLists().size(), 1u);
    const auto along = sink.textLists()[0].transform.transformDirection({1, 0, 0});
    EXPECT_NEAR(geometry::Length(along), dim.TextW / texts.MaxLen, 0.01);
    EXPECT_GT(geometry::Length(along), 0);

    // Another run reads it and saves it again: the sizes stay.
    const std::string again = RunScript(home, path, "wait 200\ntool Save\nwait 300\n");
    document::Document reread;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, reread, {}).ok());
    EXPECT_FLOAT_EQ(reread.DocPages(1).Zu(1).TextW, dim.TextW) << again;
    EXPECT_FLOAT_EQ(reread.DocPages(1).Zu(1).TextH, dim.TextH);
}

// The polyline's preview on the plan is the band the figure will be: as wide as the line width
// chosen ("極太"), filled with the fill colour and outlined in the line colour, not a thick line
// of the line colour.
TEST(CreationProgramTest, PolylinePreviewShowsTheFilledBandOfTheFigure) {
    const testing::ProgramHome home("plenova-polyline-preview");
    const std::string path = (home.root / "preview.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    const std::string shown = (home.root / "preview.png").string();
    const std::string script = "wait 200\ntool Free\ntool SetMode_Lines\ntool PenWidth5\n" +
                               ClickAt(0.25, 0.50) + ClickAt(0.55, 0.50) +
                               "move 0.55 0.20\nwait 100\ndefaults\ntop frmMain/Plan grab " +
                               shown + "\n";
    const std::string err = RunScript(home, path, script);
    int line = -1, fill = -1, style = -1;
    const std::size_t at = err.find("plenova: defaults ");
    ASSERT_NE(at, std::string::npos) << err;
    ASSERT_EQ(std::sscanf(err.c_str() + at, "plenova: defaults line=%d fill=%d style=%d", &line,
                          &fill, &style),
              3)
        << err;
    ASSERT_EQ(style, 0) << err;  // a solid fill
    ASSERT_NE(line, fill);
    auto rgb = [](int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };

    QImage grab(QString::fromStdString(shown));
    ASSERT_FALSE(grab.isNull()) << err;
    // Across the first piece, halfway between its clicks: the fill inside, the line colour at
    // its two edges, the page around it.
    const int x = static_cast<int>(0.40 * grab.width());
    const int mid = static_cast<int>(0.50 * grab.height());
    ASSERT_EQ(grab.pixelColor(x, mid), rgb(fill)) << err;
    int top = mid, bottom = mid;
    while (top > 0 && grab.pixelColor(x, top - 1) == rgb(fill)) --top;
    while (bottom < grab.height() - 1 && grab.pixelColor(x, bottom + 1) == rgb(fill)) ++bottom;
    EXPECT_GT(bottom - top, 8);  // a band, not a line
    EXPECT_EQ(grab.pixelColor(x, top - 1), rgb(line));
    EXPECT_EQ(grab.pixelColor(x, bottom + 1), rgb(line));
    EXPECT_EQ(grab.pixelColor(x, top - 4), QColor(Qt::white));
    EXPECT_EQ(grab.pixelColor(x, bottom + 4), QColor(Qt::white));
}

// Enclosures and gates drawn by two clicks through the X server, the second a few pixels
// below and to the right of the first. Each pair is clicked once the tool has taken the first
// click, far from the last pair, the pointer moved away and back between the two. Clicks farther
// apart than the snap distance make the object, also where they are apart by less than it along
// each axis; clicks within it make nothing.
TEST(CreationProgramTest, TwoClicksAreTooCloseByTheirDistance) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-close-clicks");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));
    // Pixels apart along each axis, as a share of the snap distance in pixels (rounded down):
    // 0.8 of it along both axes is 1.13 of it along the diagonal.
    const struct Row {
        const char* tool;
        const char* kind;  // of the counts
        double apart;
        bool made;
    } rows[] = {
        {"SetMode_Karikakoi", "KK", 0.8, true},
        {"SetMode_Gate", "GT", 0.8, true},
        {"SetMode_Karikakoi", "KK", 0.5, false},
        {"SetMode_Gate", "GT", 0.5, false},
    };
    // Free input (no rounding onto the axes through the first click), then each pair in turn.
    std::string script =
        "wait 300\nwhere tool:Free\nawait state tool:Free = checked\nmapping\n"
        "where main/Plan\nclicks\n";
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const std::string tool = std::string("tool:") + rows[i].tool;
        script += "where " + tool + "\nawait state " + tool + " = checked\nmark row " +
                  std::to_string(i) + "\nawait clicks 1\n";
        // The second click ends the tool's input either way.
        script += "await clicks 0\ncounts\n";
    }
    script += "mark end\ntool Save\n";
    testing::LiveRun run(home, path, script);
    ASSERT_TRUE(run.started());
    testing::ClickReported(run, "tool:Free");
    ASSERT_FALSE(run.waitFor("plenova: state tool:Free checked\\n").empty()) << run.err();
    const std::smatch mapping = run.waitFor(
        "plenova: mapping (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) plan -?\\d+ -?\\d+ "
        "(\\d+) (\\d+)\\n");
    ASSERT_FALSE(mapping.empty()) << run.err();
    const double mmPerPixelX =
        std::fabs(std::stod(mapping[3]) - std::stod(mapping[1])) / std::stod(mapping[5]);
    const double mmPerPixelY =
        std::fabs(std::stod(mapping[4]) - std::stod(mapping[2])) / std::stod(mapping[6]);
    const std::smatch middle = run.waitFor("plenova: where main/Plan (-?\\d+) (-?\\d+)\\n");
    ASSERT_FALSE(middle.empty()) << run.err();
    const int cx = std::stoi(middle[1]), cy = std::stoi(middle[2]);
    const std::smatch snap = run.waitFor("plenova: clicks 0 snap ([\\d.]+)\\n");
    ASSERT_FALSE(snap.empty()) << run.err();
    const double snapPixels = std::stod(snap[1]) / mmPerPixelX;
    // The plan's pixels are square, and the snap distance some pixels wide.
    ASSERT_NEAR(mmPerPixelX, mmPerPixelY, mmPerPixelX * 0.01);
    ASSERT_GE(snapPixels, 3.0) << run.err();

    int counts[2] = {0, 0};  // enclosures, gates
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(std::string(r.tool) + " " + std::to_string(r.apart));
        const int apart = static_cast<int>(r.apart * snapPixels);
        const double distance = std::hypot(apart, apart);
        // What the row is meant to be: apart less than the snap distance along each axis, and
        // along the diagonal beyond it or within it.
        ASSERT_LE(apart, snapPixels);
        ASSERT_EQ(distance > snapPixels, r.made) << apart << " px apart, snap " << snapPixels;
        const std::string tool = std::string("tool:") + r.tool;
        testing::ClickReported(run, tool);
        ASSERT_FALSE(run.waitFor("plenova: state " + tool + " checked\\n").empty()) << run.err();
        ASSERT_FALSE(run.waitFor("plenova: mark row " + std::to_string(i) + "\\n").empty())
            << run.err();
        // Each pair in its own place: left or right, a row of the plan down.
        const int x = cx + (i % 2 == 0 ? -200 : 100), y = cy - 150 + 80 * static_cast<int>(i);
        ASSERT_TRUE(testing::XClick(x, y));
        ASSERT_FALSE(run.waitFor("plenova: clicks 1 snap [\\d.]+\\n").empty()) << run.err();
        // The pointer goes away and comes back, as the hand does between two clicks: the
        // second press is no double click, however soon it follows the first.
        ASSERT_TRUE(testing::XDoTool(
            {"mousemove", "--sync", QString::number(x + 60), QString::number(y + 40)}));
        ASSERT_TRUE(testing::XClick(x + apart, y + apart));
        ASSERT_FALSE(run.waitFor("plenova: clicks 0 snap [\\d.]+\\n").empty()) << run.err();
        int& count = counts[r.kind[0] == 'K' ? 0 : 1];
        if (r.made) ++count;
        const std::smatch objects = run.waitFor("plenova: objects ([^\\n]*)\\n");
        ASSERT_FALSE(objects.empty()) << run.err();
        const std::string want = std::string(r.kind) + "=" + std::to_string(count);
        EXPECT_NE((" " + objects[1].str() + " ").find(" " + want + " "), std::string::npos)
            << "wanted " << want << ", the counts: " << objects[1] << "\n"
            << run.err();
    }
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish();
    EXPECT_EQ(run.exitCode(), 0) << run.err();

    // Saved: the enclosure and the gate made, each from its first click to its second.
    const document::Document doc = testing::ReadDocument(path);
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.KkCount, 1);
    ASSERT_EQ(page.GtCount, 1);
    const int apart = static_cast<int>(0.8 * snapPixels);
    const document::KarikakoiData& k = page.Kk(1);
    EXPECT_NEAR(k.X[1] - k.X[0], apart * mmPerPixelX, 0.5 * mmPerPixelX);
    EXPECT_NEAR(k.Y[0] - k.Y[1], apart * mmPerPixelY, 0.5 * mmPerPixelY);  // down the screen
}

}  // namespace
}  // namespace plenova::app
