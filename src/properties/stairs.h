#pragma once
// The stairs data of stairs figures: stairs or slope, structure, steps, stringer width, slope
// thickness, treads only, the two edge levels, name and colours. The command collects the
// values the selected stairs share (the others mixed), shows the stairs dialog and writes every
// value the user confirmed to every selected stairs with one undo step. The same values, with
// nothing mixed, serve the dialog of new stairs.
//
// No Qt here.

#include <cstdint>
#include <string>
#include <vector>

#include "document/document.h"
#include "plan/create/creation_tools.h"
#include "plan/input/input_state.h"
#include "properties/dialog_port.h"

namespace plenova::properties {

struct PropertyEnv;

// The values of one stairs figure.
StairsDialog StairsValuesOf(const document::ZukeiData& z);
// The values several stairs share; a value on which they differ is mixed (Sw -1).
StairsDialog CommonStairsValues(const std::vector<const document::ZukeiData*>& stairs);
// Writes every value whose switch is not -1 into the figure and recomputes its heights.
void ApplyStairsValues(const document::PageData& page, const StairsDialog& d,
                       document::ZukeiData& z);

// The rise and tread the stairs will have, as the dialog shows them: "蹴上:" rise + " / 踏面:"
// tread + "(mm)", both "#0.00". A stairs of n steps climbs from the lower to the upper level in
// n + 1 rises and runs its length in n treads. Empty when a value is mixed or n ≤ 0.
std::string Kaidan_KeageFumizura(const document::PageData& page, const StairsDialog& d);

// New stairs: the proposal as the dialog's values (nothing mixed), and the confirmed values
// back into the proposal.
StairsDialog StairsFromProposal(const plan::create::StairsValues& v);
void ProposalFromStairs(const StairsDialog& d, plan::create::StairsValues& v);

// The values a confirmed stairs dialog leaves for the next new stairs: every value not mixed
// goes into `remembered` (name, structure, steps, stringer, thickness, treads only, the two
// offsets), the line colour into the current one, fill and the two levels into the input
// defaults.
void RememberStairsValues(const StairsDialog& d, plan::input::InputState& input,
                          plan::create::StairsValues& remembered);

// The stairs command ("Set_StepSyoshiki"): nothing unless the selection holds stairs only.
// `remembered`: the values new stairs start with, updated from the confirmed dialog.
void Set_StepSyoshiki(PropertyEnv& env, plan::create::StairsValues* remembered = nullptr);

}  // namespace plenova::properties
