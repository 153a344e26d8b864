#include "draw/font_lists.h"

#include <gtest/gtest.h>

#include "plan/input/presets.h"

namespace plenova::draw {
namespace {

using shell::NameValueData;
using shell::PresetList;

// A list that notes whether it was enabled at each item added.
class WatchedList : public platform::ListBoxModel {
  public:
    std::vector<bool> enabledAtAdd;
    void addItem(const std::string& text, int32_t itemData = 0) override {
        enabledAtAdd.push_back(enabled());
        ListBoxModel::addItem(text, itemData);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& i : items()) out.push_back(i.text);
        return out;
    }
};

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

TEST(FontListsTest, StyleListSelectsTheLastDefault) {
    struct Case {
        PresetList presets;
        int selected;
    };
    const Case cases[] = {
        {shell::FontStylePresets(), 0},  // " 標準" is the default
        {{{"a", 5, 0}, {"b", 6, -1}, {"c", 7, -1}}, 2},
        {{{"a", 5, 0}, {"b", 6, 0}}, 0},
    };
    for (const Case& c : cases) {
        WatchedList list;
        list.addItem("old");
        list.enabledAtAdd.clear();
        Set_FontStyleList(list, c.presets);
        ASSERT_EQ(list.count(), int(c.presets.size()));
        for (std::size_t i = 0; i < c.presets.size(); ++i) {
            EXPECT_EQ(list.itemText(int(i)), c.presets[i].Name);
            EXPECT_EQ(list.itemData(int(i)), int32_t(c.presets[i].Value));
        }
        EXPECT_EQ(list.listIndex(), c.selected);
        EXPECT_EQ(list.enabledAtAdd, std::vector<bool>(c.presets.size(), false));
        EXPECT_TRUE(list.enabled());
    }
    EXPECT_EQ(shell::FontStylePresets()[3].Name, " 太字斜体");
}

// The font combo keeps one writing direction and, switching between them, the same typeface.
TEST(FontListsTest, FontComboKeepsTheTypefaceInTheOtherWritingDirection) {
    const PresetList fonts = {{"ＭＳ 明朝", 1, 0},      {"@ＭＳ 明朝", 2, 0},
                              {"ＭＳ ゴシック", 3, -1}, {"@ＭＳ ゴシック", 4, -1},
                              {"IPAGothic", 5, 0},      {"IPAGothic", 6, 0}};
    const std::vector<std::string> horizontal = {"ＭＳ 明朝", "ＭＳ ゴシック", "IPAGothic",
                                                 "IPAGothic"};
    const std::vector<std::string> vertical = {"@ＭＳ 明朝", "@ＭＳ ゴシック"};
    struct Case {
        const char* selected;  // nullptr: nothing selected
        bool vertical;
        int expected;
    };
    const Case cases[] = {
        {"@ＭＳ 明朝", false, 0},  // the plain name of the vertical form
        {"ＭＳ 明朝", true, 0},    // and the vertical form of the plain name
        {"IPAGothic", false, 3},   // the last entry of that name, over the default before it
        {"Arial", false, 1},       // not offered: the first default
        {nullptr, false, 1},       // nothing selected: the first default
        {"ＭＳ ゴシック", true, 1}, {"IPAGothic", true, 1},  // no vertical form: the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected ? c.selected : "(none)") + (c.vertical ? " @" : ""));
        WatchedList combo;
        if (c.selected) {
            combo.addItem(c.selected, 99);
            combo.setListIndex(0);
        }
        combo.enabledAtAdd.clear();
        Set_FontCombo(combo, fonts, c.vertical);
        EXPECT_EQ(combo.texts(), c.vertical ? vertical : horizontal);
        EXPECT_EQ(combo.listIndex(), c.expected);
        EXPECT_EQ(combo.enabledAtAdd, std::vector<bool>(combo.texts().size(), false));
        EXPECT_TRUE(combo.enabled());
    }
    WatchedList combo;
    Set_FontCombo(combo, fonts, false);
    EXPECT_EQ(combo.itemData(2), 5);  // the preset's value

    // No default among the offered names: the first entry.
    const PresetList plain = {{"B", 1, 0}, {"A", 2, 0}};
    Set_FontCombo(combo, plain, false);
    EXPECT_EQ(combo.listIndex(), 0);
}

}  // namespace
}  // namespace plenova::draw
