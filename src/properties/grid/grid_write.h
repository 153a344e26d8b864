#pragma once
// The property grid's write-back: one column of one row, from the row's working record into
// the row's object of the working page, by kind and column, with what follows from it (the
// heights of a level change, the lift heights of a scaffold, the slope plane of a sloped
// figure, the reshaping of boxes, cylinders, billboards and lines, and the selection of
// column 1). A column that does not apply to the kind writes nothing.

#include <string>

#include "document/document.h"
#include "plan/workspace.h"
#include "properties/grid/grid_rows.h"

namespace plenova::properties::grid {

// Recomputes a text figure's frame, and a dimension line's value text size, from its text and
// font as the plan surface measures them. The program's binding implements it over a surface
// mapped as the plan is.
class TextFrames {
  public:
    virtual ~TextFrames() = default;
    virtual void measure(document::ZukeiData& figure) = 0;
};

struct WriteContext {
    const document::Document* doc = nullptr;  // billboard pictures and their levels
    // The dialog's selection (column 1 adds and removes entries here); may be null.
    plan::SelectCollection* selection = nullptr;
    // Measures text frames again after a change (null: the frames stay).
    TextFrames* textFrames = nullptr;
    // The plan surface's font, taken by a dimension line without a font of its own.
    std::string planFontName = "ＭＳ Ｐゴシック";
    float planFontSize = 10;
};

// Writes column `col` of the object at draw-order position `drawNo` of `page` from `p`.
void SetPropToData(document::PageData& page, int drawNo, int col, const RowProp& p,
                   const WriteContext& c);

}  // namespace plenova::properties::grid
