// Golden bytes of every catalogue record, written field by field with ByteBuilder.

#include <gtest/gtest.h>

#include "document/catalogue.h"
#include "support/byte_builder.h"

using namespace plenova::document;
using plenova::testing::ByteBuilder;

namespace {

// Values are appended to a default array rather than stored into one of fixed size; the header
// that FloatArray writes is the one expected for arrays built this way.
BoundedArray<float> Floats(std::initializer_list<float> v) {
    BoundedArray<float> a;
    for (float f : v) a.append(f);
    return a;
}

// Expected bytes of an array made by Floats: a one-dimension header holding the element count and
// 1, then the values. Floats({5}) is matched by the header pair {1, 1} and a single float.
void FloatArray(ByteBuilder& b, std::initializer_list<float> v) {
    b.arrayHeader({{static_cast<int32_t>(v.size()), 1}});
    for (float f : v) b.f32(f);
}

// A crane part with distinct values in every field, and its bytes.
CranePartData SamplePart(int16_t syu) {
    // Only Syu varies, so that two parts inside one record can be told apart: the KCraneSpec below
    // uses 3 for Body and 2 for Lower, the RCraneSpec 3 for Body and 10 for Upper.
    CranePartData p;
    p.Syu = syu;
    p.Num = 3;
    p.X = Floats({1, 2, 3});
    p.Y = Floats({4, 5, 6});
    p.Z = Floats({7, 8, 9});
    p.PartYobi = {9, 10, 11, 12};
    p.PartCr = 0x00123456;
    p.PartVal = 2.5f;
    p.PartFlg = -1;
    return p;
}
// Repeats the literals of SamplePart by hand, so the two must change together. Num goes out as its
// own int16 although each array also carries its count in a header; PartYobi is four bare bytes
// with no header.
void SamplePartBytes(ByteBuilder& b, int16_t syu) {
    b.i16(syu).i16(3);
    FloatArray(b, {1, 2, 3});
    FloatArray(b, {4, 5, 6});
    FloatArray(b, {7, 8, 9});
    b.bytes({9, 10, 11, 12}).i32(0x00123456).f32(2.5f).i16(-1);
}

}  // namespace

TEST(CatalogueRecords, FixedSizePartFormsHaveNoPadding) {
    // 58 is 2 bytes for the leading int16, 13 floats of 4 bytes and a 4-byte PartCr. Aligning the
    // first float to 4 bytes, as a struct in memory would, gives 60 instead.
    EXPECT_EQ(MinEncodedSize<BuhinArmData>(), 58u);
    EXPECT_EQ(MinEncodedSize<BuhinWheelData>(), 34u);
    EXPECT_EQ(MinEncodedSize<BuhinCrawlerData>(), 38u);
    EXPECT_EQ(MinEncodedSize<KcExtraData>(), 26u);
    EXPECT_EQ(MinEncodedSize<TcRowData>(), 20u);
    EXPECT_EQ(MinEncodedSize<TcPipeData>(), 28u);
    EXPECT_EQ(MinEncodedSize<TcWireData>(), 24u);
    EXPECT_EQ(MinEncodedSize<RcAxleData>(), 16u);

    BuhinArmData arm;
    arm.RotNo = 2;
    // Width and height differ by one, as do the two Y values below, so an encoder that swaps them
    // fails the byte comparison.
    arm.ArmW = 835;
    arm.ArmH = 836;
    arm.ArmYobi = 1;
    arm.RootL = 2000;
    arm.MidL = 26000;
    arm.TipL = 1500;
    // X, Y and Z are fixed pairs: both X values go out first, then both Y, then both Z, with no
    // array header. This is what lets the record have one constant size.
    arm.X = {3500, 3500};
    arm.Y = {10, 11};
    arm.Z = {1200, 31000};
    arm.Alpha = 0.5f;
    arm.PartCr = 255;
    ByteBuilder a;
    a.i16(2).f32(835).f32(836).f32(1).f32(2000).f32(26000).f32(1500);
    a.f32(3500).f32(3500).f32(10).f32(11).f32(1200).f32(31000).f32(0.5f).i32(255);
    EXPECT_EQ(EncodeValue(arm), a.data());
    // Ties the handwritten bytes to the size checked above, so a field missing from both the
    // encoder and this expectation still makes the test fail.
    EXPECT_EQ(a.size(), 58u);

    // Values given by position depend on the order in which the members are declared, so moving a
    // member means moving its value here too.
    BuhinWheelData wheel{1, 100, 200, 0, 1800, 300, 1050, 1, 0x404040};
    ByteBuilder w;
    w.i16(1).f32(100).f32(200).f32(0).f32(1800).f32(300).f32(1050).f32(1).i32(0x404040);
    EXPECT_EQ(EncodeValue(wheel), w.data());
    EXPECT_EQ(w.size(), 34u);

    BuhinCrawlerData crawler{1, -5, 6, 7, 2200, 3170, 600, 900, 1, 42};
    ByteBuilder c;
    c.i16(1).f32(-5).f32(6).f32(7).f32(2200).f32(3170).f32(600).f32(900).f32(1).i32(42);
    EXPECT_EQ(EncodeValue(crawler), c.data());
    EXPECT_EQ(c.size(), 38u);

    KcExtraData extra{80, {-500, -1800}, {1000, 800}, {2800, 5600}};
    ByteBuilder e;
    e.i16(80).f32(-500).f32(-1800).f32(1000).f32(800).f32(2800).f32(5600);
    EXPECT_EQ(EncodeValue(extra), e.data());
    EXPECT_EQ(e.size(), 26u);
}

