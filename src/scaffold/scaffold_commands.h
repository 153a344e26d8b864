#pragma once
// The tool bar's scaffold commands: the frame width and pitch of the selected scaffolds, and
// the lift count and heights of the selected scaffolds or of the scaffold input template.
// Values the selected scaffolds do not share are handed to the dialogs as mixed and stay each
// scaffold's own unless the user sets them.

#include <cstdint>
#include <functional>
#include <vector>

#include "document/object_records.h"
#include "plan/workspace.h"

namespace plenova::scaffold {

struct AshibaCommandPorts {
    // The width and pitch dialog: in the common values (0 or less when mixed), out the chosen
    // ones; true on OK.
    std::function<bool(int16_t& sWidth, int16_t& sPitch)> frameSizeDialog;
    // The lift dialog on `work` with the mixed switches (in and out); `heights` receives the
    // frame heights of the lifts, bottom first (0 where empty); true on OK.
    std::function<bool(document::AshibaData& work, int16_t& wakuSetteiSw, int16_t& baseSetteiSw,
                       std::vector<float>& heights)>
        liftDialog;
    // Applies width and pitch to the selected scaffolds (the property setter, with its undo).
    std::function<void(int16_t width, int16_t pitch)> setWidthPitch;
    // Records the undo step of the scaffolds before the first one changes.
    std::function<void()> saveUndo;
    // The scaffold band's combos follow the values.
    std::function<void(const document::AshibaData&)> comboIndexHenkou;
    std::function<void()> repaint;
};

// "SetAshibaWL": nothing without a selection.
void SetAshibaHaba_Kankaku(plan::Workspace& ws, document::AshibaData& InpAshiba,
                           AshibaCommandPorts& ports);

// "SetAshibaDansu": while the scaffold tool is current or scaffolds are selected.
void AshibaDansu_Set(plan::Workspace& ws, document::AshibaData& InpAshiba,
                     AshibaCommandPorts& ports);

}  // namespace plenova::scaffold
