#include "draw/font_lists.h"

#include <gtest/gtest.h>

namespace plenova::draw {
namespace {

TEST(FontListsTest, SizeListIsFilledOnceFromNineToSeventyTwo) {
    platform::ListBoxModel list;
    list.addItem("old");
    Set_FontSizeList(list);
    Set_FontSizeList(list);  // filled afresh, not twice
    ASSERT_EQ(list.count(), 64);
    EXPECT_EQ(list.itemText(0), " 9");  // right-aligned in two characters
    EXPECT_EQ(list.itemData(0), 9);
    EXPECT_EQ(list.itemText(1), "10");
    EXPECT_EQ(list.itemData(1), 10);
    EXPECT_EQ(list.itemText(63), "72");
    EXPECT_EQ(list.itemData(63), 72);
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(list.selectedText(), "11");
    EXPECT_TRUE(list.enabled());
}

}  // namespace
}  // namespace plenova::draw
