#pragma once
// Catalogue machines of the DXF export (every machine that is not a crane): the parts of the
// machine's catalogue entry (wheel pairs, crawler track pairs, lattice arms, extruded polygons,
// tapered and thin pipes) built in the machine's frame (X forward, Y across, Z up from its base
// height) and turned with the lower (RotNo 1) or upper (RotNo 2) body.

#include <array>
#include <cstdint>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "export/dxf/dxf_model.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::exports::dxf {

// The directions of the lower and upper body in degrees, by RotNo (1, 2); any other RotNo turns
// nothing.
struct DxfPartAngles {
    std::array<float, 3> DxfPartAngle{};
    float of(int16_t rotNo) const { return rotNo == 1 || rotNo == 2 ? DxfPartAngle[rotNo] : 0.f; }
};

void Dxf_MacWheels(DxfModel& m, int32_t b, const document::BuhinWheelData& w,
                   const DxfPartAngles& a);
void Dxf_MacCrawler(DxfModel& m, int32_t b, const document::BuhinCrawlerData& c,
                    const DxfPartAngles& a);
// A lattice arm of square panels: foot, middle and tip sections of radius-30 chords and frames
// and radius-20 lacing. Without a depth the arm keeps its chords, frames and cross members.
void Dxf_MacArm(DxfModel& m, int32_t b, const document::BuhinArmData& arm, const DxfPartAngles& a);
void Dxf_MacPrism(DxfModel& m, int32_t b, const document::BuhinPolygonData& p,
                  const DxfPartAngles& a);
void Dxf_MacCone(DxfModel& m, int32_t b, const document::BuhinConeData& c, const DxfPartAngles& a);
void Dxf_MacPipe(DxfModel& m, int32_t b, const document::BuhinPipeData& p, const DxfPartAngles& a);

// Drafts of the wheel pair and the extruded polygon that draw through the 3D view's calls (on
// `sink`) and add nothing to the bucket; no export path calls them. The wheel draft opens and
// closes an empty part group turned with its body; the prism draft raises `top` to the prism's
// highest z when that is higher.
void Dxf_MacWheelsDraft(DxfModel& m, int32_t b, const document::BuhinWheelData& w,
                        const DxfPartAngles& a, view3d::models::MeshSink& sink);
void Dxf_MacPrismDraft(DxfModel& m, int32_t b, const document::BuhinPolygonData& p, float& top,
                       const DxfPartAngles& a, view3d::models::MeshSink& sink);

// The whole machine at its position, height and directions; nothing when its `Kisyu` is not an
// entry of the machine catalogue.
void Dxf_OutMac(DxfModel& m, int32_t b, const document::MachineData& mc,
                const document::Catalogues& catalogues);

}  // namespace plenova::exports::dxf
