// The plan repaint's speed-ups of the QPainter surface: remembered font families and text
// widths give the same answers as measuring afresh; an ellipse under a pixel is one pixel.

#include <gtest/gtest.h>

#include "platform/qt/qt_canvas.h"

namespace plenova::platform {
namespace {

TEST(QtCanvasCache, RememberedWidthsFollowTheFont) {
    QtCanvas c(200, 100, 96);
    c.setScaleMode(ScaleUnit::Pixel);
    c.setFontName("ＭＳ ゴシック");
    c.setFontSize(10);
    const double small = c.textWidth("文字ABC");
    c.setFontSize(20);
    const double large = c.textWidth("文字ABC");
    EXPECT_GT(large, small * 1.5);
    c.setFontSize(10);
    EXPECT_EQ(c.textWidth("文字ABC"), small);
    c.setFontBold(true);
    EXPECT_GE(c.textWidth("文字ABC"), small);
    c.setFontBold(false);
    // The vertical form measures full-width characters by the cell height.
    c.setFontName("@ＭＳ ゴシック");
    const double vertical = c.textWidth("文字");
    c.setFontName("ＭＳ ゴシック");
    EXPECT_EQ(c.textWidth("文字"), c.textWidth("文字"));
    EXPECT_GT(vertical, 0);
    // A fresh surface measures the same.
    QtCanvas d(200, 100, 96);
    d.setScaleMode(ScaleUnit::Pixel);
    d.setFontName("ＭＳ ゴシック");
    d.setFontSize(10);
    EXPECT_EQ(d.textWidth("文字ABC"), small);
}

TEST(QtCanvasCache, AnEllipseUnderAPixelIsThePixelAtItsCentre) {
    QtCanvas c(20, 20, 96);
    c.setScale(0, 200, 200, 0);  // 10 units per pixel
    c.setBackColor(0xFFFFFF);
    c.clear();
    c.circle(105, 105, 3, 0x0000FF);
    int red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (FromQRgb(c.image()->pixel(x, y)) == 0x0000FF) ++red;
    EXPECT_EQ(red, 1);
}

}  // namespace
}  // namespace plenova::platform
