#pragma once
// The tool-click handler and the commands of this shell. A click reaches the command registry
// (shell/command_registry.h), where each feature area registers its commands in one function
// of this file.
//
// Commands of this shell (file, edit, undo, help, the option dialog, slide-show times, name
// display, input-tool choice, hidden-object display, background switch, scroll pad) run here.
// Commands of the feature areas still to come (plan input, 3D view, property dialogs, level
// dialogs, object editors, imports, DXF export, page and view commands, drawing-style tools)
// have their entries here too, over the hooks of DispatchHooks; an entry counts as ready only
// once its area filled the hook it needs, and a click on an entry that is not ready does
// nothing, as a name without a command does. The test of missing commands lists the catalogue
// tools that have no ready command.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/undo.h"
#include "plan/workspace.h"
#include "platform/tool_model.h"
#include "platform/ui.h"
#include "shell/backup.h"
#include "shell/command_registry.h"
#include "shell/edit_commands.h"
#include "shell/file_commands.h"
#include "shell/settings.h"

namespace plenova::shell {

inline constexpr const char* kNoObjectsMessage = "オブジェクトの入力がありません。";
inline constexpr const char* kNoLevelsMessage = "リベルリストの登録がありません。";

// What the option dialog edits: the backup interval in minutes (0 off) and the grip size.
struct OptionValues {
    int16_t TimerInterVal_CT = 5;
    float SelPointSize = 3;
};

// Members of the main window the dispatcher keeps (live for the run, never saved).
struct DispatchState {
    float SlideTime = 0;        // seconds between slides ("Slide_1" … "Slide_50")
    int16_t SlideStopFlg = 0;   // -1: the running slide show stops
    int16_t ViewMcnNameSw = 0;  // machine names drawn on the plan
    int16_t ShowAshibaRitsumenSw = -1;
    std::string CurInputTool;  // the "SetMode_" tool last chosen (kept checked)
};

// What the commands need of the feature areas still to come, by the name of what it does.
// Every hook may be empty.
struct DispatchHooks {
    // ---- Plan input
    std::function<void()> Set_StepSyoshiki;                   // edit the selected stairs
    std::function<void(const std::string& tool)> Menu_Input;  // prepare an input tool
    std::function<void()> clearEditedObject;                  // EditObjSyu = "", EditObjNo = 0
    std::function<void()> setEyedropperCursor;                // "SetMode_Spoit"
    std::function<void(int16_t)> Menu_InputCancel;            // 0 one step back, 1 abort
    std::function<void(int16_t)> Input_Text;                  // text input (18)
    std::function<void(const std::string& flg)> Obj_Hozon;    // "Save" / "Read"
    std::function<void()> Hanten;
    // snap the current point, mark it, EditMode "Select", EditMode2, DragSw -1.
    std::function<void(const std::string& editMode2)> armEdit;
    std::function<void()> SelectObj_Kaiten;
    std::function<void(float angle)> Object_KaitenKakudo;  // 0 asks for the angle
    std::function<void()> resetInputState;                 // EditMode … DrugObjNo
    std::function<void(const std::string& tool)> armCraneRotation;
    std::function<void(const std::string& tool)> Ido_Copy_ModeSet;
    std::function<void(int16_t)> setClickNum;
    std::function<void()> Pitch_Copy;
    std::function<void()> PlanMouse_DblClick;  // the scaffold editor
    //  "ChangeSize", "Set_Syoshiki": the format dialog of the edited figure.
    std::function<void(const std::string& tool)> formatEditedFigure;

    // ---- 3D view
    std::function<void(const std::string& dir)> ClipView;  // "UP", "FRONT", …
    std::function<void(const std::string& tool)> GL_ClipCommand;
    std::function<void()> GL_Render;
    std::function<void()> GL_RenderAA;
    // Clears the cached display lists named ("GL_ListMac", "GL_ListObj", …; 0 rebuilds them).
    std::function<void(std::initializer_list<std::string_view> lists)> clearDisplayLists;
    std::function<void(int16_t walkMode)> setWalkMode;  // GL_WalkMode
    std::function<void(int16_t)> View3D_ModeChange;

    // ---- Property dialogs
    std::function<void()> List_HariDanmenSet;
    std::function<void()> Set_Billboard;
    std::function<void(int16_t, int16_t, int16_t, const std::string&)> Zokusei_Settei;
    std::function<void()> Level_SoutaiSettei;
    std::function<void(const std::string&)> Obj_JunbanHenkou;
    std::function<void()> Set_FontDlg;
    std::function<void(const std::string& tool)> machineDialog;
    std::function<void()> SetAshibaHaba_Kankaku;
    std::function<void()> AshibaDansu_Set;

