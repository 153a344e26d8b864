#pragma once
// Member names and the member hand-off file of the structural import.

#include <cstdint>
#include <string>
#include <string_view>

#include "import/members/member_records.h"
#include "import/structural/import_tables.h"
#include "platform/ui.h"

namespace plenova::import::structural {

// The name of a member: floor, "_", kind and its tag, "_", the two axis names and the section
// name in brackets. Kinds "Col", "Gir", "Bem" are tagged with the concrete/steel code of their
// section ("(RC)", "(S)", "(SRC)"), "Wal" with "(耐震)" for a seismic wall, "Brc" with "(水平)"
// when `horizontal` is set.
std::string Buzai_MakeName(const ImportTables& t, std::string_view kind, std::string_view floor,
                           std::string_view axis1, std::string_view axis2, std::string_view section,
                           int32_t sectionIndex, int16_t horizontal);

// The hand-off tables of the import: the title, members, grid-axis lines, floors and the nine
// section tables (entries 1..count).
members::MemTables HandOffTables(const ImportTables& t);

// Writes the hand-off file (a new file replacing any old one). -1 when written; 0 after the
// "File Open Error (" box when it cannot be.
int16_t MemFile_Write(const ImportTables& t, platform::Ui* ui, const std::string& path);

}  // namespace plenova::import::structural
