// Golden bytes of the document file, built independently from the record tables.

#include <gtest/gtest.h>

#include "document/docfile_support.h"

using namespace plenova::document;
using namespace plenova::testing;
namespace db = plenova::testing::docbytes;

namespace {

// A one-page document as a new document has it, with print settings set.
Document OnePageDocument() {
    Document doc = NewDocument(100000, 70000);
    doc.Print.PrintPaperSize = 9;
    doc.Print.PrintPaperHoko = 2;
    for (auto* hf : {&doc.Print.PrintHeader, &doc.Print.PrintFooter}) {
        for (auto& f : hf->Font) f.FontName = "ＭＳ ゴシック";
    }
    doc.PlanBackColor = 0xFFFFFF;
    doc.SelPointSize = 3;
    doc.ShowBackImage = -1;
    Bunrui_MakeDefault(doc.BunruiList, doc.BunruiNum);
    return doc;
}

db::Doc OnePageSpec() {
    db::Doc d;
    d.Pages = {db::NewPage("1", 100000, 70000)};
    d.Views = {db::PageView{}};
    d.Categories = std::vector<db::Category>{{"分類", {"分類1"}}};
    d.Scenes = std::vector<db::MacControl>{db::MacControl{}};
    return d;
}

// A rich current document: two pages, every object kind, groups, viewpoints, scenes, two
// categories, a billboard picture, a spare record and catalogue models used by machines. Every
// value is already in the form the reader leaves it, so reading and writing give the same bytes.
db::Doc RichSpec() {
    db::Doc d;
    db::Page p = db::NewPage("配置図", 120000, 80000);
    p.Pic[1] = db::Picture{-1, 0, db::Arr<uint8_t>({1, 2, 3}, 0), "bg.jpg", 10, 20, 300, 400};
    p.Kai = {{-1, "G.L.", 0}, {-1, "1F", 4000}, {0, "2F", 8000}};

    db::Zukei text;
    text.Syu = 4;
    text.PointNum = 2;
    text.X = {100, 900};
    text.Y = {200, 600};
    text.Takasa = {0};
    text.Kai = {1};
    text.Lvl = {50};
    text.Name = "テキスト\r\n二行目";
    text.FontName = "ＭＳ 明朝";
    text.FontSize = 12;
    text.TopOffNum = 1;
    text.TopOffX = {0};
    text.TopOffY = {0};

    db::Zukei box;
    box.Syu = 5;
    box.PointNum = 4;
    box.X = {0, 1000, 1000, 0};
    box.Y = {0, 0, 500, 500};
    box.Takasa = {0, 3000};
    box.Kai = {0, 1, 1, 1};
    box.Lvl = {0, 3000, 3000, 3000};
    box.SizeNum = 4;
    box.Size3D = {1000, 500, 1000, 500};
    box.Keijo3D = 10;
    box.FontName = "Arial";  // not installed here: kept as named

    db::Zukei polygon;
    polygon.Syu = 8;
    polygon.PointNum = 3;
    polygon.X = {0, 10, 0};
    polygon.Y = {0, 0, 10};
    polygon.Takasa = {0, 100};
    polygon.Kai = {0, 2, 2, 2};
    polygon.Lvl = {0, 0, 0, 0};
    polygon.FontName = "ＭＳ ゴシック";

    db::Zukei polyline;
    polyline.Syu = 7;
    polyline.PointNum = 2;
    polyline.X = {0, 5};
    polyline.Y = {0, 5};
    polyline.Takasa = {0, 0};
    polyline.Kai = {1, 2};
    polyline.Lvl = {0, 0};
    polyline.TopNum = 2;
    polyline.TopTakasa = {100, 100};
    polyline.TopKai = {1, 1};
    polyline.TopLvl = {100, 100};
    polyline.FontName = "ＭＳ ゴシック";

    db::Zukei billboard;
    billboard.Syu = 10;
    billboard.PointNum = 4;
    billboard.X = {0, 1, 1, 0};
    billboard.Y = {0, 0, 1, 1};
    billboard.Takasa = {0, 2000};
    billboard.Kai = {0, 0, 0, 0};
    billboard.Lvl = {0, 2000, 2000, 2000};
    billboard.GazouNo = 1;
    billboard.FontName = "ＭＳ ゴシック";
    p.Zu = {text, box, polygon, polyline, billboard};

    db::Machine tower;
    tower.Syubetsu = 1;
    tower.Kisyu = 1;
    tower.Name = "TC";
    tower.Kai1 = 0;
    tower.Kai2 = 2;
    tower.LevelNum = 1;
    tower.KaiList1 = {0};
    tower.TakasaList1 = {0};
    tower.KaiList2 = {2};
    tower.TakasaList2 = {8000};
    tower.MacCtlNo = 1;
    db::Machine excavator;
    excavator.Syubetsu = 4;
    excavator.Kisyu = 1;
    excavator.Kai1 = 1;
    excavator.MacCtlNo = 2;
    p.Mc = {tower, excavator};

    db::Ashiba scaffold;
    scaffold.Kai = 1;
    scaffold.Name = "足場";
    scaffold.Dansu = 1;
    scaffold.PointNum = 1;
    scaffold.X = db::Arr<float>({0, 5400}, 0);
    scaffold.Y = db::Arr<float>({0, 0}, 0);
    scaffold.DanH = db::Arr<float>({0, 1700}, 0);
    scaffold.SheetCr = 255;
    scaffold.SheetStyle = 3;
    scaffold.JackFlg = 1;
    scaffold.JackTakasa = 150;
    p.As = {scaffold};
    p.Kk = {db::Karikakoi{0, "仮囲い", 1, 0, 1000, 0, 0, 0, 3000, 1, 0}};
    p.Gt = {db::Gate{0, "ゲート", 0, 4000, 0, 0, 0, 5000, 0, 0, 6000, 500}};

    db::Ritsumen sheet;
    sheet.Name = "北立面";
    sheet.PageNo = 1;
    sheet.Pic = {db::Picture{}, db::Picture{}};
    sheet.ObjList = {db::Item{"ZU", 1, {}, {}}};
    db::Zukei sheetText = text;
    sheet.Zu = {sheetText};
    p.Rt = {sheet};

    auto item = [](const char* kind, int16_t no, db::Arr<int16_t> groups, int16_t b2) {
        return db::Item{kind, no, groups, db::Arr<int16_t>({1, b2})};
    };
    p.ObjList = {item("ZU", 1, {1}, 0), item("ZU", 2, {1}, 2), item("ZU", 3, {}, 0),
                 item("ZU", 4, {}, 0),  item("ZU", 5, {}, 0),  item("MC", 1, {}, 1),
                 item("MC", 2, {}, 0),  item("AS", 1, {}, 0),  item("KK", 1, {}, 0),
                 item("GT", 1, {}, 0),  item("RT", 1, {}, 0)};
    p.CamFlg = -1;
    p.CamDistance = 50000;
    p.CamColorSave = 0x00C0FFEE;

    db::Page second = db::NewPage("2");
    d.Pages = {p, second};

    db::PageView view;
    view.Groups = {db::Group{1, {1, 2}, std::nullopt}};
    view.Vp = {db::ViewPoint{"", 0, 0, 0, 0, 0, 0}, db::ViewPoint{"正面", 1, 2, 3, 4, 5, 6}};
    view.VpNo = 1;
    d.Views = {view, db::PageView{}};
    d.CurPageNo = 2;

    db::PrintSettings print;
    print.Top = 567;
    print.Header.Text[1] = "工事名";
    d.Print = print;
    d.BackColor = 0x00336699;
    d.Catalogues = db::Catalogue{{{"重機", "BH-1"}}, {"TC-1"}, {}, {}};
    d.extraCount = 1;
    d.GripSize = 4.5f;
    d.Categories = std::vector<db::Category>{{"工程", {"基礎", "躯体"}}, {"業者", {"A社"}}};
    d.Textures = std::vector<db::Texture>{
        db::Texture{"看板", "CLIP", db::Arr<uint8_t>({9, 8, 7}, 0), 1000, 500, 1, 0xFF00FF}};
    d.ShowBack = 0;
    db::MacControl scenes;
    scenes.MacNum = 2;
    scenes.Scenes = {db::Scene{0, ""}, db::Scene{-1, "スタート位置"}};
    d.Scenes = std::vector<db::MacControl>{scenes, db::MacControl{}};
    return d;
}

}  // namespace

