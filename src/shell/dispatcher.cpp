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

template <class F, class... A>
void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

// An entry's readiness: the hook its area fills.
template <class F>
std::function<bool()> Filled(const F& hook) {
    return [&hook] { return static_cast<bool>(hook); };
}

}  // namespace

double LeadingValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    }
    if (!digits) return 0;
    return std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr);
}

Dispatcher::Dispatcher(plan::Workspace& ws, platform::ToolModel& tools, platform::Ui& ui,
                       Settings& settings, AutoBackup& backup, FileCommands& files,
                       EditCommands& edits, document::UndoHistory& undo)
    : ws_(ws),
      tools_(tools),
      ui_(ui),
      settings_(settings),
      backup_(backup),
      files_(files),
      edits_(edits),
      undo_(undo) {
    registerFileCommands();
    registerEditCommands();
    registerShellSwitches();
    registerSlideShowCommands();
    registerInputCommands();
    registerView3DCommands();
    registerPropertyDialogCommands();
    registerLevelDialogCommands();
    registerObjectEditorCommands();
    registerImportExportCommands();
    registerPageAndViewCommands();
    registerDrawingStyleCommands();
}

void Dispatcher::ActBar1_ToolClick(const std::string& toolName) {
    // An entry whose area has not arrived still runs: what the shell does around the missing
    // hook (checks, tool states, repaints) stays as it is.
    commands.run(toolName, ws_.SlideShowSw != 0);
}

// ---------------------------------------------------------------------------------------------
// Helpers

void Dispatcher::repaint() {
    ws_.RefreshFlg = -1;
    if (hooks.repaint) hooks.repaint();
}

void Dispatcher::toggleChecked(const std::string& tool) {
    platform::ToolRef t = tools_.tool(tool);
    t.setChecked(!t.checked());
}

bool Dispatcher::pageHasMachines() {
    document::Document& doc = ws_.document();
    return doc.hasPage(doc.CurPageNo) && doc.curPage().McCount >= 1;
}

// ---------------------------------------------------------------------------------------------
// The areas' commands

void Dispatcher::registerFileCommands() {
    commands.add({"file",
                  {Exact({"New", "Load", "Save", "SaveAs", "Print", "Print3D", "Preview", "Export",
                          "Save3D"}),
                   Prefix({"Capture", "Data"})},
                  [this](const std::string& n) { fileCommand(n); }});
    // Only the name as clicked: " End " is no command.
    commands.add(
        {"End", {Verbatim("End")}, [this](const std::string&) { Call(hooks.closeMainWindow); }});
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
                      ws_.ViewObjNameSw = ws_.ViewObjNameSw ? 0 : -1;
                      tools_.tool(n).setChecked(ws_.ViewObjNameSw != 0);
                      repaint();
                  },
                  true});
    commands.add({"ViewMcnName",
                  {Exact({"ViewMcnName"})},
                  [this](const std::string& n) {
                      if (!pageHasMachines()) {
                          state.ViewMcnNameSw = 0;
                          tools_.tool(n).setChecked(false);
                          return;
                      }
                      state.ViewMcnNameSw = state.ViewMcnNameSw ? 0 : -1;
                      tools_.tool(n).setChecked(state.ViewMcnNameSw != 0);
                      if (hooks.clearDisplayLists) hooks.clearDisplayLists({"GL_ListMac"});
                      repaint();
                  },
                  true});
    commands.add({"Option", {Exact({"Option"})}, [this](const std::string&) { optionDialog(); }});
    commands.add({"Groupe", {Prefix({"Groupe"})}, [this](const std::string& n) {
                      if (n.size() > 7)
                          plan::Groupe_SetOff(ws_, undo_, std::string_view(n).substr(7));
                  }});
    commands.add({"ScrollTool", {Exact({"ScrollTool"})}, [this](const std::string& n) {
                      platform::ToolRef t = tools_.tool(n);
                      // Checked means the pad is shown: without one the tool stays unchecked.
                      bool show = !t.checked() && hooks.scrollPad;
                      Call(hooks.scrollPad, show);
                      t.setChecked(show);
                  }});
    commands.add({"SetMode_Show", {Exact({"SetMode_Show"})}, [this](const std::string& n) {
                      toggleChecked(n);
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
             state.ShowAshibaRitsumenSw = t.checked() ? -1 : 0;
         }});
    commands.add({"HideObject",
                  {Exact({"HideObject"})},
                  [this](const std::string&) {
                      Call(hooks.Set_PropertyShow, int16_t{0});
                      plan::Set_EditToolsEnabled(ws_, tools_);
                      if (ws_.UnvisibleShowMode != -1) {
                          Call(hooks.clearEditedObject);
                          plan::SelectClear(ws_);
                      }
                  },
                  false,
                  Filled(hooks.Set_PropertyShow)});
    commands.add({"ShowObjectAll",
                  {Exact({"ShowObjectAll"})},
                  [this](const std::string&) { Call(hooks.Set_PropertyShowAll); },
                  false,
                  Filled(hooks.Set_PropertyShowAll)});
    commands.add({"ShowObject",
                  {Exact({"ShowObject"})},
                  [this](const std::string&) {
                      Call(hooks.Set_PropertyShow, int16_t{-1});
                      plan::Set_EditToolsEnabled(ws_, tools_);
                  },
                  false,
                  Filled(hooks.Set_PropertyShow)});
}

