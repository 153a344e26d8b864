// Recorded machine motions follow their machines in the real program: two cranes drawn by clicks
// get motion data of their own; the first is deleted on the plan, the 3D view is entered and
// left, and the saved file holds the second crane's motions as the only machine's.

#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ClickAt;

// A rough-terrain crane at (fx, fy): centre, body due east, boom due north.
std::string Crane(double fx, double fy) {
    return "tool SetMode_Machine\n" + ClickAt(fx, fy) + "move " + std::to_string(fx + 0.05) +
           " " + std::to_string(fy) + "\n" + ClickAt(fx + 0.1, fy) + "move " +
           std::to_string(fx) + " " + std::to_string(fy - 0.05) + "\n" + ClickAt(fx, fy - 0.1);
}

TEST(MachineRelinkProgramTest, MotionsOfADeletedCraneDoNotPassToTheNextOne) {
    const testing::ProgramHome home("plenova-relink");
    const std::string path = (home.root / "cranes.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    const std::string drawn = home.runChecked(
        path, "wait 200\ntool Free\n" + Crane(0.25, 0.6) + Crane(0.7, 0.6) +
                  "counts\ntool Save\nwait 300\n",
        120000);
    ASSERT_NE(drawn.find("plenova: objects ZU=0 MC=2"), std::string::npos) << drawn;

    // Each crane its own motions: one registered scene, the pose it shows told by SceneNo.
    {
        document::Document doc;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
        document::PageData& page = doc.DocPages(1);
        ASSERT_EQ(page.McCount, 2);
        document::MacControlData& c = doc.DocPageMacCtl(1);
        c.MacNum = 2;
        c.Mac.redim(1, 2);
        c.SceneNum = 1;
        c.Scene.redim(0, 1);
        c.Scene(1).TourokuFlg = -1;
        c.Scene(1).SceneName = "S1";
        for (int16_t i = 1; i <= 2; ++i) {
            page.Mc(i).MacCtlNo = i;
            c.Mac(i).SceneNo = 1;
            c.Mac(i).SceneCount = 1;
            c.Mac(i).State.redim(0, 1);
            c.Mac(i).State(1).setSingle(document::MacSceneData::OffBodyAngle, 10.0f * i);
        }
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }

    // The first crane is picked by its centre and deleted; 3D and back; saved.
    const std::string err = home.runChecked(path,
                                            "wait 200\ntool SetMode_Mark\n" + ClickAt(0.25, 0.6) +
                                                "tool Delete\nwait 100\ncounts\n"
                                                "tool 3D\nwait 500\ntool 2D\nwait 200\n"
                                                "tool Save\nwait 300\n",
                                            120000);
    ASSERT_NE(err.find("plenova: objects ZU=0 MC=1"), std::string::npos) << err;

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::MacControlData& c = saved.DocPageMacCtl(1);
    ASSERT_EQ(saved.DocPages(1).McCount, 1);
    ASSERT_EQ(c.MacNum, 1) << err;
    EXPECT_EQ(saved.DocPages(1).Mc(1).MacCtlNo, 1);
    ASSERT_TRUE(c.Mac(1).State.contains(1));
    EXPECT_FLOAT_EQ(c.Mac(1).State(1).BodyAngle(), 20);  // the second crane's, not the first's
    EXPECT_EQ(c.SceneNum, 1);
}

}  // namespace
}  // namespace plenova::app
