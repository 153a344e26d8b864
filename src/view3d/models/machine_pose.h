#pragma once
// What the crane and machine builders share: the pose a machine shows in the current scene of the
// machine-control window, the hook below a hoist point, and the dark grey of tracks, ropes and
// telescopic sections.

#include <cstdint>

#include "document/page_records.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// Fixed colours of the machine models (R + 256·G + 65536·B).
inline constexpr int32_t kMachineGrey = 8421504;      // RGB(128, 128, 128)
inline constexpr int32_t kMachineMaroon = 128;        // RGB(128, 0, 0)
inline constexpr int32_t kMachineRed = 255;           // RGB(255, 0, 0)
inline constexpr int32_t kMachineDarkGrey = 4210752;  // RGB(64, 64, 64)
inline constexpr int32_t kMachineBlack = 0;

// The scene state the machine builders read: the page's machine-motion scenes and the machine
// under control (0: none, and every machine is drawn as placed).
struct MachineScene {
    const document::MacControlData* Control = nullptr;
    int32_t MacControlNo = 0;
    // Machines are moving to a scene: no machine shows its name label meanwhile.
    bool Moving = false;
};

// The pose values a machine adds to its placement in the current scene; all 0 when it shows no
// pose (no machine under control, an index of 0 or beyond the page's list, a scene number of 0 or
// beyond the machine's scenes).
struct MachinePose {
    bool Active = false;
    float MoveX = 0, MoveY = 0;
    float ClimbHeight = 0;
    float BodyAngle = 0;   // lower body, or a tower crane's jib
    float UpperAngle = 0;  // upper body (boom)
    float BoomAngle = 0;
    float JibAngle = 0;
    float BoomExtend = 0;
    float WireLength = 0;  // hook lowering
};
MachinePose Machine_ScenePose(const MachineScene& scene, int32_t machineIndex);

// The shank and the hexagonal hook below a hook block hanging at height zb at x (in the current
// frame, in the y–z plane): capped pipes of radius 30, in the current material.
void GL_CraneHook(MeshSink& sink, float x, float zb);

}  // namespace plenova::view3d::models
