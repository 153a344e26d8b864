#pragma once
// The billboards of a page in the order a frame draws them: each shown picture figure placed at
// the middle of its base, turned to face the viewer or along its own base line, far to near.

#include <cstdint>
#include <vector>

#include "document/document.h"
#include "view3d/core/camera.h"

namespace plenova::view3d::core {

struct BillboardPlacement {
    int32_t figure = 0;   // index in the page's figure list
    geometry::Vec3 base;  // middle of the lower edge
    float angle = 0;      // degrees about z
    float width = 0, height = 0;
    int16_t GazouNo = 0;
    int32_t ToukaColor = 0;
    double key = 0;  // distance from the viewer
};

// The shown billboards of the page (figures of kind 10 whose picture exists, on shown levels),
// sorted far to near for the camera.
std::vector<BillboardPlacement> GL_Billboards(const document::Document& doc,
                                              const document::PageData& page,
                                              const CameraState& cam);

}  // namespace plenova::view3d::core
