/*
 * Runs the billboard commands against a real document, workspace and undo history, with the
 * dialogs replaced by scripts. The fixture is itself the BillboardPorts that the commands call: it
 * notes what a dialog was opened with, then answers from listAnswer or dialogAnswer, so a test
 * sets those before it runs the command. Results are read back from the figures on the page, the
 * picture entries of the document and the input defaults in ws, because a confirmed size or colour
 * can reach several of them at once.
 */
#include "billboards/billboard_commands.h"

#include <gtest/gtest.h>

#include "document/temp_folder.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"

namespace plenova::billboards {
namespace {

using document::TextureData;
using document::ZukeiData;

// Members are built in the order they are declared, and the order matters: undo takes the path of
// folder, ws takes doc, and commands takes ws and undo. Each must stay below what it uses.
struct BillboardCommandsTest : ::testing::Test, BillboardPorts {
    testing::TempFolder folder;
    document::Document doc = document::NewDocument(20000, 20000);
    plan::Workspace ws{doc};
    document::UndoHistory undo{folder.path()};
    BillboardCommands commands{ws, undo};
    std::vector<int16_t> listOpenedWith;
    int16_t listAnswer = 0;
    std::vector<BillBordValues> dialogShown;
    // Ok = 0 is a cancelled dialog, so a test that scripts no answer gets a cancel.
    std::function<void(BillBordValues&)> dialogAnswer = [](BillBordValues& v) { v.Ok = 0; };
    int repaints = 0;

    void SetUp() override {
        // The same TextureData fills both entries. "tree" is appended before any size is set and
        // "sign" after, so picture 1 has no size of its own and picture 2 is 3000 × 2000.
        TextureData t;
        t.GazouName = "tree";
        t.ToukaColor = 0xFFFFFF;
        t.Style = 1;
        doc.TextureList.append(t);
        t.GazouName = "sign";
        t.ToukaColor = 0x0000FF;
        t.Style = 2;
        t.Haba = 3000;
        t.Takasa = 2000;
        doc.TextureList.append(t);
        doc.TextureNum = 2;
        commands.registerPorts(this);
        ws.input.InpSettei.TextureStyle = 1;
    }
    // ---- The dialogs as the tests script them
    int16_t pictureList(int16_t n) override {
        listOpenedWith.push_back(n);
        return listAnswer;
    }
    void settingsDialog(BillBordValues& v) override {
        // The copy is taken before the answer changes v, so dialogShown holds the values the
        // dialog opened with.
        dialogShown.push_back(v);
        dialogAnswer(v);
    }
    void repaint() override { ++repaints; }
    void bandChanged() override {}

    document::PageData& page() { return doc.curPage(); }
    ZukeiData& figure(int i) { return page().Zu(i); }
    // Size3D(1) is half the width: a billboard 3000 wide stores 1500.
    float width(int i) { return 2 * figure(i).Size3D(1); }
    // Takasa(1) is the lower edge and Takasa(2) the upper: 2000 high at level 500 means 500 and
    // 2500.
    float height(int i) { return figure(i).Takasa(2) - figure(i).Takasa(1); }
    void selectAll() {
        plan::SelectClear(ws);
        for (int16_t pos = 1; pos <= page().ObjCount; ++pos) {
            // Copies are passed, so the call cannot move the loop counter. Every object is
            // selected as a Zukei, which holds while the page has nothing but figures.
            int16_t p = pos, d = 0;
            plan::ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, p, "", d);
        }
    }
};

TEST_F(BillboardCommandsTest, AClickWithAPictureAndSizePlacesABillboard) {
    auto& d = ws.input.InpSettei;
    d.GazouNo = 2;
    d.BillWidth = 3000;
    d.BillHeight = 2000;
    d.BillLvl = 500;
    ws.input.Cur.CurLCr = 0x123456;
    commands.inputClick(5000, 6000);
    ASSERT_EQ(page().ZuCount, 1);
    const ZukeiData& f = figure(1);
    EXPECT_EQ(f.Syu, kBillboardSyu);
    EXPECT_EQ(f.GazouNo, 2);
    EXPECT_EQ(f.ToukaColor, 0x0000FF);
    EXPECT_EQ(f.Name, kDefaultBillName);
    EXPECT_EQ(f.LineCr, 0x123456);
    EXPECT_FLOAT_EQ(width(1), 3000);
    EXPECT_FLOAT_EQ(height(1), 2000);
    EXPECT_FLOAT_EQ(f.Takasa(1), 500);
    EXPECT_EQ(ws.SelectObjects.size(), 1u);
    // DocModified is -1 when the document has changed and 0 when it has not.
    EXPECT_EQ(doc.DocModified, -1);
    EXPECT_TRUE(listOpenedWith.empty());
    EXPECT_EQ(repaints, 1);
    // One undo step takes the billboard away again.
    int16_t pageNo = 0;
    ASSERT_TRUE(plan::Undo_Do(ws, undo, pageNo));
    EXPECT_EQ(page().ZuCount, 0);
}

TEST_F(BillboardCommandsTest, AClickWithoutSizeAsksForThePictureThenTheSettings) {
    ws.input.InpSettei.GazouNo = 1;
    // One missing size is enough to make the click ask, even with a valid picture number. The list
    // then opens on that picture, 1.
    ws.input.InpSettei.BillHeight = 0;
    // The picture list is cancelled: nothing happens.
    commands.inputClick(100, 100);
    EXPECT_EQ(listOpenedWith, (std::vector<int16_t>{1}));
    EXPECT_EQ(page().ZuCount, 0);
    EXPECT_EQ(doc.DocModified, 0);
    // Picture 1 chosen; the settings dialog opens on the defaults of a new billboard.
    listAnswer = 1;
    dialogAnswer = [](BillBordValues& v) {
        v.Ok = -1;
        v.SetR = 1200;
        v.SetH = 4000;
        v.sName = "桜";
    };
    commands.inputClick(100, 100);
    ASSERT_EQ(dialogShown.size(), 1u);
    EXPECT_EQ(dialogShown[0].SelectGazouNo, 1);
    EXPECT_FLOAT_EQ(dialogShown[0].SetR, 0);  // a new billboard opens with its sizes computed
    ASSERT_EQ(page().ZuCount, 1);
    EXPECT_EQ(figure(1).GazouNo, 1);
    EXPECT_EQ(figure(1).Name, "桜");
    EXPECT_FLOAT_EQ(width(1), 1200);
    EXPECT_FLOAT_EQ(height(1), 4000);
    // The sizes are the picture's own and the next billboard's.
    EXPECT_FLOAT_EQ(doc.TextureList(1).Haba, 1200);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.BillHeight, 4000);
}

