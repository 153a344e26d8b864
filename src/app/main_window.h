#pragma once
// The main window: menus and tool bars mirrored from the tool model, the plan surface with the
// page tabs under it, file drops, the backup timer, the placement kept in the settings, and
// the close request that runs the shell's close table. It is the shell's host.

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/shell.h"

class QLabel;

namespace plenova::app {

class PlanSurface;
class TabStrip;
class ToolBarBinding;
class WheelMouse;

class MainWindow : public QMainWindow, public ShellHost {
  public:
    explicit MainWindow(Shell& shell);
    ~MainWindow() override;

    Shell& shell() { return shell_; }
    PlanSurface* plan() const { return plan_; }
    TabStrip* tabStrip() const { return tabs_; }
    ToolBarBinding* toolBars() const { return binding_; }
    WheelMouse* wheel() const { return wheel_.get(); }
    QLabel* dragMarker() const { return marker_; }

    // Replaces the start dialog and the backup choice (tests script them).
    std::function<StartDialogResult(const StartDialogRequest&)> startDialogOverride;
    std::function<bool()> backupChoiceOverride;
    // Called by closeSplash().
    std::function<void()> onCloseSplash;
    // Called once the window has accepted a close (the program then ends).
    std::function<void()> onClosed;

    // ShellHost
    void repaint() override;
    void runCommand(const std::string& name) override;
    void setBackupTimer(bool running) override;
    StartDialogResult showStartDialog(const StartDialogRequest& request) override;
    bool showBackupChoice() override;
    PlanSize planSize() const override;
    void setPlanEnabled(bool enabled) override;
    void setBusyCursor(bool busy) override;
    void closeSplash() override;
    void showWindow() override;
    void showAbout() override;
    void closeMainWindow() override;

    // Applies the stored placement (when it fits the screen) as the normal geometry.
    void restorePlacement();
    // The tabs and the tools after a repaint.
    void afterRepaint();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void keepPlacement();

    Shell& shell_;
    PlanSurface* plan_ = nullptr;
    TabStrip* tabs_ = nullptr;
    QLabel* marker_ = nullptr;
    ToolBarBinding* binding_ = nullptr;
    std::unique_ptr<WheelMouse> wheel_;
    QTimer backupTimer_;
    bool busyCursor_ = false;
};

}  // namespace plenova::app
