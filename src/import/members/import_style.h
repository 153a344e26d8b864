#pragma once
// The look of imported members: per member kind a fill colour, a line colour and a fill
// style, the colour of the grid lines and the font of the grid-line names. The import settings
// load and save these; the member builders read them.

#include <cstdint>
#include <string>

namespace plenova::import::members {

struct ImportKindStyle {
    int32_t PaintCr = 0;     // RGB
    int32_t LineCr = 0;      // RGB
    int16_t PaintStyle = 0;  // fill style code of the figure
    bool operator==(const ImportKindStyle&) const = default;
};

struct ImportStyle {
    int32_t GridLineCr = 0;
    ImportKindStyle ColumnS, ColumnRC, GirderS, GirderRC, BeamS, BeamRC, Slab, Brace, BraceH,
        WallShear, WallOther, Parapet, Opening, Pile, Footing;
    bool operator==(const ImportStyle&) const = default;
};

// Font of the grid-line names.
struct ImportFont {
    std::string ImpFontName;
    int32_t ImpFontColor = 0;
    float ImpFontSize = 0;      // points
    int16_t ImpFontItalic = 0;  // -1 true
    int16_t ImpFontBold = 0;
    bool operator==(const ImportFont&) const = default;
};

}  // namespace plenova::import::members