TEST_F(BillboardCommandsTest, EditingMixedBillboardsLeavesTheMixedValues) {
    auto& d = ws.input.InpSettei;
    d.GazouNo = 2;
    d.BillWidth = 3000;
    d.BillHeight = 2000;
    commands.inputClick(1000, 1000);
    // The other input values carry over from the first click, so the two billboards differ in
    // width alone, 3000 against 1000.
    d.BillWidth = 1000;
    commands.inputClick(8000, 1000);
    selectAll();
    const BillBordValues v = commands.SelectedValues();
    // Rsw is -1 because the widths differ. Hsw is 0 because both heights are 2000, and SetH
    // carries that shared value.
    EXPECT_EQ(v.Rsw, -1);
    EXPECT_EQ(v.Hsw, 0);
    EXPECT_FLOAT_EQ(v.SetH, 2000);
    EXPECT_EQ(v.SelectGazouNo, 2);
    // SetR and Rsw stay as they came in, as when the blank width box is left alone. That is what
    // keeps 3000 and 1000 apart below.
    dialogAnswer = [](BillBordValues& v) {
        v.Ok = -1;
        v.sName = "看板";
        v.SetH = 2500;
    };
    commands.Set_Billboard(false, 0, 0);
    EXPECT_FLOAT_EQ(width(1), 3000);
    EXPECT_FLOAT_EQ(width(2), 1000);
    EXPECT_FLOAT_EQ(height(1), 2500);
    EXPECT_FLOAT_EQ(height(2), 2500);
    EXPECT_EQ(figure(1).Name, "看板");
    EXPECT_EQ(figure(2).Name, "看板");
    // The mixed width is not written into the picture.
    EXPECT_FLOAT_EQ(doc.TextureList(2).Haba, 3000);
    EXPECT_FLOAT_EQ(doc.TextureList(2).Takasa, 2500);
    // The style tool changes the style alone.
    d.TextureStyle = 2;
    commands.applyTextureStyle();
    EXPECT_EQ(figure(1).TextureStyle, 2);
    EXPECT_EQ(figure(1).Name, "看板");
    EXPECT_FLOAT_EQ(height(1), 2500);
}

TEST_F(BillboardCommandsTest, BandToolsTakeThePictureOrOpenTheSettings) {
    auto& d = ws.input.InpSettei;
    // A picture with a size becomes the default at once.
    listAnswer = 2;
    commands.billboardPictureTool("Set_BillGazou");
    EXPECT_EQ(d.GazouNo, 2);
    EXPECT_FLOAT_EQ(d.BillWidth, 3000);
    EXPECT_EQ(d.TextureStyle, 2);
    EXPECT_TRUE(dialogShown.empty());
    // A size tool opens the settings on the picture's values; confirmed, they go to the
    // selected billboards too.
    commands.inputClick(1000, 1000);
    dialogAnswer = [](BillBordValues& v) {
        v.Ok = -1;
        v.SetR = 1500;
        v.SetH = 1000;
        v.SetLCr = 0xFF;
    };
    commands.billboardPictureTool("Set_BillW");
    ASSERT_EQ(dialogShown.size(), 1u);
    EXPECT_FLOAT_EQ(dialogShown[0].SetR, 3000);
    EXPECT_EQ(dialogShown[0].SelectGazouNo, 2);
    EXPECT_FLOAT_EQ(width(1), 1500);
    EXPECT_EQ(figure(1).LineCr, 0xFF);
    EXPECT_EQ(ws.input.Cur.CurLCr, 0xFF);
    EXPECT_FLOAT_EQ(doc.TextureList(2).Haba, 1500);
    // Without a valid picture the list opens first; cancelling it ends the tool.
    d.GazouNo = 9;
    listAnswer = 0;
    commands.billboardPictureTool("Set_BillH");
    EXPECT_EQ(listOpenedWith.back(), 9);
    EXPECT_EQ(dialogShown.size(), 1u);
}

}  // namespace
}  // namespace plenova::billboards
