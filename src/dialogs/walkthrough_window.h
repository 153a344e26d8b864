#pragma once
// "ウォークスルー": the walk-through window of the 3D walk view. Its tool bar chooses, adds,
// updates, renames and deletes the viewpoints of the current page, opens the viewpoint list
// editor, flies from viewpoint to viewpoint at three speeds with a stop button, and returns to
// the model view.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/ui.h"
#include "view3d/core/walkthrough.h"

class QAction;
class QComboBox;
class QMenu;
class QToolBar;

namespace plenova::dialogs {

// What the window needs of the program (the 3D view's binding implements it).
class WalkthroughPorts {
  public:
    virtual ~WalkthroughPorts() = default;
    // The current page's viewpoints.
    virtual document::PageViewData* views() = 0;
    // The walk camera.
    virtual view3d::core::CameraState* camera() = 0;
    // GL_ViewChanged.
    virtual bool* viewChanged() = 0;
    // One frame; the anti-aliased frame.
    virtual void render() = 0;
    virtual void renderAA() = 0;
    // DocModified = -1, BackupDone = 0.
    virtual void markChanged() = 0;
    // The main window's part of SetMoveOn.
    virtual void lockMain(bool locked) = 0;
    // GL_WalkMoveOn.
    virtual void walkMoveOn(bool on) = 0;
    // Back to the orbit view.
    virtual void modelView() = 0;
    // GL_KeyDown.
    virtual void keyDown(int key, int shift) = 0;
    virtual void focusPlan() = 0;
    // The main window's part of ActBarSet ("Save3D" follows DocModified).
    virtual void actBarMain() = 0;
};

class WalkthroughWindow : public QWidget, private view3d::core::WalkMoverPorts {
    Q_OBJECT
  public:
    // `ports` must outlive the window.
    WalkthroughWindow(platform::Ui& ui, platform::Clock& clock, WalkthroughPorts& ports,
                      QWidget* parent = nullptr);
    ~WalkthroughWindow() override;

    // ActBarSet: the enabled state of the tools.
    void ActBarSet();
    // The slide show's state (true): every visible tool disabled; false enables them and sets
    // them again.
    void setSlideShow(bool on);
    // SetMoveOn: locks (true) or unlocks the user interface around a move.
    void SetMoveOn(bool on);
    // Empties and refills the viewpoint combo, showing the current viewpoint.
    void refill();
    // A tool click by name.
    void runTool(const QString& name);
    // A viewpoint chosen in the combo (0-based).
    void chooseViewpoint(int index);
    // The end of editing the combo's text.
    void renameFinished(const QString& text);

    QAction* tool(const QString& name) const;
    QComboBox* viewpointCombo() const { return combo_; }
    bool moving() const { return mover_.running(); }

  protected:
    void closeEvent(QCloseEvent* e) override;
    // The window sees every key before its controls: the key goes to the 3D view's navigation
    // (unless a move runs) and then on to the control that has the focus.
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    document::PageViewData* views() const { return ports_.views(); }
    // ---- view3d::core::WalkMoverPorts: the moves drive the window.
    void render() override { ports_.render(); }
    void setMoveOn(bool on) override { SetMoveOn(on); }
    int speedFactor() override;
    void viewpointReached() override;
    void finished(bool stopped) override { moveFinished(stopped); }
    void afterCommand();
    void addViewpoint(bool after);
    void deleteViewpoint();
    void editList();
    void moveFinished(bool stopped);
    // The widget a key press is delivered to first: the focus widget while it lies in this
    // window, else the window itself.
    const QObject* firstKeyReceiver() const;

    platform::Ui& ui_;
    WalkthroughPorts& ports_;
    view3d::core::WalkMover mover_;
    QToolBar* bar_ = nullptr;
    QComboBox* combo_ = nullptr;
    QMenu* popup_ = nullptr;  // "PopupBand1": adding and the list editor, on a right click
    std::map<QString, QAction*> tools_;
    QString vpListText_;  // VpListText
    bool filling_ = false;
    bool moveStop_ = false;  // MoveStopFlg
    bool slideShow_ = false;
    // Enabled states of the walk tools before a move locked them.
    std::map<QString, bool> lockedStates_;
};

}  // namespace plenova::dialogs
