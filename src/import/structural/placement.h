#pragma once
// Pass 2 of the structural import: the placement records. Girders ("PLM1") and their level
// offsets ("PLM7") are placed as they come; column records ("PLM2") are collected and turned
// into members once the girders and the girder tables of the nodes stand. Also the lookups and
// node queries the placement steps share: axis, floor and section names, the girder levels at a
// node, the position of a node (which follows a column moved off its axis) and column sizes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/structural/import_tables.h"
#include "platform/ui.h"

namespace plenova::import::structural {

// What pass 2 needs beyond the tables.
struct PlacementInput {
    std::string colAngleFile;    // "tv5.inp" or "tv4.inp" of the input folder, or ""
    platform::Ui* ui = nullptr;  // for the open-error box of the column-angle file
};

// Name lookups: the 1-based index of the first exact match, 0 when none.
int16_t Tori_GetNoX(const ImportTables& t, std::string_view name);
int16_t Tori_GetNoY(const ImportTables& t, std::string_view name);
int16_t Kai_GetNo(const ImportTables& t, std::string_view name);
// A girder or column section for a floor: the first of that name whose floor range holds the
// floor, else the first of that name for all floors (floor from 0), else 0.
int16_t HariDanmen_GetNo(const ImportTables& t, int32_t floor, std::string_view name);
int16_t HashiraDanmen_GetNo(const ImportTables& t, int32_t floor, std::string_view name);
// Wall sections, brace sections, brace shapes and wall-opening definitions by name.
int16_t KabeDanmen_GetNo(const ImportTables& t, std::string_view name);
int16_t BraceDanmen_GetNo(const ImportTables& t, std::string_view name);
int16_t BraceZai_GetNo(const ImportTables& t, std::string_view name);
int16_t KabeKaikou_GetNo(const ImportTables& t, std::string_view name);

// An inclusive index range of axes or floors; empty when a name was not found or the range
// runs backwards.
struct IndexRange {
    int16_t first = 0;
    int16_t last = -1;
    bool empty() const { return first < 1 || last < first; }
};
// Which list an axis field named: 1 Ty axes, 2 Tx axes, 0 neither.
struct AxisField {
    int direction = 0;
    IndexRange range;
};
// A field of one name or two joined by ":", looked up as Tx axes and, when that fails, as Ty
// axes.
AxisField AxisFieldTxFirst(const ImportTables& t, std::string_view field);
IndexRange FloorField(const ImportTables& t, std::string_view field);

// Builds the girder tables of the nodes from the placed girders.
void Set_NodeHariSize(ImportTables& t);

// Plan position and level of node (Tx x, Ty y) on floor r: those of the column that reaches
// the floor there, else of the node.
float Node_GetX(const ImportTables& t, int32_t x, int32_t y, int32_t r);
float Node_GetY(const ImportTables& t, int32_t x, int32_t y, int32_t r);
float Node_GetZ(const ImportTables& t, int32_t x, int32_t y, int32_t r);

// Size (cm) of column member `member` in "X" or "Y" at position 1 (foot) or 2 (head); `kind`
// the state of its section (2 steel).
float Hashira_GetSize(const ImportTables& t, int32_t member, std::string_view direction,
                      int32_t kind, int32_t position);

// Starts pass 2: empties the pending lists and builds empty girder tables.
void Pass2_Begin(ImportTables& t);
// Handles one record of the sorted input.
void Inp_Pass2_Haichi(ImportTables& t, const PlacementInput& in, std::string_view record);
// After the last record: the girder tables when still pending, then the collected records.
void Pass2_Finish(ImportTables& t, const PlacementInput& in);

// The column flush: makes the columns of the collected "PLM2" records.
void Haichi_Hashira(ImportTables& t, const PlacementInput& in);
// The wall and brace flush: makes the walls and braces of the collected "PLM3" records.
void Haichi_KabeBrace(ImportTables& t);
// The cantilever flush: makes the cantilever girders of the collected "PLM4" records.
void Haichi_CantileverHari(ImportTables& t);
// The member steps of pass 2 that change or add members after the girders, columns and walls:
// wall openings ("PLM5"), member offsets ("PLM6") and parapets ("PRPT"). `f` is the split
// record.
void Haichi_Kaikou(ImportTables& t, const std::vector<std::string>& f);
void Haichi_Offset(ImportTables& t, const std::vector<std::string>& f);
void Haichi_Parapet(ImportTables& t, const std::vector<std::string>& f);
// The column-angle file ("tv5.inp" or "tv4.inp"): each of its records goes to Sta3_SetKakudo.
// A file that cannot be read gets the open-error box and sets no angle.
void Sta3_ReadInp(ImportTables& t, platform::Ui* ui, const std::string& path);
// The same over the decoded text of the file.
void Sta3_ReadText(ImportTables& t, std::string_view text);
// One record of the column-angle file; only "STA3" records have an effect.
void Sta3_SetKakudo(ImportTables& t, std::string_view record);

}  // namespace plenova::import::structural
