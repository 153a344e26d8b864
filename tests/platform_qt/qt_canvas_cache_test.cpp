// The plan repaint's speed-ups of the QPainter surface: remembered font families and text
// widths give the same answers as measuring afresh; an ellipse under a pixel is one pixel;
// pens and brushes remembered between operations never hide a change of the attributes.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <array>
#include <cmath>
#include <functional>
#include <random>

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
    // The vertical form measures full-width characters by the cell height; going back to the
    // horizontal face measures as before it, not from the vertical face's cached metrics.
    const double horizontal = c.textWidth("文字");
    c.setFontName("@ＭＳ ゴシック");
    const double vertical = c.textWidth("文字");
    c.setFontName("ＭＳ ゴシック");
    EXPECT_EQ(c.textWidth("文字"), horizontal);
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

// The pixels where two images differ.
int DifferentPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++n;
    return n;
}

TEST(QtCanvasCache, ALonePixelIsThePixelQPainterWouldDraw) {
    // One-pixel marks (ellipses under a pixel, lines of no length) at the corners, inside,
    // on the edge and outside, in every raster mode and pen: the same pixels as QPainter's
    // point in the same pen.
    struct Case {
        int mode;
        int style;
        int width;
    };
    const Case cases[] = {
        {DrawMode::CopyPen, DrawStyle::Solid, 1}, {DrawMode::CopyPen, DrawStyle::InsideSolid, 1},
        {DrawMode::CopyPen, DrawStyle::Dot, 1},   {DrawMode::CopyPen, DrawStyle::Invisible, 1},
        {DrawMode::CopyPen, DrawStyle::Solid, 3}, {DrawMode::NotCopyPen, DrawStyle::Solid, 1},
        {DrawMode::XorPen, DrawStyle::Solid, 1}};
    const double points[][2] = {{0, 0},        {0.4, 0.4}, {5, 5},   {105, 57},  {199, 99},
                                {199.6, 99.6}, {200, 50},  {-1, 50}, {50, -0.6}, {37.5, 12.5}};
    for (const Case& k : cases) {
        QtCanvas c(200, 100, 96);
        c.setScaleMode(ScaleUnit::Pixel);
        c.setBackColor(0x336699);
        c.clear();
        c.setDrawMode(k.mode);
        c.setDrawStyle(k.style);
        c.setDrawWidth(k.width);

        QImage expected(200, 100, QImage::Format_RGB32);
        expected.fill(QColor(0x99, 0x66, 0x33));
        QPainter p(&expected);
        if (k.mode == DrawMode::NotCopyPen) p.setCompositionMode(QPainter::RasterOp_NotSource);
        if (k.mode == DrawMode::XorPen)
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (const auto& pt : points) {
            const Color color = 0x0000FF;
            c.circle(pt[0], pt[1], 0.2, color);
            c.line(pt[0] + 0.3, pt[1], pt[0] + 0.3, pt[1]);  // a line of no length
            QPen pen(ToQColor(color));
            pen.setCosmetic(true);
            pen.setWidth(k.width);
            pen.setCapStyle(k.width > 1 ? Qt::RoundCap : Qt::FlatCap);
            pen.setStyle(k.style == DrawStyle::Invisible             ? Qt::NoPen
                         : k.style == DrawStyle::Dot && k.width == 1 ? Qt::DotLine
                                                                     : Qt::SolidLine);
            p.setPen(pen);
            const QPointF d(std::round(pt[0]), std::round(pt[1]));
            p.drawPoint(d);
            pen.setColor(ToQColor(0));
            p.setPen(pen);
            p.drawPoint(QPointF(std::round(pt[0] + 0.3), std::round(pt[1])));
            c.setForeColor(0);
        }
        p.end();
        EXPECT_EQ(DifferentPixels(*c.image(), expected), 0)
            << "mode " << k.mode << " style " << k.style << " width " << k.width;
    }
}

TEST(QtCanvasCache, PointsFallOnThePixelNearestThem) {
    // Device positions round to the nearest pixel, halves away from zero, as std::round does.
    QtCanvas c(20, 3, 96);
    c.setScale(-10, 0, 10, 3);  // one unit a pixel, x = -10 at the left edge
    for (const double x : {-9.5, -8.5, -7.51, -6.49, -0.5, -0.25, 0.0, 0.49999999999, 0.5, 1.5,
                           2.5000001, 6.7, 9.4999}) {
        c.setBackColor(0xFFFFFF);
        c.clear();
        c.circle(x, 1, 0.1, 0x0000FF);
        const int expected = static_cast<int>(std::round(x + 10));
        for (int px = 0; px < 20; ++px) {
            EXPECT_EQ(FromQRgb(c.image()->pixel(px, 1)) == 0x0000FF, px == expected)
                << "x " << x << " pixel " << px;
        }
    }
}

