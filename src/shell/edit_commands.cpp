#include "shell/edit_commands.h"

#include <system_error>
#include <utility>

#include "document/page_mapping.h"
#include "plan/draw_order.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"

namespace plenova::shell {

EditCommands::EditCommands(plan::Workspace& ws, platform::Ui& ui, document::UndoHistory& undo,
                           std::filesystem::path manualFile, EditWindow& window)
    : ws_(ws), ui_(ui), undo_(undo), manualFile_(std::move(manualFile)), window_(window) {}

void EditCommands::repaint() {
    ws_.RefreshFlg = -1;
    window_.repaint();
}

void EditCommands::Menu_Edit(std::string_view name) {
    bool any = !ws_.SelectObjects.empty();
    if (name == "Cut") {
        if (!any) return;
        if (clip) clip->Edit_Copy();
        SelObj_IdoCopyDel(3);
    } else if (name == "Copy") {
        if (any && clip) clip->Edit_Copy();
    } else if (name == "Paste") {
        ws_.input.NowX = 0;
        ws_.input.NowY = 0;
        if (clip) clip->Edit_Paste(1);
    } else if (name == "Delete") {
        if (any) SelObj_IdoCopyDel(3);
    }
}

void EditCommands::SelObj_IdoCopyDel(int16_t n) {
    if (ws_.SelectObjects.empty()) return;
    if (n == 1 || n == 2) {
        plan::input::InputState& in = ws_.input;
        in.EditMode = "Select";
        in.EditMode2 = n == 1 ? "Move" : "Copy";
        in.DragSw = -1;
        in.NowX = in.MouseX;
        in.NowY = in.MouseY;
    } else if (n == 3) {
        ws_.document().markChanged();
        plan::UndoData_Save(ws_, undo_, {"AllObject_1"});
        plan::DeleteObj(ws_);
        repaint();
    }
}

namespace {

// The page extent's size of the current page (0, 0 without one).
std::pair<float, float> CurrentExtentSize(const document::Document& doc) {
    if (!doc.hasPage(doc.CurPageNo) || !doc.curPage().Pic.contains(0)) return {0.0f, 0.0f};
    const auto& extent = doc.curPage().Pic(0);
    return {extent.W, extent.H};
}

}  // namespace

bool EditCommands::Menu_UndoRedo(std::string_view name) {
    const int16_t before = ws_.document().CurPageNo;
    const std::pair<float, float> extentBefore = CurrentExtentSize(ws_.document());
    int16_t pageNo = 0;
    document::UndoRestore restore;
    bool done = false;
    if (name == "Undo")
        done = plan::Undo_Do(ws_, undo_, pageNo, &restore);
    else if (name == "Redo")
        done = plan::Redo_Do(ws_, undo_, pageNo, &restore);
    if (done) {
        // The document differs from what was saved or backed up.
        ws_.document().markChanged();
        const bool pageChanged = pageNo != before;
        if (pageChanged)
            window_.selectPageTab(
                document::Get_RitsumenPageNo(ws_.RitsumenMode == -1, ws_.document(), pageNo));
        if (restore.PagesRebuilt || restore.PicturesRestored) ws_.GazouLoadSw = 0;
        // The view stays as it was on the same page of the same size (as after a page change,
        // the repaint keeps the window where the page's extent is unchanged); a page restored
        // with another extent (a real size set again) is shown whole.
        if (restore.PagesRebuilt && !pageChanged &&
            CurrentExtentSize(ws_.document()) != extentBefore)
            ws_.ZoomRefresh = -1;
        window_.afterRestore(restore, pageChanged);
    }
    repaint();
    return done;
}

bool EditCommands::Shell_OpenFile(platform::Ui& ui, EditWindow& window, const std::string& path) {
    bool ok = window.openWithDesktop(path);
    if (!ok) ui.message(kShellFailedMessage, "", platform::MsgButtons::Ok);
    return ok;
}

void EditCommands::Menu_Help(std::string_view name) {
    if (name == "Help") {
        std::error_code ec;
        // A missing manual: no message.
        if (!std::filesystem::is_regular_file(manualFile_, ec)) return;
        Shell_OpenFile(ui_, window_, manualFile_.string());
    } else if (name == "About") {
        window_.showAbout();
    } else if (name == "HelpSuport") {
        window_.showSupport();
    }
}

}  // namespace plenova::shell
