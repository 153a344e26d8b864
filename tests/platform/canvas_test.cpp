/*
 * Checks the canvas's coordinate mapping, unit conversion and text metrics through
 * RecordingCanvas, which keeps operations as text lines instead of needing a real surface. Most
 * tests start from PlanSurface, whose window has its top above its bottom, so heights and vertical
 * lengths come out negative. The expected numbers follow from the resolution and the window
 * together, so changing either in a test means working them out again.
 */
#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace plenova::platform {
namespace {

// A 200 × 100 pixel surface at 96 dpi showing a plan window 0..2000 × 0..1000 mm, Y up.
RecordingCanvas PlanSurface() {
    RecordingCanvas c(200, 100, 96);
    // The arguments are left, top, right, bottom. The height is bottom minus top, here -1000, and
    // that sign turns Y upwards.
    c.setScale(0, 1000, 2000, 0);
    return c;
}

TEST(CanvasTest, UserWindowMapsOntoDevicePixelsWithYUp) {
    auto c = PlanSurface();
    EXPECT_EQ(c.scaleMode(), ScaleUnit::User);
    EXPECT_DOUBLE_EQ(c.scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(c.scaleTop(), 1000);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 2000);
    EXPECT_DOUBLE_EQ(c.scaleHeight(), -1000);
    EXPECT_EQ(c.toDevice(0, 1000), (PointD{0, 0}));
    EXPECT_EQ(c.toDevice(2000, 0), (PointD{200, 100}));
    // 500 / 10 = 50 pixels across, and (1000 - 250) / 10 = 75 pixels down from the top.
    EXPECT_EQ(c.toDevice(500, 250), (PointD{50, 75}));
    EXPECT_EQ(c.fromDevice(50, 75), (PointD{500, 250}));
}

TEST(CanvasTest, LengthsConvertBetweenUnitsKeepingTheSignOfTheScale) {
    auto c = PlanSurface();
    // 10 mm per pixel on both axes; 96 dpi gives 15 twips per pixel.
    EXPECT_DOUBLE_EQ(c.scaleX(1, ScaleUnit::Pixel, ScaleUnit::User), 10);
    EXPECT_DOUBLE_EQ(c.scaleY(1, ScaleUnit::Pixel, ScaleUnit::User), -10);
    EXPECT_DOUBLE_EQ(c.scaleX(15, ScaleUnit::Twip, ScaleUnit::Pixel), 1);
    // 72 points make an inch, which is 96 pixels at this resolution.
    EXPECT_DOUBLE_EQ(c.scaleX(72, ScaleUnit::Point, ScaleUnit::Pixel), 96);
    EXPECT_DOUBLE_EQ(c.scaleX(25.4, ScaleUnit::Millimetre, ScaleUnit::Twip), 1440);
    EXPECT_DOUBLE_EQ(c.scaleX(1, ScaleUnit::Inch, ScaleUnit::Centimetre), 2.54);
    // 4 points of the medium in plan units: 4 pt = 16/3 px = 53.33 mm of plan.
    EXPECT_NEAR(c.scaleX(4, ScaleUnit::Point, ScaleUnit::User), 53.3333, 1e-3);
}

TEST(CanvasTest, FixedUnitModesStartAtTheUpperLeftCorner) {
    RecordingCanvas c(200, 100, 96);
    EXPECT_EQ(c.scaleMode(), ScaleUnit::Twip);
    // A new canvas measures in twips: 200 pixels of 15 twips each.
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(c.scaleHeight(), 1500);
    c.setScaleMode(ScaleUnit::Pixel);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 200);
    EXPECT_EQ(c.toDevice(20, 30), (PointD{20, 30}));
    c.setScale(0, 1000, 2000, 0);
    // Choosing a fixed unit drops the user window set just before, so the left edge and width
    // again describe the surface itself.
    c.setScaleMode(ScaleUnit::Millimetre);
    EXPECT_DOUBLE_EQ(c.scaleLeft(), 0);
    EXPECT_NEAR(c.scaleWidth(), 200 / 96.0 * 25.4, 1e-9);
}

