// An enclosure's "no fill" in the real program: an enclosure drawn with its tool is given the
// fully transparent pattern in its level dialog (3D 仮囲い設置レベル設定, tab 色・透過度), the
// document is saved and reopened, and the dialog still shows "塗りつぶしなし"; on a display with
// OpenGL the 3D view shows its panel before and none after the reopen.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::ClickAt;
using testing::OnX;

// Everything on the plan chosen by a band of the selection tool.
const char kSelectAll[] =
    "tool SetMode_Mark\nwait 100\n"
    "press 1 0.02 0.02\nwait 50\nmove 0.5 0.5\nwait 20\nmove 0.98 0.98\n"
    "release 1 0.98 0.98\nwait 300\nreport\n";

TEST(EnclosureFillProgram, NoFillComesBackAfterSaveAndReopen) {
    testing::ProgramHome home("plenova-enclosure-fill");
    document::Document fresh = document::NewDocument(40000, 30000);
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, fresh, {}).ok());
    const fs::path solid = home.root / "solid.png", reopened = home.root / "reopened.png";
    const bool gl = OnX();

    // Drawn by two clicks; seen in 3D with its solid panel; then no fill from the picker
    // (pattern "100%"), which the dialog's sample shows before OK.
    std::string script = "wait 200\ntool Free\ntool SetMode_Karikakoi\n" + ClickAt(0.25, 0.55) +
                         ClickAt(0.75, 0.55) + "counts\n";
    if (gl)
        script += "at tool 3D\nawait state tool:3D = none\ntop frmMain/View3D grab " + solid.string() +
                  "\nat tool 2D\nawait state tool:3D = unchecked\n";
    script +=
        "modal click CommandPaint\nmodal set Pattern1\nmodal click OK\n"
        "modal text PicPaint\nmodal click OK\n";
    script += kSelectAll;
    script += "tool Level\nwait 300\ntool Save\nwait 300\n";
    std::string err = home.runChecked(path, script);
    if (HasFailure()) return;
    ASSERT_NE(err.find("plenova: objects ZU=0 MC=0 AS=0 KK=1 "), std::string::npos) << err;
    if (gl) EXPECT_NE(err.find("plenova: state tool:3D none"), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: input selected=1 "), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: text PicPaint = none\n"), std::string::npos) << err;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    ASSERT_EQ(saved.DocPages(1).KkCount, 1);
    EXPECT_EQ(saved.DocPages(1).Kk(1).PaintStyle, 0) << "read back as saved";

    // Reopened: the dialog shows no fill, the 3D view no panel, and saved once more the file
    // still holds no fill.
    script = "wait 200\n";
    if (gl)
        script += "at tool 3D\nawait state tool:3D = none\ntop frmMain/View3D grab " + reopened.string() +
                  "\nat tool 2D\nawait state tool:3D = unchecked\n";
    script += "modal text PicPaint\nmodal key Escape\n";
    script += kSelectAll;
    script += "tool Level\nwait 300\ntool Save\nwait 300\n";
    err = home.runChecked(path, script);
    if (gl) EXPECT_NE(err.find("plenova: state tool:3D none"), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: input selected=1 "), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: text PicPaint = none\n"), std::string::npos) << err;
    document::Document again;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, again, {}).ok());
    ASSERT_EQ(again.DocPages(1).KkCount, 1);
    EXPECT_EQ(again.DocPages(1).Kk(1).PaintStyle, 0);
    if (!gl) return;
    const QImage before(QString::fromStdString(solid.string()));
    const QImage after(QString::fromStdString(reopened.string()));
    ASSERT_FALSE(before.isNull()) << err;
    ASSERT_FALSE(after.isNull()) << err;
    ASSERT_EQ(before.size(), after.size());
    // The panel, 50 mm thick and as long as the enclosure, covers a clear part of the view;
    // its supports stay.
    EXPECT_GT(testing::DifferingPixels(before, after), before.width() * before.height() / 200)
        << "the panel is still drawn\n"
        << err;
}

}  // namespace
}  // namespace plenova::app
