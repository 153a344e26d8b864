#pragma once
// "画面スクロール" / "視点の変更": the scroll pad. Its buttons repeat their step for as long as
// they are held: scrolling and zooming the plan, or moving, turning and zooming the 3D camera
// through simulated 3D mouse events. A press makes one step at once; held, the steps repeat
// at the press-and-hold pace of platform::HoldRepeat, the same in the plan and the 3D view
// whatever a step's redraw costs, so a short click makes exactly one step. ButtonSet adapts the
// pad to the plan, orbit or walk view.

#include <QWidget>
#include <array>
#include <chrono>
#include <utility>

#include "platform/clock.h"
#include "platform/hold_repeat.h"
#include "view3d/core/scroll_pad.h"

class QToolButton;
class QRadioButton;
class QSlider;
class QLabel;
class QFrame;

namespace plenova::dialogs {

// What the pad asks of the program (the 3D view's binding implements it).
class ScrollPadPorts {
  public:
    virtual ~ScrollPadPorts() = default;
    virtual view3d::core::PadView view() = 0;
    // A walk-through move runs: the buttons do nothing.
    virtual bool moving() = 0;
    // Menu_View "Fit".
    virtual void fit() = 0;
    // One repetition of a plan button (0..3 move, 5 and 6 zoom); the plan is painted again.
    virtual void planStep(int button) = 0;
    // The 3D view's mouse handlers and the centre of its surface.
    virtual void mouseDown3D(int button, int shift, float x, float y, int startMode) = 0;
    virtual void mouseMove3D(int button, int shift, float x, float y) = 0;
    virtual void mouseUp3D(int button, int shift, float x, float y) = 0;
    virtual QPointF centre3D() = 0;
    // ScrollMinX, ScrollMaxX.
    virtual std::pair<float, float> scrollRangeX() = 0;
    virtual void renderAA() = 0;
    // GL_ViewChanged = -1 and the walk tools refreshed.
    virtual void walkMoved() = 0;
    // The walk/orbit option buttons.
    virtual void switchMode(int walkMode) = 0;
    // The "ScrollTool" tool unchecked.
    virtual void closed() = 0;
    // ButtonSet has given the pad its size for the view (client pixels): the owner moves it in
    // from the main window's right edge and, in the walk view, off the walk-through window.
    virtual void laidOut(QSize client) = 0;
};

class ScrollPad : public QWidget {
    Q_OBJECT
  public:
    // `ports` and `clock` (whose timer paces the repetitions) must outlive the pad.
    ScrollPad(ScrollPadPorts& ports, platform::Clock& clock, QWidget* parent = nullptr);

    // Adapts the pad to the current view (re-entry does nothing).
    void ButtonSet();
    // A button pressed and released by the program (tests, keyboard): the same as the mouse.
    void press(int button, Qt::KeyboardModifiers mods = {});
    void release(int button);
    QToolButton* button(int i) const { return buttons_[i]; }
    QSlider* slider() const { return slider_; }
    // Image1(0) (walk) and Image1(1) (orbit): the symbol of the 3D mode, showing the direction
    // of a held turn button. Its picture number is the label's property "picture".
    QLabel* symbol(int i) const { return symbols_[i]; }
    const view3d::core::PadLayout& layout() const { return layout_; }
    // Steps run so far (plan steps or 3D moves), presses of a repeating button so far, and the
    // button held now (-1 none).
    int steps() const { return steps_; }
    int presses() const { return presses_; }
    int held() const { return held_; }
    // Steps of the press held now, or of the last one.
    int pressSteps() const { return repeat_.steps(); }
    // How long the button held now has been held, or the last one was held.
    std::chrono::milliseconds heldFor() const { return repeat_.heldFor(); }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    // One step of the held button.
    void step();
    // Gives the shown mode symbol picture `picture` of its hidden set.
    void showSymbol(int picture);

    ScrollPadPorts& ports_;
    std::array<QToolButton*, 11> buttons_{};
    QRadioButton* orbit_ = nullptr;
    QRadioButton* walk_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    QFrame* frame_ = nullptr;
    std::array<QLabel*, 2> symbols_{};
    platform::HoldRepeat repeat_;
    view3d::core::PadLayout layout_;
    bool buttonSetSw_ = false;
    int held_ = -1;
    bool in3D_ = false;
    int shift_ = 0;
    float x_ = 0, y_ = 0;
    view3d::core::PadSteps padSteps_;
    int steps_ = 0;
    int presses_ = 0;
};

}  // namespace plenova::dialogs
