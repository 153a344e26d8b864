#pragma once
// The tool-click handler's fixed order of tests, first match deciding, as the reference for the
// command registry's precedence: the registry must give every tool name the command this order
// gives it. Each step names the label of the entry that takes it.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_registry.h"

namespace plenova::shell::testfix {

struct OrderStep {
    const char* label;
    std::function<bool(std::string_view)> takes;
};
inline std::vector<OrderStep> ReferenceOrder() {
    auto is = [](std::initializer_list<std::string_view> names) {
        std::vector<std::string_view> v(names);
        return [v](std::string_view n) { return std::find(v.begin(), v.end(), n) != v.end(); };
    };
    auto pre = [](std::initializer_list<std::string_view> heads) {
        std::vector<std::string_view> v(heads);
        return [v](std::string_view n) {
            for (std::string_view h : v)
                if (n.starts_with(h)) return true;
            return false;
        };
    };
    auto either = [](auto a, auto b) {
        return [a, b](std::string_view n) { return a(n) || b(n); };
    };
    return {
        {"Set_StepSyoshiki", is({"Set_StepSyoshiki"})},
        {"File_PDF_View", is({"File_PDF_View"})},
        {"Clipping", [](std::string_view n) { return n.find("Clipping") != n.npos; }},
        {"Export_DXF", is({"Export_DXF"})},
        {"LevelLayer", is({"LevelLayer"})},
        {"Import_RQJ", is({"Import_RQJ"})},
        {"Import_STB", is({"Import_STB"})},
        {"ListHariDanmen", is({"ListHariDanmen"})},
        {"billboardStyle", is({"Set_TextureStyle"})},
        {"billboardPicture",
         is({"Select_BillGazou", "Set_BillGazou", "Set_BillW", "Set_BillH", "Set_BillCr"})},
        {"View_3D_AntiA_Refresh", is({"View_3D_AntiA_Refresh"})},
        {"SetTexture", is({"SetTexture"})},
        {"SetRitsumenView", is({"SetRitsumenView"})},
        {"SetRitsumenViewClose", is({"SetRitsumenViewClose"})},
        {"ViewObjName", is({"ViewObjName"})},
        {"ViewMcnName", is({"ViewMcnName"})},
        {"Move_Mac", is({"Move_Mac"})},
        {"ObjProp", is({"ObjPropertySet", "ListObjProp"})},
        {"ResetScaleWaku", is({"ResetScaleWaku"})},
        {"Option", is({"Option"})},
        {"SlideShow_Stop", is({"SlideShow_Stop"})},
        {"Slide", pre({"Slide"})},
        {"View_Settei", is({"View_Settei"})},
        {"WalkMode", is({"WalkthroughView", "ModelView"})},
        {"Groupe", pre({"Groupe"})},
        {"Obj_Hozon", is({"Obj_Save", "Obj_Read"})},
        {"style", is({"SizeX_1", "SizeX_2", "SizeY_1", "SizeY_2"})},
        {"slope", is({"SetKoubai"})},
        {"ListLevel", is({"ListLevel", "ListLevelView"})},
        {"ScrollTool", is({"ScrollTool"})},
        {"LineInp", pre({"LineInp"})},
        {"SetMode_Show", is({"SetMode_Show"})},
        {"SetMode_", pre({"SetMode_"})},
        {"PageNo", is({"PageNo"})},
        {"PageName", is({"PageName", "PageNameInp"})},
        {"Level", is({"Level"})},
        {"Level+-", is({"Level+-"})},
        {"TextNaiyou", is({"TextNaiyou"})},
        {"style", either(pre({"textSize", "TextWaku"}), is({"textBold", "textItalic"}))},
        {"ShowHaikeiSw", is({"ShowHaikeiSw"})},
        {"ShowAshibaRitsumen", is({"ShowAshibaRitsumen"})},
        {"Junban", is({"Haimen1", "Haimen2", "Zenmen1", "Zenmen2"})},
        {"Set_Syoshiki",
         is({"Set_Syoshiki4", "Set_Syoshiki3", "Set_Syoshiki2", "ChangeSize", "Set_Syoshiki"})},
        {"HideObject", is({"HideObject"})},
        {"ShowObjectAll", is({"ShowObjectAll"})},
        {"ShowObject", is({"ShowObject"})},
        {"Select_Font", is({"Select_Font"})},
        {"Hanten", is({"Hanten"})},
        {"style", either(pre({"ShowArrow", "Set_ShowArrow", "ArrowSize", "Set_ArrowSize"}),
                         is({"ShowSunpou", "Set_ShowSunpou"}))},
        {"machine", is({"SelectKisyu", "SelectBoom", "SelectBoomJibu", "SelectOutLiger"})},
        {"Ashiba", is({"SetAshibaWL", "SetAshibaDansu", "SetAshibaEL"})},
        {"SetLevel", pre({"SetLevel"})},
        {"KaitenCrane", is({"KaitenSyatai", "KaitenBoom"})},
        {"EditDistance", is({"EditDistance"})},
        {"Kaiten", is({"Kaiten"})},
        {"KaitenAngle", pre({"Kaiten"})},
        {"IdoCopy", is({"Move", "Duplicate"})},
        {"style", pre({"EraserWidth"})},
        {"edit", is({"Cut", "Copy", "Paste", "Delete"})},
        {"style", is({"GetAngle"})},
        {"PitchCopy", is({"PitchCopy"})},
        {"PitchCopy_V", is({"PitchCopy_V"})},
        {"PitchCopy_V_Level", is({"PitchCopy_V_Level"})},
        {"undo", is({"Undo", "Redo"})},
        {"view", is({"Zoom", "Fit", "2D", "3D", "View100", "2DRitsumen"})},
        {"Page", pre({"Page"})},
        {"style", either(is({"FontColor", "ForeColor", "FillColor", "FillStyle"}),
                         pre({"Color", "Pattern", "PenWidth"}))},
        {"Haikei", either(pre({"InportGazou", "Gazou"}), is({"GamenColor"}))},
        {"style", is({"Rect", "Free", "Angle", "Angle1"})},
        // One test of the file tools, split between the print area and the document commands.
        {"print", is({"Print", "Print3D", "Preview", "Export", "Capture0", "Capture5"})},
        {"file", either(is({"New", "Load", "Save", "SaveAs", "Save3D"}), pre({"Capture", "Data"}))},
        {"help", is({"Help", "About", "HelpSuport"})},
    };
}

// The label the reference order gives a name ("" for none); "End" is taken only untrimmed.
inline std::string ReferenceLabel(std::string_view raw) {
    std::string_view n = TrimToolName(raw);
    for (const OrderStep& s : ReferenceOrder())
        if (s.takes(n)) return s.label;
    return raw == "End" ? "End" : "";
}

inline std::string LabelOf(const CommandRegistry& r, std::string_view name,
                           bool slideShow = false) {
    const CommandEntry* e = r.commandFor(name, slideShow);
    return e ? e->label : "";
}

// The labels of the commands that the window's areas register (dialogs, imports, editors,
// billboards): a core registry has none of them.
inline const std::set<std::string>& WindowAreaLabels() {
    static const std::set<std::string> labels = {"SetTexture", "billboardPicture", "billboardStyle",
                                                 "Obj_Hozon",  "ObjProp",          "Move_Mac",
                                                 "Import_RQJ", "Import_STB",       "Ashiba"};
    return labels;
}

// The catalogue buttons that no area gives a command: the "mnu" tools only open their menus;
// the others (vertical text, the 3D options, the column and order tools, the pattern, pen and
// arrow pickers, the width tools) are not built.
inline std::set<std::string> ToolsNoAreaBuilds() {
    return {"Buzai_Hashira",    "Import",           "LevelLines",
            "SelectAorrowSize", "SelectArrowStyle", "SetJyunjyo",  "SetPattern",   "SetPenWidth",
            "View_3DOption",    "Width1",           "Width2",      "Width3",
            "Width4",           "Width5",           "mnuChange",   "mnuEditM",     "mnuFile",
            "mnuHaikei",        "mnuHelp",          "mnuInput",    "mnuOption",    "mnuPage",
            "mnuProperty",      "mnuView",          "textTate"};
}

}  // namespace plenova::shell::testfix