TEST(DocFileGolden, OnePageDocumentIsWrittenByteForByte) {
    auto expected = db::Build(OnePageSpec());
    auto written = EncodeOk(OnePageDocument());
    EXPECT_EQ(FirstDifference(written, expected), -1);
    EXPECT_EQ(written.size(), expected.size());

    // The first section at 405, entry 9 equal to entry 2, the sections in their order, the
    // unused entries 0 and section 10 absent without spare records.
    EXPECT_EQ(DirEntry(written, 1), 405);
    EXPECT_EQ(DirEntry(written, 9), DirEntry(written, 2));
    int32_t last = 0;
    for (int e : {1, 2, 3, 4, 6, 8, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE(e);
        EXPECT_GT(DirEntry(written, e), last);
        last = DirEntry(written, e);
    }
    for (int e : {0, 5, 7, 10, 16, 50, 100}) EXPECT_EQ(DirEntry(written, e), 0);
}

TEST(DocFileGolden, OnePageDocumentReadsBackAsWritten) {
    Document doc = DecodeOk(db::Build(OnePageSpec()));
    EXPECT_EQ(doc.DocPageCount, 1);
    EXPECT_EQ(doc.CurPageNo, 1);
    EXPECT_EQ(doc.page(1), OnePageDocument().page(1));
    EXPECT_EQ(doc.Print, OnePageDocument().Print);
    EXPECT_EQ(doc.BunruiNum, 1);
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_EQ(EncodeOk(doc), db::Build(OnePageSpec()));
}

TEST(DocFileGolden, RichDocumentIsReadFieldByField) {
    Document doc = DecodeOk(db::Build(RichSpec()));
    ASSERT_EQ(doc.DocPageCount, 2);
    EXPECT_EQ(doc.CurPageNo, 2);
    const PageData& p = doc.page(1);
    EXPECT_EQ(p.PageName, "配置図");
    EXPECT_EQ(p.PicCount, 1);
    EXPECT_EQ(p.Pic(0).W, 120000);
    EXPECT_EQ(p.Pic(1).GazouData.elements(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(p.Pic(1).GazouData.lbound(), 0);
    EXPECT_EQ(p.Pic(1).GazouName, "bg.jpg");
    EXPECT_EQ(p.Pic(1).H, 400);
    ASSERT_EQ(p.KaiCount, 2);
    EXPECT_EQ(p.Kai(1).KaiName, "1F");
    EXPECT_EQ(p.Kai(2).Takasa, 8000);
    EXPECT_EQ(p.Kai(2).ShowFlg, 0);  // kept: version 12 with some level shown

    ASSERT_EQ(p.ZuCount, 5);
    EXPECT_EQ(p.Zu(1).Name, "テキスト\r\n二行目");
    EXPECT_EQ(p.Zu(1).FontName, "ＭＳ 明朝");
    EXPECT_EQ(p.Zu(1).Lvl(1), 50);
    EXPECT_EQ(p.Zu(2).FontName, "Arial");
    EXPECT_EQ(p.Zu(2).Size3D(2), 500);
    EXPECT_EQ(p.Zu(4).TopKai(2), 1);
    EXPECT_EQ(p.Zu(5).GazouNo, 1);

    ASSERT_EQ(p.McCount, 2);
    EXPECT_EQ(p.Mc(1).Syubetsu, 1);
    EXPECT_EQ(p.Mc(1).TakasaList2(1), 8000);
    EXPECT_EQ(p.Mc(2).MacCtlNo, 2);
    EXPECT_EQ(p.As(1).Name, "足場");
    EXPECT_EQ(p.As(1).X(1), 5400);
    EXPECT_EQ(p.As(1).SheetStyle, 3);
    EXPECT_EQ(p.Kk(1).X[1], 1000);
    EXPECT_EQ(p.Kk(1).H[1], 3000);
    EXPECT_EQ(p.Gt(1).LeafWidth, 500);
    EXPECT_EQ(p.Gt(1).GateTakasa, 6000);
    EXPECT_EQ(p.Rt(1).Name, "北立面");
    EXPECT_EQ(p.Rt(1).Zu(1).Name, "テキスト\r\n二行目");
    EXPECT_EQ(p.ObjList(2).bui(2), 2);
    EXPECT_EQ(p.ObjList(1).GroupNo(1), 1);
    EXPECT_EQ(p.CamDistance, 50000);
    EXPECT_EQ(static_cast<uint32_t>(p.CamColorSave), 0x00C0FFEEu);

    const PageViewData& v = doc.DocPageViews(1);
    EXPECT_EQ(v.GroupCount, 1);
    EXPECT_EQ(v.Group(1).Member(2), 2);
    EXPECT_EQ(v.VpCount, 1);
    EXPECT_EQ(v.Vp(1).VpName, "正面");
    EXPECT_EQ(v.Vp(1).TgtZ, 6);

    EXPECT_EQ(doc.Print.PrintYohakuTop, 567);
    EXPECT_EQ(doc.Print.PrintHeader.Text[1], "工事名");
    EXPECT_EQ(doc.PlanBackColor, 0x00336699);
    EXPECT_EQ(doc.SelPointSize, 4.5f);
    EXPECT_EQ(doc.ShowBackImage, 0);
    ASSERT_EQ(doc.BunruiNum, 2);
    EXPECT_EQ(doc.BunruiList(1).Names(2), "躯体");
    ASSERT_EQ(doc.TextureNum, 1);
    EXPECT_EQ(doc.TextureList(1).FilePath, "CLIP");
    EXPECT_EQ(doc.TextureList(1).ToukaColor, 0xFF00FF);
    ASSERT_EQ(doc.DocExtraNum, 1);
    EXPECT_EQ(doc.DocExtraList(1).List3(1), 2);
    EXPECT_EQ(doc.DocPageMacCtl(1).MacNum, 2);
    EXPECT_EQ(doc.DocPageMacCtl(1).Scene(1).SceneName, "スタート位置");
    EXPECT_EQ(doc.Catalogue.TCraneNum, 1);
    EXPECT_EQ(doc.Catalogue.TCraneList(1).KisyuName, "TC-1");
    EXPECT_EQ(doc.Catalogue.BuhinList(1).SyuName, "重機");
    EXPECT_EQ(doc.DocPageGroupeOff.count(), 2);
}

TEST(DocFileGolden, RichDocumentRoundTripsByteForByte) {
    auto bytes = db::Build(RichSpec());
    Document doc = DecodeOk(bytes);
    auto written = EncodeOk(doc);
    EXPECT_EQ(FirstDifference(written, bytes), -1);
    // And once more through the reader.
    EXPECT_EQ(EncodeOk(DecodeOk(written)), bytes);
}

TEST(DocFileGolden, StoredPagesCarryNoTexturePixels) {
    db::Doc d = OnePageSpec();
    Document doc = DecodeOk(db::Build(d));
    PageData& p = doc.page(1);
    p.GroundTexFlg = -1;
    p.GroundTex.TileNumX = 1;
    p.GroundTex.TileNumY = 1;
    p.GroundTex.TileX = BoundedArray<int32_t>::withBounds(0, 1);
    p.GroundTex.Tile.redim(1, 1, 1, 1);
    p.GroundTex.Tile(1, 1).Pix.redim(0, 2, 0, 0, 0, 0);
    p.GroundTex.TexShow = -1;
    auto written = EncodeOk(doc);
    Document back = DecodeOk(written);
    EXPECT_EQ(back.page(1).GroundTexFlg, 0);
    EXPECT_EQ(back.page(1).GroundTex.TileNumX, 0);
    EXPECT_FALSE(back.page(1).GroundTex.Tile.isSized());
    EXPECT_EQ(back.page(1).GroundTex.TexShow, -1);  // the rest of the texture is stored
    // In memory the page keeps its tiles.
    EXPECT_EQ(doc.page(1).GroundTex.TileNumX, 1);
}
