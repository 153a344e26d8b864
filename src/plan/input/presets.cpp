/*
 * Builds the preset lists as name and value tables numbered from 1, turns 5-bit swatches into
 * 24-bit colours, and fills the first input defaults from both. Nothing is kept here; the caller
 * owns every list and settings structure. ListTable_Init has to run before InpSettei_Init, because
 * the defaults are read from the lists by position and an empty list yields 0 without complaint.
 * CopyCurrentDrawing comes after that, since it copies what the defaults hold at that moment.
 * BoomListSet can later exchange the boom list for one that fits a given crane.
 */
#include "plan/input/presets.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "document/page_mapping.h"
#include "plan/input/popup_menus.h"
#include "platform/text_helpers.h"

namespace plenova::shell {

namespace {

std::string Trim(std::string_view s) {
    return std::string(platform::TrimWhitespace(s, platform::kSpacesAndTabs));
}

// defaultEntry counts from 1, as k is raised before the comparison. A number outside the list
// flags no entry.
PresetList Make(std::initializer_list<std::pair<const char*, float>> entries, int defaultEntry) {
    PresetList out;
    int k = 0;
    for (const auto& [name, value] : entries) {
        ++k;
        out.push_back({name, value, static_cast<int16_t>(k == defaultEntry ? -1 : 0)});
    }
    return out;
}

// The swatches of "Color01" … "Color40" as 5-bit red, green, blue.
constexpr std::array<std::array<uint8_t, 3>, 40> kSwatches = {{
    {0, 0, 0},  {16, 0, 0},   {31, 0, 0},   {31, 0, 31},  {31, 19, 25},  // 01..05
    {19, 6, 0}, {31, 12, 0},  {31, 19, 0},  {31, 25, 0},  {31, 25, 19},  // 06..10
    {6, 6, 0},  {16, 16, 0},  {19, 25, 0},  {31, 31, 0},  {31, 31, 19},  // 11..15
    {0, 6, 0},  {0, 16, 0},   {6, 19, 12},  {0, 31, 0},   {25, 31, 25},  // 16..20
    {0, 6, 12}, {0, 16, 16},  {6, 25, 25},  {0, 31, 31},  {25, 31, 31},  // 21..25
    {0, 0, 16}, {0, 0, 31},   {6, 12, 31},  {0, 25, 31},  {19, 25, 31},  // 26..30
    {6, 6, 19}, {12, 12, 19}, {16, 0, 16},  {19, 6, 12},  {25, 19, 31},  // 31..35
    {6, 6, 6},  {16, 16, 16}, {18, 18, 18}, {24, 24, 24}, {31, 31, 31},  // 36..40
}};

}  // namespace

// A result of 0 does not prove that the entry is missing: entry 1 of JibuList and of YaStyleList
// really hold 0.
float PresetValue(const PresetList& list, int k) {
    if (k < 1 || k > static_cast<int>(list.size())) return 0;
    return list[k - 1].Value;
}

void BoomDataSet_R_C_Crane(PresetList& boom) {
    boom = Make({{"  12.19m", 12190},
                 {"  15.24m", 15240},
                 {"  18.29m", 18290},
                 {"  21.34m", 21340},
                 {"  24.38m", 24380},
                 {"  27.43m", 27430},
                 {"  30.48m", 30480},
                 {"  33.53m", 33530},
                 {"  36.00m", 36000},
                 {"  39.00m", 39000},
                 {"  42.00m", 42000},
                 {"  45.00m", 45000},
                 {"  48.00m", 48000},
                 {"  51.00m", 51000},
                 {"  54.00m", 54000},
                 {"  57.00m", 57000}},
                1);
}

void BoomListSet(PresetList& boom, const document::Catalogues& catalogue, int kind, int model) {
    if (kind == 1) {
        // Being within TCraneNum is not taken as proof that the model exists, so the entry itself
        // is tested before it is fetched.
        if (model < 1 || model > catalogue.TCraneNum || !catalogue.TCraneList.contains(model))
            return;
        const document::TCraneSpec& crane = catalogue.TCraneList(model);
        if (crane.RowNum <= 0) return;
        // The rows are gathered apart from boom, so the old list survives when no row is found.
        PresetList rows;
        // The loop ends at the first missing row, so rows behind a gap are not offered.
        for (int i = 1; i <= crane.RowNum && crane.Row.contains(i); ++i) {
            // The name in metres, as the other cranes' booms are named: the crane part dialogs
            // list the names, and a jib of 30000 mm named "30000m" read as 30 km.
            const float v = crane.Row(i).JibLength;
            char name[32];
            // Padding to seven characters lines the names up with the fixed lists: 30000 gives "
            // 30.00m", like "  12.19m".
            std::snprintf(name, sizeof name, "%7.2fm", static_cast<double>(v) / 1000);
            // No tower crane row is flagged as the default, unlike the fixed boom list, which
            // flags its first.
            rows.push_back({name, v, 0});
        }
        if (!rows.empty()) boom = std::move(rows);
    } else if (kind >= 2 && kind <= 4) {
        BoomDataSet_R_C_Crane(boom);
    }
}

void ListTable_Init(PresetLists& l, const std::vector<std::string>& fonts,
                    const std::string& windowFont) {
    using plan::input::kLineWidthList;
    using plan::input::kYaSizeList;
    l.LineWidthList = Make({{" 極細", kLineWidthList[0]},
                            {" 細", kLineWidthList[1]},
                            {" 中", kLineWidthList[2]},
                            {" 太", kLineWidthList[3]},
                            {" 極太", kLineWidthList[4]}},
                           3);
    l.EraserWidthList = Make({{" 細", 200}, {" 中", 500}, {" 太", 1000}, {" 極太", 5000}}, 2);
    l.YaSizeList =
        Make({{" 小", kYaSizeList[0]}, {" 中", kYaSizeList[1]}, {" 大", kYaSizeList[2]}}, 2);
    l.YaStyleList = Make({{"  1 ── 2", 0}, {"  1 ─→ 2", 1}, {"  1 ←─ 2", 2}, {"  1 ←→ 2", 3}}, 1);
    l.PaintStyleList = Make({{"塗りつぶし", 0},
                             {"透明", 1},
                             {"横線", 2},
                             {"縦線", 3},
                             {"斜線(左上-右下)", 4},
                             {"斜線(左下-右上)", 5},
                             {"クロス", 6},
                             {"網かけ", 7}},
                            2);
    // InpSettei_Init reads this list by position, so inserting or moving an entry near the top
    // changes the first jib length, now entry 2 with 9140.
    l.JibuList = Make({{"     -  ", 0},
                       {"   9.14m", 9140},
                       {"  15.24m", 15240},
                       {"  21.34m", 21340},
                       {"  24.00m", 24000},
                       {"  28.00m", 28000},
                       {"  31.00m", 31000},
                       {"  34.00m", 34000},
                       {"  37.00m", 37000},
                       {"  40.00m", 40000},
                       {"  43.00m", 43000},
                       {"  46.00m", 46000},
                       {"  49.00m", 49000}},
                      2);
    l.OutligerList = Make({{"   2.2m", 2200},
                           {"   3.8m", 3800},
                           {"   4.5m", 4500},
                           {"   5.2m", 5200},
                           {"   5.9m", 5900},
                           {"   6.6m", 6600}},
                          2);
    l.FontStyleList = FontStylePresets();
    l.FontNameList = FontNamePresets(fonts, windowFont);
    BoomDataSet_R_C_Crane(l.BoomList);
}

PresetList FontStylePresets() {
    return Make({{" 標準", 0}, {" 斜体", 1}, {" 太字", 2}, {" 太字斜体", 3}}, 1);
}

PresetList FontNamePresets(const std::vector<std::string>& fonts, const std::string& windowFont) {
    // Installed fonts, numbered in the order offered, then in descending order of the names.
    PresetList fontList;
    int n = 0;
    for (const std::string& f : fonts) {
        std::string name = Trim(f);
        ++n;
        // The number is the place in the incoming order and stays with the name through the sort:
        // "A", "C", "B" become C 2, B 3, A 1. The name is compared after trimming, and if none
        // equals windowFont the list has no default.
        fontList.push_back(
            {name, static_cast<float>(n), static_cast<int16_t>(name == windowFont ? -1 : 0)});
    }
    std::stable_sort(
        fontList.begin(), fontList.end(),
        [](const NameValueData& a, const NameValueData& b) { return a.Name > b.Name; });
    return fontList;
}

// The top three bits of a channel are repeated in its low three, so 0 stays 0, 16 becomes 132 and
// 31 reaches the full 255. Bits above the fifth are dropped, and red ends up in the lowest byte.
int32_t Widen15(int r, int g, int b) {
    auto w = [](int c) { return ((c & 31) << 3) | ((c & 31) >> 2); };
    return w(r) + 256 * w(g) + 65536 * w(b);
}

std::optional<int32_t> PaletteColor(std::string_view name) {
    // Exactly "Color" and two digits from 01 to 40.
    if (name.size() != 7 || name.substr(0, 5) != "Color") return std::nullopt;
    const char a = name[5], b = name[6];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    const int k = (a - '0') * 10 + (b - '0');
    // This turns away "Color00" and everything from "Color41" up, "Color99" included, and keeps
    // the index below within 0 to 39.
    if (k < 1 || k > 40) return std::nullopt;
    const auto& c = kSwatches[static_cast<std::size_t>(k - 1)];
    return Widen15(c[0], c[1], c[2]);
}

// The channels widen to 214, 247 and 255, which gives 16775126.
int32_t FirstOtherColor() {
    return Widen15(26, 30, 31);
}

// The added zero keeps the name at the seven characters PaletteColor insists on, as in "Color07".
// The range of k is not checked here.
std::string PaletteToolName(int k) {
    return (k < 10 ? "Color0" : "Color") + std::to_string(k);
}

void InpSettei_Init(plan::input::InpSetteiData& d, const PresetLists& l,
                    const std::string& windowFont) {
    // The result can be dereferenced unchecked because 17 is a valid swatch number; its swatch (0,
    // 16, 0) gives 132 * 256 = 33792.
    d.LineCr = *PaletteColor("Color17");
    // PresetValue goes by position and ignores DefaultFlg, so this is entry 1 with width 1, not
    // the flagged entry 3 with 400.
    d.LineWidth = PresetValue(l.LineWidthList, 1);
    d.PenWidth = d.LineWidth;
    // Equal to entry 2 of EraserWidthList but written out, so a change to that list does not carry
    // over.
    d.EraserWidth = 500;
    d.PaintCr = 10236209;
    d.PaintStyle = 0;
    d.YaSize = PresetValue(l.YaSizeList, 2);
    d.FontCr = 255;
    d.FontName = windowFont;
    d.FontSize = 20;
    d.MarumeMode = plan::input::kRoundRect;
    d.MarumeKakudo = 0;
    // With the lists as ListTable_Init leaves them, this and the next two lines give 12190, 9140
    // and 3800.
    d.BoomLength = PresetValue(l.BoomList, 1);
    d.JibuLength = PresetValue(l.JibuList, 2);
    d.Out = PresetValue(l.OutligerList, 2);
    d.GateTakasa = 5000;
    d.LeafWidth = 450;
    d.GazouNo = 0;
    d.BillWidth = 1000;
    d.BillHeight = 2000;
    d.TextureStyle = 0;
}

// Widths, arrow size and font name are not carried over, and later changes to d reach cur only
// through another call.
void CopyCurrentDrawing(const plan::input::InpSetteiData& d, plan::input::CurrentDrawing& cur) {
    cur.CurLCr = d.LineCr;
    cur.CurPCr = d.PaintCr;
    cur.CurPStyle = d.PaintStyle;
    cur.CurFontCr = d.FontCr;
}

}  // namespace plenova::shell
