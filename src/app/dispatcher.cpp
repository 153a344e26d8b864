/*
 * Turns a tool's name into an action in two stages: stepFor tests the name against an ordered list
 * and returns a step number, and ActBar1_ToolClick switches on that number. The number links the
 * two, so a new command needs a test at the right place in the list and a matching case. A step
 * works on the workspace, document and tools directly, or hands over to a hook, which is skipped
 * while it is unset. The view switches toggled here hold -1 for on and 0 for off. MissingHooks
 * names the listed hooks that are still unset.
 */
#include "app/dispatcher.h"

#include <cstdlib>

#include "plan/groups.h"
#include "plan/selection.h"

namespace plenova::app {

namespace {

// Strips spaces only, not tabs or line ends. The result points into the caller's text, so it must
// not outlive it.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool StartsWith(std::string_view s, std::string_view head) {
    return s.substr(0, head.size()) == head;
}

bool OneOf(std::string_view s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (s == n) return true;
    return false;
}

constexpr ToolShortcut kShortcuts[] = {
    {"New", "Ctrl+N"},   {"Load", "Ctrl+O"}, {"Save", "Ctrl+S"}, {"Print", "Ctrl+P"},
    {"Undo", "Ctrl+Z"},  {"Redo", "Ctrl+Y"}, {"Cut", "Ctrl+X"},  {"Copy", "Ctrl+C"},
    {"Paste", "Ctrl+V"}, {"Delete", "Del"},  {"Help", "F1"},
};

}  // namespace

std::span<const ToolShortcut> ToolShortcuts() {
    return kShortcuts;
}

// Reads the number at the start of the text and ignores what follows: "90deg" gives 90, "-12.5"
// gives -12.5 and "1e3" gives 1, since no exponent is taken. Text without a leading number gives
// 0, which callers cannot tell from a real zero.
double LeadingValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // A sign or a point alone is no number: a digit on either side of the point sets the flag, so
    // ".5" gives 0.5 but "-." gives 0.
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    }
    if (!digits) return 0;
    // strtod needs terminated text, which a view does not promise, so the scanned part is copied
    // first.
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
      undo_(undo) {}

// ---------------------------------------------------------------------------------------------
// The order of the tests

