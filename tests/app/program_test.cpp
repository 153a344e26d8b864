// The real program, started as a separate process under the test's display (offscreen or the
// X server of xvfb-run), with every folder inside a temporary home. The program's test hook
// PLENOVA_TEST_GRAB makes it save the plan surface after the first paint and close.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "document/document.h"
#include "document/clip_file.h"
#include "document/document_file.h"
#include "export/dxf/dxf_test_support.h"
#include "platform/ini_file.h"
#include "platform/instance_lock.h"
#include "program_harness.h"
#include "support/page_objects.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
  protected:
    void Start(QProcess& p, const QStringList& args, const fs::path& grab) const {
        ASSERT_TRUE(h.start(p, args, grab));
    }
    // Runs the program on the document with the script and checks that it ended well; its
    // standard error.
    std::string RunScript(const std::string& path, const std::string& script) const {
        const testing::ProgramResult r = h.runOn(path, script);
        EXPECT_TRUE(r.finished) << r.err;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.err;
    }

    // A document of `pages` pages 40 × 30 m on a background of `back`; page 1 holds a box
    // filled with `fill` over its middle third (15 … 25 m across, 10 … 20 m up).
    std::string WriteDocument(int pages, int32_t back, int32_t fill = 0x0000FF) {
        document::Document doc = document::NewDocument(40000, 30000);
        doc.resizePages(static_cast<int16_t>(pages));
        for (int16_t p = 1; p <= pages; ++p)
            doc.DocPages(p) = document::MakeNewPage("P" + std::to_string(p), 40000, 30000);
        testing::AddFigure(doc.DocPages(1), testing::BoxFigure(15000, 10000, 25000, 20000, fill));
        doc.PlanBackColor = back;
        const std::string path = (root / "site plan.ZVQ").string();
        EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
        return path;
    }

    testing::ProgramHome h{"plenova-program"};
    const fs::path& root = h.root;
    const fs::path& home = h.home;
    const fs::path& runtime = h.runtime;
};

TEST_F(ProgramTest, OpensTheNamedDocumentPaintsItsPageAndKeepsSettings) {
    const std::string doc = WriteDocument(20, 0x3366CC);
    const fs::path grab = root / "grab.png";
    QProcess p;
    Start(p, {QString::fromStdString(doc)}, grab);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains("first page painted")) << err.toStdString();

    QImage image(QString::fromStdString(grab.string()));
    ASSERT_FALSE(image.isNull()) << err.toStdString();
    EXPECT_GT(image.width(), 100);
    // The box in the middle of the page, filled red (0x0000FF is R 255), and the page's
    // background colour outside it (0x3366CC: red CC, green 66, blue 33).
    const int w = image.width(), h = image.height();
    EXPECT_EQ(image.pixelColor(w / 2, h / 2), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(w / 2 + w / 10, h / 2 - h / 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(w / 10, h / 2), QColor(0xCC, 0x66, 0x33));
    EXPECT_EQ(image.pixelColor(w / 2, h - h / 10), QColor(0xCC, 0x66, 0x33));

    // The settings were written at close, with the document at the top of the recent files;
    // the run folder is gone.
    platform::IniFile ini;
    ASSERT_EQ(ini.load(home / ".config" / "plenova" / "ZVQ.INI"),
              platform::IniFile::LoadStatus::Ok);
    EXPECT_EQ(ini.value("Data", "DataFile1"), doc);
    EXPECT_EQ(ini.value("Color", "BackColor"), std::to_string(0x3366CC));
    int runFolders = 0;
    for (const auto& e : fs::directory_iterator(home / ".cache" / "plenova"))
        runFolders += e.is_directory() && e.path().filename().string().starts_with("run-");
    EXPECT_EQ(runFolders, 0);
}

