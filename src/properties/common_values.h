#pragma once
// What the property command collects before it opens a dialog: the setting kind (the object
// family whose properties are set) and, for every property that kind carries, the value all
// selected objects share or the mark that they differ. With nothing selected the input
// defaults stand in. Collecting only reads: the records are not touched.

#include <cstdint>
#include <string>

#include "plan/selection.h"
#include "plan/workspace.h"
#include "properties/dialog_port.h"

namespace plenova::properties {

// The "not yet seen" marker of PaintCr and LineWidth.
inline constexpr int32_t kNotSeen = -99;

// A collected value: DialogValue's Sw is -1 when the walked objects differ.
struct CommonValues {
    std::string Kind;  // the setting kind ("Box", "Line", "Mac", ...)
    DialogValue<int16_t> Kai1, Kai2, Kai3, Kai4;
    DialogValue<float> Lvl1, Lvl2, Lvl3, Lvl4;
    DialogValue<float> RK;   // stored slope ratio of sloped boxes
    float SlopeRatio = 0;    // rise over run of the first sloped box (when RK is not given)
    bool SlopedBox = false;  // a sloped box was walked
    bool PlainBox = false;   // a box without slope was walked
    DialogValue<float> Thick;
    DialogValue<int16_t> Shape;  // 0..5 for 3D shape codes 10, 20, 30, 31, 40, 41
    DialogValue<float> Tf, Tw;
    DialogValue<float> LineWidth;
    DialogValue<int32_t> LineCr, PaintCr;
    DialogValue<int16_t> PaintStyle;
    DialogValue<float> SizeX, SizeY;
    DialogValue<int16_t> Levellayer;
    DialogValue<int16_t> Bui;
    DialogValue<std::string> Name;
    // Texts.
    DialogValue<int16_t> Text3D;
    DialogValue<std::string> Text, FontName;
    DialogValue<float> FontSize;
    DialogValue<int16_t> FontBold, FontItalic;
    DialogValue<int32_t> FontCr;
    DialogValue<int16_t> TextWaku;
    DialogValue<int32_t> TextWakuCr;
    // Lines.
    DialogValue<int16_t> Sunpou;  // 0 plain line, 1 dimension line
    DialogValue<int16_t> YaSyu, YaSize;
    DialogValue<float> Nagasa;
    DialogValue<int16_t> Koguchi1, Koguchi2;
    // Enclosures and gates.
    DialogValue<float> HH, WW;
    // The slope line of the first sloped box.
    float ArrowX1 = 0, ArrowY1 = 0, ArrowX2 = 0, ArrowY2 = 0;

    // The draw-order position of the last object the walk visited (0 none).
    int16_t LastObjNo = 0;
};

// The setting kind: the requested one, or the current tool, or (for the selection tool or a
// single selected object) the family of the selection.
std::string SettingKind(const plan::Workspace& ws, const plan::SelectSummary& s,
                        const std::string& LevelSyu);

// Collects the common values of the selection for the kind; with nothing selected, the input
// defaults of the kind. `LinesAllSw` -1 walks a single polyline whose vertex is being edited.
// `planFontName`/`planFontSize`: what a line without a font of its own reads as.
CommonValues CollectCommonValues(const plan::Workspace& ws, const std::string& kind,
                                 const std::string& LevelSyu, int16_t LinesAllSw,
                                 const std::string& planFontName, float planFontSize);

// The caption of the "Level" tool for the kind and values ("" when the kind has none).
std::string LevelCaption(const plan::Workspace& ws, const CommonValues& v);

}  // namespace plenova::properties
