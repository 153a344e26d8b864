/*
 * Applies billboard settings to figures and places new billboards. A click arrives through the
 * input tool at inputClick, while the tool bar enters through billboardPictureTool and
 * applyTextureStyle. These gather values from the input defaults or from the settings dialog,
 * store accepted ones back as defaults, and hand a TextureValues to SetTextureToObject, the one
 * place here that alters figures. A member left at its initial value there means "keep". All
 * dialogs and redraws go through ports_, which may be null; a command that needs a dialog then
 * ends early.
 */
#include "billboards/billboard_commands.h"

#include <limits>

#include "document/figure_shape.h"
#include "document/object_names.h"
#include "plan/draw_order.h"
#include "plan/input/input_levels.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"

namespace plenova::billboards {

using document::PageData;
using document::ZukeiData;

namespace {

// The selected billboards of the current page with their draw-order positions.
template <class Fn>
void ForSelectedBillboards(plan::Workspace& ws, Fn fn) {
    // Entries of another kind, entries whose object no longer exists and figures of another Syu
    // are passed over silently, so a mixed selection is fine. The callback gets the figure itself,
    // not a copy, and what it writes lands on the page.
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    PageData& page = doc.curPage();
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        if (e.Kind != document::ObjectKind::Zukei || !page.ObjList.contains(e.ObjNo)) continue;
        const int16_t no = page.ObjList(e.ObjNo).No;
        if (!page.Zu.contains(no) || page.Zu(no).Syu != kBillboardSyu) continue;
        fn(page.Zu(no), e.ObjNo);
    }
}

// Places a billboard on each press. The point is NowX, NowY of the input state; the mouse event
// itself is ignored.
class BillboardInputTool : public plan::input::InputTool {
  public:
    explicit BillboardInputTool(BillboardCommands& c) : commands_(c) {}
    void press(plan::input::PlanInput& in, const platform::MouseEvent&) override {
        in.ws.input.ClickNum = 0;
        commands_.inputClick(in.ws.input.NowX, in.ws.input.NowY);
    }

  private:
    // A plain reference, so the tool must not outlive the commands object that made it.
    BillboardCommands& commands_;
};

}  // namespace

// False for 0 (no picture) and for -1, which SelectedValues uses for a mixed selection; callers
// rely on that to leave the pictures alone in both cases.
bool BillboardCommands::validPicture(int16_t n) const {
    const document::Document& doc = ws_.document();
    return n >= 1 && n <= doc.TextureNum && doc.TextureList.contains(n);
}

// A new billboard is first added bare and made the selection; from there on both modes share the
// loop at the end, which writes the values to whatever billboards are selected. Returns 0 when
// there is no current page, no room or no selected billboard.
int BillboardCommands::SetTextureToObject(bool newFlg, const TextureValues& v) {
    document::Document& doc = ws_.document();
    if (!doc.hasPage(doc.CurPageNo)) return 0;
    PageData& page = doc.curPage();
    if (newFlg) {
        constexpr int16_t kMax = std::numeric_limits<int16_t>::max();
        // Both counts are 16-bit and the new billboard takes one more of each, so at 32767 it is
        // refused before anything is touched.
        if (page.ZuCount >= kMax || page.ObjCount >= kMax) return 0;
        doc.markChanged();
        // The undo step has to be saved before the figure count and the draw order grow, or it
        // would not describe the page without the new billboard.
        plan::UndoData_Save(ws_, undo_, {"Zukei_2"});
        ZukeiData z;
        z.SelFlg = 0;
        z.ShowFlg = -1;
        z.LineWidth = 1.0f;
        z.Syu = kBillboardSyu;
        // The raised count is at once the new array bound and the new figure's number: with
        // ZuCount 4 the billboard becomes figure 5.
        ++page.ZuCount;
        page.Zu.redimPreserve(page.ZuCount);
        page.Zu(page.ZuCount) = std::move(z);
        plan::Object_Add(ws_, document::ObjectKind::Zukei, page.ZuCount, 0,
                         ws_.input.InpSettei.Bui);
        // Clearing first leaves the new billboard alone in the selection, so the loop below cannot
        // write its values to figures selected earlier. The position is read after Object_Add,
        // when ObjCount already includes the new object.
        plan::SelectClear(ws_);
        int16_t pos = page.ObjCount, data = 0;
        plan::ObjSelectSet(ws_, document::ObjectKind::Zukei, pos, "", data);
    }
    document::ZukeiTextureArgs a;
    a.NewFlg = newFlg ? -1 : 0;
    a.GazouNo = v.GazouNo;
    a.CenterX = v.X;
    a.CenterY = v.Y;
    a.Kai = v.Kai;
    a.Lvl = v.Lvl;
    a.Size = v.SetR;
    a.Height = v.SetH;
    a.ToukaColor = v.ToukaColor;
    a.Style = v.TextureStyle;
    a.Name = v.sName;
    a.LineCr = v.LineCr;
    a.PaintCr = v.PaintCr;
    a.PaintStyle = v.PaintStyle;
    int changed = 0;
    ForSelectedBillboards(ws_, [&](ZukeiData& f, int16_t) {
        // Saved once per edit, just before the first figure changes, so one undo takes back the
        // whole selection. With no billboard selected no step is saved, and a new billboard
        // already has its "Zukei_2" step.
        if (changed == 0 && !newFlg) plan::UndoData_Save(ws_, undo_, {"Zukei_9"});
        document::Set_ZukeiTexture(doc, f, a);
        ++changed;
    });
    if (changed > 0) doc.markChanged();
    return changed;
}

