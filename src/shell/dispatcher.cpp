/*
 * Registers the shell's commands with the command registry and holds the handlers behind them. A
 * click enters through ActBar1_ToolClick, which hands the name and the slide show state to the
 * registry; the chosen lambda flips a switch itself or calls a handler or one of the services
 * given to the constructor. Handlers and lambdas share the workspace, the dispatcher's own state
 * and the check marks of the tools, which have to be kept in step. The switches held as numbers
 * use 0 for off and -1 for on.
 */
#include "shell/dispatcher.h"

#include <cstdlib>

#include "plan/groups.h"
#include "plan/selection.h"

namespace plenova::shell {

namespace {

bool OneOf(std::string_view s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (s == n) return true;
    return false;
}

}  // namespace

Dispatcher::Dispatcher(plan::Workspace& ws, platform::ToolModel& tools, platform::Ui& ui,
                       Settings& settings, AutoBackup& backup, FileCommands& files,
                       EditCommands& edits, document::UndoHistory& undo, ShellWindow& window)
    : ws_(ws),
      tools_(tools),
      ui_(ui),
      settings_(settings),
      backup_(backup),
      files_(files),
      edits_(edits),
      undo_(undo),
      window_(window) {
    // The registered lambdas hold this, so the dispatcher must stay at its address for as long as
    // its commands can run.
    registerFileCommands();
    registerEditCommands();
    registerShellSwitches();
    registerSlideShowCommands();
    registerInputToolCommands();
    registerViewCommands();
}

void Dispatcher::ActBar1_ToolClick(const std::string& toolName) {
    commands.run(toolName, ws_.SlideShowSw != 0);
}

// ---------------------------------------------------------------------------------------------
// Helpers

void Dispatcher::repaint() {
    ws_.RefreshFlg = -1;
    window_.repaint();
}

bool Dispatcher::pageHasMachines() {
    document::Document& doc = ws_.document();
    // hasPage guards curPage: without a current page the answer is false.
    return doc.hasPage(doc.CurPageNo) && doc.curPage().McCount >= 1;
}

// ---------------------------------------------------------------------------------------------
// The shell's commands

void Dispatcher::registerFileCommands() {
    // The print, preview, export and capture tools are the print area's (RegisterPrintCommands);
    // the other "Capture" names are taken here and do nothing.
    commands.add({"file",
                  {Exact({"New", "Load", "Save", "SaveAs", "Save3D"}), Prefix({"Capture", "Data"})},
                  [this](const std::string& n) { fileCommand(n); }});
    // Only the name as clicked: " End " is no command.
    commands.add(
        {"End", {Verbatim("End")}, [this](const std::string&) { window_.closeMainWindow(); }});
    // The PDF view of the file menu has no command; while a slide show runs it is taken here
    // and does nothing.
    commands.add({"File_PDF_View", {Exact({"File_PDF_View"})}, [](const std::string&) {}, true});
}

void Dispatcher::registerEditCommands() {
    commands.add({"edit",
                  {Exact({"Cut", "Copy", "Paste", "Delete"})},
                  [this](const std::string& n) { edits_.Menu_Edit(n); }});
    commands.add({"undo", {Exact({"Undo", "Redo"})}, [this](const std::string& n) {
                      edits_.Menu_UndoRedo(n);
                  }});
    commands.add({"help", {Exact({"Help", "About", "HelpSuport"})}, [this](const std::string& n) {
                      edits_.Menu_Help(n);
                  }});
}

void Dispatcher::registerShellSwitches() {
    commands.add({"ViewObjName",
                  {Exact({"ViewObjName"})},
                  [this](const std::string& n) {
                      // Any nonzero value counts as on, so it toggles to 0, and 0 toggles to -1.
                      ws_.ViewObjNameSw = ws_.ViewObjNameSw ? 0 : -1;
                      tools_.tool(n).setChecked(ws_.ViewObjNameSw != 0);
                      repaint();
                  },
                  true});
    commands.add({"ViewMcnName",
                  {Exact({"ViewMcnName"})},
                  [this](const std::string& n) {
                      // With no machine on the current page the switch is forced off, whatever it
                      // was, and the click ends without a repaint.
                      if (!pageHasMachines()) {
                          state.ViewMcnNameSw = 0;
                          tools_.tool(n).setChecked(false);
                          return;
                      }
                      state.ViewMcnNameSw = state.ViewMcnNameSw ? 0 : -1;
                      tools_.tool(n).setChecked(state.ViewMcnNameSw != 0);
                      // Dropped before the repaint, so that the paint does not find the list built
                      // under the old switch value.
                      window_.clearDisplayLists({"GL_ListMac"});
                      repaint();
                  },
                  true});
    commands.add({"Option", {Exact({"Option"})}, [this](const std::string&) { optionDialog(); }});
    // The group command starts after the six letters of "Groupe" and one more character, so a name
    // of seven characters or fewer does nothing.
    commands.add({"Groupe", {Prefix({"Groupe"})}, [this](const std::string& n) {
                      // A carried-out group command is shown at once.
                      if (n.size() > 7 &&
                          plan::Groupe_SetOff(ws_, undo_, std::string_view(n).substr(7))) {
                          repaint();
                      }
                  }});
    commands.add({"ScrollTool", {Exact({"ScrollTool"})}, [this](const std::string& n) {
                      platform::ToolRef t = tools_.tool(n);
                      // Checked means the pad is shown: without one the tool stays unchecked.
                      const bool show = !t.checked() && window_.hasScrollPad();
                      window_.showScrollPad(show);
                      t.setChecked(show);
                  }});
    // This exact name outranks the "SetMode_" prefix in the registry, so the click toggles a
    // switch and does not change the input tool.
    commands.add({"SetMode_Show", {Exact({"SetMode_Show"})}, [this](const std::string& n) {
                      platform::ToolRef t = tools_.tool(n);
                      t.setChecked(!t.checked());
                      // Comes after the toggle, so the tools passed in already carry the new check
                      // mark.
                      plan::Set_EditToolsEnabled(ws_, tools_);
                      repaint();
                  }});
    commands.add({"ShowHaikeiSw", {Exact({"ShowHaikeiSw"})}, [this](const std::string& n) {
                      document::Document& doc = ws_.document();
                      platform::ToolRef t = tools_.tool(n);
                      t.setChecked(!t.checked());
                      doc.ShowBackImage = t.checked() ? -1 : 0;
                      if (doc.hasPage(doc.CurPageNo)) doc.curPage().GroundTexFlg = 0;
                      repaint();
                  }});
    commands.add(
        {"ShowAshibaRitsumen", {Exact({"ShowAshibaRitsumen"})}, [this](const std::string& n) {
             platform::ToolRef t = tools_.tool(n);
             t.setChecked(!t.checked());
             // Kept in state first, because areas or its plan input may be absent; the choice is
             // then only remembered.
             state.ShowAshibaRitsumenSw = t.checked() ? -1 : 0;
             // The scaffold tool being used takes it from its next scaffold on.
             if (areas && areas->planInput())
                 areas->planInput()->scaffoldEditorOnNew(state.ShowAshibaRitsumenSw != 0);
         }});
}

void Dispatcher::registerSlideShowCommands() {
    // The exact name outranks the "Slide" prefix below, and only this entry of the two is marked
    // to run during a show. A running show can therefore be stopped, while starting another or
    // choosing a time is ignored. The command just raises a flag, which the show has to read.
    commands.add({"SlideShow_Stop",
                  {Exact({"SlideShow_Stop"})},
                  [this](const std::string&) { state.SlideStopFlg = -1; },
                  true});
    commands.add({"Slide", {Prefix({"Slide"})}, [this](const std::string& n) { slideTool(n); }});
}

void Dispatcher::registerInputToolCommands() {
    // The choice of an input tool is the shell's; preparing the tool is the plan input's.
    commands.add(
        {"SetMode_", {Prefix({"SetMode_"})}, [this](const std::string& n) { inputTool(n); }});
}

void Dispatcher::registerViewCommands() {
    commands.add({"view",
                  {Exact({"Zoom", "Fit", "2D", "3D", "View100", "2DRitsumen"})},
                  [this](const std::string& n) { viewCommand(n); }});
}

// ---------------------------------------------------------------------------------------------
// Commands with more than a few lines

void Dispatcher::optionDialog() {
    // Read once before the dialog opens, so the same mode decides what the dialog is given and
    // which refresh follows.
    const bool in3D = ws_.ViewMode == plan::ViewMode3D;
    document::Document& doc = ws_.document();
    OptionValues v;
    v.TimerInterVal_CT = backup_.BackupInterval;
    v.SelPointSize = doc.SelPointSize;
    // The dialog edits v, a copy of the current values; when it returns false, the document, the
    // backup and the settings keep theirs.
    if (!window_.optionDialog(v, in3D)) return;
    // An accepted dialog marks the document as changed even when no value differs.
    doc.markChanged();
    doc.SelPointSize = v.SelPointSize;
    backup_.BackupInterval = v.TimerInterVal_CT;
    settings_.BackupInterval = v.TimerInterVal_CT;
    settings_.SelPointSize = v.SelPointSize;
    // The backup timer is not restarted in the 3D view, where viewCommand keeps it off; the new
    // interval waits in backup_ until the view is left.
    if (in3D) {
        window_.clearDisplayLists({"MacControlNo", "GL_ListText", "GL_ListObj", "GL_ListAlpha",
                                   "GL_ListEdge", "GL_ListMac", "GL_ListGround", "GL_ListFrame"});
        window_.render3D();
        window_.render3DAntiAliased();
    } else {
        backup_.restartTimer();
        repaint();
    }
}

void Dispatcher::slideTool(const std::string& n) {
    if (n == "SlideShow_Start") {
        window_.closeMachineControl();
        platform::BandRef band = tools_.band("Band3D");
        // Start and Stop swap their enabled state before the show begins, so Stop can already be
        // clicked when it runs.
        band.tool("SlideShow_Start").setEnabled(false);
        band.tool("SlideShow_Stop").setEnabled(true);
        // The time is handed over here, and the registry ignores the "Slide_" times during a show,
        // so a new choice counts from the next start.
        window_.startSlideShow(state.SlideTime);
    } else if (n == "SlideShow_Stop") {
        state.SlideStopFlg = -1;
    } else if (n.size() > 6) {
        // The number after "Slide_" is in tenths: "Slide_5" gives 5 / 10.0 = 0.5, and "Slide_50"
        // gives 5.0.
        float t = static_cast<float>(LeadingValue(std::string_view(n).substr(6)) / 10.0);
        if (t <= 0) return;
        platform::BandRef band = tools_.band("PopupSlideTime");
        for (const char* s : {"Slide_1", "Slide_3", "Slide_5", "Slide_10", "Slide_20", "Slide_30",
                              "Slide_40", "Slide_50"})
            band.tool(s).setChecked(false);
        state.SlideTime = t;
        // Has to follow the loop, which clears the check mark of the chosen time along with the
        // others.
        band.tool(n).setChecked(true);
    }
}

void Dispatcher::inputTool(const std::string& n) {
    // The old tool is unchecked before the new one is checked, so choosing the current tool again
    // leaves it checked.
    if (!state.CurInputTool.empty()) tools_.tool(state.CurInputTool).setChecked(false);
    if (n == "SetMode_Spoit") {
        // The eyedropper gets no check mark, and the empty name tells the next choice that there
        // is nothing to uncheck.
        state.CurInputTool.clear();
        window_.setEyedropperCursor();
    } else {
        tools_.tool(n).setChecked(true);
        state.CurInputTool = n;
    }
    // The registry's prefix match ensures the eight characters of "SetMode_", so substr cannot
    // throw: "SetMode_Move" gives "Move", and a bare "SetMode_" gives an empty mode.
    ws_.input.SetMode = n.substr(8);
    window_.enterInputTool(n);
    // The figure being edited is let go.
    ws_.input.EditObjSyu.reset();
    ws_.input.EditObjNo = 0;
    ws_.input.EditObjPointNo = 0;
    // These tools act on the selection, which is kept.
    if (OneOf(n, {"SetMode_Move", "SetMode_Duplicate", "SetMode_Kaiten", "SetMode_Kaiten90",
                  "SetMode_Kaiten180", "SetMode_Kaiten270", "SetMode_KaitenKakudo"}))
        return;
    // Marking and the eyedropper keep the selection as well; any other tool that gets this far
    // starts with an empty one.
    if (n != "SetMode_Mark" && n != "SetMode_Spoit") {
        plan::SelectClear(ws_);
        repaint();
    }
}

void Dispatcher::fileCommand(const std::string& n) {
    // Menu_File needs a variable for this argument; nothing follows the call here, so its value is
    // not read.
    int16_t cancel = 0;
    files_.Menu_File(n, cancel);
}

void Dispatcher::viewCommand(const std::string& n) {
    // The auto-backup is off in the 3D view and on again outside it.
    const bool switching = n == "3D" || n == "2D" || n == "2DRitsumen";
    // Stopped before the switch, so the timer is already off while the 3D view is being brought
    // up.
    if (n == "3D") backup_.stopTimer();
    window_.showView(n);
    // Zoom, Fit and View100 stay in the same view and leave the timer alone.
    if (!switching) return;
    // The mode reached decides, not the name clicked: if showView did not enter the 3D view, the
    // timer stopped above is started again.
    if (ws_.ViewMode == plan::ViewMode3D)
        backup_.stopTimer();
    else
        backup_.restartTimer();
}

}  // namespace plenova::shell