void Dispatcher::registerSlideShowCommands() {
    commands.add({"SlideShow_Stop",
                  {Exact({"SlideShow_Stop"})},
                  [this](const std::string&) { state.SlideStopFlg = -1; },
                  true});
    commands.add({"Slide", {Prefix({"Slide"})}, [this](const std::string& n) { slideTool(n); }});
}

void Dispatcher::registerInputCommands() {
    commands.add({"Set_StepSyoshiki",
                  {Exact({"Set_StepSyoshiki"})},
                  [this](const std::string&) { Call(hooks.Set_StepSyoshiki); },
                  true,
                  Filled(hooks.Set_StepSyoshiki)});
    commands.add({"Obj_Hozon",
                  {Exact({"Obj_Save", "Obj_Read"})},
                  [this](const std::string& n) { Call(hooks.Obj_Hozon, n.substr(4)); },
                  false,
                  Filled(hooks.Obj_Hozon)});
    commands.add({"LineInp",
                  {Prefix({"LineInp"})},
                  [this](const std::string& n) {
                      if (n == "LineInp_Back")
                          Call(hooks.Menu_InputCancel, int16_t{0});
                      else if (n == "LineInp_Cancel")
                          Call(hooks.Menu_InputCancel, int16_t{1});
                  },
                  false,
                  Filled(hooks.Menu_InputCancel)});
    // The choice of an input tool is the shell's; preparing the tool is the plan input's.
    commands.add(
        {"SetMode_", {Prefix({"SetMode_"})}, [this](const std::string& n) { inputTool(n); }});
    commands.add({"TextNaiyou",
                  {Exact({"TextNaiyou"})},
                  [this](const std::string&) { Call(hooks.Input_Text, int16_t{18}); },
                  false,
                  Filled(hooks.Input_Text)});
    commands.add({"Hanten",
                  {Exact({"Hanten"})},
                  [this](const std::string&) {
                      Call(hooks.Hanten);
                      repaint();
                  },
                  false,
                  Filled(hooks.Hanten)});
    commands.add({"KaitenCrane",
                  {Exact({"KaitenSyatai", "KaitenBoom"})},
                  [this](const std::string& n) { Call(hooks.armCraneRotation, n); },
                  false,
                  Filled(hooks.armCraneRotation)});
    commands.add({"EditDistance",
                  {Exact({"EditDistance"})},
                  [this](const std::string&) { Call(hooks.armEdit, std::string("EditDistance")); },
                  false,
                  Filled(hooks.armEdit)});
    commands.add({"Kaiten",
                  {Exact({"Kaiten"})},
                  [this](const std::string&) {
                      Call(hooks.armEdit, std::string("Kaiten"));
                      Call(hooks.SelectObj_Kaiten);
                  },
                  false,
                  Filled(hooks.SelectObj_Kaiten)});
    // "Kaiten90", "KaitenKakudo" …: the angle after the prefix (0 asks for it).
    commands.add({"KaitenAngle",
                  {Prefix({"Kaiten"})},
                  [this](const std::string& n) {
                      Call(hooks.Object_KaitenKakudo,
                           static_cast<float>(LeadingValue(n.substr(6))));
                      Call(hooks.resetInputState);
                      ws_.input.EditMode2.clear();
                      repaint();
                  },
                  false,
                  Filled(hooks.Object_KaitenKakudo)});
    commands.add({"IdoCopy",
                  {Exact({"Move", "Duplicate"})},
                  [this](const std::string& n) {
                      Call(hooks.Ido_Copy_ModeSet, n);
                      Call(hooks.setClickNum, int16_t{1});
                  },
                  false,
                  Filled(hooks.Ido_Copy_ModeSet)});
    commands.add({"PitchCopy",
                  {Exact({"PitchCopy"})},
                  [this](const std::string&) { Call(hooks.Pitch_Copy); },
                  false,
                  Filled(hooks.Pitch_Copy)});
    // The vertical pitch copy's own tool does nothing; its level variant below asks.
    commands.add({"PitchCopy_V", {Exact({"PitchCopy_V"})}, [](const std::string&) {}});
}

