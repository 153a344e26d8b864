#pragma once
// "重機コントロール": the modeless window that operates the cranes and machines of a page in the
// 3D view. The upper half picks the controlled machine and moves it while a button is held
// (repeated by a timer while a mouse button stays down); the lower half lists the page's scenes, registers, reorders, deletes,
// clears and plays them back. Scene moves run one step per timer tick with every control
// disabled. Closing writes the poses back into the page's scene data.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <memory>

#include "machines/scene_control.h"
#include "platform/ui.h"

class QComboBox;
class QGroupBox;
class QSlider;
class QTableWidget;
class QToolButton;
class QPushButton;

namespace plenova::dialogs {

class PlaybackBar;

// What the machine window asks of the program around it. The registration dialog shows beside
// the window unless the program shows its own.
class MachineWindowPorts {
  public:
    virtual ~MachineWindowPorts() = default;
    // The 3D view after every step.
    virtual void render() = 0;
    // A machine was renamed (the 3D name labels are made again).
    virtual void renamed() = 0;
    // The window has closed (after the write-back), with its last place.
    virtual void closed(const QRect& geometry) = 0;
    // The scene registration dialog over `owner` for the scenes `names`: the target scene
    // (`setNo`, preset with the selected one) and -1 in `ok` when confirmed.
    virtual void askRegistration(QWidget* owner, const std::vector<std::string>& names,
                                 bool canAppend, int16_t& setNo, int16_t& ok);
};

class MachineControlWindow : public QDialog, public machines::SceneView {
  public:
    // Opens on page `pageNo` of `doc`, telling `ports` (not null) what it needs.
    MachineControlWindow(QWidget* owner, document::Document& doc, int16_t pageNo,
                         machines::MachineControlState& state, platform::Ui& ui,
                         std::unique_ptr<MachineWindowPorts> ports);
    ~MachineControlWindow() override;

    machines::SceneControl& control() { return *control_; }
    const machines::SceneControl& control() const { return *control_; }

    // Button_Enabled: every control of the window.
    void Button_Enabled(bool on);
    // The machine index of the chosen list entry, -1 when none.
    int Item_Data() const;
    PlaybackBar* playbackBar() const { return bar_; }
    // The interval of the hold and move timers in milliseconds.
    void setTickInterval(int ms);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // machines::SceneView: the 3D view after every step.
    void render() override { ports_->render(); }

    void buildMachinePart();
    void buildScenePart();
    void fillMachines();
    void chooseMachine();
    void holdStart(int button);
    void holdStep();
    void holdStop();
    void fillGrid();
    void showRow(int16_t n);
    void highlight(int16_t n);
    void selectRow(int16_t n);
    void startMove();
    void moveTick();
    void moveDone();
    void renameMachine();
    void registerScene();
    void clearScene();
    void startPlayback();
    void closeBar();
    void takeKeysBack();
    void updateUpDown();

    document::Document& doc_;
    int16_t pageNo_;
    platform::Ui& ui_;
    std::unique_ptr<MachineWindowPorts> ports_;
    std::unique_ptr<machines::SceneControl> control_;

    QComboBox* combo_ = nullptr;
    QGroupBox* frames_[4] = {};
    QTableWidget* grid_ = nullptr;
    QSlider* slider_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QToolButton* add_ = nullptr;
    PlaybackBar* bar_ = nullptr;
    // The control that had the keys when the controls were disabled for a move.
    QPointer<QWidget> keys_;

    QTimer holdTimer_;
    QTimer moveTimer_;
    int holdButton_ = -1;
    int pressModifiers_ = 0;        // of the last press on a hold button
    bool filling_ = false;          // the machine list or the grid is being filled
    bool playbackPending_ = false;  // the bar is shown once the first scene is reached
    bool closed_ = false;
};

}  // namespace plenova::dialogs