// The width in pixels of the run of `color` through the middle of the image's row y; gaps of
// up to 3 pixels (the dotted diagonals of a selected box) do not end it.
int RunWidth(const QImage& image, int y, const QColor& color) {
    if (image.pixelColor(image.width() / 2, y) != color) return 0;
    auto edge = [&](int step) {
        int x = image.width() / 2, last = x;
        for (int gap = 0; gap <= 3 && x + step >= 0 && x + step < image.width();) {
            x += step;
            if (image.pixelColor(x, y) == color) {
                last = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        return last;
    };
    return edge(1) - edge(-1) + 1;
}

TEST_F(ProgramTest, ABandDragSelectsAndTheWheelZoomsInTheRealWindow) {
    // The middle box and a second one in the lower-left corner, outside the band.
    const std::string path = WriteDocument(1, 0xFFFFFF);
    {
        document::Document doc;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
        document::PageData& page = doc.DocPages(1);
        document::ZukeiData corner = page.Zu(1);
        for (int i = 1; i <= 4; ++i) {
            corner.X(i) = corner.X(i) - 14000;
            corner.Y(i) = corner.Y(i) - 9000;
        }
        corner.OutX = corner.X;
        corner.OutY = corner.Y;
        page.Zu.append(corner);
        page.ZuCount = 2;
        document::DrawOrderItem item;
        item.Kind = plenova::document::ObjectKind::Zukei;
        item.No = 2;
        page.ObjList.append(item);
        page.ObjCount = 2;
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    const fs::path before = root / "before.png", after = root / "after.png";
    const std::string err =
        RunScript(path, "tool SetMode_Mark\nwait 100\ngrab " + before.string() +
                            "\npress 1 0.2 0.2\nwait 50\nmove 0.4 0.4\nwait 20\nmove 0.8 0.8\n"
                            "release 1 0.8 0.8\nwait 400\n"
                            "move 0.5 0.5\nwheel 120 0.5 0.5\nwait 400\n"
                            "report\ngrab " +
                            after.string() + "\n");
    // The band took the middle box alone; one notch away from the user is 125 %.
    EXPECT_NE(err.find("plenova: input selected=1 zoom=125.00"), std::string::npos) << err;

    QImage a(QString::fromStdString(before.string())), b(QString::fromStdString(after.string()));
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    // The middle box, painted again at the new zoom about the surface's centre: a quarter
    // wider. Measured on a row below the box's middle, away from the selection's grips (the
    // size band that came with the selection took a row from the plan's top: the box stayed
    // where it was on the screen, higher on the smaller plan).
    const QColor red(255, 0, 0);
    auto rowBelowMiddle = [&](const QImage& image) {
        const int x = image.width() / 2 + image.width() / 40;
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == red) {
                if (top < 0) top = y;
                bottom = y;
            }
        return top < 0 ? image.height() / 2 : top + (bottom - top) * 3 / 5;
    };
    const int w0 = RunWidth(a, rowBelowMiddle(a), red), w1 = RunWidth(b, rowBelowMiddle(b), red);
    ASSERT_GT(w0, 50);
    EXPECT_NEAR(w1, w0 * 1.25, 4) << w0 << " → " << w1;
}

TEST_F(ProgramTest, ASecondInstanceEndsWithItsMessage) {
    const std::string doc = WriteDocument(1, 0);
    QProcess first;
    Start(first, {QString::fromStdString(doc)}, root / "first.png");
    // Wait until the first instance holds its lock.
    const fs::path lockFile = runtime / "plenova" / "instance.lock";
    bool held = false;
    for (int i = 0; i < 200 && !held; ++i) {
        platform::FileLock probe;
        if (fs::exists(lockFile) && probe.tryAcquire(lockFile) == platform::FileLock::Result::Busy)
            held = true;
        else
            first.waitForFinished(20);
    }
    ASSERT_TRUE(held);

    QProcess second;
    Start(second, {QString::fromStdString(doc)}, root / "second.png");
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromUtf8(second.readAllStandardError()).contains("既に起動されています。"));
    EXPECT_FALSE(fs::exists(root / "second.png"));

    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(fs::exists(root / "first.png"));
}

// A named file that does not exist, and a command line of blanks (which names a file of that
// name), end the program with the message before anything is shown.
TEST_F(ProgramTest, AMissingNamedFileEndsBeforeAnythingIsShown) {
    for (const QString& arg :
         {QString::fromStdString((root / "missing.ZVQ").string()), QStringLiteral("   ")}) {
        SCOPED_TRACE(arg.toStdString());
        QProcess p;
        Start(p, {arg}, root / "grab.png");
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(
            QString::fromUtf8(p.readAllStandardError()).contains("指定フォルダが読み込めません。"));
        EXPECT_FALSE(fs::exists(root / "grab.png"));
        // Nothing was written: not even the program's folders were made.
        for (const char* folder : {".config/plenova", ".local/share/plenova", ".cache/plenova"})
            EXPECT_FALSE(fs::exists(home / folder)) << folder;
    }
}

TEST_F(ProgramTest, DraggingMovesAndCtrlDraggingCopiesTheSelectionInTheRealWindow) {
    const std::string path = WriteDocument(1, 0xFFFFFF);
    const std::string err =
        RunScript(path,
                  "tool SetMode_Mark\nwait 100\n"
                  // A click selects the box; a drag of its body moves it to the right.
                  "move 0.5 0.5\npress 1 0.5 0.5\nrelease 1 0.5 0.5\nwait 300\n"
                  "move 0.5 0.5\nwait 50\npress 1 0.5 0.5\nwait 800\nmove 0.55 0.5\nwait 20\n"
                  "move 0.6 0.5\nrelease 1 0.6 0.5\nwait 300\nreport\n"
                  // Ctrl held: a copy dragged downwards; undone and redone.
                  "move 0.6 0.5\nwait 50\npress 1 0.6 0.5 ctrl\nwait 800\nmove 0.6 0.6 ctrl\n"
                  "wait 20\nmove 0.6 0.7 ctrl\nrelease 1 0.6 0.7 ctrl\nwait 300\n"
                  "report\ntool Undo\nwait 100\nreport\ntool Redo\nwait 100\nreport\n"
                  "tool Save\nwait 300\nreport\n");
    if (HasFailure()) return;

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 2) << err;
    ASSERT_EQ(page.ObjCount, 2);
    const auto& moved = page.Zu(1);
    const auto& copy = page.Zu(2);
    // The original went right along X only; the copy sits below it, X unchanged.
    EXPECT_GT(moved.X(1), 15000 + 1000);
    EXPECT_FLOAT_EQ(moved.Y(1), 10000);
    EXPECT_FLOAT_EQ(moved.X(2) - moved.X(1), 10000);
    EXPECT_FLOAT_EQ(copy.X(1), moved.X(1));
    EXPECT_LT(copy.Y(1), 10000 - 1000);
    EXPECT_FLOAT_EQ(copy.Y(3) - copy.Y(1), 10000);
}

