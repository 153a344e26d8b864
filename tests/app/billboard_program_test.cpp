// Billboards and registered objects in the real program. The program runs from an installed
// layout whose picture library holds one picture file; the billboard tool's click opens the
// picture list on the library, the file is taken into the document, the settings dialog is
// confirmed, the document is saved with the File menu's "Save", and the saved file holds the
// picture and a billboard pointing at it. A drawn box is registered in the object registration
// list and read back from it onto the page. Through the X server: a long picture list is
// scrolled to its last entry by its bar, the wheel and the keys, and the settings' boxes refuse
// values out of range with their error message.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "document/clip_file.h"
#include "document/document.h"
#include "document/document_file.h"
#include "plan/input/presets.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::ClickAt;
using testing::ClickReported;
using testing::InstallWithOnePicture;
using testing::LiveRun;
using testing::OnX;
using testing::ProgramHome;
using testing::XDoTool;

// A new document of one empty page 40 × 30 m at `path`.
void WriteEmptyDocument(const std::string& path) {
    document::Document doc = document::NewDocument(40000, 30000);
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
}

// Runs the installed program on `path` with the script already written; its standard error.
std::string RunInstalled(const ProgramHome& run, const fs::path& program,
                         const std::string& path) {
    QProcess p;
    p.setProcessEnvironment(run.environment(run.grabPath(), run.scriptPath()));
    p.start(QString::fromStdString(program.string()), {QString::fromStdString(path)});
    EXPECT_TRUE(p.waitForStarted(10000));
    const bool finished = p.waitForFinished(120000);
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
    EXPECT_TRUE(finished) << err;
    EXPECT_EQ(p.exitCode(), 0) << err;
    return err;
}

TEST(BillboardProgram, APictureFromTheLibraryBecomesABillboardThatIsSaved) {
    ProgramHome run("plenova-billboard");
    const fs::path program = InstallWithOnePicture(run);
    const std::string path = (run.root / "site.ZVQ").string();
    WriteEmptyDocument(path);

    // The click opens the picture list on the library's first folder, whose first file is
    // chosen; OK takes it, then the settings dialog is confirmed.
    std::ofstream(run.scriptPath())
        << "wait 200\ntool SetMode_BillBord\n"
           "modal click Command1_0\nmodal click Command1_0\n"
        << ClickAt(0.5, 0.5) << "wait 600\ncounts\ntool Save\nwait 300\n";
    const std::string err = RunInstalled(run, program, path);
    EXPECT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    ASSERT_EQ(doc.TextureNum, 1);
    const document::TextureData& t = doc.TextureList(1);
    EXPECT_EQ(t.GazouName, "桜_白(5000)");
    EXPECT_EQ(t.ToukaColor, 0xFFFFFF);
    EXPECT_EQ(t.Style, 1);
    EXPECT_GT(t.GazouData.size(), 60u * 120u);
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1);
    const document::ZukeiData& b = page.Zu(1);
    EXPECT_EQ(b.Syu, 10);
    EXPECT_EQ(b.GazouNo, 1);
    EXPECT_EQ(b.TextureStyle, 1);
    // A new billboard stands 1600 mm high, its width in the picture's proportions.
    EXPECT_FLOAT_EQ(b.Takasa(2) - b.Takasa(1), 1600);
    EXPECT_FLOAT_EQ(2 * b.Size3D(1), 800);
    EXPECT_EQ(b.ToukaColor, 0xFFFFFF);
}

