// Golden bytes of the records, written field by field from the record tables with
// ByteBuilder (independently of the program's writer), compared both ways: the writer's bytes
// equal the golden bytes, and reading the golden bytes gives the expected record.

#include <gtest/gtest.h>

#include "document/document.h"
#include "support/byte_builder.h"

using namespace plenova::document;
using plenova::testing::ByteBuilder;

namespace {

template <class T>
void ExpectGolden(const T& record, const ByteBuilder& golden) {
    // Encoding and decoding are checked apart, each against the golden bytes, so a mistake made
    // the same way in writer and reader cannot cancel out as it would in a plain round trip.
    EXPECT_EQ(EncodeValue(record), golden.data());
    T back;
    BinaryReader r(golden.data());
    // A failed read leaves this helper but not the calling test, which goes on with its next
    // statement.
    ASSERT_TRUE(r.read(back)) << ReadErrorName(r.error()) << " in " << r.errorField();
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(back, record);
}

template <class T>
BoundedArray<T> List(int32_t lower, std::initializer_list<T> items) {
    BoundedArray<T> a;
    // The upper bound is inclusive: three items from 0 give 0 to 2, two items from 1 give 1 to 2.
    // The lower bound matters because the array header stores it.
    a.redim(lower, lower + static_cast<int32_t>(items.size()) - 1);
    int32_t i = lower;
    for (const T& e : items) a(i++) = e;
    return a;
}

// A line figure with a value in nearly every field.
ZukeiData SampleFigure() {
    // Must be changed together with AppendSampleFigure, which spells out the same values as bytes;
    // the elevation sheet test uses both as well. Fields not set here, such as FontTate or TopNum,
    // keep their defaults and appear there as zeros.
    ZukeiData z;
    z.ShowFlg = -1;
    z.Syu = ZukeiData::SyuLine;
    z.PaintStyle = 1;
    z.PaintCr = 0x00FF00;
    z.PointNum = 2;
    z.X = List<float>(1, {100.5f, 2000});
    z.Y = List<float>(1, {-50, 75.25f});
    z.Takasa = List<float>(1, {10, 20});
    z.Kai = List<int16_t>(1, {0, 3});
    z.Lvl = List<float>(1, {10, 5});
    z.OutNum = 4;
    z.OutX = List<float>(1, {1, 2, 3, 4});
    z.OutY = List<float>(1, {5, 6, 7, 8});
    z.SizeNum = 4;
    z.Size3D = List<float>(1, {100, 200, 300, 400});
    z.Name = "梁A";
    z.FontCr = 255;
    z.FontName = "ＭＳ ゴシック";
    z.FontSize = 10.5f;
    z.FontItalic = -1;
    z.GazouNo = 3;
    z.TextWaku = 1;
    z.YaSyu = 3;
    z.YaSize = 150;
    z.LineCr = 0x123456;
    z.LineWidth = 0.5f;
    z.Size2 = 7;
    z.TextWakuCr = 0x654321;
    z.ZuYobi1 = {1, 2, 3, 4};
    z.TextBaseW = 33;
    z.Text3D = 1;
    z.TextW = 44;
    z.TextH = 55;
    z.TextureStyle = 2;
    z.ToukaColor = 0xFFFFFF;
    z.Koguchi1 = 2;
    z.Koguchi2 = 3;
    z.Keijo3D = 30;
    z.TopOffNum = 1;
    z.TopOffX = List<float>(1, {12});
    z.TopOffY = List<float>(1, {-12});
    z.Koubai = 1;
    z.ZuYobi3 = 0.5f;
    z.ZuYobi4 = 0.25f;
    z.Levellayer = 7;
    // Setting the last of the 10 bytes proves the whole block is written: 9 zeros, then the 9.
    z.ZuYobi5[9] = 9;
    return z;
}

// The calls follow the order of the stored fields, and that order is the format. Fields are packed
// without padding: Text3D takes one byte and the float TextW starts right behind it. Returns the
// builder so that calls can be chained.
ByteBuilder& AppendSampleFigure(ByteBuilder& b) {
    b.i16(0).i16(-1).i16(0).i16(0);                       // SelFlg ShowFlg Yobi1 Yobi2
    b.u8(2).u8(0).i16(1).i32(0x00FF00).i32(2);            // Syu SyuYobi PaintStyle PaintCr PointNum
    // Each pair in an array header is the element count and then the lower bound. With one
    // dimension the header takes 10 bytes, so X fills 10 + 2 * 4 = 18.
    b.arrayHeader({{2, 1}}).f32(100.5f).f32(2000);        // X
    b.arrayHeader({{2, 1}}).f32(-50).f32(75.25f);         // Y
    b.arrayHeader({{2, 1}}).f32(10).f32(20);              // Takasa
    b.arrayHeader({{2, 1}}).i16(0).i16(3);                // Kai
    b.arrayHeader({{2, 1}}).f32(10).f32(5);               // Lvl
    b.i16(4);                                             // OutNum
    b.arrayHeader({{4, 1}}).f32(1).f32(2).f32(3).f32(4);  // OutX
    b.arrayHeader({{4, 1}}).f32(5).f32(6).f32(7).f32(8);  // OutY
    // TopNum is 0 and its three lists are unsized; such a list is two zero bytes, with no count or
    // bound after them.
    b.i16(0).emptyArray().emptyArray().emptyArray();      // TopNum TopTakasa TopKai TopLvl
    b.i16(4).arrayHeader({{4, 1}}).f32(100).f32(200).f32(300).f32(400);  // SizeNum Size3D
    b.str("梁A");
    b.i32(255).i16(0);                               // FontCr FontTate
    b.str("ＭＳ ゴシック");                          // FontName
    b.f32(10.5f).i16(-1).i16(0).i16(0);              // FontSize FontItalic FontBold FontYobi
    b.i16(3).u8(1).i16(3).f32(150);                  // GazouNo TextWaku YaSyu YaSize
    b.i32(0x123456).f32(0.5f).f32(7).i32(0x654321);  // LineCr LineWidth Size2 TextWakuCr
    b.bytes({1, 2, 3, 4});                           // ZuYobi1
    b.f32(33).u8(1).f32(44).f32(55);                 // TextBaseW Text3D TextW TextH
    b.u8(2).i32(0xFFFFFF).u8(2).u8(3).u8(30).u8(
        1);  // TextureStyle ToukaColor Koguchi1/2 Keijo3D TopOffNum
    b.arrayHeader({{1, 1}}).f32(12).arrayHeader({{1, 1}}).f32(-12);  // TopOffX TopOffY
    b.u8(1).f32(0.5f).f32(0.25f).i16(7);  // Koubai ZuYobi3 ZuYobi4 Levellayer
    b.zeros(9).u8(9);                     // ZuYobi5
    return b;
}

TEST(RecordGolden, Figure) {
    ByteBuilder b;
    AppendSampleFigure(b);
    // "梁A" is 3 bytes in CP932 and "ＭＳ ゴシック" 13 bytes.
    ExpectGolden(SampleFigure(), b);
}

TEST(RecordGolden, FigureWithEmptyListsWritesEachListAsTwoZeroBytes) {
    ZukeiData z;
    ByteBuilder b;
    b.i16(0).i16(-1).i16(0).i16(0).u8(0).u8(0).i16(0).i32(0).i32(0);
    // The 13 lists of a figure cost 26 bytes when empty: 5 here, then 2, 3, 1 and 2. This is the
    // shortest a figure can be, which the size check at the end holds against MinEncodedSize.
    for (int i = 0; i < 5; ++i) b.emptyArray();  // X Y Takasa Kai Lvl
    b.i16(0).emptyArray().emptyArray();          // OutNum OutX OutY
    b.i16(0).emptyArray().emptyArray().emptyArray();
    b.i16(0).emptyArray();  // SizeNum Size3D
    b.str("").i32(0).i16(0).str("").f32(0).i16(0).i16(0).i16(0);
    b.i16(0).u8(0).i16(0).f32(0).i32(0).f32(0).f32(0).i32(0).zeros(4);
    b.f32(0).u8(0).f32(0).f32(0).u8(0).i32(0).u8(0).u8(0).u8(0).u8(0);
    b.emptyArray().emptyArray().u8(0).f32(0).f32(0).i16(0).zeros(10);
    ExpectGolden(z, b);
    EXPECT_EQ(b.size(), MinEncodedSize<ZukeiData>());
}

TEST(RecordGolden, Machine) {
    MachineData m;
    m.SelFlg = 0;
    m.ShowFlg = -1;
    m.Yobi2 = 5;
    m.LineCr = 0x0000FF;
    m.PaintCr = 0x00FFFF;
    m.PaintStyle = 1;
    m.Syubetsu = MachineData::SyubetsuCrawler;
    m.Kisyu = 4;
    m.MacYobi1 = 0;
    m.MacYobi2 = 9;
    m.Name = "クレーン1";
    m.X1 = 1000;
    m.Y1 = 2000;
    m.X2 = 3000;
    m.Y2 = 2000;
    m.Angle2 = 0.1f;
    m.X3 = 1000;
    m.Y3 = 9000;
    m.Angle3 = 90;
    m.BoomAngle = 75;
    m.BoomLength = 40000;
    m.JibuAngle = 15;
    m.JibuLength = 12000;
    m.TcDai = 1;
    m.Out = 6500;
    m.Kai1 = 1;
    m.Lvl1 = -200;
    m.Kai2 = 2;
    m.Lvl2 = 300;
    m.Takasa = 4500;
    m.LevelNum = 1;
    m.KaiList1 = List<int16_t>(1, {1});
    m.TakasaList1 = List<float>(1, {100});
    m.KaiList2 = List<int16_t>(1, {2});
    m.TakasaList2 = List<float>(1, {200});
    m.MacCtlNo = 3;

    ByteBuilder b;
    b.i16(0).i16(-1).i16(0).i16(5);
    // PaintStyle is one byte here but two in a figure, and Syubetsu takes two, so widths cannot be
    // carried over from one record to the other. The crawler constant is stored as 2.
    b.i32(0x0000FF).i32(0x00FFFF).u8(1).i16(2).i16(4).i16(0).i16(9);
    b.str("クレーン1");
    b.f32(1000).f32(2000).f32(3000).f32(2000).f32(0.1f).f32(1000).f32(9000).f32(90);
    // BoomAngle and JibuAngle are 16-bit and their lengths 32-bit integers, while Out next to them
    // is a float. An angle stored as a 4-byte float would shift all that follows.
    b.i16(75).i32(40000).i16(15).i32(12000).i16(1).f32(6500);
    b.i16(1).f32(-200).i16(2).f32(300).f32(4500).u8(1);
    b.arrayHeader({{1, 1}}).i16(1).arrayHeader({{1, 1}}).f32(100);
    b.arrayHeader({{1, 1}}).i16(2).arrayHeader({{1, 1}}).f32(200);
    b.i16(3);
    ExpectGolden(m, b);
}

AshibaData SampleScaffold() {
    AshibaData a;  // frame width 600, pitch 1800, lift 1700, 10 lifts, jack 200 by default
    a.Kai = 1;
    a.Lvl = 50;
    a.Name = "足場";
    a.Dansu = 1;
    a.PointNum = 2;
    a.X = List<float>(0, {0, 1800, 3600});
    a.Y = List<float>(0, {0, 0, 0});
    a.OutX = List<float>(0, {0, 1800, 3600});
    a.OutY = List<float>(0, {-600, -600, -600});
    a.DanH = List<float>(0, {0, 1900});
    a.Dansu = 1;
    // PointNum and Dansu are set first: with 2 and 1 the tables come out as lifts 0 to 1 by spans
    // 1 to 2. The calls below name the span before the lift, the reverse of the table's own
    // dimensions.
    a.sizeTables();
    a.setWaku(1, 0, 2);
    a.setWaku(1, 1, 3);
    a.setWaku(2, 0, 4);
    a.setWaku(2, 1, 5);
    a.SpanSyu = List<int16_t>(1, {1, 1});
    // Span 2, lift 1 is the last element in either storage order, so both table tests expect the
    // -1 at the end.
    a.setDanSyu(2, 1, -1);
    a.KaidanNum = 1;
    a.KaidanX1 = List<float>(1, {100});
    a.KaidanX2 = List<float>(1, {1700});
    a.KaidanY1 = List<float>(1, {0});
    a.KaidanY2 = List<float>(1, {1900});
    a.AsListNum = 1;
    a.AsList = List<float>(1, {1002});
    a.LineCr = 0xFF;
    a.LineWidth = 2;
    a.JackFlg = 1;
    return a;
}

// Writes the scaffold up to DanH and stops before the three tables Waku, SpanSyu and DanSyu. Each
// test puts these in the layout it checks and then calls AppendScaffoldTail, in that order.
ByteBuilder& AppendScaffoldHead(ByteBuilder& b) {
    b.i16(0).i16(-1).i16(0).i16(0);
    b.i16(1).f32(50).f32(1800).f32(600).f32(1700).i32(0).i32(0);  // Kai Lvl pitch width lift
    b.str("足場").str("").i16(200).i16(0).i16(1).i16(2);  // Name Name2 Jack AsYobi3 Dansu PointNum
    b.arrayHeader({{3, 0}}).f32(0).f32(1800).f32(3600);
    b.arrayHeader({{3, 0}}).f32(0).f32(0).f32(0);
    b.arrayHeader({{3, 0}}).f32(0).f32(1800).f32(3600);
    b.arrayHeader({{3, 0}}).f32(-600).f32(-600).f32(-600);
    b.arrayHeader({{2, 0}}).f32(0).f32(1900);  // DanH
    return b;
}

ByteBuilder& AppendScaffoldTail(ByteBuilder& b) {
    b.i16(1);  // KaidanNum
    b.arrayHeader({{1, 1}}).f32(100).arrayHeader({{1, 1}}).f32(1700);
    b.arrayHeader({{1, 1}}).f32(0).arrayHeader({{1, 1}}).f32(1900);
    b.i16(0).emptyArray().emptyArray().emptyArray();  // DanoNum DanoX1 DanoX2 DanoY
    b.i16(1).arrayHeader({{1, 1}}).f32(1002);         // AsListNum AsList
    b.i32(0xFF).i16(2).i32(12632256).u8(5).u8(1);     // LineCr LineWidth SheetCr SheetStyle JackFlg
    return b;
}

TEST(RecordGolden, ScaffoldTablesAreLiftFirstWithTheSpanPairWrittenFirst) {
    ByteBuilder b;
    AppendScaffoldHead(b);
    // Waku(lift 0..1, span 1..2): the last dimension's pair (2 spans from 1) first, then the
    // lifts (2 from 0); elements with the lift varying fastest.
    b.arrayHeader({{2, 1}, {2, 0}}).i16(2).i16(3).i16(4).i16(5);
    b.arrayHeader({{2, 1}}).i16(1).i16(1);                         // SpanSyu
    b.arrayHeader({{2, 1}, {2, 0}}).i16(0).i16(0).i16(0).i16(-1);  // DanSyu
    AppendScaffoldTail(b);
    const AshibaData a = SampleScaffold();
    ExpectGolden(a, b);
    EXPECT_EQ(a.waku(2, 0), 4);
    EXPECT_EQ(a.waku(3, 0), 0);  // outside the table
    EXPECT_EQ(a.tesuriPos(1), 1002);
}

TEST(RecordGolden, ScaffoldTablesStoredSpanFirstAreTurnedOnReading) {
    // The same bays stored as (span 1..2, lift 0..1): the lift pair first, span fastest.
    ByteBuilder b;
    AppendScaffoldHead(b);
    // The four Waku values are 2, 4, 3, 5 here and 2, 3, 4, 5 in the other layout. Both counts are
    // 2, so they cannot tell the layouts apart; only the lower bounds differ, 0 in the first pair
    // here against 1 there.
    b.arrayHeader({{2, 0}, {2, 1}}).i16(2).i16(4).i16(3).i16(5);
    b.arrayHeader({{2, 1}}).i16(1).i16(1);
    b.arrayHeader({{2, 0}, {2, 1}}).i16(0).i16(0).i16(0).i16(-1);
    AppendScaffoldTail(b);
    AshibaData back;
    BinaryReader r(b.data());
    ASSERT_TRUE(r.read(back));
    // In memory there is one layout: whichever way the table was stored, waku(span, lift) finds
    // the same value.
    EXPECT_EQ(back, SampleScaffold());

    // A span-first table whose lifts start at 1 gets an empty lift row 0.
    ByteBuilder c;
    AppendScaffoldHead(c);
    c.arrayHeader({{1, 1}, {2, 1}}).i16(7).i16(8);  // (span 1..2, lift 1..1)
    c.emptyArray().emptyArray();
    AppendScaffoldTail(c);
    BinaryReader r2(c.data());
    // back still holds the first scaffold, so this also shows that a read replaces the old tables:
    // the earlier 3 and 5 at lift 1 become 7 and 8.
    ASSERT_TRUE(r2.read(back));
    EXPECT_EQ(back.Waku.lbound(1), 0);
    EXPECT_EQ(back.Waku.ubound(1), 1);
    EXPECT_EQ(back.waku(1, 1), 7);
    EXPECT_EQ(back.waku(2, 1), 8);
    EXPECT_EQ(back.waku(1, 0), 0);
}

TEST(RecordGolden, EnclosureAndGateWriteFixedArraysWithoutBounds) {
    KarikakoiData k;  // Atsu 50, PaintStyle 1 by default
    k.Name = "仮囲い";
    k.LineCr = 0x808080;
    k.X = {0, 1000};
    k.Y = {5, 6};
    k.H = {0, 3000};
    k.Kai = 2;
    k.Lvl = 12.5f;
    ByteBuilder kb;
    kb.i16(0).i16(-1).i16(0).i16(0).i16(50).str("仮囲い").i32(0x808080).u8(1);
    // X, Y and H have a fixed length of two, so no header is stored: the six floats take 24 bytes,
    // where three bounded lists would take 54. All of X comes first, then Y, then H.
    kb.f32(0).f32(1000).f32(5).f32(6).f32(0).f32(3000).i16(2).f32(12.5f);
    ExpectGolden(k, kb);

    GateData g;  // GateSyu 1, GateTakasa 5000, LeafWidth 450 by default
    g.Name = "ゲート";
    g.LineCr = 1;
    g.X = {1, 2};
    g.Y = {3, 4};
    g.H = {0, 4000};
    g.Kai = 1;
    g.Lvl = 7;
    g.GateSize6 = 200;
    ByteBuilder gb;
    gb.i16(0).i16(-1).i16(0).i16(0).str("ゲート").str("").i32(1).u8(0).i16(1);
    gb.f32(1).f32(2).f32(3).f32(4).f32(0).f32(4000).i16(1).f32(7);
    // Six floats end the record. Setting only GateSize6 shows that it is the last of them.
    gb.i16(5000).i16(450).f32(0).f32(0).f32(0).f32(0).f32(0).f32(200);
    ExpectGolden(g, gb);
}

PictureData SamplePicture() {
    PictureData p;
    p.ExistFlg = -1;
    p.PicYobi = 0;
    p.GazouData = List<uint8_t>(1, {0xFF, 0xD8, 0xFF});
    p.GazouName = "site.jpg";
    p.X = 1;
    p.Y = 2;
    p.W = 3;
    p.H = 4;
    return p;
}

ByteBuilder& AppendSamplePicture(ByteBuilder& b) {
    b.i16(-1).i16(0).arrayHeader({{3, 1}}).bytes({0xFF, 0xD8, 0xFF}).str("site.jpg");
    return b.f32(1).f32(2).f32(3).f32(4);
}

TEST(RecordGolden, ElevationSheet) {
    RitsumenData rt;
    rt.Name = "立面1";
    rt.X1 = 1;
    rt.Y1 = 2;
    rt.X2 = 3;
    rt.Y2 = 4;
    // PicCount is the last index of a list starting at 0, so 0 means one picture. ObjCount,
    // ZuCount and GroupCount belong to lists starting at 1 and equal the number of entries.
    // Nothing here derives a count from its list; both are set.
    rt.PicCount = 0;
    rt.Pic = List<PictureData>(0, {SamplePicture()});
    rt.RtX1 = 5;
    rt.RtY1 = 6;
    rt.RtX2 = 7;
    rt.RtY2 = 8;
    rt.Kai = 1;
    rt.Lvl = 9;
    rt.setMirrored(true);
    rt.BuiBunrui = 2;
    rt.PageNo = 3;
    rt.ObjCount = 1;
    DrawOrderItem item;
    item.Kind = KindZukei;
    item.No = 1;
    item.GroupNum = 1;
    item.GroupNo = List<int16_t>(1, {1});
    item.Bui = List<int16_t>(1, {2});
    rt.ObjList = List<DrawOrderItem>(1, {item});
    rt.ZuCount = 1;
    rt.Zu = List<ZukeiData>(1, {SampleFigure()});
    rt.RtCamPanX = 10;
    rt.RtCamPanY = 11;
    rt.RtCamDistance = 12;
    rt.RtCamRotX = 13;
    rt.RtCamRotZ = 14;
    rt.GroupCount = 1;
    GroupData g;
    g.GroupFlg = 1;
    g.MemberNum = 1;
    g.Member = List<int16_t>(1, {1});
    rt.Group = List<GroupData>(1, {g});

    ByteBuilder b;
    b.i16(0).i16(-1).i16(0).i16(0).str("立面1").f32(1).f32(2).f32(3).f32(4);
    // Elements of a list of records follow the header directly, one complete record after another,
    // with no size or marker between them. That is why the sample builders can be called in the
    // middle.
    b.i16(0).arrayHeader({{1, 0}});
    AppendSamplePicture(b);
    b.f32(5).f32(6).f32(7).f32(8).i16(1).f32(9).u8(1).u8(2).i16(3);
    // The kind is stored as the text "ZU", not as a number.
    b.i16(1).arrayHeader({{1, 1}}).str("ZU").i16(1).i16(1);
    b.arrayHeader({{1, 1}}).i16(1).arrayHeader({{1, 1}}).i16(2);
    b.i16(1).arrayHeader({{1, 1}});
    AppendSampleFigure(b);
    b.f32(10).f32(11).f32(12).f32(13).f32(14);
    b.i16(1).arrayHeader({{1, 1}}).u8(1).i16(1).arrayHeader({{1, 1}}).i16(1);
    ExpectGolden(rt, b);
    EXPECT_TRUE(rt.isMirrored());
    EXPECT_EQ(rt.ObjList(1).bui(1), 2);
    EXPECT_EQ(rt.ObjList(1).bui(2), 0);  // beyond the stored categories
}

ByteBuilder& AppendEmptyGroundTexture(ByteBuilder& b) {
    b.i16(0).i16(0).str("").str("").f32(0).f32(0).f32(0).f32(0).f32(0);
    return b.i16(0).i16(0).emptyArray().emptyArray().emptyArray();
}

ByteBuilder& AppendCameraAndTail(ByteBuilder& b) {
    b.i16(0);  // CamFlg
    for (int i = 0; i < 11; ++i) b.f32(0);
    return b.i32(0).i16(0).emptyArray();  // CamColorSave PageExtraNum PageExtra
}

TEST(RecordGolden, NewPageWritesSevenZeroCountsAndSevenEmptyLists) {
    ByteBuilder b;
    b.str("1").i32(0).i32(0).i16(1).arrayHeader({{2, 0}});
    b.i16(0).i16(0).emptyArray().str("").f32(0).f32(0).f32(100).f32(50);  // Pic(0): the extent
    b.i16(0).i16(0).emptyArray().str("").f32(0).f32(0).f32(0).f32(0);     // Pic(1)
    // One 16-bit count and one unsized list, 4 bytes together, for each of the seven kinds of
    // entry on the page.
    for (int i = 0; i < 7; ++i) b.i16(0).emptyArray();
    // A new page still has level 0, so KaiCount 0 goes with one stored entry, shown by its flag of
    // -1.
    b.i16(0).arrayHeader({{1, 0}}).i16(-1).str("").i32(0).f32(0);  // KaiCount Kai(0)
    b.i16(0);                                                      // GroundTexFlg
    AppendEmptyGroundTexture(b);
    AppendCameraAndTail(b);
    ExpectGolden(MakeNewPage("1", 100, 50), b);
}

TEST(RecordGolden, StoredPageNeverCarriesGroundTilesButKeepsTheRest) {
    PageData p = MakeNewPage("P", 0, 0);
    p.Pic.erase();
    p.PicCount = 0;
    p.Kai.erase();
    p.GroundTexFlg = -1;
    p.GroundTex.TexFlg = 1;
    p.GroundTex.TexShow = -1;
    p.GroundTex.TexName1 = "g1";
    p.GroundTex.TexX = 3;
    p.GroundTex.TexZ = 4;
    // The texture is given tile counts, sizes and pixels, so that their absence in the bytes comes
    // from the storing and not from an empty page.
    p.GroundTex.TileNumX = 1;
    p.GroundTex.TileNumY = 1;
    p.GroundTex.TileX = List<int32_t>(0, {64, 64});
    p.GroundTex.TileY = List<int32_t>(0, {64, 64});
    p.GroundTex.Tile.redim(1, 1, 1, 1);
    p.GroundTex.Tile(1, 1).Pix.redim(0, 2, 1, 2, 1, 2);
    p.CamFlg = -1;
    p.CamColorSave = static_cast<int32_t>(0xFF00FF);  // colour bits, not a float value

    ByteBuilder b;
    b.str("P").i32(0).i32(0).i16(0).emptyArray();
    for (int i = 0; i < 7; ++i) b.i16(0).emptyArray();
    b.i16(0).emptyArray();  // KaiCount Kai
    b.i16(0);               // GroundTexFlg stored as 0
    b.i16(1).i16(-1).str("g1").str("").f32(3).f32(0).f32(0).f32(0).f32(4);
    // TileNumX and TileNumY drop to 0 together with the lists, so no count is left without its
    // tiles; flags, names and positions stay.
    b.i16(0).i16(0).emptyArray().emptyArray().emptyArray();  // tiles never stored
    b.i16(-1);
    for (int i = 0; i < 11; ++i) b.f32(0);
    b.i32(0xFF00FF).i16(0).emptyArray();

    std::vector<uint8_t> out;
    BinaryWriter w(out);
    // There are two ways to the stored form: writing the page directly with WriteStoredPage, or
    // encoding what forStorage() returns. They must give the same bytes.
    WriteStoredPage(w, p);
    EXPECT_EQ(out, b.data());
    EXPECT_EQ(EncodeValue(p.forStorage()), b.data());
    EXPECT_EQ(p.GroundTexFlg, -1);  // the page in memory keeps its texture
    EXPECT_TRUE(p.GroundTex.Tile.isSized());

    PageData back;
    BinaryReader r(b.data());
    ASSERT_TRUE(r.read(back));
    // The page read back equals the stored form and not p, as the tiles and GroundTexFlg are gone.
    EXPECT_EQ(back, p.forStorage());
    EXPECT_EQ(back.CamColorSave, 0xFF00FF);
}

TEST(RecordGolden, PageViewWithGroupAndViewpoint) {
    PageViewData v;
    v.GroupCount = 1;
    GroupData g;
    g.GroupFlg = 0;
    g.MemberNum = 2;
    g.Member = List<int16_t>(1, {4, 2});
    v.Group = List<GroupData>(1, {g});
    v.VpCount = 0;
    ViewPointRec vp;
    vp.VpName = "入口";
    vp.VpYobi = 1;
    vp.EyeX = 1;
    vp.EyeY = 2;
    vp.EyeZ = 3;
    vp.TgtX = 4;
    vp.TgtY = 5;
    vp.TgtZ = 6;
    // First and last byte of the 14 are marked, so a block that is too short or shifted shows.
    vp.VpExtra[0] = 0xAB;
    vp.VpExtra[13] = 0xCD;
    v.Vp = List<ViewPointRec>(0, {vp});
    v.VpNo = 0;
    v.ViewYobi3[13] = 1;

    ByteBuilder b;
    b.i16(1).arrayHeader({{1, 1}}).u8(0).i16(2).arrayHeader({{2, 1}}).i16(4).i16(2);
    b.i16(0).i32(0).arrayHeader({{1, 0}});
    b.str("入口").i16(1).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6);
    b.u8(0xAB).zeros(12).u8(0xCD);
    b.i32(0).i32(0).emptyArray().zeros(13).u8(1);
    ExpectGolden(v, b);
}

