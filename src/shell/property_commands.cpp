/*
 * Binds tool names to dialog calls by adding entries to the command registry, in one function for
 * the property dialogs and one for the level dialogs. An entry pairs a name matcher with a
 * handler; the handler receives the tool name, so one entry can serve several tools and pick its
 * arguments from the name. Handlers run long after registration and hold pointers or references to
 * the workspace, window and dialogs, which must therefore outlive the registered commands.
 */
#include "shell/property_commands.h"

#include "plan/selection.h"

namespace plenova::shell {

namespace {

// The comparison is exact and case-sensitive, so a name that merely begins with one of the listed
// names does not match.
bool OneOf(std::string_view s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (s == n) return true;
    return false;
}

}  // namespace

void RegisterPropertyCommands(CommandRegistry& commands, plan::Workspace& ws, ShellWindow& window,
                              PropertyDialogs& dialogs) {
    plan::Workspace* w = &ws;
    PropertyDialogs* d = &dialogs;
    // Shared by the handlers that change the drawing: the refresh flag is set first, so it is
    // already in place when the window handles the repaint request.
    auto repaint = [w, &window] {
        w->RefreshFlg = -1;
        window.repaint();
    };
    commands.add({"Set_StepSyoshiki",
                  {Exact({"Set_StepSyoshiki"})},
                  [d](const std::string&) { d->Set_StepSyoshiki(); },
                  true});
    commands.add({"ListHariDanmen",
                  {Exact({"ListHariDanmen"})},
                  [d](const std::string&) { d->List_HariDanmenSet(); },
                  true});
    commands.add({"Level", {Exact({"Level"})}, [d](const std::string&) {
                      d->Zokusei_Settei(0, 0, 0, std::string());
                  }});
    commands.add(
        {"Level+-", {Exact({"Level+-"})}, [d](const std::string&) { d->Level_SoutaiSettei(); }});
    // "文字変更": the settings of the selected objects on the first (font) page of the dialog;
    // nothing without a selection.
    commands.add({"TextNaiyou", {Exact({"TextNaiyou"})}, [w, d](const std::string&) {
                      if (!w->SelectObjects.empty()) d->Zokusei_Settei(0, 0, 1, std::string());
                  }});
    // One entry serves four tools; the name itself goes to the dialog side as the word telling
    // which reordering is wanted, and the repaint follows once the order has changed.
    commands.add({"Junban",
                  {Exact({"Haimen1", "Haimen2", "Zenmen1", "Zenmen2"})},
                  [d, repaint](const std::string& n) {
                      d->Obj_JunbanHenkou(n);
                      repaint();
                  }});
    commands.add(
        {"Set_Syoshiki",
         {Exact({"Set_Syoshiki4", "Set_Syoshiki3", "Set_Syoshiki2", "ChangeSize", "Set_Syoshiki"})},
         [w, d, repaint](const std::string& n) {
             // None of the dialog calls below returns a result, so marking the document and
             // repainting do not depend on what the user did in the dialog.
             w->document().markChanged();
             // The name picks the first page and the object kind: 4 opens page 1 for all kinds, 3
             // opens page 2 limited to "Text", 2 opens page 2 for all kinds. "ChangeSize" and
             // "Set_Syoshiki" fall through to the figure being edited.
             if (n == "Set_Syoshiki4")
                 d->Zokusei_Settei(0, 0, 1, std::string());
             else if (n == "Set_Syoshiki3")
                 d->Zokusei_Settei(0, 0, 2, std::string("Text"));
             else if (n == "Set_Syoshiki2")
                 d->Zokusei_Settei(0, 0, 2, std::string());
             else
                 d->formatEditedFigure(n);
             repaint();
         }});
    commands.add(
        {"Select_Font", {Exact({"Select_Font"})}, [d](const std::string&) { d->Set_FontDlg(); }});
    commands.add({"machine",
                  {Exact({"SelectKisyu", "SelectBoom", "SelectBoomJibu", "SelectOutLiger"})},
                  [d](const std::string& n) { d->machineDialog(n); }});
    // "SetLevel…": the level dialog through the format dialog of the selection.
    commands.add(
        {"SetLevel", {Prefix({"SetLevel"})}, [d](const std::string& n) {
             // Setting the level of every point is asked for by "SetLevelLines" alone; the P and L
             // variants pass 0.
             const int16_t points = n == "SetLevelLines" ? -1 : 0;
             std::string kind;
             // The four listed names mean no limit on the kind. Any other name gives its kind from
             // the tenth character on, dropping the eight of "SetLevel" and one more:
             // "SetLevel_Text" would give "Text". A name of nine characters or fewer leaves the
             // kind empty.
             if (!OneOf(n, {"SetLevel", "SetLevelLines", "SetLevelLinesP", "SetLevelLinesL"}) &&
                 n.size() > 9)
                 kind = n.substr(9);
             d->Zokusei_Settei(0, points, 0, kind);
         }});
}

void RegisterLevelCommands(CommandRegistry& commands, plan::Workspace& ws,
                           platform::ToolModel& tools, platform::Ui& ui, ShellWindow& window,
                           LevelDialogs& dialogs) {
    plan::Workspace* w = &ws;
    LevelDialogs* d = &dialogs;
    platform::ToolModel* t = &tools;
    platform::Ui* u = &ui;
    commands.add({"LevelLayer",
                  {Exact({"LevelLayer"})},
                  [d](const std::string&) { d->LevelLayer_Show(); },
                  true});
    commands.add(
        {"ListLevel", {Exact({"ListLevel", "ListLevelView"})}, [w, d, u](const std::string& n) {
             // The list itself opens without any check; the view variant goes on to require a
             // current page with at least one object.
             if (n == "ListLevel") {
                 d->ListLevel();
                 return;
             }
             document::Document& doc = w->document();
             // hasPage comes first so that curPage is not called when the current page number has
             // no page.
             if (!doc.hasPage(doc.CurPageNo) || doc.curPage().ObjCount < 1) {
                 u->message(kNoObjectsMessage, "");
                 return;
             }
             d->ListLevelView();
         }});
    commands.add({"PitchCopy_V_Level",
                  {Exact({"PitchCopy_V_Level"})},
                  [w, d, u, &window](const std::string&) {
                      document::Document& doc = w->document();
                      if (!doc.hasPage(doc.CurPageNo) || doc.curPage().KaiCount < 1) {
                          u->message(kNoLevelsMessage, "");
                      } else if (d->Dlg_V_Copy()) {
                          w->RefreshFlg = -1;
                          window.repaint();
                      }
                  }});
    // Hidden objects: hiding lets go of the selection unless hidden objects are shown.
    commands.add({"HideObject", {Exact({"HideObject"})}, [w, d, t](const std::string&) {
                      d->Set_PropertyShow(0);
                      // The edit tools are updated after the visibility change, so they are set
                      // from the workspace as it stands once the objects are hidden.
                      plan::Set_EditToolsEnabled(*w, *t);
                      if (w->UnvisibleShowMode != -1) {
                          // The object being edited is forgotten together with the selection;
                          // otherwise the input state would still point at an object that has just
                          // been hidden.
                          w->input.EditObjSyu.reset();
                          w->input.EditObjNo = 0;
                          w->input.EditObjPointNo = 0;
                          plan::SelectClear(*w);
                      }
                  }});
    commands.add({"ShowObjectAll", {Exact({"ShowObjectAll"})}, [d](const std::string&) {
                      d->Set_PropertyShowAll();
                  }});
    commands.add({"ShowObject", {Exact({"ShowObject"})}, [w, d, t](const std::string&) {
                      // Showing again leaves the selection and the edited object as they are,
                      // unlike hiding.
                      d->Set_PropertyShow(-1);
                      plan::Set_EditToolsEnabled(*w, *t);
                  }});
}

}  // namespace plenova::shell
