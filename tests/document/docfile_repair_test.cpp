// What the reader mends in what it reads: level indexes, figures, groups, categories, pages,
// and the merge of the document's catalogues into the loaded ones.

#include <gtest/gtest.h>

#include <fstream>

#include "document/docfile_support.h"
#include "document/temp_folder.h"

using namespace plenova::document;
using namespace plenova::testing;
namespace db = plenova::testing::docbytes;

namespace {

db::Doc OnePage(db::Page p) {
    db::Doc d;
    d.Pages = {std::move(p)};
    d.Views = {db::PageView{}};
    return d;
}

db::Page PageWithLevels() {
    db::Page p = db::NewPage();
    p.Kai = {{-1, "G.L.", 0}, {-1, "1F", 3000}};
    return p;
}

}  // namespace

TEST(DocFileRepair, BadLevelIndexesBecomeGroundLevelInEveryKind) {
    db::Page p = PageWithLevels();
    db::Zukei line;
    line.Syu = 2;
    line.PointNum = 2;
    line.X = {0, 10};
    line.Y = {0, 0};
    line.Takasa = {111, 222};
    line.Kai = {-1, 5};
    line.Lvl = {0, 0};
    line.FontName = "x";
    db::Zukei polyline;
    polyline.Syu = 7;
    polyline.PointNum = 2;
    polyline.X = {0, 1};
    polyline.Y = {0, 1};
    polyline.Takasa = {5, 6};
    polyline.Kai = {1, 2};
    polyline.Lvl = {0, 0};
    polyline.TopTakasa = {7, 8};
    polyline.TopKai = {9, 1};
    polyline.TopLvl = {0, 0};
    polyline.FontName = "x";
    db::Zukei text;
    text.Syu = 9;
    text.PointNum = 1;
    text.X = {3};
    text.Y = {4};
    text.Takasa = {50, 60, 70};
    text.Kai = {4, 1, 1};
    text.Lvl = {0, 0, 0};
    p.Zu = {line, polyline, text};

    db::Machine tower;
    tower.Syubetsu = 1;
    tower.Kai1 = 7;
    tower.Kai2 = -2;
    tower.LevelNum = 3;
    tower.TakasaList1 = {1500};
    tower.TakasaList2 = {2500};
    db::Machine other;
    other.Syubetsu = 9;
    other.Kai1 = 3;
    other.Takasa = 4200;
    p.Mc = {tower, other};
    db::Ashiba a;
    a.Kai = 2;
    a.DanH = db::Arr<float>({300}, 0);
    a.SheetStyle = 0;
    a.JackFlg = 1;
    a.JackTakasa = 200;
    p.As = {a};
    p.Kk = {db::Karikakoi{0, "", 0, 0, 1, 0, 0, 250, 900, -1, 0}};
    p.Gt = {db::Gate{0, "", 0, 1, 0, 0, 350, 900, 2, 0}};

    Document doc;
    auto res = DecodeDocument(db::Build(OnePage(p)), Catalogues{}, doc);
    ASSERT_TRUE(res.ok()) << res.detail;
    const PageData& page = doc.page(1);

    EXPECT_EQ(page.Zu(1).Kai(1), 0);
    EXPECT_EQ(page.Zu(1).Lvl(1), 111);
    EXPECT_EQ(page.Zu(1).Kai(2), 0);
    EXPECT_EQ(page.Zu(1).Lvl(2), 222);
    EXPECT_EQ(page.Zu(2).Kai(2), 0);
    EXPECT_EQ(page.Zu(2).Lvl(2), 6);
    EXPECT_EQ(page.Zu(2).Kai(1), 1);  // a good index stays
    EXPECT_EQ(page.Zu(2).TopKai(1), 0);
    EXPECT_EQ(page.Zu(2).TopLvl(1), 7);
    // Texts keep a single level entry and two points.
    const ZukeiData& t = page.Zu(3);
    EXPECT_EQ(t.Kai.count(), 1);
    EXPECT_EQ(t.Kai(1), 0);
    EXPECT_EQ(t.Lvl(1), 50);
    EXPECT_EQ(t.Takasa.count(), 1);
    EXPECT_EQ(t.PointNum, 2);
    EXPECT_EQ(t.X.count(), 2);
    EXPECT_EQ(t.X(1), 3);
    // A figure without a font gets the default; named fonts stay as they are.
    EXPECT_EQ(t.FontName, "ＭＳ ゴシック");
    EXPECT_EQ(page.Zu(1).FontName, "x");

    EXPECT_EQ(page.Mc(1).LevelNum, 1);
    EXPECT_EQ(page.Mc(1).Kai1, 0);
    EXPECT_EQ(page.Mc(1).Lvl1, 1500);
    EXPECT_EQ(page.Mc(1).Kai2, 0);
    EXPECT_EQ(page.Mc(1).Lvl2, 2500);
    EXPECT_FALSE(page.Mc(1).KaiList1.isSized());  // the level lists are kept as stored
    EXPECT_EQ(page.Mc(2).Kai1, 0);
    EXPECT_EQ(page.Mc(2).Lvl1, 4200);
    EXPECT_EQ(page.As(1).Kai, 0);
    EXPECT_EQ(page.As(1).Lvl, 300);
    EXPECT_EQ(page.As(1).SheetCr, 12632256);
    EXPECT_EQ(page.As(1).SheetStyle, 5);
    EXPECT_EQ(page.As(1).JackFlg, 0);
    EXPECT_EQ(page.As(1).JackTakasa, 0);
    EXPECT_TRUE(res.sheetDefaultsApplied);
    EXPECT_EQ(page.Kk(1).Kai, 0);
    EXPECT_EQ(page.Kk(1).Lvl, 250);
    EXPECT_EQ(page.Kk(1).PaintStyle, 0) << "a current file keeps an enclosure's no fill";
    EXPECT_EQ(page.Gt(1).Kai, 0);
    EXPECT_EQ(page.Gt(1).Lvl, 350);
}

