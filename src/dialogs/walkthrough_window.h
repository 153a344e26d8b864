#pragma once
// "ウォークスルー": the walk-through window of the 3D walk view. Its tool bar chooses, adds,
// updates, renames and deletes the viewpoints of the current page, opens the viewpoint list
// editor, flies from viewpoint to viewpoint at three speeds with a stop button, and returns to
// the model view.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "platform/clock.h"
#include "platform/ui.h"
#include "view3d/core/walkthrough.h"

class QAction;
class QComboBox;
class QMenu;
class QToolBar;

namespace plenova::dialogs {

// What the window needs of the program.
struct WalkthroughHooks {
    std::function<document::PageViewData*()> views;      // the current page's viewpoints
    std::function<view3d::core::CameraState*()> camera;  // the walk camera
    std::function<bool*()> viewChanged;                  // GL_ViewChanged
    std::function<void()> render;                        // one frame
    std::function<void()> renderAA;                      // the anti-aliased frame
    std::function<void()> markChanged;                   // DocModified = -1, BackupDone = 0
    std::function<void(bool locked)> lockMain;           // the main window's part of SetMoveOn
    std::function<void(bool on)> walkMoveOn;             // GL_WalkMoveOn
    std::function<void()> modelView;                     // back to the orbit view
    std::function<void(int key, int shift)> keyDown;     // GL_KeyDown
    std::function<void()> focusPlan;
    // The main window's part of ActBarSet ("Save3D" follows DocModified).
    std::function<void()> actBarMain;
};

class WalkthroughWindow : public QWidget {
    Q_OBJECT
  public:
    WalkthroughWindow(platform::Ui& ui, platform::Clock& clock, WalkthroughHooks hooks,
                      QWidget* parent = nullptr);
    ~WalkthroughWindow() override;

    // ActBarSet: the enabled state of the tools.
    void ActBarSet();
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
    // The viewpoint list editor, when open (for the window's callers and checks).
    std::function<void(QDialog&)> onEditorShown;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    document::PageViewData* views() const { return hooks_.views ? hooks_.views() : nullptr; }
    void afterCommand();
    void addViewpoint(bool after);
    void deleteViewpoint();
    void editList();
    void moveFinished(bool stopped);

    platform::Ui& ui_;
    WalkthroughHooks hooks_;
    view3d::core::WalkMover mover_;
    QToolBar* bar_ = nullptr;
    QComboBox* combo_ = nullptr;
    QMenu* popup_ = nullptr;  // "PopupBand1": adding and the list editor, on a right click
    std::map<QString, QAction*> tools_;
    QString vpListText_;  // VpListText
    bool filling_ = false;
    bool moveStop_ = false;  // MoveStopFlg
    // Enabled states of the walk tools before a move locked them.
    std::map<QString, bool> lockedStates_;
};

}  // namespace plenova::dialogs
