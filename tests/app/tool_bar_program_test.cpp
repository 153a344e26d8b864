// The tool bar in the real program: a combo box of the text band sets the input default, and a
// palette colour chosen through the line-colour drop-down redraws that tool's icon and colours
// the selected box, which the saved document then holds.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "shell/presets.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

const QString kProgram = QStringLiteral(PLENOVA_BUILD_DIR "/src/plenova");

class ToolBarProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "plenova-toolbar-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "home");
        fs::create_directories(root / "runtime");
        ::chmod((root / "runtime").c_str(), 0700);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // One page 40 × 30 m holding a blue box over its middle third.
    std::string WriteDocument() {
        document::Document doc = document::NewDocument(40000, 30000);
        document::PageData& page = doc.DocPages(1);
        document::ZukeiData box;
        box.Syu = document::ZukeiData::SyuBox;
        box.PointNum = 4;
        for (auto [x, y] : {std::pair{15000.f, 10000.f},
                            {25000.f, 10000.f},
                            {25000.f, 20000.f},
                            {15000.f, 20000.f}}) {
            box.X.append(x);
            box.Y.append(y);
            box.Takasa.append(0);
        }
        box.OutNum = 4;
        box.OutX = box.X;
        box.OutY = box.Y;
        box.Kai.redim(1, 4);
        box.Lvl.redim(1, 4);
        box.LineCr = box.PaintCr = 0xFF0000;
        box.LineWidth = 1;
        page.Zu.append(box);
        page.ZuCount = 1;
        document::DrawOrderItem item;
        item.Kind = "ZU";
        item.No = 1;
        page.ObjList.append(item);
        page.ObjCount = 1;
        const std::string path = (root / "site.ZVQ").string();
        EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
        return path;
    }

    fs::path root;
};

TEST_F(ToolBarProgramTest, ComboAndPaletteColourInTheRealWindow) {
    const std::string path = WriteDocument();
    const fs::path script = root / "input.txt";
    {
        std::ofstream out(script);
        out << "tool SetMode_Text\nwait 200\nchoose textSize  30\ndefaults\n"
            << "tool SetMode_Mark\nwait 100\n"
            << "press 1 0.2 0.2\nwait 50\nmove 0.4 0.4\nwait 20\nmove 0.8 0.8\n"
            << "release 1 0.8 0.8\nwait 300\n"
            << "dropdown ForeColor\nclick Color03\nwait 300\n"
            << "pixel ForeColor 3 14\ndefaults\nreport\ntool Save\nwait 300\n";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.remove(v);
    env.insert("HOME", QString::fromStdString((root / "home").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "runtime").string()));
    env.insert("PLENOVA_TEST_GRAB", QString::fromStdString((root / "grab.png").string()));
    env.insert("PLENOVA_TEST_INPUT", QString::fromStdString(script.string()));
    if (!env.contains("DISPLAY") && !env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kProgram, {QString::fromStdString(path)});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(p.waitForFinished(60000));
    const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
    EXPECT_EQ(p.exitCode(), 0) << err;

    const int32_t red = *shell::PaletteColor("Color03");
    ASSERT_EQ(red, 255);
    // The text-size combo set the default size; the palette colour became the line colour.
    EXPECT_NE(err.find("plenova: defaults line=33792 fill=10236209 style=0 size=30"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("plenova: defaults line=255 fill=10236209 style=0 size=30"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("plenova: input selected=1"), std::string::npos) << err;
    // The colour bar of the line-colour tool's icon shows red.
    EXPECT_NE(err.find("plenova: pixel ForeColor 3 14 = 255 0 0"), std::string::npos) << err;

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    ASSERT_EQ(saved.DocPages(1).ZuCount, 1);
    EXPECT_EQ(saved.DocPages(1).Zu(1).LineCr, red);
    EXPECT_EQ(saved.DocPages(1).Zu(1).PaintCr, 0xFF0000);
}

}  // namespace
}  // namespace plenova::app
