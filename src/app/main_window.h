#pragma once
// The main window: menus and tool bars mirrored from the tool model, the plan surface with the
// page tabs under it, file drops, the backup timer, the placement kept in the settings, and
// the close request that runs the shell's close table. It is the shell's host.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "plan/plan_host.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/qt/wait_cursor.h"
#include "shell/property_commands.h"
#include "shell/shell.h"

class QLabel;
class QProgressBar;

namespace plenova::view3d {
class View3DWidget;
}

namespace plenova::app {

class PlanInputBinding;
class View3DBinding;
class PlanSurface;
class TabStrip;
class ToolBarBinding;

class MainWindow;

// What the plan repaint asks of the window: the page tabs, the tool states, the scale caption,
// the pointer and the picture decoder.
class WindowPlanHost : public plan::PlanHost {
  public:
    explicit WindowPlanHost(MainWindow& window) : window_(window) {}
    ~WindowPlanHost() override;
    void Tabset() override;
    void SetShowHaikeiChecked(bool checked) override;
    void Set_ActbarTools() override;
    void SetScaleCaption(const std::string& caption) override;
    void FocusPlan() override;
    // The repaint runs inside one paint event, so no input reaches the plan meanwhile: the
    // surface keeps its enabled state (and its focus) and reports it.
    bool PlanEnabled() const override;
    void SetPlanEnabled(bool enabled) override;
    // The 3D view's frames, when the plan surface is painted in the 3D view.
    void Render3D() override;
    void Show3DFrame() override;
    // The hourglass over the program while a repaint runs; the default pointer gives back only
    // the hourglass this host showed, never one that other work holds.
    void SetMousePointer(int pointer) override;
    platform::ImageCodec* ImageDecoder() override { return &codec_; }

  private:
    MainWindow& window_;
    platform::QtImageCodec codec_;
    std::optional<platform::WaitCursor> hourglass_;
};

// What the main window asks of the program that runs it: the start dialog and the backup
// choice of start-up (shown over the window by default; tests script them), the splash closed,
// and the end once the window has accepted a close.
class MainWindowPorts {
  public:
    virtual ~MainWindowPorts() = default;
    virtual shell::StartDialogResult showStartDialog(QWidget* owner, platform::Ui& ui,
                                                     const shell::StartDialogRequest& request);
    virtual bool showBackupChoice(QWidget* owner);
    // A program run without a splash has none to close, and one without a loop of its own
    // nothing to end.
    virtual void closeSplash() {}
    virtual void closed() {}
};

class MainWindow : public QMainWindow, public shell::ShellHost {
  public:
    explicit MainWindow(shell::Shell& shell);
    ~MainWindow() override;

    shell::Shell& shell() { return shell_; }
    PlanSurface* plan() const { return plan_; }
    // The 3D view, once it has been entered (nullptr before, and without OpenGL).
    view3d::View3DWidget* view3d() const { return view3d_; }
    void setView3D(view3d::View3DWidget* view) { view3d_ = view; }
    TabStrip* tabStrip() const { return tabs_; }
    ToolBarBinding* toolBars() const { return binding_; }
    PlanInputBinding* planInput() const { return input_.get(); }
    // The dialogs behind the level commands (nullptr before they are installed).
    shell::LevelDialogs* levelDialogs() const { return levels_.get(); }
    // The dialogs behind the property commands (nullptr before they are installed).
    shell::PropertyDialogs* propertyDialogs() const { return properties_.get(); }
    QLabel* dragMarker() const { return marker_; }

    // The program's side of start-up and closing (null: the defaults; it must outlive the
    // window or be unset first).
    void registerPorts(MainWindowPorts* ports);

    // ShellHost
    void repaint() override;
    void runCommand(const std::string& name) override;
    shell::StartDialogResult showStartDialog(const shell::StartDialogRequest& request) override;
    std::optional<std::string> showStartFileDialog(
        const shell::StartDialogRequest& request) override;
    void setCaption(const std::string& caption) override;
    bool showBackupChoice() override;
    shell::PlanSize planSize() const override;
    void setPlanEnabled(bool enabled) override;
    void setBusyCursor(bool busy) override;
    void setEyedropperCursor() override;
    void showSaving(const std::string& caption) override;
    void showSaveProgress(int page, int count) override;
    void closeSplash() override;
    void showWindow() override;
    void showAbout() override;
    void showSupport() override;
    bool openWithDesktop(const std::string& path) override;
    void closeMainWindow() override;
    bool showOptionDialog(shell::OptionValues& values, bool in3D) override;
    void showTabs() override;
    // The slide show's state of the scroll pad and the walk-through window.
    void slideShowTools(bool on);
    bool hasScrollPad() const override;
    void showScrollPad(bool show) override;
    // After start-up, while idle: the 3D view's context is made and prepared ahead of "3D".
    void prepare3DWhileIdle();
    void clearDisplayLists(std::initializer_list<std::string_view> lists) override;
    void render3D() override;
    void render3DAntiAliased() override;
    void focusPlan() override;
    void activateEdit(const std::string& band, const std::string& tool) override;
    std::optional<std::string> showRoundAngleInput(const std::string& proposed) override;
    int16_t walkMode() const override;
    void placementOrigin(int& windowLeft, int& cursorY) override;
    void levelCaption() override;
    platform::ImageCodec* pictureCodec() override { return planHost_.ImageDecoder(); }

    // The place and size stored at the last exit, in pixels; empty when none was stored or it
    // does not fit the screen.
    QRect storedPlacement() const;
    // The tabs and the tools after a repaint.
    void afterRepaint();
    plan::PlanHost& planHost() { return planHost_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    MainWindowPorts defaultPorts_;
    MainWindowPorts* ports_ = &defaultPorts_;
    void keepPlacement();
    // Where the window goes when it is first restored from maximised (taken when it is shown,
    // before a restore stores the window system's own place over the settings), and whether
    // that has happened.
    QRect firstRestore_;
    bool restored_ = false;

    shell::Shell& shell_;
    PlanSurface* plan_ = nullptr;
    view3d::View3DWidget* view3d_ = nullptr;
    TabStrip* tabs_ = nullptr;
    QLabel* marker_ = nullptr;
    QLabel* savingLabel_ = nullptr;
    QProgressBar* savingBar_ = nullptr;
    ToolBarBinding* binding_ = nullptr;
    std::unique_ptr<View3DBinding> view3dBinding_;
    std::unique_ptr<shell::LevelDialogs> levels_;
    std::unique_ptr<PlanInputBinding> input_;
    std::unique_ptr<shell::PropertyDialogs> properties_;
    WindowPlanHost planHost_{*this};
    bool busyCursor_ = false;
    bool planHadFocus_ = false;  // the plan had the keys when it was disabled
};

}  // namespace plenova::app
