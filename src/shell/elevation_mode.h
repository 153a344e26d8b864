#pragma once
// The elevation editing mode: every elevation sheet of one plan page becomes a working page of
// its own (one tab each) while the plan pages are parked; editing works on the working pages
// with the whole plan editor; "SAVE" folds them back into a copy of the plan pages (what the
// document writer writes while the mode is on) and "EXIT" folds them back and brings the plan
// pages back. Also the conversion of a sheet's figures between the working page's drawing
// coordinates and the sheet's origin-relative ones, and the level list edited on a sheet
// carried back to the plan page and the other sheets. No Qt here.

#include <cstdint>
#include <optional>
#include <string>

#include "document/document.h"
#include "shell/file_commands.h"

namespace plenova::shell {

class Shell;

// The plan background colour of the working pages (RGB 250, 250, 250).
inline constexpr int32_t kElevationBackColor = 16448250;

// Figures of `page`: every point and outline point becomes (x − originX, y − originY)
// (n is the x direction factor, 1).
void MoveRtObjectToData0(document::PageData& page, float originX, float originY, int16_t n = 1);
// The reverse: (originX + x, originY + y).
void MoveData0ToRTObject(document::PageData& page, float originX, float originY, int16_t n = 1);

// Carries a level list changed on the sheet of working page `sheetPage` (`sheet`) back to the
// parked plan page `plan` and to the other working pages of the document, with every level
// reference remapped by height and name (upper case, narrow). Nothing when the plan page has
// no level above ground or both lists have as many levels.
void KaiResetRitsumen(document::Document& doc, document::PageData& plan,
                      const document::PageData& sheet, int16_t sheetPage);

// "SET": enters the mode at sheet RTNo of the current page (0 adds a new sheet with the plan
// base line X1, Y1, X2, Y2 and the name sName). "SAVE" and "EXIT" fold the working pages back.
void Set_Ritsumen(Shell& shell, const std::string& Flg, int16_t RTNo = 0, float X1 = 0,
                  float Y1 = 0, float X2 = 0, float Y2 = 0, const std::string& sName = "");
// "SAVE": the plan pages as the document writer writes them while the mode is on.
std::optional<PlanPagesSave> SaveElevationPages(Shell& shell);
// Opens the elevation mode for the selected sheet, else the page's first sheet in draw order.
void RitsumenzuShow(Shell& shell);
// Before another sheet is shown: its levels go back to the parked plan page.
void LeaveElevationSheet(Shell& shell);

}  // namespace plenova::shell
