#pragma once
// Commands of an object's pop-up menu that open one small dialog on the object named by
// EditObjSyu/EditObjNo: the machine part dialogs ("SelectKisyu", "SelectBoom",
// "SelectBoomJibu", "SelectOutLiger") and the font of a text ("Select_Font"). On OK the record
// changes after a one-record undo step; the edited object is forgotten, a single selection is
// cleared and the plan repaints. Cancel changes nothing.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <string>

#include "machines/crane_parts.h"
#include "properties/property_command.h"

namespace plenova::properties {

// What a machine part dialog edits (machines::kMixed where a value is not shown).
struct MachinePartValues {
    int16_t Syubetsu = machines::kMixed;
    int16_t Kisyu = machines::kMixed;
    float Length = machines::kMixed;  // boom length (boom dialog) or outrigger width
    int16_t Angle = machines::kMixed;
    float BoomLength = machines::kMixed;
    int16_t BoomAngle = machines::kMixed;
    float JibuLength = machines::kMixed;
    int16_t JibuAngle = machines::kMixed;
};

// The dialog of a form; true when confirmed.
using MachinePartDialogFn = std::function<bool(machines::CranePartForm, MachinePartValues&)>;

// The form of a tool name; false for another name.
bool MachinePartFormOf(const std::string& tool, machines::CranePartForm& form);

// Set_KisyuDlg, Set_BoomDlg, Set_BoomJibuDlg, Set_OutLigerDlg on the machine EditObjNo.
void MachinePartCommand(PropertyEnv& env, const std::string& tool,
                        const MachinePartDialogFn& dialog);

// The font values of the font dialog.
struct FontChoice {
    std::string Font_Name;
    float Font_Size = 0;
    int16_t Font_Bold = 0;
    int16_t Font_Italic = 0;
};
using FontDialogFn = std::function<bool(FontChoice&)>;

// Set_FontDlg on the text figure EditObjNo: a text without a font is offered the plan's font;
// the record takes the font only when the dialog is confirmed.
void Set_FontDlg(PropertyEnv& env, const FontDialogFn& dialog);

}  // namespace plenova::properties