    // ---- Level dialogs and object lists
    std::function<void()> LevelLayer_Show;
    std::function<void()> ObjPropertySet;  // Dlg_ObjPropSet
    std::function<void()> ListObjProp;     // Dlg_ObjPropList
    std::function<void()> ListLevel;       // Dlg_LevelList
    std::function<void()> ListLevelView;   // Dlg_LevelListView
    std::function<bool()> Dlg_V_Copy;      // true when confirmed
    std::function<void(int16_t)> Set_PropertyShow;
    std::function<void()> Set_PropertyShowAll;

    // ---- Object editors
    std::function<void()> showMachineControl;  // frmMaccontrol
    std::function<void()> unloadMachineControl;

    // ---- Imports and DXF export
    std::function<bool()> Zenbo_ImportDlg;
    std::function<bool()> Stb_ImportMenu;
    std::function<void()> exportDxf;

    // ---- Later parts of this shell
    std::function<void(float ratio, int16_t undo)> GLFit100;
    std::function<void()> Settei_3DSitenToAllPage;
    std::function<void()> RitsumenzuShow;
    std::function<void(const std::string& word)> Set_Ritsumen;  // "EXIT"
    std::function<void(const std::string& tool)> drawingStyleTool;
    // "Select_BillGazou", "Set_BillGazou", "Set_BillW", "Set_BillH", "Set_BillCr".
    std::function<void(const std::string& tool)> billboardPictureTool;
    std::function<void()> SetKoubai;  // the slope input on the edge under the cursor
    std::function<void(const std::string& name)> Menu_View;
    std::function<void(const std::string& name, int16_t)> Menu_Page;
    std::function<void(const std::string& name)> Menu_Haikei;
    std::function<void(float seconds)> SlideShow_Do;
    std::function<void(bool show)> scrollPad;  // Dlg_Scrooll
    // The option dialog: shown with the values, true (values changed) when confirmed.
    std::function<bool(OptionValues& values, bool in3D)> Dlg_Option;
    std::function<void()> closeMainWindow;  // the window's close
    // Draws the window again without a full repaint .
    std::function<void()> redrawWindow;
    // A full repaint (`RefreshFlg` = -1 already set).
    std::function<void()> repaint;
};

class Dispatcher {
  public:
    Dispatcher(plan::Workspace& ws, platform::ToolModel& tools, platform::Ui& ui,
               Settings& settings, AutoBackup& backup, FileCommands& files, EditCommands& edits,
               document::UndoHistory& undo);
    // The registered commands refer to this dispatcher: it stays where it was made.
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    DispatchHooks hooks;
    DispatchState state;

    // The commands of every tool name.
    CommandRegistry commands;

    // The tool-click handler: runs the command of the tool's name (nothing while a slide show
    // gates it, or when the command's area has not arrived).
    void ActBar1_ToolClick(const std::string& toolName);

  private:
    // Each feature area's commands.
    void registerFileCommands();
    void registerEditCommands();
    void registerShellSwitches();
    void registerSlideShowCommands();
    void registerInputCommands();
    void registerView3DCommands();
    void registerPropertyDialogCommands();
    void registerLevelDialogCommands();
    void registerObjectEditorCommands();
    void registerImportExportCommands();
    void registerPageAndViewCommands();
    void registerDrawingStyleCommands();

    void repaint();
    void toggleChecked(const std::string& tool);
    bool pageHasMachines();
    void optionDialog();
    void slideTool(const std::string& name);
    void inputTool(const std::string& name);
    void levelDialog(const std::string& name);
    void formatDialog(const std::string& name);
    void fileCommand(const std::string& name);
    void viewCommand(const std::string& name);

    plan::Workspace& ws_;
    platform::ToolModel& tools_;
    platform::Ui& ui_;
    Settings& settings_;
    AutoBackup& backup_;
    FileCommands& files_;
    EditCommands& edits_;
    document::UndoHistory& undo_;
};

// A whole-number-or-decimal value at the start of a text (the number a tool name carries
// after its prefix: "90" of "Kaiten90"); 0 when the text does not begin with a number.
double LeadingValue(std::string_view text);

}  // namespace plenova::shell
