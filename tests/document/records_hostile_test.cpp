// Truncated and hostile bytes of real records are refused cleanly: no crash, no huge
// allocation, and the destination is left as it was.

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/record_lists.h"
#include "support/byte_builder.h"

using namespace plenova::document;
using plenova::testing::ByteBuilder;

namespace {

PageData SmallPage() {
    PageData p = MakeNewPage("頁", 1000, 800);
    ZukeiData z;
    z.Syu = ZukeiData::SyuPolyline;
    z.PointNum = 2;
    z.X.redim(1, 2);
    z.Y.redim(1, 2);
    z.Name = "線";
    p.Zu.append(z);
    p.ZuCount = 1;
    AshibaData a;
    a.Dansu = 1;
    a.PointNum = 1;
    a.sizeTables();
    p.As.append(a);
    p.AsCount = 1;
    DrawOrderItem zu{KindZukei, 1, 0, {}, {}};
    DrawOrderItem as{KindAshiba, 1, 0, {}, {}};
    p.ObjList.append(zu);
    p.ObjList.append(as);
    p.ObjCount = 2;
    p.Kai.redimPreserve(1);
    p.Kai(1).KaiName = "1F";
    p.KaiCount = 1;
    return p;
}

TEST(RecordsHostile, TruncationAtEveryByteOfAPageIsRefused) {
    const std::vector<uint8_t> bytes = EncodeValue(SmallPage());
    const PageData sentinel = MakeNewPage("sentinel");
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        PageData dest = sentinel;
        BinaryReader r(std::span<const uint8_t>(bytes.data(), n));
        ASSERT_FALSE(r.read(dest)) << "cut at " << n;
        EXPECT_NE(r.error(), ReadError::None);
        ASSERT_EQ(dest, sentinel) << "cut at " << n;
    }
    PageData whole;
    BinaryReader r(bytes);
    ASSERT_TRUE(r.read(whole));
    EXPECT_EQ(whole, SmallPage());
}

// The bytes of a page up to (not including) its figure list.
ByteBuilder PageHead() {
    ByteBuilder b;
    b.str("p").i32(0).i32(0).i16(0).emptyArray();  // PageName, spares, PicCount, Pic
    b.i16(0).emptyArray();                         // ObjCount, ObjList
    return b;
}

TEST(RecordsHostile, HostileCountsAndShapesAreRefused) {
    struct Case {
        const char* name;
        ByteBuilder bytes;
        ReadError expected;
    };
    std::vector<Case> cases;
    // A list of a million figures in a few bytes: refused before any figure is made.
    cases.push_back({"huge figure count", PageHead().i16(1).arrayHeader({{1000000, 1}}).zeros(4096),
                     ReadError::BadCount});
    // 100 figures need far more than the bytes that follow.
    cases.push_back({"figures beyond the bytes",
                     PageHead().i16(1).arrayHeader({{100, 1}}).zeros(2000), ReadError::BadCount});
    cases.push_back({"negative figure count", PageHead().i16(1).arrayHeader({{-5, 1}}).zeros(4096),
                     ReadError::BadCount});
    // A figure whose X list claims rank 2.
    {
        ByteBuilder b = PageHead().i16(1).arrayHeader({{1, 1}});
        b.zeros(8).u8(2).u8(0).i16(0).i32(0).i32(2).arrayHeader({{2, 1}, {1, 1}}).zeros(400);
        cases.push_back({"figure list of wrong rank", b, ReadError::BadDimensionCount});
    }
    // A page name that runs past the end.
    cases.push_back(
        {"string past the end", ByteBuilder().i16(-1).zeros(100), ReadError::Truncated});
    // A ground tile with three dimensions whose product is enormous.
    {
        ByteBuilder b = PageHead();
        for (int i = 0; i < 6; ++i) b.i16(0).emptyArray();  // figures .. gates
        b.i16(0).emptyArray().i16(0);                       // KaiCount Kai GroundTexFlg
        b.i16(0).i16(0).str("").str("").zeros(20).i16(1).i16(1).emptyArray().emptyArray();
        b.arrayHeader({{1, 1}, {1, 1}});                               // Tile(1..1, 1..1)
        b.arrayHeader({{0x4000, 1}, {0x4000, 1}, {3, 0}}).zeros(100);  // Pix
        cases.push_back({"ground tile too large", b, ReadError::BadCount});
    }
    // A lower bound that pushes the upper bound past the 32-bit range.
    cases.push_back({"bound overflow", PageHead().i16(1).arrayHeader({{2, 0x7FFFFFFF}}).zeros(400),
                     ReadError::BadBound});

    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageData dest = MakeNewPage("keep");
        BinaryReader r(c.bytes.data());
        EXPECT_FALSE(r.read(dest));
        EXPECT_EQ(r.error(), c.expected) << ReadErrorName(r.error());
        EXPECT_EQ(dest.PageName, "keep");
        // Walking the page without keeping it refuses it at the same place for the same reason.
        BinaryReader s(c.bytes.data());
        EXPECT_FALSE(s.skip<PageData>());
        EXPECT_EQ(s.error(), r.error());
        EXPECT_EQ(s.errorOffset(), r.errorOffset());
        EXPECT_EQ(s.errorField(), r.errorField());
    }
}

