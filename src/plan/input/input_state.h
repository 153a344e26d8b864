#pragma once
// The state of the plan input: the active input tool, the points collected by the current
// input, the handle under the cursor, the edit operation in progress and the flags of the
// drags that wait for their release. One object, owned by the Workspace (ws.input); the plan
// input (plan_input.h), the drag handles, the repaint and the shell's commands read and write
// it. Nothing of it is saved in the document.
//
// Also here: the input defaults that new objects take (InpSetteiData) and the current drawing
// values copied from them whenever a tool is entered.
//
// Flags kept as 16-bit values are -1 (on) and 0 (off), as elsewhere in the workspace.

#include <cstdint>
#include <string>
#include <vector>

#include "document/kind_codes.h"

namespace plenova::plan::input {

// The click arrays hold points 1..kClickMax (element 0 is not used).
inline constexpr int kClickMax = 30000;

// Rounding modes of entered points (InpSetteiData::MarumeMode).
inline constexpr uint8_t kRoundFree = 0;
inline constexpr uint8_t kRoundRect = 1;
inline constexpr uint8_t kRoundAngle = 3;

// The input defaults: what new objects of each kind get. Only the fields the plan input reads
// are here; the property dialogs add theirs.
struct InpSetteiData {
    int32_t LineCr = 33792;  // green of the palette ("Color17")
    int32_t PaintCr = 10236209;
    uint8_t PaintStyle = 0;
    int32_t FontCr = 255;
    float PenWidth = 1;  // pen, box, circle, polygon
    float EraserWidth = 500;
    float LineWidth = 1;   // line and polyline; 0: PenWidth applies
    uint8_t Syubetsu = 0;  // crane kind: 1 tower, 2 crawler, 3 rough-terrain, 4 catalogue
    uint8_t MarumeMode = kRoundRect;  // 0 free, 1 orthogonal, 3 set angle
    float MarumeKakudo = 0;           // the set angle, degrees counter-clockwise from +X
    // Input levels (indexes of the page's level list; pairs are bottom, top).
    int16_t AsKai = 0, KkKai = 0, GtKai = 0, TextKai = 0;
    int16_t ZuKai[2] = {0, 0};
    int16_t LineKai[2] = {0, 0};
    int16_t McKai1 = 0, McKai2 = 0;

    // What the creation tools give new objects (plan/create) and the property dialogs confirm
    // for them (properties). The level offsets go with the indexes above: boxes, cylinders,
    // polygons and stairs ZuKai, scaffolds AsKai, enclosures KkKai, gates GtKai, machines
    // McKai1/McKai2. *RtLvl are the offsets of the elevation mode; *Takasa, *H and the
    // Abs/Takasa pairs are the absolute heights derived from index and offset.
    int16_t Bui = 0;  // category value of new draw-order entries
    int16_t Levellayer = 0;
    float ZuLvl[2] = {0, 20000};
    float ZuRtLvl[2] = {0, 100};
    float BoxTakasa[2] = {0, 20000};
    float LineLvl[2] = {1000, 1000};
    float LineRtLvl[2] = {100, 100};
    float LineTakasa = 1000;  // height value of polyline vertices
    float LineAbsTakasa[2] = {1000, 1000};
    int16_t Sunpou = 0;  // 1: the line tool draws dimension lines
    int16_t YaSyu = 0;   // arrow heads of lines
    float YaSize = 300;
    float Size2 = 500;     // member size of lines (3D)
    uint8_t Keijo3D = 20;  // 3D shape of lines: 10, 20, 30, 31, 40, 41
    float Tf = 33, Tw = 33;
    // Texts.
    float TextLvl = 0;
    uint8_t Text3D = 0;
    std::string FontName = "ＭＳ ゴシック";
    float FontSize = 12;
    int16_t FontBold = 0, FontItalic = 0, FontTate = 0;  // -1/0
    uint8_t TextWaku = 0;
    // Billboards and elevation sheets.
    int16_t BillKai = 0;
    float BillLvl = 0;
    int16_t RitsumenKai = 0;
    float RitsumenLvl = 0;
    // Cranes and machines: model, outriggers, boom and jib, tower-crane base.
    int16_t Kisyu = 1;
    float BoomAngle = 0, BoomLength = 0, JibuAngle = 0, JibuLength = 0, Out = 0;
    float McLvl1 = 0, McLvl2 = 20000;
    float McTakasa1 = 0, McTakasa2 = 20000;
    int16_t TcDai = 0;
    // Scaffolds (frame width, pitch and lift count), enclosures and gates.
    float AsLvl = 0, AsDanH0 = 0;
    float AshibaTakasa = 0;
    float TatewakuWidth = 600, TatewakuPitch = 1800;
    int16_t Dansu = 10;
    float KkLvl = 0, GtLvl = 0;
    float KarikakoiHH = 4000;
    float KkH[2] = {0, 4000};
    float GtH[2] = {0, 5000};
    float GateTakasa = 5000, LeafWidth = 450;
    // Billboards from the tool bar's billboard band.
    int16_t GazouNo = 0;  // billboard picture (index into the document's pictures)
    float BillWidth = 1000, BillHeight = 2000;
    int16_t TextureStyle = 0;  // 1 always facing the viewer, 2 fixed
    std::string BillName;
};

// The current drawing values (copied from the input defaults when a tool is entered).
struct CurrentDrawing {
    int32_t CurLCr = 0;
    int32_t CurPCr = 0;
    uint8_t CurPStyle = 0;
    int32_t CurFontCr = 0;
    float CurPenWidth = 1;
};

struct InputState {
    InputState() : ClickX(kClickMax + 1), ClickY(kClickMax + 1), ClickSnap(kClickMax + 1) {}

