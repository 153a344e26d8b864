#include "app/view3d_binding.h"

#include <QStackedWidget>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "app/shell.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {

namespace {

view3d::models::SheetDefaults SheetDefaultsOf(const Shell& shell) {
    return {shell.settings.SheetColor, shell.settings.SheetStyle};
}

}  // namespace

view3d::View3DWidget* InstallView3D(Shell& shell, MainWindow& window, QStackedWidget& stack) {
    auto* view = new view3d::View3DWidget(&stack);
    stack.addWidget(view);
    view->setDocument(&shell.doc);
    view->showError = [&shell](const std::string& text) {
        shell.ui.message(text, "", platform::MsgButtons::Ok, platform::MsgIcon::Critical);
    };
    Shell* s = &shell;
    QStackedWidget* st = &stack;

    auto toPlan = [s, view, st, &window] {
        if (s->ws.ViewMode == plan::ViewMode3D) {
            s->ws.LoadSw = -1;
            view->leave();
            s->ws.LoadSw = 0;
            s->ws.ViewMode = plan::ViewModePlan;
            s->ws.GazouLoadSw = 0;
            s->ws.RefreshFlg = -1;
            st->setCurrentWidget(window.plan());
            window.planHost().Set_ActbarTools();
            window.repaint();
        }
    };
    auto to3D = [s, view, st, &window] {
        s->ClickNum = 0;
        s->doc.DocModified = -1;
        if (s->ws.ViewMode == plan::ViewMode3D) return;
        window.setBusyCursor(true);
        s->ws.ViewMode = plan::ViewMode3D;
        view->setSheetDefaults(SheetDefaultsOf(*s));
        st->setCurrentWidget(view);
        const bool ok = view->enter();
        window.planHost().Set_ActbarTools();
        window.setBusyCursor(false);
        if (!ok) return;
        view->setFocus();
    };

    auto& d = shell.dispatcher.hooks;
    d.Menu_View = [s, view, toPlan, to3D](const std::string& name) {
        if (name == "2D" || name == "2DRitsumen") {
            toPlan();
        } else if (name == "3D") {
            to3D();
        } else if (name == "Fit" && s->ws.ViewMode == plan::ViewMode3D) {
            view->fit();
        }
    };
    d.ClipView = [view](const std::string& dir) { view->clipView(dir); };
    d.GL_ClipCommand = [view](const std::string& tool) { view->clipCommand(tool); };
    d.GL_Render = [view] { view->renderFrame(); };
    d.GL_RenderAA = [view] { view->renderFrame(); };
    d.clearDisplayLists = [view](std::initializer_list<std::string_view>) {
        view->invalidateLists();
    };
    d.View3D_ModeChange = [s, view, &window](int16_t) {
        window.planHost().Set_ActbarTools();
        if (s->doc.hasPage(s->doc.CurPageNo))
            view3d::core::LoadPageCamera(view->camera(), s->doc.curPage());
        view->renderFrame();
    };
    d.setWalkMode = [view](int16_t mode) { view->camera().GL_WalkMode = mode; };
    shell.hooks.PageChange3D = [view](Shell&, bool before) { view->pageChanged(before); };
    shell.hooks.View_3D = [view](Shell&) {
        view->invalidateLists();
        view->pageChanged(false);
    };
    return view;
}

}  // namespace plenova::app
