#pragma once
// The slope of a box, cylinder or polygon: from K1 to K2 on the plan with a height at each end
// (or a height and a gradient) and optionally a thickness; every vertex gets the height of the
// slope plane above it. The figure changes only when the slope dialog is confirmed, after its
// untouched record was kept for undo.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <optional>

#include "plan/edit/commit.h"
#include "plan/workspace.h"

namespace plenova::plan::edit {

// What the slope dialog starts with.
struct KoubaiRequest {
    int16_t Kai1 = 0, Kai3 = 0, Kai4 = 0;
    float Lvl1 = 0, Lvl3 = 0, Lvl4 = 0;
    float Thickness = 0;
    float R = 0;  // the gradient shown on the second tab
};

// What the confirmed slope dialog holds. A level of -1 means no entry was chosen in its list
// (the figure's level stays).
struct KoubaiAnswer {
    bool NoSlope = false;       // "勾配無しにする"
    bool SetThickness = false;  // "厚さを設定する"
    float Thickness = 0;
    int16_t LowerKai = -1;
    float LowerLvl = 0;
    bool SecondTab = false;  // height and gradient instead of two heights
    int16_t Z1Kai = -1;
    float Z1Lvl = 0;
    int16_t Z2Kai = -1;
    float Z2Lvl = 0;
    float Gradient = 0;
};

// The slope dialog (the program's is registered with the plan's edits).
class SlopeDialog {
  public:
    virtual ~SlopeDialog() = default;
    // The confirmed dialog's values; nullopt when cancelled.
    virtual std::optional<KoubaiAnswer> askSlope(const KoubaiRequest& request) = 0;
};

using KoubaiDialogFn = std::function<std::optional<KoubaiAnswer>(const KoubaiRequest&)>;

// The slope input's end: K1 and K2 given (ClickX/ClickY 1 and 2), the figure EditObjNo. Asks
// through the dialog; on OK records "Zukei_3" for the figure and writes the slope. In every case
// the input defaults are restored from `saved` (when given; a confirmed slope first sets its
// figure levels to the lower face and the K2 level) and the input state is reset.
void Input_Koubai(Workspace& ws, const EditServices& services, const KoubaiDialogFn& dialog,
                  input::InpSetteiData* saved);

}  // namespace plenova::plan::edit
