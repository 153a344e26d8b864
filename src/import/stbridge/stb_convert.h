#pragma once
// The ST-Bridge conversion: a parsed model becomes the tables of the member hand-off file.
// Stories become levels (sorted by height), axes grid lines on every story, sections the
// section tables and members the member records. Every length leaves it in centimetres (the
// file's millimetres divided by 10); sizes inside steel shapes stay millimetres.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/members/member_records.h"
#include "import/stbridge/stb_id_table.h"
#include "import/stbridge/stb_model.h"
#include "import/stbridge/stb_reader.h"

namespace plenova::import::stbridge {

inline constexpr const char* kMsgBadData = "データの不備";
inline constexpr const char* kMsgNoXAxis = "不十分なデータです。(X通数が0)";
inline constexpr const char* kMsgNoYAxis = "不十分なデータです。(Y通数が0)";
inline constexpr const char* kMsgNoStory = "不十分なデータです。(階数が0)";
inline constexpr const char* kConvertTitle = "ST_BRIDGEデータ読込";
inline constexpr const char* kMsgXAxisNode = "X通り(StbX_Axis)で指定しているNodeがありません";
inline constexpr const char* kMsgYAxisNode = "Y通り(StbX_Axis)で指定しているNodeがありません";
inline constexpr const char* kMsgStoryNode = "階(StbStory)で指定しているNodeがありません";

// One section table's ST-Bridge ids, row by row (row k at index k - 1), with the parsed list
// each row came from (the members of one kind look only at the rows of their kind).
struct StbSecIds {
    std::vector<int32_t> ids;
    std::vector<uint8_t> kinds;
    StbIdTable<uint64_t> first;  // (kind, id) -> its first row
    void add(int32_t id, uint8_t kind);
    // Stb_IdIndex over the rows of `kind`: the row (from 1) of the first equal id, 0 when none.
    int32_t find(uint8_t kind, int32_t id) const;
    static uint64_t Key(uint8_t kind, int32_t id) {
        return (uint64_t{kind} << 32) | static_cast<uint32_t>(id);
    }
};

// Which parsed list a section row came from.
enum StbSecKind : uint8_t {
    SecRc = 0,
    SecS = 1,
    SecSrc = 2,
    SecCft = 3,
    SecDeck = 4,
};

// The state of the ST-Bridge import in one run of the program.
struct StbSession {
    StbModel model;          // the lists of the last read
    members::MemTables out;  // the tables of the last conversion
    StbSecIds columnIds, girderIds, beamIds, slabIds, wallIds, braceIds, footingIds, pileIds,
        parapetIds;
    std::vector<std::string> xAxisNames, yAxisNames;  // ascending by position
    std::vector<float> xAxisPos, yAxisPos;            // cm
    StbNodeIndex nodeIndexById;                       // node id -> position from 1
    std::vector<int16_t> nodeStory;                   // story number of node position k at k - 1
    std::vector<std::string> StbCategories;           // kept for the whole run
    int16_t lastCategory = 0;                         // the last Stb_CategoryIndex answer
    std::string StbFileName;
};

// Stb_Convert: reads `path` and builds the tables of `s.out`. -1 when built; 0 after the
// reader's message and "データの不備", or after a missing-axes or missing-stories message
// (the tables are then empty).
int16_t Stb_Convert(StbSession& s, const StbReadContext& ctx, const std::string& path);
// The same for a file's bytes already in memory.
int16_t Stb_ConvertBytes(StbSession& s, const StbReadContext& ctx, std::string_view bytes);
// The conversion alone, of the model already in `s.model` (`read` is the reader's answer: 0
// gives "データの不備" and empty tables).
int16_t Stb_ConvertModel(StbSession& s, const StbReadContext& ctx, int16_t read = -1);

// Stb_StoryIndex: the first story (from 1) of the converted table named `name`, 0 when none.
int16_t Stb_StoryIndex(const members::MemTables& t, std::string_view name);
// Stb_CategoryIndex: the position of `name` in the session's categories (appended if new).
int16_t Stb_CategoryIndex(StbSession& s, std::string_view name);

// Stb_SteelShapeGet: the catalogue entry (from 1) whose trimmed name equals the trimmed `name`;
// 0 when none, and then `kind` and `sizes[1..4]` hold the parse of the name (the kind codes
// 2 H, 3 C, 9 cross, 10 box, 11 pipe, 5 T, 7 L, 1 other; 0 when not parsable).
int32_t Stb_SteelShapeGet(const StbModel& m, std::string_view name, uint8_t& kind,
                          std::array<float, 5>& sizes);
// The steel-shape fill: the shape named `name`, from the catalogue or from the name.
members::Kozai_Shape Stb_SteelShapeFill(const StbModel& m, std::string_view name);

// Stb_OffsetXY (perpendicular mode): the plan components of an offset at right angles to the
// member from (x1, y1) to (x2, y2); a positive offset points to the left of that direction.
void Stb_OffsetXY(float offset, float x1, float x2, float y1, float y2, float& dx, float& dy);

}  // namespace plenova::import::stbridge