TEST(RecordGolden, MachineScenesKeepThePoseBlockAtItsOffsets) {
    MacControlData mc;
    mc.MacNum = 1;
    MacSceneList list;
    list.SceneNo = 1;
    list.SceneCount = 1;
    MacSceneData neutral;
    MacSceneData pose;
    // The setters write into one raw block of 124 bytes. The golden bytes fix the places: MoveX at
    // 16, BodyAngle at 32, ClimbHeight at 68 and the 16-bit MacTourokuFlg at 80; the 42 bytes
    // after it complete the 124.
    pose.setMoveX(150);
    pose.setBodyAngle(350);
    pose.setClimbHeight(2500);
    pose.setMacTourokuFlg(-1);
    // Index 0 holds the neutral pose and index 1 the scene, so SceneCount 1 goes with two entries.
    list.State = List<MacSceneData>(0, {neutral, pose});
    mc.Mac = List<MacSceneList>(1, {list});
    mc.SceneNum = 1;
    SceneData s0;
    SceneData s1;
    s1.TourokuFlg = -1;
    s1.SceneName = StartSceneName;
    s1.SceneText2[1] = "x";
    mc.Scene = List<SceneData>(0, {s0, s1});

    ByteBuilder b;
    b.i16(1).arrayHeader({{1, 1}}).i16(1).i16(1).arrayHeader({{2, 0}});
    b.str("").i16(0).zeros(124);  // the neutral pose
    b.str("").i16(0).zeros(16).f32(150).zeros(12).f32(350).zeros(32).f32(2500).zeros(8);
    b.i16(-1).zeros(42);
    b.i16(1).arrayHeader({{2, 0}});
    b.i16(0).i16(0).str("").str("").str("").str("").str("").str("").str("").zeros(44);
    // The "x" is the sixth of the scene's seven texts: SceneText2[1] is followed by one more.
    b.i16(0).i16(-1).str("スタート位置").str("").str("").str("").str("").str("x").str("");
    b.zeros(44);
    ExpectGolden(mc, b);
    EXPECT_EQ(pose.MoveX(), 150);
    EXPECT_EQ(pose.BodyAngle(), 350);
    EXPECT_EQ(pose.ClimbHeight(), 2500);
    EXPECT_EQ(pose.MacTourokuFlg(), -1);
    EXPECT_EQ(pose.UpperAngle(), 0);
}