// The first billboard supplies all values and later ones are compared with it. Where they differ
// the switch becomes -1, which Set_Billboard reads as "leave alone". Without a selected billboard
// the initial values come back.
BillBordValues BillboardCommands::SelectedValues() const {
    BillBordValues v;
    // The shared loop takes a mutable workspace; the callback here must stay read-only for this
    // cast to be sound in a const method.
    auto& ws = const_cast<plan::Workspace&>(ws_);
    const document::Document& doc = ws.document();
    bool first = true;
    ForSelectedBillboards(ws, [&](ZukeiData& f, int16_t pos) {
        const int16_t kai = f.Kai.contains(1) ? f.Kai(1) : 0;
        const float lvl = f.Lvl.contains(1) ? f.Lvl(1) : 0;
        // Size3D(1) holds half the width: 450 there is shown as 900. The height is the difference
        // of the two Takasa entries, so 100 and 1700 give 1600. Missing entries count as 0.
        const float r = f.Size3D.contains(1) ? 2 * f.Size3D(1) : 0;
        const float h =
            f.Takasa.contains(2) && f.Takasa.contains(1) ? f.Takasa(2) - f.Takasa(1) : 0;
        int16_t shown = 0;
        const std::string name = document::Get_ObjName(doc, doc.curPage(), pos, shown);
        if (first) {
            first = false;
            v.SelectGazouNo = f.GazouNo;
            v.SetKai = kai;
            v.SetLev = lvl;
            v.SetR = r;
            v.SetH = h;
            v.ViewStyle = f.TextureStyle;
            v.sName = name;
            v.SetPCr = f.PaintCr;
            v.SetPStyle = f.PaintStyle;
            v.SetLCr = f.LineCr;
            return;
        }
        // The picture has no switch of its own; -1 as the number marks a mixed selection.
        if (v.SelectGazouNo != f.GazouNo) v.SelectGazouNo = -1;
        // Once a switch is -1 the value is not compared again, so -999 stays: widths 900, 1200,
        // 900 end as Rsw -1 and SetR -999. The members further down set just the switch and keep
        // the first billboard's value.
        auto mixed = [](auto& value, auto other, int16_t& sw) {
            if (sw != -1 && value != other) {
                sw = -1;
                value = -999;
            }
        };
        mixed(v.SetKai, kai, v.KaiSW);
        mixed(v.SetLev, lvl, v.LvlSW);
        mixed(v.SetR, r, v.Rsw);
        mixed(v.SetH, h, v.Hsw);
        if (v.ViewStyle != f.TextureStyle) v.ViewStyleSW = -1;
        if (v.sName != name) v.sNamesw = -1;
        if (v.SetPCr != f.PaintCr) v.SetPCrSW = -1;
        if (v.SetPStyle != f.PaintStyle) v.SetPStyleSW = -1;
        if (v.SetLCr != f.LineCr) v.SetLCrSW = -1;
    });
    return v;
}

