// Older document layouts and their conversion on reading.

#include <gtest/gtest.h>

#include "document/docfile_support.h"
#include "document/figure_shape.h"
#include "document/old_layouts.h"

using namespace plenova::document;
using namespace plenova::testing;
namespace db = plenova::testing::docbytes;

namespace {

// The link given here reaches the file only in a version 12 build. The tests of older versions
// pass 0, so a link other than 0 after reading must come from the conversion.
db::Machine MachineLinkedTo(int16_t macCtlNo) {
    db::Machine m;
    m.Syubetsu = 4;
    m.MacCtlNo = macCtlNo;  // written only by version 12
    return m;
}

// Pages and Views go together, one view for each page. A test that puts in more pages has to set
// Views to the same length, as the three-page test below does.
db::Doc WithPage(int version, db::Page page) {
    db::Doc d;
    d.version = version;
    d.Pages = {std::move(page)};
    d.Views = {db::PageView{}};
    return d;
}

}  // namespace

// All three machines go in with link 0, and a version 11 file does not store the link at all. The
// expected 1, 2, 3 are therefore the machines' positions in the page's list, which starts at 1.
TEST(DocFileVersions, Version11MachinesGetTheirOwnIndexAsMotionLink) {
    db::Page p = db::NewPage();
    p.Mc = {MachineLinkedTo(0), MachineLinkedTo(0), MachineLinkedTo(0)};
    p.CamColorSave = 0x00123456;
    Document doc = DecodeOk(db::Build(WithPage(11, p)));
    ASSERT_EQ(doc.page(1).McCount, 3);
    EXPECT_EQ(doc.page(1).Mc(1).MacCtlNo, 1);
    EXPECT_EQ(doc.page(1).Mc(2).MacCtlNo, 2);
    EXPECT_EQ(doc.page(1).Mc(3).MacCtlNo, 3);
    EXPECT_EQ(doc.page(1).CamColorSave, 0x00123456);  // colour bits since version 11
}

