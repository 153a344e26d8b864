// The plan surface hands its mouse, wheel and key events to the plan input as values in plan
// millimetres and draws the input's feedback over the retained page picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "app/plan_input_binding.h"
#include "app/plan_surface.h"
#include "plan/scale_window.h"
#include "shell/command_dispatch.h"
#include "shell/shell_fixture.h"

namespace plenova::app {
namespace {

using namespace plenova::shell;

class PlanSurfaceInputTest : public testing::MainWindowFixture<> {
  protected:
    void SetUp() override {
        openWindow();
        window->plan()->resize(640, 480);
        DispatchCommand(*shell, "SetMode_Mark");
        shell->ws.ZoomRefresh = -1;
        shell->ws.RefreshFlg = -1;
        Paint();
    }
    QImage Paint() { return window->plan()->grab().toImage(); }
    void Mouse(QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* plan = window->plan();
        QMouseEvent e(type, p, plan->mapToGlobal(p), b, held, mods);
        QApplication::sendEvent(plan, &e);
    }
    void Wheel(QPointF p, QPoint delta) {
        QWidget* plan = window->plan();
        QWheelEvent e(p, plan->mapToGlobal(p), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(plan, &e);
    }
    plan::input::PlanInput& input() { return window->planInput()->input(); }
};

TEST_F(PlanSurfaceInputTest, ADragOnEmptyGroundIsABandInPlanMillimetresDrawnOverThePage) {
    Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::LeftButton);
    const auto& in = shell->ws.input;
    ASSERT_EQ(in.BoxSelectSw, -1);
    const auto p = input().toPlan(100, 100);
    EXPECT_FLOAT_EQ(in.NowX, static_cast<float>(p.x));
    EXPECT_FLOAT_EQ(in.NowY, static_cast<float>(p.y));
    EXPECT_GT(shell->ws.ScaleY2, in.NowY);  // Y up: the top of the surface is the window's top

    // The band's edge in light red on the surface; the retained page stays as painted.
    const QImage shown = Paint();
    EXPECT_EQ(shown.pixelColor(150, 100), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_NE(window->plan()->retained().pixelColor(150, 100), QColor(0xFF, 0xC0, 0xC0));

    Mouse(QEvent::MouseButtonRelease, {200, 200}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(in.BoxSelectSw, 0);
    EXPECT_NE(Paint().pixelColor(150, 100), QColor(0xFF, 0xC0, 0xC0));
}

TEST_F(PlanSurfaceInputTest, TheWheelCountsWholeNotchesOfVerticalTurn) {
    const float zoom = shell->ws.ZoomPer;
    Wheel({320, 240}, {0, 60});
    EXPECT_FLOAT_EQ(shell->ws.ZoomPer, zoom);
    Wheel({320, 240}, {0, 60});
    EXPECT_FLOAT_EQ(shell->ws.ZoomPer, zoom / 0.8f);
    Wheel({320, 240}, {120, 0});  // no vertical turn: ignored
    EXPECT_FLOAT_EQ(shell->ws.ZoomPer, zoom / 0.8f);
    Wheel({320, 240}, {0, -120});
    EXPECT_NEAR(shell->ws.ZoomPer, zoom / 0.8f / 1.2f, 1e-3);
}

TEST_F(PlanSurfaceInputTest, KeysReachThePlanAsVirtualKeyCodes) {
    Mouse(QEvent::MouseMove, {320, 240}, Qt::NoButton, Qt::NoButton);
    const float zoom = shell->ws.ZoomPer;
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(window->plan(), &space);
    EXPECT_FLOAT_EQ(shell->ws.ZoomPer, zoom / 0.8f);
    QKeyEvent out(QEvent::KeyPress, Qt::Key_Space, Qt::ShiftModifier, " ");
    QApplication::sendEvent(window->plan(), &out);
    EXPECT_NEAR(shell->ws.ZoomPer, zoom / 0.8f / 1.2f, 1e-3);
}

// The plan's size is kept in twips, the unit the 100 % view reckons its snap distance in, from
// the moment the surface takes a new size (not only after the next repaint).
TEST_F(PlanSurfaceInputTest, ThePlansSizeIsInTwipsAsSoonAsItChanges) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* plan = window->plan();
    plan->resize(500, 400);
    plan::Workspace& ws = shell->ws;
    EXPECT_DOUBLE_EQ(ws.PlanSurfaceWidth, 500 * 1440.0 / plan->logicalDpiX());
    EXPECT_DOUBLE_EQ(ws.PlanSurfaceHeight, 400 * 1440.0 / plan->logicalDpiY());

    // 100 %: the snap distance is 4 points in plan units until the next repaint.
    plan::View_100(ws);
    const double mmPerPixel = (double(ws.ScaleX2) - ws.ScaleX1) / 500;
    EXPECT_NEAR(ws.SnapDist, 4 * plan->logicalDpiX() / 72.0 * mmPerPixel, 1e-3 * mmPerPixel);
    Paint();
    EXPECT_DOUBLE_EQ(ws.PlanSurfaceWidth, 500 * 1440.0 / plan->logicalDpiX());
}

}  // namespace
}  // namespace plenova::app
