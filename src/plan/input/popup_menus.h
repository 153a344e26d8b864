#pragma once
// The right-click pop-ups of the plan: while an input is in progress the input pop-up (one step
// back, abort, rounding); otherwise the object under the cursor joins or replaces the selection
// and the pop-up band for the kind of the selection is shown, after its tools have been set to
// the object's values (pen width, arrow style and size, text frame, level captions by the
// elevation mode, which items are visible).

#include <string>

#include "platform/input_events.h"

namespace plenova::plan::input {

class PlanInput;

// Pen widths of the tools "PenWidth1".."PenWidth5" and arrow sizes of "ArrowSize1".."3"; the
// tool bar's preset lists take their values from here.
inline constexpr float kLineWidthList[5] = {1, 100, 400, 800, 1200};
inline constexpr float kYaSizeList[3] = {400, 800, 2000};

void ShowInputPopup(PlanInput& in);
void ShowObjectPopup(PlanInput& in, const platform::MouseEvent& e);

// The band the object pop-up shows for the current selection.
std::string ObjectPopupBand(PlanInput& in);

}  // namespace plenova::plan::input
