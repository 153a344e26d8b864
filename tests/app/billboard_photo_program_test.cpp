// A phone photo chosen as a billboard picture, in the real program on a virtual X display with
// OpenGL: the picture library holds one JPEG of 8000 × 6000 pixels (48 million, as a phone
// camera takes them), the billboard tool's click opens the picture list, the photo is taken with
// the list's OK and the settings dialog's OK, the billboard is placed and shown in the 3D view,
// and the document is saved. The photo is never held whole in memory (the program's peak memory
// stays well below the 190 MB of its pixels, decoded once), the settings dialog shows its own
// size, the 3D view shows its colour, and the saved document holds the file's bytes unchanged.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program_harness.h"
#include "document/document.h"
#include "document/document_file.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::ClickAt;

// Pixels of the photo's magenta: strong red and blue, little green.
int Magenta(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qRed(p) > 150 && qBlue(p) > 150 && qGreen(p) < 100;
        }
    return n;
}

// The peak resident memory the script's "memory" line reported, in MB; -1 without one.
double PeakMegabytes(const std::string& err) {
    const std::string key = "plenova: memory peak=";
    const auto at = err.rfind(key);
    if (at == std::string::npos) return -1;
    return std::stod(err.substr(at + key.size())) / 1024;
}

TEST(BillboardPhotoProgram, APhonePhotoBecomesABillboardWithoutBeingHeldWhole) {
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    testing::ProgramHome run("plenova-billboard-photo");
    const fs::path program = testing::InstallWithOnePicture(run);
    run.setProgram(program);
    // The library's one picture becomes a photo of 8000 × 6000: magenta, shaded.
    const fs::path folder = run.root / "share" / "plenova" / "ビルボード画像" / "樹木";
    for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
    const fs::path photo = folder / "現場写真(5000).jpg";
    {
        QImage image(8000, 6000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(200 + x / 160, 30 + y / 300, 210 + y / 200);
        }
        QImageWriter writer(QString::fromStdString(photo.string()), "JPEG");
        writer.setQuality(80);
        ASSERT_TRUE(writer.write(image));
    }
    std::vector<uint8_t> photoBytes;
    {
        std::ifstream in(photo, std::ios::binary);
        photoBytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(photoBytes.size(), 1000u);

    document::Document doc = document::NewDocument(40000, 30000);
    const std::string path = (run.root / "site.ZVQ").string();
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    const fs::path view = run.root / "view3d.png";
    // The list's OK takes the photo; the settings dialog shows its size and is confirmed.
    std::string script =
        "wait 200\ntool SetMode_BillBord\nmodal click Command1_0\n"
        "modal text Label2_7\nmodal click Command1_0\n";
    script += ClickAt(0.5, 0.5) + "wait 300\ncounts\n";
    script += "tool 3D\nwait 1500\ntop frmMain/View3D grab " + view.string() + "\n";
    script += "memory\ntool 2D\nwait 300\ntool Save\nwait 300\n";
    const std::string err = run.runChecked(path, script);
    ASSERT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: text Label2_7 = 8000x6000 (ﾋﾟｸｾﾙ)"), std::string::npos) << err;

    // Shown in 3D: the billboard stands in the middle of the page in the photo's colour.
    const QImage shot(QString::fromStdString(view.string()));
    ASSERT_FALSE(shot.isNull()) << err;
    EXPECT_GT(Magenta(shot), 200) << err;

    // Decoded at the sizes it is shown at: the program never held the photo's 48 million pixels
    // (190 MB at 4 bytes each, several copies when decoded whole).
    const double peak = PeakMegabytes(err);
    ASSERT_GT(peak, 0) << err;
    EXPECT_LT(peak, 450) << err;

    // The document keeps the file's bytes as they are.
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    ASSERT_EQ(saved.TextureNum, 1);
    const auto& kept = saved.TextureList(1).GazouData.elements();
    EXPECT_TRUE(std::vector<uint8_t>(kept.begin(), kept.end()) == photoBytes);
    EXPECT_EQ(saved.TextureList(1).GazouName, "現場写真(5000)");
    ASSERT_EQ(saved.DocPages(1).ZuCount, 1);
    EXPECT_EQ(saved.DocPages(1).Zu(1).GazouNo, 1);
}

}  // namespace
}  // namespace plenova::app
