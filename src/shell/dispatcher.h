#pragma once
// The command dispatcher: every menu item, tool bar button and pop-up item of the main window
// is a named tool, and a click on it (or a shortcut, or another handler raising it by name)
// arrives here with the tool's name. The name, trimmed of blanks, is tested against a fixed
// order of exact names, prefixes and substrings; the first test that matches decides, and
// exactly one command runs. The order matters: every name containing "Clipping" is taken
// before later tests could see it, a name beginning "ArrowSize" before "Kaiten" or "Page" …
//
// Commands of this shell (file, edit, undo, help, the option dialog, slide-show times, name
// display, input-tool choice, hidden-object display, background switch, scroll pad) run here;
// commands of later subsystems (plan input, 3D view, property dialogs, level dialogs, object
// editors, imports, DXF export, printing, page and view commands, drawing-style tools) are
// reached through the named hooks of DispatchHooks. A step whose hook is empty does nothing,
// as a name without a command does. MissingHooks() lists them.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/undo.h"
#include "plan/workspace.h"
#include "platform/tool_model.h"
#include "platform/ui.h"
#include "shell/backup.h"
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

// The steps of later subsystems, by the name of what they do. Every hook may be empty.
struct DispatchHooks {
    // ---- Plan input (subsystem 5)
    std::function<void()> Set_StepSyoshiki;                   // 1: edit the selected stairs
    std::function<void(const std::string& tool)> Menu_Input;  // 33: prepare an input tool
    std::function<void()> clearEditedObject;                  // EditObjSyu = "", EditObjNo = 0
    std::function<void()> setEyedropperCursor;                // 33: "SetMode_Spoit"
    std::function<void(int16_t)> Menu_InputCancel;            // 31: 0 one step back, 1 abort
    std::function<void(int16_t)> Input_Text;                  // 38: text input (18)
    std::function<void(const std::string& flg)> Obj_Hozon;    // 26: "Save" / "Read"
    std::function<void()> Hanten;                             // 48
    // 54, 55: snap the current point, mark it, EditMode "Select", EditMode2, DragSw -1.
    std::function<void(const std::string& editMode2)> armEdit;
    std::function<void()> SelectObj_Kaiten;                         // 55
    std::function<void(float angle)> Object_KaitenKakudo;           // 56: 0 asks for the angle
    std::function<void()> resetInputState;                          // 56: EditMode … DrugObjNo
    std::function<void(const std::string& tool)> armCraneRotation;  // 53
    std::function<void(const std::string& tool)> Ido_Copy_ModeSet;  // 57
    std::function<void(int16_t)> setClickNum;                       // 57
    std::function<void()> Pitch_Copy;                               // 61
    std::function<void()> PlanMouse_DblClick;                       // 51: the scaffold editor
    // 43 "ChangeSize", "Set_Syoshiki": the format dialog of the edited figure.
    std::function<void(const std::string& tool)> formatEditedFigure;

    // ---- 3D view (subsystem 6)
    std::function<void(const std::string& dir)> ClipView;         // 3: "UP", "FRONT", …
    std::function<void(const std::string& tool)> GL_ClipCommand;  // 3
    std::function<void()> GL_Render;
    std::function<void()> GL_RenderAA;  // 10, 20
    // Clears the cached display lists named ("GL_ListMac", "GL_ListObj", …; 0 rebuilds them).
    std::function<void(std::initializer_list<std::string_view> lists)> clearDisplayLists;
    std::function<void(int16_t walkMode)> setWalkMode;  // 24: GL_WalkMode
    std::function<void(int16_t)> View3D_ModeChange;     // 24

    // ---- Property dialogs (subsystem 8)
    std::function<void()> List_HariDanmenSet;                                           // 8
    std::function<void()> Set_Billboard;                                                // 11
    std::function<void(int16_t, int16_t, int16_t, const std::string&)> Zokusei_Settei;  // 36,43,52
    std::function<void()> Level_SoutaiSettei;                                           // 37
    std::function<void(const std::string&)> Obj_JunbanHenkou;                           // 42
    std::function<void()> Set_FontDlg;                                                  // 47
    std::function<void(const std::string& tool)> machineDialog;                         // 50
    std::function<void()> SetAshibaHaba_Kankaku;                                        // 51
    std::function<void()> AshibaDansu_Set;                                              // 51

