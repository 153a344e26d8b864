// The stairs and polyline dialogs in the real program: the objects are selected with a
// band, the dialog is opened by its tool and answered, the document is saved through the File
// menu's command and read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"
#include "support/page_objects.h"

namespace plenova::app {
namespace {

// A document of one page with the figures, run with a script and read back.
struct ProgramRun {
    ProgramRun() : home("plenova-objdlg"), path((home.root / "site.ZVQ").string()) {}
    void write(const std::vector<document::ZukeiData>& figures) {
        ASSERT_TRUE(testing::WriteOnePageDocument(
            path, [&](document::Document& doc, document::PageData& page) {
                for (const document::ZukeiData& z : figures) testing::AddFigure(page, z);
                doc.PlanBackColor = 0xFFFFFF;
            }));
    }
    std::string run(const std::string& script) {
        const testing::ProgramResult r = home.runOn(path, script);
        EXPECT_TRUE(r.finished) << r.err;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.err;
    }
    document::Document saved() {
        document::Document doc;
        EXPECT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
        return doc;
    }

    testing::ProgramHome home;
    std::string path;
};

// The band over the middle of the page selects what lies there.
constexpr const char* kBand =
    "tool SetMode_Mark\nwait 100\n"
    "press 1 0.2 0.2\nwait 50\nmove 0.5 0.5\nwait 20\nmove 0.8 0.8\n"
    "release 1 0.8 0.8\nwait 400\n";

TEST(ObjectDialogsProgram, StairsDialogChangesTheStepCount) {
    ProgramRun r;
    r.write({plenova::testing::TwelveStepStairs()});
    if (HasFailure()) return;
    const std::string err = r.run(std::string(kBand) +
                                  "modal set Text1_0 8\nmodal click OK\n"
                                  "tool Set_StepSyoshiki\nwait 300\ntool Save\nwait 300\nreport\n");
    if (HasFailure()) return;
    const document::ZukeiData& s = r.saved().DocPages(1).Zu(1);
    EXPECT_FLOAT_EQ(s.Size3D(1), 8) << err;
    EXPECT_FLOAT_EQ(s.Lvl(3), 3000);
}

// Stairs are edited with their own tool only: the level tool, the "SetLevel" tool and the
// format tools open no dialog for selected stairs (a dialog would be reported and cancelled)
// and change nothing.
TEST(ObjectDialogsProgram, LevelAndFormatToolsOpenNoDialogForSelectedStairs) {
    ProgramRun r;
    r.write({plenova::testing::TwelveStepStairs()});
    if (HasFailure()) return;
    std::string script = kBand;
    for (const char* tool : {"Level", "SetLevel", "Set_Syoshiki2", "Set_Syoshiki4"})
        script +=
            std::string("modal report\nmodal click Command1_0\ntool ") + tool + "\nwait 300\n";
    const std::string err = r.run(script + "report\ntool Save\nwait 300\n");
    if (HasFailure()) return;
    EXPECT_NE(err.find("plenova: input selected=1"), std::string::npos) << err;
    EXPECT_EQ(err.find("plenova: modal"), std::string::npos) << err;
    EXPECT_EQ(err.find("plenova: no tool"), std::string::npos) << err;
    const document::ZukeiData& s = r.saved().DocPages(1).Zu(1);
    EXPECT_FLOAT_EQ(s.Size3D(1), 12);
    EXPECT_FLOAT_EQ(s.Lvl(3), 3000);
}

TEST(ObjectDialogsProgram, PolylineDialogSetsTheWidthOfEverySelectedPolyline) {
    ProgramRun r;
    std::vector<document::ZukeiData> lines;
    for (float y : {13000.f, 17000.f}) {
        lines.push_back(plenova::testing::ThreeVertexPolyline(y));
    }
    r.write(lines);
    if (HasFailure()) return;
    const std::string err = r.run(std::string(kBand) +
                                  "modal set TextWidth 250\nmodal click OK\n"
                                  "tool Level\nwait 300\ntool Save\nwait 300\nreport\n");
    if (HasFailure()) return;
    const document::Document doc = r.saved();
    for (int n : {1, 2}) EXPECT_FLOAT_EQ(doc.DocPages(1).Zu(n).LineWidth, 250) << err;
}

}  // namespace
}  // namespace plenova::app