// An enclosure's fill style 0 is "no fill" since version 12; older files wrote 0 for a solid
// panel, so theirs read as 1. Other styles are kept in both.
TEST(DocFileRepair, EnclosureNoFillIsKeptFromVersion12) {
    const struct {
        int version;
        uint8_t stored, read;
    } cases[] = {{11, 0, 1}, {11, 1, 1}, {11, 5, 5}, {10, 0, 1},
                 {12, 0, 0}, {12, 1, 1}, {12, 5, 5}, {12, 9, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << c.version << " style " << int(c.stored));
        db::Page p = PageWithLevels();
        db::Karikakoi k;
        k.PaintStyle = c.stored;
        k.X1 = 5000;
        k.H1 = 3000;
        p.Kk = {k};
        db::Doc d = OnePage(p);
        d.version = c.version;
        Document doc;
        auto res = DecodeDocument(db::Build(d), Catalogues{}, doc);
        ASSERT_TRUE(res.ok()) << res.detail;
        ASSERT_EQ(doc.page(1).KkCount, 1);
        EXPECT_EQ(doc.page(1).Kk(1).PaintStyle, c.read);
    }
}

TEST(DocFileRepair, SelectionFlagsAreClearedAndPolygonsLoseRepeatedPoints) {
    db::Page p = PageWithLevels();
    db::Zukei poly;
    poly.SelFlg = -1;
    poly.Syu = 8;
    poly.PointNum = 5;
    poly.X = {0, 0, 10, 10, 0};
    poly.Y = {0, 0, 0, 0, 10};
    poly.Takasa = {1, 2, 3, 4, 5};  // one height per point: moves with the points
    poly.Kai = {0, 1};
    poly.Lvl = {0, 9};
    poly.FontName = "x";
    p.Zu = {poly};
    db::Machine m;
    m.SelFlg = -1;
    p.Mc = {m};
    db::Ritsumen r;
    r.SelFlg = -1;
    r.PageNo = 4;
    p.Rt = {r, r};
    Document doc = DecodeOk(db::Build(OnePage(p)));
    const ZukeiData& z = doc.page(1).Zu(1);
    EXPECT_EQ(z.SelFlg, 0);
    ASSERT_EQ(z.PointNum, 3);
    EXPECT_EQ(z.X.elements(), (std::vector<float>{0, 10, 0}));
    EXPECT_EQ(z.Y.elements(), (std::vector<float>{0, 0, 10}));
    EXPECT_EQ(z.Takasa.elements(), (std::vector<float>{1, 3, 5}));
    ASSERT_EQ(z.Kai.ubound(), 4);  // two level entries widen to four
    EXPECT_EQ(z.Kai(3), 1);
    EXPECT_EQ(z.Lvl(4), 9);
    EXPECT_EQ(doc.page(1).Mc(1).SelFlg, 0);
    EXPECT_EQ(doc.page(1).Rt(1).SelFlg, 0);
    EXPECT_EQ(doc.page(1).Rt(1).PageNo, 2);  // renumbered: the later of equal numbers first
    EXPECT_EQ(doc.page(1).Rt(2).PageNo, 1);
}