TEST(QtCanvasCache, PointsOnHalfPixelsOfAnUnevenWindowRoundAsTheWindowSays) {
    // 11 pixels over 3 units: x = 0.13636363636363635 lies exactly half a pixel in (pixel 1),
    // though x · (11 / 3) in floating point falls just short of the half (pixel 0).
    QtCanvas c(11, 3, 96);
    c.setScale(0, 9, 3, 0);
    const std::pair<double, int> cases[] = {
        {0.13636363636363635, 1}, {0.1363, 0}, {0.1364, 1}, {0.0, 0}, {1.35, 5}, {2.7, 10}};
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(std::round(c.toDevice(x, 0).x), expected) << x;
        c.setBackColor(0xFFFFFF);
        c.clear();
        c.circle(x, 6, 0.01, 0x0000FF);  // device row 1
        for (int px = 0; px < 11; ++px) {
            EXPECT_EQ(FromQRgb(c.image()->pixel(px, 1)) == 0x0000FF, px == expected)
                << "x " << x << " pixel " << px;
        }
    }
}

TEST(QtCanvasCache, AClearShowsAsSoonAsAnythingLooksOrDraws) {
    QtCanvas c(10, 10, 96);
    c.setScaleMode(ScaleUnit::Pixel);
    c.setBackColor(0x0000FF);
    c.clear();
    c.setBackColor(0x00FF00);  // a later background colour is not the cleared one
    EXPECT_EQ(c.pixel(5, 5), 0x0000FF);
    EXPECT_EQ(FromQRgb(c.image()->pixel(1, 1)), 0x0000FF);
    EXPECT_EQ(c.toImage().colorAt(2, 2), 0x0000FF);

    // Two clears in a row: the second one's colour; then a line over it.
    c.clear();
    c.setBackColor(0xFF0000);
    c.clear();
    c.drawLine(0, 5, 9, 5, 0);
    EXPECT_EQ(FromQRgb(c.image()->pixel(3, 5)), 0);
    EXPECT_EQ(FromQRgb(c.image()->pixel(3, 2)), 0xFF0000);

    // Drawing through a painter of the caller's, or on an image that outlives the surface.
    QImage device(8, 8, QImage::Format_RGB32);
    device.fill(Qt::white);
    {
        QtCanvas d(&device);
        d.setBackColor(0x123456);
        d.clear();
    }
    EXPECT_EQ(FromQRgb(device.pixel(4, 4)), 0x123456);
}

TEST(QtCanvasCache, DrawingGoesOnAfterTheImageWasCopied) {
    QtCanvas c(20, 20, 96);
    c.setScaleMode(ScaleUnit::Pixel);
    c.setBackColor(0xFFFFFF);
    c.clear();
    const QImage before = *c.image();  // shares the pixels until one side writes
    c.circle(3, 3, 0.1, 0x0000FF);     // a pixel mark
    c.drawLine(0, 10, 19, 10, 0xFF0000);
    EXPECT_EQ(FromQRgb(c.image()->pixel(3, 3)), 0x0000FF);
    EXPECT_EQ(FromQRgb(c.image()->pixel(10, 10)), 0xFF0000);
}