void Dispatcher::registerView3DCommands() {
    commands.add({"Clipping",
                  {Contains("Clipping")},
                  [this](const std::string& n) {
                      static constexpr std::pair<std::string_view, std::string_view> kViews[] = {
                          {"Clipping_VewUp", "UP"},           {"Clipping_VewSide", "FRONT"},
                          {"Clipping_VewSideRight", "RIGHT"}, {"Clipping_VewSideLeft", "LEFT"},
                          {"Clipping_VewSideBack", "BACK"},   {"Clipping_VewMoto", "MOTO"}};
                      bool preset = false;
                      for (const auto& [tool, dir] : kViews)
                          if (n == tool) {
                              Call(hooks.ClipView, std::string(dir));
                              preset = true;
                          }
                      if (!preset) {
                          Call(hooks.GL_ClipCommand, n);
                          if (n == "ClippingEdgeSw" || n == "ClippingOnOff") toggleChecked(n);
                      }
                      Call(hooks.redrawWindow);
                  },
                  true,
                  Filled(hooks.GL_ClipCommand)});
    // The PDF view of the file menu has no command; while a slide show runs it is taken here
    // and does nothing.
    commands.add({"File_PDF_View", {Exact({"File_PDF_View"})}, [](const std::string&) {}, true});
    commands.add({"View_3D_AntiA_Refresh",
                  {Exact({"View_3D_AntiA_Refresh"})},
                  [this](const std::string&) { Call(hooks.GL_RenderAA); },
                  true,
                  Filled(hooks.GL_RenderAA)});
    commands.add({"View_Settei",
                  {Exact({"View_Settei"})},
                  [this](const std::string&) { Call(hooks.Settei_3DSitenToAllPage); },
                  false,
                  Filled(hooks.Settei_3DSitenToAllPage)});
    commands.add({"WalkMode",
                  {Exact({"WalkthroughView", "ModelView"})},
                  [this](const std::string& n) {
                      if (ws_.ViewMode != plan::ViewMode3D) return;
                      Call(hooks.setWalkMode, int16_t(n == "WalkthroughView" ? 1 : 0));
                      Call(hooks.View3D_ModeChange, int16_t{0});
                  },
                  false,
                  Filled(hooks.View3D_ModeChange)});
}

void Dispatcher::registerPropertyDialogCommands() {
    commands.add({"ListHariDanmen",
                  {Exact({"ListHariDanmen"})},
                  [this](const std::string&) { Call(hooks.List_HariDanmenSet); },
                  true,
                  Filled(hooks.List_HariDanmenSet)});
    commands.add({"SetTexture",
                  {Exact({"SetTexture"})},
                  [this](const std::string&) {
                      if (!ws_.SelectObjects.empty()) Call(hooks.Set_Billboard);
                  },
                  true,
                  Filled(hooks.Set_Billboard)});
    commands.add({"Level",
                  {Exact({"Level"})},
                  [this](const std::string&) {
                      Call(hooks.Zokusei_Settei, int16_t{0}, int16_t{0}, int16_t{0}, std::string());
                  },
                  false,
                  Filled(hooks.Zokusei_Settei)});
    commands.add({"Level+-",
                  {Exact({"Level+-"})},
                  [this](const std::string&) { Call(hooks.Level_SoutaiSettei); },
                  false,
                  Filled(hooks.Level_SoutaiSettei)});
    commands.add({"Junban",
                  {Exact({"Haimen1", "Haimen2", "Zenmen1", "Zenmen2"})},
                  [this](const std::string& n) {
                      Call(hooks.Obj_JunbanHenkou, n);
                      repaint();
                  },
                  false,
                  Filled(hooks.Obj_JunbanHenkou)});
    commands.add(
        {"Set_Syoshiki",
         {Exact({"Set_Syoshiki4", "Set_Syoshiki3", "Set_Syoshiki2", "ChangeSize", "Set_Syoshiki"})},
         [this](const std::string& n) { formatDialog(n); },
         false,
         Filled(hooks.Zokusei_Settei)});
    commands.add({"Select_Font",
                  {Exact({"Select_Font"})},
                  [this](const std::string&) { Call(hooks.Set_FontDlg); },
                  false,
                  Filled(hooks.Set_FontDlg)});
    commands.add({"machine",
                  {Exact({"SelectKisyu", "SelectBoom", "SelectBoomJibu", "SelectOutLiger"})},
                  [this](const std::string& n) { Call(hooks.machineDialog, n); },
                  false,
                  Filled(hooks.machineDialog)});
    commands.add({"Ashiba",
                  {Exact({"SetAshibaWL", "SetAshibaDansu", "SetAshibaEL"})},
                  [this](const std::string& n) {
                      if (n == "SetAshibaWL") {
                          Call(hooks.SetAshibaHaba_Kankaku);
                      } else if (n == "SetAshibaDansu") {
                          Call(hooks.AshibaDansu_Set);
                      } else if (ws_.SelectObjects.size() == 1 &&
                                 ws_.SelectObjects[0].Kind == "AS") {
                          Call(hooks.PlanMouse_DblClick);
                      }
                  },
                  false,
                  Filled(hooks.SetAshibaHaba_Kankaku)});
    commands.add({"SetLevel",
                  {Prefix({"SetLevel"})},
                  [this](const std::string& n) { levelDialog(n); },
                  false,
                  Filled(hooks.Zokusei_Settei)});
}

