#pragma once
// The groups of creation tools, each plugging its tools into the input.

#include "plan/create/creation_tools.h"

namespace plenova::plan::create {

void InstallFigureTools(input::PlanInput& in, CreationState& st, CreationPorts& p);
void InstallPenTool(input::PlanInput& in, CreationState& st, CreationPorts& p);
void InstallMachineTools(input::PlanInput& in, CreationState& st, CreationPorts& p);
void InstallConstructionTools(input::PlanInput& in, CreationState& st, CreationPorts& p);
void InstallMeasureTools(input::PlanInput& in, CreationState& st, CreationPorts& p);
void InstallElevationSheetTool(input::PlanInput& in, CreationState& st, CreationPorts& p);

}  // namespace plenova::plan::create
