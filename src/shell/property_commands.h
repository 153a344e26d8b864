#pragma once
// The commands of the property dialogs (format, level, order, font, machine part, stairs,
// beam sections) and of the level dialogs (display levels, level list, show and hide by name,
// vertical copy, hidden objects). Each reaches its dialogs through an interface that the
// window's binding implements; the choice of dialog and arguments by tool name is here.
//
// No Qt here.

#include <cstdint>
#include <string>

#include "plan/workspace.h"
#include "platform/tool_model.h"
#include "platform/ui.h"
#include "shell/command_registry.h"
#include "shell/shell_window.h"

namespace plenova::plan::create {
struct StairsValues;
}

namespace plenova::shell {

inline constexpr const char* kNoObjectsMessage = "オブジェクトの入力がありません。";
inline constexpr const char* kNoLevelsMessage = "リベルリストの登録がありません。";

class PropertyDialogs {
  public:
    virtual ~PropertyDialogs() = default;
    // The format dialog of the selection: `captionOnly` -1 refreshes the caption only,
    // `linesAll` -1 sets the levels of every point, `tab` the page shown first, `kind` the
    // object kind it is limited to ("" all).
    virtual void Zokusei_Settei(int16_t captionOnly, int16_t linesAll, int16_t tab,
                                const std::string& kind) = 0;
    virtual void Level_SoutaiSettei() = 0;
    // "ChangeSize", "Set_Syoshiki": the format dialog of the figure being edited.
    virtual void formatEditedFigure(const std::string& tool) = 0;
    virtual void Set_StepSyoshiki() = 0;
    // "SelectKisyu", "SelectBoom", "SelectBoomJibu", "SelectOutLiger".
    virtual void machineDialog(const std::string& tool) = 0;
    virtual void List_HariDanmenSet() = 0;
    virtual void Set_FontDlg() = 0;
    // "Haimen1", "Haimen2", "Zenmen1", "Zenmen2".
    virtual void Obj_JunbanHenkou(const std::string& word) = 0;
    // The stairs dialog on the proposal of new stairs; false when cancelled.
    virtual bool stairsDialog(plan::create::StairsValues& values) = 0;
};

void RegisterPropertyCommands(CommandRegistry& commands, plan::Workspace& ws, ShellWindow& window,
                              PropertyDialogs& dialogs);

class LevelDialogs {
  public:
    virtual ~LevelDialogs() = default;
    virtual void LevelLayer_Show() = 0;
    virtual void ListLevel() = 0;
    virtual void ListLevelView() = 0;
    // True when the vertical copy was confirmed.
    virtual bool Dlg_V_Copy() = 0;
    // 0 hides the selection, -1 shows it again.
    virtual void Set_PropertyShow(int16_t showsw) = 0;
    virtual void Set_PropertyShowAll() = 0;
};

void RegisterLevelCommands(CommandRegistry& commands, plan::Workspace& ws,
                           platform::ToolModel& tools, platform::Ui& ui, ShellWindow& window,
                           LevelDialogs& dialogs);

}  // namespace plenova::shell
