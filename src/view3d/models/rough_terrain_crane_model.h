#pragma once
// The rough-terrain crane in 3D: the carrier with its tyres, lower parts and four outriggers
// extended to the record's outrigger width, turned to the carrier direction; the upper parts; the
// telescopic box boom with its derrick cylinder, turned to the slewing direction and raised by
// the boom angle; the hoist ropes, hook block and hook; and the name label at the base height.
//
// The builder reads the record and never writes it: the boom extension of the current scene is
// clamped here, for drawing. A crane whose model is not in the catalogue builds nothing and has
// no label.

#include <cstdint>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "shapes/machine_geometry.h"
#include "view3d/models/machine_pose.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// The extension clamp is shared with the machine controls (shapes/machine_geometry.h).
using plan::RoughCrane_ClampExtension;
// The boom length drawn: BoomLength + extension, at most BoomMaxLength.
float RoughCrane_BoomLength(const document::RCraneSpec& model, int32_t boomLength, float extension);

// One outrigger: the beam from its housed end y0 to its outer end y1 and the jack's centre.
struct Outrigger {
    float X = 0;
    float Y0 = 0;
    float Y1 = 0;
    float JackY = 0;
};
Outrigger RoughCrane_Outrigger(const document::RCraneSpec& model, int i, float out);

// Builds rough-terrain crane `m` (its index in the page's machine list is `machineIndex`).
void GL_DrawRoughCrane(MeshSink& sink, const document::MachineData& m,
                       const document::Catalogues& catalogues, const MachineScene& scene,
                       int32_t machineIndex);

}  // namespace plenova::view3d::models
