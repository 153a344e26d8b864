#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>

#include "draw/gdi_text.h"

namespace plenova::platform {
namespace {

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0;
constexpr Color kRed = 0x0000FF;   // R 255
constexpr Color kBlue = 0xFF0000;  // B 255

// 200 × 100 pixels showing the plan window 0..2000 × 0..1000 mm with Y up (10 mm per pixel).
struct PlanCanvas : ::testing::Test {
    QtCanvas c{200, 100, 96};
    void SetUp() override {
        c.setScale(0, 1000, 2000, 0);
        c.setBackColor(kWhite);
        c.clear();
    }
    // The colour of device pixel (px, py).
    Color at(int px, int py) const { return FromQRgb(c.image()->pixel(px, py)); }
};

TEST_F(PlanCanvas, YUpWindowPutsLowYAtTheBottomOfTheImage) {
    c.setFillStyle(FillStyle::Solid);
    c.setFillColor(kRed);
    c.setForeColor(kRed);
    c.box(100, 100, 300, 200);    // near the lower-left corner of the plan
    EXPECT_EQ(at(20, 85), kRed);  // x 200 mm, y 150 mm
    EXPECT_EQ(at(20, 15), kWhite);
    // Reading back through the plan coordinates gives the same pixels.
    EXPECT_EQ(c.pixel(200, 150), kRed);
    EXPECT_EQ(c.pixel(200, 850), kWhite);
    EXPECT_EQ(c.pixel(-50, 150), -1);
}

TEST_F(PlanCanvas, FillStylesSolidTransparentAndHatches) {
    c.setForeColor(kBlack);
    c.setFillColor(kBlue);

    c.setFillStyle(FillStyle::Transparent);
    c.box(100, 100, 500, 900);
    EXPECT_EQ(at(30, 50), kWhite);  // inside stays as it was
    EXPECT_EQ(at(10, 50), kBlack);  // the outline

    c.setFillStyle(FillStyle::Solid);
    c.box(600, 100, 1000, 900);
    EXPECT_EQ(at(80, 50), kBlue);

    // Horizontal hatch: whole rows of fill colour inside, with gaps between them.
    c.setFillStyle(FillStyle::HorizontalLine);
    c.box(1100, 100, 1900, 900);
    int blueRows = 0;
    int whiteRows = 0;
    for (int y = 20; y < 80; ++y) {
        bool allBlue = true;
        bool allWhite = true;
        for (int x = 120; x < 180; ++x) {
            allBlue &= at(x, y) == kBlue;
            allWhite &= at(x, y) == kWhite;
        }
        blueRows += allBlue;
        whiteRows += allWhite;
    }
    EXPECT_GT(blueRows, 3);
    EXPECT_GT(whiteRows, 30);
}

// The polygon of the plan painters fills with the surface's fill and outlines with its pen: a
// transparent fill leaves the inside as it was, a solid one fills it.
TEST_F(PlanCanvas, PolygonsFillByTheSurfacesFillStyle) {
    const std::vector<PointD> triangle{{100, 100}, {900, 100}, {100, 900}};
    c.setFillStyle(FillStyle::Transparent);
    draw::Gdi_Polygon(c, triangle, kBlue, kBlack);
    EXPECT_EQ(at(25, 75), kWhite);  // inside (250, 250) mm: as it was
    EXPECT_EQ(at(50, 90), kBlack);  // on the lower edge (500, 100) mm
    EXPECT_EQ(at(10, 50), kBlack);  // on the left edge (100, 500) mm

    c.setFillStyle(FillStyle::Solid);
    draw::Gdi_Polygon(c, triangle, kBlue, kBlack);
    EXPECT_EQ(at(25, 75), kBlue);
    EXPECT_EQ(at(50, 90), kBlack);
    EXPECT_EQ(at(60, 50), kWhite);  // (600, 500) mm lies outside the triangle
}

TEST_F(PlanCanvas, DiagonalHatchRunsFromTopLeftToBottomRightOnTheDevice) {
    c.setForeColor(kWhite);
    c.setFillColor(kBlack);
    c.setFillStyle(FillStyle::DiagonalDown);  // "\"
    c.box(0, 1000, 2000, 0);
    // Find a hatch pixel and follow the diagonal down to the right.
    int x0 = -1;
    for (int x = 40; x < 60 && x0 < 0; ++x)
        if (at(x, 40) == kBlack) x0 = x;
    ASSERT_GE(x0, 0);
    for (int k = 1; k < 6; ++k) EXPECT_EQ(at(x0 + k, 40 + k), kBlack) << k;
}

TEST_F(PlanCanvas, NotCopyPenDrawsTheInverseOfThePenColour) {
    c.setBackColor(0x336699);
    c.clear();
    c.setForeColor(0x336699);  // the background colour
    c.setDrawMode(DrawMode::NotCopyPen);
    c.line(0, 500, 2000, 500);
    EXPECT_EQ(at(100, 50), 0xCC9966);
    c.setDrawMode(DrawMode::CopyPen);
    c.line(0, 300, 2000, 300);
    EXPECT_EQ(at(100, 70), 0x336699);
}

TEST_F(PlanCanvas, XorPenTwiceRestoresThePicture) {
    c.setForeColor(0x00FF00);
    c.setDrawMode(DrawMode::XorPen);
    c.line(0, 500, 2000, 500);
    EXPECT_EQ(at(100, 50), 0xFF00FF);
    c.line(0, 500, 2000, 500);
    EXPECT_EQ(at(100, 50), kWhite);
}

TEST_F(PlanCanvas, WidePenIsSolidAndWide) {
    c.setForeColor(kBlack);
    c.setDrawStyle(DrawStyle::Dot);
    c.setDrawWidth(5);
    c.line(0, 500, 2000, 500);
    for (int x = 20; x < 40; ++x) EXPECT_EQ(at(x, 50), kBlack) << x;  // no gaps
    EXPECT_EQ(at(30, 48), kBlack);
    EXPECT_EQ(at(30, 52), kBlack);
    EXPECT_EQ(at(30, 55), kWhite);
}

TEST_F(PlanCanvas, DottedThinPenHasGaps) {
    c.setForeColor(kBlack);
    c.setDrawStyle(DrawStyle::Dot);
    c.line(0, 500, 2000, 500);
    int black = 0;
    for (int x = 10; x < 110; ++x) black += at(x, 50) == kBlack;
    EXPECT_GT(black, 20);
    EXPECT_LT(black, 80);
}

// Bounding box of the pixels that are not white.
QRect InkBox(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(QtCanvasText, RotatedTextTurnsCounterClockwiseAboutItsTopLeftCorner) {
    QtCanvas c(400, 400, 96);
    c.setScale(0, 400, 400, 0);  // one unit per pixel, Y up
    c.setFontName("ＭＳ ゴシック");
    c.setFontSize(24);  // 32 px
    c.setForeColor(kBlack);
    double w = c.textWidth("ABCDE");
    double h = -c.textHeight("ABCDE");
    ASSERT_GT(w, 50);

    // Unrotated: the text lies right of and below its top-left corner (200, 200).
    c.drawText(200, 200, "ABCDE");
    QRect box = InkBox(*c.image());
    EXPECT_GE(box.left(), 199);
    EXPECT_GE(box.top(), 199);
    EXPECT_LE(box.right(), 200 + w + 2);
    EXPECT_LE(box.bottom(), 200 + h + 2);

    // At 90 degrees it reads bottom to top: the cell's top edge runs up from the point and
    // the cell extends to its right on the screen.
    c.clear();
    c.drawText(200, 200, "ABCDE", 90);
    box = InkBox(*c.image());
    EXPECT_LE(box.bottom(), 201);          // above the point
    EXPECT_GE(box.top(), 200 - w - 2);     // no longer than the text
    EXPECT_LE(box.right(), 201 + h);       // within one cell of the point
    EXPECT_GE(box.left(), 199);            // to the right of the point on the screen
    EXPECT_GT(box.height(), box.width());  // standing upright

    // At 180 degrees it hangs upside down to the left of and above the point.
    c.clear();
    c.drawText(200, 200, "ABCDE", 180);
    box = InkBox(*c.image());
    EXPECT_LE(box.right(), 201);
    EXPECT_LE(box.bottom(), 201);
    EXPECT_GE(box.left(), 200 - w - 2);
}

TEST(QtCanvasText, VerticalFaceTurnsFullWidthCharactersIntoColumns) {
    QtCanvas c(400, 400, 96);
    c.setScaleMode(ScaleUnit::Pixel);
    c.setFontSize(24);
    c.setForeColor(kBlack);
    c.setFontName("@ＭＳ ゴシック");
    double cell = c.textHeight("あ");
    // Full-width characters advance by one cell each, as in a vertical face.
    EXPECT_NEAR(c.textWidth("あいう"), 3 * cell, 0.01);
    // Drawn at 270 degrees the text runs down the page in one column.
    c.drawText(200, 50, "一二三", 270);
    QRect box = InkBox(*c.image());
    EXPECT_GT(box.height(), 2.5 * box.width());
    EXPECT_GE(box.top(), 49);
    EXPECT_LE(box.right(), 201);  // the cell lies left of the point (its top edge runs down)
}

TEST(QtCanvasText, MetricsFollowTheFontSize) {
    QtCanvas c(100, 100, 96);
    c.setScaleMode(ScaleUnit::Pixel);
    c.setFontName("ＭＳ ゴシック");
    c.setFontSize(12);  // 16 px em
    double w12 = c.textWidth("あいうえお");
    c.setFontSize(24);
    double w24 = c.textWidth("あいうえお");
    EXPECT_NEAR(w24, 2 * w12, 2);
    EXPECT_NEAR(w24, 5 * 32, 3);  // a full-width glyph is one em wide in IPA Gothic
    EXPECT_NEAR(c.textHeight("a\r\nb"), 2 * c.textHeight("a"), 1e-9);
}

TEST(QtCanvasImage, PicturesAreStretchedUprightIntoAYUpRectangle) {
    QtCanvas c(100, 100, 96);
    c.setScale(0, 100, 100, 0);  // Y up
    Image pic(2, 2);
    pic.at(0, 0) = PixelFromColor(kRed);  // top-left
    pic.at(1, 0) = PixelFromColor(kRed);
    pic.at(0, 1) = PixelFromColor(kBlue);  // bottom row
    pic.at(1, 1) = PixelFromColor(kBlue);
    // Upper-left corner at (X, Y + H), width W, height -H: upright on the Y-up window.
    c.drawImage(pic, 10, 90, 80, -80);
    EXPECT_EQ(c.pixel(50, 80), kRed);
    EXPECT_EQ(c.pixel(50, 20), kBlue);
    EXPECT_EQ(c.pixel(5, 50), kWhite);
    // A positive height on the Y-up window points down the device: the picture is mirrored.
    c.drawImage(pic, 10, 10, 80, 80);
    EXPECT_EQ(c.pixel(50, 80), kBlue);
    EXPECT_EQ(c.pixel(50, 20), kRed);
    Image back = c.toImage();
    EXPECT_EQ(back.width, 100);
    EXPECT_EQ(back.colorAt(50, 80), kRed);  // device row 80 is plan y 20
}

}  // namespace
}  // namespace plenova::platform
