/*
 * Checks the choice of printer and paper, the paper size table and the functions that fill the
 * font lists. A fake printer holds its state in plain fields and logs the calls that would change
 * something, so the tests can prove both what was set and what was left alone. The list tests fill
 * a ListBoxModel from an array of presets and then look at its items and at the selected entry.
 */
#include "draw/print_lists.h"

#include <gtest/gtest.h>

#include "platform/bounded_array.h"

namespace plenova::draw {
namespace {

using platform::BoundedArray;
using platform::ListBoxModel;

// A printer that accepts the paper codes and orientations it is told to and logs every call.
class FakePrinter : public platform::Printer {
  public:
    std::vector<platform::PrinterInfo> installed;
    std::string current = "A";
    // Codes outside this list are refused, which lets a test play a printer without that paper.
    std::vector<int> acceptedPapers = {8, 9, 12, 13};
    bool acceptOrientation = true;
    int paper = 9;
    int orient = 1;
    std::vector<std::string> calls;

    std::vector<platform::PrinterInfo> printers() override { return installed; }
    std::string currentName() override { return current; }
    bool select(const std::string& name) override {
        calls.push_back("select " + name);
        current = name;
        return true;
    }
    int paperSize() override { return paper; }
    bool setPaperSize(int code) override {
        // Logged before the check, so a refused request appears in calls too. setOrientation does
        // the same.
        calls.push_back("paper " + std::to_string(code));
        if (std::find(acceptedPapers.begin(), acceptedPapers.end(), code) == acceptedPapers.end())
            return false;
        paper = code;
        return true;
    }
    int orientation() override { return orient; }
    bool setOrientation(int o) override {
        calls.push_back("orientation " + std::to_string(o));
        if (!acceptOrientation) return false;
        orient = o;
        return true;
    }
    bool colorMode() override { return true; }
    void setColorMode(bool) override {}
    double printableWidthTwips() override { return 0; }
    double printableHeightTwips() override { return 0; }
    // The job calls do no printing but leave an entry, so an exact comparison of calls also shows
    // that no job was begun, ended or aborted.
    platform::Canvas* beginDocument(const std::string&) override {
        calls.push_back("begin");
        return nullptr;
    }
    bool newPage() override { return false; }
    bool endDocument() override {
        calls.push_back("end");
        return false;
    }
    void abortDocument() override { calls.push_back("abort"); }
    bool printing() const override { return false; }
};

// A local type is enough for the list functions, which reach it by its member names. Renaming a
// member here breaks the build.
struct Preset {
    std::string Name;
    float Value = 0;
    // Nonzero marks a default entry; the tests use -1 for that.
    int16_t DefaultFlg = 0;
};

BoundedArray<Preset> Presets(std::initializer_list<Preset> list) {
    BoundedArray<Preset> a;
    for (const auto& p : list) a.append(p);
    return a;
}

TEST(PrinterChoiceTest, SelectsTheFirstExactNameAndTouchesNoJob) {
    FakePrinter p;
    p.installed = {{"Laser", "LPT1"}, {"PDF", ""}, {"Laser", "LPT2"}};
    Set_PrinterByName(p, "PDF");
    EXPECT_EQ(p.current, "PDF");
    // Neither a name in other letter case nor an unknown one leads to a select call, so "PDF"
    // stays current and the log has one entry.
    Set_PrinterByName(p, "laser");  // exact comparison
    Set_PrinterByName(p, "Inkjet");
    EXPECT_EQ(p.current, "PDF");
    EXPECT_EQ(p.calls, (std::vector<std::string>{"select PDF"}));
}

TEST(PrinterPaperTest, CodesAndRefusals) {
    FakePrinter p;
    // The code -999 counts as success without a single call to the printer, so the orientation 2
    // passed along is not applied either.
    EXPECT_EQ(Set_PrinterPaper(p, -999, 2), -1);
    EXPECT_TRUE(p.calls.empty());

    EXPECT_EQ(Set_PrinterPaper(p, 12, 2), -1);
    EXPECT_EQ(p.paper, 12);
    EXPECT_EQ(p.orient, 2);

    // A refused paper leaves the orientation as it was.
    p.calls.clear();
    EXPECT_EQ(Set_PrinterPaper(p, 70, 1), 0);
    // Paper is set first, and its refusal ends the call before the orientation is tried.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"paper 70"}));
    EXPECT_EQ(p.orient, 2);

    // The paper 9 is accepted this time, yet a refused orientation alone makes the result 0.
    p.acceptOrientation = false;
    EXPECT_EQ(Set_PrinterPaper(p, 9, 1), 0);
}

// The sizes are those of the JIS B series, which is larger than ISO B: ISO B4 would be 250 by 353
// mm.
TEST(PaperSizeTest, JisB4AndB5) {
    auto b4 = platform::FindPaperSize(12);
    auto b5 = platform::FindPaperSize(13);
    ASSERT_TRUE(b4 && b5);
    EXPECT_EQ(b4->widthMm, 257);
    EXPECT_EQ(b4->heightMm, 364);
    EXPECT_EQ(b5->widthMm, 182);
    EXPECT_EQ(b5->heightMm, 257);
    EXPECT_EQ(platform::FindPaperSize(9)->heightMm, 297);
    EXPECT_FALSE(platform::FindPaperSize(4242));
}

TEST(FontListsTest, SizeListIsFilledOnceFromNineToSeventyTwo) {
    ListBoxModel list;
    Set_FontSizeList(list);
    Set_FontSizeList(list);  // filled afresh, not twice
    // Sizes 9 to 72 make 72 - 9 + 1 = 64 entries, so index i holds size i + 9 and the selected
    // index 2 is 11. The one-digit size has a leading space to line up with the others.
    ASSERT_EQ(list.count(), 64);
    EXPECT_EQ(list.itemText(0), " 9");
    EXPECT_EQ(list.itemData(0), 9);
    EXPECT_EQ(list.itemText(1), "10");
    EXPECT_EQ(list.itemText(63), "72");
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(list.selectedText(), "11");
    EXPECT_TRUE(list.enabled());
}

TEST(FontListsTest, StyleListSelectsTheLastDefault) {
    ListBoxModel list;
    list.addItem("old");
    // Two entries are marked as default, at index 1 and 2, and the later one wins. The old item
    // must be gone, or the count would be 5.
    auto presets = Presets({{"標準", 0, 0}, {"太字", 1, -1}, {"斜体", 2, -1}, {"太字 斜体", 3, 0}});
    Set_FontStyleList(list, presets, 4);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemText(0), "標準");
    EXPECT_EQ(list.itemData(3), 3);
    EXPECT_EQ(list.selectedText(), "斜体");
    // Without defaults the first; a count beyond the array uses what is there.
    auto plain = Presets({{"a", 0, 0}, {"b", 0, 0}});
    Set_FontStyleList(list, plain, 10);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.listIndex(), 0);
}