TEST(QtCanvasCache, EveryChangeOfPenOrFillShowsInTheNextOperation) {
    // Operations in sequence on one surface; each checks a pixel it drew, so a pen or brush
    // kept from an earlier operation shows as a wrong colour.
    QtCanvas c(100, 100, 96);
    c.setScaleMode(ScaleUnit::Pixel);
    c.setBackColor(0xFFFFFF);
    c.clear();
    struct Step {
        std::function<void()> draw;
        int x, y;
        Color expected;
        const char* what;
    };
    const Step steps[] = {
        {[&] { c.drawLine(0, 1, 99, 1, 0x0000FF); }, 50, 1, 0x0000FF, "red line"},
        {[&] { c.drawLine(0, 3, 99, 3, 0x0000FF); }, 50, 3, 0x0000FF, "again red"},
        {[&] { c.drawLine(0, 5, 99, 5, 0x00FF00); }, 50, 5, 0x00FF00, "green line"},
        {[&] {
             c.setFillStyle(FillStyle::Solid);
             c.setFillColor(0xFF0000);
             c.drawRect(10, 10, 30, 30, 0, false);
         },
         20, 20, 0xFF0000, "blue box"},
        {[&] { c.drawRect(40, 10, 60, 30, 0, false); }, 50, 20, 0xFF0000, "again blue"},
        {[&] {
             c.setFillColor(0x00FFFF);
             c.drawRect(70, 10, 90, 30, 0, false);
         },
         80, 20, 0x00FFFF, "yellow box"},
        {[&] { c.drawRect(10, 40, 30, 60, 0x808080, true); }, 20, 50, 0x808080, "solid grey"},
        {[&] {
             c.setForeColor(0x0000FF);
             c.setFontSize(20);
             c.drawText(40, 40, "■");
             c.drawLine(0, 65, 99, 65, 0x00FF00);  // after the text's own pen
         },
         50, 65, 0x00FF00, "line after text"},
        {[&] {
             c.setFillStyle(FillStyle::Transparent);
             c.drawRect(70, 40, 90, 60, 0, false);
         },
         80, 50, 0xFFFFFF, "hollow box"},
        {[&] {
             c.setDrawWidth(5);
             c.drawLine(0, 75, 99, 75, 0xFF00FF);
         },
         50, 77, 0xFF00FF, "wide line"},
        {[&] {
             c.setDrawWidth(1);
             c.drawLine(0, 85, 99, 85, 0xFF00FF);
         },
         50, 87, 0xFFFFFF, "thin again"},
        {[&] {
             c.setDrawMode(DrawMode::NotCopyPen);
             c.drawLine(0, 90, 99, 90, 0xFFFFFF);
         },
         50, 90, 0x000000, "not-copy pen"},
        {[&] {
             c.setDrawMode(DrawMode::CopyPen);
             c.setPixel(5, 95, 0x123456);
             c.drawLine(0, 97, 99, 97, 0xFFFFFF - 0x010101);
         },
         50, 97, 0xFEFEFE, "copy pen after a pixel"},
        {[&] {
             c.setDrawStyle(DrawStyle::Invisible);
             c.drawLine(0, 99, 99, 99, 0);
         },
         50, 99, 0xFFFFFF, "invisible pen"},
    };
    for (const Step& s : steps) {
        s.draw();
        EXPECT_EQ(FromQRgb(c.image()->pixel(s.x, s.y)), s.expected) << s.what;
    }
}