TEST(DocFileVersions, Version10PagesConvertFiguresMachinesAndTheParkedColour) {
    db::Page p = db::NewPage();
    // The zeros are what the file stores in ShowFlg. Both levels must come back as -1, so the
    // stored value is overruled and not merely defaulted.
    p.Kai = {{0, "G.L.", 0}, {0, "1F", 3000}};  // every level hidden
    p.Mc = {MachineLinkedTo(0), MachineLinkedTo(0)};
    // Version 10 holds this colour as a float. 16777215 is 2^24 - 1, which a float represents
    // exactly, so the integer read back has to match to the last digit.
    p.CamColorSaveFloat = 16777215.0f;

    db::Zukei line;  // a line with a negative Size2: a cylindrical 3D section
    line.Syu = 2;
    line.PointNum = 2;
    line.X = {0, 1000};
    line.Y = {0, 0};
    line.Takasa = {0, 0};
    line.Kai = {0, 0};
    line.Lvl = {0, 0};
    // Width 30 and Size2 -200 are the two inputs of the section: the width becomes Size3D(1), and
    // the size without its sign becomes both Size2 and Size3D(2).
    line.LineWidth = 30;
    line.Size2 = -200;
    line.SizeNum = 0;
    line.LineCr = 0x0000FF;
    // A fill style and a green fill that differ from the line colour, so that the reset to style 0
    // and colour 0x0000FF can be seen.
    line.PaintStyle = 1;
    line.PaintCr = 0x00FF00;
    line.FontName = "ＭＳ ゴシック";

    db::Zukei hbox;  // an H-section box: 12-point outline with sizes
    hbox.Syu = 5;
    hbox.PointNum = 4;
    hbox.X = {0, 2000, 2000, 0};
    hbox.Y = {0, 0, 500, 500};
    hbox.Takasa = {0, 1000};
    // Only two level entries for a figure of four points. The conversion has to lengthen both
    // lists to four.
    hbox.Kai = {0, 1};
    hbox.Lvl = {0, 1000};
    hbox.OutNum = 12;
    hbox.OutX = db::Arr<float>(std::vector<float>(12, 0.0f));
    hbox.OutY = db::Arr<float>(std::vector<float>(12, 0.0f));
    hbox.SizeNum = 2;
    // The two stored sizes move to places 5 and 6. Places 1 and 2 are filled with 2000 and 500,
    // the extents of the X and Y points above.
    hbox.Size3D = {12, 9};
    hbox.FontName = "ＭＳ ゴシック";

    db::Zukei sloped;  // a box with four top heights and an outline: a slope
    sloped.Syu = 5;
    sloped.PointNum = 4;
    sloped.X = {0, 100, 100, 0};
    sloped.Y = {0, 0, 100, 100};
    sloped.Kai = {0, 0, 0, 0};
    sloped.Lvl = {0, 0, 0, 0};
    sloped.OutNum = 4;
    sloped.OutX = {0, 100, 100, 0};
    sloped.OutY = {0, 0, 100, 100};
    // The top heights are what separates this box from the one before it: with them Koubai becomes
    // 2 and Keijo3D 10, while the H-section has none and keeps Koubai 0.
    sloped.TopNum = 4;
    sloped.TopTakasa = {1, 2, 3, 4};
    sloped.Size2 = 5;
    sloped.FontName = "ＭＳ ゴシック";

    // For this figure the line width 7 ends up in Size3D(3), not in Size3D(1) as for the plain
    // line.
    db::Zukei polyline;
    polyline.Syu = 7;
    polyline.SizeNum = 1;
    polyline.Size2 = 40;
    polyline.LineWidth = 7;
    polyline.FontName = "ＭＳ ゴシック";

    db::Zukei cylinder;
    cylinder.Syu = 6;
    cylinder.FontName = "ＭＳ ゴシック";

    db::Zukei billboard;
    billboard.Syu = 10;
    billboard.SizeNum = 1;
    billboard.Size3D = {750};
    billboard.FontName = "ＭＳ ゴシック";

    // Text keeps no sizes: the three given here must vanish, leaving a count of 0 and an array
    // without bounds. The billboard above keeps its single 750.
    db::Zukei text;
    text.Syu = 4;
    text.SizeNum = 3;
    text.Size3D = {1, 2, 3};
    text.FontName = "ＭＳ ゴシック";
    p.Zu = {line, hbox, sloped, polyline, cylinder, billboard, text};

    db::Ritsumen sheet;
    sheet.Name = "立面";
    sheet.Pic = {db::Picture{}, db::Picture{0, 0, db::Arr<uint8_t>({5, 5}, 0), "lost.jpg"}};
    // The same line again inside an elevation sheet, because figures in sheets need the conversion
    // as much as those on the page itself.
    sheet.Zu = {line};
    p.Rt = {sheet};
    p.Pic[1] = db::Picture{0, 0, db::Arr<uint8_t>({7, 7, 7}, 0), "x.jpg", 1, 2, 3, 4};

    db::Doc d = WithPage(10, p);
    d.Categories = std::vector<db::Category>{{"工程", {"基礎"}}};  // sections 12 and 13 in 10
    Document doc = DecodeOk(db::Build(d));
    const PageData& page = doc.page(1);

    // Version 10 machines end with link 0. Numbering them by position applies to version 11, so
    // the two versions must not share that step.
    EXPECT_EQ(page.Mc(1).MacCtlNo, 0);
    EXPECT_EQ(page.Mc(2).MacCtlNo, 0);
    EXPECT_EQ(page.CamColorSave, 16777215);
    EXPECT_EQ(page.Kai(0).ShowFlg, -1);  // older files: every level shown
    EXPECT_EQ(page.Kai(1).ShowFlg, -1);
    EXPECT_EQ(page.Pic(1).GazouName, "x.jpg");
    EXPECT_FALSE(page.Pic(1).GazouData.isSized());  // ExistFlg 0: no bytes
    EXPECT_EQ(doc.BunruiNum, 1);
    EXPECT_EQ(doc.BunruiList(1).BunruiName, "工程");

    const ZukeiData& l = page.Zu(1);
    EXPECT_EQ(l.Keijo3D, 20);
    EXPECT_EQ(l.Size2, 200);
    // The file gave SizeNum 0, so all four places are made by the conversion.
    ASSERT_EQ(l.SizeNum, 4);
    EXPECT_EQ(l.Size3D(1), 30);
    EXPECT_EQ(l.Size3D(2), 200);
    EXPECT_EQ(l.TopOffNum, 1);
    EXPECT_EQ(l.TopOffX(1), 0);
    EXPECT_EQ(l.PaintStyle, 0);  // older lines: no fill, fill colour the line colour
    EXPECT_EQ(l.PaintCr, 0x0000FF);
    // The outline is rebuilt from the line's points and arrow settings.
    BoundedArray<float> ox, oy;
    int16_t on = 0;
    // The expected outline is computed instead of written out as coordinates. The arguments repeat
    // the line's own values: width 30 and end points (0, 0) and (1000, 0).
    Make_ZukeiOutline(0, 30, 0, 0, 0, 0, 1000, 0, ox, oy, on);
    EXPECT_EQ(l.OutNum, on);
    EXPECT_EQ(l.OutX, ox);

    const ZukeiData& h = page.Zu(2);
    EXPECT_EQ(h.Keijo3D, 30);
    ASSERT_EQ(h.SizeNum, 6);
    EXPECT_EQ(h.Size3D(1), 2000);
    EXPECT_EQ(h.Size3D(2), 500);
    EXPECT_EQ(h.Size3D(5), 12);
    EXPECT_EQ(h.Size3D(6), 9);
    EXPECT_EQ(h.Koubai, 0);
    // Level entries 3 and 4 copied from entry 2.
    ASSERT_EQ(h.Kai.ubound(), 4);
    EXPECT_EQ(h.Kai(4), 1);
    EXPECT_EQ(h.Lvl(3), 1000);

    EXPECT_EQ(page.Zu(3).Keijo3D, 10);
    EXPECT_EQ(page.Zu(3).Koubai, 2);
    EXPECT_EQ(page.Zu(4).Keijo3D, 30);
    EXPECT_EQ(page.Zu(4).Size3D(3), 7);
    EXPECT_EQ(page.Zu(5).Keijo3D, 20);
    EXPECT_EQ(page.Zu(6).SizeNum, 1);
    EXPECT_EQ(page.Zu(6).Size3D(1), 750);
    EXPECT_EQ(page.Zu(7).SizeNum, 0);
    EXPECT_FALSE(page.Zu(7).Size3D.isSized());

    ASSERT_EQ(page.RtCount, 1);
    EXPECT_EQ(page.Rt(1).Zu(1).Keijo3D, 20);
    EXPECT_FALSE(page.Rt(1).Pic(1).GazouData.isSized());
}

