#pragma once
// Applying property values to the selection: the one writer behind every property dialog. It
// takes about forty values, each either a new value or the value that leaves its property as it
// is, and writes them into every selected object of the current page, kind by kind, with the
// derived data each kind keeps (absolute heights, outlines, section sizes, slope planes, text
// extents) rebuilt. One undo snapshot is recorded before the first change; nothing is
// repainted (the caller does).

#include <cstdint>
#include <string>

#include "document/undo.h"
#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::properties {

// Keep markers.
inline constexpr float kKeepLvl = -999999;  // level offsets, slope ratio, thickness
inline constexpr int16_t kKeep99 = -99;     // colours, styles, categories, codes
inline constexpr float kKeepTf = -999;      // flange and web of H-section boxes

// The values to apply. Every default leaves its property unchanged.
struct PropertyLevelArgs {
    int16_t Kai1 = -1;  // level 1 (bottom, first point, placement): index; < 0 keeps
    float Lvl1 = kKeepLvl;
    int16_t Kai2 = -1;  // level 2 (top, second point, top of a tower crane)
    float Lvl2 = kKeepLvl;
    // Section height of lines and polylines (> 0 writes), slab thickness of sloped boxes (any
    // value but kKeepLvl writes), height of enclosures and gates (> 0 writes).
    float Thick = kKeepLvl;
    float PWidth = 0;    // line width, or a gate's leaf width; <= 0 keeps
    int16_t Keijo = -1;  // 3D shape 0..5 of lines and polylines; < 0 keeps
    float Tf = kKeepTf;  // flange: lines > 0 writes; boxes any value but kKeepTf writes
    float Tw = kKeepTf;  // web, as Tf
    int16_t Kai3 = -1;   // slope start
    float Lvl3 = kKeepLvl;
    int16_t Kai4 = -1;  // slope end
    float Lvl4 = kKeepLvl;
    float RK = kKeepLvl;        // slope ratio; kKeepLvl: the slope end comes from level 4
    int16_t KoubaiNasiFlg = 0;  // non-zero removes the slope
    int16_t Text3D = -1;
    std::string LevelSyu;  // kind filter: "" everything, else the kind word
    int16_t YaSyu = -1;
    int16_t YaSize = 0;   // <= 0 keeps
    int16_t Sunpou = -1;  // 0 plain line, other dimension line; < 0 keeps
    float BoxSizeX = 0;   // <= 0 keeps
    float BoxSizeY = 0;
    int16_t Bui = -1;  // value of the first property category; < 0 keeps
    std::string sName;
    int16_t sNamesw = -1;  // -1 keeps the name
    int32_t sLineCr = -1;  // < 0 keeps
    int32_t sPaintCr = -1;
    int16_t sPaintStyle = -1;
    std::string sFont_Name;  // empty keeps
    float sFont_size = 0;    // <= 0 keeps
    int16_t sFont_Bold = 1;  // anything but 0 and -1 keeps
    int16_t sFont_Italic = 1;
    float sNagasa = 0;  // new line length; <= 0 keeps
    std::string sText;  // empty keeps
    int32_t sFont_Color = -1;
    int16_t sTextWaku = -1;
    int32_t sTextWakuCr = -1;
    int16_t Levellayer = -1;
    uint8_t KariPStyleGyakuFlg = 0;  // 1: enclosures count fill styles 0 and 1 the other way
    uint8_t CircleBoxFlg = 0;        // 1 cylinder, 2 box, 3 H-section box, 0 keeps the shape
    int16_t Koguchi1 = kKeep99;
    int16_t Koguchi2 = kKeep99;
};

// What applying needs besides the workspace: the undo history, and the plan surface for
// measuring texts and for the font a dimension line without one takes (null: texts keep their
// extent, and the font named here is used).
struct ApplyContext {
    document::UndoHistory* undo = nullptr;
    platform::Canvas* surface = nullptr;
    std::string planFontName = "ＭＳ Ｐゴシック";
    float planFontSize = 10;
};

// True when the object at draw-order position pos of the page is shown under `name` (its own
// name, or the word for its kind when it has none).
bool ShownAs(const document::Document& doc, const document::PageData& page, int pos,
             const std::string& name);

// Writes the values into every selected object of the current page. Nothing happens for an
// empty selection. A name equal to what an object is shown as leaves the object's name alone.
void Set_PropertyLevel(plan::Workspace& ws, const ApplyContext& c, const PropertyLevelArgs& a);

// The 3D shape code of a line for a shape choice 0..5, and back (-1 for a code without one).
uint8_t KeijoCodeOfShape(int16_t shape);
int16_t ShapeOfKeijoCode(uint8_t code);

// The slope of a sloped box, cylinder or polygon rebuilt from its levels: bottom, slope start
// (level 3) and slope end (level 4, or the ratio when ratio is not kKeepLvl), and the height of
// the sloped surface over every vertex.
void Rebuild_Slope(const document::Document& doc, document::ZukeiData& f, float ratio);

}  // namespace plenova::properties
