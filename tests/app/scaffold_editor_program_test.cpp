// The scaffold elevation editor in the real program, started as a separate process with every
// folder inside a temporary home: a band selects the scaffold of the document, the tool
// "SetAshibaEL" opens the editor on it, the lift dialog raises the lift count from 10 to 11,
// both close with OK, the File menu's "Save" writes the document, and the saved scaffold has
// the new lift of 1700 at the top.

#include <gtest/gtest.h>

#include <string>

#include "app/program_harness.h"
#include "document/document.h"
#include "document/document_file.h"
#include "support/page_objects.h"

namespace plenova::app {
namespace {

using testing::ClickAt;
using testing::ProgramHome;
using plenova::testing::SiteScaffold;
using testing::ProgramResult;

TEST(ScaffoldEditorProgram, AddsALiftThroughTheEditorAndSavesIt) {
    const ProgramHome home("plenova-ashiba");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            plenova::testing::AddObject(page, SiteScaffold());
        }));

    const std::string script =
        "wait 200\ntool SetMode_Mark\nwait 100\n"
        "press 1 0.02 0.02\nwait 50\nmove 0.5 0.5\nwait 20\nmove 0.98 0.98\n"
        "release 1 0.98 0.98\nwait 400\nreport\n"
        // The editor: its lift button, then in the lift dialog 11 lifts and OK, then OK.
        "modal press Command3\nmodal set Text1_0 11\nmodal click Command1_1\n"
        "modal click Command2_1\ntool SetAshibaEL\nwait 500\n"
        "tool Save\nwait 300\n";
    const ProgramResult run = home.runOn(path, script);
    ASSERT_TRUE(run.finished) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string& err = run.err;
    EXPECT_NE(err.find("selected=1"), std::string::npos) << err;

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.AsCount, 1);
    const document::AshibaData& a = page.As(1);
    EXPECT_EQ(a.Name, "北側足場");
    ASSERT_EQ(a.Dansu, 11);
    ASSERT_EQ(a.DanH.ubound(), 11);
    EXPECT_FLOAT_EQ(a.DanH(10), 17200);
    EXPECT_FLOAT_EQ(a.DanH(11), 17200 + 1700);
    EXPECT_EQ(a.Waku.ubound(1), 11);
    EXPECT_EQ(a.waku(9, 11), 2);  // the new lift takes the frames of the lift below
    EXPECT_EQ(a.SpanSyu(1), 11);  // written when the editor closed
}

// Two scaffolds of ten lifts that differ in lifts 2 and 9: the tool "SetAshibaDansu" opens the
// lift dialog with the heights they share and those two lifts empty; lift 2 chosen as 1725 and
// OK give both scaffolds 1725 there, and lift 9 stays each one's own (saved and read back).
TEST(ScaffoldEditorProgram, LiftDialogOfTwoScaffoldsShowsTheSharedHeights) {
    const ProgramHome home("plenova-ashiba");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            plenova::testing::AddObject(page, SiteScaffold());
            document::AshibaData south = SiteScaffold();
            south.Name = "南側足場";
            for (int k = 0; k <= 9; ++k) south.Y(k) = 9000, south.OutY(k) = 8400;
            for (int k = 1; k <= 10; ++k)
                south.DanH(k) = south.DanH(k - 1) + (k == 2 ? 1500 : k == 9 ? 1950 : 1700) +
                                (k == 1 ? 200 : 0);
            plenova::testing::AddObject(page, south);
        }));

    // Grid rows from the top: row 0 lift 10, row 1 lift 9, row 8 lift 2.
    const std::string script =
        "wait 200\ntool SetMode_Mark\nwait 100\n"
        "press 1 0.02 0.02\nwait 50\nmove 0.5 0.5\nwait 20\nmove 0.98 0.98\n"
        "release 1 0.98 0.98\nwait 400\nreport\n"
        "modal text Grd1 0 1\nmodal text Grd1 1 1\nmodal text Grd1 8 1\nmodal text Grd1 9 1\n"
        "modal text Grd1 8 2\nmodal cell 8 1 1725\nmodal text Grd1 8 1\n"
        "modal click Command1_1\ntool SetAshibaDansu\nwait 500\n"
        "tool Save\nwait 300\n";
    const ProgramResult run = home.runOn(path, script);
    ASSERT_TRUE(run.finished) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string& err = run.err;
    EXPECT_NE(err.find("selected=2"), std::string::npos) << err;
    EXPECT_NE(err.find("text Grd1 0 1 = 1700\n"), std::string::npos) << err;
    EXPECT_NE(err.find("text Grd1 1 1 = \n"), std::string::npos) << err;
    EXPECT_NE(err.find("text Grd1 9 1 = 1700\n"), std::string::npos) << err;
    EXPECT_NE(err.find("text Grd1 8 2 = \n"), std::string::npos) << err;  // no levels
    const auto empty = err.find("text Grd1 8 1 = \n");
    const auto chosen = err.find("text Grd1 8 1 = 1725\n");
    EXPECT_NE(empty, std::string::npos) << err;
    EXPECT_NE(chosen, std::string::npos) << err;
    EXPECT_LT(empty, chosen) << err;

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.AsCount, 2);
    for (int no : {1, 2}) {
        const document::AshibaData& a = page.As(no);
        ASSERT_EQ(a.Dansu, 10) << no;
        EXPECT_FLOAT_EQ(a.DanH(1), 1900) << no;
        EXPECT_FLOAT_EQ(a.DanH(2) - a.DanH(1), 1725) << no;
        EXPECT_FLOAT_EQ(a.DanH(9) - a.DanH(8), a.Name == "南側足場" ? 1950 : 1700) << no;
        EXPECT_FLOAT_EQ(a.DanH(10) - a.DanH(9), 1700) << no;
    }
    EXPECT_NE(page.As(1).Name, page.As(2).Name);
}