// A fill colour chosen in the settings dialog of a new billboard becomes the fill default: the
// fill colour tool shows it (whichever colour tool is current), and the billboard has it.
TEST(BillboardProgram, AFillChosenForANewBillboardShowsOnTheFillTool) {
    ProgramHome run("plenova-billboard-fill");
    const fs::path program = InstallWithOnePicture(run);
    const std::string path = (run.root / "site.ZVQ").string();
    WriteEmptyDocument(path);
    std::ofstream(run.scriptPath())
        << "wait 200\ntool SetMode_BillBord\n"
           "modal click Command1_0\n"
           "modal click Push_0\nmodal set Swatch31\nmodal click OK\n"
           "modal click Command1_0\n"
        << ClickAt(0.5, 0.5) << "wait 600\npixel FillColor 3 14\ntool Save\nwait 300\n";
    const std::string err = RunInstalled(run, program, path);
    const int32_t fill = *shell::PaletteColor("Color32");
    const std::string bar = "plenova: pixel FillColor 3 14 = " + std::to_string(fill & 0xFF) +
                            " " + std::to_string((fill >> 8) & 0xFF) + " " +
                            std::to_string((fill >> 16) & 0xFF);
    EXPECT_NE(err.find(bar), std::string::npos) << bar << "\n" << err;
    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    ASSERT_EQ(doc.DocPages(1).ZuCount, 1) << err;
    EXPECT_EQ(doc.DocPages(1).Zu(1).PaintCr, fill);
}

// Picture i of a set: 48 × 32 pixels of a colour of its own.
QImage SetPicture(int i) {
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
    return picture;
}

// A document of one page whose `count` pictures each stand on a billboard of their own (a
// picture in use stays in the list when the list opens).
void WriteDocumentWithPictures(const std::string& path, int count) {
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [count](document::Document& doc, document::PageData& page) {
            if (count == 0) return;
            doc.TextureList.redim(1, count);
            doc.TextureNum = static_cast<int16_t>(count);
            for (int i = 1; i <= count; ++i) {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                SetPicture(i).save(&buffer, "BMP");
                document::TextureData& t = doc.TextureList(i);
                t.GazouName = "p" + std::to_string(i);
                t.FilePath = t.GazouName + ".bmp";
                t.GazouData.redim(1, static_cast<int32_t>(bytes.size()));
                std::copy(bytes.begin(), bytes.end(), t.GazouData.elements().begin());
                t.ToukaColor = -99;
                const float x = 2000.f + 1400.f * static_cast<float>(i % 20);
                const float y = 5000.f + 5000.f * static_cast<float>(i / 20);
                document::ZukeiData b =
                    testing::BillboardFigure(x, x + 1000, y, 500, static_cast<int16_t>(i));
                b.Lvl(2) = 1600;
                testing::AddFigure(page, b);
            }
        }));
}

