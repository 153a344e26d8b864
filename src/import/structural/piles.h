#pragma once
// The pile and foundation file of the structural import ("HW5.inp" beside the main input):
// pile types, jointed piles, footing layouts, pile foundations, and per node the head offsets
// and the name of what stands there. Reading it appends one pile section per pile type and one
// footing section per foundation to the import tables.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/structural/import_tables.h"
#include "platform/ui.h"

namespace plenova::import::structural {

inline constexpr int16_t kNotGiven = -999;        // a layout value the file leaves open
inline constexpr float kNoHeadOffset = 32767.0f;  // a node without head offsets
inline constexpr int16_t kUnknownPattern = -1;    // a footing pattern that is no number

struct Kui_Type {
    std::string KuiName;
    int16_t Value2 = 0;
    int16_t Kei = 0;  // diameter
    int16_t Nagasa = 100;
    int16_t TopLevel = 0;
    float TopOffsetX = -1, TopOffsetY = -1;
    std::string Code;
};

struct Kui_Segment {
    int16_t TypeNo = 0;  // 0 when the type name is not found
    int16_t Nagasa = 0;
    int16_t Value3 = 0;
};

// A jointed pile: its segments from the head down.
struct Kui_Haichi {
    std::string HaichiName;
    std::vector<Kui_Segment> Segments;
};

struct Kui_KisoKeijo {
    std::string KeijoName;
    int16_t RefX = 0, RefY = 0;
    float HeriX = 0, HeriY = 0;
    int16_t PitchX = 0, PitchY = 0;
    int16_t ShiftX[5][5] = {}, ShiftY[5][5] = {};  // (group 1..4, entry 1..4)
};

struct Kui_Kiso {
    std::string KisoName;
    int16_t TypeNo = 0, HaichiNo = 0;
    int16_t Pattern = 0;
    int16_t KeijoNo = 0;
    int16_t SizeX = 0, SizeY = 0;
    int16_t Atsu = 0;
};

// The tables of one reading. Lists are 1-based through the lookups: element k − 1 is entry k;
// the layouts hold an entry 0 of zeros that foundations without a layout read.
struct PileInput {
    std::vector<Kui_Type> Types;
    std::vector<Kui_Haichi> Haichi;
    std::vector<Kui_KisoKeijo> Keijo = std::vector<Kui_KisoKeijo>(1);
    std::vector<Kui_Kiso> Kiso;
    Table2<std::array<float, 2>> NodeKuiTop;  // (Tx, Ty): offsets against X and Y girders
    Table2<std::string> NodeKuiName;          // (Tx, Ty)
    bool complete = false;  // every record was read: the piles and footings may be placed
};

int16_t Kui_GetTypeNo(const PileInput& p, std::string_view name);
int16_t Kui_GetHaichiNo(const PileInput& p, std::string_view name);
int16_t Kui_GetKeijoNo(const PileInput& p, std::string_view name);
int16_t Kui_GetKisoNo(const PileInput& p, std::string_view name);
// The first pile section of that name (1-based), 0 when none. The import itself goes by the
// pile type's index, which equals its section's.
int16_t Kui_GetDanmenNo(const ImportTables& t, std::string_view name);

// Reads the records of a pile file's text into `p`, appending the sections to `t`. A short
// record ends the reading there (p.complete stays false); a value beyond 16 bits skips its
// record.
void Kui_ReadHW5Text(ImportTables& t, std::string_view text, PileInput& p);

// Reads the pile file at `path`: nothing, silently, when there is none (or path is "");
// false after the open-error box when it cannot be read.
bool Kui_ReadHW5(ImportTables& t, platform::Ui* ui, const std::string& path, PileInput& p);

// Level at node (Tx i, Ty j) on floor f: the foot of its column, else the highest girder top,
// else the node's member level.
float Node_GetBaseLevel(const ImportTables& t, int32_t i, int32_t j, int32_t f);
// Head level of a pile of type k standing on its own at the node.
float Kui_GetTopLevel(const ImportTables& t, const PileInput& p, int32_t i, int32_t j, int32_t f,
                      int32_t k);
// Places the footings, single and jointed piles the node names call for (after a complete
// reading); a footing and its piles are turned by the node's column angle.
void Kui_PlacePiles(ImportTables& t, const PileInput& p);

}  // namespace plenova::import::structural
