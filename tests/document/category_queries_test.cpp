/*
 * Checks the two queries made on a document's categories: listing the values of one category for a
 * selection list, and finding a value's index by its text. The listing takes a const document,
 * while the search appends a name it does not find, growing the category's parallel arrays with
 * it. Categories and values count from 1, so 0 stands for no value, whereas ListIndex counts from
 * 0 and uses -1 for no selection.
 */
#include "document/category_queries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plenova::document;

namespace {

// Category 1 "分類" with 分類1 (its objects hidden), category 2 "工程" with 1期, 2期.
Document WithCategories() {
    Document doc = NewDocument();
    Bunrui_MakeDefault(doc.BunruiList, doc.BunruiNum);
    doc.BunruiList(1).ValHide(1) = 1;
    BunruiData stage;
    stage.BunruiName = "工程";
    stage.appendName("1期");
    stage.appendName("2期");
    doc.BunruiList.append(stage);
    doc.BunruiNum = 2;
    return doc;
}

}  // namespace

TEST(CategoryQueriesTest, ValueListOfACategory) {
    const Document doc = WithCategories();
    struct Case {
        int c, sBui;
        int16_t sBuiSw;
        std::vector<std::string> texts;
        int index;
    } cases[] = {
        {2, 2, 0, {"1期", "2期"}, 1},
        {2, 2, -1, {"1期", "2期"}, -1},
        {2, 0, 0, {"1期", "2期"}, -1},
        {2, 3, 0, {"1期", "2期"}, -1},
        {1, 1, 0, {"分類1"}, 0},
        {3, 1, 0, {}, -1},
        {0, 1, 0, {}, -1},
        {-2, 1, 0, {}, -1},
    };
    for (const auto& c : cases) {
        ListItems list = Set_BunruiList(doc, c.c, c.sBui, c.sBuiSw);
        EXPECT_EQ(list.texts(), c.texts) << c.c << "/" << c.sBui;
        EXPECT_EQ(list.ListIndex, c.index) << c.c << "/" << c.sBui;
    }
    // ItemData carries the value's own index, one more than its row.
    EXPECT_EQ(Set_BunruiList(doc, 2, 0, 0).Items[1].ItemData, 2);

    Document counted = WithCategories();
    counted.BunruiList(2).NameNum = 5;  // more values counted than stored
    EXPECT_EQ(Set_BunruiList(counted, 2, 0, 0).Items.size(), 2u);
}

TEST(CategoryQueriesTest, FindingAValueAppendsANewName) {
    Document doc = WithCategories();
    EXPECT_EQ(Find_BunruiItem(doc, 2, "2期", 0), 2);
    EXPECT_EQ(Find_BunruiItem(doc, 2, "3期", 0), 3);
    const BunruiData& stage = doc.BunruiList(2);
    EXPECT_EQ(stage.NameNum, 3);
    EXPECT_EQ(stage.Names(3), "3期");
    for (const auto* a : {&stage.ValHide, &stage.ValYobi1, &stage.ValYobi2}) {
        EXPECT_EQ(a->lbound(), 0);
        EXPECT_EQ(a->ubound(), 3);
    }
    EXPECT_EQ(stage.ValYobi3.ubound(), 3);
    EXPECT_EQ(Find_BunruiItem(doc, 2, "3期", 0), 3);  // the same text again: the same index
    EXPECT_EQ(doc.BunruiList(2).NameNum, 3);

    EXPECT_EQ(Find_BunruiItem(doc, 1, "分類2", 0), 2);
    EXPECT_EQ(doc.BunruiList(1).ValHide(1), 1);  // kept while the arrays grow
    EXPECT_EQ(doc.BunruiList(1).ValHide(2), 0);

    const Document before = doc;
    EXPECT_EQ(Find_BunruiItem(doc, 2, "", 0), 0);
    EXPECT_EQ(Find_BunruiItem(doc, 2, "4期", -1), 0);  // mixed: nothing found, nothing added
    EXPECT_EQ(Find_BunruiItem(doc, 3, "4期", 0), 0);
    EXPECT_EQ(Find_BunruiItem(doc, 0, "4期", 0), 0);
    EXPECT_EQ(Find_BunruiItem(doc, 2, "3期 ", 0), 4);  // exact comparison
    doc.BunruiList(2).NameNum = 3;
    // Drops the name with the trailing blank that was just added, together with its count.
    doc.BunruiList(2).Names.redimPreserve(3);
    EXPECT_EQ(Find_BunruiItem(doc, 2, "1期", 0), 1);

    Document full = before;
    // The count is an int16 already at its maximum, so another name cannot be counted: the result
    // is 0 and the count stays.
    full.BunruiList(2).NameNum = INT16_MAX;
    EXPECT_EQ(Find_BunruiItem(full, 2, "新", 0), 0);
    EXPECT_EQ(full.BunruiList(2).NameNum, INT16_MAX);

    Document negative = before;
    // A negative count is treated as empty, so the new name becomes value 1 instead of -3.
    negative.BunruiList(2).NameNum = -4;
    negative.BunruiList(2).Names.erase();
    EXPECT_EQ(Find_BunruiItem(negative, 2, "新", 0), 1);
    EXPECT_EQ(negative.BunruiList(2).Names(1), "新");
}