TEST(QtCanvasCache, UprightRectanglesAreTheOnesQPainterDraws) {
    // Rectangles and four-point upright polygons, written straight into the image where they
    // lie wholly on it, against QPainter drawing the same with the surface's pen and brush:
    // every size down to a point, on the edges and partly off the image, each pen and fill.
    std::mt19937 rng(11);
    const int W = 40, H = 30;
    std::uniform_int_distribution<int> px(-4, W + 3), py(-4, H + 3), near(-3, 3), pick(0, 99);
    int cases = 0;
    for (int i = 0; i < 3000; ++i) {
        const int ax = px(rng), ay = py(rng);
        const bool small = pick(rng) < 60;
        const int bx = small ? ax + near(rng) : px(rng), by = small ? ay + near(rng) : py(rng);
        const int style = pick(rng) % 3 == 0 ? DrawStyle::Invisible : DrawStyle::Solid;
        const int fillStyle = std::array{FillStyle::Transparent, FillStyle::Solid,
                                         FillStyle::DiagonalCross}[pick(rng) % 3];
        const int shape = pick(rng) % 4;  // box, solid box, polygon, polygon turning the other way
        QtCanvas c(W, H, 96);
        c.setScaleMode(ScaleUnit::Pixel);
        c.setBackColor(0xFFFFFF);
        c.clear();
        c.setDrawStyle(style);
        c.setFillStyle(fillStyle);
        c.setFillColor(0xFF0000);
        c.setForeColor(0x0000FF);
        std::vector<PointD> pts{{double(ax), double(ay)},
                                {double(bx), double(ay)},
                                {double(bx), double(by)},
                                {double(ax), double(by)}};
        if (shape == 3) std::swap(pts[1], pts[3]);
        if (shape == 0) c.box(ax, ay, bx, by);
        if (shape == 1) c.filledBox(ax, ay, bx, by, 0x00C000);
        if (shape >= 2) c.drawPolygon(pts);

        QImage expected(W, H, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        QPen pen(ToQColor(shape == 1 ? 0x00C000 : 0x0000FF));
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setStyle(style == DrawStyle::Invisible ? Qt::NoPen : Qt::SolidLine);
        p.setPen(pen);
        if (shape == 1) {
            p.setBrush(ToQColor(0x00C000));
        } else if (fillStyle == FillStyle::Solid) {
            p.setBrush(ToQColor(0xFF0000));
        } else if (fillStyle == FillStyle::DiagonalCross) {
            p.setBrush(QBrush(ToQColor(0xFF0000), Qt::DiagCrossPattern));
        }
        if (shape <= 1) {
            p.drawRect(QRectF(QPointF(std::min(ax, bx), std::min(ay, by)),
                              QPointF(std::max(ax, bx), std::max(ay, by))));
        } else {
            QPointF q[4];
            for (int k = 0; k < 4; ++k) q[k] = QPointF(pts[k].x, pts[k].y);
            p.drawPolygon(q, 4, Qt::OddEvenFill);
        }
        p.end();
        ASSERT_EQ(DifferentPixels(*c.image(), expected), 0)
            << "shape " << shape << " (" << ax << "," << ay << ")-(" << bx << "," << by
            << ") style " << style << " fill " << fillStyle;
        ++cases;
    }
    EXPECT_EQ(cases, 3000);
}

TEST(QtCanvasCache, LinesAreTheOnesQPainterDraws) {
    // Lines written straight into the image where both ends lie on it, against QPainter's
    // aliased line in the surface's pen: every direction and length, points, ends on the edges
    // and off the image, long lines, and pens that only QPainter draws.
    std::mt19937 rng(5);
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{40, 30}, Size{700, 9}}) {
        const int W = size.w, H = size.h;
        std::uniform_int_distribution<int> px(-3, W + 2), py(-3, H + 2), near(-6, 6), pick(0, 99);
        for (int i = 0; i < 4000; ++i) {
            const int ax = px(rng), ay = py(rng);
            const bool small = pick(rng) < 50;
            const int bx = small ? ax + near(rng) : px(rng), by = small ? ay + near(rng) : py(rng);
            const int style = pick(rng) < 90 ? DrawStyle::Solid : DrawStyle::Dash;
            const int width = pick(rng) < 90 ? 1 : 2;
            QtCanvas c(W, H, 96);
            c.setScaleMode(ScaleUnit::Pixel);
            c.setBackColor(0xFFFFFF);
            c.clear();
            c.setDrawStyle(style);
            c.setDrawWidth(width);
            c.drawLine(ax, ay, bx, by, 0x0000FF);

            QImage expected(W, H, QImage::Format_RGB32);
            expected.fill(Qt::white);
            QPainter p(&expected);
            QPen pen(ToQColor(0x0000FF));
            pen.setCosmetic(true);
            pen.setWidth(width);
            pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
            pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
            pen.setStyle(style == DrawStyle::Dash && width == 1 ? Qt::DashLine : Qt::SolidLine);
            p.setPen(pen);
            if (ax == bx && ay == by) {
                p.drawPoint(QPointF(ax, ay));
            } else {
                p.drawLine(QPointF(ax, ay), QPointF(bx, by));
            }
            p.end();
            ASSERT_EQ(DifferentPixels(*c.image(), expected), 0)
                << "(" << ax << "," << ay << ")-(" << bx << "," << by << ") on " << W << "x" << H
                << " style " << style << " width " << width;
        }
    }
}

