#include "document/object_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "document/document.h"

namespace plenova::document {
namespace {

TEST(ObjectKinds, CodesAndWordsNameTheSameKind) {
    struct Case {
        const char* text;
        std::optional<ObjectKind> fromCode, fromWord, fromEither;
    };
    const std::optional<ObjectKind> none;
    const Case cases[] = {
        {"ZU", ObjectKind::Zukei, ObjectKind::Zukei, ObjectKind::Zukei},
        {"TEXT", none, ObjectKind::Zukei, ObjectKind::Zukei},
        {"text", none, ObjectKind::Zukei, ObjectKind::Zukei},
        {"MC", ObjectKind::Machine, none, ObjectKind::Machine},
        {"Mac", none, ObjectKind::Machine, ObjectKind::Machine},
        {"RT", ObjectKind::Ritsumen, none, ObjectKind::Ritsumen},
        {"RITSUMEN", none, ObjectKind::Ritsumen, ObjectKind::Ritsumen},
        {"as", none, none, ObjectKind::Ashiba},
        {"ASHIBA", none, ObjectKind::Ashiba, ObjectKind::Ashiba},
        {"KARIKAKOI", none, ObjectKind::Karikakoi, ObjectKind::Karikakoi},
        {"GT", ObjectKind::Gate, none, ObjectKind::Gate},
        {"GATE", none, ObjectKind::Gate, ObjectKind::Gate},
        {"", none, none, none},
        {"ZUX", none, none, none},
        {"TC", none, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KindFromCode(c.text), c.fromCode);
        EXPECT_EQ(KindFromWord(c.text), c.fromWord);
        EXPECT_EQ(KindFromCodeOrWord(c.text), c.fromEither);
    }
    for (const auto& k : kObjectKindWords) {
        EXPECT_EQ(KindFromCode(KindCode(k.kind)), k.kind);
        EXPECT_EQ(KindFromWord(KindWord(k.kind)), k.kind);
    }
}

// A page with one record of each kind; every count is one less than the list holds, as a file
// written by a broken program may leave it.
PageData PageWithOneOfEach() {
    PageData page = MakeNewPage("1");
    page.Zu.redim(1, 2);
    page.ZuCount = 1;
    page.Zu(1).Name = "figure";
    page.Mc.redim(1, 2);
    page.McCount = 1;
    page.Mc(1).Name = "machine";
    page.Rt.redim(1, 2);
    page.RtCount = 1;
    page.Rt(1).Name = "sheet";
    page.As.redim(1, 2);
    page.AsCount = 1;
    page.As(1).Name = "scaffold";
    page.Kk.redim(1, 2);
    page.KkCount = 1;
    page.Kk(1).Name = "enclosure";
    page.Gt.redim(1, 2);
    page.GtCount = 1;
    page.Gt(1).Name = "gate";
    return page;
}

TEST(ObjectKinds, VisitReachesEachListWithinItsCount) {
    PageData page = PageWithOneOfEach();
    const std::pair<ObjectKind, const char*> expected[] = {
        {ObjectKind::Zukei, "figure"},        {ObjectKind::Machine, "machine"},
        {ObjectKind::Ritsumen, "sheet"},      {ObjectKind::Ashiba, "scaffold"},
        {ObjectKind::Karikakoi, "enclosure"}, {ObjectKind::Gate, "gate"},
    };
    for (const auto& [kind, name] : expected) {
        SCOPED_TRACE(name);
        std::string seen;
        EXPECT_TRUE(VisitObject(page, kind, 1, [&](const auto& r) { seen = r.Name; }));
        EXPECT_EQ(seen, name);
        // By code as the draw-order list names it.
        seen.clear();
        EXPECT_TRUE(VisitObject(std::as_const(page), KindCode(kind), 1,
                                [&](const auto& r) { seen = r.Name; }));
        EXPECT_EQ(seen, name);
        // Entry 2 exists in the list but lies beyond the count; 0 and -1 lie before it.
        for (int no : {2, 0, -1, 1000}) {
            EXPECT_FALSE(VisitObject(page, kind, no, [&](auto&) { ADD_FAILURE() << no; }));
        }
    }
    EXPECT_FALSE(VisitObject(page, "TEXT", 1, [](auto&) { ADD_FAILURE(); }));
}

TEST(ObjectKinds, AppendingGrowsAListOnlyWhereItEnds) {
    // A list never sized grows to hold the new record.
    BoundedArray<GateData> gates;
    int16_t gateCount = 0;
    GateData g;
    g.Name = "new";
    EXPECT_EQ(AppendListItem(gates, gateCount, g), 1);
    EXPECT_EQ(gateCount, 1);
    ASSERT_TRUE(gates.contains(1));
    EXPECT_EQ(gates(1).Name, "new");

    // A list reaching beyond its count (as files may hold it) takes the record at count + 1
    // and keeps its length and the entries after it.
    BoundedArray<int16_t> items = BoundedArray<int16_t>::withBounds(1, 4);
    for (int i = 1; i <= 4; ++i) items(i) = static_cast<int16_t>(10 * i);
    int32_t itemCount = 2;
    EXPECT_EQ(AppendListItem(items, itemCount, int16_t{99}), 3);
    EXPECT_EQ(itemCount, 3);
    EXPECT_EQ(items.ubound(), 4);
    EXPECT_EQ(items(3), 99);
    EXPECT_EQ(items(4), 40);
}

TEST(ObjectKinds, DrawOrderEntriesLeadOnlyToExistingRecords) {
    PageData page = PageWithOneOfEach();
    page.ObjList.redim(1, 4);
    page.ObjCount = 3;
    page.ObjList(1) = DrawOrderItem{};
    page.ObjList(1).Kind = "GT";
    page.ObjList(1).No = 1;
    page.ObjList(2).Kind = "GT";
    page.ObjList(2).No = 7;  // beyond the gate list
    page.ObjList(3).Kind = "??";
    page.ObjList(3).No = 1;
    page.ObjList(4).Kind = "ZU";  // beyond ObjCount
    page.ObjList(4).No = 1;

    int visits = 0;
    EXPECT_TRUE(VisitObjectAt(page, 1, [&](auto& r) {
        ++visits;
        r.ShowFlg = -1;
    }));
    EXPECT_EQ(page.Gt(1).ShowFlg, -1);
    EXPECT_FALSE(VisitObjectAt(page, 2, [&](auto&) { ++visits; }));
    EXPECT_FALSE(VisitObjectAt(page, 3, [&](auto&) { ++visits; }));
    EXPECT_FALSE(VisitObjectAt(page, 4, [&](auto&) { ++visits; }));
    EXPECT_EQ(visits, 1);
}

}  // namespace
}  // namespace plenova::document
