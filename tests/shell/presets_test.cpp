#include "plan/input/presets.h"

#include <gtest/gtest.h>

#include "shell/tool_icons.h"

namespace plenova::shell {
namespace {

std::vector<float> Values(const PresetList& l) {
    std::vector<float> out;
    for (const auto& e : l) out.push_back(e.Value);
    return out;
}
int DefaultEntry(const PresetList& l) {
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].DefaultFlg == -1) return static_cast<int>(i) + 1;
    return 0;
}

TEST(PresetsTest, ListsHoldTheirEntriesAndDefaults) {
    PresetLists l;
    ListTable_Init(l, {"IPAGothic", " DejaVu Sans ", "Noto Sans CJK JP"}, "IPAGothic");
    EXPECT_EQ(Values(l.LineWidthList), (std::vector<float>{1, 100, 400, 800, 1200}));
    EXPECT_EQ(DefaultEntry(l.LineWidthList), 3);
    EXPECT_EQ(Values(l.EraserWidthList), (std::vector<float>{200, 500, 1000, 5000}));
    EXPECT_EQ(DefaultEntry(l.EraserWidthList), 2);
    EXPECT_EQ(Values(l.YaSizeList), (std::vector<float>{400, 800, 2000}));
    EXPECT_EQ(l.PaintStyleList[7].Name, "網かけ");
    EXPECT_EQ(DefaultEntry(l.PaintStyleList), 2);  // "透明"
    ASSERT_EQ(l.JibuList.size(), 13u);
    EXPECT_EQ(l.JibuList[1].Name, "   9.14m");
    EXPECT_EQ(DefaultEntry(l.OutligerList), 2);
    EXPECT_EQ(PresetValue(l.OutligerList, 2), 3800);
    EXPECT_EQ(PresetValue(l.OutligerList, 7), 0);  // beyond the list
    // Fonts: trimmed, numbered in the order offered, then in descending order of the names.
    ASSERT_EQ(l.FontNameList.size(), 3u);
    EXPECT_EQ(l.FontNameList[0].Name, "Noto Sans CJK JP");
    EXPECT_EQ(l.FontNameList[2].Name, "DejaVu Sans");
    EXPECT_EQ(l.FontNameList[2].Value, 2);
    EXPECT_EQ(l.FontNameList[1].DefaultFlg, -1);  // IPAGothic, the window's font

    PresetLists none;
    ListTable_Init(none, {"DejaVu Sans"}, "ＭＳ ゴシック");
    EXPECT_EQ(DefaultEntry(none.FontNameList), 0);
}

TEST(PresetsTest, BoomListsByCraneKind) {
    PresetList boom;
    document::Catalogues c;
    BoomListSet(boom, c, 2, 1);
    ASSERT_EQ(boom.size(), 16u);
    EXPECT_EQ(boom[5].Name, "  27.43m");
    EXPECT_EQ(boom[5].Value, 27430);
    for (const auto& e : boom) EXPECT_FALSE(e.Name.empty());

    // A tower crane without lifting-table rows leaves the list; with rows it takes them.
    c.TCraneNum = 2;
    c.TCraneList.redim(1, 2);
    c.TCraneList(2).RowNum = 2;
    c.TCraneList(2).Row.redim(1, 2);
    c.TCraneList(2).Row(1).JibLength = 30000;
    c.TCraneList(2).Row(2).JibLength = 35500;
    BoomListSet(boom, c, 1, 1);
    EXPECT_EQ(boom.size(), 16u);
    BoomListSet(boom, c, 1, 2);
    EXPECT_EQ(Values(boom), (std::vector<float>{30000, 35500}));
    EXPECT_EQ(boom[0].Name, "  30.00m");  // in metres, as the other cranes' booms
    EXPECT_EQ(boom[1].Name, "  35.50m");
    BoomListSet(boom, c, 9, 1);  // an unknown kind
    EXPECT_EQ(boom.size(), 2u);
}

