// The combo boxes of the tool bar (default lists, the choice as input default applied to the
// selection), the pop-up bands set just before they open, and the edit-box events.

#include <cstdio>

#include "document/levels.h"
#include "document/page_mapping.h"
#include "geometry/numeric.h"
#include "plan/groups.h"
#include "plan/input/rounding.h"
#include "plan/page_objects.h"
#include "shell/command_registry.h"
#include "shell/dispatcher.h"
#include "shell/tool_bar.h"
#include "shell/tool_icons.h"

namespace plenova::shell {

namespace {

// Pads with spaces on the left to three characters, so 5 becomes "  5" and the numbers of a list
// line up. Longer numbers are kept whole.
std::string Right3(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", n);
    return buf;
}

// The one selected object's record of kind `Kind`, or null.
template <class R>
const R* SingleSelected(const plan::Workspace& ws, document::EntryKind kind) {
    // The selection holds an object number, not a list number: the draw-order entry found for
    // ObjNo supplies No, and No finds the record in the page's list. No selection, several
    // objects, a missing page or another kind gives null.
    const document::Document& doc = ws.document();
    if (ws.SelectObjects.size() != 1 || !doc.hasPage(doc.CurPageNo)) return nullptr;
    const plan::SelectEntry& e = *ws.SelectObjects.begin();
    if (e.Kind != kind) return nullptr;
    const document::PageData& page = doc.curPage();
    const auto* item = plan::DrawOrderEntry(page, e.ObjNo);
    if (!item) return nullptr;
    // The record type picks the list, while `kind` was checked separately above, so a caller must
    // pass a matching pair. A type without a branch here falls through to null.
    if constexpr (std::is_same_v<R, document::MachineData>)
        return plan::ListItem(page.Mc, page.McCount, item->No);
    else if constexpr (std::is_same_v<R, document::ZukeiData>)
        return plan::ListItem(page.Zu, page.ZuCount, item->No);
    else if constexpr (std::is_same_v<R, document::KarikakoiData>)
        return plan::ListItem(page.Kk, page.KkCount, item->No);
    else if constexpr (std::is_same_v<R, document::AshibaData>)
        return plan::ListItem(page.As, page.AsCount, item->No);
    else if constexpr (std::is_same_v<R, document::GateData>)
        return plan::ListItem(page.Gt, page.GtCount, item->No);
    return nullptr;
}

}  // namespace

// Brings the lists, the input defaults and the tools into step, in that order: InpSettei_Init
// works from the filled lists, and ActbarCombo_Init reads both the lists and the defaults.
void ToolBar::Start(const std::vector<std::string>& fonts, const std::string& windowFont) {
    ListTable_Init(lists, fonts, windowFont);
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    InpSettei_Init(d, lists, windowFont);
    CopyCurrentDrawing(d, ws_.input.Cur);
    // Set after the copy, so the current pen starts with the line width whatever the copy put
    // there.
    ws_.input.Cur.CurPenWidth = d.LineWidth;
    ActbarCombo_Init();
    Set_ColorToolIcon(d.LineCr, "ForeColor");
    Set_ColorToolIcon(d.PaintCr, "FillColor");
    Set_ColorToolIcon(d.FontCr, "FontColor");
    Set_PenWidthTools();
    Set_PatternTools();
    for (int i = 0; i <= 2; ++i) {
        platform::ToolPicture p = TextFrameIcon(i);
        tools_.tool("TextWaku" + std::to_string(i)).setPicture(p);
    }
    Set_TextWakuTools(d.TextWaku);
    Draw_PaletteIcons();
    // The choices of the input defaults show on their tools from the first frame: the
    // rounding, the eraser's width, the arrow heads and their size, the dimension switch.
    plan::input::ShowRoundMode(d, tools_);
    // The presets are compared for exact equality, so a width that equals none of the four leaves
    // them all unchecked.
    for (int i = 1; i <= 4; ++i)
        tools_.band("bandEraser")
            .tool("EraserWidth" + std::to_string(i))
            .setChecked(d.EraserWidth == PresetValue(lists.EraserWidthList, i));
    platform::BandRef arrows = tools_.band("bandArrowSize");
    for (int i = 0; i <= 3; ++i)
        arrows.tool("Set_ShowArrow" + std::to_string(i)).setChecked(d.YaSyu == i);
    for (int i = 1; i <= 3; ++i)
        arrows.tool("Set_ArrowSize" + std::to_string(i))
            .setChecked(d.YaSize == PresetValue(lists.YaSizeList, i));
    arrows.tool("Set_ShowSunpou").setChecked(d.Sunpou != 0);
}

// Fills the lists that stay the same while the program runs and selects their first choices. Font,
// size, boom length and number of lifts follow the input defaults; the angles, scaffold width and
// pitch start at fixed entries.
void ToolBar::ActbarCombo_Init() {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    const document::Catalogues& c = ws_.document().Catalogue;

    platform::BandRef levelOld = tools_.band("bandLevel_Old");
    levelOld.tool("DownLevel").setText("0.0");
    levelOld.tool("UpLevel").setText("10.0");
    levelOld.tool("Thick").setText("1.0");
    platform::BandRef gateOld = tools_.band("bandGate_Old");
    gateOld.tool("PanelWidth").setText(FixedText(d.LeafWidth, 0));
    platform::BandRef kkOld = tools_.band("bandKarikakoi_Old");
    kkOld.tool("DownLevel").setText(" 0.0");
    kkOld.tool("Height").setText(" 3.2");
    gateOld.tool("DownLevel").setText(" 0.0");
    gateOld.tool("Height").setText(" 6.0");

    // The item data are the levels comboChanged writes to GL_AntiAlias. On the way back a stored
    // level falls into a range: 1 to 3 shows entry 1, 4 to 6 entry 2, and anything higher entry 3.
    platform::ToolRef aa = tools_.tool("View_3D_AntiA");
    aa.setList({{"アンチエイリアスをオフ", 0},
                {"アンチエイリアス_弱", 2},
                {"アンチエイリアス_標準", 5},
                {"アンチエイリアス_強", 8}});
    // One mapping with the refresh: 3 is nearest to the weak entry.
    aa.setListIndex(*GL_AntiAlias == 0 ? 0 : *GL_AntiAlias <= 3 ? 1 : *GL_AntiAlias <= 6 ? 2 : 3);

    if (c.TCraneNum > 0) {
        // While this is non-zero, craneKindChosen returns at once and comboChanged keeps boom, jib
        // and outrigger values from the selection, so setting these boxes is not taken for a
        // user's choice.
        ComboLoadSw = -1;
        platform::ToolRef kind = tools_.tool("MacSyubetsu");
        // The order must match kKinds in craneKindChosen, which turns the list index into a kind
        // and does not read the item data.
        kind.setList({{"ラフタークレーン", 3}, {"クローラークレーン", 2}, {"タワークレーン", 1}});
        kind.setListIndex(0);
        std::vector<platform::ComboEntry> parts;
        // Collects each SyuName once, in catalogue order. The item data count up from 4, so the
        // first name gets 4 and the second 5; partKindChosen goes by the text, not by these
        // numbers.
        for (int i = 1; i <= c.BuhinNum && c.BuhinList.contains(i); ++i) {
            const std::string& n = c.BuhinList(i).SyuName;
            bool seen = false;
            for (const auto& p : parts) seen = seen || p.text == n;
            if (!seen) parts.push_back({n, static_cast<int32_t>(parts.size() + 4)});
        }
        platform::ToolRef kind2 = tools_.tool("MacSyubetsu2");
        kind2.setList(std::move(parts));
        kind2.setListIndex(0);
        kind2.setVisible(false);
        fillBoomCombo();
        std::vector<platform::ComboEntry> angles;
        // Gives 5, 10, 15 and so on up to 90. The start value 20 is looked up by its item data,
        // which finds index 3.
        for (int a = 5; a <= 90; a += 5) angles.push_back({Right3(a), a});
        for (const char* t : {"BoomAngle", "JibuAngle"}) {
            platform::ToolRef combo = tools_.tool(t);
            combo.setList(angles);
            combo.setListIndex(combo.findItemData(20));
        }
        // The text shows a thousandth of the stored value, 12190 as "12.19", and comboChanged
        // multiplies the text by 1000 again. Both places must keep the same factor.
        std::vector<platform::ComboEntry> jib;
        for (const auto& e : lists.JibuList)
            jib.push_back({FixedText(e.Value / 1000, 2), static_cast<int32_t>(e.Value)});
        tools_.tool("JibuLength").setList(std::move(jib));
        tools_.tool("JibuLength").setListIndex(0);
        std::vector<platform::ComboEntry> out;
        for (const auto& e : lists.OutligerList)
            out.push_back({e.Name, static_cast<int32_t>(e.Value)});
        tools_.tool("OutLiger").setList(std::move(out));
        tools_.tool("OutLiger").setListIndex(0);
        tools_.tool("View_CraneBase").setList({{"表示する", 0}, {"表示しない", 1}});
        tools_.tool("View_CraneBase").setListIndex(0);
        tools_.band("bandMac").setVisible(false);
        ComboLoadSw = 0;
    }

    std::vector<platform::ComboEntry> fonts;
    for (const auto& f : lists.FontNameList)
        fonts.push_back({f.Name, static_cast<int32_t>(f.Value)});
    platform::ToolRef font = tools_.tool("textFont");
    font.setList(std::move(fonts));
    // A default font that is not in the list shows the first entry; the default itself is left as
    // it is.
    const int fi = font.findListText(d.FontName);
    font.setListIndex(fi >= 0 ? fi : 0);

    std::vector<platform::ComboEntry> sizes;
    for (int s = 9; s <= 72; ++s) sizes.push_back({Right3(s), s});
    platform::ToolRef size = tools_.tool("textSize");
    size.setList(std::move(sizes));
    // The lookup uses the whole part of the size, so the second test is needed: 10.5 would find
    // the entry for 10, but 10.5 differs from 10 and the first entry is selected instead.
    const int si = size.findItemData(static_cast<int32_t>(d.FontSize));
    size.setListIndex(
        si >= 0 && d.FontSize == static_cast<float>(static_cast<int32_t>(d.FontSize)) ? si : 0);

    tools_.tool("TatewakuWidth")
        .setList({{"  600", 600}, {"  750", 750}, {"  900", 900}, {" 1200", 1200}});
    tools_.tool("TatewakuWidth").setListIndex(0);
    tools_.tool("TatewakuPitch")
        .setList({{" 1800", 1800}, {" 1500", 1500}, {" 1200", 1200}, {"  900", 900}});
    tools_.tool("TatewakuPitch").setListIndex(0);
    std::vector<platform::ComboEntry> lifts;
    // The unit after the number is cut off again in comboChanged, which searches for the same
    // character. Change it in both places or in neither.
    for (int n = 1; n <= 50; ++n) lifts.push_back({Right3(n) + "段", n});
    platform::ToolRef dansu = tools_.tool("TatewakuDansu");
    dansu.setList(std::move(lifts));
    // A number of lifts below 1 has no entry in the list, so the default is corrected to 10 before
    // the lookup.
    if (d.Dansu < 1) d.Dansu = 10;
    dansu.setListIndex(dansu.findItemData(d.Dansu));
    tools_.band("bandAshiba").setVisible(false);
}

// Rebuilds the boom list from lists.BoomList, so the caller must have set that list for the right
// model first. Only the box changes here: when the wanted length is missing, the first entry is
// shown while d.BoomLength keeps its value.
void ToolBar::fillBoomCombo() {
    const plan::input::InpSetteiData& d = ws_.input.InpSettei;
    std::vector<platform::ComboEntry> boom;
    for (const auto& e : lists.BoomList)
        boom.push_back({FixedText(e.Value / 1000, 2), static_cast<int32_t>(e.Value)});
    platform::ToolRef combo = tools_.tool("BoomLength");
    combo.setList(std::move(boom));
    float want = d.BoomLength;
    const plan::input::InputState& in = ws_.input;
    // While an object is being edited, the one selected machine's own boom length is shown in
    // place of the input default.
    if (in.EditObjNo > 0)
        if (const auto* mc =
                SingleSelected<document::MachineData>(ws_, document::ObjectKind::Machine))
            want = mc->BoomLength;
    // Looks for the first exact match. With lengths 10000 and 20000, a wanted 20000 gives index 1
    // and a wanted 15000 falls back to index 0; an empty list leaves -1, no selection.
    int index = -1;
    for (int i = 0; i < static_cast<int>(lists.BoomList.size()) && index < 0; ++i)
        if (lists.BoomList[i].Value == want) index = i;
    if (index < 0 && !lists.BoomList.empty()) index = 0;
    combo.setListIndex(index);
}

// Lists the models of one catalogue kind and then the booms of the model shown. `preselect` is a
// catalogue number counted from 1; if the list does not hold it the first model is taken, and an
// empty list has no selection. craneKindChosen sets ComboLoadSw around this call.
void ToolBar::fillModelCombo(int kind, int preselect) {
    const document::Catalogues& c = ws_.document().Catalogue;
    std::vector<platform::ComboEntry> models;
    const document::CatalogueKind ck = document::CatalogueKindOf(kind);
    const int n = document::Catalogue_Count(c, ck);
    for (int i = 1; i <= n; ++i) models.push_back({document::Catalogue_ModelName(c, ck, i), i});
    platform::ToolRef combo = tools_.tool("MacKisyu");
    combo.setList(std::move(models));
    const int i = combo.findItemData(preselect);
    combo.setListIndex(i >= 0 ? i : (combo.listCount() > 0 ? 0 : -1));
    // Remembers which catalogue the numbers in the list belong to. comboChanged copies this kind
    // to the defaults together with the model chosen.
    modelListKind_ = kind;
    modelListPart_.clear();
    // The boom lengths follow the model shown, as when a model is chosen in the list: a model
    // set here raises no change of the list, and the band kept the last kind's booms (a tower
    // crane placed right after its kind was chosen took the first rough-terrain boom, 12.19 m,
    // as its jib).
    const int model = combo.listIndex() >= 0 ? combo.itemData(combo.listIndex()) : 0;
    BoomListSet(lists.BoomList, c, kind, model);
    fillBoomCombo();
}

// Lists the parts of one name. The item data are the numbers in BuhinList, not the positions in
// the box: if parts 2 and 5 match, they stand at indexes 0 and 1 but carry 2 and 5. The boom list
// is left alone.
void ToolBar::fillPartModelCombo(const std::string& partKind, int preselect) {
    const document::Catalogues& c = ws_.document().Catalogue;
    std::vector<platform::ComboEntry> models;
    for (int i = 1; i <= c.BuhinNum && c.BuhinList.contains(i); ++i)
        if (c.BuhinList(i).SyuName == partKind) models.push_back({c.BuhinList(i).KisyuName, i});
    platform::ToolRef combo = tools_.tool("MacKisyu");
    combo.setList(std::move(models));
    const int i = combo.findItemData(preselect);
    combo.setListIndex(i >= 0 ? i : (combo.listCount() > 0 ? 0 : -1));
    // The same kind number that partKindChosen stores in Syubetsu, so a later choice in the model
    // list keeps the two in agreement.
    modelListKind_ = 4;
    modelListPart_ = partKind;
}

// Handles a new choice in a box in two steps: it is stored as the input default for the next
// object, then passed to the selected objects through the properties area. At the end the focus
// goes back to the plan.
void ToolBar::comboChanged(platform::ToolRef tool) {
    if (ws_.SlideShowSw) return;
    const std::string name(TrimToolName(tool.name()));
    // A box counts as visible only if its band, when it has one, is visible too. Changes of hidden
    // boxes are ignored, with the model list as the one exception.
    const bool visible = tool.visible() && (!tool.band() || tool.band().visible());
    if (!visible && name != "MacKisyu") return;
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    const bool any = !ws_.SelectObjects.empty();
    // The arguments are switches, not values: -1 marks a property to apply and 0 one to leave
    // alone. The values themselves have already been stored in the input defaults by then.
    auto mac = [&](int16_t syu, int16_t kisyu, int16_t out, int16_t boom, int16_t boomAngle,
                   int16_t jib, int16_t jibAngle, int16_t dai) {
        if (any && areas_.properties()) {
            areas_.properties()->Set_PropertyMac(syu, kisyu, out, boom, boomAngle, jib, jibAngle,
                                                 dai);
            repaint();
        }
    };
    // Here the arguments are the values themselves, and -1 stands for one that was not chosen, the
    // reverse of the switches above. LoadSw holds the change back from the selection while lists
    // are being loaded.
    auto ashiba = [&](float w, float p, int16_t n) {
        if (!ws_.LoadSw && any && areas_.properties()) {
            areas_.properties()->Set_PropertyAshiba(w, p, n);
            repaint();
        }
    };
    // The next scaffold is drawn with what the scaffold band shows (its template keeps the
    // values of the last one otherwise).
    auto scaffoldTemplate = [&](float w, float p, int16_t n) {
        if (areas_.planInput()) areas_.planInput()->scaffoldTemplate(w, p, n);
    };
    auto font = [&](int16_t nameSw, int16_t sizeSw) {
        if (any && areas_.properties()) {
            areas_.properties()->Set_PropertyFont(nameSw, sizeSw, 0, 0, 0, 0);
            repaint();
        }
    };
    const std::string& text = tool.text();
    const int index = tool.listIndex();
    const int32_t item = tool.itemData(index);
    if (name == "View_3D_AntiA") {
        *GL_AntiAlias = static_cast<uint8_t>(item);
        // Level 0 means no smoothing, so there is nothing to refresh and the button is disabled.
        tools_.tool("View_3D_AntiA_Refresh").setEnabled(item != 0);
        window_.render3DAntiAliased();
    } else if (name == "TatewakuWidth") {
        d.TatewakuWidth = geometry::Val_NumText(text);
        scaffoldTemplate(d.TatewakuWidth, -1, -1);
        ashiba(d.TatewakuWidth, -1, -1);
    } else if (name == "TatewakuPitch") {
        d.TatewakuPitch = geometry::Val_NumText(text);
        scaffoldTemplate(-1, d.TatewakuPitch, -1);
        ashiba(-1, d.TatewakuPitch, -1);
    } else if (name == "TatewakuDansu") {
        // Only the part before the unit is read, so " 10段" is parsed as " 10".
        d.Dansu = static_cast<int16_t>(geometry::Val_NumText(text.substr(0, text.find("段"))));
        scaffoldTemplate(-1, -1, d.Dansu);
        ashiba(-1, -1, d.Dansu);
    } else if (name == "MacSyubetsu") {
        // The two kind boxes return here because their handlers move the focus themselves, and
        // craneKindChosen does so only when the choice was accepted.
        craneKindChosen(tool);
        return;
    } else if (name == "MacSyubetsu2") {
        partKindChosen(tool);
        return;
    } else if (name == "MacKisyu") {
        d.Kisyu = static_cast<int16_t>(item);
        // The model is an index into the catalogue the list was filled from: the kind goes
        // with it, or a machine would get a model number of another kind's catalogue.
        if (modelListKind_ != 0) d.Syubetsu = static_cast<uint8_t>(modelListKind_);
        ComboLoadSw = -1;
        // Needs Syubetsu and Kisyu as just set above, since the two together pick the boom list.
        // The refill runs under ComboLoadSw so that it does not write a boom length to the
        // selected machines.
        BoomListSet(lists.BoomList, ws_.document().Catalogue, d.Syubetsu, d.Kisyu);
        fillBoomCombo();
        ComboLoadSw = 0;
        mac(-1, -1, 0, 0, 0, 0, 0, 0);
    } else if (name == "BoomLength" || name == "OutLiger" || name == "JibuLength") {
        // The box shows thousandths of the stored unit, so "12.19" stands for a length of about
        // 12190.
        const float v = geometry::Val_NumText(text) * 1000;
        if (name == "BoomLength") d.BoomLength = v;
        if (name == "OutLiger") d.Out = v;
        if (name == "JibuLength") d.JibuLength = v;
        // The default above is stored even while lists are loading; only the selected objects are
        // spared.
        if (!ComboLoadSw)
            mac(0, 0, name == "OutLiger" ? -1 : 0, name == "BoomLength" ? -1 : 0, 0,
                name == "JibuLength" ? -1 : 0, 0, 0);
    } else if (name == "BoomAngle" || name == "JibuAngle") {
        const float v = geometry::Val_NumText(text);
        if (name == "BoomAngle") d.BoomAngle = v;
        if (name == "JibuAngle") d.JibuAngle = v;
        if (!ComboLoadSw)
            mac(0, 0, 0, 0, name == "BoomAngle" ? -1 : 0, 0, name == "JibuAngle" ? -1 : 0, 0);
    } else if (name == "textFont") {
        d.FontName = text;
        font(-1, 0);
    } else if (name == "textSize") {
        d.FontSize = geometry::Val_NumText(text);
        // The size is already stored, so editDone must not read it from the text a second time.
        textSizeEdited_ = false;
        font(0, 2);
    } else if (name == "View_CraneBase") {
        d.TcDai = static_cast<int16_t>(item);
        // The summary is taken afresh because the selection may have changed since the last one;
        // without McTCSw in it only the default is changed.
        summary = plan::SelectObjExists(ws_);
        if (summary.McTCSw && !ComboLoadSw) mac(0, 0, 0, 0, 0, 0, 0, -1);
    } else {
        // An unknown box changes nothing and leaves the focus where it is.
        return;
    }
    window_.focusPlan();
}

// Switches the machine input to another crane kind: stores the kind, refills the model list, takes
// over the model shown and, outside "Mark" mode, starts the machine tool. What happens to a
// selected machine depends on its kind and the mode.
void ToolBar::craneKindChosen(platform::ToolRef tool) {
    const int index = tool.listIndex();
    if (index < 0 || ComboLoadSw) return;
    static constexpr int kKinds[3] = {3, 2, 1};
    if (index > 2) return;
    const int kind = kKinds[index];
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    int preselect = d.Kisyu;
    if (const auto* mc =
            SingleSelected<document::MachineData>(ws_, document::ObjectKind::Machine)) {
        if (mc->Syubetsu == kind) {
            preselect = mc->Kisyu;
        } else if (ws_.input.SetMode == "Mark") {
            // In "Mark" mode a placed machine keeps its kind, so the box is set back to it: kind 1
            // is index 2, kind 2 is index 1 and kind 3 is index 0. The switch stops this reset
            // from coming back in as a new choice.
            ComboLoadSw = -1;
            const int back = mc->Syubetsu == 1 ? 2 : mc->Syubetsu == 2 ? 1 : 0;
            tools_.tool("MacSyubetsu").setListIndex(back);
            ComboLoadSw = 0;
            return;
        } else {
            // Cleared before the lists are filled, so that fillBoomCombo does not pick up the boom
            // length of the old machine.
            plan::SelectClear(ws_);
            repaint();
        }
    }
    d.Syubetsu = static_cast<uint8_t>(kind);
    ComboLoadSw = -1;
    fillModelCombo(kind, preselect);
    // The next crane is of the model the list shows (the first when the last model chosen is
    // not one of this kind), not a model number of the last kind's catalogue.
    platform::ToolRef models = tools_.tool("MacKisyu");
    if (models.listIndex() >= 0)
        d.Kisyu = static_cast<int16_t>(models.itemData(models.listIndex()));
    ComboLoadSw = 0;
    if (ws_.input.SetMode != "Mark" && areas_.planInput())
        areas_.planInput()->enterInputTool("SetMode_Machine");
    window_.focusPlan();
}

// The counterpart of craneKindChosen for parts. The chosen text is the part name to list, and
// outside "Mark" mode the part tool is started.
void ToolBar::partKindChosen(platform::ToolRef tool) {
    if (tool.listIndex() < 0) return;
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    d.Syubetsu = 4;
    ComboLoadSw = -1;
    ws_.LoadSw = -1;
    // Part numbers start at 1, so a preselect of 0 finds no entry.
    fillPartModelCombo(tool.text(), 0);  // its first entry
    ComboLoadSw = 0;
    ws_.LoadSw = 0;
    if (ws_.input.SetMode != "Mark" && areas_.planInput())
        areas_.planInput()->enterInputTool("SetMode_Buhin");
    Set_ActbarTools();
    window_.focusPlan();
}

// Brings the checks and enabled states of a pop-up band up to date from the selection and the
// input defaults. The colour and pattern bands also depend on CurColorTool, which dropDownOpened
// must have set by then.
void ToolBar::bandOpening(platform::BandRef band) {
    if (ws_.SlideShowSw) return;
    const std::string& name = band.name();
    const plan::input::InpSetteiData& d = ws_.input.InpSettei;
    if (name == "Popup_Groupe") {
        // All three start enabled because the tests below only disable; otherwise a state from the
        // last opening would remain.
        for (const char* t : {"Groupe_Set", "Groupe_Reset", "Groupe_Off"})
            band.tool(t).setEnabled(true);
        plan::GroupeSetState st;
        if (plan::GroupeSet_OK(ws_, st) == -1) {
            if (st.SetGno_Num() < 1) band.tool("Groupe_Reset").setEnabled(false);
            if (st.Sinkiflg != -1) band.tool("Groupe_Set").setEnabled(false);
        } else {
            band.tool("Groupe_Reset").setEnabled(false);
            band.tool("Groupe_Set").setEnabled(false);
        }
        // Ungrouping has its own flag and is tested whether or not a group can be set.
        if (st.Kaijoflg != -1) band.tool("Groupe_Off").setEnabled(false);
    } else if (name == "bandPenWidthTable") {
        summary = plan::SelectObjExists(ws_);
        if (summary.OnlySw == -1) return;
        const bool lineTool = ws_.input.SetMode == "Line" || ws_.input.SetMode == "Lines";
        // Lines, and the line tools before anything is drawn, use LineWidth; other objects use
        // PenWidth.
        const float w =
            summary.LineSw || summary.MulchLineSw || lineTool ? d.LineWidth : d.PenWidth;
        bool any = false;
        for (int i = 1; i <= 5; ++i) {
            const bool on = w == PresetValue(lists.LineWidthList, i);
            band.tool("PenWidth" + std::to_string(i)).setChecked(on);
            any = any || on;
        }
        platform::ToolRef other = band.tool("PenWidth99");
        // When a preset matches, the free width entry is unchecked and stays visible only for the
        // line tools. When none matches it is shown with its caption renewed.
        if (any) {
            other.setChecked(false);
            other.setVisible(lineTool);
        } else {
            other.setVisible(true);
            Set_PenWidth99Caption(d.LineWidth);
        }
    } else if (name == "bandPatternTable" || name == "BandPatternToukado") {
        // -1 means there is no pattern to show, and the band then keeps its checks. One selected
        // object starts from 0, so a kind without a pattern on this band checks Pattern0.
        int style = -1;
        if (name == "bandPatternTable" && CurColorTool == "FillStyle") {
            style = d.PaintStyle;
        } else if (ws_.SelectObjects.size() == 1) {
            style = 0;
            if (const auto* z =
                    SingleSelected<document::ZukeiData>(ws_, document::ObjectKind::Zukei))
                style = name == "bandPatternTable" ? z->PaintStyle : 0;
            if (const auto* m =
                    SingleSelected<document::MachineData>(ws_, document::ObjectKind::Machine))
                style = name == "bandPatternTable" ? m->PaintStyle : 0;
            if (const auto* k =
                    SingleSelected<document::KarikakoiData>(ws_, document::ObjectKind::Karikakoi))
                style = name == "bandPatternTable" ? 0 : (k->PaintStyle == 1 ? 0 : k->PaintStyle);
        }
        if (style < 0) return;
        for (int i = 0; i <= 7; ++i)
            band.tool("Pattern" + std::to_string(i)).setChecked(i == style);
    } else if (name == "bandColorTable") {
        const std::string& t = CurColorTool;
        int32_t b = 0;
        // The first three names show the input defaults; the names tested further down, with "Set"
        // in front, show the colour of the one selected object.
        if (t == "FontColor")
            b = d.FontCr;
        else if (t == "ForeColor")
            b = d.LineCr;
        else if (t == "FillColor")
            b = d.PaintCr;
        else if (ws_.SelectObjects.size() == 1) {
            if (const auto* z =
                    SingleSelected<document::ZukeiData>(ws_, document::ObjectKind::Zukei)) {
                const bool text = z->Syu == document::ZukeiData::SyuText ||
                                  z->Syu == document::ZukeiData::SyuText2;
                if (text)
                    b = t == "SetFontColor" ? z->FontCr : z->TextWakuCr;  // its frame colour
                else if (t == "SetForeColor")
                    b = z->LineCr;
                else if (t == "SetFillColor")
                    b = z->PaintCr;
            } else if (const auto* m = SingleSelected<document::MachineData>(
                           ws_, document::ObjectKind::Machine)) {
                if (t == "SetForeColor")
                    b = m->LineCr;
                else if (t == "SetFillColor")
                    b = m->PaintCr;
            } else if (t == "SetForeColor") {
                // At most one of these three lookups succeeds, since each one tests the kind of
                // the same single object.
                if (const auto* a =
                        SingleSelected<document::AshibaData>(ws_, document::ObjectKind::Ashiba))
                    b = a->LineCr;
                if (const auto* k = SingleSelected<document::KarikakoiData>(
                        ws_, document::ObjectKind::Karikakoi))
                    b = k->LineCr;
                if (const auto* g =
                        SingleSelected<document::GateData>(ws_, document::ObjectKind::Gate))
                    b = g->LineCr;
            }
        }
        // Each entry is compared by colour, so two entries with the same colour would both be
        // checked.
        for (int k = 1; k <= 40; ++k) {
            const std::string n = PaletteToolName(k);
            band.tool(n).setChecked(Get_ColorTable(n) == b);
        }
        band.tool("Color99").setChecked(Get_ColorTable("Color99") == b);
    }
}

// Several buttons share one colour or pattern band, so the button that opened it is remembered for
// bandOpening. Other tools leave the last name in place.
void ToolBar::dropDownOpened(platform::ToolRef tool) {
    if (ws_.SlideShowSw) return;
    const std::string& n = tool.name();
    for (const char* t : {"FontColor", "SetFontColor", "ForeColor", "FillColor", "FillStyle",
                          "SetForeColor", "SetFillColor", "SetPenWidth", "SetPattern"})
        if (n == t) CurColorTool = n;
}

void ToolBar::editBegin(platform::ToolRef tool) {
    if (ws_.SlideShowSw || tool.kind() != platform::ToolKind::EditBox) return;
    // Kept so that editDone can put it back when the new text is not a number.
    EditToolOldText = tool.text();
    // Entering the angle box when it already holds a number or other text selects rounding by
    // angle, before anything is typed.
    if (tool.name() == "RoundAngle" && TextNumber(tool.text()).has_value())
        setRoundAngleMode();
    else if (tool.name() == "RoundAngle" && tool.text().find_first_not_of(' ') != std::string::npos)
        setRoundAngleMode();
}

void ToolBar::editTextChanged(platform::ToolRef tool) {
    if (ws_.SlideShowSw) return;
    // Tells editDone that the size was typed and not chosen from the list.
    if (tool.name() == "textSize") textSizeEdited_ = true;
    // Typing an angle switches the rounding to it at the first keystroke.
    if (tool.name() == "RoundAngle" && tool.text().find_first_not_of(' ') != std::string::npos)
        setRoundAngleMode();
}

// Ends an edit. The font boxes apply to the selection, while the number boxes are first checked:
// text that is no number is replaced by the text saved in editBegin, and a valid number is
// rewritten in its standard format.
void ToolBar::editDone(platform::ToolRef tool) {
    if (ws_.SlideShowSw) return;
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    const std::string& name = tool.name();
    const bool any = !ws_.SelectObjects.empty();
    if (name == "textFont") {
        if (any && areas_.properties()) areas_.properties()->Set_PropertyFont(-1, 0, 0, 0, 0, 0);
    } else if (name == "textSize") {
        if (textSizeEdited_) d.FontSize = geometry::Val_NumText(tool.text());
        if (any && areas_.properties()) areas_.properties()->Set_PropertyFont(0, 2, 0, 0, 0, 0);
    } else if (name == "Text_SizeX" || name == "Text_SizeY" || name == "UpLevel" ||
               name == "DownLevel" || name == "RoundAngle" || name == "PanelWidth" ||
               name == "Height") {
        const auto v = TextNumber(tool.text());
        if (!v) {
            tool.setText(EditToolOldText);
        } else if (name == "Text_SizeX" || name == "Text_SizeY") {
            tool.setText(FixedText(*v, 2));
            // Zero or a negative size stays in the box but is not applied. The undo state is saved
            // before the size is set, so it holds the old size.
            if (*v > 0) {
                undoSave("Zukei_9");
                const bool x = name == "Text_SizeX";
                const float s = static_cast<float>(*v);
                if (areas_.properties())
                    areas_.properties()->Tool_SizeSet(x ? s : -9999, x ? -9999 : s);
                repaint();
            }
        } else {
            tool.setText(document::Format_Num1(*v));
            // Of the boxes in this branch only the angle is stored here; levels, panel width and
            // height are just reformatted.
            if (name == "RoundAngle") {
                d.MarumeKakudo = static_cast<float>(*v);
                setRoundAngleMode();
            }
        }
    }
    textSizeEdited_ = false;
}

void ToolBar::ActBar1_TabKey(int key) {
    // Key 9 is Tab, which leaves the tool bar for the plan.
    if (ws_.SlideShowSw || key != 9) return;
    window_.focusPlan();
}

void ToolBar::toolClicked(const std::string& name, platform::ToolRef) {
    if (commands_) commands_->ActBar1_ToolClick(name);
}

}  // namespace plenova::shell
