#include "shell/view3d_commands.h"

#include <algorithm>
#include <utility>

#include "shell/shell.h"
#include "view3d/core/camera.h"
#include "view3d/core/walkthrough.h"

namespace plenova::shell {

namespace {

void Busy(Shell& shell, bool busy) {
    if (shell.host) shell.host->setBusyCursor(busy);
}

// Viewpoint 0 of a page's list (the walk position), made when the list has none.
document::ViewPointRec& WalkViewpoint(document::PageViewData& views) {
    views.VpCount = std::max(views.VpCount, 0);
    if (!views.Vp.isSized() || views.Vp.lbound() != 0)
        views.Vp.redim(0, views.VpCount);
    else if (views.Vp.ubound() < views.VpCount)
        views.Vp.redimPreserve(views.VpCount, 0);
    return views.Vp(0);
}

bool InWalkView(const View3DCommands& view) {
    const view3d::core::CameraState* cam = view.camera();
    return cam != nullptr && cam->GL_WalkMode == 1;
}

}  // namespace

void EnterView3D(Shell& shell, View3DCommands& view) {
    plan::Workspace& ws = shell.ws;
    // A zoom box waiting on the plan is given up: back in the plan, a click is a click again.
    ws.input.ZoomToolSw = 0;
    shell.tools.tool("Zoom").setChecked(false);
    ws.input.ClickNum = 0;
    shell.doc.DocModified = -1;
    shell.doc.BackupDone = 0;
    if (ws.ViewMode == plan::ViewMode3D) return;
    Busy(shell, true);
    if (!view.makeView()) {
        // No usable OpenGL: told at every attempt, the plan stays.
        Busy(shell, false);
        shell.ui.message(kNoContextMessage, "", platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical);
        return;
    }
    ws.ViewMode = plan::ViewMode3D;
    view.prepareView();
    view.showView3D();
    // The 3D tool bands before entering: the bands they hide and show resize the view, which
    // must not happen after its anti-aliased frame.
    view.showToolBands();
    const bool entered = view.enterView();
    if (!entered) {
        ws.ViewMode = plan::ViewModePlan;
        view.showPlan();
        view.showToolBands();
    } else if (InWalkView(view)) {
        // Left in the walk view, the view comes back in it: the walk-through window shows again
        // and the camera takes the page's walk position (-1: viewpoint 0 is kept, not made from
        // the orbit camera). In the model view the mode change would only draw the frames the
        // entry has just drawn.
        view.View3D_ModeChange(-1);
    }
    if (entered) {
        // The plan surface is not painted while the 3D view covers it: the 3D branch of its
        // paint handler is kept here, so that the plan comes back with its window and zoom.
        ws.LastViewMode = plan::ViewMode3D;
        ws.View3DShownSw = 1;
    }
    Busy(shell, false);
    view.padButtons();
    if (entered) {
        Enable3DMachineTools(shell);
        Enable3DPageTools(shell);
        view.focusView();
    }
}

void Enable3DMachineTools(Shell& shell) {
    const document::Document& doc = shell.doc;
    const bool machines = doc.hasPage(doc.CurPageNo) && doc.page(doc.CurPageNo).McCount >= 1;
    for (const char* name : {"Move_Mac", "ViewMcnName"}) shell.tools.tool(name).setEnabled(machines);
}

void Enable3DPageTools(Shell& shell) {
    const bool pages = shell.doc.DocPageCount > 1;
    platform::BandRef band = shell.tools.band("Band3D");
    for (const char* name : {"View_Settei", "SlideShow", "SlideShow_Start"})
        band.tool(name).setEnabled(pages);
}

void LeaveView3D(Shell& shell, View3DCommands& view) {
    plan::Workspace& ws = shell.ws;
    if (ws.ViewMode != plan::ViewMode3D) return;
    document::Document& doc = shell.doc;
    if (InWalkView(view) && view.walkViewChanged() && doc.hasPage(doc.CurPageNo) &&
        doc.DocPageViews.contains(doc.CurPageNo))
        view3d::core::ViewpointFromCamera(WalkViewpoint(doc.DocPageViews(doc.CurPageNo)),
                                          *view.camera());
    // No full repaint starts while the view keeps the camera and lets its scene go.
    ws.LoadSw = -1;
    view.leaveView();
    ws.LoadSw = 0;
    ws.ViewMode = plan::ViewModePlan;
    ws.GazouLoadSw = 0;
    ws.RefreshFlg = -1;
    view.showPlan();
    view.closeWalkthrough();
    view.padButtons();
    view.showToolBands();
    shell.requestRepaint();
}

void Settei_3DSitenToAllPage(Shell& shell) {
    View3DCommands* view = shell.areas.view3D();
    const view3d::core::CameraState* cam = view ? view->camera() : nullptr;
    if (shell.ws.ViewMode != plan::ViewMode3D || !cam) return;
    if (shell.ui.message(kStandardViewQuestion, "", platform::MsgButtons::OkCancel,
                         platform::MsgIcon::Question) != platform::MsgAnswer::Ok)
        return;
    Busy(shell, true);
    document::Document& doc = shell.doc;
    doc.markChanged();
    shell.UndoData_Save("ALL_1");
    for (int32_t p = 1; p <= doc.DocPageCount; ++p) {
        if (!doc.hasPage(p)) continue;
        if (cam->GL_WalkMode == 1) {
            if (!doc.DocPageViews.contains(p)) continue;
            view3d::core::ViewpointFromCamera(WalkViewpoint(doc.DocPageViews(p)), *cam);
        } else if (cam->GL_Distance != 0) {
            view3d::core::StorePageCamera(*cam, doc.page(p));
        }
    }
    Busy(shell, false);
    shell.tools.band("BandPrint").tool("Save3D").setEnabled(doc.DocModified != 0);
}

void Menu_View3D(Shell& shell, const std::string& name) {
    View3DCommands* view = shell.areas.view3D();
    if (name == "2D" || name == "2DRitsumen") {
        if (shell.areas.machineControl()) shell.areas.machineControl()->closeMachineControl();
        if (view) LeaveView3D(shell, *view);
        // Back in the plan (or already there) the auto-backup runs again.
        shell.armBackupTimer();
    } else if (name == "3D") {
        // The auto-backup rests while the 3D view is shown.
        shell.stopBackupTimer();
        if (view) EnterView3D(shell, *view);
        // A view that could not be made leaves the plan, and its auto-backup, as they were.
        if (shell.ws.ViewMode != plan::ViewMode3D) shell.armBackupTimer();
    } else if (name == "Fit" && shell.ws.ViewMode == plan::ViewMode3D) {
        if (view) view->fitView();
    }
}

void PropIchiran_3DTekiyou(Shell& shell) {
    View3DCommands* view = shell.areas.view3D();
    document::Document& doc = shell.doc;
    if (shell.ws.ViewMode != plan::ViewMode3D || !view || !doc.hasPage(doc.CurPageNo)) return;
    view->PageChange3D(true);
    shell.ws.GazouLoadSw = 0;
    doc.curPage().GroundTexFlg = 0;
    view->rebuildGround();
    view->View_3D();
}

void RegisterView3DCommands(CommandRegistry& commands, plan::Workspace& ws,
                            platform::ToolModel& tools, ShellWindow& window, View3DCommands& view) {
    View3DCommands* v = &view;
    platform::ToolModel* t = &tools;
    plan::Workspace* w = &ws;
    commands.add({"Clipping",
                  {Contains("Clipping")},
                  [v, t, &window](const std::string& n) {
                      static constexpr std::pair<std::string_view, std::string_view> kViews[] = {
                          {"Clipping_VewUp", "UP"},           {"Clipping_VewSide", "FRONT"},
                          {"Clipping_VewSideRight", "RIGHT"}, {"Clipping_VewSideLeft", "LEFT"},
                          {"Clipping_VewSideBack", "BACK"},   {"Clipping_VewMoto", "MOTO"}};
                      bool preset = false;
                      for (const auto& [tool, dir] : kViews)
                          if (n == tool) {
                              v->ClipView(std::string(dir));
                              preset = true;
                          }
                      if (!preset) {
                          v->GL_ClipCommand(n);
                          if (n == "ClippingEdgeSw" || n == "ClippingOnOff") {
                              platform::ToolRef tool = t->tool(n);
                              tool.setChecked(!tool.checked());
                          }
                      }
                      window.redrawWindow();
                  },
                  true});
    commands.add({"View_3D_AntiA_Refresh",
                  {Exact({"View_3D_AntiA_Refresh"})},
                  [v](const std::string&) { v->GL_RenderAA(); },
                  true});
    commands.add(
        {"WalkMode", {Exact({"WalkthroughView", "ModelView"})}, [w, v](const std::string& n) {
             if (w->ViewMode != plan::ViewMode3D) return;
             v->setWalkMode(int16_t(n == "WalkthroughView" ? 1 : 0));
             v->View3D_ModeChange(0);
         }});
}

}  // namespace plenova::shell
