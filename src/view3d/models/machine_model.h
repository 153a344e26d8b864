#pragma once
// Catalogue machines and parts in 3D (every machine that is not a tower, crawler or
// rough-terrain crane): an assembly of wheel pairs, crawler pairs, lattice arms, prisms,
// frustums and lines placed in the machine's own frame, each turned about the machine's origin
// with the lower body direction (RotNo 1) or the upper body direction (RotNo 2). Every part is
// drawn in the machine's colour, crawler pairs in dark grey.
//
// The part records keep their catalogue frame: y is taken negated for wheel pairs, lattice arms
// and lines, as it stands for crawler pairs, prisms and frustums.
//
// The builder reads the record and the catalogue and never writes them. A machine whose model is
// not in the catalogue builds nothing and has no label.

#include <cstdint>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "view3d/models/lattice_arm.h"
#include "view3d/models/machine_pose.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// Part builders, each drawing one record in the current frame (the machine's origin) in material
// `colour` with the part's alpha. The prism and the frustum raise `top` to their highest z.
void GL_MacWheels(MeshSink& sink, const document::BuhinWheelData& w, const PartAngles& angles,
                  int32_t colour);
void GL_MacCrawler(MeshSink& sink, const document::BuhinCrawlerData& c, const PartAngles& angles);
void GL_MacPrism(MeshSink& sink, const document::BuhinPolygonData& p, const PartAngles& angles,
                 int32_t colour, float& top);
void GL_MacFrustum(MeshSink& sink, const document::BuhinConeData& c, const PartAngles& angles,
                   int32_t colour, float& top);
void GL_MacLine(MeshSink& sink, const document::BuhinPipeData& p, const PartAngles& angles,
                int32_t colour);

// Builds catalogue machine `m` (its index in the page's machine list is `machineIndex`). Its label
// stands at its ground height plus the highest z of its prisms and frustums.
void GL_DrawMachine(MeshSink& sink, const document::MachineData& m,
                    const document::Catalogues& catalogues, const MachineScene& scene,
                    int32_t machineIndex);

}  // namespace plenova::view3d::models
