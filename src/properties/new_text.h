#pragma once
// The text dialog on a new text: the text tool's proposal as the dialog's values (nothing mixed,
// an empty one-line text, the "フォント" tab first) and the confirmed values back into it.
//
// No Qt here.

#include "plan/create/creation_tools.h"
#include "properties/dialog_port.h"

namespace plenova::properties {

TextDialog TextFromProposal(const plan::create::TextEntry& proposal);

// The confirmed dialog's values over the proposal; a value the dialog left unset (its switch
// -1: a box it could not fill) keeps the proposal's.
plan::create::TextEntry ProposalFromText(const TextDialog& d,
                                         const plan::create::TextEntry& proposal);

}  // namespace plenova::properties