int Dispatcher::stepFor(const std::string& toolName) const {
    // The first match wins, so the order matters: an exact name must stand above a prefix that
    // also covers it, and the slide show test below separates the tools that work during a show
    // from those that do not.
    const std::string_view n = TrimBlanks(toolName);
    auto pre = [&](std::string_view p) { return StartsWith(n, p); };
    auto is = [&](std::initializer_list<std::string_view> names) { return OneOf(n, names); };
    const bool slideShow = ws_.SlideShowSw != 0;

    if (n == "Set_StepSyoshiki") return 1;
    if (n == "File_PDF_View") return 2;
    if (n.find("Clipping") != std::string_view::npos) return 3;
    if (n == "Export_DXF") return 4;
    if (n == "LevelLayer") return 5;
    if (n == "Import_RQJ") return 6;
    if (n == "Import_STB") return 7;
    if (n == "ListHariDanmen") return 8;
    if (is({"Set_TextureStyle", "Select_BillGazou", "Set_BillGazou", "Set_BillW", "Set_BillH",
            "Set_BillCr"}))
        return 9;
    if (n == "View_3D_AntiA_Refresh") return 10;
    if (n == "SetTexture") return 11;
    if (n == "SetRitsumenView") return 12;
    if (n == "SetRitsumenViewClose") return 13;
    if (n == "ViewObjName") return 14;
    if (n == "ViewMcnName") return 15;
    if (n == "Move_Mac") return 16;
    if (is({"ObjPropertySet", "ListObjProp"})) return 17;
    // Everything tested above still works while a slide show runs. From here on a running show
    // lets only "SlideShow_Stop" through, which the "Slide" prefix then takes to step 21.
    if (slideShow && n != "SlideShow_Stop") return 18;
    if (n == "ResetScaleWaku") return 19;
    if (n == "Option") return 20;
    if (pre("Slide")) return 21;
    if (slideShow) return 22;
    if (n == "View_Settei") return 23;
    if (is({"WalkthroughView", "ModelView"})) return 24;
    if (pre("Groupe")) return 25;
    if (is({"Obj_Save", "Obj_Read"})) return 26;
    if (is({"SizeX_1", "SizeX_2", "SizeY_1", "SizeY_2"})) return 27;
    if (n == "SetKoubai") return 28;
    if (is({"ListLevel", "ListLevelView"})) return 29;
    if (n == "ScrollTool") return 30;
    if (pre("LineInp")) return 31;
    // Must precede the "SetMode_" prefix: this name is a switch, and as an input tool it would
    // replace the current one.
    if (n == "SetMode_Show") return 32;
    if (pre("SetMode_")) return 33;
    // "PageNo" and the page name tools also begin with "Page", so they are tested before the
    // general prefix at step 66.
    if (n == "PageNo") return 34;
    if (is({"PageName", "PageNameInp"})) return 35;
    if (n == "Level") return 36;
    if (n == "Level+-") return 37;
    if (n == "TextNaiyou") return 38;
    if (pre("textSize") || is({"textBold", "textItalic"}) || pre("TextWaku")) return 39;
    if (n == "ShowHaikeiSw") return 40;
    if (n == "ShowAshibaRitsumen") return 41;
    if (is({"Haimen1", "Haimen2", "Zenmen1", "Zenmen2"})) return 42;
    if (is({"Set_Syoshiki4", "Set_Syoshiki3", "Set_Syoshiki2", "ChangeSize", "Set_Syoshiki"}))
        return 43;
    if (n == "HideObject") return 44;
    if (n == "ShowObjectAll") return 45;
    if (n == "ShowObject") return 46;
    if (n == "Select_Font") return 47;
    if (n == "Hanten") return 48;
    if (pre("ShowArrow") || pre("Set_ShowArrow") || pre("ArrowSize") || pre("Set_ArrowSize") ||
        is({"ShowSunpou", "Set_ShowSunpou"}))
        return 49;
    if (is({"SelectKisyu", "SelectBoom", "SelectBoomJibu", "SelectOutLiger"})) return 50;
    if (is({"SetAshibaWL", "SetAshibaDansu", "SetAshibaEL"})) return 51;
    if (pre("SetLevel")) return 52;
    // These two, and the bare "Kaiten" below, come before the "Kaiten" prefix, whose step reads
    // the rest of the name as an angle; there "KaitenBoom" would count as 0.
    if (is({"KaitenSyatai", "KaitenBoom"})) return 53;
    if (n == "EditDistance") return 54;
    if (n == "Kaiten") return 55;
    if (pre("Kaiten")) return 56;
    if (is({"Move", "Duplicate"})) return 57;
    if (pre("EraserWidth")) return 58;
    if (is({"Cut", "Copy", "Paste", "Delete"})) return 59;
    if (n == "GetAngle") return 60;
    if (n == "PitchCopy") return 61;
    if (n == "PitchCopy_V") return 62;
    if (n == "PitchCopy_V_Level") return 63;
    if (is({"Undo", "Redo"})) return 64;
    if (is({"Zoom", "Fit", "2D", "3D", "View100", "2DRitsumen"})) return 65;
    if (pre("Page")) return 66;
    if (is({"FontColor", "ForeColor", "FillColor", "FillStyle"}) || pre("Color") ||
        pre("Pattern") || pre("PenWidth"))
        return 67;
    if (pre("InportGazou") || pre("Gazou") || n == "GamenColor") return 68;
    if (is({"Rect", "Free", "Angle", "Angle1"})) return 69;
    if (is({"New", "Load", "Save", "SaveAs", "Print", "Print3D", "Preview", "Export", "Save3D"}) ||
        pre("Capture") || pre("Data"))
        return 70;
    if (is({"Help", "About", "HelpSuport"})) return 71;
    if (toolName == "End") return 72;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Helpers

void Dispatcher::repaint() {
    // The flag is set before the hook runs, so a repaint that starts at once already finds it, and
    // it stays set when no hook is installed.
    ws_.RefreshFlg = -1;
    if (hooks.repaint) hooks.repaint();
}

void Dispatcher::toggleChecked(const std::string& tool) {
    platform::ToolRef t = tools_.tool(tool);
    t.setChecked(!t.checked());
}

// Runs a hook if it is set and throws its result away, so steps that depend on a result, such as
// the imports and the option dialog, test and call the hook themselves. So do the calls of
// clearDisplayLists, because a braced list cannot be deduced through forwarded arguments.
template <class F, class... A>
static void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

// ---------------------------------------------------------------------------------------------
// The commands

void Dispatcher::ActBar1_ToolClick(const std::string& toolName) {
    const int step = stepFor(toolName);
    const std::string n(TrimBlanks(toolName));
    document::Document& doc = ws_.document();
    const bool in3D = ws_.ViewMode == plan::ViewMode3D;

    switch (step) {
        case 1:
            Call(hooks.Set_StepSyoshiki);
            break;
        case 2:
            break;
        case 3: {
            // The six presets become a direction word: "Clipping_VewSideBack" calls ClipView with
            // "BACK". Any other clipping name goes to GL_ClipCommand as it is.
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
            break;
        }
        case 4:
            Call(hooks.exportDxf);
            break;
        case 5:
            Call(hooks.LevelLayer_Show);
            break;
        case 6:
        case 7: {
            // Both imports report their outcome as a result. The view is fitted only after a true
            // one, so an import that returns false leaves the view alone.
            const auto& import = step == 6 ? hooks.Zenbo_ImportDlg : hooks.Stb_ImportMenu;
            if (import && import()) Call(hooks.GLFit100, 1.0f, int16_t{0});
            break;
        }
        case 8:
            Call(hooks.List_HariDanmenSet);
            break;
        case 9:
            Call(hooks.drawingStyleTool, n);
            break;
        case 10:
            Call(hooks.GL_RenderAA);
            break;
        case 11:
            if (!ws_.SelectObjects.empty()) Call(hooks.Set_Billboard);
            break;
        case 12:
            Call(hooks.RitsumenzuShow);
            break;
        case 13:
            Call(hooks.Set_Ritsumen, std::string("EXIT"));
            break;
        case 14:
            // Flips between 0 and -1; any other nonzero value also counts as on and becomes 0. The
            // tool's mark is then set from the flag, so the two agree.
            ws_.ViewObjNameSw = ws_.ViewObjNameSw ? 0 : -1;
            tools_.tool(n).setChecked(ws_.ViewObjNameSw != 0);
            repaint();
            break;
        case 15:
            // hasPage comes first so that curPage is not asked for a page that does not exist.
            // With no page, or with McCount below 1, the switch is forced off rather than flipped,
            // which also clears a mark left from before.
            if (!doc.hasPage(doc.CurPageNo) || doc.curPage().McCount < 1) {
                state.ViewMcnNameSw = 0;
                tools_.tool(n).setChecked(false);
            } else {
                state.ViewMcnNameSw = state.ViewMcnNameSw ? 0 : -1;
                tools_.tool(n).setChecked(state.ViewMcnNameSw != 0);
                if (hooks.clearDisplayLists) hooks.clearDisplayLists({"GL_ListMac"});
                repaint();
            }
            break;
        case 16:
            if (doc.hasPage(doc.CurPageNo) && doc.curPage().McCount >= 1)
                Call(hooks.showMachineControl);
            break;
        case 17:
            if (n == "ObjPropertySet")
                Call(hooks.ObjPropertySet);
            else
                Call(hooks.ListObjProp);
            break;
        case 18:
            break;  // ignored while the slide show runs
        case 19:
            Call(hooks.GLFit100, 1.0f, int16_t{-1});
            break;
        case 20:
            optionDialog();
            break;
        case 21:
            slideTool(n);
            break;
        case 22:
            break;
        case 23:
            Call(hooks.Settei_3DSitenToAllPage);
            break;
        case 24:
            // Both tools are ignored outside the 3D view. The walk mode is set first, 1 for
            // "WalkthroughView" and 0 for "ModelView", so that it is in place when the mode change
            // runs.
            if (in3D) {
                Call(hooks.setWalkMode, int16_t(n == "WalkthroughView" ? 1 : 0));
                Call(hooks.View3D_ModeChange, int16_t{0});
            }
            break;
        case 25:
            // Seven characters cover "Groupe" and one separator, so "Groupe_A" passes "A". A bare
            // "Groupe_" has nothing after it and is ignored.
            if (n.size() > 7) plan::Groupe_SetOff(ws_, undo_, std::string_view(n).substr(7));
            break;
        case 26:
            Call(hooks.Obj_Hozon, n.substr(4));
            break;
        case 27:
        case 28:
            Call(hooks.drawingStyleTool, n);
            break;
        case 29:
            levelDialog(n);
            break;
        case 30: {
            platform::ToolRef t = tools_.tool(n);
            // Checked means the pad is shown: without one the tool stays unchecked.
            bool show = !t.checked() && hooks.scrollPad;
            Call(hooks.scrollPad, show);
            t.setChecked(show);
            break;
        }
        case 31:
            if (n == "LineInp_Back")
                Call(hooks.Menu_InputCancel, int16_t{0});
            else if (n == "LineInp_Cancel")
                Call(hooks.Menu_InputCancel, int16_t{1});
            break;
        case 32:
            toggleChecked(n);
            plan::Set_EditToolsEnabled(ws_, tools_);
            repaint();
            break;
        case 33:
            inputTool(n);
            break;
        case 34:
            // Here and in the next step the tool names are translated into the page menu's own
            // words; the names at step 66 go to the same hook unchanged.
            Call(hooks.Menu_Page, std::string("PageSelect"), int16_t{-1});
            break;
        case 35:
            Call(hooks.Menu_Page, std::string("PageName"), int16_t{-1});
            break;
        case 36:
            Call(hooks.Zokusei_Settei, int16_t{0}, int16_t{0}, int16_t{0}, std::string());
            break;
        case 37:
            Call(hooks.Level_SoutaiSettei);
            break;
        case 38:
            Call(hooks.Input_Text, int16_t{18});
            break;
        case 39:
            Call(hooks.drawingStyleTool, n);
            break;
        case 40: {
            platform::ToolRef t = tools_.tool(n);
            t.setChecked(!t.checked());
            doc.ShowBackImage = t.checked() ? -1 : 0;
            if (doc.hasPage(doc.CurPageNo)) doc.curPage().GroundTexFlg = 0;
            repaint();
            break;
        }
        case 41: {
            platform::ToolRef t = tools_.tool(n);
            t.setChecked(!t.checked());
            state.ShowAshibaRitsumenSw = t.checked() ? -1 : 0;
            break;
        }
        case 42:
            Call(hooks.Obj_JunbanHenkou, n);
            repaint();
            break;
        case 43:
            formatDialog(n);
            break;
        case 44:
            Call(hooks.Set_PropertyShow, int16_t{0});
            plan::Set_EditToolsEnabled(ws_, tools_);
            // With UnvisibleShowMode at -1 the selection is kept. Otherwise the edited object and
            // the selection are both dropped, so that no edit goes on acting on an object just
            // hidden.
            if (ws_.UnvisibleShowMode != -1) {
                Call(hooks.clearEditedObject);
                plan::SelectClear(ws_);
            }
            break;
        case 45:
            Call(hooks.Set_PropertyShowAll);
            break;
        case 46:
            Call(hooks.Set_PropertyShow, int16_t{-1});
            plan::Set_EditToolsEnabled(ws_, tools_);
            break;
        case 47:
            Call(hooks.Set_FontDlg);
            break;
        case 48:
            Call(hooks.Hanten);
            repaint();
            break;
        case 49:
            Call(hooks.drawingStyleTool, n);
            break;
        case 50:
            Call(hooks.machineDialog, n);
            break;
        case 51:
            if (n == "SetAshibaWL") {
                Call(hooks.SetAshibaHaba_Kankaku);
            } else if (n == "SetAshibaDansu") {
                Call(hooks.AshibaDansu_Set);
            } else if (ws_.SelectObjects.size() == 1 && ws_.SelectObjects[0].Kind == "AS") {
                // Reached only with exactly one selected object, of kind "AS"; the size is tested
                // before the first element is read.
                Call(hooks.PlanMouse_DblClick);
            }
            break;
        case 52:
            levelDialog(n);
            break;
        case 53:
            Call(hooks.armCraneRotation, n);
            break;
        case 54:
            Call(hooks.armEdit, std::string("EditDistance"));
            break;
        case 55:
            Call(hooks.armEdit, std::string("Kaiten"));
            Call(hooks.SelectObj_Kaiten);
            break;
        case 56:
            // The angle is read from the name after "Kaiten": "Kaiten90" gives 90 and "Kaiten-45"
            // gives -45. A rest without a leading number gives 0, and the hook is still called.
            Call(hooks.Object_KaitenKakudo, static_cast<float>(LeadingValue(n.substr(6))));
            Call(hooks.resetInputState);
            ws_.input.EditMode2.clear();
            repaint();
            break;
        case 57:
            Call(hooks.Ido_Copy_ModeSet, n);
            Call(hooks.setClickNum, int16_t{1});
            break;
        case 58:
            Call(hooks.drawingStyleTool, n);
            break;
        case 59:
            edits_.Menu_Edit(n);
            break;
        case 60:
            Call(hooks.drawingStyleTool, n);
            break;
        case 61:
            Call(hooks.Pitch_Copy);
            break;
        case 62:
            break;
        case 63:
            // A missing page, or one with KaiCount below 1, gets a message instead of the dialog.
            // A dialog that returns false causes no repaint.
            if (!doc.hasPage(doc.CurPageNo) || doc.curPage().KaiCount < 1) {
                ui_.message(kNoLevelsMessage, "");
            } else if (hooks.Dlg_V_Copy && hooks.Dlg_V_Copy()) {
                repaint();
            }
            break;
        case 64:
            edits_.Menu_UndoRedo(n);
            break;
        case 65:
            viewCommand(n);
            break;
        case 66:
            Call(hooks.Menu_Page, n, int16_t{-1});
            break;
        case 67:
            Call(hooks.drawingStyleTool, n);
            break;
        case 68:
            Call(hooks.Menu_Haikei, n);
            break;
        case 69:
            Call(hooks.drawingStyleTool, n);
            break;
        case 70:
            fileCommand(n);
            break;
        case 71:
            edits_.Menu_Help(n);
            break;
        case 72:
            Call(hooks.closeMainWindow);
            break;
        default:
            break;
    }
}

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
    // The auto-backup timer is off in the 3D view, so it is not restarted there; viewCommand does
    // that when the view is left.
    if (in3D) {
        // The eight lists are emptied before drawing, so that neither render reuses content made
        // with the old options.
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
        // The buttons are swapped before the show begins, so that Stop can be clicked from the
        // first slide on.
        band.tool("SlideShow_Start").setEnabled(false);
        band.tool("SlideShow_Stop").setEnabled(true);
        Call(hooks.SlideShow_Do, state.SlideTime);
    } else if (n == "SlideShow_Stop") {
        // Stopping is a request: only the flag is raised, and neither the buttons nor SlideShowSw
        // change here.
        state.SlideStopFlg = -1;
    } else if (n.size() > 6) {
        // The digits after "Slide_" are tenths: "Slide_3" gives 0.3 and "Slide_10" gives 1.0.
        float t = static_cast<float>(LeadingValue(std::string_view(n).substr(6)) / 10.0);
        // A name with no positive number stops here, before the marks are touched, so the earlier
        // time and its mark stay.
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
    // The old tool is unchecked before the new one is checked, so choosing the same tool twice
    // leaves it checked. After "SetMode_Spoit" the stored name is empty and there is nothing to
    // uncheck.
    if (!state.CurInputTool.empty()) tools_.tool(state.CurInputTool).setChecked(false);
    if (n == "SetMode_Spoit") {
        state.CurInputTool.clear();
        Call(hooks.setEyedropperCursor);
    } else {
        tools_.tool(n).setChecked(true);
        state.CurInputTool = n;
    }
    // "SetMode_" has eight characters, so "SetMode_Mark" stores "Mark"; the prefix test in stepFor
    // makes the cut valid. The mode is stored before Menu_Input runs, so the hook finds the new
    // one.
    ws_.input.SetMode = n.substr(8);
    Call(hooks.Menu_Input, n);
    Call(hooks.clearEditedObject);
    // These tools act on the selection, which is kept.
    if (OneOf(n, {"SetMode_Move", "SetMode_Duplicate", "SetMode_Kaiten", "SetMode_Kaiten90",
                  "SetMode_Kaiten180", "SetMode_Kaiten270", "SetMode_KaitenKakudo"}))
        return;
    // "SetMode_Mark" and "SetMode_Spoit" keep the selection too, like the seven tools above. Any
    // other tool starts with nothing selected, and the repaint removes the old selection from
    // view.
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
        // The four fixed names carry no kind and must be left out, because some are longer than
        // nine characters: "SetLevelLines" would give "ines". For other names the kind starts
        // after "SetLevel" and one separator, so "SetLevel_AS" gives "AS".
        if (!OneOf(n, {"SetLevel", "SetLevelLines", "SetLevelLinesP", "SetLevelLinesL"}) &&
            n.size() > 9)
            kind = n.substr(9);
        Call(hooks.Zokusei_Settei, int16_t{0}, points, int16_t{0}, kind);
    }
}

