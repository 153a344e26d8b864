#pragma once
// The property dialogs as the core sees them: one value type per dialog, filled by the property
// command with the values common to the selection (or the input defaults), and one interface,
// PropertyDialogs, that shows a dialog modally and reports whether the user confirmed it. The
// Qt front end implements one dialog per type; tests use ScriptedDialogs
// (tests/support/scripted_dialogs.h).
//
// The exchange contract every dialog keeps:
//  - Every editable value is a DialogValue: the value and its switch. The caller writes Sw 0
//    when the selected objects agree on the value and -1 when they differ. A value with Sw -1
//    starts as an empty field, an unchosen list entry, a greyed check box or an empty colour
//    swatch, and stays as it is (Sw stays -1) unless the user touches its control; a touched
//    control writes its value and sets Sw to 0.
//  - Filling the controls from the values changes no switch; only a user's change does.
//  - show() returns true for OK, after it wrote every control back into the values; false for
//    Cancel, when the values are to be ignored.
//  - The dialog opens beside the mouse cursor, inside the screen (a margin of 300 twips), with
//    the main window as owner unless the value type says otherwise, on the tab it names.
//  - Number fields check their range on leaving and on OK and say so with the dialog's own
//    message; the core uses the values it gets back as they are.
//
// `Form` names the form each type stands for; `Tab` is the index of the tab the dialog opens on,
// in the dialog's own tab order (already mapped from the command's page argument).
//
// No Qt here.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"

namespace plenova::properties {

// A value with its mixed switch: Sw 0 common (or touched by the user), -1 mixed (unchanged).
template <class T>
struct DialogValue {
    T Value{};
    int16_t Sw = 0;

    bool mixed() const { return Sw == -1; }
    // What the user sets: the value, and the switch cleared.
    void set(T v) {
        Value = std::move(v);
        Sw = 0;
    }
    bool operator==(const DialogValue&) const = default;
};

// A level: index into the page's level list (0 = "G.L.") and offset in mm above it.
struct LevelValue {
    DialogValue<int16_t> Kai;
    DialogValue<float> Lvl;

    bool common() const { return !Kai.mixed() && !Lvl.mixed(); }
    bool operator==(const LevelValue&) const = default;
};

// What every dialog may read besides its own values: the document (the current page's level
// list and the property categories; the level-list button of a dialog may change the page's
// level list) and the elevation mode.
struct DialogContext {
    document::Document* doc = nullptr;
    bool elevationMode = false;

