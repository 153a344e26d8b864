#pragma once
// The 3D view's commands: the switch between the plan and the 3D view ("3D", "2D",
// "2DRitsumen", "Fit" in the 3D view), the section tools and preset views ("Clipping…"), the
// anti-aliased frame, the walk-through and model views. They reach the 3D view through
// View3DCommands, which the window's 3D binding implements and registers in the shell's areas;
// the shell's page steps reach its texture caches and cameras through it too. What the switch
// changes in the workspace and the document, and in which order the view on the screen is made,
// entered and left, is decided here; the binding only carries the steps out.
//
// No Qt here.

#include <cstdint>
#include <string>

#include "plan/workspace.h"
#include "platform/tool_model.h"
#include "platform/ui.h"
#include "shell/command_registry.h"
#include "shell/shell_window.h"

namespace plenova::view3d::core {
struct CameraState;
}

namespace plenova::shell {

class Shell;

// Told whenever the 3D view cannot be had: no usable OpenGL context.
inline constexpr char kNoContextMessage[] = "ChoosePixelFormat failed";
class View3DCommands {
  public:
    virtual ~View3DCommands() = default;
    // A preset view: "UP", "FRONT", "RIGHT", "LEFT", "BACK", "MOTO".
    virtual void ClipView(const std::string& dir) = 0;
    // Any other section tool, by its name.
    virtual void GL_ClipCommand(const std::string& tool) = 0;
    virtual void GL_RenderAA() = 0;
    // GL_WalkMode: 1 walk-through, 0 model view.
    virtual void setWalkMode(int16_t walkMode) = 0;
    virtual void View3D_ModeChange(int16_t mode) = 0;

    // The 3D texture cache of one billboard picture number is deleted.
    virtual void DropTextureCache(int pictureNo) = 0;
    // The 3D side of a page change: stores the camera of the page left, loads the new page's.
    // Called with `before` true before the current page changes, then false.
    virtual void PageChange3D(bool before) = 0;
    // Renders the 3D view again after pages were added or moved: the pages' ground pictures
    // made as on entering, the machine tools set for the current page.
    virtual void View_3D() = 0;
    // The current page's ground picture is painted again into its tiles (when it is marked for
    // rebuilding).
    virtual void rebuildGround() = 0;

    // ---- The steps of the view switch (Menu_View3D orders them) ----
    // Makes the 3D view with its OpenGL context on the first entry (later entries find it
    // made); false when there is no usable context, then and at every later attempt.
    virtual bool makeView() = 0;
    // The view takes the current page as it stands: the sheet defaults, anti-aliasing, machine
    // labels, the elevation sheet being edited; the ground picture of every page marked for
    // rebuilding is made (under the "3D Drawing..." message over the plan).
    virtual void prepareView() = 0;
    // The central area shows the 3D view, or the plan.
    virtual void showView3D() = 0;
    virtual void showPlan() = 0;
    // The tool bands, captions and window title follow the view mode now set.
    virtual void showToolBands() = 0;
    // Builds the scene and draws the first frames; false when the context failed after all
    // (the view has told the user).
    virtual bool enterView() = 0;
    // Keeps the page's camera and lets the scene go.
    virtual void leaveView() = 0;
    // The walk-through window closes.
    virtual void closeWalkthrough() = 0;
    // The walk camera moved since a viewpoint was chosen or the walk view was entered
    // (GL_ViewChanged).
    virtual bool walkViewChanged() const = 0;
    // The scroll pad's buttons follow the view mode.
    virtual void padButtons() = 0;
    virtual void focusView() = 0;
    // Fits the camera to the page.
    virtual void fitView() = 0;
    // The camera of the 3D view; null before the view was made.
    virtual const view3d::core::CameraState* camera() const = 0;
};

inline constexpr char kStandardViewQuestion[] =
    "全てのページの標準視点を、この視点に設定します。";

// "View_Settei": in the 3D view, once the question is answered OK, the present view becomes the
// standard view of every page (one undo step "ALL_1", the document changed): in the walk view
// the walk eye and target become each page's viewpoint 0, in the model view the camera is stored
// in each page unless its distance is 0. "Save3D" then follows the changed mark.
void Settei_3DSitenToAllPage(Shell& shell);

// "3D": the document counts as changed and a started input ends, even when the 3D view is
// already shown. From the plan: the busy pointer, the view made (refused: the pointer goes and
// the user is told, the plan stays), prepared, shown with its tool bands and entered; when
// entering fails the plan comes back. Entered in the walk view, the walk-through window shows
// again at the page's walk position (View3D_ModeChange with -1) before the scroll pad is placed.
// The view gets the focus once entered.
void EnterView3D(Shell& shell, View3DCommands& view);
// The machine tools of the 3D view ("Move_Mac", "ViewMcnName") are enabled exactly when the
// current page has machines.
void Enable3DMachineTools(Shell& shell);
// The tools of the 3D band that act on several pages ("View_Settei", "SlideShow",
// "SlideShow_Start") are enabled exactly when the document has more than one page; set each
// time the 3D view is entered or its mode changes.
void Enable3DPageTools(Shell& shell);
// "2D" and "2DRitsumen" in the 3D view: a walk position moved since its viewpoint was chosen is
// kept as the page's viewpoint 0; the view is left while no full repaint may start, the
// background picture cache is read again, and the plan is shown with a full repaint; the
// walk-through window closes and the tool bands follow. Nothing in the plan view.
void LeaveView3D(Shell& shell, View3DCommands& view);
// The view commands the plan view leaves to the 3D view: "2D" and "2DRitsumen" (the machine
// control window closes first, in either view), "3D", and "Fit" in the 3D view. Nothing
// without a registered 3D view.
void Menu_View3D(Shell& shell, const std::string& name);
// The 3D view of the current page made again after objects were changed from a list: the camera
// kept in the page, the ground picture painted again, the lists rebuilt, the page's camera loaded
// and the frame rendered. Nothing in the plan view.
void PropIchiran_3DTekiyou(Shell& shell);

void RegisterView3DCommands(CommandRegistry& commands, plan::Workspace& ws,
                            platform::ToolModel& tools, ShellWindow& window, View3DCommands& view);

}  // namespace plenova::shell
