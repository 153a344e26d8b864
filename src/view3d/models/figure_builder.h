#pragma once
// The 3D model of one plan figure: the single entry point that reads a figure's kind and 3D
// shape code, sets the materials and hands the geometry to the builder of that kind (stairs,
// line members, pipes, walls, tubes, upright and leaning prisms), the solid in the fill colour
// first, then the edges in the line colour, and places the 3D label of a dimension line.
//
// The figure is only read: where the model needs normalised arrays (polyline heights to the
// point count, a sloped polygon in clockwise order) it works on copies, so building a page never
// changes the document.

#include <cstdint>
#include <vector>

#include "document/object_records.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// The 3D text lists of one figure, built by the 3D view from its text: MaxLen the length in
// characters of the longest line (0 when no line has characters), LineNum the number of lines,
// ListNo(k) the list of line k (element k − 1).
struct TextListRec {
    float MaxLen = 0;
    float LineNum = 0;
    std::vector<int32_t> ListNo;
};

// The display lists of the 3D scene that figures are built into.
enum class FigurePass : uint8_t {
    Edges,        // the edge list: opaque figures, edges only
    Opaque,       // opaque figures (fill style 0)
    Translucent,  // fill styles 1 to 7, in ascending opacity
};

// Whether the scene builds a figure in a pass: shown figures with fill style 0 in the edge and
// opaque passes, with fill styles 1 to 7 in the translucent pass; billboards with a picture
// (GazouNo 1..textureCount) have a builder of their own and are in none.
bool FigureInPass(const document::ZukeiData& figure, FigurePass pass, int32_t textureCount);

// Builds one figure. opaque: true in the edge and opaque passes; edgePass: true while the edge
// list is built (only edges, stairs, walls and tubes are then built).
void GL_DrawFigure(MeshSink& sink, const document::ZukeiData& figure, const TextListRec& texts,
                   bool opaque, bool edgePass);

// GL_DrawFigure with the flags of a pass.
void DrawFigureInPass(MeshSink& sink, const document::ZukeiData& figure, const TextListRec& texts,
                      FigurePass pass);

}  // namespace plenova::view3d::models