// The picture list opened by the billboard tool's click on the plan shows every entry of a
// long list through its scroll bar, the mouse wheel over the pane and the bar's keys, and no
// bar where every entry fits: on the file tab (13 files, also after another folder is clicked
// in the tree) and on the picture tab (25 pictures; 14, which fit). Clicks, wheel turns and
// keys go through the X server; the pane's cells and the bar are read from the dialog.
TEST(BillboardProgram, EveryEntryOfThePictureListIsReachedAndNoBarShowsWhereAllFit) {
    if (!OnX()) GTEST_SKIP() << "scrolls through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
    struct Case {
        const char* what;
        int pictures;              // in the document
        std::vector<int> folders;  // the files of the library folders "a", "b", … (before 樹木)
        bool pictureTab;
        bool changeFolder;  // the tree's second folder is clicked
        int entries;        // what the pane lists then
        bool fit;           // all entries fit in the pane as the dialog opens
    };
    const Case cases[] = {
        {"13 files on the file tab", 0, {13}, false, false, 13, false},
        {"25 pictures on the picture tab", 25, {}, true, false, 25, false},
        {"14 pictures on the picture tab", 14, {}, true, false, 14, true},
        {"13 files after a folder change", 0, {2, 13}, false, true, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramHome home("plenova-picture-list");
        home.setProgram(InstallWithOnePicture(home));
        const fs::path library = home.root / "share" / "plenova" / "ビルボード画像";
        for (std::size_t f = 0; f < c.folders.size(); ++f) {
            const fs::path folder = library / std::string(1, static_cast<char>('a' + f));
            fs::create_directories(folder);
            for (int i = 1; i <= c.folders[f]; ++i) {
                const std::string name = "file" + std::to_string(100 + i).substr(1) + ".bmp";
                ASSERT_TRUE(
                    SetPicture(i).save(QString::fromStdString((folder / name).string()), "BMP"));
            }
        }
        const std::string path = (home.root / "site.ZVQ").string();
        WriteDocumentWithPictures(path, c.pictures);

        const std::string pane = c.pictureTab ? "Pic1" : "Pic";
        const std::string bar = c.pictureTab ? "VScroll2" : "VScroll1";
        const std::string n = std::to_string(c.entries);
        const std::string last = "-" + n + " of " + n + " ";
        const std::string top = "entries 1-";
        std::string script = "wait 200\ntool SetMode_BillBord\n";
        if (c.pictureTab) script += "modal where qt_tabwidget_tabbar 0\nmodal until SSTab1 0\n";
        if (c.changeFolder)
            script += "modal until Pic of " + std::to_string(c.folders[0]) +
                      " in\nmodal where TreeView1 1\n";
        script += "modal until " + pane + " of " + n + " in\nmodal state " + bar + "\n";
        if (!c.fit) {
            // The bar's down arrow; its keys (the bar taken by a click on its thumb: Home, then
            // Down); the wheel over the pane (after Home).
            // Each way a step at a time: the pane's state is reported after each step.
            script += "modal where " + bar + " down\nmodal follow " + pane + " " + last + "\n";
            script += "modal where " + bar + " thumb\nmodal until " + pane + " " + top + "\n";
            script += "modal follow " + pane + " " + last + "\n";
            script += "modal until " + pane + " " + top + "\nmodal where " + pane + "\n";
            script += "modal follow " + pane + " " + last + "\n";
        }
        script += "modal click Command1_1\n" + ClickAt(0.5, 0.5) + "wait 300\n";
        LiveRun run(home, path, script);
        ASSERT_TRUE(run.started());

        if (c.pictureTab) ClickReported(run, "qt_tabwidget_tabbar 0");
        if (c.changeFolder) ClickReported(run, "TreeView1 1");
        // The pane as it lists the entries: its columns and rows, and the bar.
        const std::string paneRe =
            "plenova: state " + pane + " entries (\\S+) of (\\d+) in (\\d+)x(\\d+)\\n";
        std::smatch m = run.waitFor(paneRe);
        ASSERT_FALSE(m.empty()) << run.err();
        ASSERT_EQ(std::stoi(m[2]), c.entries) << run.err();
        const int cells = std::stoi(m[3]) * std::stoi(m[4]);
        const std::string listed = m[0];
        m = run.waitFor("plenova: state " + bar + " (\\d+) (\\d+)\\.\\.(\\d+) (\\S+)\\n");
        ASSERT_FALSE(m.empty()) << run.err();
        const std::string barState = m[0];
        if (c.fit) {
            // The case as the list shows it: every entry has its cell.
            ASSERT_GE(cells, c.entries) << listed;
            EXPECT_NE(listed.find(top + n + " of " + n), std::string::npos) << listed;
            EXPECT_EQ(std::string(m[4]), "hidden") << "a bar where all fit: " << barState;
            run.finish();
            continue;
        }
        ASSERT_LT(cells, c.entries) << listed;
        EXPECT_EQ(std::string(m[4]), "shown") << barState << listed;
        // Each way down a step at a time, from the state `from`: a step (a click, a key, a wheel
        // notch through the X server) once the state after the one before has come, until the
        // last entry shows; each step must move the pane, and the entries are a generous bound
        // of the steps (each shows one more at least). The program writes the state as it
        // starts to follow the pane (once, the same as `from` unless the first step has
        // already moved it), then after each change.
        const auto reached = [&](const std::string& how, std::string from,
                                 const std::function<bool()>& step) {
            bool echoed = false;
            for (int i = 1; i <= c.entries + 5; ++i) {
                if (!step()) {
                    ADD_FAILURE() << how << ": xdotool failed";
                    return false;
                }
                std::smatch s = run.waitFor(paneRe);
                if (!s.empty() && s[0] == from && !echoed && i == 1) {
                    echoed = true;
                    s = run.waitFor(paneRe);
                }
                if (s.empty()) {
                    ADD_FAILURE() << how << ": no state after step " << i << "\n" << run.err();
                    return false;
                }
                if (s[0] == from) {
                    ADD_FAILURE() << how << ": step " << i << " did not move the pane: " << s[0];
                    return false;
                }
                from = s[0];
                if (from.find(last) != std::string::npos) return true;
            }
            ADD_FAILURE() << how << " does not reach entry " << n << " in " << c.entries + 5
                          << " steps: " << from << barState << listed;
            return false;
        };
        const auto reportedPoint = [&](const std::string& name) {
            const std::smatch w =
                run.waitFor("plenova: where " + testing::Literal(name) + " (-?\\d+) (-?\\d+)\\n");
            EXPECT_FALSE(w.empty()) << name << "\n" << run.err();
            return w.empty()
                       ? QStringList{}
                       : QStringList{QString::fromStdString(w[1]), QString::fromStdString(w[2])};
        };
        // The bar's down arrow clicked until the end.
        QStringList at = reportedPoint(bar + " down");
        ASSERT_EQ(at.size(), 2);
        ASSERT_TRUE(XDoTool({"mousemove", "--sync", at[0], at[1]}));
        if (!reached("the bar's arrow", listed, [] { return XDoTool({"click", "1"}); })) continue;
        // Its keys: a click on the thumb takes the bar; Home goes back, Down steps to the end.
        ClickReported(run, bar + " thumb");
        ASSERT_TRUE(XDoTool({"key", "Home"}));
        m = run.waitFor(paneRe);
        ASSERT_FALSE(m.empty()) << run.err();
        EXPECT_NE(std::string(m[0]).find(top), std::string::npos) << "Home: " << m[0];
        if (!reached("the keys", m[0], [] { return XDoTool({"key", "Down"}); })) continue;
        // The wheel over the pane, from the top.
        ASSERT_TRUE(XDoTool({"key", "Home"}));
        m = run.waitFor(paneRe);
        ASSERT_FALSE(m.empty()) << run.err();
        EXPECT_NE(std::string(m[0]).find(top), std::string::npos) << "Home: " << m[0];
        const std::string atTop = m[0];
        at = reportedPoint(pane);
        ASSERT_EQ(at.size(), 2);
        ASSERT_TRUE(XDoTool({"mousemove", "--sync", at[0], at[1]}));
        reached("the wheel", atTop, [] { return XDoTool({"click", "5"}); });
        run.finish();
    }
}

// The settings dialog refuses a width and a level offset out of range with its message, which
// carries the error icon; the box keeps the keys, and the value typed then is taken. The values
// are typed through the X server into the boxes as they show.
TEST(BillboardProgram, RangeMessagesCarryTheErrorIcon) {
    if (!OnX()) GTEST_SKIP() << "types through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
    struct Case {
        const char* box;
        const char* tab;  // the tab that shows it, clicked first (empty: the first)
        const char* refused;
        const char* taken;
        const char* message;
    };
    const Case cases[] = {
        {"Text1_0", "", "0", "1234", "幅・高さは、1～999999の間の値を入力してください。"},
        {"Text1_2", "qt_tabwidget_tabbar 1", "1000000", "12",
         "レベル(㎜)は、-999999～999999の間の値を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        ProgramHome home("plenova-billboard-range");
        home.setProgram(InstallWithOnePicture(home));
        const std::string path = (home.root / "site.ZVQ").string();
        WriteEmptyDocument(path);
        // The list takes the library's first file; the settings dialog stays up until the box
        // holds the value taken after the refusal.
        std::string script = "wait 200\ntool SetMode_BillBord\nmodal click Command1_0\n";
        if (*c.tab) script += std::string("modal where ") + c.tab + "\nmodal until SSTab1 1\n";
        script += std::string("modal where ") + c.box + "\nmodal box ok\nmodal focus\nmodal until " +
                  c.box + " " + c.taken + "\nmodal click Command1_1\n" + ClickAt(0.5, 0.5) +
                  "wait 300\n";
        LiveRun run(home, path, script);
        ASSERT_TRUE(run.started());
        if (*c.tab) ClickReported(run, c.tab);
        const std::smatch at =
            run.waitFor("plenova: where " + std::string(c.box) + " (-?\\d+) (-?\\d+)\\n");
        ASSERT_FALSE(at.empty()) << run.err();
        const int x = std::stoi(at[1]), y = std::stoi(at[2]);
        // The box takes the whole text on the click; the refused value, then Tab leaves it.
        ASSERT_TRUE(testing::XClick(x, y));
        ASSERT_TRUE(XDoTool({"type", "--delay", "50", c.refused}));
        ASSERT_TRUE(XDoTool({"key", "Tab"}));
        const std::smatch box = run.waitFor(
            "plenova: modal (\\S+) icon (\\S+)\\n(?:plenova: [^\\n]*\\n)*?plenova: message "
            "([^\\n]*)\\n");
        ASSERT_FALSE(box.empty()) << run.err();
        EXPECT_EQ(std::string(box[3]), c.message);
        EXPECT_EQ(std::string(box[2]), "critical") << box[0];
        // Once the message is answered the box has the keys again, the text put back selected:
        // a value in range typed then replaces it and is taken.
        ASSERT_FALSE(run.waitFor("plenova: focus [^\\n]* " + std::string(c.box) + "\\n").empty())
            << run.err();
        ASSERT_TRUE(XDoTool({"type", "--delay", "50", c.taken}));
        ASSERT_TRUE(XDoTool({"key", "Tab"}));
        const std::smatch taken = run.waitFor("plenova: state " + std::string(c.box) + " (.*)\\n");
        ASSERT_FALSE(taken.empty()) << run.err();
        EXPECT_EQ(std::string(taken[1]), c.taken);
        run.finish();
    }
}

TEST(BillboardProgram, ARegisteredBoxIsReadBackOntoThePage) {
    ProgramHome run("plenova-registration");
    const std::string path = (run.root / "site.ZVQ").string();
    WriteEmptyDocument(path);
    // The new box is selected; registering it on the empty default list asks for its name at
    // once. Reading chooses the first entry and pastes it.
    std::string script = "wait 200\ntool Free\ntool SetMode_Box\n" + ClickAt(0.20, 0.20) +
                         ClickAt(0.35, 0.35) + "wait 100\n";
    script += "answer 足場セット\nmodal click PushCancel\ntool Obj_Save\nwait 300\n";
    script += "modal select ListView1 0\nmodal click Push_0\ntool Obj_Read\nwait 300\n";
    script += "counts\ntool Save\nwait 300\n";
    const testing::ProgramResult r = run.runOn(path, script);
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("plenova: objects ZU=2 "), std::string::npos) << r.err;

    // The registration is in the default list of the clip file.
    document::ClipBuffer clip;
    document::RegistrationList list;
    document::Catalogues catalogue;
    const fs::path clipFile = run.home / ".local" / "share" / "plenova" / document::ClipFileName;
    document::ClipFileContext ctx{nullptr, clipFile.string(), &catalogue};
    ASSERT_EQ(document::ClipFile_ReadWrite(clip, list, ctx, "I", "HOZONLIST", 0, 0, "", ""), -1);
    ASSERT_EQ(list.ZuFileNum, 1);
    EXPECT_EQ(list.ZuFileName(1), "足場セット");

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 2);
    const document::ZukeiData& drawn = page.Zu(1);
    const document::ZukeiData& pasted = page.Zu(2);
    EXPECT_EQ(pasted.Syu, drawn.Syu);
    ASSERT_EQ(pasted.PointNum, drawn.PointNum);
    EXPECT_NEAR(pasted.X(2) - pasted.X(1), drawn.X(2) - drawn.X(1), 1);
    EXPECT_NEAR(pasted.Y(3) - pasted.Y(1), drawn.Y(3) - drawn.Y(1), 1);
    EXPECT_GT(std::abs(pasted.X(1) - drawn.X(1)) + std::abs(pasted.Y(1) - drawn.Y(1)), 100);
}

}  // namespace
}  // namespace plenova::app