// What the reader need not mend it keeps as stored, so that a document opened and saved again
// stores the bytes it was read from: a text with three point entries as the text tool makes it
// (the third unused), a tower crane with its level lists unsized as the tower tool leaves them,
// and one without heights (the 3D view takes its default heights for it, not a 0 put in).
TEST(DocFileRepair, ListsOfTextsAndTowerCranesAreKeptAsStored) {
    db::Page p = PageWithLevels();
    db::Zukei text;
    text.Syu = 4;
    text.PointNum = 2;
    text.X = {100, 900, 0};
    text.Y = {500, 500, 0};
    text.Takasa = {0};
    text.Kai = {0};
    text.Lvl = {0};
    text.Name = "搬入";
    text.FontName = "ＭＳ ゴシック";
    p.Zu = {text};
    db::Machine tower;
    tower.Syubetsu = 1;
    tower.LevelNum = 1;
    tower.Kai2 = 1;
    tower.TakasaList1 = {0};
    tower.TakasaList2 = {3000};
    db::Machine bare;
    bare.Syubetsu = 1;
    bare.LevelNum = 1;
    p.Mc = {tower, bare};
    const std::vector<uint8_t> stored = db::Build(OnePage(p));

    const Document doc = DecodeOk(stored);
    const PageData& page = doc.page(1);
    EXPECT_EQ(page.Zu(1).X.ubound(), 3);
    EXPECT_EQ(page.Zu(1).Y.ubound(), 3);
    EXPECT_FALSE(page.Mc(1).KaiList1.isSized());
    EXPECT_FALSE(page.Mc(1).KaiList2.isSized());
    EXPECT_FALSE(page.Mc(2).TakasaList1.isSized());
    EXPECT_FALSE(page.Mc(2).TakasaList2.isSized());

    // The pages saved again are the bytes they were read from.
    const std::vector<uint8_t> saved = EncodeOk(doc);
    const auto pages = [](const std::vector<uint8_t>& b) {
        return std::vector<uint8_t>(b.begin() + DirEntry(b, 2) - 1, b.begin() + DirEntry(b, 3) - 1);
    };
    EXPECT_TRUE(pages(saved) == pages(stored));
}

TEST(DocFileRepair, LevelListsAndTheirShownFlags) {
    db::Page hidden = db::NewPage();
    hidden.Kai = {{0, "G.L.", 0}, {0, "1F", 3000}};
    db::Page none = db::NewPage();
    none.Kai = {};
    none.KaiCount = 0;
    db::Page longCount = db::NewPage();
    longCount.Kai = {{-1, "G.L.", 0}, {0, "1F", 3000}};
    longCount.KaiCount = 30000;  // more levels than stored
    db::Page groundOnly = db::NewPage();
    groundOnly.Kai = {{0, "stored ground", 0}};
    groundOnly.KaiCount = 2;  // levels claimed but not stored
    db::Doc d;
    d.Pages = {hidden, none, longCount, groundOnly};
    Document doc = DecodeOk(db::Build(d));
    EXPECT_EQ(doc.page(1).Kai(0).ShowFlg, -1);  // every level hidden: all shown again
    EXPECT_EQ(doc.page(1).Kai(1).ShowFlg, -1);
    EXPECT_EQ(doc.page(2).KaiCount, 0);
    ASSERT_TRUE(doc.page(2).Kai.contains(0));
    EXPECT_EQ(doc.page(2).Kai(0).ShowFlg, -1);
    EXPECT_EQ(doc.page(3).KaiCount, 1);
    EXPECT_EQ(doc.page(3).Kai.count(), 2);
    EXPECT_EQ(doc.page(3).Kai(1).ShowFlg, 0);  // version 12, one level shown: kept
    EXPECT_EQ(doc.page(4).KaiCount, 0);
    EXPECT_EQ(doc.page(4).Kai(0), LevelData{});  // a fresh ground level, as for KaiCount 0
}