TEST_F(ProgramTest, ACopyInOneRunIsPastedInPlaceIntoAnotherDocumentByTheNextRun) {
    // The first run copies the box of one document; the next run pastes it into another,
    // empty document through the clip file, and saves.
    const std::string first = WriteDocument(1, 0xFFFFFF);
    const std::string second = (root / "other.ZVQ").string();
    {
        document::Document doc;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", first, doc, {}).ok());
        document::PageData& page = doc.DocPages(1);
        page.ObjCount = 0;
        page.ObjList.erase();
        page.ZuCount = 0;
        page.Zu.erase();
        ASSERT_TRUE(document::DataFile_ReadWrite("O", second, doc, {}).ok());
    }
    RunScript(first,
              "tool SetMode_Mark\nwait 100\nmove 0.5 0.5\npress 1 0.5 0.5\nrelease 1 0.5 0.5\n"
              "wait 300\ntool Copy\nwait 100\nreport\n");
    RunScript(second, "tool Paste\nwait 200\ntool Save\nwait 300\nreport\n");

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", second, doc, {}).ok());
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1);
    ASSERT_EQ(page.ObjCount, 1);
    EXPECT_FLOAT_EQ(page.Zu(1).X(1), 15000);  // in place
    EXPECT_FLOAT_EQ(page.Zu(1).Y(3), 20000);
    EXPECT_EQ(page.ObjList(1).Kind, plenova::document::ObjectKind::Zukei);
}

// A crawler crane copied from a document whose catalogue lists its model first, pasted by a
// later run into a document whose catalogue lists another model first and the copied one
// second. The later run reads only the clip file, which holds the layout's bytes and no model
// names: the crane keeps its stored index. (Within the copying run the crane is found by name:
// ClipFileTest.ACopyPastedIntoAnotherDocumentFindsItsModelsByName.)
TEST_F(ProgramTest, ACraneCopiedByAnotherRunIsPastedWithItsStoredIndex) {
    const document::Catalogues& catalogue = exports::dxf::testing::ProgramCatalogues();
    ASSERT_GE(catalogue.KCraneNum, 2);
    const std::string source = (root / "crane.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
        doc.Catalogue = catalogue;
        document::MachineData crane;
        crane.Syubetsu = document::MachineData::SyubetsuCrawler;
        crane.Kisyu = 1;
        crane.X1 = 20000, crane.Y1 = 15000;
        crane.X2 = 21000, crane.Y2 = 15000;
        crane.X3 = 21000, crane.Y3 = 16000;
        plenova::testing::AddObject(doc.DocPages(1), crane);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", source, doc, {}).ok());
    }
    // The pasting documents: crawler 2 of the source in front of the source's list.
    auto emptyWithShiftedList = [&](const std::string& name) {
        document::Document doc = document::NewDocument(40000, 30000);
        doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
        doc.Catalogue = catalogue;
        doc.Catalogue.KCraneList.redim(1, catalogue.KCraneNum + 1);
        doc.Catalogue.KCraneList(1) = catalogue.KCraneList(2);
        for (int i = 1; i <= catalogue.KCraneNum; ++i)
            doc.Catalogue.KCraneList(i + 1) = catalogue.KCraneList(i);
        doc.Catalogue.KCraneNum = static_cast<int16_t>(catalogue.KCraneNum + 1);
        const std::string path = (root / name).string();
        EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
        return path;
    };
    const std::string nextRun = emptyWithShiftedList("nextrun.ZVQ");

    // Band selection of the whole view and copy; the next run pastes.
    const std::string err = RunScript(
        source, "tool SetMode_Mark\nwait 100\nmove 0.02 0.02\npress 1 0.02 0.02\n"
                "move 0.5 0.5\nwait 20\nmove 0.98 0.98\nrelease 1 0.98 0.98\nwait 300\n"
                "tool Copy\nwait 100\nreport\n");
    RunScript(nextRun, "tool Paste\nwait 200\ntool Save\nwait 300\n");

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", nextRun, doc, {}).ok());
    ASSERT_EQ(doc.DocPages(1).McCount, 1) << err;
    EXPECT_EQ(doc.DocPages(1).Mc(1).Kisyu, 1);  // the stored index, not the model's 2

    // The clip file: no list of names behind the set.
    std::optional<fs::path> clip;
    for (const auto& e : fs::recursive_directory_iterator(home))
        if (e.path().filename() == document::ClipFileName) clip = e.path();
    ASSERT_TRUE(clip);
    std::ifstream in(*clip, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("PlenovaModelNames"), std::string::npos);
    EXPECT_NE(bytes.find("Kestrova3D_PN"), std::string::npos);
}

