#include "draw/text_box.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace plenova::draw {
namespace {

using platform::RecordingCanvas;
using Lines = std::vector<std::string>;
using Log = std::vector<std::string>;

// One unit per pixel, Y up; size 10 at 72 dpi: full-width characters 10 wide, half-width 5.
RecordingCanvas Surface(bool printer = false) {
    RecordingCanvas c(1000, 1000, 72, printer);
    c.setScale(0, 1000, 1000, 0);
    c.setFontSize(10);
    c.clearLog();
    return c;
}

TEST(SplitTextLinesTest, JapaneseLineBreaking) {
    struct Case {
        const char* name;
        const char* text;
        double width;
        bool wrap;
        Lines expected;
    };
    const Case cases[] = {
        {"room for three: 。 pulls う down", "あいう。え", 30, true, {"あい", "う。え"}},
        {"fits", "あいう", 30, true, {"あいう"}},
        {"no wrap, any width", "あいうえおかきくけこ", 30, false, {"あいうえおかきくけこ"}},
        {"ー pulls its allowed character down", "あいうーえ", 30, true, {"あい", "うーえ"}},
        {"plain overflow", "あいうえ。おかき", 30, true, {"あいう", "え。お", "かき"}},
        {"a run of marks that may not begin a line",
         "あいう」。え",
         30,
         true,
         {"あい", "う」。", "え"}},
        {"hyphens break wherever they overflow", "----------", 20, true, {"----", "----", "--"}},
        {"small kana", "きゃっかんてき", 30, true, {"きゃっ", "かんて", "き"}},
        {"small kana carried", "きょうかっこ", 20, true, {"きょ", "う", "かっ", "こ"}},
        {"half-width katakana and voicing marks", "ｶﾞｷﾞｸﾞ", 10, true, {"ｶﾞ", "ｷﾞ", "ｸﾞ"}},
        {"paragraphs", "あいうえ\r\nか", 30, true, {"あいう", "え", "か"}},
        {"trailing line break gives an empty line", "あい\r\n", 30, true, {"あい", ""}},
        {"empty paragraph stays", "あ\r\n\r\nい", 30, true, {"あ", "", "い"}},
        {"empty text", "", 30, true, {}},
        {"under one character: one per line", "あいう", 3, true, {"あ", "い", "う"}},
        {"under one character with marks", "あ。い", 3, true, {"あ", "。", "い"}},
        {"zero width", "AB", 0, true, {"A", "B"}},
    };
    for (const auto& k : cases) {
        auto c = Surface();
        EXPECT_EQ(Split_TextLines(c, k.text, k.width, k.wrap), k.expected) << k.name;
    }
}

TEST(KinsokuTest, ExactlyTheCharactersThatMayNotBeginALine) {
    const char* const refused[] = {
        "ﾟ",  "ﾞ",  "-",  "－", "ｰ",  "ー", "｡",  "。", ".",  "．", "､",  "、", "，", ",",
        "）", ")",  "｣",  "』", "」", "〉", "》", "｝", "］", "}",  "〕", "]",  "≫",  "＞",
        "】", "ｧ",  "ｨ",  "ｩ",  "ｪ",  "ｫ",  "ｯ",  "ｬ",  "ｭ",  "ｮ",  "ァ", "ィ", "ゥ", "ェ",
        "ォ", "ッ", "ャ", "ュ", "ョ", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ"};
    EXPECT_EQ(std::size(refused), 56u);
    for (const char* ch : refused) EXPECT_EQ(Check_KinsokuStart(ch), -1) << ch;
    const char* const allowed[] = {"ヵ", "ヶ", "ゎ", "ヮ", "！", "？", "・", "：", "；",
                                   "（", "「", "あ", "A",  "a",  "1",  " ",  "〜", ""};
    for (const char* ch : allowed) EXPECT_EQ(Check_KinsokuStart(ch), 0) << ch;
}

TEST(DrawTextInBoxTest, LinesGoDownFromTheInsetPoint) {
    auto c = Surface();
    Draw_TextInBox(c, "AB\r\n\r\nCD", 255, 100, 500);
    EXPECT_EQ(c.log(), (Log{"foreColor 255", "text 128.35 528 a=0 'AB'", "text 128.35 508 a=0 'CD'",
                            "foreColor 0"}));
    // Print_TextLine leaves the current point below the line.
    EXPECT_DOUBLE_EQ(c.currentY(), 498);
}

TEST(DrawTextInBoxTest, LinesGoDownThePageWhicheverWayTheScaleRuns) {
    // Y down: the height is positive and the next line lies at a larger y.
    RecordingCanvas c(1000, 1000, 72, false);
    c.setScale(0, 0, 1000, 1000);
    c.setFontSize(10);
    c.clearLog();
    Draw_TextInBox(c, "AB\r\n\r\nCD", 255, 100, 500);
    EXPECT_EQ(c.drawLog(), (Log{"text 128.35 528 a=0 'AB'", "text 128.35 548 a=0 'CD'"}));
}

TEST(DrawTextInBoxTest, OnlyLinesInTheWindowArePrinted) {
    auto c = Surface();
    Draw_TextInBox(c, "", 255, 100, 500);
    EXPECT_TRUE(c.log().empty());

    Draw_TextInBox(c, "AB", 255, 2000, 500);  // right of the window
    Draw_TextInBox(c, "AB", 255, 100, 1500);  // above it
    EXPECT_TRUE(c.drawLog().empty());
    EXPECT_EQ(c.foreColor(), 0);

    // On a picture a line starting left of the window is printed whole.
    Draw_TextInBox(c, "ABCD", 255, -38.35, 500);
    EXPECT_EQ(c.drawLog(), (Log{"text -10 528 a=0 'ABCD'"}));
}

TEST(DrawTextInBoxTest, OnPaperCharactersLeftOfThePrintableAreaAreDropped) {
    auto c = Surface(true);
    // The line starts 10 units left of the area: "A" ends at -5, "B" at 0, inside.
    Draw_TextInBox(c, "ABCD", 255, -38.35, 500);
    EXPECT_EQ(c.drawLog(), (Log{"text 0 528 a=0 'CD'"}));
    c.clearLog();
    // When only the last character ends inside, nothing is printed.
    Draw_TextInBox(c, "AB", 255, -38.35, 500);
    EXPECT_TRUE(c.drawLog().empty());
    // A line inside the area is printed as it is.
    Draw_TextInBox(c, "AB", 255, 0, 500);
    EXPECT_EQ(c.drawLog(), (Log{"text 28.35 528 a=0 'AB'"}));
}

}  // namespace
}  // namespace plenova::draw
