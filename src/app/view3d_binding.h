#pragma once
// The 3D view in the main window: the view commands "3D", "2D", "2DRitsumen" and "Fit" switch
// the central area between the plan surface and the 3D view; the section tools, the preset views
// and page changes reach the 3D view; each page keeps its own camera.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "shell/view3d_commands.h"

class QStackedWidget;

namespace plenova::view3d {
class View3DWidget;
}

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;
class PlanSurface;
struct ViewSlot;

// The 3D view's side of the window: its commands, the steps of the view switch (the shell
// orders them), and what the window asks of it.
class View3DBinding final : public shell::View3DCommands {
  public:
    View3DBinding(shell::Shell& shell, MainWindow& window, QStackedWidget& stack,
                  std::shared_ptr<ViewSlot> slot)
        : shell_(shell), window_(window), stack_(stack), slot_(std::move(slot)) {}

    // View3DCommands
    void ClipView(const std::string& dir) override;
    void GL_ClipCommand(const std::string& tool) override;
    void GL_RenderAA() override { renderAA(); }
    void setWalkMode(int16_t walkMode) override;
    void View3D_ModeChange(int16_t mode) override;
    void DropTextureCache(int pictureNo) override;
    void PageChange3D(bool before) override;
    void View_3D() override;
    void rebuildGround() override;
    bool makeView() override;
    void prepareView() override;
    void showView3D() override;
    void showPlan() override;
    void showToolBands() override;
    bool enterView() override;
    void leaveView() override;
    void closeWalkthrough() override;
    bool walkViewChanged() const override;
    void padButtons() override;
    void focusView() override;
    void fitView() override;
    const view3d::core::CameraState* camera() const override;

    // While the program is idle after start-up: the 3D view and its OpenGL context are made
    // and the driver prepared for the first frames, so that the first "3D" does not wait for
    // them. Without a usable context nothing is said here; "3D" tells the user as before.
    void prepareIdle();

    void render();
    void renderAA();
    // The main window's repaint while the 3D view shows: the frame and then the anti-aliased
    // frame, drawn once on the next turn of the event loop however often it was asked for; a
    // ground picture marked out of date is made again first. Nothing while the view is locked
    // (a walk-through move draws its own frames).
    void repaint3D();
    // Drops the cached display lists (the names are kept for the record: all are rebuilt).
    void clearDisplayLists(std::initializer_list<std::string_view> lists);
    // The slide show's state (true) of the shown scroll pad and walk-through window: their
    // buttons and tools are disabled; false enables them again.
    void slideShowControls(bool on);
    // The scroll pad (Dlg_Scrooll), shown or closed by "ScrollTool".
    void showScrollPad(bool show);

  private:
    shell::Shell& shell_;
    MainWindow& window_;
    QStackedWidget& stack_;
    std::shared_ptr<ViewSlot> slot_;
};

// Registers the 3D view's commands and the binding in the shell's areas; the 3D view joins the
// plan surface in `stack` on its first entry. The window keeps the binding (and takes it out of
// the areas before it goes).
std::unique_ptr<View3DBinding> InstallView3D(shell::Shell& shell, MainWindow& window,
                                             QStackedWidget& stack);

}  // namespace plenova::app