void Dispatcher::registerLevelDialogCommands() {
    commands.add({"LevelLayer",
                  {Exact({"LevelLayer"})},
                  [this](const std::string&) { Call(hooks.LevelLayer_Show); },
                  true,
                  Filled(hooks.LevelLayer_Show)});
    commands.add({"ObjProp",
                  {Exact({"ObjPropertySet", "ListObjProp"})},
                  [this](const std::string& n) {
                      if (n == "ObjPropertySet")
                          Call(hooks.ObjPropertySet);
                      else
                          Call(hooks.ListObjProp);
                  },
                  true,
                  Filled(hooks.ListObjProp)});
    commands.add({"ListLevel",
                  {Exact({"ListLevel", "ListLevelView"})},
                  [this](const std::string& n) { levelDialog(n); },
                  false,
                  [this] { return hooks.ListLevel || hooks.ListLevelView; }});
    commands.add({"PitchCopy_V_Level",
                  {Exact({"PitchCopy_V_Level"})},
                  [this](const std::string&) {
                      document::Document& doc = ws_.document();
                      if (!doc.hasPage(doc.CurPageNo) || doc.curPage().KaiCount < 1)
                          ui_.message(kNoLevelsMessage, "");
                      else if (hooks.Dlg_V_Copy && hooks.Dlg_V_Copy())
                          repaint();
                  },
                  false,
                  Filled(hooks.Dlg_V_Copy)});
}

void Dispatcher::registerObjectEditorCommands() {
    commands.add({"Move_Mac",
                  {Exact({"Move_Mac"})},
                  [this](const std::string&) {
                      if (pageHasMachines()) Call(hooks.showMachineControl);
                  },
                  true,
                  Filled(hooks.showMachineControl)});
}

void Dispatcher::registerImportExportCommands() {
    commands.add({"Export_DXF",
                  {Exact({"Export_DXF"})},
                  [this](const std::string&) { Call(hooks.exportDxf); },
                  true,
                  Filled(hooks.exportDxf)});
    // An import that built a document fits the page to it.
    commands.add({"Import_RQJ",
                  {Exact({"Import_RQJ"})},
                  [this](const std::string&) {
                      if (hooks.Zenbo_ImportDlg && hooks.Zenbo_ImportDlg())
                          Call(hooks.GLFit100, 1.0f, int16_t{0});
                  },
                  true,
                  Filled(hooks.Zenbo_ImportDlg)});
    commands.add({"Import_STB",
                  {Exact({"Import_STB"})},
                  [this](const std::string&) {
                      if (hooks.Stb_ImportMenu && hooks.Stb_ImportMenu())
                          Call(hooks.GLFit100, 1.0f, int16_t{0});
                  },
                  true,
                  Filled(hooks.Stb_ImportMenu)});
}

