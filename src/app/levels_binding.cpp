#include "app/levels_binding.h"

#include <QPointer>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/plan_input_binding.h"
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
    // The copies' undo steps go to the shell's history; their texts are measured on the plan
    // as the plan's own pastes measure them.
    class UndoServices final : public plan::edit::EditServices {
      public:
        UndoServices(shell::Shell& shell, MainWindow& window) : shell_(shell), window_(window) {}
        void saveUndo(std::initializer_list<std::string_view> keywords,
                      int32_t undoObjNo) const override {
            plan::UndoData_Save(shell_.ws, shell_.undo, keywords, undoObjNo);
        }
        plan::edit::TextMeasureFn textMeasure() const override {
            PlanInputBinding* input = window_.planInput();
            return input ? input->editServices().textMeasure() : plan::edit::TextMeasureFn{};
        }

      private:
        shell::Shell& shell_;
        MainWindow& window_;
    };
    LevelState(shell::Shell& shell, MainWindow& window) : services(shell, window) {}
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

// The display levels window built again from what it shows now.
void RebuildLayer(const shell::Shell& shell, LevelState& state) {
    state.layer->FlexSet();
    state.builtFrom = LayerSignature(shell);
}

// LevelLayer_Show_Refresh("REFRESH"): the display lists dropped, the plan repainted and the
// display levels window rebuilt.
void RefreshLevels(shell::Shell& shell, LevelState& state) {
    shell.window().clearDisplayLists({"GL_ListObj", "GL_ListAlpha", "GL_ListEdge", "GL_ListMac"});
    shell.requestRepaint();
    if (state.layer) RebuildLayer(shell, state);
}

// The display levels window closes; its size is kept for the run.
void CloseLevelLayer(LevelState& state) {
    if (!state.layer) return;
    state.LevelLayerW = state.layer->meWidth;
    state.LevelLayerH = state.layer->meHeight;
    state.layer->deleteLater();
    state.layer = nullptr;
}

// The search text of show and hide by name starts empty with every opened or new document,
// and after the open command even when its dialog was cancelled.
class LevelSearchText final : public shell::DocumentArea {
  public:
    explicit LevelSearchText(std::shared_ptr<LevelState> state) : state_(std::move(state)) {}
    void documentReplaced() override { state_->LevelListViewFind.clear(); }
    void loadEnded() override { state_->LevelListViewFind.clear(); }

  private:
    std::shared_ptr<LevelState> state_;
};

// The level dialogs behind the level commands. The state they keep for the run is shared with
// the windows' signal connections, which may outlive this object while the main window closes.
class LevelCommands final : public shell::LevelDialogs, private dialogs::DlgVCopyPorts {
  public:
    LevelCommands(shell::Shell& shell, MainWindow& window)
        : shell_(shell), window_(window), state_(std::make_shared<LevelState>(shell, window)) {
        state_->clip.clipPath = shell.paths.clipFile().string();
        state_->clip.clipboard = &state_->clipboard;
        shell.files.addDocumentArea(std::make_shared<LevelSearchText>(state_));
        // The window keeps in step with page changes, level-list edits, undo, redo, open and
        // new: each of them repaints the plan, and the window is rebuilt when what it shows
        // changed.
        if (PlanSurface* plan = window.plan()) {
            QObject::connect(plan, &PlanSurface::repainted, plan, [s = &shell, state = state_] {
                if (state->layer && LayerSignature(*s) != state->builtFrom)
                    RebuildLayer(*s, *state);
            });
        }
    }