TEST(RecordsHostile, CountsAreFittedToWhatTheirListsHold) {
    struct Case {
        const char* what;
        int lower, upper;  // the list's bounds; upper < lower: never sized
        int32_t reach1, reach0;
        int16_t count, fitted1;    // a count and the same count fitted to a 1-based list
        int16_t upperIn, fitted0;  // an upper bound and the same fitted to a 0-based list
    };
    const Case cases[] = {
        {"never sized", 1, 0, 0, -1, 3, 0, 3, 0},
        {"1..5", 1, 5, 5, -1, 7, 5, 2, 0},
        {"0..5", 0, 5, 5, 5, 4, 4, 9, 5},
        {"2..5 misses index 1", 2, 5, 0, -1, 2, 0, 2, 0},
        {"-3..0 holds no index 1", -3, 0, 0, 0, 1, 0, 1, 0},
        {"negative count", 1, 5, 5, -1, -4, 0, -4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoundedArray<int16_t> list;
        if (c.upper >= c.lower) list.redim(c.lower, c.upper);
        EXPECT_EQ(Reach1(list), c.reach1);
        EXPECT_EQ(Reach0(list), c.reach0);
        int16_t count = c.count, upper = c.upperIn;
        Fit1(count, list);
        Fit0(upper, list);
        EXPECT_EQ(count, c.fitted1);
        EXPECT_EQ(upper, c.fitted0);
        EXPECT_EQ(ClampCount<int32_t>(c.count, c.reach1), c.fitted1);
    }
}

TEST(RecordsHostile, BayTableAccessorsNeverReachOutsideTheTable) {
    AshibaData a;
    a.Dansu = 2;
    a.PointNum = 3;
    EXPECT_EQ(a.waku(1, 0), 0);  // never sized
    EXPECT_FALSE(a.setWaku(1, 0, 2));
    a.sizeTables();
    EXPECT_TRUE(a.setWaku(3, 2, 2));
    EXPECT_FALSE(a.setWaku(4, 2, 2));
    EXPECT_FALSE(a.setWaku(0, 1, 2));
    EXPECT_FALSE(a.setDanSyu(1, 3, 1));
    EXPECT_EQ(a.waku(3, 2), 2);
    EXPECT_EQ(a.danSyu(-7, 99), 0);
    // Resizing keeps the bays that stay inside.
    a.PointNum = 4;
    a.sizeTables();
    EXPECT_EQ(a.waku(3, 2), 2);
    EXPECT_EQ(a.Waku.ubound(2), 4);
    EXPECT_EQ(a.tesuriPos(1), 0);  // no handrail list
}

TEST(RecordsHostile, HandrailCodesStoredAsIntegerBitsAreReadAsIntegers) {
    AshibaData a;
    a.AsList.redim(1, 3);
    ASSERT_TRUE(a.setTesuriPos(1, 3002));
    int32_t code = 5001;
    std::memcpy(&a.AsList(2), &code, 4);  // a file that stored the code as an integer
    a.AsList(3) = 1e20f;                  // nonsense: no code
    EXPECT_EQ(a.tesuriPos(1), 3002);
    EXPECT_EQ(a.tesuriPos(2), 5001);
    EXPECT_EQ(a.tesuriPos(3), 0);
    EXPECT_FALSE(a.setTesuriPos(4, 1));
}

}  // namespace
