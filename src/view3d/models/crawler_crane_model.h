#pragma once
// The crawler crane in 3D: two tracks with their cross beams and the lower parts turned to the
// crawler direction; the cab, upper parts and gantry pipes, the lattice boom and an optional
// lattice jib on struts turned to the slewing direction; the gantry ropes, hoist ropes, hook block
// and hook; and the name label at the crane's base height. Also the crane-part prism that the
// rough-terrain crane uses too.
//
// Three model families get other geometry, by model name: names whose first five characters are
// "リープヘル" (short struts, a short boom root, a jib hinged at its middle), names containing
// "U100" (3000 struts and boom root) and names containing "OJ13" (gantry ropes as lines only).
//
// The builder reads the record and never writes it. A crane whose model is not in the catalogue
// builds nothing and has no label.

#include <cstdint>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "view3d/models/machine_pose.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// One crane part in the current frame: `Syu` 2 a side profile (X, Z) extruded between y = Y(1)
// and y = Y(2); 3 a plan polygon (X, Y) extruded from z = Z(1) to Z(2) without a bottom face;
// other values nothing.
void GL_CranePart(MeshSink& sink, const document::CranePartData& part);

// Model families of crawler cranes, by name.
enum class CrawlerFamily { Plain, Liebherr, U100, OJ13 };
CrawlerFamily CrawlerCrane_Family(const std::string& modelName);

// Panel counts of the boom's three sections (root, middle, tip) for a boom length and whether a
// jib is fitted, and the x where the root and the middle end.
struct CrawlerBoom {
    float RootEnd = 0;
    float MiddleEnd = 0;
    int32_t RootPanels = 0;
    int32_t MiddlePanels = 0;
    int32_t TipPanels = 0;
};
CrawlerBoom CrawlerCrane_Boom(CrawlerFamily family, int32_t boomLength, bool withJib);

// Where the middle section of a jib of length J ends (other than the "リープヘル" family).
float CrawlerCrane_JibMiddleEnd(float jibLength);

// Builds crawler crane `m` (its index in the page's machine list is `machineIndex`).
void GL_DrawCrawlerCrane(MeshSink& sink, const document::MachineData& m,
                         const document::Catalogues& catalogues, const MachineScene& scene,
                         int32_t machineIndex);

}  // namespace plenova::view3d::models