// Fills the dialog from the input defaults (new) or from the selection, and after an accepted
// dialog writes each value to three possible places: the TextureValues for the figures, the input
// defaults, and for sizes also the picture.
void BillboardCommands::Set_Billboard(bool newFlg, float X, float Y) {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    plan::input::CurrentDrawing& cur = ws_.input.Cur;
    BillBordValues v;
    if (newFlg) {
        if (d.BillName.empty()) d.BillName = kDefaultBillName;
        v.SelectGazouNo = d.GazouNo;
        v.SetKai = d.BillKai;
        v.SetLev = d.BillLvl;
        v.SetR = d.BillWidth;
        v.SetH = d.BillHeight;
        // Style 2 is kept and anything else, including an unset 0, opens as 1.
        v.ViewStyle = static_cast<uint8_t>(d.TextureStyle == 2 ? 2 : 1);
        v.sName = d.BillName;
        v.SetPCr = cur.CurPCr;
        v.SetPStyle = cur.CurPStyle;
        v.SetLCr = cur.CurLCr;
    } else {
        int count = 0;
        ForSelectedBillboards(ws_, [&](ZukeiData&, int16_t) { ++count; });
        if (count == 0) return;
        v = SelectedValues();
    }
    if (!ports_) return;
    ports_->settingsDialog(v);
    // Any Ok other than -1 counts as cancelled; the defaults, pictures and figures are then left
    // as they were, apart from a default name filled in above.
    if (v.Ok != -1) return;

    document::Document& doc = ws_.document();
    TextureValues t;
    t.X = X;
    t.Y = Y;
    // The transparent colour belongs to the picture, so the two are set together or both kept.
    if (validPicture(v.SelectGazouNo)) {
        d.GazouNo = v.SelectGazouNo;
        t.GazouNo = v.SelectGazouNo;
        t.ToukaColor = doc.TextureList(v.SelectGazouNo).ToukaColor;
    }
    // A switch still at -1 skips both the default and t, whose initial value then means "keep".
    // With Rsw -1, for example, t.SetR stays 0 and each billboard retains its own width.
    if (v.KaiSW != -1) t.Kai = d.BillKai = v.SetKai;
    if (v.LvlSW != -1) t.Lvl = d.BillLvl = v.SetLev;
    if (v.Rsw != -1) t.SetR = d.BillWidth = v.SetR;
    if (v.Hsw != -1) t.SetH = d.BillHeight = v.SetH;
    if (validPicture(v.SelectGazouNo)) {
        // The picture remembers its last size; billboardPictureTool offers it when the picture is
        // chosen again.
        if (v.Rsw != -1) doc.TextureList(v.SelectGazouNo).Haba = v.SetR;
        if (v.Hsw != -1) doc.TextureList(v.SelectGazouNo).Takasa = v.SetH;
    }
    if (v.ViewStyleSW != -1) t.TextureStyle = d.TextureStyle = v.ViewStyle;
    if (v.sNamesw != -1) t.sName = d.BillName = v.sName;
    if (v.SetPCrSW != -1) t.PaintCr = cur.CurPCr = d.PaintCr = v.SetPCr;
    if (v.SetPStyleSW != -1) {
        cur.CurPStyle = d.PaintStyle = static_cast<uint8_t>(v.SetPStyle);
        t.PaintStyle = v.SetPStyle;
    }
    if (v.SetLCrSW != -1) t.LineCr = cur.CurLCr = d.LineCr = v.SetLCr;
    SetTextureToObject(newFlg, t);
    doc.markChanged();
    if (ports_) ports_->bandChanged();
    if (ports_) ports_->repaint();
}

// The two picture tools open the list and, if the chosen picture has a size, just take it over as
// the input default. Other names go to the settings dialog with the current picture, and see the
// list first only when that picture is not valid. An accepted dialog also updates the selected
// billboards.
void BillboardCommands::billboardPictureTool(const std::string& name) {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    plan::input::CurrentDrawing& cur = ws_.input.Cur;
    document::Document& doc = ws_.document();
    const bool pictureTool = name == "Select_BillGazou" || name == "Set_BillGazou";
    int16_t p = d.GazouNo;
    if (pictureTool || !validPicture(p)) {
        if (d.TextureStyle == 0) d.TextureStyle = 1;
        if (d.GazouNo == 0) library.TextureListTab = 1;
        p = ports_ ? ports_->pictureList(d.GazouNo) : 0;
        if (p < 1) p = 0;
        if (p < 1 || !validPicture(p)) return;
    }
    // Looked up after the list dialog, since TextureListSession::writeBack replaces the document's
    // whole picture list.
    const document::TextureData& pic = doc.TextureList(p);
    // A picture sized 900 by 1600 sets the defaults and ends here without a dialog. One just added
    // from a file has Haba 0 and goes on to the settings dialog.
    if (pictureTool && pic.Haba > 0 && pic.Takasa > 0) {
        d.GazouNo = p;
        d.BillWidth = pic.Haba;
        d.BillHeight = pic.Takasa;
        if (pic.Style != 0) d.TextureStyle = pic.Style;
        if (ports_) ports_->bandChanged();
        return;
    }
    if (d.TextureStyle == 0) d.TextureStyle = 1;
    if (d.BillName.empty()) d.BillName = kDefaultBillName;
    BillBordValues v;
    // The choice is not yet in d.GazouNo; it is stored after the dialog is accepted.
    v.SelectGazouNo = p;
    v.SetKai = d.BillKai;
    v.SetLev = d.BillLvl;
    v.SetR = pic.Haba;
    v.SetH = pic.Takasa;
    v.ViewStyle = static_cast<uint8_t>(pic.Style != 0 ? pic.Style : d.TextureStyle);
    v.sName = d.BillName;
    v.SetPCr = cur.CurPCr;
    v.SetPStyle = cur.CurPStyle;
    v.SetLCr = cur.CurLCr;
    if (!ports_) return;
    ports_->settingsDialog(v);
    if (v.Ok != -1) return;
    if (validPicture(v.SelectGazouNo)) d.GazouNo = v.SelectGazouNo;
    // No switches are tested here, because v was filled from one set of defaults and not from a
    // selection that could differ.
    d.BillKai = v.SetKai;
    d.BillLvl = v.SetLev;
    d.BillWidth = v.SetR;
    d.BillHeight = v.SetH;
    d.BillName = v.sName;
    d.TextureStyle = v.ViewStyle;
    if (validPicture(d.GazouNo)) {
        doc.TextureList(d.GazouNo).Haba = v.SetR;
        doc.TextureList(d.GazouNo).Takasa = v.SetH;
    }
    cur.CurPCr = d.PaintCr = v.SetPCr;
    cur.CurPStyle = d.PaintStyle = static_cast<uint8_t>(v.SetPStyle);
    cur.CurLCr = d.LineCr = v.SetLCr;
    if (ports_) ports_->bandChanged();
    // With nothing selected the accepted values serve just as defaults for the next billboard.
    if (ws_.SelectObjects.empty()) return;
    TextureValues t;
    t.GazouNo = d.GazouNo;
    t.Kai = d.BillKai;
    t.Lvl = d.BillLvl;
    t.SetR = d.BillWidth;
    t.SetH = d.BillHeight;
    if (validPicture(d.GazouNo)) t.ToukaColor = doc.TextureList(d.GazouNo).ToukaColor;
    t.TextureStyle = d.TextureStyle;
    t.sName = d.BillName;
    t.LineCr = cur.CurLCr;
    t.PaintCr = cur.CurPCr;
    t.PaintStyle = cur.CurPStyle;
    SetTextureToObject(false, t);
    doc.markChanged();
    if (ports_) ports_->repaint();
}

