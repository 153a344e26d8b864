#pragma once
// The 3D view in the main window: the view commands "3D", "2D", "2DRitsumen" and "Fit" switch
// the central area between the plan surface and the 3D view; the section tools, the preset views
// and page changes reach the 3D view; each page keeps its own camera.

#include <cstdint>
#include <functional>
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

// The 3D view's side of the window: its commands, and what the window asks of it.
class View3DBinding final : public shell::View3DCommands {
  public:
    View3DBinding(shell::Shell& shell, std::shared_ptr<ViewSlot> slot)
        : shell_(shell), slot_(std::move(slot)) {}

    // View3DCommands
    void ClipView(const std::string& dir) override { clipView(dir); }
    void GL_ClipCommand(const std::string& tool) override { clipCommand(tool); }
    void GL_RenderAA() override { renderAA(); }
    void setWalkMode(int16_t walkMode) override { walkMode_(walkMode); }
    void View3D_ModeChange(int16_t mode) override { modeChange(mode); }
    void DropTextureCache(int pictureNo) override;
    void PageChange3D(bool before) override;
    void View_3D() override;

    // "2D", "2DRitsumen", "3D", and "Fit" in the 3D view.
    void viewCommand(const std::string& name) { viewCommand_(name); }
    void render() { render_(); }
    void renderAA() { renderAA_(); }
    // Drops the cached display lists (the names are kept for the record: all are rebuilt).
    void clearDisplayLists(std::initializer_list<std::string_view> lists) {
        clearDisplayLists_(lists);
    }
    // The scroll pad, shown or closed.
    void showScrollPad(bool show) { showScrollPad_(show); }

  private:
    friend std::unique_ptr<View3DBinding> InstallView3D(shell::Shell&, MainWindow&,
                                                        QStackedWidget&);
    std::function<void(const std::string&)> clipView, clipCommand;
    std::function<void(int16_t)> walkMode_, modeChange;
    // The view's actions as InstallView3D builds them over the window's widgets.
    std::function<void(const std::string&)> viewCommand_;
    std::function<void()> render_, renderAA_;
    std::function<void(std::initializer_list<std::string_view>)> clearDisplayLists_;
    std::function<void(bool)> showScrollPad_;
    shell::Shell& shell_;
    std::shared_ptr<ViewSlot> slot_;
};

// Registers the 3D view's commands and the binding in the shell's areas; the 3D view joins the
// plan surface in `stack` on its first entry. The window keeps the binding (and takes it out of
// the areas before it goes).
std::unique_ptr<View3DBinding> InstallView3D(shell::Shell& shell, MainWindow& window,
                                             QStackedWidget& stack);

}  // namespace plenova::app
