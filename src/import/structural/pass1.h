#pragma once
// Pass 1 of the structural import: the title, base, grid and definition records of the main
// input, handed over one by one in the sorted order of the record reader; then the removal of
// duplicate sections, the grid-axis lines from the nodes of floor 1, and the enlarged sections
// of the regional size increases.

#include <string>
#include <string_view>

#include "import/structural/import_tables.h"

namespace plenova::import::structural {

// Normalises one record (trimmed, full-width blanks as blanks, runs of blanks as one) and
// hands it to its handler. Records of other codes are ignored.
void Inp_Pass1_Record(ImportTables& t, std::string_view record);

// The grid records (title, base values and SHA1..SHA9) and the definition records.
void Inp_GridRecord(ImportTables& t, const std::string& code, const std::string& record);
void Inp_DefinitionRecord(ImportTables& t, const std::string& code, const std::string& record);

// The condition that stops an import after pass 1 ("Error : TxListNum ≦0" …), or "" when the
// grid is usable.
std::string GridCondition(const ImportTables& t);

// Removes later sections that repeat the name (and, for columns and girders, the floor range)
// of an earlier one.
void Danmen_DelDouble(ImportTables& t);

// Appends the grid-axis lines of every Ty axis, then of every Tx axis, from the nodes of floor 1.
void Make_ToriLines(ImportTables& t);

// Enlarged column and girder sections for the members inside the regions of the PLMS records.
void Danmen_PlmsDerive(ImportTables& t);

// Kai1 and Kai2 of a floor range field ("1F" or "1F:3F"); 0 for a name not found.
void FloorRange(const ImportTables& t, std::string_view field, int16_t& kai1, int16_t& kai2);

}  // namespace plenova::import::structural
