#include "app/billboard_binding.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/main_window.h"
#include "app/plan_input_binding.h"
#include "app/property_binding.h"
#include "billboards/billboard_commands.h"
#include "billboards/registration_list.h"
#include "dialogs/billboards/dlg_bill_bord.h"
#include "dialogs/billboards/dlg_bill_bord_texture_list.h"
#include "dialogs/billboards/dlg_zu_file.h"
#include "plan/edit/clip_paste.h"
#include "plan/selection.h"
#include "platform/qt/qt_image_codec.h"
#include "shell/shell.h"
#include "shell/view3d_commands.h"

namespace plenova::app {

namespace {

struct BillboardSlot;
int16_t ShowPictureList(BillboardSlot& slot, int16_t selectNo);

// What the billboard commands keep for the run; the shell's entry to the picture list.
void ShowSettings(BillboardSlot& slot, billboards::BillBordValues& v);

struct BillboardSlot final : public shell::BillboardArea, public billboards::BillboardPorts {
    BillboardSlot(shell::Shell& s, MainWindow& w, PlanInputBinding& i)
        : shell(s),
          window(w),
          input(i),
          commands(s.ws, s.undo),
          codec(*w.planHost().ImageDecoder()),
          palette(ToolBarPalette(s)) {
        commands.registerPorts(this);
    }
    int16_t BillboardPictureList(int16_t selectNo) override {
        return ShowPictureList(*this, selectNo);
    }

    // ---- billboards::BillboardPorts
    int16_t pictureList(int16_t selectNo) override { return ShowPictureList(*this, selectNo); }
    void settingsDialog(billboards::BillBordValues& v) override { ShowSettings(*this, v); }
    void repaint() override { shell.requestRepaint(); }
    // The billboard defaults changed: the picture tool, and the line and fill colour tools and
    // the pattern tools, which show the input defaults whichever colour tool is current.
    void bandChanged() override {
        const plan::input::InpSetteiData& d = shell.ws.input.InpSettei;
        shell.toolBar.Draw_BillGazou();
        shell.toolBar.Set_ColorToolIcon(d.LineCr, "ForeColor");
        shell.toolBar.Set_ColorToolIcon(d.PaintCr, "FillColor");
        shell.toolBar.Set_PatternTools();
    }

