/*
 * Checks the names shown for drawing objects: a single object's name, the counted list of names on
 * a page, the combo built from that list, fresh unique names, and keyword matching. The helpers
 * build a page in two linked parts, a record in the list of its kind and a draw order entry
 * holding the kind and the record's number. Name lookup goes from a draw order position through
 * that entry to the record, and an unnamed object takes the word for its kind.
 */
#include "document/object_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace plenova::document;

namespace {

DrawOrderItem Entry(EntryKind kind, int16_t no) {
    DrawOrderItem e;
    e.Kind = kind;
    e.No = no;
    return e;
}

// One model sits at index 1 of each catalogue, so model 1 resolves for the machine kinds 1 to 4
// while 0 and 7 do not.
Catalogues SmallCatalogues() {
    Catalogues c;
    c.TCraneList.redim(1, 1);
    c.TCraneList(1).KisyuName = "T1";
    c.TCraneNum = 1;
    c.KCraneList.redim(1, 1);
    c.KCraneList(1).KisyuName = "M1";
    c.KCraneNum = 1;
    c.RCraneList.redim(1, 1);
    c.RCraneList(1).KisyuName = "R1";
    c.RCraneNum = 1;
    c.BuhinList.redim(1, 1);
    c.BuhinList(1).SyuName = "バックホウ";
    c.BuhinList(1).KisyuName = "PC200";
    c.BuhinNum = 1;
    return c;
}

// The count must equal the list's length on entry, because the raised count becomes the entry's
// record number. The result is the object's draw order position, which differs from that number
// once kinds are mixed: the first machine added after eleven figures is number 1 at position 12.
template <class T>
int AddObject(PageData& page, BoundedArray<T>& list, int16_t& count, ObjectKind kind,
              const T& record) {
    list.append(record);
    ++count;
    page.ObjList.append(Entry(kind, count));
    ++page.ObjCount;
    return page.ObjCount;
}

ZukeiData Figure(uint8_t syu, const std::string& name = "", int16_t show = -1) {
    ZukeiData f;
    f.Syu = syu;
    f.Name = name;
    f.ShowFlg = show;
    return f;
}

MachineData Machine(int16_t syubetsu, int16_t kisyu, const std::string& name = "") {
    MachineData m;
    m.Syubetsu = syubetsu;
    m.Kisyu = kisyu;
    m.Name = name;
    return m;
}

std::vector<std::string> Names(const ObjNameList& list) {
    std::vector<std::string> out;
    for (const auto& e : list.Items) out.push_back(e.Name);
    return out;
}

}  // namespace

