#pragma once
// Level texts and lookups of the property tools: the short text of a level that the "Level"
// tool shows for the selection, and which level of the plan page a height drawn on an
// elevation sheet belongs to.

#include <cstdint>
#include <string>

#include "document/document.h"
#include "plan/workspace.h"

namespace plenova::properties {

// The text of a level (index and offset) on the page: "G.L." for an index outside 1..KaiCount,
// else the level's name and height ("2FL(3500)"); then "+", the offset and "(mm)". In the
// elevation mode only the offset and "(mm)". Numbers are written by Format_Num1.
std::string Get_LevelMoji(const document::PageData& page, int16_t kai, float lvl,
                          bool elevationMode);
// The same on the workspace's current page and mode.
std::string Get_LevelMoji(const plan::Workspace& ws, int16_t kai, float lvl);

// While an elevation sheet is edited: the level of the parked plan page (0 = G.L.) whose line
// lies nearest to a Y of the elevation drawing. Levels of equal consecutive height count as the
// first of them; G.L. stands before the first level above ground (a level at exactly 0 met
// first stands for it). Each band takes the Y values from halfway below its line to halfway up
// to the next, the lowest band everything below and the highest everything above. 0 when the
// page has no levels. The line positions are those the elevation repaint left in the snap
// guides (ws.RtGuideY1: 3 the ground, 3 + k level k); without them the level heights are used.
int16_t GetRitsumen_ZukeiYToKai(const plan::Workspace& ws, float SetY);

}  // namespace plenova::properties