    shell::Shell& shell;
    MainWindow& window;
    PlanInputBinding& input;
    billboards::BillboardCommands commands;
    // The plan's codec, which keeps the picture it decoded last: the picture chosen in the list
    // is decoded once for the list, the settings dialog, the band's picture tool and the 3D
    // texture (a large PNG, decoded whole, took seconds each time in a codec of its own).
    platform::ImageCodec& codec;
    dialogs::ColourPalette palette;  // the tool bar's
    uint8_t FileOptionFlg = 0;  // the registration list's source, kept between openings
};

// The picture list: a session on the document, the dialog, the write-back (OK and Cancel
// alike) and the texture caches of the pictures that moved.
int16_t ShowPictureList(BillboardSlot& slot, int16_t selectNo) {
    shell::Shell& sh = slot.shell;
    billboards::PictureLibraryState& state = slot.commands.library;
    billboards::BillboardPages pages{sh.doc, sh.ws.RitsumenMode == -1 ? &sh.ws.PlanPages : nullptr};
    billboards::TextureListSession session(pages, sh.ws.input.InpSettei.GazouNo, selectNo);
    dialogs::Dlg_BillBordTextureList dlg(session, state, slot.codec, sh.ui, state.GazouFileNo,
                                         &slot.window);
    const bool ok = dlg.exec() == QDialog::Accepted;
    const std::set<int> drop = session.writeBack(ok);
    if (sh.areas.view3D())
        for (int n : drop) sh.areas.view3D()->DropTextureCache(n);
    if (!drop.empty()) sh.requestRepaint();
    if (session.SelectNo > 0) state.GazouFileNo = dlg.SelectGNo;
    return session.SelectNo;
}

void ShowSettings(BillboardSlot& slot, billboards::BillBordValues& v) {
    // The picture list, and the level list editor (the dialog reads the levels again
    // afterwards).
    struct Ports final : dialogs::Dlg_BillBord::Ports {
        Ports(BillboardSlot& s, shell::LevelDialogs* l) : slot(s), levels(l) {}
        int16_t pictureList(int16_t n) override { return ShowPictureList(slot, n); }
        bool offersLevelList() const override { return levels != nullptr; }
        bool levelList() override {
            if (!levels) return false;
            levels->ListLevel();
            return true;
        }
        BillboardSlot& slot;
        shell::LevelDialogs* levels;
    } ports{slot, slot.window.levelDialogs()};
    dialogs::Dlg_BillBord dlg(v, slot.shell.doc, slot.palette, slot.codec, &slot.shell.ui, ports,
                              &slot.window);
    dlg.exec();
}

void ObjHozon(BillboardSlot& slot, const std::string& flg) {
    shell::Shell& sh = slot.shell;
    plan::edit::ClipCommands& cc = slot.input.clip();
    document::ClipFileContext ctx{&sh.ui, cc.clipPath, &sh.doc.Catalogue};
    billboards::ObjectRegistration reg(cc.clip, ctx, sh.ui, sh.clock, sh.settings.ObjImportPath);
    reg.FileOptionFlg = slot.FileOptionFlg;
    reg.DataDir = sh.settings.DataDir;
    const bool save = flg == "Save";
    if (save) {
        if (sh.ws.SelectObjects.empty()) {
            sh.ui.message(billboards::kMsgNothingToRegister, "", platform::MsgButtons::Ok,
                          platform::MsgIcon::Exclamation);
            return;
        }
        plan::edit::ClipDataSet(sh.ws, cc.clip);
    }
    dialogs::Dlg_ZuFile dlg(reg, save ? "SAVE" : "READ", &slot.window);
    dlg.exec();
    slot.FileOptionFlg = reg.FileOptionFlg;
    if (save || dlg.Ok != 1 || cc.clip.ClipObjNum <= 0) return;
    // The loaded objects go to the centre of the visible plan area.
    const float cx = (sh.ws.ScaleX1 + sh.ws.ScaleX2) / 2;
    const float cy = (sh.ws.ScaleY1 + sh.ws.ScaleY2) / 2;
    plan::edit::Obj_Paste(sh.ws, cc.clip, cc.counters, 0, true, cx, cy, slot.input.editServices());
    sh.doc.markChanged();
    sh.requestRepaint();
}

}  // namespace

void InstallBillboards(shell::Shell& shell, MainWindow& window, PlanInputBinding& input) {
    auto slot = std::make_shared<BillboardSlot>(shell, window, input);
    billboards::BillboardCommands& c = slot->commands;
    std::error_code ec;
    const std::filesystem::path library = shell.paths.billboardImageDir();
    if (std::filesystem::is_directory(library, ec)) c.library.BillImageDir = library.string();
    shell.areas.registerBillboards(shell.areas.adopt(slot));
    // The billboard tools: the texture of the selection, the picture and size tools of the
    // billboard band, the texture style (the tool bar's default first, then the selected
    // billboards), and the registered objects' save and read.
    shell::CommandRegistry& commands = shell.dispatcher.commands;
    commands.add({"SetTexture",
                  {shell::Exact({"SetTexture"})},
                  [slot, &shell](const std::string&) {
                      if (!shell.ws.SelectObjects.empty())
                          slot->commands.Set_Billboard(false, 0, 0);
                  },
                  true});
    commands.add({"billboardPicture",
                  {shell::Exact({"Select_BillGazou", "Set_BillGazou", "Set_BillW", "Set_BillH",
                                 "Set_BillCr"})},
                  [slot](const std::string& n) { slot->commands.billboardPictureTool(n); },
                  true});
    commands.add({"billboardStyle",
                  {shell::Exact({"Set_TextureStyle"})},
                  [slot, &shell](const std::string& n) {
                      shell.toolBar.DrawingStyleTool(n);
                      slot->commands.applyTextureStyle();
                  },
                  true});
    commands.add({"Obj_Hozon",
                  {shell::Exact({"Obj_Save", "Obj_Read"})},
                  [slot](const std::string& n) { ObjHozon(*slot, n.substr(4)); }});
    input.input().setTool("BillBord", c.makeInputTool());
}

}  // namespace plenova::app
