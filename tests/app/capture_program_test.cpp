// Screen capture in the real program, on a virtual X display: "Capture0" freezes the screen,
// a rectangle is dragged over it (once from lower right to upper left, once the other way),
// the choice "保存..." saves it under the name typed, a bitmap or a JPEG by the last suffix,
// and the files are read back: their size is the dragged rectangle's.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "document/document.h"
#include "document/document_file.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

const QString kProgram = QStringLiteral(PLENOVA_BUILD_DIR "/src/plenova");

class CaptureProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "needs an X display to take the screen from (run under xvfb-run)";
        std::string pattern = (fs::temp_directory_path() / "plenova-capture-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "home");
        fs::create_directories(root / "runtime");
        ::chmod((root / "runtime").c_str(), 0700);
    }
    void TearDown() override {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    // Runs the program on a new document with the script; its standard error.
    std::string Run(const std::string& script) {
        document::Document doc = document::NewDocument(40000, 30000);
        const std::string path = (root / "capture.ZVQ").string();
        EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
        const fs::path scriptPath = root / "script.txt";
        std::ofstream(scriptPath) << script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.remove(v);
        env.insert("HOME", QString::fromStdString((root / "home").string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "runtime").string()));
        env.insert("PLENOVA_TEST_GRAB", QString::fromStdString((root / "grab.png").string()));
        env.insert("PLENOVA_TEST_INPUT", QString::fromStdString(scriptPath.string()));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kProgram, {QString::fromStdString(path)});
        EXPECT_TRUE(p.waitForStarted(10000));
        const bool finished = p.waitForFinished(90000);
        if (!finished) p.kill();
        const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
        EXPECT_TRUE(finished) << err;
        EXPECT_EQ(p.exitCode(), 0) << err;
        return err;
    }

    fs::path root;
};

TEST_F(CaptureProgram, ADraggedRectangleIsSavedAsABitmapOrAJpegByTheLastSuffix) {
    const fs::path bmp = root / "shots.v2" / "Part.Bmp";  // a dot in the folder's name
    const fs::path jpeg = root / "shots.v2" / "part.bmp.jpeg";
    fs::create_directories(bmp.parent_path());
    std::ostringstream s;
    // 1: from lower right to upper left, saved as a bitmap.
    s << "wait 300\ntool Capture0\nwait 600\ntop frmCapture size\n"
      << "top frmCapture move 0.6 0.7\ntop frmCapture press 1 0.6 0.7\n"
      << "top frmCapture move 0.4 0.5\ntop frmCapture move 0.25 0.5\n"
      << "modal click 保存...\nmodal file " << bmp.string() << "\n"
      << "top frmCapture release 1 0.25 0.5\nwait 1500\n";
    // 2: from upper left to lower right, saved as a JPEG.
    s << "tool Capture0\nwait 600\n"
      << "top frmCapture press 1 0.1 0.1\ntop frmCapture move 0.3 0.15\n"
      << "modal click 保存...\nmodal file " << jpeg.string() << "\n"
      << "top frmCapture release 1 0.3 0.15\nwait 1500\n";
    // 3: a click without a drag closes the capture without asking.
    s << "tool Capture0\nwait 600\ntop frmCapture press 1 0.5 0.5\n"
      << "top frmCapture release 1 0.5 0.5\nwait 500\ntop frmCapture size\n";
    const std::string err = Run(s.str());

    std::smatch m;
    ASSERT_TRUE(std::regex_search(err, m, std::regex("plenova: size frmCapture (\\d+) (\\d+)")))
        << err;
    const double W = std::stod(m[1]), H = std::stod(m[2]);
    ASSERT_GT(W, 100);
    // The third capture closed at once: no window was left to measure.
    EXPECT_NE(err.find("plenova: no window frmCapture"), std::string::npos) << err;

    QImageReader bmpReader(QString::fromStdString(bmp.string()));
    EXPECT_EQ(bmpReader.format().toStdString(), "bmp") << err;
    const QImage first = bmpReader.read();
    ASSERT_FALSE(first.isNull()) << err;
    EXPECT_NEAR(first.width(), (0.6 - 0.25) * W, 1.5);
    EXPECT_NEAR(first.height(), (0.7 - 0.5) * H, 1.5);

    QImageReader jpegReader(QString::fromStdString(jpeg.string()));
    EXPECT_EQ(jpegReader.format().toStdString(), "jpeg") << err;
    const QImage second = jpegReader.read();
    ASSERT_FALSE(second.isNull()) << err;
    EXPECT_NEAR(second.width(), (0.3 - 0.1) * W, 1.5);
    EXPECT_NEAR(second.height(), (0.15 - 0.1) * H, 1.5);
}

}  // namespace
}  // namespace plenova::app