    // ---- Level dialogs and object lists (subsystem 9)
    std::function<void()> LevelLayer_Show;          // 5
    std::function<void()> ObjPropertySet;           // 17: Dlg_ObjPropSet
    std::function<void()> ListObjProp;              // 17: Dlg_ObjPropList
    std::function<void()> ListLevel;                // 29: Dlg_LevelList
    std::function<void()> ListLevelView;            // 29: Dlg_LevelListView
    std::function<bool()> Dlg_V_Copy;               // 63: true when confirmed
    std::function<void(int16_t)> Set_PropertyShow;  // 44, 46
    std::function<void()> Set_PropertyShowAll;      // 45

    // ---- Object editors (subsystem 10)
    std::function<void()> showMachineControl;    // 16: frmMaccontrol
    std::function<void()> unloadMachineControl;  // 21

    // ---- Imports (subsystems 11, 12) and DXF export (subsystem 13)
    std::function<bool()> Zenbo_ImportDlg;  // 6
    std::function<bool()> Stb_ImportMenu;   // 7
    std::function<void()> exportDxf;        // 4

    // ---- Later parts of this shell
    std::function<void(float ratio, int16_t undo)> GLFit100;    // 6, 7, 19
    std::function<void()> Settei_3DSitenToAllPage;              // 23
    std::function<void()> RitsumenzuShow;                       // 12
    std::function<void(const std::string& word)> Set_Ritsumen;  // 13: "EXIT"
    std::function<void(const std::string& tool)>
        drawingStyleTool;                                    // 9, 27, 28, 39, 49, 58, 60, 67, 69
    std::function<void(const std::string& name)> Menu_View;  // 65
    std::function<void(const std::string& name, int16_t)> Menu_Page;  // 34, 35, 66
    std::function<void(const std::string& name)> Menu_Haikei;         // 68
    std::function<void(float seconds)> SlideShow_Do;                  // 21
    std::function<void(bool show)> scrollPad;                         // 30: Dlg_Scrooll
    // The option dialog: shown with the values, true (values changed) when confirmed.
    std::function<bool(OptionValues& values, bool in3D)> Dlg_Option;  // 20
    std::function<void()> closeMainWindow;                            // 72: the window's close
    // Draws the window again without a full repaint (step 3).
    std::function<void()> redrawWindow;
    // A full repaint (`RefreshFlg` = -1 already set).
    std::function<void()> repaint;
};

class Dispatcher {
  public:
    Dispatcher(plan::Workspace& ws, platform::ToolModel& tools, platform::Ui& ui,
               Settings& settings, AutoBackup& backup, FileCommands& files, EditCommands& edits,
               document::UndoHistory& undo);

    DispatchHooks hooks;
    DispatchState state;

    // The tool-click handler: runs the command of the tool's name.
    void ActBar1_ToolClick(const std::string& toolName);

    // The step of the order that takes a name (1 … 72), 0 when none does. The slide-show gates
    // (18, 22) count as taking a name while the show runs.
    int stepFor(const std::string& toolName) const;

    // The hooks that are still empty, by member name.
    std::vector<std::string> MissingHooks() const;

  private:
    void repaint();
    void toggleChecked(const std::string& tool);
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

// The keyboard shortcuts the main window binds to tools: tool name and key sequence in the
// portable text form ("Ctrl+X"). A shortcut raises its tool through the dispatcher.
struct ToolShortcut {
    std::string_view tool;
    std::string_view keys;
};
std::span<const ToolShortcut> ToolShortcuts();

// A whole-number-or-decimal value at the start of a text (the number a tool name carries
// after its prefix: "90" of "Kaiten90"); 0 when the text does not begin with a number.
double LeadingValue(std::string_view text);

}  // namespace plenova::shell
