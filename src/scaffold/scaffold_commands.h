#pragma once
// The tool bar's scaffold commands: the frame width and pitch of the selected scaffolds, and
// the lift count and heights of the selected scaffolds or of the scaffold input template.
// Values the selected scaffolds do not share are handed to the dialogs as mixed and stay each
// scaffold's own unless the user sets them.

#include <cstdint>
#include <vector>

#include "document/object_records.h"
#include "plan/workspace.h"

namespace plenova::scaffold {

// What the scaffold commands ask of the dialogs and of the rest of the program.
class ScaffoldCommandArea {
  public:
    virtual ~ScaffoldCommandArea() = default;
    // The width and pitch dialog: in the common values (0 or less when mixed), out the chosen
    // ones; true on OK.
    virtual bool frameSizeDialog(int16_t& sWidth, int16_t& sPitch) = 0;
    // The lift dialog on `work` with the mixed switches (in and out). `heights` hands in the
    // frame heights the scaffolds share, bottom first (0 where they differ; empty when their
    // lift counts differ), and receives the frame heights of the lifts (0 where empty); true
    // on OK.
    virtual bool liftDialog(document::AshibaData& work, int16_t& wakuSetteiSw,
                            int16_t& baseSetteiSw, std::vector<float>& heights) = 0;
    // Applies width and pitch to the selected scaffolds (the property setter, with its undo).
    virtual void setWidthPitch(int16_t width, int16_t pitch) = 0;
    // Records the undo step of the scaffolds before the first one changes.
    virtual void saveUndo() = 0;
    // The scaffold band's combos follow the values.
    virtual void comboIndexHenkou(const document::AshibaData& a) = 0;
    virtual void repaint() = 0;
};

// "SetAshibaWL": nothing without a selection.
void SetAshibaHaba_Kankaku(plan::Workspace& ws, document::AshibaData& InpAshiba,
                           ScaffoldCommandArea& ports);

// "SetAshibaDansu": while the scaffold tool is current or scaffolds are selected.
void AshibaDansu_Set(plan::Workspace& ws, document::AshibaData& InpAshiba,
                     ScaffoldCommandArea& ports);

}  // namespace plenova::scaffold