// A leading "@" marks the vertical form of a face. The last argument picks which forms are listed,
// so two of the four fonts appear each time. The selection is carried over by comparing names
// without the "@".
TEST(FontListsTest, FontComboKeepsTheTypefaceAcrossDirections) {
    auto fonts = Presets({{"ＭＳ ゴシック", 0, -1},
                          {"@ＭＳ ゴシック", 0, -1},
                          {"ＭＳ 明朝", 0, 0},
                          {"@ＭＳ 明朝", 0, 0}});
    ListBoxModel combo;
    Set_FontCombo(combo, fonts, 4, false);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.selectedText(), "ＭＳ ゴシック");  // the default

    combo.setListIndex(1);  // ＭＳ 明朝
    Set_FontCombo(combo, fonts, 4, true);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "@ＭＳ ゴシック");
    EXPECT_EQ(combo.selectedText(), "@ＭＳ 明朝");  // the same face, vertical form

    Set_FontCombo(combo, fonts, 4, false);
    EXPECT_EQ(combo.selectedText(), "ＭＳ 明朝");

    // A face that has no form in the other direction: the default, else the first.
    auto only = Presets({{"IPAGothic", 0, 0}, {"@ＭＳ ゴシック", 0, 0}, {"@ＭＳ 明朝", 0, -1}});
    combo.clear();
    combo.addItem("IPAGothic");
    combo.setListIndex(0);
    Set_FontCombo(combo, only, 3, true);
    EXPECT_EQ(combo.selectedText(), "@ＭＳ 明朝");
    auto noDefault = Presets({{"@A", 0, 0}, {"@B", 0, 0}});
    Set_FontCombo(combo, noDefault, 2, true);
    EXPECT_EQ(combo.listIndex(), 0);
}

}  // namespace
}  // namespace plenova::draw