TEST(QtCanvasCache, SmallPolygonsAreTheOnesQPainterDraws) {
    // Polygons of every shape (convex, concave, crossing themselves, points repeated, down to
    // one point) each drawn at many places on one surface, so that a shape met before is drawn
    // from what was kept of it: on the image, on its edges and partly off it, in each pen and
    // fill, small and too large to keep, against QPainter drawing the same in the same order.
    std::mt19937 rng(23);
    const int W = 60, H = 50;
    std::uniform_int_distribution<int> pick(0, 99), count(1, 24), place(-6, W + 2);
    int shapes = 0;
    for (int i = 0; i < 400; ++i) {
        const int extent = pick(rng) < 85 ? 1 + pick(rng) % 14 : 40 + pick(rng) % 20;
        std::uniform_int_distribution<int> coord(0, extent);
        std::vector<PointD> shape(static_cast<std::size_t>(pick(rng) < 5 ? 1 + pick(rng) % 2
                                                                           : count(rng)));
        for (auto& pt : shape) pt = {double(coord(rng)), double(coord(rng))};

        QtCanvas c(W, H, 96);
        c.setScaleMode(ScaleUnit::Pixel);
        c.setBackColor(0xFFFFFF);
        c.clear();
        QImage expected(W, H, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        for (int k = 0; k < 8; ++k) {
            const int style = std::array{DrawStyle::Solid, DrawStyle::Solid, DrawStyle::Invisible,
                                         DrawStyle::Dash}[pick(rng) % 4];
            const int width = pick(rng) < 90 ? 1 : 2;
            const int fillStyle = std::array{FillStyle::Transparent, FillStyle::Solid,
                                             FillStyle::Solid, FillStyle::Cross}[pick(rng) % 4];
            const Color pen = std::array<Color, 3>{0x0000FF, 0x00C000, 0x123456}[pick(rng) % 3];
            const Color fill = std::array<Color, 3>{0xFF0000, 0x00C000, 0x0000FF}[pick(rng) % 3];
            const int dx = place(rng), dy = place(rng);
            std::vector<PointD> pts = shape;
            for (auto& pt : pts) pt = {pt.x + dx, pt.y + dy};
            c.setDrawStyle(style);
            c.setDrawWidth(width);
            c.setFillStyle(fillStyle);
            c.setFillColor(fill);
            c.setForeColor(pen);
            c.drawPolygon(pts);

            QPen qpen(ToQColor(pen));
            qpen.setCosmetic(true);
            qpen.setWidth(width);
            qpen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
            qpen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
            qpen.setStyle(style == DrawStyle::Invisible         ? Qt::NoPen
                          : style == DrawStyle::Dash && width == 1 ? Qt::DashLine
                                                                   : Qt::SolidLine);
            p.setPen(qpen);
            if (fillStyle == FillStyle::Solid) {
                p.setBrush(ToQColor(fill));
            } else if (fillStyle == FillStyle::Cross) {
                p.setBrush(QBrush(ToQColor(fill), Qt::CrossPattern));
            } else {
                p.setBrush(Qt::NoBrush);
            }
            std::vector<QPointF> q;
            for (const auto& pt : pts) q.emplace_back(pt.x, pt.y);
            p.drawPolygon(q.data(), static_cast<int>(q.size()), Qt::OddEvenFill);
        }
        p.end();
        std::string points;
        for (const auto& pt : shape)
            points += "(" + std::to_string(int(pt.x)) + "," + std::to_string(int(pt.y)) + ")";
        ASSERT_EQ(DifferentPixels(*c.image(), expected), 0) << "shape " << points;
        ++shapes;
    }
    EXPECT_EQ(shapes, 400);
}

TEST(QtCanvasCache, TextDrawsTheSamePixelsAsQPainterDrawText) {
    // Texts are drawn from glyphs shaped once; the picture is the one drawText gives.
    struct Case {
        const char* text;
        double points;
        double angle;
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {"文字ABC", 3, 0, false, false},
        {"文字ABC", 10, 0, false, false},
        {"Plan 12.5m", 9, 0, true, false},
        {"ｱｲｳ・漢字かな", 14, 0, false, true},
        {"斜めの文字 Text", 12, 30, false, false},
        {"Up", 10, 90, false, false},
        {"Down", 10, 180, true, true},
        {"", 10, 0, false, false},
        {"  spaced  out ", 11, 0, false, false},
    };
    for (const Case& k : cases) {
        QtCanvas c(300, 200, 96);
        c.setScaleMode(ScaleUnit::Pixel);
        c.setBackColor(0xFFFFFF);
        c.clear();
        c.setFontName("ＭＳ ゴシック");
        c.setFontSize(k.points);
        c.setFontBold(k.bold);
        c.setFontItalic(k.italic);
        c.setForeColor(0x802010);
        // Twice: the second time from what the first one kept.
        c.drawText(100, 100, k.text, k.angle);
        c.drawText(20, 40, k.text, k.angle);

        QImage expected(300, 200, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        const QFont font = c.currentFont();
        const double ascent = QFontMetricsF(font).ascent();
        for (const QPointF at : {QPointF(100, 100), QPointF(20, 40)}) {
            p.save();
            p.translate(at);
            p.rotate(-k.angle);
            p.setFont(font);
            p.setPen(ToQColor(0x802010));
            p.drawText(QPointF(0, ascent), QString::fromUtf8(k.text));
            p.restore();
        }
        p.end();
        EXPECT_EQ(DifferentPixels(*c.image(), expected), 0)
            << k.text << " " << k.points << "pt at " << k.angle;
    }
}

}  // namespace
}  // namespace plenova::platform