// Both sheets are in the input, and both must be gone after reading.
TEST(DocFileVersions, Version2LosesElevationSheetsAndGainsCategoryValues) {
    db::Page p = db::NewPage();
    db::Ritsumen sheet;
    sheet.Name = "古い立面";
    p.Rt = {sheet, sheet};
    db::Zukei text;
    text.Syu = 4;
    text.FontName = "ＭＳ ゴシック";
    p.Zu = {text};
    // One item has two groups and the other none, and neither has category values. The RT item
    // keeps its place in the drawing order although the sheets themselves are dropped, so the
    // count stays 2.
    p.ObjList = {db::Item{"ZU", 1, {3, 4}, {}}, db::Item{"RT", 1, {}, {}}};
    // 255.5 is exact in a float and lies midway between 255 and 256. The even neighbour is 256;
    // cutting off the fraction would give 255.
    p.CamColorSaveFloat = 255.5f;
    db::Doc d = WithPage(2, p);
    d.Categories.reset();  // no section 12: the default category
    d.Textures.reset();
    Document doc = DecodeOk(db::Build(d));
    const PageData& page = doc.page(1);
    EXPECT_EQ(page.RtCount, 0);
    // The array has no bounds at all, not an empty range, so code that walks the sheets has to go
    // by RtCount.
    EXPECT_FALSE(page.Rt.isSized());
    ASSERT_EQ(page.ObjCount, 2);
    EXPECT_EQ(page.ObjList(1).GroupNum, 2);
    EXPECT_EQ(page.ObjList(1).GroupNo(2), 4);
    EXPECT_EQ(page.ObjList(1).Bui.lbound(), 1);
    EXPECT_EQ(page.ObjList(1).Bui.ubound(), 1);
    EXPECT_EQ(page.ObjList(2).Bui(1), 0);
    EXPECT_EQ(page.CamColorSave, 256);  // 255.5 rounded half to even
    EXPECT_EQ(doc.BunruiNum, 1);
    EXPECT_EQ(doc.BunruiList(1).BunruiName, "分類");
    EXPECT_EQ(doc.BunruiList(1).Names(1), "分類1");
}

