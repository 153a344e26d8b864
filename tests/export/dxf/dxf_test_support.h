#pragma once
// Helpers of the DXF export tests: pages built from figures, the export of a page as text, a
// reader of the entities written and a tag checker that every export must pass.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "export/dxf/dxf_export.h"
#include "export/dxf/dxf_model.h"
#include "support/page_objects.h"

namespace plenova::exports::dxf::testing {

using Points = std::vector<std::pair<float, float>>;

// A figure of kind `syu` through the points, shown, opaque, heights `heights` (entry per value).
document::ZukeiData Figure(uint8_t syu, const Points& points, std::vector<float> heights = {});
document::ZukeiData LineFigure(uint8_t keijo3D, float x1, float y1, float z1, float x2, float y2,
                               float z2);
platform::BoundedArray<float> Floats(std::initializer_list<float> v);
platform::BoundedArray<float> Floats(const std::vector<float>& v);

// A page with the ground level and level 1 at `level1` mm (both shown).
document::PageData Page(float level1 = 3000);
// Appends the record to its kind's list and a draw-order entry; returns the position.
template <class Rec>
int16_t Add(document::PageData& page, const Rec& r) {
    return plenova::testing::AddObject(page, r);
}
// Appends a figure to an elevation sheet's own lists.
void AddToSheet(document::RitsumenData& sheet, const document::ZukeiData& z);

// The program's own crane and machine catalogue (the built PN_Buhin.Dat), read once; every
// export of these tests builds its cranes and machines from it.
const document::Catalogues& ProgramCatalogues();

// The whole file of a page's export.
std::string ExportText(const document::PageData& page, DxfLayerTable& layers,
                       int16_t ritsumenMode = 0, const document::PageData* planPage = nullptr,
                       int16_t textureNum = 0);
std::string ExportText(const document::PageData& page);

// The file's lines without their CR LF (a line not ending in CR LF is a test failure).
std::vector<std::string> Lines(const std::string& text);

struct Entity {
    std::string type;   // "3DFACE" or "LINE"
    std::string layer;  // as written (CP932)
    std::vector<PointXYZ> points;
};
// The entities of the ENTITIES section, in file order.
std::vector<Entity> Entities(const std::string& text);

// Problems the tag checker finds: lines in pairs of a known group code and a value, CR LF
// everywhere, coordinates finite and in the number format, non-empty layers, the frame in
// place. Empty when the file is sound.
std::vector<std::string> CheckTags(const std::string& text);

// Faces and lines of one bucket, for tests of the builders.
struct Built {
    DxfModel model;
    int32_t b = 0;
    Built() { b = model.openBucket(1); }
    const std::vector<DxfFaceRec>& faces() const { return model.bucket(b).Face; }
    const std::vector<DxfLineRec>& lines() const { return model.bucket(b).Line; }
};

// The right-hand normal (corner 1 → 2 → 3) of a face, not normalised.
std::array<double, 3> FaceNormal(const DxfFaceRec& f);
// The area of a face (two triangles 1-2-3 and 1-3-4).
double FaceArea(const DxfFaceRec& f);
// The mean of a face's four corners.
PointXYZ FaceCentre(const DxfFaceRec& f);
// Expects every face's right-hand normal to point away from `centre`; `what` names the solid in
// the failure messages.
void ExpectOutward(const std::vector<DxfFaceRec>& faces, PointXYZ centre,
                   const std::string& what = "");
// The number of faces of one pipe of radius r with `sides` sides (as the radius allows).
int PipeFaces(float r, int16_t sides = 6);

// A straight scaffold of `spans` spans of 1800 along +X (inner line y = 0, outer line
// y = −900) and `lifts` lifts of 1700 from height 0, every bay framed with `code`.
document::AshibaData StraightScaffold(int spans, int lifts, int16_t code, uint8_t jackFlg);

}  // namespace plenova::exports::dxf::testing