TEST_F(ProgramTest, TheRotationToolTheEraserAndTheFlipChangeTheSavedDocument) {
    // The middle box and a pen stroke across the lower part of the page.
    const std::string path = WriteDocument(1, 0xFFFFFF);
    {
        document::Document doc;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
        document::PageData& page = doc.DocPages(1);
        document::ZukeiData pen;
        pen.Syu = document::ZukeiData::SyuPen;
        pen.PointNum = 2;
        pen.X.redim(1, 2);
        pen.Y.redim(1, 2);
        pen.Takasa.redim(1, 2);
        pen.X(1) = 5000;
        pen.X(2) = 35000;
        pen.Y(1) = pen.Y(2) = 5000;
        pen.LineWidth = 1;
        pen.Kai.redim(1, 2);
        pen.Lvl.redim(1, 2);
        page.Zu.append(pen);
        page.ZuCount = 2;
        document::DrawOrderItem item;
        item.Kind = plenova::document::ObjectKind::Zukei;
        item.No = 2;
        page.ObjList.append(item);
        document::GateData gate;
        gate.X = {2000, 7000};
        gate.Y = {28000, 28000};
        page.Gt.append(gate);
        page.GtCount = 1;
        item.Kind = plenova::document::ObjectKind::Gate;
        item.No = 1;
        page.ObjList.append(item);
        page.ObjCount = 3;
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    const std::string err =
        RunScript(path,
                  "tool SetMode_Kaiten90\nwait 100\n"
                  "move 0.5 0.5\npress 1 0.5 0.5\nrelease 1 0.5 0.5\nwait 300\n"
                  "tool SetMode_Eraser\nwait 100\nmove 0.5 0.7\npress 1 0.5 0.7\n"
                  "move 0.5 0.8\nmove 0.5 0.9\nmove 0.5 0.98\nrelease 1 0.5 0.98\nwait 300\n"
                  // Everything selected by a band, then flipped: only the gate changes.
                  "tool SetMode_Mark\nwait 100\npress 1 0.01 0.01\nwait 50\nmove 0.5 0.5\n"
                  "wait 20\nmove 0.99 0.99\nrelease 1 0.99 0.99\nwait 400\ntool Hanten\nwait 100\n"
                  "tool Save\nwait 300\nreport\n");
    if (HasFailure()) return;

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 2) << err;
    // The box turned a quarter about the clicked point: its first edge now runs along Y.
    const auto& box = page.Zu(1);
    EXPECT_NEAR(box.X(1), box.X(2), 1);
    EXPECT_NEAR(std::fabs(box.Y(2) - box.Y(1)), 10000, 1);
    // The pen has a gap where the eraser crossed it, and its ends stay.
    const auto& pen = page.Zu(2);
    ASSERT_GE(pen.PointNum, 4);
    EXPECT_FLOAT_EQ(pen.X(1), 5000);
    EXPECT_FLOAT_EQ(pen.X(pen.PointNum), 35000);
    bool gap = false;
    for (int i = 1; i <= pen.PointNum; ++i) gap = gap || pen.Takasa(i) == 1;
    EXPECT_TRUE(gap);
    // The flip reversed the gate.
    ASSERT_EQ(page.GtCount, 1);
    EXPECT_FLOAT_EQ(page.Gt(1).X[0], 7000);
    EXPECT_FLOAT_EQ(page.Gt(1).X[1], 2000);
    EXPECT_NE(err.find("plenova: input selected=3"), std::string::npos) << err;
}

}  // namespace
}  // namespace plenova::app
