#pragma once
// The relative level shift ("Level+-"): every selected object is raised or lowered by the same
// distance in mm whatever levels it refers to. The level indexes stay; the offsets above them
// change and the heights derived from them follow. The shift is asked in a small dialog that
// proposes the last one confirmed during the run; one undo step. In the elevation mode the
// same shift moves depths.

#include <cstdint>

#include "properties/property_command.h"

namespace plenova::properties {

// The shift confirmed last, kept for the run.
struct LevelShiftState {
    int32_t LastSu = 0;
};

// Asks for the shift and applies it. Nothing for an empty selection or one of pens only.
void Level_SoutaiSettei(PropertyEnv& env, LevelShiftState& state);

// Shifts every selected object by s mm (undo step and repaint are the caller's).
void ShiftSelectedLevels(plan::Workspace& ws, float s);

}  // namespace plenova::properties