void Dispatcher::registerPageAndViewCommands() {
    commands.add({"ResetScaleWaku", {Exact({"ResetScaleWaku"})}, [this](const std::string&) {
                      Call(hooks.GLFit100, 1.0f, int16_t{-1});
                  }});
    commands.add({"SetRitsumenView",
                  {Exact({"SetRitsumenView"})},
                  [this](const std::string&) { Call(hooks.RitsumenzuShow); },
                  true,
                  Filled(hooks.RitsumenzuShow)});
    commands.add({"SetRitsumenViewClose",
                  {Exact({"SetRitsumenViewClose"})},
                  [this](const std::string&) { Call(hooks.Set_Ritsumen, std::string("EXIT")); },
                  true,
                  Filled(hooks.Set_Ritsumen)});
    commands.add({"PageNo",
                  {Exact({"PageNo"})},
                  [this](const std::string&) {
                      Call(hooks.Menu_Page, std::string("PageSelect"), int16_t{-1});
                  },
                  false,
                  Filled(hooks.Menu_Page)});
    commands.add({"PageName",
                  {Exact({"PageName", "PageNameInp"})},
                  [this](const std::string&) {
                      Call(hooks.Menu_Page, std::string("PageName"), int16_t{-1});
                  },
                  false,
                  Filled(hooks.Menu_Page)});
    commands.add({"Page",
                  {Prefix({"Page"})},
                  [this](const std::string& n) { Call(hooks.Menu_Page, n, int16_t{-1}); },
                  false,
                  Filled(hooks.Menu_Page)});
    commands.add({"view",
                  {Exact({"Zoom", "Fit", "2D", "3D", "View100", "2DRitsumen"})},
                  [this](const std::string& n) { viewCommand(n); },
                  false,
                  Filled(hooks.Menu_View)});
    commands.add({"Haikei",
                  {Prefix({"InportGazou", "Gazou"}), Exact({"GamenColor"})},
                  [this](const std::string& n) { Call(hooks.Menu_Haikei, n); },
                  false,
                  Filled(hooks.Menu_Haikei)});
}

void Dispatcher::registerDrawingStyleCommands() {
    auto style = [this](const std::string& n) { Call(hooks.drawingStyleTool, n); };
    auto ready = Filled(hooks.drawingStyleTool);
    commands.add({"billboardStyle", {Exact({"Set_TextureStyle"})}, style, true, ready});
    // The billboard picture and size tools open the billboard library's dialogs.
    commands.add(
        {"billboardPicture",
         {Exact({"Select_BillGazou", "Set_BillGazou", "Set_BillW", "Set_BillH", "Set_BillCr"})},
         [this](const std::string& n) { Call(hooks.billboardPictureTool, n); },
         true,
         Filled(hooks.billboardPictureTool)});
    // The slope of a figure: arms the slope input on the edge under the cursor.
    commands.add({"slope",
                  {Exact({"SetKoubai"})},
                  [this](const std::string&) { Call(hooks.SetKoubai); },
                  false,
                  Filled(hooks.SetKoubai)});
    commands.add({"style",
                  {Exact({"SizeX_1", "SizeX_2", "SizeY_1", "SizeY_2", "textBold", "textItalic",
                          "ShowSunpou", "Set_ShowSunpou", "GetAngle", "FontColor", "ForeColor",
                          "FillColor", "FillStyle", "Rect", "Free", "Angle", "Angle1"}),
                   Prefix({"textSize", "TextWaku", "ShowArrow", "Set_ShowArrow", "ArrowSize",
                           "Set_ArrowSize", "EraserWidth", "Color", "Pattern", "PenWidth"})},
                  style,
                  false,
                  ready});
}

// ---------------------------------------------------------------------------------------------
// Commands with more than a few lines

void Dispatcher::optionDialog() {
    const bool in3D = ws_.ViewMode == plan::ViewMode3D;
    document::Document& doc = ws_.document();
    OptionValues v;
    v.TimerInterVal_CT = backup_.BackupInterval;
    v.SelPointSize = doc.SelPointSize;
    if (!hooks.Dlg_Option || !hooks.Dlg_Option(v, in3D)) return;
    doc.markChanged();
    doc.SelPointSize = v.SelPointSize;
    backup_.BackupInterval = v.TimerInterVal_CT;
    settings_.BackupInterval = v.TimerInterVal_CT;
    settings_.SelPointSize = v.SelPointSize;
    if (in3D) {
        if (hooks.clearDisplayLists)
            hooks.clearDisplayLists({"MacControlNo", "GL_ListText", "GL_ListObj", "GL_ListAlpha",
                                     "GL_ListEdge", "GL_ListMac", "GL_ListGround", "GL_ListFrame"});
        Call(hooks.GL_Render);
        Call(hooks.GL_RenderAA);
    } else {
        backup_.restartTimer();
        repaint();
    }
}

