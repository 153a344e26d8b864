#pragma once
// The tool bar follows the program: one refresh brings the caption and every tool to the
// program's state (Set_ActbarTools); the combo boxes hold their default lists and turn a
// choice into an input default applied to the selection; the drawing-style tools (palette,
// patterns, widths, arrows, text, rounding, size spin buttons) set the defaults and change the
// selection; the colour, width, pattern and frame tools show the current settings in icons
// drawn here; and the edit-box events apply typed values.
//
// What is changed on objects goes through the property setters (PropertySetters), each of
// which applies to the selection with one undo step; the window is reached through
// ShellWindow and the plan input through PlanInputArea (shell/shell_areas.h). Changes the
// program makes to the tools raise no events (platform::ToolModel), so setting a list index
// never applies anything.
//
// No Qt here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/undo.h"
#include "plan/input/presets.h"
#include "plan/selection.h"
#include "plan/workspace.h"
#include "platform/tool_model.h"
#include "platform/ui.h"
#include "shell/shell_areas.h"
#include "shell/shell_window.h"

namespace plenova::shell {

class Dispatcher;

// The sizes the size band shows: -9999 for a value that differs over the selection.
struct SizeBandValues {
    bool boxes = false;  // boxes, cylinders or polygons selected: both rows, "サイズ Dx:"
    double Dx = 0, Dy = 0;
};
inline constexpr double kMixedSize = -9999;
// The text of a size edit box: "" when mixed, else whole numbers without decimals and others
// with two.
std::string SizeBandText(double v);

// A number written alone in a text (blanks around it allowed); nullopt for anything else.
std::optional<double> TextNumber(std::string_view text);
// The number with a fixed count of decimals ("#0.00" is FixedText(v, 2)).
std::string FixedText(double v, int decimals);

// The widths shown in the pen-width icons: radius in twips of the dot.
inline constexpr int kIconTwips = 247;

class ToolBar : public platform::ToolEventHandler {
  public:
    // `window` and `areas` are kept: the areas may be registered later.
    ToolBar(plan::Workspace& ws, platform::ToolModel& tools, document::UndoHistory& undo,
            platform::Ui& ui, ShellWindow& window, const ShellAreas& areas);
    ToolBar(const ToolBar&) = delete;
    ToolBar& operator=(const ToolBar&) = delete;

    PresetLists lists;

    // ---- Program state the refresh reads besides the workspace
    std::string AppTitle;
    int16_t View3DUseSw = -1;
    // The anti-aliasing level of the 3D view (the settings' value once the shell points it
    // there).
    uint8_t* GL_AntiAlias = &ownAntiAlias_;
    // Remembered floating positions of the context bands (0 = not placed yet).
    int BillBandLeft = 0, BillBandTop = 0, MachineBandLeft = 0, MachineBandTop = 0,
        AshibaBandLeft = 0, AshibaBandTop = 0;
    int windowLeft = 0, cursorY = 0;  // for first placements

    // ---- Members of the main window kept here
    int16_t ActbarBusy = 0;
    int16_t ComboLoadSw = 0;
    // The colour, pattern or width drop-down opened last: the input state's colour target,
    // which the eyedropper and the text tool read and write as well.
    std::string& CurColorTool;
    // The other colour ("Color99"); its swatch's own colour until one is chosen.
    int32_t SelSonotaColor = FirstOtherColor();
    std::string EditToolOldText;
    plan::SelectSummary summary;  // recomputed at every refresh
    SizeBandValues sizes;
    int refreshCount = 0;  // refreshes run (re-entered calls not counted)

    // Builds the preset lists and the input defaults, fills the combos and draws the icons
    // (the window's load handler).
    void Start(const std::vector<std::string>& fonts, const std::string& windowFont);

    // The tool state refresh.
    void Set_ActbarTools();
    // The default lists of the combo boxes.
    void ActbarCombo_Init();
    // The drawing-style tools, by trimmed tool name.
    void DrawingStyleTool(const std::string& name);
    // "SetKoubai": the slope input of figure EditObjNo, the rounding angle taken from the edge
    // under the current point; the next click enters the slope.
    void SetKoubai();