TEST(ObjectNamesTest, DisplayNamesByKind) {
    const Catalogues cat = SmallCatalogues();
    PageData page = MakeNewPage("1");
    struct Case {
        int pos;
        std::string name;
        int16_t shown;
    };
    std::vector<Case> cases;
    auto zu = [&](const ZukeiData& f, std::string expected) {
        cases.push_back(
            {AddObject(page, page.Zu, page.ZuCount, plenova::document::ObjectKind::Zukei, f),
             expected, f.ShowFlg});
    };
    auto mc = [&](const MachineData& m, std::string expected) {
        cases.push_back(
            {AddObject(page, page.Mc, page.McCount, plenova::document::ObjectKind::Machine, m),
             expected, m.ShowFlg});
    };
    zu(Figure(1), "ペン");
    zu(Figure(3), "線分");
    zu(Figure(4), "文字");
    zu(Figure(5, "", 0), "直方体");
    zu(Figure(6), "円柱");
    zu(Figure(7), "折れ線");
    zu(Figure(8), "多角形");
    zu(Figure(9), "");  // the second text kind has no word
    zu(Figure(10), "ビルボード");
    zu(Figure(20), "階段");
    zu(Figure(5, " 柱 A "), " 柱 A ");  // a name is returned as stored
    mc(Machine(1, 1), "ﾀﾜｰ(T1)");
    mc(Machine(2, 1), "ｸﾛｰﾗ(M1)");
    mc(Machine(3, 1), "ﾗﾌﾀｰ(R1)");
    mc(Machine(4, 1), "バックホウ(PC200)");
    mc(Machine(9, 1), "");  // a kind outside 1..4 has no word
    mc(Machine(0, 1), "");
    mc(Machine(2, 7), "ｸﾛｰﾗ");               // no such model
    // Kind 4 takes both its word and its model from one catalogue row, so without a row the name
    // is empty, whereas kind 2 above keeps its fixed word and drops the brackets.
    mc(Machine(4, 0), "");
    mc(Machine(2, 1, "1号機"), "1号機");
    cases.push_back({AddObject(page, page.As, page.AsCount, plenova::document::ObjectKind::Ashiba,
                               AshibaData{}),
                     "足場", -1});
    cases.push_back({AddObject(page, page.Kk, page.KkCount,
                               plenova::document::ObjectKind::Karikakoi, KarikakoiData{}),
                     "仮囲い", -1});
    cases.push_back(
        {AddObject(page, page.Gt, page.GtCount, plenova::document::ObjectKind::Gate, GateData{}),
         "ゲート", -1});
    cases.push_back({AddObject(page, page.Rt, page.RtCount, plenova::document::ObjectKind::Ritsumen,
                               RitsumenData{}),
                     "立面図", -1});
    GateData namedGate;
    namedGate.Name = "正門";
    namedGate.ShowFlg = 0;
    cases.push_back(
        {AddObject(page, page.Gt, page.GtCount, plenova::document::ObjectKind::Gate, namedGate),
         "正門", 0});

    for (const auto& c : cases) {
        int16_t shown = 99;
        EXPECT_EQ(Get_ObjName(cat, page, c.pos, shown), c.name) << c.pos;
        EXPECT_EQ(shown, c.shown) << c.pos;
    }

    page.ObjList.append(Entry(std::nullopt, 1));  // an entry without a kind
    ++page.ObjCount;
    page.ObjList.append(Entry(plenova::document::ObjectKind::Zukei, 99));
    ++page.ObjCount;
    for (int pos : {int(page.ObjCount) - 1, int(page.ObjCount), 0, 500}) {
        int16_t shown = 99;
        EXPECT_EQ(Get_ObjName(cat, page, pos, shown), "") << pos;
        // A failed lookup leaves the output argument as it was, so a caller has to set it
        // beforehand if it reads it afterwards.
        EXPECT_EQ(shown, 99) << pos;
    }
}

TEST(ObjectNamesTest, ElevationSheetItemNames) {
    RitsumenData sheet;
    sheet.Zu.append(Figure(6));
    sheet.Zu.append(Figure(2, "梁"));
    sheet.ZuCount = 2;
    // The entries are crossed: position 1 refers to figure 2 and position 2 to figure 1, so the
    // names follow the sheet's own draw order and not the order of its figure list.
    sheet.ObjList.append(Entry(plenova::document::ObjectKind::Zukei, 2));
    sheet.ObjList.append(Entry(plenova::document::ObjectKind::Zukei, 1));
    // Figure 1 exists, so the empty name at position 3 comes from the entry's kind and not from
    // its number; position 4 then has the right kind with a number past the two figures.
    sheet.ObjList.append(Entry(plenova::document::ObjectKind::Machine, 1));
    sheet.ObjList.append(Entry(plenova::document::ObjectKind::Zukei, 3));
    sheet.ObjCount = 4;
    EXPECT_EQ(Get_RitsumenItemName(sheet, 1), "梁");
    EXPECT_EQ(Get_RitsumenItemName(sheet, 2), "円柱");
    EXPECT_EQ(Get_RitsumenItemName(sheet, 3), "");
    EXPECT_EQ(Get_RitsumenItemName(sheet, 4), "");
    EXPECT_EQ(Get_RitsumenItemName(sheet, 5), "");
}

