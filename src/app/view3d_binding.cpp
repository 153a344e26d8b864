#include "app/view3d_binding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStackedWidget>

#include "app/main_window.h"
#include "app/pages.h"
#include "app/plan_surface.h"
#include "app/shell.h"
#include "app/tab_strip.h"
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
    // The slide show: the pages from the current one (from the first when the current one is
    // the last) to the last, one every `seconds`, with only the stop tool enabled meanwhile.
    d.SlideShow_Do = [s, view, &window](float seconds) {
        if (s->doc.DocPageCount <= 1) return;
        auto slideOn = [&](bool on) {
            s->ws.SlideShowSw = on ? -1 : 0;
            platform::BandRef band = s->tools.band("Band3D");
            for (int i = 0; i < band.toolCount(); ++i) {
                platform::ToolRef t = band.toolAt(i);
                if (!t.visible()) continue;
                t.setEnabled(t.name() == "SlideShow_Stop" ? on : !on);
            }
            window.tabStrip()->setEnabled(!on);
            window.plan()->setEnabled(!on);
            view->setEnabled(!on);
        };
        DispatchState& state = s->dispatcher.state;
        slideOn(true);
        if (s->doc.hasPage(s->doc.CurPageNo) && view->camera().GL_Distance != 0)
            view3d::core::StorePageCamera(view->camera(), s->doc.curPage());
        state.SlideStopFlg = 0;
        const int16_t first = s->doc.CurPageNo >= s->doc.DocPageCount ? 1 : s->doc.CurPageNo;
        for (int16_t p = first; p <= s->doc.DocPageCount; ++p) {
            QCoreApplication::processEvents();
            if (state.SlideStopFlg != 0) break;
            QElapsedTimer shown;
            shown.start();
            Page_Henkou(*s, p);
            QCoreApplication::processEvents();
            if (state.SlideStopFlg != 0) break;
            while (shown.elapsed() < static_cast<qint64>(seconds * 1000) && state.SlideStopFlg == 0)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        state.SlideStopFlg = 0;
        slideOn(false);
    };
    shell.hooks.PageChange3D = [view](Shell&, bool before) { view->pageChanged(before); };
    shell.hooks.View_3D = [view](Shell&) {
        view->invalidateLists();
        view->pageChanged(false);
    };
    return view;
}

}  // namespace plenova::app
