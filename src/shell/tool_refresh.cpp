// The tool state refresh: caption, visibility by the elevation mode and the view, enables by
// pages, backgrounds, undo counters and the changed flag, the selection summary and the
// context bands (colour, size, text, arrows, scaffold, billboard, machine).

#include <cmath>
#include <initializer_list>

#include "document/page_mapping.h"
#include "plan/page_objects.h"
#include "plan/undo_steps.h"
#include "shell/pages.h"
#include "shell/tool_bar.h"

namespace plenova::shell {

namespace {

// The length is tested first because the subtraction is unsigned and would wrap for a short
// string.
bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool OneOf(const std::string& v, std::initializer_list<std::string_view> list) {
    for (auto s : list)
        if (v == s) return true;
    return false;
}

// The anti-aliasing combo's entry for a sample count.
int AntiAliasEntry(int samples) {
    // Counts between the usual ones still find an entry: 1 to 3 give entry 1, 4 to 6 entry 2, and
    // 7 or more entry 3.
    if (samples <= 0) return 0;
    if (samples <= 3) return 1;
    if (samples <= 6) return 2;
    return 3;
}

// The coordinates are widened before the subtraction, so the difference is not rounded to float.
double Dist(float x1, float y1, float x2, float y2) {
    return std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
}

// Merges a measured value into the running one: the first gives it, a different one makes it
// mixed. `same` compares two values.
template <class Same>
void Merge(bool& first, double& value, double v, Same same) {
    // Mixed is final: after 3, 4, 3 the value stays kMixedSize. Each value is compared with the
    // first one, not with its neighbour. The function does not clear `first`; the caller must do
    // so after the first merge, or every value would replace the one before.
    if (first) {
        value = v;
    } else if (value != kMixedSize && !same(value, v)) {
        value = kMixedSize;
    }
}

}  // namespace

// Mixed sizes give an empty box. Other values are rounded half up to two decimals before
// formatting, so 2.346 becomes 2.35.
std::string SizeBandText(double v) {
    if (v == kMixedSize) return "";
    const double r = std::floor(v * 100 + 0.5) / 100;
    return document::Format_Num(r, "#0.00");
}

ToolBar::ToolBar(plan::Workspace& ws, platform::ToolModel& tools, document::UndoHistory& undo,
                 platform::Ui& ui, ShellWindow& window, const ShellAreas& areas)
    : CurColorTool(ws.input.ColorTarget),
      ws_(ws),
      tools_(tools),
      undo_(undo),
      ui_(ui),
      window_(window),
      areas_(areas) {}

// The flag is raised before the window is asked to repaint, so that a paint running at once
// already finds it set.
void ToolBar::repaint() {
    ws_.RefreshFlg = -1;
    window_.repaint();
}

void ToolBar::undoSave(const std::string& keyword) {
    plan::UndoData_Save(ws_, undo_, {keyword});
}

// Brings the whole tool bar in line with the document, the mode and the selection. It first sets
// what the plan and 3D views have in common, then takes one of two paths: the 3D view swaps the
// bands and returns, any other view goes on to refreshPlanView. Both paths ask for one layout at
// the end, after the visibility changes, and then clear ActbarBusy and LoadSw.
void ToolBar::Set_ActbarTools() {
    // A call that arrives while a refresh is running is dropped, not queued. Every way out below
    // must therefore set ActbarBusy back to 0, or all later refreshes would stop here.
    if (ActbarBusy) return;
    ActbarBusy = -1;
    ++refreshCount;
    // Fetched before the context bands are refreshed: a floating band without a remembered place
    // takes windowLeft + 150 and cursorY - 50.
    window_.placementOrigin(windowLeft, cursorY);
    const document::Document& doc = ws_.document();
    // True outside the elevation mode. Most pairs of visibility and caption below turn on it.
    const bool NR = ws_.RitsumenMode == 0;

    std::string caption = AppTitle;
    if (!doc.DocFilePath.empty()) caption += "(" + doc.DocFilePath + ")";
    window_.setCaption(caption);

    for (const char* t : {"SetMode_Pen",
                          "SetMode_Eraser",
                          "SetMode_Machine",
                          "SetMode_Karikakoi",
                          "SetMode_Ashiba",
                          "SetMode_Gate",
                          "SetMode_Buhin",
                          "SetMode_Ritsumen",
                          "SetMode_BillBord",
                          "SetMode_Step",
                          "End",
                          "mnuPage",
                          "Load",
                          "ListLevel",
                          "ListObjProp",
                          "ListLevelView",
                          "PitchCopy_V_Level",
                          "View_Settei",
                          "SlideShow",
                          "SlideShow_Start",
                          "SlideShow_Stop",
                          "ModelView",
                          "WalkthroughView"})
        tools_.tool(t).setVisible(NR);
    // The recent documents stay as their list shows them; the elevation mode hides them all.
    if (!NR)
        for (int i = 1; i <= 10; ++i)
            tools_.tool((i < 10 ? "Data0" : "Data") + std::to_string(i)).setVisible(false);
    tools_.band("mnuPage").setVisible(NR);
    tools_.band("mnuFile").setVisible(true);
    tools_.tool("mnuFile").setVisible(true);
    tools_.tool("ResetScaleWaku").setVisible(true);
    for (const char* b : {"bandGate_Old", "bandKarikakoi_Old"}) tools_.band(b).setVisible(false);

    // The page is checked first because curPage() is read only when there is one; a document
    // without a current page counts as having no background.
    const bool hasPage = doc.hasPage(doc.CurPageNo);
    const bool background = hasPage && HasBackground(doc.curPage());
    tools_.tool("SetMode_HaikeiSet").setEnabled(background);

    // Captions of the elevation mode.
    bool marker = hasPage && doc.curPage().RtCount > 0;
    platform::ToolRef rv = tools_.tool("SetRitsumenView");
    rv.setVisible(NR);
    // The enabled state is left alone in the elevation mode, where the tool is hidden anyway.
    if (NR) rv.setEnabled(marker);
    tools_.tool("SetRitsumenViewClose").setVisible(!NR);
    // The layout keeps this tool in the master list only: set it there.
    platform::ToolRef lines = tools_.tool("SetLevelLines");
    lines.setCaption(NR ? "3D 折れ線ポイントレベル一括設定(&Z)"
                        : "3D 折れ線ポイント水平位置一括設定(&Z)");
    lines.setDescription(NR ? "折れ線ポイントの高さレベルを一括設定します｡"
                            : "折れ線ポイントの水平位置を一括設定します｡");
    // These captions are set through the band, on its own copy of the tool, and not on the master
    // entry.
    tools_.band("PopupPage")
        .tool("PageName")
        .setCaption(NR ? "ページ名の変更(&N)..." : "立面図名称・レベルの変更(&N)...");
    for (const char* b : {"mnuHaikei", "bandFile"})
        tools_.band(b).tool("ShowHaikeiSw").setCaption(NR ? "GL面(背景)表示" : "背景表示");
    tools_.band("bandFile")
        .tool("3D")
        .setCaption(NR ? "3D画面を表示。" : "3D画面(立面部分)を表示。");

    // Outside this mode the page tools keep the enabled state they had last.
    if (NR) {
        const document::Catalogues& c = doc.Catalogue;
        tools_.tool("SetMode_Buhin").setEnabled(c.BuhinNum > 0);
        // All three crane lists must hold something; one empty list disables the machine mode.
        tools_.tool("SetMode_Machine")
            .setEnabled(c.TCraneNum > 0 && c.KCraneNum > 0 && c.RCraneNum > 0);
        const bool several = doc.DocPageCount >= 2;
        for (const char* t : {"PageDelete", "PageSelect", "PageNo"})
            tools_.tool(t).setEnabled(several);
        // With three pages, page 1 enables only the next-page tool, page 2 both, and page 3 only
        // the previous-page tool. A single page disables both.
        tools_.tool("PageBefore").setEnabled(several && doc.CurPageNo > 1);
        tools_.tool("PageNext").setEnabled(several && doc.CurPageNo != doc.DocPageCount);
    }
    // Looks for a background on any page except the current one. Page numbers start at 1, and a
    // number without a stored page is passed over.
    bool otherBackground = false;
    for (int p = 1; p <= doc.DocPageCount; ++p)
        if (p != doc.CurPageNo && doc.DocPages.contains(p) && HasBackground(doc.DocPages(p)))
            otherBackground = true;
    tools_.tool("InportGazouPage").setEnabled(otherBackground);
    tools_.tool("GazouDelete").setEnabled(background);

    // This path returns before refreshPlanView, so the selection summary and the sizes keep their
    // last plan values while the 3D view is shown.
    if (ws_.ViewMode == plan::ViewMode3D) {
        const int16_t walk = window_.walkMode();
        platform::BandRef b3 = tools_.band("Band3D");
        b3.tool("ModelView").setChecked(walk == 0);
        b3.tool("WalkthroughView").setChecked(walk == 1);
        // LoadSw stays at -1 while list entries are set from code and goes back to 0 before the
        // return.
        ws_.LoadSw = -1;
        // A count of 4 selects entry 2. The refresh tool beside it is enabled only when the count
        // is not 0.
        tools_.tool("View_3D_AntiA").setListIndex(AntiAliasEntry(*GL_AntiAlias));
        tools_.tool("View_3D_AntiA_Refresh").setEnabled(*GL_AntiAlias != 0);
        for (const char* b : {"mainMenu", "bandFile", "bandEraser", "bandMode", "bandRound",
                              "bandColor", "bandLevel", "bandMac", "bandText", "bandAshiba",
                              "bandArrowSize", "bandSize", "BandBillBoard"})
            tools_.band(b).setVisible(false);
        tools_.band("BandPrint").setVisible(true);
        b3.setVisible(true);
        // Exactly one of the two ways back is shown, according to the mode the 3D view belongs to.
        b3.tool("2D").setVisible(NR);
        b3.tool("2DRitsumen").setVisible(!NR);
        tools_.tool("3D").setVisible(false);
        tools_.band("bandClipping").setVisible(true);  // the version is above 3.1
        tools_.requestLayout();
        ActbarBusy = 0;
        ws_.LoadSw = 0;
        return;
    }
    // The layout is requested after this call because it still shows and hides bands.
    refreshPlanView();
    tools_.requestLayout();
    ActbarBusy = 0;
    // Needed on this path too: refreshMachineBand raises LoadSw when its band is shown and leaves
    // it raised.
    ws_.LoadSw = 0;
}

// Sets up the bands of the plan and elevation views. The selection summary is taken before any
// context band is handled, since the size, billboard and machine refreshes read it from the
// member. Each context band then shows for its drawing mode or for a matching selection.
void ToolBar::refreshPlanView() {
    const document::Document& doc = ws_.document();
    const bool NR = ws_.RitsumenMode == 0;
    const std::string& mode = ws_.input.SetMode;
    for (const char* b : {"mainMenu", "bandFile", "bandMode", "bandRound", "bandColor"})
        tools_.band(b).setVisible(true);
    for (const char* b : {"BandPrint", "Band3D", "bandClipping"}) tools_.band(b).setVisible(false);

    plan::Set_EditToolsEnabled(ws_, tools_);
    const bool changed = doc.DocModified != 0;
    tools_.band("mnuFile").tool("Save").setEnabled(changed);
    tools_.band("BandPrint").tool("Save3D").setEnabled(changed);
    // The history is asked for the mode in use, so the two tools follow the elevation mode's steps
    // while it is on.
    tools_.tool("Undo").setEnabled(undo_.canUndo(!NR));
    tools_.tool("Redo").setEnabled(undo_.canRedo(!NR));
    tools_.tool("3D").setVisible(View3DUseSw != 0);

    summary = plan::SelectObjExists(ws_);
    const plan::SelectSummary& s = summary;
    // Wanted by the bands that describe one selected kind: they appear for a selection only in
    // "Mark" mode, while the fill, pen width and size tests below use the summary without it.
    const bool single = s.OnlySw != 0 && mode == "Mark";

    platform::BandRef color = tools_.band("bandColor");
    color.setDockRow(0);
    // The "Crane" ending takes in "T_Crane", "K_Crane" and "R_Crane". Freehand "Pen" is absent
    // because it has a width but no fill.
    const bool fill =
        OneOf(mode, {"Line", "Lines", "Machine", "Step", "Box", "Circle", "BillBord", "Polygon"}) ||
        EndsWith(mode, "Crane") || s.MulchLineSw || s.LineSw || s.BoxCircleSw || s.BillSw ||
        s.McTCSw || s.McKCSw || s.McRCSw || s.McSw || s.StepSw;
    tools_.tool("FillStyle").setVisible(fill);
    tools_.tool("FillColor").setVisible(fill);
    // Narrower than the fill test: machines, steps and billboards have a fill but no pen width,
    // while "Pen" is added.
    tools_.tool("PenWidth")
        .setVisible(OneOf(mode, {"Line", "Lines", "Box", "Circle", "Polygon", "Pen"}) || s.PenSw ||
                    s.LineSw || s.BoxCircleSw || s.MulchLineSw);

    platform::BandRef size = tools_.band("bandSize");
    size.setDockRow(3);
    // The values are measured only when the band shows.
    const bool showSize = s.LineSw || s.BoxSw || s.CircleSw || s.RitsumenSw;
    size.setVisible(showSize);
    if (showSize) refreshSizeBand();

    tools_.band("bandRound").setDockRow(0);
    window_.levelCaption();
    tools_.band("bandLevel_Old").setVisible(false);

    refreshBillboardBand(single && NR);
    refreshMachineBand(single && NR);
    // refreshMachineBand does not look at the elevation mode itself, so a "Machine" or crane mode
    // could have shown its band; it is hidden again here.
    if (!NR) {
        tools_.band("BandBillBoard").setVisible(false);
        tools_.band("bandMac").setVisible(false);
    }

    platform::BandRef text = tools_.band("bandText");
    text.setDockRow(1);
    text.setVisible(mode == "Text" || (single && s.TextSw));

    platform::BandRef ashiba = tools_.band("bandAshiba");
    const bool showAshiba = NR && (mode == "Ashiba" || (single && s.AshibaSw));
    ashiba.setDockRow(2);
    ashiba.setVisible(showAshiba);
    if (showAshiba) {
        // Where the user left the floating band is where it shows again.
        if (ashiba.left() >= 1 || ashiba.top() >= 1) {
            AshibaBandLeft = ashiba.left();
            AshibaBandTop = ashiba.top();
        }
        // A coordinate below 1 counts as not set, and each is replaced separately. With windowLeft
        // at 200 the band opens at 350.
        if (AshibaBandLeft < 1) AshibaBandLeft = windowLeft + 150;
        if (AshibaBandTop < 1) AshibaBandTop = cursorY - 50;
        ashiba.setPosition(AshibaBandLeft, AshibaBandTop);
    }
    // Needs exactly one selected object, whatever the drawing mode.
    tools_.tool("SetAshibaEL").setEnabled(ws_.SelectObjects.size() == 1 && s.AshibaSw);
    tools_.band("bandEraser").setVisible(NR && mode == "Eraser");
    platform::BandRef arrows = tools_.band("bandArrowSize");
    arrows.setDockRow(2);
    arrows.setVisible(mode == "Line" || (single && s.LineSw));
    if (!NR) tools_.tool("mnuEditM").setVisible(true);
}

// Measures the selected objects and shows the size they share. With a box or circle in the
// selection it gives two sides, Dx and Dy; otherwise it gives one length, kept in Dx, for lines
// and elevation marks. Merge reduces the measurements to one common value or to mixed.
void ToolBar::refreshSizeBand() {
    const document::Document& doc = ws_.document();
    // Without a current page the band keeps the texts it had.
    if (!doc.hasPage(doc.CurPageNo)) return;
    const document::PageData& page = doc.curPage();
    sizes = SizeBandValues{};
    sizes.boxes = summary.BoxCircleSw != 0;
    bool firstX = true, firstY = true;
    // Box and circle sizes are compared by their whole part, with 0.005 of tolerance: 2.3 and 2.7
    // count as the same, and 2.996 counts as 3. The value shown is that of the first object.
    auto sameWhole = [](double a, double b) {
        return std::floor(a + 0.005) == std::floor(b + 0.005);
    };
    auto same = [](double a, double b) { return a == b; };
    // Lengths are rounded before they are compared exactly; otherwise two lines both shown as 2.35
    // could count as mixed.
    auto round2 = [](double v) { return std::floor((v + 0.005) * 100) / 100; };
    for (const plan::SelectEntry& e : ws_.SelectObjects) {
        // A selected entry that is no longer in the drawing order is passed over.
        const auto* item = plan::DrawOrderEntry(page, e.ObjNo);
        if (!item) continue;
        if (e.Kind == document::ObjectKind::Zukei) {
            const auto* z = plan::ListItem(page.Zu, page.ZuCount, item->No);
            // Hidden shapes do not count towards the common size.
            if (!z || z->ShowFlg == 0) continue;
            // Checks the point count and both arrays; it must pass before `d` reads a point.
            auto has = [z](int i) {
                return i <= z->PointNum && z->X.contains(i) && z->Y.contains(i);
            };
            auto d = [z](int a, int b) { return Dist(z->X(a), z->Y(a), z->X(b), z->Y(b)); };
            if (sizes.boxes) {
                if (z->Syu == document::ZukeiData::SyuBillboard) continue;
                double dx = 0, dy = 0;
                if (z->Syu == document::ZukeiData::SyuBox ||
                    z->Syu == document::ZukeiData::SyuStairs) {
                    if (!has(3)) continue;
                    // Points 1, 2 and 3 are neighbouring corners, so the two distances are
                    // adjoining sides and stay right for a turned box.
                    dx = d(1, 2);
                    dy = d(2, 3);
                } else {
                    if (!has(55)) continue;
                    // Here the sizes come from two pairs of points, each 36 apart, so the shape
                    // needs at least 55 points.
                    dx = d(1, 37);
                    dy = d(19, 55);
                }
                Merge(firstX, sizes.Dx, dx, sameWhole);
                Merge(firstY, sizes.Dy, dy, sameWhole);
                // Cleared only after a shape has been measured; the skipped ones above must not
                // use up the first place.
                firstX = firstY = false;
            } else {
                // Only the first two points are measured, even when the shape has more.
                if (!has(2)) continue;
                Merge(firstX, sizes.Dx, round2(d(1, 2)), same);
                firstX = false;
            }
        } else if (e.Kind == document::ObjectKind::Ritsumen && !sizes.boxes) {
            const auto* r = plan::ListItem(page.Rt, page.RtCount, item->No);
            if (!r) continue;
            Merge(firstX, sizes.Dx, round2(Dist(r->X1, r->Y1, r->X2, r->Y2)), same);
            firstX = false;
        }
    }
    tools_.tool("Label_SizeXDai").setCaption(sizes.boxes ? "サイズ Dx:" : "長さ:");
    // The second size has no meaning for a length, so its label, box and arrows go together.
    for (const char* t : {"Label_SizeYDai", "Text_SizeY", "Label_SizeY", "SizeY_1", "SizeY_2"})
        tools_.tool(t).setVisible(sizes.boxes);
    tools_.tool("Text_SizeX").setText(SizeBandText(sizes.Dx));
    tools_.tool("Text_SizeY").setText(SizeBandText(sizes.Dy));
    // Comes last, when `sizes` is complete, and only if there is a plan input to take the call.
    if (sizes.boxes && areas_.planInput()) areas_.planInput()->sizeGuides();
}

// Shows the billboard band for its drawing mode or for a selected billboard. In the second case
// the selected billboard's picture and texture style replace the current input settings, so they
// carry over to what is drawn next from those settings.
void ToolBar::refreshBillboardBand(bool single) {
    platform::BandRef band = tools_.band("BandBillBoard");
    const bool show =
        ws_.RitsumenMode == 0 && (ws_.input.SetMode == "BillBord" || (single && summary.BillSw));
    // The return comes before the position is read, so a hidden band keeps its remembered place.
    band.setVisible(show);
    if (!show) return;
    // Where the user left the floating band is where it shows again.
    if (band.left() >= 1 || band.top() >= 1) {
        BillBandLeft = band.left();
        BillBandTop = band.top();
    }
    if (BillBandLeft < 1) BillBandLeft = windowLeft + 150;
    if (BillBandTop < 1) BillBandTop = cursorY - 50;
    band.setPosition(BillBandLeft, BillBandTop);
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    if (single && summary.BillSw) {
        const document::Document& doc = ws_.document();
        const document::PageData& page = doc.curPage();
        for (const plan::SelectEntry& e : ws_.SelectObjects) {
            const auto* item = plan::DrawOrderEntry(page, e.ObjNo);
            const auto* z = item && e.Kind == document::ObjectKind::Zukei
                                ? plan::ListItem(page.Zu, page.ZuCount, item->No)
                                : nullptr;
            // The first billboard found decides; later ones in the selection are not looked at.
            if (!z || z->Syu != document::ZukeiData::SyuBillboard) continue;
            d.GazouNo = z->GazouNo;
            d.TextureStyle = z->TextureStyle;
            break;
        }
    }
    // Must follow the loop, which may have changed the picture number in the settings.
    Draw_BillGazou();
}

// Shows the machine band and the rows that fit the machine kind: a crane row, or a row for other
// machines and parts, and then the boxes special to one crane kind. With a machine selected, the
// lists are set to its values; while drawing, a choice already made is kept and only empty lists
// get a first entry.
void ToolBar::refreshMachineBand(bool single) {
    platform::BandRef band = tools_.band("bandMac");
    const std::string& mode = ws_.input.SetMode;
    const plan::SelectSummary& s = summary;
    const bool cranes = s.McTCSw || s.McKCSw || s.McRCSw;
    const bool show =
        EndsWith(mode, "Crane") || mode == "Machine" || (single && (cranes || s.McSw));
    band.setVisible(show);
    if (!show) return;
    // Where the user left the floating band is where it shows again.
    if (band.left() >= 1 || band.top() >= 1) {
        MachineBandLeft = band.left();
        MachineBandTop = band.top();
    }
    if (MachineBandLeft < 1) MachineBandLeft = windowLeft + 150;
    if (MachineBandTop < 1) MachineBandTop = cursorY - 50;
    band.setPosition(MachineBandLeft, MachineBandTop);

    // The first selected machine, for a single kind.
    const document::MachineData* mc = nullptr;
    // While drawing, `mc` stays null, and the steps below fall back on the lists and the input
    // settings.
    if (single) {
        const document::PageData& page = ws_.document().curPage();
        for (const plan::SelectEntry& e : ws_.SelectObjects) {
            const auto* item = plan::DrawOrderEntry(page, e.ObjNo);
            if (!item || e.Kind != document::ObjectKind::Machine) continue;
            mc = plan::ListItem(page.Mc, page.McCount, item->No);
            if (mc) break;
        }
    }
    // Raised for the rest of this method and not lowered here; Set_ActbarTools clears it when the
    // refresh ends.
    ws_.LoadSw = -1;
    // Selects the entry that carries the value. If none does, the list keeps its entry, or goes to
    // the first one when the caller asks for that and the list is not empty.
    auto setByData = [this](const char* tool, int32_t value, bool firstWhenMissing) {
        platform::ToolRef t = tools_.tool(tool);
        int i = t.findItemData(value);
        if (i < 0 && firstWhenMissing && t.listCount() > 0) i = 0;
        if (i >= 0) t.setListIndex(i);
    };
    // A selection that mixes cranes with other machines gets neither the crane row nor the parts
    // row.
    const bool craneRow = EndsWith(mode, "Crane") || (single && cranes && !s.McSw);
    platform::ToolRef kind = tools_.tool("MacSyubetsu");
    // Must be read before setVisible changes it; it tells a row that has just appeared from one
    // already in use.
    const bool wasVisible = kind.visible();
    kind.setVisible(craneRow);
    if (craneRow) {
        band.setCaption("クレーン");
        if (!wasVisible || single) {
            if (mc) {
                setByData("MacSyubetsu", mc->Syubetsu, false);
            } else if (kind.listIndex() < 0 && kind.listCount() > 0) {
                kind.setListIndex(0);
            }
        }
        // The model list always holds the models of the kind shown (refilled when the kind
        // changed, and filled the first time the row shows), so a model chosen there is one of
        // that kind; the selected crane's own model is shown.
        const int shown = mc ? mc->Syubetsu : kind.itemData(kind.listIndex());
        // Kinds 1 to 3 are cranes. The model list is shared with the parts row, so it is filled
        // again when it holds another kind, and for a selected crane each time, so that its own
        // model is chosen.
        if (shown >= 1 && shown <= 3 && (mc || modelListKind_ != shown)) {
            const plan::input::InpSetteiData& d = ws_.input.InpSettei;
            ComboLoadSw = -1;
            // The model comes from the selected crane, or else from the settings if they are for
            // the same kind. With kind 2 in the settings and kind 1 shown, 0 is passed.
            fillModelCombo(shown, mc ? mc->Kisyu : d.Syubetsu == shown ? d.Kisyu : 0);
            ComboLoadSw = 0;
        }
    }
    const bool partsRow = mode == "Machine" || (single && s.McSw && !cranes);
    tools_.tool("MacSyubetsu2").setVisible(partsRow);
    if (partsRow) {
        band.setCaption("重機・部品");
        const document::Catalogues& c = ws_.document().Catalogue;
        platform::ToolRef k2 = tools_.tool("MacSyubetsu2");
        // The model number is used as an index into the parts catalogue, counted from 1, so both
        // its range and its presence are checked before it is read.
        const bool known =
            mc && mc->Kisyu >= 1 && mc->Kisyu <= c.BuhinNum && c.BuhinList.contains(mc->Kisyu);
        if (known) {
            // The part kind is found by its text, since the list is matched here by name and not
            // by number.
            const int i = k2.findListText(c.BuhinList(mc->Kisyu).SyuName);
            if (i >= 0) k2.setListIndex(i);
        } else if (k2.listIndex() < 0 && k2.listCount() > 0) {
            k2.setListIndex(0);
        }
        // As for the cranes: the list holds the models of the part kind shown.
        const std::string shown = k2.listIndex() >= 0 ? k2.text() : std::string();
        // Kind 4 marks the list as holding parts. It is filled again for a selected part, after a
        // crane row has used it, or when the part kind has changed.
        if (k2.listIndex() >= 0 && (known || modelListKind_ != 4 || modelListPart_ != shown)) {
            const plan::input::InpSetteiData& d = ws_.input.InpSettei;
            ComboLoadSw = -1;
            fillPartModelCombo(shown, known ? mc->Kisyu : d.Syubetsu == 4 ? d.Kisyu : 0);
            ComboLoadSw = 0;
        }
    }
    // A row shows and hides whole: its angle label goes with the angle box it names.
    for (const char* t : {"lbBoom", "BoomLength", "lbBoomA", "BoomAngle"})
        tools_.tool(t).setVisible(craneRow);
    if (craneRow && mc) {
        if (mc->BoomLength > 0) {
            platform::ToolRef boom = tools_.tool("BoomLength");
            // List lengths are rounded before the comparison, so an entry of 30.5 matches a stored
            // 31. The first match wins; without one the box keeps its entry.
            for (int i = 0; i < static_cast<int>(lists.BoomList.size()); ++i)
                if (std::lround(lists.BoomList[i].Value) == mc->BoomLength) {
                    boom.setListIndex(i);
                    break;
                }
        }
        // An angle that is not in the list falls back to the first entry, unlike the length above.
        setByData("BoomAngle", mc->BoomAngle, true);
    }
    // The jib boxes belong to one crane kind, so a selection with any other machine kind in it
    // hides them.
    const bool jib = mode == "K_Crane" || (single && s.McKCSw && !s.McTCSw && !s.McRCSw && !s.McSw);
    for (const char* t : {"lbJibu", "JibuLength", "lbJibuA", "JibuAngle"})
        tools_.tool(t).setVisible(jib);
    if (jib && mc) {
        platform::ToolRef t = tools_.tool("JibuLength");
        for (int i = 0; i < static_cast<int>(lists.JibuList.size()); ++i)
            if (std::lround(lists.JibuList[i].Value) == mc->JibuLength) {
                t.setListIndex(i);
                break;
            }
        setByData("JibuAngle", mc->JibuAngle, true);
    }
    const bool out = mode == "R_Crane" || (single && s.McRCSw && !s.McTCSw && !s.McKCSw && !s.McSw);
    for (const char* t : {"lbOutliger", "OutLiger"}) tools_.tool(t).setVisible(out);
    // The stored value is rounded to a whole number to match the item data; with no match the list
    // stays as it is.
    if (out && mc) setByData("OutLiger", static_cast<int32_t>(std::lround(mc->Out)), false);
    const bool base =
        mode == "T_Crane" || (single && s.McTCSw && !s.McKCSw && !s.McRCSw && !s.McSw);
    for (const char* t : {"Lb_Vew_CraneBase", "View_CraneBase"}) tools_.tool(t).setVisible(base);
    // Also set without a selected crane, from the input settings, so the box shows the current
    // choice while drawing.
    if (base) setByData("View_CraneBase", mc ? mc->TcDai : ws_.input.InpSettei.TcDai, false);
}

}  // namespace plenova::shell
