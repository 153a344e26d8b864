#pragma once
// "画面スクロール" / "視点の変更": the scroll pad. Its buttons repeat their step by a timer for
// as long as they are held: scrolling and zooming the plan, or moving, turning and zooming the
// 3D camera through simulated 3D mouse events. ButtonSet adapts it to the plan, orbit or walk
// view.

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "view3d/core/scroll_pad.h"

class QToolButton;
class QRadioButton;
class QSlider;
class QLabel;
class QFrame;

namespace plenova::dialogs {

struct ScrollPadHooks {
    std::function<view3d::core::PadView()> view;
    std::function<bool()> moving;  // a walk-through move runs: the buttons do nothing
    std::function<void()> fit;     // Menu_View "Fit"
    // One repetition of a plan button (0..3 move, 5 and 6 zoom).
    std::function<void(int button)> planStep;
    // The 3D view's mouse handlers and the centre of its surface.
    std::function<void(int button, int shift, float x, float y, int startMode)> mouseDown3D;
    std::function<void(int button, int shift, float x, float y)> mouseMove3D;
    std::function<void(int button, int shift, float x, float y)> mouseUp3D;
    std::function<QPointF()> centre3D;
    std::function<std::pair<float, float>()> scrollRangeX;  // ScrollMinX, ScrollMaxX
    std::function<void()> renderAA;
    std::function<void()> walkMoved;  // GL_ViewChanged = -1 and the walk tools refreshed
    std::function<void(int walkMode)> switchMode;  // the walk/orbit option buttons
    std::function<void()> closed;                  // the "ScrollTool" tool unchecked
    // ButtonSet has given the pad its size for the view (client pixels): the owner moves it in
    // from the main window's right edge and, in the walk view, off the walk-through window.
    std::function<void(QSize)> laidOut;
};

class ScrollPad : public QWidget {
    Q_OBJECT
  public:
    explicit ScrollPad(ScrollPadHooks hooks, QWidget* parent = nullptr);

    // Adapts the pad to the current view (re-entry does nothing).
    void ButtonSet();
    // A button pressed and released by the program (tests, keyboard): the same as the mouse.
    void press(int button, Qt::KeyboardModifiers mods = {});
    void release(int button);
    QToolButton* button(int i) const { return buttons_[i]; }
    QSlider* slider() const { return slider_; }
    const view3d::core::PadLayout& layout() const { return layout_; }
    // Repetitions run so far (plan steps or 3D moves).
    int steps() const { return steps_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void tick();

    ScrollPadHooks hooks_;
    std::array<QToolButton*, 11> buttons_{};
    QRadioButton* orbit_ = nullptr;
    QRadioButton* walk_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    QFrame* frame_ = nullptr;
    QTimer repeat_;
    view3d::core::PadLayout layout_;
    bool buttonSetSw_ = false;
    int held_ = -1;
    bool in3D_ = false;
    int shift_ = 0;
    float x_ = 0, y_ = 0;
    view3d::core::PadSteps padSteps_;
    int steps_ = 0;
};

}  // namespace plenova::dialogs