// Every member of t but the style keeps its "keep" value, so sizes, names and colours of the
// selected billboards stay as they are.
void BillboardCommands::applyTextureStyle() {
    if (ws_.SelectObjects.empty()) return;
    TextureValues t;
    t.TextureStyle = ws_.input.InpSettei.TextureStyle;
    if (SetTextureToObject(false, t) > 0 && ports_) ports_->repaint();
}

// With a valid picture and both sizes known the billboard is placed at once without a dialog.
// Otherwise the user picks a picture and then confirms its settings, and Set_Billboard does the
// placing.
void BillboardCommands::inputClick(float X, float Y) {
    plan::input::InpSetteiData& d = ws_.input.InpSettei;
    document::Document& doc = ws_.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    // Has to run before BillKai is read in either branch: the level it leaves there is the one the
    // new billboard gets.
    auto moveLevelOntoShown = [&] {
        int16_t none = -1;
        plan::input::Reset_Menudata_Kai(doc.curPage(), d.BillKai, none);
    };
    if (validPicture(d.GazouNo) && d.BillHeight > 0 && d.BillWidth > 0) {
        if (d.BillName.empty()) d.BillName = kDefaultBillName;
        moveLevelOntoShown();
        TextureValues t;
        t.GazouNo = d.GazouNo;
        t.X = X;
        t.Y = Y;
        t.Kai = d.BillKai;
        t.Lvl = d.BillLvl;
        t.SetR = d.BillWidth;
        t.SetH = d.BillHeight;
        t.ToukaColor = doc.TextureList(d.GazouNo).ToukaColor;
        t.TextureStyle = d.TextureStyle;
        t.sName = d.BillName;
        t.LineCr = ws_.input.Cur.CurLCr;
        t.PaintCr = ws_.input.Cur.CurPCr;
        t.PaintStyle = ws_.input.Cur.CurPStyle;
        SetTextureToObject(true, t);
    } else {
        // A half-known size is discarded too: width 0 with height 1200 becomes 0 by 0, which
        // OpeningSizes turns into the height for new billboards. If the list is cancelled the
        // sizes stay 0, so the next click asks again.
        d.BillHeight = 0;
        d.BillWidth = 0;
        // Without a picture yet the list opens on the picture files.
        if (d.GazouNo == 0) library.TextureListTab = 1;
        const int16_t chosen = ports_ ? ports_->pictureList(d.GazouNo) : 0;
        if (chosen < 1 || !validPicture(chosen)) return;
        // Stored before the settings dialog, so the choice survives a cancel there and the list
        // opens on it at the next click.
        d.GazouNo = chosen;
        moveLevelOntoShown();
        Set_Billboard(true, X, Y);
    }
    doc.markChanged();
    if (ports_) ports_->repaint();
}

std::unique_ptr<plan::input::InputTool> BillboardCommands::makeInputTool() {
    return std::make_unique<BillboardInputTool>(*this);
}

}  // namespace plenova::billboards