TEST(CanvasTest, AZeroSizedWindowIsRefused) {
    auto c = PlanSurface();
    // Left equals right, so the width would be zero. The whole call is ignored, including its
    // valid vertical range: the top stays 1000.
    c.setScale(5, 5, 5, 10);
    EXPECT_DOUBLE_EQ(c.scaleWidth(), 2000);
    EXPECT_DOUBLE_EQ(c.scaleTop(), 1000);
}

TEST(CanvasTest, CircleAspectGivesTheHalfAxes) {
    auto c = PlanSurface();
    c.circle(100, 100, 50, 255);
    c.circle(100, 100, 50, 255, 0.5);  // horizontal radius 50, vertical 25
    c.circle(100, 100, 50, 255, 2.0);  // vertical radius 50, horizontal 25
    EXPECT_EQ(c.drawLog(), (std::vector<std::string>{"ellipse 100 100 50 50 c=255",
                                                     "ellipse 100 100 50 25 c=255",
                                                     "ellipse 100 100 25 50 c=255"}));
}

TEST(CanvasTest, RecordingMetricsAreFixedCellsSignedLikeTheScale) {
    RecordingCanvas c(1000, 1000, 72);
    c.setScale(0, 1000, 1000, 0);  // one unit per pixel, Y up
    c.setFontSize(10);             // cell 10 px
    // Narrow characters take half a cell, 5 pixels each; full-width ones take the whole 10.
    EXPECT_DOUBLE_EQ(c.textWidth("AB"), 10);
    EXPECT_DOUBLE_EQ(c.textWidth("あい"), 20);
    EXPECT_DOUBLE_EQ(c.textWidth("ｱｲ"), 10);  // half-width katakana
    // The widest line counts, here the second with three full cells.
    EXPECT_DOUBLE_EQ(c.textWidth("ab\r\nあいう"), 30);
    EXPECT_DOUBLE_EQ(c.textHeight("x"), -10);
    // The final line break opens a third, empty line, which counts; an empty string likewise has
    // the height of one line.
    EXPECT_DOUBLE_EQ(c.textHeight("x\r\ny\r\n"), -30);
    EXPECT_DOUBLE_EQ(c.textHeight(""), -10);
}

TEST(CanvasTest, RecordingKeepsEveryOperationWithItsState) {
    auto c = PlanSurface();
    c.setForeColor(255);
    c.setDrawWidth(0);  // at least one pixel
    c.setFillStyle(FillStyle::Solid);
    c.line(0, 0, 100, 0);
    c.box(0, 0, 10, 10);
    c.filledBox(0, 0, 10, 10, 65280);
    c.setCurrentX(5);
    c.setCurrentY(900);
    c.setFontSize(10);
    c.print("A");
    // Setting the scale or the current position leaves no entry of its own; the position shows up
    // in the text entry. The width of 0 is logged as the 1 really used.
    EXPECT_EQ(c.log(), (std::vector<std::string>{"foreColor 255", "drawWidth 1", "fillStyle 0",
                                                 "line 0 0 100 0 c=255", "rect 0 0 10 10 c=255",
                                                 "filledRect 0 0 10 10 c=65280", "fontSize 10",
                                                 "text 5 900 a=0 'A'"}));
    // Index 4 is the rect entry, so a drawing operation carries the fill style set before it.
    EXPECT_EQ(c.ops()[4].state.fillStyle, FillStyle::Solid);
    // Print moves to the start of the next line: 10 pt at 96 dpi is 13.33 px, 133.3 mm down.
    EXPECT_DOUBLE_EQ(c.currentX(), 0);
    EXPECT_NEAR(c.currentY(), 900 - 133.333, 1e-3);
}

}  // namespace
}  // namespace plenova::platform
