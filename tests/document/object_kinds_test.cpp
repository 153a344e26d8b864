#include "document/object_kinds.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "document/document.h"

namespace plenova::document {
namespace {

TEST(ObjectKinds, CodesAndWordsNameTheSameKind) {
    struct Case {
        const char* text;
        std::optional<ObjectKind> fromCode, fromWord;
    };
    const std::optional<ObjectKind> none;
    const Case cases[] = {
        {"ZU", ObjectKind::Zukei, ObjectKind::Zukei},
        {"TEXT", none, ObjectKind::Zukei},
        {"text", none, ObjectKind::Zukei},
        {"MC", ObjectKind::Machine, none},
        {"Mac", none, ObjectKind::Machine},
        {"RT", ObjectKind::Ritsumen, none},
        {"RITSUMEN", none, ObjectKind::Ritsumen},
        {"as", none, none},
        {"ASHIBA", none, ObjectKind::Ashiba},
        {"KARIKAKOI", none, ObjectKind::Karikakoi},
        {"GT", ObjectKind::Gate, none},
        {"GATE", none, ObjectKind::Gate},
        {"", none, none},
        {"ZUX", none, none},
        {"TC", none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KindFromCode(c.text), c.fromCode);
        EXPECT_EQ(KindFromWord(c.text), c.fromWord);
    }
    for (const auto& k : kObjectKindWords) {
        EXPECT_EQ(KindFromCode(KindCode(k.kind)), k.kind);
        EXPECT_EQ(KindFromWord(KindWord(k.kind)), k.kind);
    }
}

// Every kind with its code and its long word, written out apart from the program's own table:
// a code or word changed there, or two kinds swapped, fails here.
struct Spelling {
    ObjectKind kind;
    std::string_view code, word;
};
constexpr Spelling kSpellings[] = {
    {ObjectKind::Zukei, "ZU", "ZU"},
    {ObjectKind::Ritsumen, "RT", "RITSUMEN"},
    {ObjectKind::Machine, "MC", "MAC"},
    {ObjectKind::Ashiba, "AS", "ASHIBA"},
    {ObjectKind::Karikakoi, "KK", "KARIKAKOI"},
    {ObjectKind::Gate, "GT", "GATE"},
};

// The row of kSpellings for a kind. No default: a new kind does not compile here until it has
// its row.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
std::size_t SpellingRow(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Zukei:
            return 0;
        case ObjectKind::Ritsumen:
            return 1;
        case ObjectKind::Machine:
            return 2;
        case ObjectKind::Ashiba:
            return 3;
        case ObjectKind::Karikakoi:
            return 4;
        case ObjectKind::Gate:
            return 5;
    }
    return std::size(kSpellings);
}
#pragma GCC diagnostic pop

TEST(ObjectKinds, EveryKindMapsToItsCodeAndWordAndBack) {
    ASSERT_EQ(kObjectKindWords.size(), std::size(kSpellings));
    for (std::size_t i = 0; i < std::size(kSpellings); ++i) {
        const Spelling& s = kSpellings[i];
        SCOPED_TRACE(std::string(s.code));
        EXPECT_EQ(SpellingRow(s.kind), i);
        // The program's table is looked up by the kind's value.
        EXPECT_EQ(kObjectKindWords[static_cast<std::size_t>(s.kind)].kind, s.kind);
        // Kind to text.
        EXPECT_EQ(KindCode(s.kind), s.code);
        EXPECT_EQ(KindWord(s.kind), s.word);
        // Text to kind.
        EXPECT_EQ(KindFromCode(s.code), s.kind);
        EXPECT_EQ(KindFromWord(s.word), s.kind);
        // No other kind answers to this code or word.
        for (const Spelling& other : kSpellings) {
            if (other.kind == s.kind) continue;
            EXPECT_NE(other.code, s.code);
            EXPECT_NE(KindFromCode(other.code), s.kind);
            EXPECT_NE(KindFromWord(other.word), s.kind);
        }
        // As a draw-order entry's field: the code by default, the word in a clip set, and
        // each read back to the kind it was written from.
        std::optional<ObjectKind> kind = s.kind;
        EXPECT_EQ(KindTextField{kind}.text(), s.code);
        KindSpelling spelling = KindSpelling::Word;
        EXPECT_EQ((KindTextField{kind, &spelling}.text()), s.word);
        std::optional<ObjectKind> read;
        KindTextField{read}.setText(s.code);
        EXPECT_EQ(read, s.kind);
        read.reset();
        KindTextField{read, &spelling}.setText(s.word);
        EXPECT_EQ(read, s.kind);
        EXPECT_EQ(spelling, KindSpelling::Word);
    }
    // A text figure of a clip set: read from "TEXT" as a figure, written back as "TEXT".
    std::optional<ObjectKind> read;
    KindSpelling spelling = KindSpelling::Word;
    KindTextField{read, &spelling}.setText("TEXT");
    EXPECT_EQ(read, ObjectKind::Zukei);
    EXPECT_EQ(spelling, KindSpelling::TextWord);
    EXPECT_EQ((KindTextField{read, &spelling}.text()), "TEXT");
}

// A draw-order entry keeps its kind as the enum and its file the two-letter code: each code
// reads as its kind and writes back the same bytes; a text no kind has reads as an entry
// without a kind, which writes an empty text. A clip set spells the kind as its long word.
TEST(ObjectKinds, DrawOrderEntriesStoreTheirKindAsItsCode) {
    for (const auto& k : kObjectKindWords) {
        SCOPED_TRACE(std::string(k.code));
        DrawOrderItem item;
        item.Kind = k.kind;
        item.No = 3;
        const std::vector<uint8_t> bytes = EncodeValue(item);
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(std::string(bytes.begin() + 2, bytes.begin() + 4), k.code);
        EXPECT_EQ(EncodedSize(item), bytes.size());
        DrawOrderItem back;
        BinaryReader r(bytes);
        ASSERT_TRUE(r.read(back));
        EXPECT_EQ(back, item);
        EXPECT_EQ(EncodeValue(back), bytes);
    }
    for (const char* text : {"", "??", "zu", "TEXT", "MAC"}) {
        SCOPED_TRACE(text);
        std::string kind = text;
        std::vector<uint8_t> bytes = EncodeValue(kind);
        const std::vector<uint8_t> rest = EncodeValue(DrawOrderItem{});
        bytes.insert(bytes.end(), rest.begin() + 2, rest.end());
        DrawOrderItem back;
        BinaryReader r(bytes);
        ASSERT_TRUE(r.read(back));
        EXPECT_FALSE(back.Kind.has_value());
        EXPECT_EQ(EncodeValue(back), rest);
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
        // By the kind of a draw-order entry.
        seen.clear();
        EXPECT_TRUE(VisitObject(std::as_const(page), EntryKind(kind), 1,
                                [&](const auto& r) { seen = r.Name; }));
        EXPECT_EQ(seen, name);
        // Entry 2 exists in the list but lies beyond the count; 0 and -1 lie before it.
        for (int no : {2, 0, -1, 1000}) {
            EXPECT_FALSE(VisitObject(page, kind, no, [&](auto&) { ADD_FAILURE() << no; }));
        }
    }
    EXPECT_FALSE(VisitObject(page, EntryKind{}, 1, [](auto&) { ADD_FAILURE(); }));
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
    page.ObjList(1).Kind = ObjectKind::Gate;
    page.ObjList(1).No = 1;
    page.ObjList(2).Kind = ObjectKind::Gate;
    page.ObjList(2).No = 7;  // beyond the gate list
    page.ObjList(3).Kind = std::nullopt;  // an entry without a kind
    page.ObjList(3).No = 1;
    page.ObjList(4).Kind = ObjectKind::Zukei;  // beyond ObjCount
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