    void LevelLayer_Show() override {
        if (state_->layer) return;
        auto* layer = new dialogs::DlgLevelLayer(shell_.ws, shell_.undo, shell_.ui, &window_);
        QObject::connect(layer, &dialogs::DlgLevelLayer::refreshRequested, layer,
                         [s = &shell_, state = state_] { RefreshLevels(*s, *state); });
        QObject::connect(layer, &dialogs::DlgLevelLayer::closeRequested, layer,
                         [state = state_] { CloseLevelLayer(*state); });
        if (state_->LevelLayerW > 0 && state_->LevelLayerH > 0)
            layer->resize(state_->LevelLayerW * layer->logicalDpiX() / 1440,
                          state_->LevelLayerH * layer->logicalDpiY() / 1440);
        dialogs::PlaceWindow(
            *layer, dialogs::Placement::stored(window_.pos() +
                                               QPoint(window_.logicalDpiX() * 1000 / 1440,
                                                      window_.logicalDpiY() * 2000 / 1440)));
        state_->layer = layer;
        RebuildLayer(shell_, *state_);
        layer->show();
    }

    void ListLevel() override { openLevelList(&window_); }

    void ListLevelView() override {
        if (!shell_.doc.hasPage(shell_.doc.CurPageNo)) return;
        LevelState& state = *state_;
        dialogs::DlgLevelListView dialog(shell_.ws, shell_.undo, shell_.ui, state.names,
                                         state.LevelListViewFind, &window_);
        dialog.WorkPage = shell_.doc.curPage();
        dialog.SetTab = state.viewTab;
        dialog.meWidth = state.viewWidth;
        dialog.meHeight = state.viewHeight;
        QObject::connect(&dialog, &dialogs::DlgLevelListView::applied, &dialog,
                         [this] { RefreshLevels(shell_, *state_); });
        dialogs::PlaceWindow(dialog, dialogs::Placement::besideCursor());
        dialog.exec();
        if (dialog.Ok != -1) return;
        shell_.doc.curPage() = dialog.WorkPage;
        state.viewTab = dialog.SetTab;
        state.viewWidth = dialog.meWidth;
        state.viewHeight = dialog.meHeight;
        RefreshLevels(shell_, state);
    }

    bool Dlg_V_Copy() override {
        dialogs::DlgVCopy dialog(shell_.ws, state_->clip, state_->services, shell_.ui, &window_);
        dialog.registerPorts(this);
        dialog.exec();
        return dialog.Ok == -1;
    }

    void Set_PropertyShow(int16_t showsw) override {
        if (levels::Set_PropertyShow(shell_.ws, shell_.undo, showsw))
            RefreshLevels(shell_, *state_);
    }

    void Set_PropertyShowAll() override {
        levels::Set_PropertyShowAll(shell_.ws, shell_.undo);
        RefreshLevels(shell_, *state_);
    }

  private:
    // The level list editor, beside the cursor; true when it applied a changed list (also what
    // the copy to other levels opens).
    bool openLevelList(QWidget* owner) override {
        LevelState& state = *state_;
        dialogs::DlgLevelList dialog(shell_.ws, shell_.undo, shell_.ui, state.clipboard, owner);
        dialog.meWidth = state.listWidth;
        dialog.meHeight = state.listHeight;
        dialog.load();  // placed with the remembered size it opens with
        dialogs::PlaceWindow(dialog, dialogs::Placement::besideCursor());
        dialog.exec();
        state.listWidth = dialog.meWidth;
        state.listHeight = dialog.meHeight;
        if (dialog.Ok == -1) RefreshLevels(shell_, state);
        return dialog.Ok == -1;
    }

    // The options of the copy to other levels ("DlgVCopySub").
    bool askOptions(QWidget* owner, levels::LevelCopyOptions& options) override {
        dialogs::DlgVCopySub sub(owner);
        sub.palette = ToolBarPalette(shell_);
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

    shell::Shell& shell_;
    MainWindow& window_;
    std::shared_ptr<LevelState> state_;
};

}  // namespace

std::unique_ptr<shell::LevelDialogs> InstallLevelCommands(shell::Shell& shell, MainWindow& window) {
    auto levels = std::make_unique<LevelCommands>(shell, window);
    shell::RegisterLevelCommands(shell.dispatcher.commands, shell.ws, shell.tools, shell.ui,
                                 shell.window(), *levels);
    return levels;
}

}  // namespace plenova::app