// "入力時に「足場立面」を表示" is checked from the start: the scaffold tool opens the editor on
// the new scaffold before it is added; its OK adds it.
TEST(ScaffoldEditorProgram, TheScaffoldToolOpensTheEditorWhenAsked) {
    const ProgramHome home("plenova-ashiba");
    const std::string path = (home.root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    const std::string script = "wait 200\ntool SetMode_Ashiba\n" +
                               ClickAt(0.2, 0.8) +
                               "move 0.3 0.8\nwait 20\nmove 0.45 0.8\nwait 20\n" +
                               "modal set OptionJB_1\nmodal click Command2_1\n" +
                               ClickAt(0.45, 0.8) + "wait 300\ncounts\ntool Save\nwait 300\n";
    const ProgramResult run = home.runOn(path, script);
    ASSERT_TRUE(run.finished) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string& err = run.err;
    EXPECT_NE(err.find("AS=1"), std::string::npos) << err;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.AsCount, 1);
    EXPECT_EQ(page.As(1).JackFlg, 1);  // the foot chosen in the editor
    EXPECT_EQ(page.As(1).Name, "足場");
}

// A scaffold of a damaged document whose heights start at lift 1: the editor opens on it, the
// lift dialog raises the lift count to 11 (its OK read the height below lift 1 and ended the
// program), and the document is saved with the heights laid from lift 0.
TEST(ScaffoldEditorProgram, AScaffoldWhoseHeightsStartAtLiftOneIsEditedAndSaved) {
    const ProgramHome home("plenova-ashiba");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            document::AshibaData a = SiteScaffold();
            const auto heights = a.DanH;
            a.DanH.redim(1, 10);
            for (int k = 1; k <= 10; ++k) a.DanH(k) = heights(k);
            plenova::testing::AddObject(page, a);
        }));

    const std::string script =
        "wait 200\ntool SetMode_Mark\nwait 100\n"
        "press 1 0.02 0.02\nwait 50\nmove 0.5 0.5\nwait 20\nmove 0.98 0.98\n"
        "release 1 0.98 0.98\nwait 400\nreport\n"
        "modal press Command3\nmodal set Text1_0 11\nmodal click Command1_1\n"
        "modal click Command2_1\ntool SetAshibaEL\nwait 500\n"
        "tool Save\nwait 300\n";
    const ProgramResult run = home.runOn(path, script);
    ASSERT_TRUE(run.finished) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("selected=1"), std::string::npos) << run.err;

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.AsCount, 1);
    const document::AshibaData& a = page.As(1);
    ASSERT_EQ(a.Dansu, 11);
    EXPECT_EQ(a.DanH.lbound(), 0);
    ASSERT_EQ(a.DanH.ubound(), 11);
    EXPECT_FLOAT_EQ(a.DanH(11) - a.DanH(10), 1700);
}

}  // namespace
}  // namespace plenova::app