TEST(ObjectNamesTest, NameListCountsSortsAndKeepsFlags) {
    const Catalogues cat = SmallCatalogues();
    PageData page = MakeNewPage("1");
    AshibaData named;
    named.Name = "足場";
    AddObject(page, page.As, page.AsCount, plenova::document::ObjectKind::Ashiba, AshibaData{});
    AddObject(page, page.As, page.AsCount, plenova::document::ObjectKind::Ashiba, named);
    AddObject(page, page.As, page.AsCount, plenova::document::ObjectKind::Ashiba, AshibaData{});
    AddObject(page, page.Zu, page.ZuCount, plenova::document::ObjectKind::Zukei, Figure(9));
    AddObject(page, page.Zu, page.ZuCount, plenova::document::ObjectKind::Zukei, Figure(5, "box"));
    AddObject(page, page.Zu, page.ZuCount, plenova::document::ObjectKind::Zukei, Figure(5, " Box"));
    // Figures inside a sheet are counted with those on the page, and the sheet also counts once
    // under its own name.
    RitsumenData sheet;
    sheet.Zu.append(Figure(4, "  "));
    sheet.Zu.append(Figure(5, "BOX"));
    sheet.ZuCount = 2;
    sheet.ObjList.append(Entry(plenova::document::ObjectKind::Zukei, 1));
    sheet.ObjList.append(Entry(plenova::document::ObjectKind::Zukei, 2));
    sheet.ObjCount = 2;
    sheet.Name = "北面";
    AddObject(page, page.Rt, page.RtCount, plenova::document::ObjectKind::Ritsumen, sheet);

    ObjNameList list;
    Collect_ObjNames(cat, page, list);
    // Names in character-code order; "box", " Box" and "BOX" are one name, spelled as last seen.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"(設定なし)", "BOX", "北面", "足場"}));
    EXPECT_EQ(list.find("足場")->Count, 3);
    // Lookup ignores case as well; the three are the two figures on the page and the one inside
    // the sheet.
    EXPECT_EQ(list.find("bOx")->Count, 3);
    EXPECT_EQ(list.find("(設定なし)")->Count, 2);  // the unnamed kind-9 text and the blank text
    EXPECT_EQ(list.find("北面")->Count, 1);
    EXPECT_EQ(list.find("nothing"), nullptr);

    list.find("足場")->Flag = -1;
    list.find("BOX")->Flag = 2;
    page.As(2).Name = "外部足場";
    // Collecting into a filled list counts afresh instead of adding, but keeps the flag of a name
    // that is still present: the rename takes 足場 from 3 to 2, and the new name starts with flag 0.
    Collect_ObjNames(cat, page, list);
    EXPECT_EQ(list.find("足場")->Flag, -1);
    EXPECT_EQ(list.find("足場")->Count, 2);
    EXPECT_EQ(list.find("box")->Flag, 2);
    EXPECT_EQ(list.find("外部足場")->Flag, 0);

    ObjNameList empty;
    Collect_ObjNames(cat, MakeNewPage("2"), empty);
    EXPECT_TRUE(empty.Items.empty());
}

TEST(ObjectNamesTest, NameComboChoosesTheGivenName) {
    const Catalogues cat = SmallCatalogues();
    PageData page = MakeNewPage("1");
    AddObject(page, page.Gt, page.GtCount, plenova::document::ObjectKind::Gate, GateData{});
    AddObject(page, page.Kk, page.KkCount, plenova::document::ObjectKind::Karikakoi,
              KarikakoiData{});
    ObjNameList list;

    ListItems combo = Set_ObjNameCombo(cat, page, list, "ゲート", 0, true);
    EXPECT_EQ(combo.texts(), (std::vector<std::string>{"ゲート", "仮囲い"}));
    EXPECT_EQ(combo.ListIndex, 0);
    EXPECT_EQ(combo.Text, "ゲート");
    EXPECT_EQ(list.Items.size(), 2u);

    // The name is in the list, yet a flag of -1 leaves the combo with no choice and no text.
    combo = Set_ObjNameCombo(cat, page, list, "ゲート", -1, true);  // mixed
    EXPECT_EQ(combo.ListIndex, -1);
    EXPECT_EQ(combo.Text, "");
    combo = Set_ObjNameCombo(cat, page, list, "門", 0, false);
    EXPECT_EQ(combo.ListIndex, -1);
    EXPECT_EQ(combo.Text, "");
}