TEST(CatalogueRecords, PartsWithNamesAndPointLists) {
    BuhinPolygonData poly;
    poly.RotNo = 2;
    poly.PartName = "上部";
    poly.Smooth = 1;
    poly.DX = 0;
    poly.DY = 0;
    poly.DZ = 1200;
    // The count is set by hand to match the three points. It appears in the bytes four times: once
    // as this int16 and once in the header of each coordinate array.
    poly.Num = 3;
    poly.X = Floats({0, 1000, 0});
    poly.Y = Floats({0, 0, 500});
    poly.Z = Floats({800, 800, 800});
    poly.Alpha = 1;
    poly.PartCr = 7;
    ByteBuilder p;
    p.i16(2).str("上部").i16(1).f32(0).f32(0).f32(1200).i16(3);
    FloatArray(p, {0, 1000, 0});
    FloatArray(p, {0, 0, 500});
    FloatArray(p, {800, 800, 800});
    p.f32(1).i32(7);
    EXPECT_EQ(EncodeValue(poly), p.data());

    BuhinPipeData pipe;
    pipe.RotNo = 1;
    pipe.PartName = "stay";
    // Unlike the polygon's lists, these are fixed pairs, so neither a count nor a header stands
    // between the name and the floats.
    pipe.X = {1, 2};
    pipe.Y = {3, 4};
    pipe.Z = {5, 6};
    pipe.PipeSize = 1;
    pipe.PartCr = 8;
    ByteBuilder q;
    q.i16(1).str("stay").f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(1).i32(8);
    EXPECT_EQ(EncodeValue(pipe), q.data());

    BuhinConeData cone;
    cone.RotNo = 1;
    // An empty name still takes its place in the record, written by str like any other text.
    cone.PartName = "";
    cone.X = {1, 2};
    cone.Y = {3, 4};
    cone.Z = {5, 6};
    cone.R = {1700, 900};
    cone.Sides = 12;
    cone.Alpha = 0.75f;
    cone.PartCr = 9;
    ByteBuilder k;
    k.i16(1).str("").f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(1700).f32(900);
    k.i16(12).f32(0.75f).i32(9);
    EXPECT_EQ(EncodeValue(cone), k.data());

    BuhinOutlineData outline;
    outline.RotNo = 1;
    outline.Num = 2;
    outline.X = Floats({-1, 1});
    outline.Y = Floats({-2, 2});
    ByteBuilder o;
    o.i16(1).i16(2);
    FloatArray(o, {-1, 1});
    FloatArray(o, {-2, 2});
    EXPECT_EQ(EncodeValue(outline), o.data());

    // Checks the shared part on its own first: the crane records below embed the same bytes, so a
    // failure here points at the part and not at the record around it.
    ByteBuilder cp;
    SamplePartBytes(cp, 3);
    EXPECT_EQ(EncodeValue(SamplePart(3)), cp.data());
}