TEST(DocFileRepair, ADocumentWithoutPagesGetsOneEmptyPage) {
    db::Doc d;
    d.Pages = {};
    d.CurPageNo = 3;
    Document doc = DecodeOk(db::Build(d));
    ASSERT_EQ(doc.DocPageCount, 1);
    EXPECT_EQ(doc.page(1).PageName, "1");
    EXPECT_EQ(doc.CurPageNo, 1);
    EXPECT_EQ(doc.DocPageViews.count(), 1);
    EXPECT_EQ(doc.DocPageMacCtl.count(), 1);
    EXPECT_EQ(doc.DocPageGroupeOff.count(), 1);
}

TEST(DocFileRepair, WithoutEntry9PagesHaveNoViews) {
    db::Doc d;
    d.Pages = {db::NewPage("1"), db::NewPage("2")};
    d.Views = {};
    d.CurPageNo = 9;  // outside the pages
    auto bytes = db::Build(d);
    EXPECT_EQ(DirEntry(bytes, 9), 0);
    Document doc = DecodeOk(bytes);
    ASSERT_EQ(doc.DocPageCount, 2);
    EXPECT_EQ(doc.page(2).PageName, "2");
    EXPECT_EQ(doc.DocPageViews(2), PageViewData{});
    EXPECT_EQ(doc.CurPageNo, 1);
}

TEST(DocFileRepair, GroupsKeepOnlyMembersOfThePageAndItemsCoverEveryCategory) {
    db::Page p = db::NewPage();
    p.ObjList = {db::Item{"ZU", 1, {}, {3}}, db::Item{"ZU", 2, {}, {}}};
    db::Doc d = OnePage(p);
    d.Views[0].Groups = {db::Group{1, {2, 0, 5, 1}, std::nullopt}, db::Group{1, {7}, std::nullopt}};
    d.Categories = std::vector<db::Category>{{"a", {"1"}}, {"b", {"2"}}, {"c", {}}};
    Document doc = DecodeOk(db::Build(d));
    const PageViewData& v = doc.DocPageViews(1);
    ASSERT_EQ(v.Group(1).MemberNum, 2);
    EXPECT_EQ(v.Group(1).Member.elements(), (std::vector<int16_t>{2, 1}));
    EXPECT_EQ(v.Group(2).MemberNum, 0);
    for (const auto& item : doc.page(1).ObjList) {
        EXPECT_EQ(item.Bui.lbound(), 1);
        EXPECT_EQ(item.Bui.ubound(), 3);
    }
    EXPECT_EQ(doc.page(1).ObjList(1).Bui(1), 3);
    EXPECT_EQ(doc.page(1).ObjList(1).Bui(3), 0);
}

TEST(DocFileRepair, CountsBeyondTheirListsAreCut) {
    // A page claiming more figures than it stores, and groups claiming more members.
    db::Page p = db::NewPage();
    db::Zukei z;
    z.Syu = 1;
    z.FontName = "x";
    p.Zu = {z};
    db::Doc d = OnePage(p);
    d.Views[0].Groups = {db::Group{1, {1}, int16_t{40}}};
    auto bytes = db::Build(d);
    // The figure count follows the page's name, spares, pictures and empty draw-order list.
    std::size_t zuCountAt = 0;
    {
        ByteBuilder prefix;
        prefix.str("1").i32(0).i32(0);
        prefix.i16(1).arrayHeader({{2, 0}});
        for (const auto& pic : p.Pic) db::PutPicture(prefix, pic);
        prefix.i16(0).emptyArray();
        zuCountAt = static_cast<std::size_t>(DirEntry(bytes, 2) - 1) + 2 + prefix.size();
    }
    ASSERT_EQ(bytes[zuCountAt], 1);
    bytes[zuCountAt] = 9;
    Document doc = DecodeOk(bytes);
    EXPECT_EQ(doc.page(1).ZuCount, 1);
    EXPECT_EQ(doc.DocPageViews(1).Group(1).MemberNum, 0);  // member 1 is no draw-order position
}

