#pragma once
// The member builder: turns the tables of a member hand-off file into objects of the current
// page of a freshly made document: a line figure per grid-axis line with its names as text
// figures, figures for columns, girders, small beams, slabs, footings and piles, boxes or
// elevation sheets for walls and their openings, brace bars and frame members, and finally the
// page's level list from the stories (story n becomes level n).
//
// Coordinates in the tables are centimetres; every page object gets millimetres. The builder
// records no undo step and does not repaint. A member whose section, story or brace bar
// number addresses no record, or whose points do not form the shape its kind needs, is
// skipped. The page holds at most 32000 draw-order entries and 32000 figures or elevation
// sheets from this builder; at the first refusal one warning is shown and the building stops
// (the levels are still made).

#include <cstdint>
#include <string>
#include <string_view>

#include "document/document.h"
#include "import/members/import_style.h"
#include "import/members/member_records.h"
#include "platform/canvas.h"
#include "platform/ui.h"

namespace plenova::import::members {

inline constexpr int32_t kMemObjectLimit = 32000;
inline constexpr const char* kMsgLimitTitle = "データ許容値オーバー";
inline constexpr const char* kMsgLimitText = "データ数が許容値を超えてしまいます。";
inline constexpr const char* kMsgLimitText2 = "一部表示されない部材があります。";
inline constexpr const char* kElevationName = "立面図";

// What the builder reads besides the tables.
struct MemBuildSettings {
    ImportStyle Style;
    ImportFont Font;
    float ArrowSize = 0;    // the input defaults' arrow size (YaSize of new figures)
    int32_t FillColor = 0;  // the input defaults' fill colour (frame colour of texts)
};

// Builds the tables on the current page of `doc` (its lists are emptied first). The member
// table grows by one member per wall opening, and column and pile records may get their two
// ends swapped. `surface` measures the grid-line names (at zoom 100); `ui` shows the limit
// warning (none when null).
void Mem_BuildObjects(document::Document& doc, MemTables& tables, const MemBuildSettings& settings,
                      platform::Canvas& surface, platform::Ui* ui);

// Appends (a figure or an elevation sheet, index) to the page's draw-order list.
void Mem_AddObjIndex(document::PageData& page, document::EntryKind kind, int16_t index);

// 0 when `value` <= 32000; else -1, after showing the limit warning (the kind text and "の"
// first when the kind text is not empty) unless `shown` is -1. It does not set `shown`.
int16_t Mem_LimitMessage(platform::Ui* ui, int32_t value, std::string_view kindText, int16_t shown);

// name & "(OP)": the name of a wall opening.
std::string Name_AddOP(const std::string& name);

}  // namespace plenova::import::members
