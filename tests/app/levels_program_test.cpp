// The level list editor in the real program, started as a separate process under the test's
// display with every folder inside a temporary home: B1F is typed into the level list below 1F,
// OK renumbers the objects, the document is saved through the File menu's command and read
// back with every object on its old level under the new numbering.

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

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

document::ZukeiData Box(int16_t kai, float bottom, float top, float height) {
    document::ZukeiData box;
    box.Syu = document::ZukeiData::SyuBox;
    box.PointNum = 4;
    for (auto [x, y] : {std::pair{15000.f, 10000.f},
                        {25000.f, 10000.f},
                        {25000.f, 20000.f},
                        {15000.f, 20000.f}}) {
        box.X.append(x);
        box.Y.append(y);
    }
    box.OutNum = 4;
    box.OutX = box.X;
    box.OutY = box.Y;
    box.Kai.redim(1, 4);
    box.Lvl.redim(1, 4);
    box.Takasa.redim(1, 2);
    for (int j = 1; j <= 4; ++j) box.Kai(j) = kai;
    box.Lvl(1) = bottom;
    box.Lvl(2) = top;
    box.Takasa(1) = height + bottom;
    box.Takasa(2) = height + top;
    box.LineCr = box.PaintCr = 0x0000FF;
    box.LineWidth = 1;
    return box;
}

fs::path MakeRoot() {
    std::string pattern = (fs::temp_directory_path() / "plenova-levels-XXXXXX").string();
    const fs::path root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "home");
    fs::create_directories(root / "runtime");
    ::chmod((root / "runtime").c_str(), 0700);
    return root;
}

std::string RunProgram(const fs::path& root, const std::string& path, const std::string& input) {
    const fs::path home = root / "home", runtime = root / "runtime";
    const fs::path script = root / "input.txt";
    std::ofstream(script) << input;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.remove(v);
    env.insert("HOME", QString::fromStdString(home.string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
    env.insert("PLENOVA_TEST_GRAB", QString::fromStdString((root / "grab.png").string()));
    env.insert("PLENOVA_TEST_INPUT", QString::fromStdString(script.string()));
    if (!env.contains("DISPLAY") && !env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PLENOVA_BUILD_DIR "/src/plenova"), {QString::fromStdString(path)});
    EXPECT_TRUE(p.waitForStarted(10000));
    const bool finished = p.waitForFinished(60000);
    if (!finished) p.kill();
    p.waitForFinished(5000);
    const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
    EXPECT_TRUE(finished) << err;
    EXPECT_EQ(p.exitCode(), 0) << err;
    return err;
}

TEST(LevelsProgram, AnInsertedLevelRenumbersTheSavedObjects) {
    const fs::path root = MakeRoot();
    const std::string path = (root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
        document::PageData& page = doc.DocPages(1);
        page.Kai.redim(0, 2);
        page.Kai(1).KaiName = "1F";
        page.Kai(1).Takasa = 0;
        page.Kai(2).KaiName = "2F";
        page.Kai(2).Takasa = 3500;
        page.KaiCount = 2;
        page.Zu.append(Box(2, 500, 1500, 3500));  // on 2F
        page.Zu.append(Box(1, 0, 3000, 0));       // on 1F
        page.ZuCount = 2;
        for (int16_t n = 1; n <= 2; ++n) {
            document::DrawOrderItem item;
            item.Kind = "ZU";
            item.No = n;
            page.ObjList.append(item);
        }
        page.ObjCount = 2;
        doc.PlanBackColor = 0xFFFFFF;
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    // The level list shows 2F in row 1, 1F in row 2: B1F goes into the first empty row (model
    // rows count from 0 below the header, columns from the name column).
    const std::string err = RunProgram(root, path,
                                       "modal set Flex 2 0 B1F\n"
                                       "modal set Flex 2 1 -3500\n"
                                       "modal click Command1_0\n"
                                       "tool ListLevel\nwait 300\n"
                                       "tool Save\nwait 300\nobjects\n");
    if (HasFailure()) return;
    EXPECT_NE(err.find("plenova: page objects=2 levels=3"), std::string::npos) << err;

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

    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
}  // namespace plenova::app
