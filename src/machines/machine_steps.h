#pragma once
// The hold-to-move buttons of the machine control window: which buttons each kind of machine
// has, what one step of a button does to the machine's pose, the heading the machine travels
// along, and the automatic names the machine list gives unnamed machines.

#include <cstdint>
#include <string>
#include <vector>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "document/page_records.h"

namespace plenova::machines {

inline constexpr char kNoJibMessage[] = "指定のクローラークレーンには、ジブがありません。";

// Modifier keys as the buttons read them: Shift 1, Ctrl 2, Alt 4.
enum ModifierMask : int { ModShift = 1, ModCtrl = 2, ModAlt = 4 };

// The button set of a machine kind: 1 tower crane, 2 crawler crane, 3 rough-terrain crane, 0
// every other machine.
int ButtonSetOf(int16_t syubetsu);

// The buttons of a set with their tooltips, in the order they are laid out.
struct MachineButton {
    int Index = 0;
    const char* Tip = "";
};
const std::vector<MachineButton>& MachineButtons(int buttonSet);
// The tooltip of a button ("" when the set has no such button).
std::string MachineButtonTip(int buttonSet, int index);

// Direction angle in degrees (0 ≤ a < 360) of the vector from (x1, y1) to (x2, y2).
float Mac_GetAngle(float x1, float y1, float x2, float y2);

enum class StepResult {
    Moved,
    NoButton,  // the machine's set has no such button
    NoJib,     // a crawler crane's jib button on a crane without jib: kNoJibMessage
};

// One step of button `index` with modifier mask `s` applied to `pose`, the machine's pose in
// its current scene. The step is the button's base value × (1 + s); angles wrap at 360, limits
// clamp. A rough-terrain crane's boom extension is kept where its model can draw it (needs the
// catalogue; without a model it is kept at or below 0).
StepResult Mac_Step(const document::MachineData& machine, const document::Catalogues& catalogue,
                    int index, int s, document::MacSceneData& pose);

// The machine list of the control window: the page's machines in four passes (tower cranes,
// crawler cranes, rough-terrain cranes, every other machine), each with its index. A machine
// without a name gets one, written into its record: "TC", "KC" or "RC" and the running number
// of its kind on the page, or the model name of a catalogue machine (none when its index names
// no model). Returns the entries; `named` tells whether any record was changed.
struct MachineListEntry {
    int32_t Index = 0;
    std::string Name;
};
std::vector<MachineListEntry> Mac_FillList(document::PageData& page,
                                           const document::Catalogues& catalogue, bool* named);

}  // namespace plenova::machines