TEST(CatalogueRecords, ModelsInFieldOrder) {
    TCraneSpec t;
    t.KisyuName = "起伏 16t級";
    t.RowNum = 1;
    t.Row.append(TcRowData{30000, 16000, 12000, 4000, 30000});
    t.JibuX = 1200;
    t.JibuWidth = 1800;
    // TcSize1 to TcSize10 hold their own numbers, which makes a misplaced field recognisable by
    // its value in a failed comparison.
    t.TcSize1 = 1;
    t.TcSize2 = 2;
    t.TcSize3 = 3;
    t.TcSize4 = 4;
    // This count is not an array length: a QuadNum of 1 goes with four X and four Y values. The
    // nested record adds no bytes of its own around its fields.
    t.Base.QuadNum = 1;
    t.Base.X = Floats({-1, -1, 1, 1});
    t.Base.Y = Floats({-1, 1, 1, -1});
    t.BodyX = -6500;
    t.BodyY = 0;
    t.BodyLength = 5000;
    t.BodyTop = 5500;
    t.BodyWidth = 2800;
    t.BodyHeight = 2801;
    t.TcSize5 = 5;
    t.TcSize6 = 6;
    t.TcSize7 = 7;
    t.TcSize8 = 8;
    t.TcSize9 = 9;
    t.TcSize10 = 10;
    t.PipeNum = 1;
    t.Pipe.append(TcPipeData{100, 1, 2, 3, 4, 5, 6});
    t.WireNum = 1;
    t.Wire.append(TcWireData{7, 8, 9, 10, 11, 12});
    t.TcFlg = 1;
    t.TcSize11 = 2000;
    t.TcYobi = 3;
    t.TcSize12 = 7000;
    t.TcSize13 = 1200;
    ByteBuilder tb;
    tb.str("起伏 16t級").i16(1).arrayHeader({{1, 1}});
    tb.f32(30000).f32(16000).f32(12000).f32(4000).f32(30000);
    tb.f32(1200).f32(1800).f32(1).f32(2).f32(3).f32(4);
    tb.i16(1);
    FloatArray(tb, {-1, -1, 1, 1});
    FloatArray(tb, {-1, 1, 1, -1});
    tb.f32(-6500).f32(0).f32(5000).f32(5500).f32(2800).f32(2801);
    tb.f32(5).f32(6).f32(7).f32(8).f32(9).f32(10);
    tb.i16(1).arrayHeader({{1, 1}}).f32(100).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6);
    tb.i16(1).arrayHeader({{1, 1}}).f32(7).f32(8).f32(9).f32(10).f32(11).f32(12);
    // The tail mixes int16 and float fields, so the widths matter as much as the order: 2, 4, 2, 4
    // and 4 bytes.
    tb.i16(1).f32(2000).i16(3).f32(7000).f32(1200);
    EXPECT_EQ(EncodeValue(t), tb.data());

    KCraneSpec k;
    k.KisyuName = "100t級";
    k.Body = SamplePart(3);
    k.CrawlerWidth = 900;
    k.CrawlerLength = 7100;
    k.CrawlerHeight = 600;
    k.CrawlerOffset = 2450;
    k.FrameX = 1100;
    k.FrameWidth = 500;
    // Ten raw bytes of fixed length, written without a header; the ten distinct values show their
    // order.
    k.KcYobi = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    k.LowerNum = 1;
    k.Lower.append(SamplePart(2));
    // Upper is never touched, which covers a list that was not filled: the zero count is followed
    // by the bytes of an empty array, not by nothing.
    k.UpperNum = 0;
    k.BoomFootX = 1300;
    k.BoomFootZ = 2100;
    k.KcExtraNum = 1;
    k.KcExtra.append(KcExtraData{80, {1, 2}, {3, 4}, {5, 6}});
    k.KcSize1 = -1800;
    k.KcSize2 = -1500;
    k.KcSize3 = 800;
    k.KcSize4 = 600;
    k.KcSize5 = 5600;
    k.KcSize6 = 6000;
    ByteBuilder kb;
    kb.str("100t級");
    SamplePartBytes(kb, 3);
    kb.f32(900).f32(7100).f32(600).f32(2450).f32(1100).f32(500);
    kb.bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    kb.i16(1).arrayHeader({{1, 1}});
    SamplePartBytes(kb, 2);
    kb.i16(0).emptyArray();
    kb.f32(1300).f32(2100);
    kb.i16(1).arrayHeader({{1, 1}}).i16(80).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6);
    kb.f32(-1800).f32(-1500).f32(800).f32(600).f32(5600).f32(6000);
    EXPECT_EQ(EncodeValue(k), kb.data());

    RCraneSpec r;
    r.KisyuName = "25t級";
    r.CarWidth = 2620;
    r.CarLength = 8400;
    r.AxleNum = 1;
    r.Axle.append(RcAxleData{1825, 1020, 385, 690});
    r.Body = SamplePart(3);
    r.LowerNum = 0;
    r.UpperNum = 1;
    r.Upper.append(SamplePart(10));
    r.BoomWidth = 800;
    r.RcSize2 = 900;
    r.BoomBaseLength = 7500;
    r.BoomMaxLength = 30600;
    r.BoomFootX = -1500;
    r.BoomFootZ = 2600;
    r.OutWidth = 300;
    r.OutDepth = 301;
    // All four X values are written before the four Y values, not as X and Y pairs.
    r.OutPosX = {2750, 3100, -2750, -3100};
    r.OutPosY = {1160, -1160, 1160, -1160};
    r.RcSize3 = 99;
    ByteBuilder rb;
    rb.str("25t級").f32(2620).f32(8400);
    rb.i16(1).arrayHeader({{1, 1}}).f32(1825).f32(1020).f32(385).f32(690);
    SamplePartBytes(rb, 3);
    rb.i16(0).emptyArray();
    rb.i16(1).arrayHeader({{1, 1}});
    SamplePartBytes(rb, 10);
    rb.f32(800).f32(900).f32(7500).f32(30600).f32(-1500).f32(2600).f32(300).f32(301);
    rb.f32(2750).f32(3100).f32(-2750).f32(-3100).f32(1160).f32(-1160).f32(1160).f32(-1160);
    rb.f32(99);
    EXPECT_EQ(EncodeValue(r), rb.data());

    BuhinData b;
    b.SyuName = "杭打機";
    b.KisyuName = "三点支持 30m級";
    b.DirNum = 2;
    b.Part1Num = 1;
    // Filled by position: RotNo is 2, the three inner pairs are X, Y and Z, and the last two
    // values are Alpha 1 and PartCr 3.
    b.Part1.append(
        BuhinArmData{2, 835, 835, 0, 0, 30000, 0, {3500, 3500}, {0, 0}, {1000, 31000}, 1, 3});
    b.Part2Num = 0;
    b.Part3Num = 1;
    b.Part3.append(BuhinCrawlerData{1, 0, 0, 0, 4000, 4700, 800, 800, 1, 4});
    b.OutlineNum = 1;
    BuhinOutlineData ol;
    ol.RotNo = 2;
    ol.Num = 1;
    ol.X = Floats({5});
    ol.Y = Floats({6});
    b.Outline.append(ol);
    ByteBuilder bb;
    bb.str("杭打機").str("三点支持 30m級").i16(2);
    bb.i16(1).arrayHeader({{1, 1}}).i16(2).f32(835).f32(835).f32(0).f32(0).f32(30000).f32(0);
    bb.f32(3500).f32(3500).f32(0).f32(0).f32(1000).f32(31000).f32(1).i32(3);
    bb.i16(0).emptyArray();
    bb.i16(1).arrayHeader({{1, 1}}).i16(1).f32(0).f32(0).f32(0).f32(4000).f32(4700).f32(800);
    bb.f32(800).f32(1).i32(4);
    // Three more pairs of zero count and empty array stand between Part3 and the outlines. They
    // belong to lists that b leaves at their defaults, and they still have to be written.
    bb.i16(0).emptyArray().i16(0).emptyArray().i16(0).emptyArray();
    bb.i16(1).arrayHeader({{1, 1}}).i16(2).i16(1);
    FloatArray(bb, {5});
    FloatArray(bb, {6});
    EXPECT_EQ(EncodeValue(b), bb.data());

    // The whole catalogue layout: an int32 machine count and int16 crane counts, no header.
    Catalogues cat;
    cat.BuhinNum = 1;
    cat.BuhinList.append(b);
    cat.TCraneNum = 1;
    cat.TCraneList.append(t);
    cat.KCraneNum = 1;
    cat.KCraneList.append(k);
    cat.RCraneNum = 1;
    cat.RCraneList.append(r);
    ByteBuilder all;
    // The top-level lists differ from the lists inside a record: each count is followed directly
    // by the records, with no array header. The record bytes checked above are reused, so only the
    // framing is new here.
    all.i32(1).bytes(bb.data()).i16(1).bytes(tb.data()).i16(1).bytes(kb.data());
    all.i16(1).bytes(rb.data());
    EXPECT_EQ(EncodeCatalogues(cat), all.data());

    Catalogues back;
    BinaryReader reader(all.data());
    ASSERT_TRUE(ReadCatalogues(reader, back));
    // Nothing may be left over: a reader that stopped early could still return true, and data
    // following the catalogues would then be read from the wrong position.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(back, cat);
}