TEST(PresetsTest, PaletteNamesMatchExactly) {
    struct Case {
        const char* name;
        std::optional<int32_t> color;
    };
    const Case cases[] = {
        {"Color01", 0},
        {"Color03", 255},             // (31, 0, 0)
        {"Color17", 132 * 256},       // (0, 16, 0): green, the default line colour
        {"Color40", 16777215},        // white
        {"Color07", 255 + 256 * 99},  // (31, 12, 0)
        {"Color41", std::nullopt},    // beyond the palette
        {"Color00", std::nullopt},
        {"Color4", std::nullopt},
        {"Color4A", std::nullopt},  // character order would take it
        {"Color_Sonota", std::nullopt},
        {"Color99", std::nullopt},  // not a fixed swatch
        {"color01", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaletteColor(c.name), c.color);
    }
    EXPECT_EQ(Widen15(26, 30, 31), 214 + 256 * 247 + 65536 * 255);
}

TEST(PresetsTest, FirstInputDefaults) {
    PresetLists l;
    ListTable_Init(l, {}, "IPAGothic");
    plan::input::InpSetteiData d;
    d.LineCr = 1;
    d.BoomLength = 1;
    InpSettei_Init(d, l, "IPAGothic");
    EXPECT_EQ(d.LineCr, *PaletteColor("Color17"));
    EXPECT_EQ(d.LineWidth, 1);
    EXPECT_EQ(d.PaintCr, 10236209);
    EXPECT_EQ(d.YaSize, 800);
    EXPECT_EQ(d.FontCr, 255);
    EXPECT_EQ(d.FontName, "IPAGothic");
    EXPECT_EQ(d.FontSize, 20);
    EXPECT_EQ(d.MarumeMode, plan::input::kRoundRect);
    EXPECT_EQ(d.BoomLength, 12190);
    EXPECT_EQ(d.JibuLength, 9140);
    EXPECT_EQ(d.Out, 3800);
    EXPECT_EQ(d.BillWidth, 1000);
    EXPECT_EQ(d.BillHeight, 2000);
}

TEST(ToolIconsTest, IconsShowTheirValues) {
    const int32_t red = 255;
    // The colour bar from 180 to 315 twips: rows 12 and below, the whole width.
    const auto bar = ColorToolIcon(ColorToolSymbol::Line, red);
    EXPECT_EQ(IconPixel(bar, 0, 12), red);
    EXPECT_EQ(IconPixel(bar, 15, 15), red);
    EXPECT_NE(IconPixel(bar, 8, 11), red);
    EXPECT_EQ(bar.maskColor, kButtonFace);

    // The pen dot: radius 10 twips for a width of 1 (the centre pixel only), larger than the
    // icon for 1200 mm (clipped: every pixel).
    EXPECT_EQ(PenDotRadius(1), 10);
    EXPECT_EQ(PenDotRadius(1200), 130);
    EXPECT_EQ(PenTableDotRadius(1), 10);
    EXPECT_EQ(PenTableDotRadius(5), 90);
    const auto thin = PenDotIcon(red, PenDotRadius(1));
    EXPECT_EQ(IconPixel(thin, 7, 7), red);
    EXPECT_EQ(IconPixel(thin, 9, 7), kButtonFace);
    const auto thick = PenDotIcon(red, PenDotRadius(1200));
    int painted = 0;
    for (int y = 0; y < thick.height; ++y)
        for (int x = 0; x < thick.width; ++x) painted += IconPixel(thick, x, y) == red;
    EXPECT_GT(painted, 200);
    EXPECT_EQ(thick.width, kIconPixels);

    // Pattern squares differ by style; solid is filled, transparent only outlined.
    EXPECT_EQ(IconPixel(PatternIcon(0), 7, 7), 0);
    EXPECT_EQ(IconPixel(PatternIcon(1), 7, 7), kButtonFace);
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) EXPECT_NE(PatternIcon(a), PatternIcon(b)) << a << b;
    EXPECT_NE(TextFrameIcon(0), TextFrameIcon(1));
    EXPECT_NE(TextFrameIcon(1), TextFrameIcon(2));
    EXPECT_EQ(StripIcon(123).width, 46);
    EXPECT_EQ(IconPixel(SwatchIcon(4567), 0, 0), 4567);
    EXPECT_EQ(IconPixel(SwatchIcon(4567), 16, 0), -1);
}

}  // namespace
}  // namespace plenova::shell
