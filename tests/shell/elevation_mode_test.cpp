// The elevation editing mode on a document read from a file: entering builds one working page
// per sheet, editing works on them, saving and leaving fold them back into the plan page.

#include "shell/elevation_mode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "document/document_file.h"
#include "plan/selection.h"
#include "shell/page_commands.h"
#include "shell/shell.h"
#include "shell/shell_fixture.h"
#include "shell/view_commands.h"

namespace plenova::shell {
namespace {

using document::LevelData;
using document::PageData;
using document::RitsumenData;
using document::ZukeiData;

ZukeiData Figure(uint8_t syu, std::vector<std::pair<float, float>> points,
                 std::vector<int16_t> kai) {
    ZukeiData z;
    z.Syu = syu;
    z.PointNum = static_cast<int32_t>(points.size());
    z.X.redim(1, z.PointNum);
    z.Y.redim(1, z.PointNum);
    for (int32_t i = 1; i <= z.PointNum; ++i) {
        z.X(i) = points[i - 1].first;
        z.Y(i) = points[i - 1].second;
    }
    z.Kai.redim(1, static_cast<int32_t>(kai.size()));
    z.Lvl.redim(1, static_cast<int32_t>(kai.size()));
    for (std::size_t i = 0; i < kai.size(); ++i) z.Kai(static_cast<int32_t>(i + 1)) = kai[i];
    return z;
}

template <class T>
int16_t Append(platform::BoundedArray<T>& list, int16_t& count, T value) {
    count = static_cast<int16_t>(count + 1);
    list.redimPreserve(count);
    list(count) = std::move(value);
    return count;
}

void AddToOrder(platform::BoundedArray<document::DrawOrderItem>& order, int16_t& count,
                plenova::document::ObjectKind kind, int16_t no) {
    document::DrawOrderItem item;
    item.Kind = kind;
    item.No = no;
    item.Bui.redim(1, 1);
    Append(order, count, item);
}

LevelData Level(const char* name, float height) {
    LevelData l;
    l.KaiName = name;
    l.Takasa = height;
    return l;
}

class ElevationTest : public ::testing::Test, public testing::ShellFixture {
  protected:
    // A plan page "Plan" with levels G.L., 1FL (3000), 2FL (6000), a box on 2FL and a text on
    // 1FL, and two sheets: "North" (origin 1000, 500; two lines) and "East" (one line, a
    // background picture), then page "Other".
    void SetUp() override {
        Form_Load(*shell);
        document::Document doc = document::NewDocument(50000, 35000);
        doc.resizePages(2);
        doc.DocPages(1) = document::MakeNewPage("Plan", 50000, 35000);
        doc.DocPages(2) = document::MakeNewPage("Other", 50000, 35000);
        doc.PlanBackColor = 0x123456;
        PageData& plan = doc.DocPages(1);
        plan.Kai.redimPreserve(2);
        plan.Kai(1) = Level("1FL", 3000);
        plan.Kai(2) = Level("2FL", 6000);
        plan.KaiCount = 2;
        AddToOrder(plan.ObjList, plan.ObjCount, plenova::document::ObjectKind::Zukei,
                   Append(plan.Zu, plan.ZuCount,
                          Figure(ZukeiData::SyuBox, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {2, 2})));
        AddToOrder(
            plan.ObjList, plan.ObjCount, plenova::document::ObjectKind::Zukei,
            Append(plan.Zu, plan.ZuCount, Figure(ZukeiData::SyuText, {{5, 5}, {6, 6}}, {1})));

        RitsumenData north;
        north.Name = "North";
        north.X1 = 0, north.Y1 = 0, north.X2 = 3000, north.Y2 = 4000;  // length 5000
        north.RtX1 = 1000, north.RtY1 = 500, north.RtX2 = 6000, north.RtY2 = 500;
        north.Kai = 1;
        north.BuiBunrui = 3;
        north.PageNo = 1;
        north.PicCount = 1;
        north.Pic.redim(0, 1);
        north.Pic(0).W = 20000;
        north.Pic(0).H = 10000;
        AddToOrder(north.ObjList, north.ObjCount, plenova::document::ObjectKind::Zukei,
                   Append(north.Zu, north.ZuCount,
                          Figure(ZukeiData::SyuLine, {{0, 0}, {100, 200}}, {1, 2})));
        AddToOrder(north.ObjList, north.ObjCount, plenova::document::ObjectKind::Zukei,
                   Append(north.Zu, north.ZuCount,
                          Figure(ZukeiData::SyuLine, {{10.1f, 0.3f}, {0.7f, 3.3f}}, {0, 0})));
        north.Zu(1).Levellayer = 2;
        RitsumenData east;
        east.Name = "East";
        east.X1 = 3000, east.Y1 = 4000, east.X2 = 3000, east.Y2 = 0;
        east.RtX1 = 12345.6f, east.RtY1 = 777.7f, east.RtX2 = 16345.6f, east.RtY2 = 777.7f;
        east.BuiBunrui = 3;
        east.Kai = 2;
        east.PageNo = 2;
        east.PicCount = 1;
        east.Pic.redim(0, 1);
        east.Pic(0).W = 20000;
        east.Pic(0).H = 10000;
        east.Pic(1).ExistFlg = -1;
        east.Pic(1).GazouName = "east.jpg";
        east.Pic(1).GazouData.redim(0, 0);
        east.Pic(1).X = 10.1f;
        east.Pic(1).Y = 0.3f;
        east.Pic(1).W = 500;
        east.Pic(1).H = 400;
        AddToOrder(east.ObjList, east.ObjCount, plenova::document::ObjectKind::Zukei,
                   Append(east.Zu, east.ZuCount,
                          Figure(ZukeiData::SyuLine, {{0.1f, 0.2f}, {300, 0}}, {2, 2})));
        east.Zu(1).Levellayer = 1;
        AddToOrder(plan.ObjList, plan.ObjCount, plenova::document::ObjectKind::Ritsumen,
                   Append(plan.Rt, plan.RtCount, north));
        AddToOrder(plan.ObjList, plan.ObjCount, plenova::document::ObjectKind::Ritsumen,
                   Append(plan.Rt, plan.RtCount, east));

        path = (root / "elevations.zvq").string();
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
        ASSERT_TRUE(OpenDocumentFile(*shell, path, false));
        original = Bytes();
    }