TEST(RecordGolden, HeaderPrintSettingsTexturesAndSpareRecords) {
    ExpectGolden(DataFileHeader{}, ByteBuilder().i16(12).str("Kestrova3D_PN建築").i32(0));
    DataFileHeader clip{ClipVersion, ClipTag, 0};
    ExpectGolden(clip, ByteBuilder().i16(11).str("Kestrova3D_PN建築_Clip").i32(0));

    PrintSettings ps;
    ps.PrintPaperSize = 9;
    ps.PrintPaperHoko = 2;
    ps.PrintYohakuTop = 850;
    ps.PrintYohakuLeft = 567;
    ps.PrintYohakuBottom = 850;
    ps.PrintYohakuRight = 567;
    ps.PrintHeader.Text = {"左", "", "右"};
    ps.PrintHeader.Font[1].FontName = "ＭＳ 明朝";
    ps.PrintHeader.Font[2].FontBold = -1;
    ps.PrintFooter.Offset = 300;
    ps.PrintSotoWaku = 1;
    ByteBuilder pb;
    pb.i16(9).u8(2).i16(850).i16(567).i16(850).i16(567);
    // The three texts come first, then the three fonts, then the offset: the parts are not stored
    // as text and font in turn. Only the differing fields are set, so the size 10 and the header
    // offset 567 are defaults.
    pb.str("左").str("").str("右");
    pb.str("").f32(10).i32(0).i16(0).i16(0);
    pb.str("ＭＳ 明朝").f32(10).i32(0).i16(0).i16(0);
    pb.str("").f32(10).i32(0).i16(0).i16(-1);
    pb.i16(567);
    pb.str("").str("").str("");
    for (int i = 0; i < 3; ++i) pb.str("").f32(10).i32(0).i16(0).i16(0);
    pb.i16(300).u8(1);
    ExpectGolden(ps, pb);

    TextureData t;
    t.GazouName = "看板";
    t.FilePath = "CLIP";
    t.GazouData = List<uint8_t>(0, {1, 2});
    t.Haba = 3000;
    t.Takasa = 1500;
    t.Style = 2;
    t.ToukaColor = 0xFFFFFF;
    ByteBuilder tb;
    tb.str("看板").str("CLIP").arrayHeader({{2, 0}}).u8(1).u8(2);
    tb.f32(3000).f32(1500).u8(2).i32(0xFFFFFF).zeros(5);
    ExpectGolden(t, tb);

    DocExtraRec x;
    x.Value = 7;
    x.List3 = List<int32_t>(1, {-1});
    ByteBlock<36> block36;
    block36.Bytes[35] = 9;
    x.List6 = List<ByteBlock<36>>(1, {block36});
    ByteBuilder xb;
    // Lists 1, 2, 4, 5 and 7 are unsized and keep their place with two zero bytes each; without
    // them List3 and List6 would be read as other lists.
    xb.i16(7).emptyArray().emptyArray().arrayHeader({{1, 1}}).i32(-1).emptyArray().emptyArray();
    xb.arrayHeader({{1, 1}}).zeros(35).u8(9).emptyArray();
    ExpectGolden(x, xb);
}