TEST(DocFileRepair, DocumentModelsMergeIntoTheLoadedCatalogueByName) {
    Catalogues loaded;
    TCraneSpec t1;
    t1.KisyuName = "JCC-V720";
    TCraneSpec t2;
    t2.KisyuName = "ＯＴＡ　２００";
    loaded.TCraneList.append(t1);
    loaded.TCraneList.append(t2);
    loaded.TCraneNum = 2;
    BuhinData b1;
    b1.KisyuName = "PC200";
    loaded.BuhinList.append(b1);
    loaded.BuhinNum = 1;

    db::Page p = db::NewPage();
    auto machine = [](int16_t syubetsu, int16_t kisyu) {
        db::Machine m;
        m.Syubetsu = syubetsu;
        m.Kisyu = kisyu;
        if (syubetsu == 1) {
            m.LevelNum = 1;
            m.KaiList1 = {0};
            m.TakasaList1 = {0};
            m.KaiList2 = {0};
            m.TakasaList2 = {0};
        }
        return m;
    };
    p.Mc = {machine(1, 1), machine(1, 2), machine(1, 3),
            machine(4, 1), machine(4, 9), machine(2, 1)};
    db::Doc d = OnePage(p);
    // The document's tower cranes: "ota 200" (the loaded model after upper-casing, widening
    // and removing spaces), an unknown model, and "jcc-v720".
    d.Catalogues = db::Catalogue{{{"重機", "ZX999"}}, {"ota 200", "NEW-1", "jcc-v720"}, {"K1"}, {}};
    Document doc = DecodeOk(db::Build(d), loaded);
    const PageData& page = doc.page(1);
    EXPECT_EQ(page.Mc(1).Kisyu, 2);
    EXPECT_EQ(page.Mc(2).Kisyu, 3);  // appended at the end of the loaded list
    EXPECT_EQ(page.Mc(3).Kisyu, 1);
    EXPECT_EQ(page.Mc(4).Kisyu, 2);  // ZX999 appended after PC200
    EXPECT_EQ(page.Mc(5).Kisyu, 9);  // no model of the document's list: left as it is
    EXPECT_EQ(page.Mc(6).Kisyu, 1);
    const Catalogues& cats = doc.Catalogue;
    ASSERT_EQ(cats.TCraneNum, 3);
    EXPECT_EQ(cats.TCraneList(3).KisyuName, "NEW-1");
    ASSERT_EQ(cats.BuhinNum, 2);
    EXPECT_EQ(cats.BuhinList(2).KisyuName, "ZX999");
    EXPECT_EQ(cats.KCraneNum, 1);
    EXPECT_EQ(cats.RCraneNum, 0);

    // Without section 8 the loaded catalogues stay as they are.
    db::Doc plain = OnePage(db::NewPage());
    plain.Catalogues.reset();
    Document bare = DecodeOk(db::Build(plain), loaded);
    EXPECT_EQ(bare.Catalogue, loaded);
}

TEST(DocFileRepair, ANegativeModelIndexMeansNoModelWithOrWithoutCatalogues) {
    // Every stored machine record is mended alike, also one kept beyond McCount: otherwise the
    // first save keeps -5 and the next reading (now with catalogues) turns it into 0.
    db::Machine counted;
    counted.Syubetsu = 4;
    counted.Kisyu = -256;
    db::Machine beyond;
    beyond.Syubetsu = 2;
    beyond.Kisyu = -5;
    db::Page p = db::NewPage();
    p.Mc = {counted, beyond};
    p.McCount = 1;
    for (bool withCatalogues : {false, true}) {
        SCOPED_TRACE(withCatalogues);
        db::Doc d = OnePage(p);
        if (!withCatalogues) d.Catalogues.reset();
        Document doc = DecodeOk(db::Build(d), Catalogues{});
        ASSERT_EQ(doc.page(1).McCount, 1);
        EXPECT_EQ(doc.page(1).Mc(1).Kisyu, 0);
        EXPECT_EQ(doc.page(1).Mc(2).Kisyu, 0);
        // Read, write, read, write: the same bytes.
        std::vector<uint8_t> first, second;
        ASSERT_TRUE(EncodeDocument(doc, first).ok());
        Document again = DecodeOk(first, Catalogues{});
        EXPECT_EQ(again.page(1).Mc(1), doc.page(1).Mc(1));
        ASSERT_TRUE(EncodeDocument(again, second).ok());
        EXPECT_EQ(second, first);
    }
}

