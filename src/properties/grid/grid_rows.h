#pragma once
// The object property grid's rows: one object of the working page per row. GetRowProp reads
// the object of a row into the working record RowProp (and tells which columns the object
// needs); SetPropToFlexCell turns the record into what one cell shows: its text, whether it
// does not apply (grey "-"), its check box, alignment, font and picture. DrawCellPicture draws
// the colour swatch, the font sample and the billboard picture of a cell on a canvas.
//
// A numeric field of RowProp holding kNotApplicable (-999) does not apply to the object.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "plan/input/presets.h"
#include "platform/canvas.h"
#include "platform/image_codec.h"

namespace plenova::properties::grid {

inline constexpr int kNotApplicable = -999;

// The grid's columns.
enum Column : int {
    ColNo = 0,      // row number
    ColSel = 1,     // 指定 check
    ColShow = 2,    // 表示 check
    ColName = 3,    // name
    ColKisyu = 4,   // machine model (button)
    ColText = 5,    // text, or billboard picture
    ColFont = 6,    // font sample (button)
    ColColor = 7,   // colour swatch (button)
    ColWidth = 8,   // line width or section
    ColSize1 = 9,   // first size or length
    ColSize2 = 10,  // second size
    ColShape = 11,  // shape symbol (button)
    ColKai1 = 12,   // bottom level (drop-down)
    ColLvl1 = 13,   // bottom offset
    ColKai2 = 14,   // top level (drop-down)
    ColLvl2 = 15,   // top offset
    ColOther = 16,  // height or further editor (button)
    ColLayer = 17,  // display level (drop-down)
};
inline constexpr int kColumnCount = 18;
inline constexpr int kFixedRows = 2;

// Colours of the grid (R + 256·G + 65536·B).
inline constexpr int32_t kGreyBack = 240 + 256 * 240 + 65536 * 240;
inline constexpr int32_t kWhiteBack = 0xFFFFFF;
inline constexpr int32_t kShowColumnBack = 0xFFC0C0;  // light blue data cells of column 2

// The working record of one row's object.
struct RowProp {
    int16_t ObjNo = 0;  // index in the kind's list
    document::EntryKind Kind;  // kind of the draw-order entry
    uint8_t SelChk = 0, ShowChk = 0;
    std::string KindName, DispName, TextStr;
    int32_t LineCr = kNotApplicable, PaintCr = kNotApplicable;
    int16_t PaintStyle = kNotApplicable;
    std::string FontName;
    float FontSize = 0;
    int16_t FontBold = 0, FontItalic = 0;
    int32_t FontCr = 0;
    uint8_t TextWaku = 0;
    int32_t TextWakuCr = 0;
    std::array<int16_t, 5> Kai{};  // 1..4
    std::array<float, 5> Lvl{};    // 1..4
    std::array<float, 3> Size{};   // 1..2
    float LineWidth = kNotApplicable;
    float Thick = 0, SizeTf = 0, SizeTw = 0;
    int16_t Keijyo = kNotApplicable;
    int16_t YaSyu = 0;
    float YaSize = 0;
    uint8_t Sunpou = 0;
    uint8_t CircleBoxFlg = 0;
    int16_t KoubaiFlg = 0;
    float KoubaiR = 0, KoubaiRatio = 0;
    float HH = 0, WW = 0;
    std::string OtherText;
    int16_t Syubetsu = kNotApplicable, Kisyu = 0;
    int32_t BoomLength = 0;
    int16_t BoomAngle = 0;
    int32_t JibuLength = 0;
    int16_t JibuAngle = 0;
    int32_t Out = 0;
    int16_t TowerKadai = 0;
    int16_t GazouNo = 0;
    uint8_t Text3D = 0;
    int16_t Levellayer = 0;
    // Of the figure as it was read (figures only): its kind, and its texture style, which
    // travels with billboard edits.
    uint8_t FigureSyu = 0;
    uint8_t TextureStyle = 0;

