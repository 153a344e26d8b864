#pragma once
// The creation tools of the plan input: what the clicks of each drawing tool make (boxes,
// cylinders, lines, polylines, polygons, texts, stairs, cranes and machines, scaffolds,
// enclosures, gates), the measuring tools (distance, real size of the page, moving the
// background picture), the eyedropper, and the rubber bands that preview the next click.
//
// Every new object takes the input defaults (ws.input.InpSettei) and the current drawing
// values (ws.input.Cur), is appended to the current page with its draw-order entry, selected,
// and recorded with its undo snapshot through the input's ports (which also marks the document
// changed). Dialogs that these tools open are reached through CreationPorts.
//
// The templates of the objects being drawn (the machine, scaffold, enclosure and gate) live in
// a CreationState the caller owns and passes by reference; they keep their values between
// inputs, so the next scaffold starts with the sizes of the last one.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"
#include "plan/input/plan_input.h"

namespace plenova::plan::create {

// The values of the stairs dialog (new stairs or the selected ones).
struct StairsValues {
    std::string BuiName;  // name
    int16_t Kozo = 0;     // structure: 1 RC, 2 S
    int16_t DanNum = 0;   // steps
    float SasaraB = 0;    // stringer width
    float T = 0;          // thickness
    int16_t HumiitaOnlySw = 0;
    int16_t Kai1 = 0, Kai2 = 0;
    float Lvl1 = 0, Lvl2 = 0;
    int32_t SetLCr = 0, SetPCr = 0;
    int16_t SetPStyle = 0;
    float Length = 0;  // the run of the stairs being drawn (shown by the dialog)
};

// The text dialog of a new text: the proposal in, the confirmed values out.
struct TextEntry {
    std::string mj;  // the text
    std::string FontName;
    float FontSize = 12;
    int16_t FontBold = 0, FontItalic = 0;
    int32_t FontCr = 0;
    uint8_t TextWaku = 0;
    int32_t WakuColor = 0;
    int16_t Kai = 0;
    float Lvl = 0;
    uint8_t Text3D = 0;
    int16_t Levellayer = 0;
};

// What a creation tool asks of the dialogs and of the rest of the program. The window serves
// every one of them.
class CreationPorts {
  public:
    virtual ~CreationPorts() = default;
    // The text dialog of a new text on the proposal, beside the cursor on its first tab; the
    // values the user confirmed, nullopt when cancelled.
    virtual std::optional<TextEntry> textDialog(const TextEntry& proposal) = 0;
    // The stairs dialog on the proposal; false when cancelled.
    virtual bool stairsDialog(StairsValues& values) = 0;
    // Where the scaffold editor opens: centred on the main window, or beside the cursor (a new
    // scaffold, whose last click is there).
    enum class EditorPlace { OnOwner, BesideCursor };
    // The scaffold elevation editor on a scaffold: true confirmed, false cancelled, nullopt
    // when there is no editor (a new scaffold is then made as proposed, a double-clicked one
    // stays as it is).
    virtual std::optional<bool> scaffoldEditor(document::AshibaData& scaffold,
                                               EditorPlace place) = 0;
    // The real-size entry of the scale tool: the measured length in, the entered one out
    // (nullopt: cancelled or empty).
    virtual std::optional<double> realLength(double measured) = 0;
    // Rescales the page by the ratio and records the undo step "All_1".
    virtual void rescalePage(double ratio) = 0;
    // Applies a colour to the selection (target "Font", "Line" or "Fill"; -1 the current
    // colour of that target), with its own undo step.
    virtual void applyColor(const std::string& target, int32_t color) = 0;
    // Redraws the colour tool icons after a current colour changed.
    virtual void colorToolsChanged() = 0;
    // Paints the swatch of the colour tool `tool` ("ForeColor", ...) in `color`.
    virtual void setColorToolIcon(int32_t color, const std::string& tool) = 0;
    // The settings of the selected text (a double click on a text).
    virtual void textSettings() = 0;
    // Opens the selected elevation sheet (a double click on it).
    virtual void openElevationSheet() = 0;
    // Enters the elevation mode with a new sheet named `name` on the plan base line from
    // (x1, y1) to (x2, y2), and fits the view to it.
    virtual void newElevationSheet(float x1, float y1, float x2, float y2,
                                   const std::string& name) = 0;
    // A text was entered: the text-frame tools show its frame.
    virtual void textEntered(const std::string& text) = 0;
};

// The sheet colour and style new scaffolds take (the settings' SheetColor, SheetStyle) and
// whether the scaffold editor opens before a scaffold is created.
struct ScaffoldOptions {
    int32_t SheetColor = 12632256;
    uint8_t SheetStyle = 5;
    bool ShowAshibaRitsumenSw = false;
};

// The templates kept between inputs, and the remembered values of the stairs dialog.
struct CreationState {
    document::MachineData InpMachine;
    document::AshibaData InpAshiba{};
    document::KarikakoiData InpKarikakoi;
    document::GateData InpGate;
    StairsValues stairs;  // remembered: name, structure, stringer, thickness, treads, offsets
    ScaffoldOptions scaffold;
    // The tool the eyedropper gives the input back to ("SetMode_Line", ...); "" none.
    std::string CurInputTool;
    // The double click's editors, registered with the input by InstallCreationTools.
    std::unique_ptr<input::DoubleClickEditors> doubleClick;

