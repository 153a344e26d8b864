/*
 * Checks how dialogs are positioned on the screen, first as pure rectangle arithmetic and then
 * with a real dialog. KeptInside() is tested on fixed numbers that need no display size.
 * PlaceWindow() is tested against the primary screen's available area, so expectations are
 * computed from that area, and tests that depend on the pointer or on 96 dpi skip themselves where
 * those cannot be had. The last test covers a window that outgrows the screen after it was placed.
 */
#include "dialogs/placement.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

namespace plenova::dialogs {
namespace {

TEST(PlacementTest, AFrameIsMovedAndOnlyWhenTooLargeShrunkIntoTheArea) {
    const QRect area(0, 40, 1366, 700);
    struct Case {
        QRect frame, expected;
        QSize minimum;
    };
    // The area ends at x = 1366 and y = 740, both exclusive. A frame 796 wide that crosses the
    // right edge therefore moves to 1366 - 796 = 570, and one 300 high moves up to 740 - 300 =
    // 440. In the last case the minimum of 1400 exceeds the area, so the frame starts at the left
    // edge and overhangs on the right.
    const Case cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}, {}},        // inside: left alone
        {{974, 100, 796, 500}, {570, 100, 796, 500}, {}},        // across the right edge
        {{-50, 10, 200, 100}, {0, 40, 200, 100}, {}},            // above and left of the area
        {{300, 600, 200, 300}, {300, 440, 200, 300}, {}},        // below the bottom
        {{200, 100, 1500, 300}, {0, 100, 1366, 300}, {}},        // wider than the screen
        {{200, 100, 1500, 900}, {0, 40, 1400, 700}, {1400, 0}},  // kept at its minimum width
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptInside(c.frame, area, c.minimum), c.expected)
            << c.frame.x() << "," << c.frame.y() << " " << c.frame.width();
}

class PlaceWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        area = screen->availableGeometry();
        dialog.resize(300, 200);
    }
    // Returns a null rectangle when the pointer did not arrive at the requested position, which
    // callers use to skip instead of failing.
    QRect placedAt(QPoint cursor, const Placement& how) {
        QCursor::setPos(cursor);
        if (QCursor::pos() != cursor) return {};
        PlaceWindow(dialog, how);
        return dialog.frameGeometry();
    }
    QScreen* screen = nullptr;
    QRect area;
    QDialog dialog;
};

// 300 twips are 20 pixels at 96 dpi.
TEST_F(PlaceWindowTest, BesideTheCursorTheDialogStartsRightOfItCentredOnIt) {
    if (dialog.logicalDpiX() != 96) GTEST_SKIP() << "the margins below are for 96 dpi";
    // Starting 200 pixels left of the centre leaves room for the 20 pixel gap and the 300 pixel
    // width, so no edge correction disturbs the result. The top lies half the height of 200 above
    // the cursor.
    const QPoint c = area.center() - QPoint(200, 0);
    const QRect r = placedAt(c, Placement::besideCursor());
    if (r.isNull()) GTEST_SKIP() << "the platform cannot move the pointer";
    EXPECT_EQ(r.left(), c.x() + 20);
    EXPECT_EQ(r.top(), c.y() - 100);
}

TEST_F(PlaceWindowTest, AtTheScreensEdgesTheDialogKeepsItsMarginInside) {
    if (dialog.logicalDpiX() != 96) GTEST_SKIP() << "the margins below are for 96 dpi";
    const QRect right =
        placedAt(QPoint(area.right(), area.center().y()), Placement::besideCursor());
    if (right.isNull()) GTEST_SKIP() << "the platform cannot move the pointer";
    // QRect::right() is the last pixel inside the rectangle, so 1 is added on both sides to
    // compare true edges.
    EXPECT_EQ(right.right() + 1, area.right() + 1 - 20);
    const QRect top = placedAt(QPoint(area.center().x(), area.top()), Placement::besideCursor());
    EXPECT_EQ(top.top(), area.top() + 20);
    // Left edge at the cursor, bottom edge 20 pixels above it.
    const QRect above = placedAt(area.center(), Placement::atCursor(0, 1));
    EXPECT_EQ(above.left(), area.center().x());
    EXPECT_EQ(above.bottom() + 1, area.center().y() - 20);
}

TEST_F(PlaceWindowTest, AStoredPlaceOffTheScreenIsBroughtInside) {
    // The stored point lies beyond the bottom right corner, so the dialog has to move on both
    // axes. No pointer is involved, hence no skip.
    PlaceWindow(dialog, Placement::stored(area.bottomRight() + QPoint(50, 50)));
    EXPECT_TRUE(area.contains(dialog.frameGeometry()));
}

TEST_F(PlaceWindowTest, AShownWindowThatGrowsStaysInside) {
    std::unique_ptr<QObject> keeper(KeepWindowsOnScreen());  // gone with the test
    // At 300 pixels wide the dialog still fits here. On an area 1366 wide starting at 0 it begins
    // at 1045, and growing to 783 would carry it to 1828, so it must be moved left. The check
    // follows resize() directly, without running the event loop.
    dialog.move(area.right() - 320, area.top() + 10);
    dialog.show();
    dialog.resize(area.width() / 2 + 100, 200);
    EXPECT_TRUE(area.contains(dialog.frameGeometry()))
        << dialog.x() << " " << dialog.width() << " in " << area.width();
    dialog.hide();
}

}  // namespace
}  // namespace plenova::dialogs
