#pragma once
// The slope input of the plan editor asks through the same slope dialog as the property
// command: its request becomes the dialog's values, the confirmed values its answer.
//
// No Qt here.

#include "plan/edit/slope.h"
#include "properties/dialog_port.h"

namespace plenova::properties {

// The dialog's values for one figure's slope (nothing mixed), on the first tab, with the
// thickness box ticked when the figure has a thickness.
SlopeDialog SlopeFromRequest(const plan::edit::KoubaiRequest& r);
// What the confirmed dialog answers; a level whose list had no entry chosen is -1 (kept).
plan::edit::KoubaiAnswer AnswerFromSlope(const SlopeDialog& d);

}  // namespace plenova::properties