TEST(DocFileVersions, EveryPageOfAnOlderFileIsConverted) {
    // The conversions of the file's version reach the last page as well as the first.
    db::Zukei line;
    line.Syu = 2;
    line.PointNum = 2;
    line.X = {0, 1000};
    line.Y = {0, 0};
    line.Kai = {0, 0};
    line.Lvl = {0, 0};
    line.Size2 = -50;
    line.FontName = "ＭＳ ゴシック";
    db::Ritsumen sheet;
    sheet.Name = "立面";
    db::Page p = db::NewPage();
    p.Zu = {line};
    p.Rt = {sheet};
    p.Mc = {MachineLinkedTo(0), MachineLinkedTo(0)};
    // The item checked later is the third and last, which shows that the conversion runs through
    // the whole list.
    p.ObjList = {db::Item{"ZU", 1, {}, {}}, db::Item{"MC", 1, {}, {}}, db::Item{"MC", 2, {}, {}}};
    struct Case {
        int version;
        // The second machine is used because its position, 2, cannot be confused with a fixed link
        // of 1.
        int16_t macCtlNo2;  // the second machine's motion link
        int16_t sheets;
        // False here and in the next field means that the check is left out for that version, not
        // that the opposite is expected.
        bool figuresConverted;
        bool itemsGainCategories;
    } cases[] = {
        {2, 0, 0, true, true},
        {10, 0, 1, true, false},
        {11, 2, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        db::Doc d = WithPage(c.version, p);
        d.Pages = {p, p, p};
        d.Views = {db::PageView{}, db::PageView{}, db::PageView{}};
        const Document doc = DecodeOk(db::Build(d));
        ASSERT_EQ(doc.DocPageCount, 3);
        for (int16_t n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            const PageData& page = doc.page(n);
            ASSERT_EQ(page.McCount, 2);
            EXPECT_EQ(page.Mc(2).MacCtlNo, c.macCtlNo2);
            EXPECT_EQ(page.RtCount, c.sheets);
            if (c.figuresConverted) {
                EXPECT_EQ(page.Zu(1).Keijo3D, 20);
                EXPECT_EQ(page.Zu(1).Size2, 50);
                EXPECT_EQ(page.Zu(1).TopOffNum, 1);
            }
            ASSERT_EQ(page.ObjCount, 3);
            if (c.itemsGainCategories) {
                ASSERT_TRUE(page.ObjList(3).Bui.isSized());
                EXPECT_EQ(page.ObjList(3).Bui.lbound(), 1);
            }
        }
    }
}

// Reading brings each layout into the current form and writing knows only version 12. A second
// read must therefore find nothing left to convert.
TEST(DocFileVersions, EveryVersionWritesBackAsVersion12) {
    for (int version : {1, 2, 3, 7, 10, 11, 12}) {
        SCOPED_TRACE(version);
        db::Page p = db::NewPage();
        p.Mc = {MachineLinkedTo(0)};
        Document doc = DecodeOk(db::Build(WithPage(version, p)));
        auto written = EncodeOk(doc);
        Document back = DecodeOk(written);
        // Compared with the first decoded page, not with the page that was built, since the
        // conversion may already have changed the latter.
        EXPECT_EQ(back.page(1), doc.page(1));
        EXPECT_EQ(written[404], 12);  // the header's version
    }
}

// LevelNum alone sets the length of the new lists. With 3 levels, the list of one entry is filled
// up with zeros, the list of five is cut after the third, and KaiList2, never given bounds, still
// gets three entries.
TEST(OldLayouts, MachineLevelListsAreCopiedForLevelNumEntries) {
    MachineDataOld old;
    old.M.LevelNum = 3;
    old.M.KaiList1 = BoundedArray<int16_t>::withBounds(1, 1);
    old.M.KaiList1(1) = 2;
    old.M.TakasaList2 = BoundedArray<float>::withBounds(1, 5);
    old.M.TakasaList2(3) = 9;
    old.M.Name = "m";
    MachineData m;
    // The target starts with a link of 5 to show that the conversion overwrites it and does not
    // leave an earlier value standing.
    m.MacCtlNo = 5;
    Conv_MachineData_Old(old, m);
    EXPECT_EQ(m.Name, "m");
    EXPECT_EQ(m.MacCtlNo, 0);
    ASSERT_EQ(m.KaiList1.ubound(), 3);
    EXPECT_EQ(m.KaiList1(1), 2);
    EXPECT_EQ(m.KaiList1(3), 0);
    EXPECT_EQ(m.TakasaList2.ubound(), 3);
    EXPECT_EQ(m.TakasaList2(3), 9);
    EXPECT_EQ(m.KaiList2.ubound(), 3);
}

// GroupNum, not the array's length, decides how much is copied: of 7, 8 and 9 only the first two
// arrive. The new Bui list starts with a single 0.
TEST(OldLayouts, DrawOrderItemsCopyTheirGroupsFromTheirLowerBound) {
    DrawOrderItemOld old;
    old.D.Kind = plenova::document::ObjectKind::Machine;
    old.D.No = 4;
    old.D.GroupNum = 2;
    old.D.GroupNo = BoundedArray<int16_t>::withBounds(1, 3);
    old.D.GroupNo(1) = 7;
    old.D.GroupNo(2) = 8;
    old.D.GroupNo(3) = 9;
    DrawOrderItem item;
    Conv_DrawOrderItem_Old(old, item);
    EXPECT_EQ(item.Kind, plenova::document::ObjectKind::Machine);
    EXPECT_EQ(item.No, 4);
    ASSERT_EQ(item.GroupNo.ubound(), 2);
    EXPECT_EQ(item.GroupNo(2), 8);
    EXPECT_EQ(item.Bui.count(), 1);
    EXPECT_EQ(item.Bui(1), 0);
}

TEST(OldLayouts, GroupListsAreCopiedOnlyAsFarAsTheyReach) {
    DrawOrderItemOld old;
    old.D.GroupNum = 32000;
    // The count claims 32000 groups but the list has two, and it starts near the lowest 32-bit
    // integer. Index 5 already lies 2147483648 places above that bound, one more than an int32_t
    // can hold, so offsets must not be worked out in 32 bits.
    old.D.GroupNo.reshape({plenova::platform::ArrayDim{INT32_MIN + 5, 2}});
    DrawOrderItem item;
    Conv_DrawOrderItem_Old(old, item);
    EXPECT_EQ(item.GroupNo.count(), 2);
    EXPECT_EQ(item.GroupNum, 32000);  // the repair on reading cuts it to the list
}
