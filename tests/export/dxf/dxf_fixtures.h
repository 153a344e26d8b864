#pragma once
// The fixture pages of the DXF export: every figure kind and 3D style, stairs and ramps,
// elevation sheets (plain and mirrored), translucent objects, construction objects, names with
// spaces, Japanese and control characters, and the elevation mode. The tag checker runs over
// the export of each, and the CI check reads them with a second DXF reader.

#include <string>
#include <vector>

#include "document/document.h"

namespace plenova::exports::dxf::testing {

struct FixturePage {
    std::string name;  // file name without extension
    document::PageData page;
    int16_t ritsumenMode = 0;
    document::PageData planPage;  // the parked plan page in the elevation mode
    int16_t textureNum = 0;
};

std::vector<FixturePage> DxfFixturePages();

}  // namespace plenova::exports::dxf::testing