TEST(RecordGolden, SpareRecordsKeepEveryByteInPlace) {
    // The spare lists of pages, page views and the document are kept as read: every block in
    // its place, nothing dropped.
    PageExtraRec pe;
    pe.Text1 = "予備";
    for (uint8_t i = 0; i < 10; ++i) pe.Bytes1[i] = static_cast<uint8_t>(i + 1);
    pe.Text2 = "x";
    pe.Bytes2[0] = 0xAA;
    pe.Bytes2[21] = 0xBB;
    ByteBuilder pb;
    pb.str("予備").bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).str("x").u8(0xAA).zeros(20).u8(0xBB);
    ExpectGolden(pe, pb);

    ViewExtraRec ve;
    ve.Text = "v";
    ve.Value = -2;
    ve.Bytes[21] = 3;
    ExpectGolden(ve, ByteBuilder().str("v").i16(-2).zeros(21).u8(3));

    DocExtraRec x;
    x.Value = -1;
    x.List1 = List<int16_t>(1, {-1, 2});
    x.List2 = List<uint8_t>(0, {7, 8});
    x.List3 = List<int32_t>(1, {0x01020304});
    x.List4 = List<uint8_t>(1, {9});
    ByteBlock<36> b36;
    b36.Bytes[0] = 1;
    x.List6 = List<ByteBlock<36>>(1, {b36});
    ByteBlock<20> b20a;
    ByteBlock<20> b20b;
    // The last byte of the first block and the first of the second are set, so 4 and 5 stand side
    // by side: 19 zeros, 4, 5, 19 zeros. Any gap between blocks would part them.
    b20a.Bytes[19] = 4;
    b20b.Bytes[0] = 5;
    x.List7 = List<ByteBlock<20>>(0, {b20a, b20b});
    ByteBuilder xb;
    xb.i16(-1);
    xb.arrayHeader({{2, 1}}).i16(-1).i16(2);                   // 16-bit integers
    xb.arrayHeader({{2, 0}}).u8(7).u8(8);                      // bytes
    xb.arrayHeader({{1, 1}}).i32(0x01020304);                  // 32-bit integers
    xb.arrayHeader({{1, 1}}).u8(9).emptyArray();               // bytes, bytes
    xb.arrayHeader({{1, 1}}).u8(1).zeros(35);                  // 36-byte records
    xb.arrayHeader({{2, 0}}).zeros(19).u8(4).u8(5).zeros(19);  // 20-byte records
    ExpectGolden(x, xb);
}

TEST(RecordGolden, GroundTilePixelsAreThreeDimensionalWithTheLastPairFirst) {
    // Pix(colour 0..2, column 1..2, row 1..1): pairs row, column, colour; colour fastest.
    GroundTileRec t;
    // 3 colours by 2 columns by 1 row make 6 bytes, behind a header of 2 + 3 * 8 = 26.
    t.Pix.redim(0, 2, 1, 2, 1, 1);
    uint8_t v = 10;
    // The colour runs in the inner loop, so the values rise in storage order: Pix(1, 2, 1) gets 10
    // + 3 + 1 = 14, the fifth byte.
    for (int32_t col = 1; col <= 2; ++col) {
        for (int32_t c = 0; c <= 2; ++c) t.Pix(c, col, 1) = v++;
    }
    t.TileYobi[11] = 0xEE;
    ByteBuilder b;
    b.arrayHeader({{1, 1}, {2, 1}, {3, 0}}).bytes({10, 11, 12, 13, 14, 15});
    b.zeros(11).u8(0xEE);
    ExpectGolden(t, b);
}

}  // namespace
