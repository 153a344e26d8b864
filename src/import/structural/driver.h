#pragma once
// The structural-calculation import: from the input folder of the structural-design product
// (the main input "ferroxa.inp", the column-angle file "tv5.inp" or "tv4.inp" beside it) to
// the member hand-off file, which the member builder turns into the objects of a new document.

#include <cstdint>
#include <string>

#include "import/members/import_target.h"
#include "import/members/member_records.h"
#include "import/structural/import_tables.h"
#include "platform/ui.h"

namespace plenova::import::structural {

inline constexpr const char* kPileInputName = "HW5.inp";
inline constexpr const char* kHandOffFileName = "Zenbo_Temp@@@.mem";

// What the import needs of the program around it.
struct StructuralImportHost {
    platform::Ui* ui = nullptr;
    std::string appTitle;  // title of the hand-off reader's message boxes
    // The new document and its objects; without one nothing is imported ("New" counts as
    // cancelled).
    members::ImportTarget* target = nullptr;
    std::string listDir;    // the catalogue folder; "" reads no catalogue
    std::string runFolder;  // where the hand-off file is written (and deleted again)
};

// The state one import leaves for the next (the tables of the last import and the column-angle
// file path, which the import dialog also sets).
struct StructuralImport {
    ImportTables tables;
    std::string ColAngleInpFile;
    std::string Hw5InpFile;  // the pile and foundation file of the last import
};

// The last steps of the conversion. Girder ends on floor 1: a girder of the lowest floor that
// meets an RC or SRC girder running across at its end is drawn to that girder's face, or to
// the node when the line goes on. Then columns and girders without a section are dropped.
void GirderEndsOnFloor1(ImportTables& t);
void DropMembersWithoutSection(ImportTables& t);

// Zenbo_ReadInp: reads the main input and converts it into the tables. 0 when the main input
// cannot be read (after the open-error box) or its grid is unusable (after a warning box with
// the condition, "Error : TxListNum ≦0" …); -1 when every step ran.
int16_t Zenbo_ReadInp(StructuralImport& imp, platform::Ui* ui, const std::string& path);

// Zenbo_Import: the whole import of the main input at `path`. "New" first: 0 when it was
// cancelled, with nothing read. Then the input is read and converted: when that fails (after its
// message) the result is 0, the new empty document stays and the tables of the last import
// stay. 0 also when writing or reading back the hand-off file failed (the new empty document
// then stays and no hand-off file is left); -1 when the objects were built and the view is to
// be fitted.
int16_t Zenbo_Import(StructuralImport& imp, StructuralImportHost& host, const std::string& path);

}  // namespace plenova::import::structural