    CreationState() {
        InpAshiba.TateHaba = 0;
        InpAshiba.TatePitch = 0;
        InpAshiba.DanTakasa = 0;
        InpAshiba.Dansu = 0;
        InpAshiba.SheetStyle = 0;
    }
};

// Plugs every creation, measuring and eyedropper tool into the input, and the double click
// on the plan: a single selected scaffold opens the scaffold editor, a single selected
// elevation sheet opens, a polyline or polygon being drawn ends, a text under the cursor opens
// its settings. `state` and `ports` must outlive the input.
void InstallCreationTools(input::PlanInput& in, CreationState& state, CreationPorts& ports);

// Selects in the scaffold combos of the tool bar the entries of the scaffold's frame width,
// pitch and lift count (a combo without such an entry keeps its selection).
void AshibaComboIndexHenkou(input::PlanInput& in, const document::AshibaData& a);

// Appends a text figure with the text `mj` to the current page starting at (X, Y) and selects
// it: the text input defaults, the current text colour, the end point at the text's measured
// width. X = Y = 0 centres the text in the visible part of the plan (X and Y receive its start).
// Records no undo step and leaves the changed mark to the caller.
void SetInp_Moji(input::PlanInput& in, const std::string& mj, float& X, float& Y);

// The text re-measure of the object grid after it changed a text figure's text or font: with
// the word "TEXT" figure n of `page`, when it is a text, gets its second point at the end of its
// baseline as measured on `surface`; any other word changes no figure. The surface's font is set
// to the figure's at the current zoom either way. True when a figure was re-measured.
bool Set_TextXY_Public(const Workspace& ws, platform::Canvas& surface, document::PageData& page,
                       int n, std::string_view word);

// Messages and texts of these tools.
inline constexpr const char* kRealSizePrompt = "実寸(㎜)を入力してください。";
inline constexpr const char* kBackgroundPointMsg = "背景上の移動ポイントをクリックして下さい。";
inline constexpr const char* kGageTitle = "距離の測定";
inline constexpr const char* kBadShapeMsg = "入力形状が不正です。";

// The distance of the measuring tool in its message box: d to 0.01 mm, halves up, in the
// general number format ("12.35", "12.5", "1000").
std::string GageText(double d);
// The same distance in the grey badge beside the measuring line: "#0" when whole, "#0.00"
// otherwise ("12.50").
std::string GageBadgeText(double d);
// The scaffold badge: "5x1800mm+420.0mm" for a run of length L at pitch p.
std::string ScaffoldBadge(double L, double p);
// The gate label: "3 x 450(mm)"; "" with no leaf.
std::string GateLabel(int leaves, double leafWidth);
// The name of the next elevation sheet of a page: "立面図" and the sheet count plus one.
std::string ElevationSheetName(const document::PageData& page);
// A length of the crane band ("24.5m") in millimetres.
double BandLength(const std::string& text);

}  // namespace plenova::plan::create
