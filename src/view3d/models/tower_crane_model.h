#pragma once
// The tower crane in 3D: a lattice or round mast on the crane's bottom height with its foot block
// and optional base cross, the mast blocks with their handrails, the slewing platform, the
// machinery house, a luffing or horizontal lattice jib in colour bands, the frame pipes and ropes
// of the model, the hoist ropes, the hook block and hook, and the name label. Sizes come from the
// crane's catalogue entry; placement, heights, jib length and angle from the record, in the pose
// of the current scene while a machine is under control.
//
// The builder reads the record and never writes it: a crane without levels stands from 0 to
// 10000. A crane whose model is not in the catalogue builds nothing and has no label.

#include <cstdint>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "view3d/models/machine_pose.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// The bottom and top heights a tower crane stands between: element 1 of its two height lists, 0
// and 10000 where the crane has no levels (or a list lacks element 1).
struct TowerHeights {
    float Bottom = 0;
    float Top = 10000;
};
TowerHeights TowerCrane_Heights(const document::MachineData& m);

// The jib's sections for a jib length (at least 5000): root and tip taper lengths (each at least
// 2000, both a third of the jib when they would not fit) and the panels of the three sections.
struct TowerJib {
    float Length = 0;
    float Root = 0;
    float Tip = 0;
    int32_t RootPanels = 0;    // Int(root / 1000)
    int32_t MiddlePanels = 0;  // 0 when the middle is empty
    int32_t TipPanels = 0;
    bool Horizontal = false;  // a model whose name contains "OTH"
};
TowerJib TowerCrane_Jib(const document::TCraneSpec& model, int32_t boomLength);

// Mast sections of a lattice mast H high: Int(H / 1000), 0 below 1000 (no ties or diagonals).
int32_t TowerCrane_MastSections(float mastHeight);

// Builds tower crane `m` (its index in the page's machine list is `machineIndex`).
void GL_DrawTowerCrane(MeshSink& sink, const document::MachineData& m,
                       const document::Catalogues& catalogues, const MachineScene& scene,
                       int32_t machineIndex);

}  // namespace plenova::view3d::models