    // Ends the edit in progress: no edit mode or operation, no dragged handle, no points.
    void endEdit() {
        EditMode.clear();
        EditMode2.clear();
        EditNo = 0;
        ClickNum = 0;
        InputDownSw = 0;
        DrugPointNo = 0;
        DrugObjNo = 0;
    }

    // The active input tool without "SetMode_" ("Mark", "Line", "T_Crane", ...); "" none.
    std::string SetMode;
    // "" none; "Select" while an operation on the selection is armed; "Zoom" while a zoom box
    // is dragged; "Zukei"/"Text" during a one-figure rotation; else the kind name whose handle
    // is dragged ("Box", "Ashiba", "TC", ...).
    std::string EditMode;
    // The edit operation in progress ("Move", "Copy", "Elastic", "Kaiten", ...); "" none.
    std::string EditMode2;

    int16_t ClickNum = 0;  // points collected, 1..ClickNum in the arrays
    std::vector<float> ClickX, ClickY;
    std::vector<int16_t> ClickSnap;  // 0 free, 1 foot on an edge, 2 vertex or crossing

    float NowX = 0, NowY = 0;  // current input point; base point of drags and boxes
    int16_t NowSnap = 0;
    float MouseX = 0, MouseY = 0;  // last raw cursor position (plan mm)

    // The drag handle under the cursor (handles.h): code, the object's index in its kind's
    // list and the kind name.
    int16_t DrugPointNo = 0;
    int16_t DrugObjNo = 0;
    std::string DrugObjSyu;

    // The object an operation works on: kind (a crane or machine handle drag: the machine kind)
    // and index; none and 0 none.
    document::EntryKind EditObjSyu;
    int32_t EditObjNo = 0;
    // The polyline vertex (n > 0) or segment (-n) last picked by the object pop-up; 0 none.
    int32_t EditObjPointNo = 0;
    int32_t EditNo = 0;     // index of the object whose handle is dragged
    int32_t EditPoint = 0;  // which vertex, end, corner or edge

    int16_t DragSw = 0;       // -1 while a drag or armed edit waits for its release
    int16_t BoxSelectSw = 0;  // -1 while a selection band is dragged
    int16_t InputDownSw = 0;  // -1 from a creation tool's press until its release is done
    int16_t ZoomToolSw = 0;   // -1 while the "Zoom" view command is armed
    std::string ScrollDrag;   // "Scroll" while the middle button pans
    float ScrollDownX = 0, ScrollDownY = 0;
    float LastMoveX = 0, LastMoveY = 0;

    // The colour the colour tools and the eyedropper act on: the colour, pattern or width
    // drop-down opened last ("ForeColor", "FillColor", "FontColor", "SetForeColor", ...); ""
    // none. The tool bar and the input share this one value.
    std::string ColorTarget;

    InpSetteiData InpSettei;
    // The input defaults kept while the slope of a figure is entered (restored at its end).
    InpSetteiData SavedInpSettei;
    CurrentDrawing Cur;
    uint8_t LastCraneKind = 0;  // the crane kind last chosen by the machine tool
};

}  // namespace plenova::plan::input