void Dispatcher::formatDialog(const std::string& n) {
    // Marked before the dialog opens and whatever its outcome, so a cancelled dialog also leaves
    // the document marked as changed.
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
    // Stopped before the switch, so that the timer cannot start a backup while the view is
    // changing.
    if (n == "3D") backup_.stopTimer();
    Call(hooks.Menu_View, n);
    if (!switching) return;
    // The view now in force decides, not the name clicked: if the switch to 3D did not take place,
    // the timer stopped above is started again.
    if (ws_.ViewMode == plan::ViewMode3D)
        backup_.stopTimer();
    else
        backup_.restartTimer();
}

// ---------------------------------------------------------------------------------------------

std::vector<std::string> Dispatcher::MissingHooks() const {
    // The names come out in the order of the list below, and an empty result means each hook
    // listed there is set. A new hook must be added to the list by hand, or its absence goes
    // unreported.
    std::vector<std::string> out;
// The # operator turns the tested member into text, so the reported name cannot differ from the
// hook tested.
#define PLENOVA_HOOK(name) \
    if (!hooks.name) out.push_back(#name);
    PLENOVA_HOOK(Set_StepSyoshiki)
    PLENOVA_HOOK(Menu_Input)
    PLENOVA_HOOK(clearEditedObject)
    PLENOVA_HOOK(setEyedropperCursor)
    PLENOVA_HOOK(Menu_InputCancel)
    PLENOVA_HOOK(Input_Text)
    PLENOVA_HOOK(Obj_Hozon)
    PLENOVA_HOOK(Hanten)
    PLENOVA_HOOK(armEdit)
    PLENOVA_HOOK(SelectObj_Kaiten)
    PLENOVA_HOOK(Object_KaitenKakudo)
    PLENOVA_HOOK(resetInputState)
    PLENOVA_HOOK(armCraneRotation)
    PLENOVA_HOOK(Ido_Copy_ModeSet)
    PLENOVA_HOOK(setClickNum)
    PLENOVA_HOOK(Pitch_Copy)
    PLENOVA_HOOK(PlanMouse_DblClick)
    PLENOVA_HOOK(formatEditedFigure)
    PLENOVA_HOOK(ClipView)
    PLENOVA_HOOK(GL_ClipCommand)
    PLENOVA_HOOK(GL_Render)
    PLENOVA_HOOK(GL_RenderAA)
    PLENOVA_HOOK(clearDisplayLists)
    PLENOVA_HOOK(setWalkMode)
    PLENOVA_HOOK(View3D_ModeChange)
    PLENOVA_HOOK(List_HariDanmenSet)
    PLENOVA_HOOK(Set_Billboard)
    PLENOVA_HOOK(Zokusei_Settei)
    PLENOVA_HOOK(Level_SoutaiSettei)
    PLENOVA_HOOK(Obj_JunbanHenkou)
    PLENOVA_HOOK(Set_FontDlg)
    PLENOVA_HOOK(machineDialog)
    PLENOVA_HOOK(SetAshibaHaba_Kankaku)
    PLENOVA_HOOK(AshibaDansu_Set)
    PLENOVA_HOOK(LevelLayer_Show)
    PLENOVA_HOOK(ObjPropertySet)
    PLENOVA_HOOK(ListObjProp)
    PLENOVA_HOOK(ListLevel)
    PLENOVA_HOOK(ListLevelView)
    PLENOVA_HOOK(Dlg_V_Copy)
    PLENOVA_HOOK(Set_PropertyShow)
    PLENOVA_HOOK(Set_PropertyShowAll)
    PLENOVA_HOOK(showMachineControl)
    PLENOVA_HOOK(unloadMachineControl)
    PLENOVA_HOOK(Zenbo_ImportDlg)
    PLENOVA_HOOK(Stb_ImportMenu)
    PLENOVA_HOOK(exportDxf)
    PLENOVA_HOOK(GLFit100)
    PLENOVA_HOOK(Settei_3DSitenToAllPage)
    PLENOVA_HOOK(RitsumenzuShow)
    PLENOVA_HOOK(Set_Ritsumen)
    PLENOVA_HOOK(drawingStyleTool)
    PLENOVA_HOOK(Menu_View)
    PLENOVA_HOOK(Menu_Page)
    PLENOVA_HOOK(Menu_Haikei)
    PLENOVA_HOOK(SlideShow_Do)
    PLENOVA_HOOK(scrollPad)
    PLENOVA_HOOK(Dlg_Option)
    PLENOVA_HOOK(closeMainWindow)
    PLENOVA_HOOK(redrawWindow)
    PLENOVA_HOOK(repaint)
#undef PLENOVA_HOOK
    return out;
}

}  // namespace plenova::app