TEST(DocFileRepair, SectionsBehindAMissingCatalogueAreStillRead) {
    db::Doc d = OnePage(db::NewPage());
    d.Catalogues.reset();
    d.Categories = std::vector<db::Category>{{"工程", {"A"}}};
    d.Textures = std::vector<db::Texture>{db::Texture{"t", "p.jpg", {}, 0, 0, 0, 0}};
    d.GripSize = 6;
    Document doc = DecodeOk(db::Build(d));
    EXPECT_EQ(doc.BunruiList(1).BunruiName, "工程");
    EXPECT_EQ(doc.TextureNum, 1);
    EXPECT_EQ(doc.SelPointSize, 6);
}

TEST(DocFileRepair, ReadingReloadsTheCatalogueFileBeforeMerging) {
    TempFolder dir;
    Catalogues file;
    TCraneSpec t;
    t.KisyuName = "FILE-1";
    file.TCraneList.append(t);
    file.TCraneNum = 1;
    ASSERT_TRUE(Buhin_FileWrite(file, dir.file("PN_Buhin.Dat"), nullptr));

    db::Page p = db::NewPage();
    db::Machine m;
    m.Syubetsu = 1;
    m.Kisyu = 1;
    m.LevelNum = 1;
    m.KaiList1 = {0};
    m.TakasaList1 = {0};
    m.KaiList2 = {0};
    m.TakasaList2 = {0};
    p.Mc = {m};
    db::Doc d = OnePage(p);
    d.Catalogues = db::Catalogue{{}, {"DOC-1"}, {}, {}};
    std::string path = dir.file("doc.ZVQ");
    {
        auto bytes = db::Build(d);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    Document doc = NewDocument();
    TCraneSpec stale;
    stale.KisyuName = "STALE";
    doc.Catalogue.TCraneList.append(stale);
    doc.Catalogue.TCraneNum = 1;
    DocFileContext ctx;
    ctx.catalogueFile = dir.file("PN_Buhin.Dat");
    ASSERT_TRUE(DataFile_ReadWrite("I", path, doc, ctx).ok());
    ASSERT_EQ(doc.Catalogue.TCraneNum, 2);
    EXPECT_EQ(doc.Catalogue.TCraneList(1).KisyuName, "FILE-1");
    EXPECT_EQ(doc.Catalogue.TCraneList(2).KisyuName, "DOC-1");
    EXPECT_EQ(doc.page(1).Mc(1).Kisyu, 2);

    // Without a catalogue file the loaded catalogues are kept and the models merged into them.
    Document kept = NewDocument();
    kept.Catalogue.TCraneList.append(stale);
    kept.Catalogue.TCraneNum = 1;
    DocFileContext none;
    none.catalogueFile = dir.file("missing.Dat");
    ASSERT_TRUE(DataFile_ReadWrite("I", path, kept, none).ok());
    EXPECT_EQ(kept.Catalogue.TCraneList(1).KisyuName, "STALE");
    EXPECT_EQ(kept.page(1).Mc(1).Kisyu, 2);
}

// A long document is read on several threads; each page's repairs and what they find for the
// whole document (kinds of catalogue used, scaffold sheet defaults) must come out as for a short
// one, whichever page they are on.
TEST(DocFileRepair, ALongDocumentIsRepairedOnEveryPage) {
    Document doc = NewDocument();
    constexpr int kPages = 4;
    doc.resizePages(kPages);
    for (int16_t p = 1; p <= kPages; ++p) {
        PageData& page = doc.DocPages(p);
        if (p > 1) page = MakeNewPage(std::to_string(p));
        for (int i = 0; i < 5000; ++i) {  // long enough to be read on several threads
            ZukeiData z;
            z.Syu = ZukeiData::SyuBox;
            z.SelFlg = -1;
            z.PointNum = 4;
            z.X = BoundedArray<float>::withBounds(1, 4);
            z.Y = BoundedArray<float>::withBounds(1, 4);
            z.Kai = BoundedArray<int16_t>::withBounds(1, 4);
            z.Lvl = BoundedArray<float>::withBounds(1, 4);
            z.Takasa = BoundedArray<float>::withBounds(1, 4);
            z.Kai(1) = 7;  // no such level
            z.Takasa(1) = 250;
            z.FontName = "ＭＳ 明朝";
            z.Name = "箱" + std::to_string(i);
            page.Zu.append(std::move(z));
            DrawOrderItem item;
            item.Kind = plenova::document::ObjectKind::Zukei;
            item.No = static_cast<int16_t>(i + 1);
            page.ObjList.append(std::move(item));
        }
        page.ZuCount = page.ObjCount = 5000;
    }
    // The first and the last page hold a tower crane of the document's own model; the last
    // alone a scaffold without sheet settings.
    for (int16_t p : {int16_t{1}, int16_t{kPages}}) {
        MachineData crane;
        crane.Syubetsu = MachineData::SyubetsuTower;
        crane.Kisyu = 1;
        doc.DocPages(p).Mc.append(crane);
        doc.DocPages(p).McCount = 1;
    }
    PageData& last = doc.DocPages(kPages);
    AshibaData scaffold;
    scaffold.SheetStyle = 0;
    last.As.append(scaffold);
    last.AsCount = 1;
    TCraneSpec model;
    model.KisyuName = "DOC-T";
    doc.Catalogue.TCraneList.append(model);
    doc.Catalogue.TCraneNum = 1;
    // Several categories: every draw-order item gets a value index for each.
    for (const char* name : {"工区", "業者", "工程"}) {
        BunruiData category;
        category.BunruiName = name;
        doc.BunruiList.append(category);
    }
    doc.BunruiNum = static_cast<int16_t>(doc.BunruiList.size());
    ASSERT_GE(doc.BunruiNum, 3);

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeDocument(doc, bytes).ok());
    ASSERT_GT(bytes.size(), std::size_t{1} << 20);

    Catalogues loaded;
    for (const char* name : {"A", "B"}) {
        TCraneSpec t;
        t.KisyuName = name;
        loaded.TCraneList.append(t);
    }
    loaded.TCraneNum = 2;
    Document back;
    DocFileResult res = DecodeDocument(bytes, loaded, back);
    ASSERT_TRUE(res.ok()) << res.detail;
    EXPECT_TRUE(res.sheetDefaultsApplied);
    for (int16_t p = 1; p <= kPages; ++p) {
        SCOPED_TRACE(p);
        const PageData& page = back.page(p);
        ASSERT_EQ(page.ZuCount, 5000);
        for (int32_t i : {1, 2500, 5000}) {
            EXPECT_EQ(page.Zu(i).SelFlg, 0);
            EXPECT_EQ(page.Zu(i).Kai(1), 0);
            EXPECT_EQ(page.Zu(i).Lvl(1), 250);  // the height becomes the offset
            EXPECT_EQ(page.Zu(i).Name, "箱" + std::to_string(i - 1));
            EXPECT_EQ(page.ObjList(i).Bui.lbound(), 1);
            EXPECT_EQ(page.ObjList(i).Bui.ubound(), doc.BunruiNum);
        }
    }
    for (int16_t p : {int16_t{1}, int16_t{kPages}}) {
        EXPECT_EQ(back.page(p).Mc(1).Kisyu, 3) << p;  // the document's model, appended
    }
    EXPECT_EQ(back.Catalogue.TCraneList(3).KisyuName, "DOC-T");
    EXPECT_EQ(back.page(kPages).As(1).SheetStyle, 5);  // the default sheet
}