// A trailing positive number in brackets is cut off to get the stem, and an unused stem is
// returned bare. Otherwise the result is the stem with one more than the highest number found, the
// bare name counting as 0. Gaps are not filled: with Box(1) and Box(7) listed, Box(2) becomes
// Box(8).
TEST(ObjectNamesTest, UniqueNames) {
    struct Case {
        std::string text;
        // A stem is in use when it is listed bare or with a number, so Box( 2.6) alone makes Box
        // taken: 2.6 rounds to 3 and the result is Box(4).
        std::vector<std::string> names;
        std::string expected;
    } cases[] = {
        {"Box(5)", {}, "Box"},
        {"Box", {"Box", "Box(3)"}, "Box(4)"},
        {"Wall", {"Box"}, "Wall"},
        {"Box(2)", {"Box(1)", "Box(7)"}, "Box(8)"},
        {"Box", {"Box", "Box(1)"}, "Box(2)"},
        {"Box", {"Box"}, "Box(1)"},
        {"Box(3)", {"Box(1)", "Box(3)"}, "Box(4)"},  // never the name itself
        {"box", {"Box"}, "box"},                     // exact comparison
        {"Box(0)", {"Box(0)"}, "Box(0)(1)"},         // no positive suffix: the whole text
        {"Box(x)", {"Box"}, "Box(x)"},
        {"Box(2)tail", {"Box"}, "Box(1)"},  // text after ")" goes with the suffix
        {"Box", {"Box( 2.6)"}, "Box(4)"},   // a suffix is read as a rounded number
        {"A(1)(2)", {"A(1)"}, "A(1)(1)"},   // a stem that is itself a listed name
        {"Box",
         {"Box", "Box(99999999999999999999)", "Box(1000000000000000)"},
         "Box(1000000000000001)"},
        {"", {""}, "(1)"},
    };
    for (const auto& c : cases) {
        std::string result = Make_UniqueName(c.text, c.names);
        EXPECT_EQ(result, c.expected) << c.text;
        EXPECT_EQ(std::count(c.names.begin(), c.names.end(), result), 0) << c.text;
    }
}

TEST(ObjectNamesTest, KeywordsAreSplitAndComparedInFullWidthUpperCase) {
    // A full-width space separates words like an ordinary one, and a run of spaces yields no empty
    // word between them.
    EXPECT_EQ(Split_Keywords("ab　cd  ef"), (std::vector<std::string>{"ＡＢ", "ＣＤ", "ＥＦ"}));
    EXPECT_EQ(Split_Keywords("   "), std::vector<std::string>{});
    EXPECT_EQ(Split_Keywords(""), std::vector<std::string>{});
    EXPECT_EQ(Split_Keywords("　ｸﾚｰﾝ x1 "), (std::vector<std::string>{"クレーン", "Ｘ１"}));

    const auto beam = Split_Keywords("H鋼 BEAM");
    const auto column = Split_Keywords("H鋼 COLUMN");
    struct Case {
        std::string text;
        // The rows point to the word lists instead of copying them, so beam and column must
        // outlive the table.
        const std::vector<std::string>* words;
        const char* mode;
        int16_t expected;
    } cases[] = {
        {"h鋼 beam", &beam, "AND", -1},     {"h鋼 beam", &beam, "OR", -1},
        {"h鋼 beam", &column, "OR", -1},    {"h鋼 beam", &column, "AND", 0},
        {"ｈ鋼ｂｅａｍ", &beam, "AND", -1}, {"柱", &beam, "OR", 0},
    };
    // The text is folded like the words and each word is sought anywhere in it, which is why the
    // spaceless ｈ鋼ｂｅａｍ satisfies both Ｈ鋼 and ＢＥＡＭ. With column only Ｈ鋼 is found: OR gives -1 and
    // AND gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(Check_KeywordMatch(c.text, *c.words, c.mode), c.expected)
            << c.text << " " << c.mode;
    EXPECT_EQ(Check_KeywordMatch("anything", {}, "AND"), -1);
}

TEST(ObjectNamesTest, DocumentFormsUseTheCurrentPageAndTheDocumentCatalogues) {
    Document doc = NewDocument();
    doc.Catalogue = SmallCatalogues();
    doc.resizePages(2);
    doc.DocPages(2) = MakeNewPage("2");
    PageData& second = doc.DocPages(2);
    AddObject(second, second.Mc, second.McCount, plenova::document::ObjectKind::Machine,
              Machine(3, 1));
    doc.CurPageNo = 2;

    int16_t shown = 0;
    EXPECT_EQ(Get_ObjName(doc, second, 1, shown), "ﾗﾌﾀｰ(R1)");
    ObjNameList list;
    Collect_ObjNames(doc, list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ﾗﾌﾀｰ(R1)"}));
    EXPECT_EQ(Set_ObjNameCombo(doc, list, "ﾗﾌﾀｰ(R1)", 0, false).ListIndex, 0);

    // Page 1 has no objects, so the entry left from page 2 must go: the list follows CurPageNo at
    // the time of the call.
    doc.CurPageNo = 1;
    Collect_ObjNames(doc, list);
    EXPECT_TRUE(list.Items.empty());
    doc.CurPageNo = 9;  // no such page
    Collect_ObjNames(doc, list);
    EXPECT_TRUE(list.Items.empty());
}
