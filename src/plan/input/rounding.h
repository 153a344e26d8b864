#pragma once
// Rounding of entered points: a point that continues a segment from the previous click is
// pulled onto a line through that click, horizontal or vertical (orthogonal input) or at the
// set angle or perpendicular to it (set-angle input).

#include <functional>
#include <string>

#include "plan/input/input_state.h"
#include "platform/tool_model.h"
#include "platform/ui.h"

namespace plenova::plan::input {

// Rounds (X, Y) against the base point by the rounding mode and angle of the input defaults:
// free leaves it; orthogonal and set angle take the foot on the nearer of the two lines
// through the base (a point as near to both goes to the vertical, or perpendicular, line).
void Marume_InputPoint(const InpSetteiData& settings, float BaseX, float BaseY, float& X, float& Y);

// The rounding items of the cancel menu: 0 asks for the set angle, 1 orthogonal, 2 free. The
// mode is set here (the tool bar's rounding tools set the same), then the chosen rounding tool
// ("Angle", "Rect", "Free") is raised through `runTool`; with 0 the angle is stored (and shown in
// the tool "RoundAngle") first. An empty or non-numeric answer changes nothing.
void Menu_RoundMode(int Index, InpSetteiData& settings, platform::Ui& ui,
                    const std::function<void(const std::string& tool)>& runTool,
                    const std::function<void(const std::string& text)>& showAngle);

// Shows the rounding mode of the input defaults on the rounding tools: "Rect", "Free" or
// "Angle" checked in "bandRound" ("Angle1" for "Angle" in "PopupLineInp"), and the set angle in
// "RoundAngle" with one decimal (empty when it is 0).
void ShowRoundMode(const InpSetteiData& settings, platform::ToolModel& tools);

inline constexpr const char* kRoundAnglePrompt = "角度を設定してください。";
inline constexpr const char* kRoundAngleTitle = "まるめ角度の設定";

}  // namespace plenova::plan::input
