#include "app/view3d_binding.h"

#include <QStackedWidget>
#include <memory>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "shell/shell.h"
#include "app/tab_strip.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {

namespace {

view3d::models::SheetDefaults SheetDefaultsOf(const shell::Shell& shell) {
    return {shell.settings.SheetColor, shell.settings.SheetStyle};
}

// The 3D view is made on the first entry, and only when OpenGL is there: a window holding a GL
// widget on a display without OpenGL does not survive its next paint.
struct ViewSlot {
    view3d::View3DWidget* view = nullptr;
    bool refused = false;  // no usable OpenGL: told once, the plan stays
};

}  // namespace

void InstallView3D(shell::Shell& shell, MainWindow& window, QStackedWidget& stack) {
    auto slot = std::make_shared<ViewSlot>();
    shell::Shell* s = &shell;
    QStackedWidget* st = &stack;

    auto showError = [s](const std::string& text) {
        s->ui.message(text, "", platform::MsgButtons::Ok, platform::MsgIcon::Critical);
    };
    // The view, made when first needed; nullptr without OpenGL.
    auto ensure = [slot, s, st, &window, showError]() -> view3d::View3DWidget* {
        if (slot->view != nullptr || slot->refused) return slot->view;
        if (!view3d::OpenGLAvailable()) {
            slot->refused = true;
            showError(view3d::kNoContextMessage);
            return nullptr;
        }
        auto* view = new view3d::View3DWidget(st);
        st->addWidget(view);
        view->setDocument(&s->doc);
        view->showError = showError;
        slot->view = view;
        window.setView3D(view);
        return view;
    };

    auto toPlan = [s, slot, st, &window] {
        if (s->ws.ViewMode != plan::ViewMode3D) return;
        s->ws.LoadSw = -1;
        if (slot->view != nullptr) slot->view->leave();
        s->ws.LoadSw = 0;
        s->ws.ViewMode = plan::ViewModePlan;
        s->ws.GazouLoadSw = 0;
        s->ws.RefreshFlg = -1;
        st->setCurrentWidget(window.plan());
        window.planHost().Set_ActbarTools();
        window.repaint();
    };
    auto to3D = [s, st, &window, ensure] {
        s->ws.input.ClickNum = 0;
        s->doc.DocModified = -1;
        if (s->ws.ViewMode == plan::ViewMode3D) return;
        view3d::View3DWidget* view = ensure();
        if (view == nullptr) return;
        window.setBusyCursor(true);
        s->ws.ViewMode = plan::ViewMode3D;
        view->setSheetDefaults(SheetDefaultsOf(*s));
        st->setCurrentWidget(view);
        const bool ok = view->enter();
        if (!ok) {
            // No usable context after all: back to the plan.
            s->ws.ViewMode = plan::ViewModePlan;
            st->setCurrentWidget(window.plan());
        }
        window.planHost().Set_ActbarTools();
        window.setBusyCursor(false);
        if (ok) view->setFocus();
    };

    auto& d = shell.dispatcher.hooks;
    d.Menu_View = [s, slot, toPlan, to3D](const std::string& name) {
        if (name == "2D" || name == "2DRitsumen") {
            toPlan();
        } else if (name == "3D") {
            to3D();
        } else if (name == "Fit" && s->ws.ViewMode == plan::ViewMode3D && slot->view) {
            slot->view->fit();
        }
    };
    d.ClipView = [slot](const std::string& dir) {
        if (slot->view) slot->view->clipView(dir);
    };
    d.GL_ClipCommand = [slot](const std::string& tool) {
        if (slot->view) slot->view->clipCommand(tool);
    };
    d.GL_Render = [slot] {
        if (slot->view) slot->view->renderFrame();
    };
    d.GL_RenderAA = [slot] {
        if (slot->view) slot->view->renderFrame();
    };
    d.clearDisplayLists = [slot](std::initializer_list<std::string_view>) {
        if (slot->view) slot->view->invalidateLists();
    };
    d.View3D_ModeChange = [s, slot, &window](int16_t) {
        window.planHost().Set_ActbarTools();
        if (!slot->view) return;
        if (s->doc.hasPage(s->doc.CurPageNo))
            view3d::core::LoadPageCamera(slot->view->camera(), s->doc.curPage());
        slot->view->renderFrame();
    };
    d.setWalkMode = [slot](int16_t mode) {
        if (slot->view) slot->view->camera().GL_WalkMode = mode;
    };
    // The slide show is the shell's (shell/view_commands.h), driven by the window's timer.
    // A document read starts without a section.
    shell.files.hooks.GL_ClipReset = [slot] {
        if (slot->view) slot->view->section().GL_ClipSet.ClipMode = 0;
    };
    shell.hooks.PageChange3D = [slot](shell::Shell&, bool before) {
        if (slot->view) slot->view->pageChanged(before);
    };
    shell.hooks.View_3D = [slot](shell::Shell&) {
        if (!slot->view) return;
        slot->view->invalidateLists();
        slot->view->pageChanged(false);
    };
}

}  // namespace plenova::app