    // ---- Icons
    void Draw_ColorToolIcons();
    void Set_ColorToolIcon(int32_t color, const std::string& tool);
    void Draw_PenWidthIcon(float width);
    void Set_PenWidthTools();
    void Set_PenWidth99Caption(float width);
    // The width tools after the line width default changed: the preset tool of that width is
    // checked (the pen width then takes it), else "PenWidth99" shows and checks it; the width
    // icon is drawn for it.
    void Set_LineWidthTools();
    // The text band shows the text defaults (font, size, bold, italic, frame) and the colour
    // tool paints the text colour.
    void Show_TextDefaults();
    void Set_PatternTools();
    void Set_TextWakuTools(int16_t style);
    void Set_ColorToolTip_SonotaColor(int32_t color);
    void Draw_PaletteIcons();
    // The billboard band: the picture, the size captions, the style check and the transparent
    // colour; a picture that does not decode leaves the band as it was.
    void Draw_BillGazou();
    // The colour of a palette tool: the fixed swatches, "Color99" the other colour.
    std::optional<int32_t> Get_ColorTable(const std::string& tool) const;
    // What the colour pickers of the dialogs offer: the palette tools "Color01".."Color40" and
    // the other colour, read afresh each time a picker opens.
    void Get_Palette(std::array<int32_t, 40>& colors, int32_t& other) const;
    // An other colour chosen (here or in a picker): the tool bar keeps it and shows it on
    // "Color99".
    void Set_SonotaColor(int32_t color);

    // ---- ToolEventHandler
    void comboChanged(platform::ToolRef tool) override;
    void bandOpening(platform::BandRef band) override;
    void dropDownOpened(platform::ToolRef tool) override;
    void editBegin(platform::ToolRef tool) override;
    void editTextChanged(platform::ToolRef tool) override;
    void editDone(platform::ToolRef tool) override;
    // Tab in a box of the tool bar gives the plan the focus.
    void keyDown(platform::ToolRef tool, int key) override { ActBar1_TabKey(key); }
    // A click runs the tool's command through the commands registered (none: nothing).
    void toolClicked(const std::string& name, platform::ToolRef tool) override;
    void registerCommands(Dispatcher* commands) { commands_ = commands; }

    // Tab in the tool bar gives the plan the focus.
    void ActBar1_TabKey(int key);

  private:
    void repaint();
    void undoSave(const std::string& keyword);
    void refreshPlanView();
    void refreshSizeBand();
    void refreshMachineBand(bool single);
    void refreshBillboardBand(bool single);
    void paletteTool(const std::string& name);
    void patternTool(const std::string& name);
    void penWidthTool(const std::string& name);
    void textTool(const std::string& name);
    void arrowTool(const std::string& name);
    void roundingTool(const std::string& name);
    void sizeSpin(const std::string& name);
    void craneKindChosen(platform::ToolRef tool);
    void partKindChosen(platform::ToolRef tool);
    void fillModelCombo(int kind, int preselect);
    void fillPartModelCombo(const std::string& partKind, int preselect);
    void fillBoomCombo();
    void setRoundAngleMode();
    void applyColor(int16_t font, int16_t line, int16_t paint, int16_t style, int16_t width,
                    int32_t color, int16_t paintStyle, float w);

    plan::Workspace& ws_;
    platform::ToolModel& tools_;
    document::UndoHistory& undo_;
    platform::Ui& ui_;
    ShellWindow& window_;
    const ShellAreas& areas_;
    Dispatcher* commands_ = nullptr;
    bool textSizeEdited_ = false;
    // What the model list "MacKisyu" holds: the machine kind (1..3 a crane catalogue, 4 the
    // parts of kind name modelListPart_), 0 before it was first filled.
    int modelListKind_ = 0;
    std::string modelListPart_;
    uint8_t ownAntiAlias_ = 0;
    // The billboard picture last drawn into the band's icon (its file bytes) and that icon,
    // none when the bytes did not decode: every refresh redraws the band, a picture is
    // decoded only when it changed.
    std::vector<uint8_t> billIconBytes_;
    std::optional<platform::ToolPicture> billIcon_;
    bool billIconMade_ = false;
};

}  // namespace plenova::shell
