#include "app/levels_binding.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "app/property_binding.h"
#include "dialogs/levels/dlg_level_layer.h"
#include "dialogs/levels/dlg_level_list.h"
#include "dialogs/levels/dlg_level_list_view.h"
#include "dialogs/levels/dlg_v_copy.h"
#include "dialogs/levels/dlg_v_copy_sub.h"
#include "dialogs/placement.h"
#include "levels/visibility.h"
#include "plan/undo_steps.h"
#include "platform/qt/qt_clipboard.h"
#include "shell/property_commands.h"
#include "shell/shell.h"

namespace plenova::app {

namespace {

struct LevelState {
    platform::QtClipboard clipboard;
    int32_t listWidth = 0, listHeight = 0;  // the level list's last size, for the run
    // The display levels window while it is open, its last size and what it was built from.
    QPointer<dialogs::DlgLevelLayer> layer;
    int32_t LevelLayerW = 0, LevelLayerH = 0;
    std::string builtFrom;
    // Show and hide by name: the name list with its ticks and the search text, for the run.
    document::ObjNameList names;
    std::string LevelListViewFind;
    uint8_t viewTab = 1;
    // The copy to other levels goes through a copy buffer of its own and the clip file.
    plan::edit::ClipCommands clip;
    // The copies' undo steps go to the shell's history.
    class UndoServices final : public plan::edit::EditServices {
      public:
        explicit UndoServices(shell::Shell& shell) : shell_(shell) {}
        void saveUndo(std::initializer_list<std::string_view> keywords,
                      int32_t undoObjNo) const override {
            plan::UndoData_Save(shell_.ws, shell_.undo, keywords, undoObjNo);
        }

      private:
        shell::Shell& shell_;
    };
    explicit LevelState(shell::Shell& shell) : services(shell) {}
    UndoServices services;
    int32_t viewWidth = 0, viewHeight = 0;
};

// What the display levels window shows: the page, its levels and their objects' states.
std::string LayerSignature(const shell::Shell& shell) {
    const document::Document& doc = shell.doc;
    if (!doc.hasPage(doc.CurPageNo)) return {};
    const document::PageData& page = doc.curPage();
    std::string s = std::to_string(doc.CurPageNo) + ":" + std::to_string(shell.ws.RitsumenMode);
    for (int k = 0; k <= page.KaiCount && page.Kai.contains(k); ++k)
        s += "|" + page.Kai(k).KaiName + ":" + std::to_string(page.Kai(k).Takasa) + ":" +
             std::to_string(page.Kai(k).ShowFlg);
    for (uint8_t status : levels::LevelStatuses(page, shell.ws.RitsumenMode))
        s += char('0' + status);
    return s;
}

// The level dialogs behind the level commands, as InstallLevelCommands makes them.
class LevelCommands final : public shell::LevelDialogs {
  public:
    void LevelLayer_Show() override { layerShow(); }
    void ListLevel() override { list(); }
    void ListLevelView() override { listView(); }
    bool Dlg_V_Copy() override { return verticalCopy(); }
    void Set_PropertyShow(int16_t showsw) override { show(showsw); }
    void Set_PropertyShowAll() override { showAll(); }

    std::function<void()> layerShow, list, listView, showAll;
    std::function<bool()> verticalCopy;
    std::function<void(int16_t)> show;
};

// The search text of show and hide by name starts empty with every opened or new document.
class LevelSearchText final : public shell::DocumentArea {
  public:
    explicit LevelSearchText(std::shared_ptr<LevelState> state) : state_(std::move(state)) {}
    void documentReplaced() override { state_->LevelListViewFind.clear(); }