    bool operator==(const RowProp&) const = default;
    bool isFigure() const { return Kind == document::KindZukei; }
    uint8_t figureKind() const { return isFigure() ? FigureSyu : uint8_t{0}; }
    bool isText() const { return figureKind() == document::ZukeiData::SyuText; }
    bool isLine() const { return figureKind() == 2 || figureKind() == 3; }
    bool isPolyline() const { return figureKind() == document::ZukeiData::SyuPolyline; }
    bool isBillboard() const { return figureKind() == document::ZukeiData::SyuBillboard; }
    bool isBoxOrCylinder() const { return figureKind() == 5 || figureKind() == 6; }
    bool isSloped() const { return KoubaiFlg == -1; }
};

// What reading and drawing rows need besides the page.
struct GridContext {
    const document::Document* doc = nullptr;        // catalogues, billboard pictures, categories
    int16_t RitsumenMode = 0;                       // -1 in the elevation mode
    const shell::PresetList* lineWidths = nullptr;  // the preset line widths
    std::string defaultFontName = "ＭＳ ゴシック";  // input default of texts
};

using ColumnFlags = std::array<bool, kColumnCount>;

// Reads the object at draw-order position `drawNo` of the page. With `initialRead` the entry's
// category values are first extended to the document's category count. Columns the object
// needs are set in `shown` (when given). An entry outside the list gives an empty record.
// ReadRowProp reads into an existing record (whose text buffers are reused).
void ReadRowProp(RowProp& p, document::PageData& page, int drawNo, const GridContext& c,
                 bool initialRead, ColumnFlags* shown = nullptr);
RowProp GetRowProp(document::PageData& page, int drawNo, const GridContext& c, bool initialRead,
                   ColumnFlags* shown = nullptr);

// What a cell shows.
struct CellView {
    enum class Check : uint8_t { None, Checked, Unchecked };
    enum class Picture : uint8_t { None, Swatch, FontSample, Billboard };
    std::string text;
    bool grey = false;  // does not apply: grey back, "-", not editable
    bool centred = false;
    Check check = Check::None;
    Picture picture = Picture::None;
    // Column 5 of a text figure shows its text in the figure's own font, style and colour
    // (the row's FontName, FontBold, FontItalic and FontCr).
    bool ownFont = false;
    bool showsColumn = false;  // drawing the cell makes its column visible
    bool operator==(const CellView&) const = default;
};

// What cell `col` of a row read into `p` shows.
CellView SetPropToFlexCell(const RowProp& p, int col, const GridContext& c);

// The kind word of a crane or machine: "ﾀﾜｰ(model)", "ｸﾛｰﾗ(model)", "ﾗﾌﾀｰ(model)", or the
// catalogue's "kind(model)"; a model outside its catalogue gives the crane's word alone.
std::string MachineKindName(const document::Document* doc, int16_t syubetsu, int16_t kisyu);

// The section text of a line or polyline (" 300×200 □  " style).
std::string SectionText(const RowProp& p);

// A number as a single-precision value reads: whole numbers in full ("400"), fractions to seven
// significant digits ("12.5", "8000" for 8000.0005).
std::string NumText(double v);

// The level list of the drop-downs: "#index;name(height)" from the highest level down, with
// "#0;G.L." before the first level below 0 (or last), separated by "|".
std::string LevelItemList(const document::PageData& page);

// The level filter's items: from the lowest level up, "G.L." before the first level at 0 or
// above (or last), each "name(height㎜)"; item data the level index.
struct LevelFilterItem {
    std::string text;
    int16_t kai = 0;
    bool operator==(const LevelFilterItem&) const = default;
};
std::vector<LevelFilterItem> LevelFilterItems(const document::PageData& page);

// Draws the picture of a cell (swatch of column 7, font sample of column 6) into a box of
// width × height units. Billboard pictures are decoded with `codec`: false when they give none.
bool DrawCellPicture(platform::Canvas& canvas, const RowProp& p, int col, double width,
                     double height, const document::Document* doc = nullptr,
                     platform::ImageCodec* codec = nullptr);

}  // namespace plenova::properties::grid