    document::PageData& page() const { return doc->curPage(); }
};

// The object's identity values that most dialogs carry.
struct IdentityValues {
    // -1 when objects are selected (the category list is offered), 0 for input defaults.
    int16_t ComboSetSw = 0;
    DialogValue<std::string> Name;  // object name
    DialogValue<int16_t> Bui;       // value of the first property category
    bool operator==(const IdentityValues&) const = default;
};

// Line colour, fill colour and fill style (colours R + 256·G + 65536·B).
struct ColourValues {
    DialogValue<int32_t> LineCr;
    DialogValue<int32_t> PaintCr;
    DialogValue<int16_t> PaintStyle;
    bool operator==(const ColourValues&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Figures

// Size, colour and level of boxes, cylinders and polygons.
struct FigureLevelDialog {
    static constexpr const char* Form = "dlgLevel";
    int16_t Tab = 1;  // 0 "サイズ", 1 "レベル", 2 "色・線"
    DialogValue<int16_t> Levellayer;
    LevelValue Level1;  // bottom
    LevelValue Level2;  // top
    DialogValue<float> SizeX, SizeY;
    // In: 1 only cylinders, 2 only boxes, 3 only H-section boxes, 0 otherwise. Out: the shape
    // chosen (1 cylinder, 2 box, 3 H-section box, 0 keep).
    int16_t CircleBoxFlg = 0;
    DialogValue<float> SizeTf, SizeTw;  // flange and web of an H-section box
    IdentityValues Identity;
    ColourValues Colours;
    DialogValue<int16_t> LineWidth;  // pen width, whole mm
    int16_t SetToumeiAri = 1;        // the fill styles offer transparency
    bool ElevationLayout = false;    // the picture of the elevation mode
    bool PolygonNotice = false;      // "※設定できません。" on the size page (polygons)
    bool SlopeNotice = false;        // "※勾配は設定できません。" (only sloped boxes)
    bool SizeOnly = false;           // only the "サイズ" tab (the object property grid)
    // Boxes and cylinders: the flange and web the H-section fields propose, the line-member
    // defaults (ProposeHSection).
    float LineTf = 33, LineTw = 33;
    bool operator==(const FigureLevelDialog&) const = default;
};

// Boxes or cylinders (CircleBoxFlg 1 or 2) whose flange or web is common are offered the
// H-section with the line-member flange and web defaults, which become 33 where they are 0.
inline void ProposeHSection(FigureLevelDialog& d, float& lineTf, float& lineTw) {
    if (d.SizeTf.mixed() && d.SizeTw.mixed()) return;
    if (d.CircleBoxFlg != 1 && d.CircleBoxFlg != 2) return;
    if (lineTw == 0) lineTw = 33;
    if (lineTf == 0) lineTf = 33;
    d.LineTf = lineTf;
    d.LineTw = lineTw;
}

// Two levels with colours: the tower-crane placement dialog, also the input defaults of boxes.
struct TwoLevelDialog {
    static constexpr const char* Form = "dlgLevel_TCrane";
    enum class Layout { BoxDefaults, TowerCrane };
    Layout layout = Layout::TowerCrane;
    int16_t Tab = 0;    // 0 "3D レベル", 1 "色"; -1 none chosen
    LevelValue Level1;  // placement ("設置ﾚﾍﾞﾙ"); boxes: bottom
    LevelValue Level2;  // top ("最上部")
    IdentityValues Identity;
    ColourValues Colours;
    bool operator==(const TwoLevelDialog&) const = default;
};

// The slope of sloped boxes, cylinders and polygons.
struct SlopeDialog {
    static constexpr const char* Form = "dlgKoubai";
    // 0 "実際のレベルで設定" (slope start and end as levels), 1 "勾配下方レベルと比率設定"
    // (slope start as a level and the ratio). On OK: the tab that was shown.
    int16_t Tab = 0;
    LevelValue Bottom;      // the bottom face (used when no thickness is set)
    LevelValue SlopeStart;  // level 3
    LevelValue SlopeEnd;    // level 4 (tab 0 only)
    // "厚さを設定する": 0 off, 1 on, 2 greyed (mixed; Thick then has Sw -1).
    int16_t ThickCheck = 0;
    DialogValue<float> Thick;
    // The ratio field: empty (Sw -1) when mixed; otherwise the ratio shown "#0.00".
    DialogValue<float> Ratio;
    bool RemoveSlope = false;  // "勾配無しにする"
    bool operator==(const SlopeDialog&) const = default;
};

// Lines and dimension lines.
struct LineDialog {
    static constexpr const char* Form = "dlgLevel_Line";
    int16_t Tab = 0;  // 0 "形状・サイズ", 1 "3D レベル", 2 "色・矢印・寸法"
    DialogValue<int16_t> Levellayer;
    LevelValue Level1, Level2;  // first and second point
    DialogValue<float> Thick;
    // 3D shape: 0 bar, 1 round pipe, 2 H-section, 3 H-section turned, 4 channel, 5 no 3D shape.
    DialogValue<int16_t> Keijyo;
    DialogValue<float> Width;
    DialogValue<float> SizeTf, SizeTw;
    DialogValue<int16_t> YaSyu;   // arrow heads 0..3
    DialogValue<int16_t> YaSize;  // arrow size, mm
    DialogValue<int16_t> Sunpou;  // 0 plain line, 1 dimension line
    ColourValues Colours;
    DialogValue<std::string> FontName;
    DialogValue<float> FontSize;
    DialogValue<int16_t> FontBold, FontItalic;  // -1/0
    DialogValue<float> Nagasa;                  // length, mm
    IdentityValues Identity;
    DialogValue<int16_t> Koguchi1, Koguchi2;  // end cuts 0..2
    // The input default thickness (`Size2` of the input defaults) that an empty or 0 D or H
    // field takes when a box or H shape is chosen; 0: 500.
    float DefaultThick = 0;
    // Opened from the object property grid: captioned "線分　形状・サイズの設定", without the
    // "3D レベル" tab.
    bool GridLayout = false;
    bool operator==(const LineDialog&) const = default;
};

// Texts.
struct TextDialog {
    static constexpr const char* Form = "dlgLevel_Text";
    int16_t Tab = 0;  // 0 "フォント", 1 "3D レベル"
    DialogValue<int16_t> Levellayer;
    IdentityValues Identity;
    LevelValue Level;
    DialogValue<int16_t> Text3D;  // 0 flat, 1 upright facing the viewer, 2 upright
    DialogValue<std::string> Text;
    DialogValue<std::string> FontName;
    DialogValue<float> FontSize;
    DialogValue<int16_t> FontBold, FontItalic;  // -1/0
    DialogValue<int32_t> FontCr;
    DialogValue<int16_t> FontWaku;  // frame 0 none, 1 rectangle, 2 circle
    DialogValue<int32_t> WakuColor;
    int16_t TextYousiki = 0;  // 1: the text has several lines
    bool operator==(const TextDialog&) const = default;
};

// Colour and width only (kinds without a dialog of their own).
struct ColourWidthDialog {
    static constexpr const char* Form = "Dlg_ZuPropSet";
    int16_t SetToumeiAri = 1;
    ColourValues Colours;
    DialogValue<float> LineWidth;
    bool ShowFill = true;     // the fill colour and style frame
    bool ShowWidth = true;    // the width frame
    bool ShowNotice = false;  // "※設定できません。"
    bool ShowWidthTab = true;  // the width tab "線太さ" (the colours alone without it)
    bool withOwner = false;    // shown without the main window as owner
    bool operator==(const ColourWidthDialog&) const = default;
};

// The data of stairs figures (the stairs dialog).
struct StairsDialog {
    static constexpr const char* Form = "Dlg_SetKaidanData";
    DialogValue<float> Length;  // run length (P3 from the line P1–P2), mm; shown only
    DialogValue<std::string> BuiName;
    LevelValue Lower;                    // P1–P2 (Kai, Lvl)
    LevelValue Upper;                    // P3–P4 (Kai2, Lvl2)
    DialogValue<int16_t> Kozo;           // 1 "RC", 2 "S"
    DialogValue<int16_t> DanNum;         // steps; 0 a slope
    DialogValue<float> SasaraB;          // stringer width
    DialogValue<float> T;                // slope thickness
    DialogValue<int16_t> HumiitaOnlySw;  // -1 treads only
    DialogValue<int32_t> SetPCr;
    DialogValue<int16_t> SetPStyle;
    DialogValue<int32_t> SetLCr;
    bool operator==(const StairsDialog&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Polylines

// Several polylines, or the input defaults of polylines.
struct PolylineDialog {
    static constexpr const char* Form = "dlgLevel_Lines";
    int16_t Tab = 0;  // 0 "形状・サイズ"
    DialogValue<int16_t> Levellayer;
    LevelValue Level;
    DialogValue<float> Thick;
    DialogValue<int16_t> Keijyo;  // as LineDialog
    DialogValue<float> Width;
    DialogValue<float> SizeTf, SizeTw;
    ColourValues Colours;
    IdentityValues Identity;
    // The input default thickness (`Size2` of the input defaults) that an empty or 0 D or H
    // field takes when a box or H shape is chosen; 0: 500.
    float DefaultThick = 0;
    // Opened from the object property grid: captioned "折れ線　形状・サイズの設定", without the
    // "3D レベル" tab.
    bool GridLayout = false;
    bool operator==(const PolylineDialog&) const = default;
};

// One polyline as a whole: the dialog edits a copy of its record (points and the two level
// pairs of every point) besides the values below; the copy replaces the record on OK.
struct WholePolylineDialog {
    static constexpr const char* Form = "DlgLevel_Lines_All";
    int16_t Tab = 1;
    DialogValue<int16_t> Levellayer;
    document::ZukeiData Figure;  // the polyline, to edit in place
    DialogValue<float> Thick;
    DialogValue<int16_t> Keijyo;
    DialogValue<float> Width;
    DialogValue<float> SizeTf, SizeTw;
    ColourValues Colours;
    IdentityValues Identity;
    // The input default thickness (`Size2` of the input defaults) that an empty or 0 D or H
    // field takes when a box or H shape is chosen; 0: 500.
    float DefaultThick = 0;
    bool operator==(const WholePolylineDialog&) const = default;
};

// The two levels at one vertex of a polyline, or at the two ends of one segment.
struct PolylinePointDialog {
    enum class Mode { Vertex, Segment };
    static constexpr const char* FormVertex = "dlgLevel_Lines_P";
    static constexpr const char* FormSegment = "dlgLevel_Lines_L";
    Mode mode = Mode::Vertex;
    int32_t PointNo = 0;        // vertex, or first vertex of the segment
    bool EndVertex = false;     // an end vertex (its own picture)
    std::string Caption;        // the window caption (vertex mode)
    std::string FrameCaption1;  // the level frames (segment mode)
    std::string FrameCaption2;
    std::string Label1, Label2, Label3;  // the picture's point labels
    LevelValue Level1, Level2;           // Lv1 and Lv2
    float Thick = 0;
    int16_t Keijyo = 0;  // 0 wall, 1 tube (shown only)
    bool operator==(const PolylinePointDialog&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Placements

// Billboards, scaffolds, cranes other than tower cranes, machines: one level and colours.
struct PlacementDialog {
    static constexpr const char* Form = "dlgLevel_Shita";
    enum class Layout { Billboard, Scaffold, Machine, Crane };
    Layout layout = Layout::Billboard;
    int16_t Tab = 0;  // 0 "3D レベル", 1 "色"
    LevelValue Level;
    ColourValues Colours;
    IdentityValues Identity;
    DialogValue<int16_t> Levellayer;  // edited in the elevation mode only
    bool ShowFill = true;             // scaffolds have no fill
    bool operator==(const PlacementDialog&) const = default;
};

// Temporary enclosures: level, height, colour (their one colour) and fill style.
struct EnclosureDialog {
    static constexpr const char* Form = "dlgLevel_Karikakoi";
    int16_t Tab = 0;
    LevelValue Level;
    DialogValue<float> HH;       // height, mm
    DialogValue<int32_t> Color;  // the enclosure's colour
    DialogValue<int16_t> PaintStyle;
    IdentityValues Identity;
    bool operator==(const EnclosureDialog&) const = default;
};

// Gates: level, height, leaf width and colour.
struct GateDialog {
    static constexpr const char* Form = "dlgLevel_Gate";
    int16_t Tab = 0;
    LevelValue Level;
    DialogValue<float> HH;  // height, mm
    DialogValue<float> WW;  // leaf width, mm
    DialogValue<int32_t> LineCr;
    IdentityValues Identity;
    bool operator==(const GateDialog&) const = default;
};

// Elevation sheets: level, category and name.
struct ElevationSheetDialog {
    static constexpr const char* Form = "Dlg_Ritsumen";
    int16_t Flg = 2;
    LevelValue Level;
    DialogValue<int16_t> BuiBunrui;
    DialogValue<std::string> Name;
    // The page whose levels the level list offers (the plan page of an elevation sheet being
    // edited); null: the current page.
    const document::PageData* LevelPage = nullptr;
    // The names of the other elevation sheets: a name equal to one of them is refused (the
    // sheet being edited in the elevation mode).
    std::vector<std::string> OtherNames;
    bool operator==(const ElevationSheetDialog&) const = default;
};

// The relative level shift ("3Dレベルの増減設定"; "3D奥行きの増減設定" in the elevation mode).
struct LevelShiftDialog {
    static constexpr const char* Form = "dlgLevel_Soutai";
    int32_t Su = 0;  // in: the proposed signed shift in mm; out: the confirmed one
    bool elevationMode = false;
    bool operator==(const LevelShiftDialog&) const = default;
};

// ---------------------------------------------------------------------------------------------
// The port

class PropertyDialogs {
  public:
    virtual ~PropertyDialogs() = default;
    // Each shows its dialog modally; true when confirmed (the values then hold what the user
    // confirmed), false when cancelled.
    virtual bool show(FigureLevelDialog& d, const DialogContext& c) = 0;
    virtual bool show(TwoLevelDialog& d, const DialogContext& c) = 0;
    virtual bool show(SlopeDialog& d, const DialogContext& c) = 0;
    virtual bool show(LineDialog& d, const DialogContext& c) = 0;
    virtual bool show(TextDialog& d, const DialogContext& c) = 0;
    virtual bool show(ColourWidthDialog& d, const DialogContext& c) = 0;
    virtual bool show(PolylineDialog& d, const DialogContext& c) = 0;
    virtual bool show(WholePolylineDialog& d, const DialogContext& c) = 0;
    virtual bool show(PolylinePointDialog& d, const DialogContext& c) = 0;
    virtual bool show(PlacementDialog& d, const DialogContext& c) = 0;
    virtual bool show(EnclosureDialog& d, const DialogContext& c) = 0;
    virtual bool show(GateDialog& d, const DialogContext& c) = 0;
    virtual bool show(ElevationSheetDialog& d, const DialogContext& c) = 0;
    virtual bool show(LevelShiftDialog& d, const DialogContext& c) = 0;
    virtual bool show(StairsDialog& d, const DialogContext& c) = 0;
};

}  // namespace plenova::properties
