#pragma once
// The fixed preset lists offered by the tool bar's combo boxes, the input tools and the
// property dialogs (line and eraser widths, arrow sizes and styles, fill patterns, jib,
// outrigger and boom lengths, font styles and installed fonts), the colour palette of the
// tool bar, and the first input defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/catalogue.h"
#include "plan/input/input_state.h"

namespace plenova::shell {

// One entry of a preset list: the text shown, its value and whether it is chosen first.
struct NameValueData {
    std::string Name;
    float Value = 0;
    int16_t DefaultFlg = 0;  // -1 on the entry chosen first
    bool operator==(const NameValueData&) const = default;
};

// A preset list; entry k (1-based, as tools and combos number them) is at [k - 1].
using PresetList = std::vector<NameValueData>;

// The value of entry k (1-based); 0 when there is none.
float PresetValue(const PresetList& list, int k);

struct PresetLists {
    PresetList LineWidthList;
    PresetList EraserWidthList;
    PresetList YaSizeList;
    PresetList YaStyleList;
    PresetList PaintStyleList;
    PresetList JibuList;
    PresetList OutligerList;
    PresetList FontStyleList;
    PresetList FontNameList;
    PresetList BoomList;
};

// Builds every list. `fonts` are the installed font names; the one equal to `windowFont` (the
// main window's font) is the default of FontNameList, which runs in descending order of the
// names' character codes.
void ListTable_Init(PresetLists& lists, const std::vector<std::string>& fonts,
                    const std::string& windowFont);

// The font-style list (" 標準", " 斜体", " 太字", " 太字斜体" with the values 0 to 3, the first
// the default) and the installed-font list of ListTable_Init, for the font pickers.
PresetList FontStylePresets();
PresetList FontNamePresets(const std::vector<std::string>& fonts, const std::string& windowFont);

// The boom lengths of crawler and rough-terrain cranes.
void BoomDataSet_R_C_Crane(PresetList& boom);

// The boom list for a crane kind (1 tower, 2 crawler, 3 rough-terrain, 4 catalogue machine)
// and model: a tower crane's lifting-table rows ("<first value>m"), the fixed lengths for the
// other kinds. A tower crane without rows and an unknown kind leave the list as it was.
void BoomListSet(PresetList& boom, const document::Catalogues& catalogue, int kind, int model);

// ---------------------------------------------------------------------------------------------
// The palette

// A 15-bit palette colour widened to 24 bits (R + 256·G + 65536·B), each 5-bit channel
// replicated into eight bits.
int32_t Widen15(int r, int g, int b);

// The colour of a palette tool: "Color01" … "Color40" by their swatches (the names exactly);
// nullopt for any other name. "Color99" is not fixed: it is the other colour chosen last.
std::optional<int32_t> PaletteColor(std::string_view toolName);
// The name of palette tool k (1..40): "Color01" … "Color40".
std::string PaletteToolName(int k);
// The other colour before one is chosen: what "Color99" shows and gives at the start, the
// 15-bit swatch (26, 30, 31) widened like the palette's.
int32_t FirstOtherColor();

// ---------------------------------------------------------------------------------------------
// Input defaults

// The first input defaults: colours from the palette, widths and lengths from the lists, the
// main window's font.
void InpSettei_Init(plan::input::InpSetteiData& d, const PresetLists& lists,
                    const std::string& windowFont);

// The current drawing values taken from the input defaults.
void CopyCurrentDrawing(const plan::input::InpSetteiData& d, plan::input::CurrentDrawing& cur);

}  // namespace plenova::shell
