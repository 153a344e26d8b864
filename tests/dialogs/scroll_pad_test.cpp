// The scroll pad on its own (offscreen) with a clock the test moves: a button pressed and let
// go steps once, a held one repeats at the press-and-hold pace, in the plan and in the orbit
// and walk views alike, whatever a step's redraw costs.

#include "dialogs/scroll_pad.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "support/fake_clock.h"

namespace plenova::dialogs {
namespace {

using namespace std::chrono_literals;
using view3d::core::PadView;

// The program around the pad: its view, and what the pad asked of it. A step may take time on
// the clock (its redraw).
struct Ports final : ScrollPadPorts {
    explicit Ports(testing::FakeClock& c) : clock(c) {}
    testing::FakeClock& clock;
    PadView shown = PadView::Plan;
    std::chrono::milliseconds redraw{0};
    std::vector<std::string> log;
    int moves = 0;  // plan steps and 3D moves

    PadView view() override { return shown; }
    bool moving() override { return false; }
    void fit() override { log.push_back("fit"); }
    void planStep(int button) override {
        ++moves;
        log.push_back("plan " + std::to_string(button));
        Redraw();
    }
    void mouseDown3D(int button, int, float, float, int) override {
        log.push_back("down " + std::to_string(button));
    }
    void mouseMove3D(int, int, float, float) override {
        ++moves;
        Redraw();
    }
    void mouseUp3D(int button, int, float, float) override {
        log.push_back("up " + std::to_string(button));
    }
    QPointF centre3D() override { return {100, 100}; }
    std::pair<float, float> scrollRangeX() override { return {0, 10}; }
    void renderAA() override { log.push_back("aa"); }
    void walkMoved() override { log.push_back("walked"); }
    void switchMode(int) override {}
    void closed() override {}
    void laidOut(QSize) override {}

    // A redraw that takes time moves the clock on without its timers: they tick late.
    void Redraw() {
        if (redraw > 0ms) clock.skip(redraw);
    }
};

TEST(ScrollPadTest, AClickStepsOnceAndAHoldRepeatsAtThePaceInEveryView) {
    struct Case {
        PadView view;
        int button;
        std::chrono::milliseconds held;
        std::chrono::milliseconds redraw;
        int moves;
    };
    const std::vector<Case> cases = {
        // A click: one step, in each view.
        {PadView::Plan, 0, 50ms, 0ms, 1},
        {PadView::Orbit, 7, 50ms, 0ms, 1},
        {PadView::Walk, 6, 50ms, 0ms, 1},
        // Held a second: the press's step, then at 300, 384 … 967 ms.
        {PadView::Plan, 5, 1000ms, 0ms, 10},
        {PadView::Orbit, 1, 1000ms, 0ms, 10},
        {PadView::Walk, 9, 1000ms, 0ms, 10},
        // Redraws of a few milliseconds (as fast as a plain plan draws) change nothing.
        {PadView::Plan, 1, 1000ms, 3ms, 10},
        {PadView::Orbit, 8, 1000ms, 3ms, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(static_cast<int>(c.view)) + " button " +
                     std::to_string(c.button) + " held " + std::to_string(c.held.count()) +
                     " ms");
        testing::FakeClock clock;
        Ports ports(clock);
        ports.shown = c.view;
        ports.redraw = c.redraw;
        ScrollPad pad(ports, clock);
        pad.ButtonSet();
        pad.show();
        QTest::mousePress(pad.button(c.button), Qt::LeftButton);
        EXPECT_EQ(pad.held(), c.button);
        EXPECT_EQ(ports.moves, 1);  // at once
        clock.advance(c.held - c.redraw);  // the press's step took its redraw
        QTest::mouseRelease(pad.button(c.button), Qt::LeftButton);
        EXPECT_EQ(pad.held(), -1);
        EXPECT_EQ(ports.moves, c.moves);
        EXPECT_EQ(pad.steps(), c.moves);
        EXPECT_EQ(pad.pressSteps(), c.moves);
        EXPECT_EQ(pad.heldFor(), c.held);
        clock.advance(3000ms);
        EXPECT_EQ(ports.moves, c.moves);  // nothing after the release
        if (c.view != PadView::Plan) {
            // The simulated 3D press and release around the steps, then the smooth frame.
            ASSERT_GE(ports.log.size(), 3u);
            EXPECT_EQ(ports.log.front().substr(0, 5), "down ");
            EXPECT_EQ(ports.log[ports.log.size() - (c.view == PadView::Walk ? 3 : 2)].substr(0, 3),
                      "up ");
            EXPECT_EQ(ports.log.back(), "aa");
        }
    }
}

// A step whose redraw takes longer than the pace (a slow 3D frame): the steps come no faster
// than twelve a second after the first wait, and a long press does not make up the ones its
// redraws delayed.
TEST(ScrollPadTest, SlowRedrawsNeverRunTheStepsAheadOfThePace) {
    for (PadView view : {PadView::Plan, PadView::Orbit}) {
        testing::FakeClock clock;
        Ports ports(clock);
        ports.shown = view;
        ports.redraw = 200ms;
        ScrollPad pad(ports, clock);
        pad.ButtonSet();
        pad.show();
        QTest::mousePress(pad.button(0), Qt::LeftButton);
        for (int i = 0; i < 40; ++i) clock.advance(50ms);
        QTest::mouseRelease(pad.button(0), Qt::LeftButton);
        EXPECT_GE(ports.moves, 2);
        EXPECT_LE(ports.moves, platform::HoldRepeat::MostSteps(pad.heldFor()));
        // A redraw of 200 ms and the wait for the next time: at most one step in 250 ms.
        EXPECT_LE(ports.moves, 1 + static_cast<int>(pad.heldFor() / 250ms) + 1);
    }
}

// "全体表示" fits once and does not repeat.
TEST(ScrollPadTest, FitDoesNotRepeat) {
    testing::FakeClock clock;
    Ports ports(clock);
    ScrollPad pad(ports, clock);
    pad.ButtonSet();
    pad.show();
    QTest::mousePress(pad.button(4), Qt::LeftButton);
    clock.advance(2000ms);
    QTest::mouseRelease(pad.button(4), Qt::LeftButton);
    EXPECT_EQ(ports.log, std::vector<std::string>{"fit"});
    EXPECT_EQ(ports.moves, 0);
}

}  // namespace
}  // namespace plenova::dialogs