void Dispatcher::slideTool(const std::string& n) {
    if (n == "SlideShow_Start") {
        Call(hooks.unloadMachineControl);
        platform::BandRef band = tools_.band("Band3D");
        band.tool("SlideShow_Start").setEnabled(false);
        band.tool("SlideShow_Stop").setEnabled(true);
        Call(hooks.SlideShow_Do, state.SlideTime);
    } else if (n == "SlideShow_Stop") {
        state.SlideStopFlg = -1;
    } else if (n.size() > 6) {
        float t = static_cast<float>(LeadingValue(std::string_view(n).substr(6)) / 10.0);
        if (t <= 0) return;
        platform::BandRef band = tools_.band("PopupSlideTime");
        for (const char* s : {"Slide_1", "Slide_3", "Slide_5", "Slide_10", "Slide_20", "Slide_30",
                              "Slide_40", "Slide_50"})
            band.tool(s).setChecked(false);
        state.SlideTime = t;
        band.tool(n).setChecked(true);
    }
}

void Dispatcher::inputTool(const std::string& n) {
    if (!state.CurInputTool.empty()) tools_.tool(state.CurInputTool).setChecked(false);
    if (n == "SetMode_Spoit") {
        state.CurInputTool.clear();
        Call(hooks.setEyedropperCursor);
    } else {
        tools_.tool(n).setChecked(true);
        state.CurInputTool = n;
    }
    ws_.input.SetMode = n.substr(8);
    Call(hooks.Menu_Input, n);
    Call(hooks.clearEditedObject);
    // These tools act on the selection, which is kept.
    if (OneOf(n, {"SetMode_Move", "SetMode_Duplicate", "SetMode_Kaiten", "SetMode_Kaiten90",
                  "SetMode_Kaiten180", "SetMode_Kaiten270", "SetMode_KaitenKakudo"}))
        return;
    if (n != "SetMode_Mark" && n != "SetMode_Spoit") {
        plan::SelectClear(ws_);
        repaint();
    }
}

void Dispatcher::levelDialog(const std::string& n) {
    document::Document& doc = ws_.document();
    if (n == "ListLevel") {
        Call(hooks.ListLevel);
    } else if (n == "ListLevelView") {
        if (!doc.hasPage(doc.CurPageNo) || doc.curPage().ObjCount < 1) {
            ui_.message(kNoObjectsMessage, "");
            return;
        }
        Call(hooks.ListLevelView);
    } else {
        // "SetLevel…": the level dialog through the format dialog of the selection.
        int16_t points = n == "SetLevelLines" ? -1 : 0;
        std::string kind;
        if (!OneOf(n, {"SetLevel", "SetLevelLines", "SetLevelLinesP", "SetLevelLinesL"}) &&
            n.size() > 9)
            kind = n.substr(9);
        Call(hooks.Zokusei_Settei, int16_t{0}, points, int16_t{0}, kind);
    }
}

void Dispatcher::formatDialog(const std::string& n) {
    ws_.document().markChanged();
    if (n == "Set_Syoshiki4") {
        Call(hooks.Zokusei_Settei, int16_t{0}, int16_t{0}, int16_t{1}, std::string());
    } else if (n == "Set_Syoshiki3") {
        Call(hooks.Zokusei_Settei, int16_t{0}, int16_t{0}, int16_t{2}, std::string("Text"));
    } else if (n == "Set_Syoshiki2") {
        Call(hooks.Zokusei_Settei, int16_t{0}, int16_t{0}, int16_t{2}, std::string());
    } else {
        Call(hooks.formatEditedFigure, n);
    }
    repaint();
}

void Dispatcher::fileCommand(const std::string& n) {
    int16_t cancel = 0;
    files_.Menu_File(n, cancel);
}

void Dispatcher::viewCommand(const std::string& n) {
    // The auto-backup is off in the 3D view and on again outside it.
    const bool switching = n == "3D" || n == "2D" || n == "2DRitsumen";
    if (n == "3D") backup_.stopTimer();
    Call(hooks.Menu_View, n);
    if (!switching) return;
    if (ws_.ViewMode == plan::ViewMode3D)
        backup_.stopTimer();
    else
        backup_.restartTimer();
}

}  // namespace plenova::shell