    std::string Bytes() {
        const std::string out = (root / "now.zvq").string();
        EXPECT_TRUE(shell->files.WriteDocumentTo(out, false));
        std::ifstream in(out, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Where two byte strings part ("" when equal).
    static std::string Diff(const std::string& a, const std::string& b) {
        if (a == b) return "";
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        return "differ at " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" +
               std::to_string(b.size());
    }
    const PageData& Parked() { return shell->ws.PlanPages(shell->ws.PlanCurPageNo); }

    std::string path;
    std::string original;
};

TEST_F(ElevationTest, RoundTripWithoutChangesKeepsTheBytes) {
    for (int16_t sheet : {1, 2}) {
        SCOPED_TRACE(sheet);
        shell->doc.CurPageNo = 1;
        Set_Ritsumen(*shell, "SET", sheet);
        ASSERT_EQ(shell->ws.RitsumenMode, -1);
        // Saving in the mode writes the plan pages, and the mode stays on.
        EXPECT_EQ(Diff(Bytes(), original), "");
        EXPECT_EQ(shell->ws.RitsumenMode, -1);
        Menu_Page(*shell, sheet == 1 ? "PageNext" : "PageBefore");
        Set_Ritsumen(*shell, "EXIT");
        EXPECT_EQ(shell->ws.RitsumenMode, 0);
        // The edited sheet is selected on the plan; the selection marks are no change.
        EXPECT_EQ(shell->ws.SelectObjects.size(), 1u);
        plan::SelectClear(shell->ws);
        EXPECT_EQ(Diff(Bytes(), original), "");
    }
}

TEST_F(ElevationTest, EnteringBuildsOneWorkingPagePerSheet) {
    Set_Ritsumen(*shell, "SET", 2);
    Set_Ritsumen(*shell, "SET", 1);  // already in the mode: nothing
    const document::Document& doc = shell->doc;
    ASSERT_EQ(doc.DocPageCount, 2);
    EXPECT_EQ(doc.CurPageNo, 2);
    EXPECT_EQ(doc.page(1).PageName, "North");
    EXPECT_EQ(doc.page(2).PageName, "East");
    EXPECT_EQ(doc.PlanBackColor, kElevationBackColor);
    EXPECT_EQ(shell->ws.PlanCurPageNo, 1);
    EXPECT_EQ(Parked().PageName, "Plan");
    // Figures and background in the drawing's coordinates.
    const PageData& north = doc.page(1);
    EXPECT_FLOAT_EQ(north.Zu(1).X(2), 1100);
    EXPECT_FLOAT_EQ(north.Zu(1).Y(2), 700);
    EXPECT_FLOAT_EQ(doc.page(2).Pic(1).X, 12345.6f + 10.1f);
    // The hidden sheet record: the drawing's horizontal base line of the plan line's length,
    // the plan line in the second set.
    const RitsumenData& hidden = north.Rt(1);
    EXPECT_FLOAT_EQ(hidden.X1, 1000);
    EXPECT_FLOAT_EQ(hidden.Y1, 500);
    EXPECT_FLOAT_EQ(hidden.X2, 6000);
    EXPECT_FLOAT_EQ(hidden.Y2, 500);
    EXPECT_FLOAT_EQ(hidden.RtX2, 3000);
    EXPECT_FLOAT_EQ(hidden.RtY2, 4000);
    EXPECT_EQ(hidden.BuiBunrui, 3);
    // The plan page's levels, all shown.
    EXPECT_EQ(north.KaiCount, 2);
    EXPECT_EQ(north.Kai(2).KaiName, "2FL");
    // An input tool that works on sheets.
    EXPECT_NE(std::find(host.log.begin(), host.log.end(), "command:SetMode_Box"), host.log.end());
}

TEST_F(ElevationTest, EditsComeBackRelativeToTheSheetOrigin) {
    const auto buiBefore = shell->doc.page(1).ObjList(4).Bui;
    Set_Ritsumen(*shell, "SET", 2);
    PageData& east = shell->doc.page(2);
    east.Zu(1).X(2) += 100;
    east.Pic(1).X = 20000;
    east.Pic(1).Y = 3000;
    east.PageName = "East face";
    Set_Ritsumen(*shell, "EXIT");

    const document::Document& doc = shell->doc;
    ASSERT_EQ(doc.DocPageCount, 2);
    EXPECT_EQ(doc.CurPageNo, 1);
    EXPECT_EQ(doc.PlanBackColor, 0x123456);
    const PageData& plan = doc.page(1);
    const RitsumenData& rt = plan.Rt(2);
    EXPECT_EQ(rt.Name, "East face");
    EXPECT_NEAR(rt.Zu(1).X(2), 400, 1e-3);
    EXPECT_NEAR(rt.Pic(1).X, 20000 - 12345.6f, 1e-3);
    EXPECT_NEAR(rt.Pic(1).Y, 3000 - 777.7f, 1e-3);
    // Base lines back in their places; the second category value kept.
    EXPECT_FLOAT_EQ(rt.X1, 3000);
    EXPECT_FLOAT_EQ(rt.Y1, 4000);
    EXPECT_FLOAT_EQ(rt.RtX1, 12345.6f);
    EXPECT_FLOAT_EQ(rt.RtX2, 12345.6f + 4000);
    const auto& entry = plan.ObjList(4);
    ASSERT_EQ(entry.Kind, plenova::document::ObjectKind::Ritsumen);
    EXPECT_EQ(entry.Bui(1), 3);
    EXPECT_EQ(entry.Bui.size(), buiBefore.size());
    // The untouched sheet is as it was; the edited one is selected on the plan.
    EXPECT_EQ(plan.Rt(1).Zu(1).X(2), 100);
    ASSERT_EQ(shell->ws.SelectObjects.size(), 1u);
    EXPECT_EQ(shell->ws.SelectObjects[0].Kind, plenova::document::ObjectKind::Ritsumen);
    EXPECT_EQ(shell->ws.SelectObjects[0].ObjNo, 4);
}

TEST_F(ElevationTest, EmptiedSheetIsStoredEmpty) {
    Set_Ritsumen(*shell, "SET", 1);
    PageData& north = shell->doc.page(1);
    north.ObjCount = 0;
    north.ObjList.erase();
    north.ZuCount = 0;
    north.Zu.erase();
    Set_Ritsumen(*shell, "EXIT");
    EXPECT_EQ(shell->doc.page(1).Rt(1).ObjCount, 0);
    EXPECT_EQ(shell->doc.page(1).Rt(1).ZuCount, 0);
}

TEST_F(ElevationTest, LevelListEditedOnASheetIsGivenToThePlanWithReferencesRemapped) {
    Set_Ritsumen(*shell, "SET", 1);
    // On the sheet: a basement level first, the other names in full width and lower case.
    PageData& north = shell->doc.page(1);
    north.Kai.redimPreserve(3);
    north.Kai(3) = Level("２ｆｌ", 6000);
    north.Kai(2) = Level("１ｆｌ", 3000);
    north.Kai(1) = Level("B1F", -3000);
    north.KaiCount = 3;
    Menu_Page(*shell, "PageNext");  // leaving the sheet hands its levels on
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    EXPECT_EQ(Parked().KaiCount, 3);
    EXPECT_EQ(shell->doc.page(2).KaiCount, 3);
    // The box on 2FL is on level 3 now, the text on 1FL on level 2; the other sheet's level
    // and its figures' level layers follow.
    EXPECT_EQ(Parked().Zu(1).Kai(1), 3);
    EXPECT_EQ(Parked().Zu(1).Kai(4), 3);  // widened to four entries
    EXPECT_EQ(Parked().Zu(2).Kai(1), 2);
    Set_Ritsumen(*shell, "EXIT");
    const PageData& plan = shell->doc.page(1);
    EXPECT_EQ(plan.KaiCount, 3);
    EXPECT_EQ(plan.Kai(1).KaiName, "B1F");
    EXPECT_EQ(plan.Rt(2).Kai, 3);
    EXPECT_EQ(plan.Rt(2).Zu(1).Levellayer, 2);
}

TEST_F(ElevationTest, DeletedLevelSendsObjectsToTheGroundAndRenamingAloneIsNotGiven) {
    Set_Ritsumen(*shell, "SET", 1);
    PageData& north = shell->doc.page(1);
    north.Kai(1).KaiName = "First";  // same count: nothing is given
    Menu_Page(*shell, "PageNext");
    EXPECT_EQ(Parked().Kai(1).KaiName, "1FL");
    PageData& east = shell->doc.page(2);
    east.Kai.redimPreserve(1);  // 2FL deleted
    east.KaiCount = 1;
    Set_Ritsumen(*shell, "EXIT");
    const PageData& plan = shell->doc.page(1);
    EXPECT_EQ(plan.KaiCount, 1);
    EXPECT_EQ(plan.Zu(1).Kai(1), 0);  // the box stood on 2FL
    EXPECT_EQ(plan.Zu(2).Kai(1), 1);  // the text stays on 1FL
}

TEST_F(ElevationTest, NewSheetIsCentredAtATenthOfTheHeightAndAddedToThePlan) {
    shell->ws.input.InpSettei.RitsumenKai = 1;
    shell->ws.input.InpSettei.RitsumenLvl = 1250;
    Set_Ritsumen(*shell, "SET", 0, 0, 0, 6000, 8000, "立面図3");
    ASSERT_EQ(shell->doc.DocPageCount, 3);
    EXPECT_EQ(shell->doc.CurPageNo, 3);
    const RitsumenData& hidden = shell->doc.page(3).Rt(1);
    EXPECT_FLOAT_EQ(hidden.X1, 25000 - 5000);
    EXPECT_FLOAT_EQ(hidden.Y1, 3500);
    EXPECT_FLOAT_EQ(hidden.X2, 30000);
    EXPECT_EQ(shell->doc.page(3).PageName, "立面図3");
    Set_Ritsumen(*shell, "EXIT");
    const PageData& plan = shell->doc.page(1);
    ASSERT_EQ(plan.RtCount, 3);
    EXPECT_EQ(plan.Rt(3).Name, "立面図3");
    // On the level and offset of the input defaults.
    EXPECT_EQ(plan.Rt(3).Kai, 1);
    EXPECT_FLOAT_EQ(plan.Rt(3).Lvl, 1250);
    EXPECT_FLOAT_EQ(plan.Rt(3).X2, 6000);
    EXPECT_FLOAT_EQ(plan.Rt(3).RtY1, 3500);
    EXPECT_EQ(plan.ObjList(plan.ObjCount).Kind, plenova::document::ObjectKind::Ritsumen);
    EXPECT_EQ(plan.ObjList(plan.ObjCount).No, 3);
}

TEST_F(ElevationTest, SheetPropertiesAndTheFitWorkOnTheSheet) {
    Set_Ritsumen(*shell, "SET", 1);
    pageView.sheetAnswer = SheetProperties{2, 150, "North wall", 5};
    Menu_Page(*shell, "PageName");
    ASSERT_EQ(pageView.sheetRequests.size(), 1u);
    EXPECT_EQ(pageView.sheetRequests[0].sName, "North");
    EXPECT_EQ(pageView.sheetRequests[0].Kai, 1);
    EXPECT_EQ(pageView.sheetRequests[0].BuiBunrui, 3);
    // The page fit moves the sheet's base line with its figures.
    const PageData& north = shell->doc.page(1);
    const float lineBefore = north.Rt(1).X1, figureBefore = north.Zu(1).X(1);
    GLFit100(*shell, 1, -1);
    EXPECT_FLOAT_EQ(north.Rt(1).X1 - lineBefore, north.Zu(1).X(1) - figureBefore);
    EXPECT_NE(north.Zu(1).X(1), figureBefore);
    Set_Ritsumen(*shell, "EXIT");
    const RitsumenData& rt = shell->doc.page(1).Rt(1);
    EXPECT_EQ(rt.Name, "North wall");
    EXPECT_EQ(rt.Kai, 2);
    EXPECT_FLOAT_EQ(rt.Lvl, 150);
    EXPECT_EQ(rt.BuiBunrui, 5);
    // Figures stay where they were relative to the moved base line.
    EXPECT_NEAR(rt.Zu(1).X(2), 100, 1e-2);
}

TEST_F(ElevationTest, TheRefitMovesTheSheetsBaseLineWithItsFigures) {
    Set_Ritsumen(*shell, "SET", 1);
    const PageData& north = shell->doc.page(1);
    const float lineBefore = north.Rt(1).X1, lineYBefore = north.Rt(1).Y1;
    const float figureBefore = north.Zu(1).X(1), figureYBefore = north.Zu(1).Y(1);
    GLFit100Moto(*shell, 1, -1);
    ASSERT_NE(north.Zu(1).X(1), figureBefore);
    EXPECT_FLOAT_EQ(north.Rt(1).X1 - lineBefore, north.Zu(1).X(1) - figureBefore);
    EXPECT_FLOAT_EQ(north.Rt(1).Y1 - lineYBefore, north.Zu(1).Y(1) - figureYBefore);
    Set_Ritsumen(*shell, "EXIT");
    // The figures keep their place on the sheet.
    EXPECT_NEAR(shell->doc.page(1).Rt(1).Zu(1).X(2), 100, 1e-2);
}

TEST_F(ElevationTest, OpeningTakesTheSelectedSheetElseTheFirstInDrawOrder) {
    const int focused = host.planFocused;
    RitsumenzuShow(*shell);
    EXPECT_EQ(shell->ws.RitsumenMode, -1);
    EXPECT_EQ(shell->doc.CurPageNo, 1);
    // The sheet opens zoomed to its whole page with the plan surface focused.
    EXPECT_EQ(host.planFocused, focused + 1);
    EXPECT_EQ(shell->ws.ZoomPer, 100);
    Set_Ritsumen(*shell, "EXIT");
    plan::SelectClear(shell->ws);
    int16_t objNo = 4, dataNo = 0;
    ASSERT_TRUE(
        plan::ObjSelectSet(shell->ws, plenova::document::ObjectKind::Ritsumen, objNo, "", dataNo));
    RitsumenzuShow(*shell);
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    Set_Ritsumen(*shell, "EXIT");
    // A page without sheets: nothing.
    shell->doc.CurPageNo = 2;
    plan::SelectClear(shell->ws);
    RitsumenzuShow(*shell);
    EXPECT_EQ(shell->ws.RitsumenMode, 0);
}

}  // namespace
}  // namespace plenova::shell