  private:
    std::shared_ptr<LevelState> state_;
};

}  // namespace

std::unique_ptr<shell::LevelDialogs> InstallLevelCommands(shell::Shell& shell, MainWindow& window) {
    auto state = std::make_shared<LevelState>(shell);
    auto levels = std::make_unique<LevelCommands>();
    LevelCommands& level = *levels;

    // LevelLayer_Show_Refresh("REFRESH"): the display lists dropped, the plan repainted and
    // the display levels window rebuilt.
    auto refresh = [&shell, state] {
        shell.window().clearDisplayLists(
            {"GL_ListObj", "GL_ListAlpha", "GL_ListEdge", "GL_ListMac"});
        shell.requestRepaint();
        if (state->layer) {
            state->layer->FlexSet();
            state->builtFrom = LayerSignature(shell);
        }
    };
    auto close = [state] {
        if (!state->layer) return;
        state->LevelLayerW = state->layer->meWidth;
        state->LevelLayerH = state->layer->meHeight;
        state->layer->deleteLater();
        state->layer = nullptr;
    };
    level.layerShow = [&shell, &window, state, refresh, close] {
        if (state->layer) return;
        auto* layer = new dialogs::DlgLevelLayer(shell.ws, shell.undo, shell.ui, &window);
        QObject::connect(layer, &dialogs::DlgLevelLayer::refreshRequested, layer, refresh);
        QObject::connect(layer, &dialogs::DlgLevelLayer::closeRequested, layer, close);
        if (state->LevelLayerW > 0 && state->LevelLayerH > 0)
            layer->resize(state->LevelLayerW * layer->logicalDpiX() / 1440,
                          state->LevelLayerH * layer->logicalDpiY() / 1440);
        dialogs::PlaceWindow(
            *layer,
            dialogs::Placement::stored(window.pos() + QPoint(window.logicalDpiX() * 1000 / 1440,
                                                             window.logicalDpiY() * 2000 / 1440)));
        state->layer = layer;
        layer->FlexSet();
        state->builtFrom = LayerSignature(shell);
        layer->show();
    };
    // The window keeps in step with page changes, level-list edits, undo, redo, open and new:
    // each of them repaints the plan, and the window is rebuilt when what it shows changed.
    if (PlanSurface* plan = window.plan()) {
        QObject::connect(plan, &PlanSurface::repainted, plan, [&shell, state] {
            if (state->layer && LayerSignature(shell) != state->builtFrom) {
                state->layer->FlexSet();
                state->builtFrom = LayerSignature(shell);
            }
        });
    }

    // The level list editor, beside the cursor; true when it applied a changed list.
    auto levelList = [&shell, state, refresh](QWidget* owner) {
        dialogs::DlgLevelList dialog(shell.ws, shell.undo, shell.ui, state->clipboard, owner);
        dialog.meWidth = state->listWidth;
        dialog.meHeight = state->listHeight;
        dialog.load();  // placed with the remembered size it opens with
        dialogs::PlaceWindow(dialog, dialogs::Placement::besideCursor());
        dialog.exec();
        state->listWidth = dialog.meWidth;
        state->listHeight = dialog.meHeight;
        if (dialog.Ok == -1) refresh();
        return dialog.Ok == -1;
    };
    level.list = [&window, levelList] { levelList(&window); };

    state->clip.clipPath = shell.paths.clipFile().string();
    state->clip.clipboard = &state->clipboard;
    level.verticalCopy = [&shell, &window, state, levelList] {
        dialogs::DlgVCopy dialog(shell.ws, state->clip, state->services, shell.ui, &window);
        // The level list editor and the options dialog "DlgVCopySub".
        using LevelList = decltype(levelList);
        struct Ports : dialogs::DlgVCopyPorts {
            shell::Shell& shell;
            const LevelList& list;
            Ports(shell::Shell& s, const LevelList& l) : shell(s), list(l) {}
            bool openLevelList(QWidget* owner) override { return list(owner); }
            bool askOptions(QWidget* owner, levels::LevelCopyOptions& options) override {
                dialogs::DlgVCopySub sub(owner);
                sub.palette = ToolBarPalette(shell);
                sub.CopyKaisu = options.CopyKaisu;
                sub.CopyPaintFlg = options.CopyPaintFlg;
                sub.CopyPaintColor = options.CopyPaintColor;
                sub.exec();
                if (sub.Ok != -1) return false;
                options.CopyKaisu = sub.CopyKaisu;
                options.CopyPaintFlg = sub.CopyPaintFlg;
                options.CopyPaintColor = sub.CopyPaintColor;
                return true;
            }
        } ports(shell, levelList);
        dialog.registerPorts(&ports);
        dialog.exec();
        return dialog.Ok == -1;
    };
    shell.files.addDocumentArea(std::make_shared<LevelSearchText>(state));
    level.listView = [&shell, &window, state, refresh] {
        if (!shell.doc.hasPage(shell.doc.CurPageNo)) return;
        dialogs::DlgLevelListView dialog(shell.ws, shell.undo, shell.ui, state->names,
                                         state->LevelListViewFind, &window);
        dialog.WorkPage = shell.doc.curPage();
        dialog.SetTab = state->viewTab;
        dialog.meWidth = state->viewWidth;
        dialog.meHeight = state->viewHeight;
        QObject::connect(&dialog, &dialogs::DlgLevelListView::applied, &dialog, refresh);
        dialogs::PlaceWindow(dialog, dialogs::Placement::besideCursor());
        dialog.exec();
        if (dialog.Ok != -1) return;
        shell.doc.curPage() = dialog.WorkPage;
        state->viewTab = dialog.SetTab;
        state->viewWidth = dialog.meWidth;
        state->viewHeight = dialog.meHeight;
        refresh();
    };
    level.show = [&shell, refresh](int16_t showsw) {
        if (levels::Set_PropertyShow(shell.ws, shell.undo, showsw)) refresh();
    };
    level.showAll = [&shell, refresh] {
        levels::Set_PropertyShowAll(shell.ws, shell.undo);
        refresh();
    };
    shell::RegisterLevelCommands(shell.dispatcher.commands, shell.ws, shell.tools, shell.ui,
                                 shell.window(), *levels);
    return levels;
}

}  // namespace plenova::app
