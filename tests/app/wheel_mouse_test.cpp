// The mouse-wheel hook: one object per widget, the wheel's direction and the middle button's
// point in twips reach the handlers, every event still reaches the widget, and a terminated hook
// hears nothing more.

#include "app/wheel_mouse.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>
#include <vector>

namespace plenova::app {
namespace {

// A widget that counts the events it gets itself.
class CountingWidget : public QWidget {
  public:
    int wheels = 0, presses = 0, releases = 0;

  protected:
    void wheelEvent(QWheelEvent* e) override {
        ++wheels;
        // The count is taken first. Ignoring the event then marks it as unhandled, so Qt may offer
        // it to a parent widget.
        e->ignore();
    }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

void Wheel(QWidget& w, int delta) {
    // The pixel delta is left null and the amount goes into the vertical angle delta, in which one
    // notch of a common wheel is 120. sendEvent delivers before it returns, so the event can live
    // on the stack and the counts can be checked straight after.
    QWheelEvent e(QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

void Mouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, QPointF at) {
    // Qt's button state includes the button during its press but no longer at its release, so the
    // two types pass different states.
    QMouseEvent e(type, at, w.mapToGlobal(at), button,
                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

TEST(WheelMouseTest, OneHookPerWidgetAndPerObject) {
    CountingWidget a, b;
    WheelMouse first, second;
    // A refused null leaves the hook free: the next call on the same object succeeds with -1.
    EXPECT_EQ(first.Initialize(nullptr), 0);
    EXPECT_EQ(first.Initialize(&a), -1);
    EXPECT_EQ(first.Owner(), &a);
    EXPECT_EQ(first.Initialize(&b), 0);  // already hooked
    EXPECT_EQ(first.Owner(), &a);
    EXPECT_EQ(second.Initialize(&a), 0);  // the widget has its hook
    EXPECT_FALSE(second.hooked());
    // Terminating gives the widget up, so the second hook, refused two steps earlier, can now take
    // it.
    first.Terminate();
    EXPECT_EQ(second.Initialize(&a), -1);
}

TEST(WheelMouseTest, DirectionAndMiddleButtonReachTheHandlersAndTheWidget) {
    CountingWidget w;
    w.resize(200, 100);
    WheelMouse hook;
    std::vector<int> vectors;
    std::vector<std::pair<float, float>> downs, ups;
    QObject::connect(&hook, &WheelMouse::MouseWheel, [&](int16_t v) { vectors.push_back(v); });
    QObject::connect(&hook, &WheelMouse::MouseWheelButtonDown,
                     [&](float x, float y) { downs.emplace_back(x, y); });
    QObject::connect(&hook, &WheelMouse::MouseWheelButtonUp,
                     [&](float x, float y) { ups.emplace_back(x, y); });
    ASSERT_EQ(hook.Initialize(&w), -1);

    // Only the sign of the delta is passed on: 240 gives 1, not 2, and -1 gives a full -1.
    for (int delta : {120, -120, 240, -1}) Wheel(w, delta);
    EXPECT_EQ(vectors, (std::vector<int>{1, -1, 1, -1}));
    EXPECT_EQ(w.wheels, 4);  // nothing is swallowed

    Mouse(w, QEvent::MouseButtonPress, Qt::MiddleButton, QPointF(10, 20));
    Mouse(w, QEvent::MouseButtonRelease, Qt::MiddleButton, QPointF(12, 24));
    Mouse(w, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(1, 1));  // not the middle one
    // The factor comes from the widget, so the expected points hold at any screen resolution; at
    // 96 dpi it is 15, and (10, 20) becomes (150, 300).
    const double t = WheelMouse::TwipsPerPixel(&w);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_NEAR(downs[0].first, 10 * t, 1e-3);
    EXPECT_NEAR(downs[0].second, 20 * t, 1e-3);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_NEAR(ups[0].first, 12 * t, 1e-3);
    EXPECT_EQ(w.presses, 2);
    EXPECT_EQ(w.releases, 1);

    hook.Terminate();
    // The widget's own counts still rise, from 4 to 5 and from 2 to 3, while the handlers' lists
    // keep their sizes.
    Wheel(w, 120);
    Mouse(w, QEvent::MouseButtonPress, Qt::MiddleButton, QPointF(10, 20));
    EXPECT_EQ(vectors.size(), 4u);
    EXPECT_EQ(downs.size(), 1u);
    EXPECT_EQ(w.wheels, 5);
    EXPECT_EQ(w.presses, 3);
}

TEST(WheelMouseTest, TwipsPerPixelFollowsTheScreen) {
    QWidget w;
    const double t = WheelMouse::TwipsPerPixel(&w);
    // An inch has 1440 twips, so 96 dpi gives 15, which is also the value without a widget.
    EXPECT_NEAR(t, 1440.0 / w.logicalDpiX(), 1e-9);
    EXPECT_EQ(WheelMouse::TwipsPerPixel(nullptr), 15.0);
}

}  // namespace
}  // namespace plenova::app
