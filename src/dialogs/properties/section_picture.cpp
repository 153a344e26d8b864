/*
 * Draws the small section pictures with their dimension lines, and 28-pixel icons of the same
 * shapes. DrawSectionPicture() sets up the canvas, a white field scaled from 0 to 100 in both
 * directions, and puts an outline and its dimensions on it; DrawPlanSizePicture() builds on that
 * for pictures named X and Y. SectionPicture is the widget around it: showShape() stores shape and
 * mode, and paintEvent() draws from them. SectionIcon() stands apart and paints on a pixmap with
 * QPainter.
 */
#include "dialogs/properties/section_picture.h"

#include <QPainter>
#include <QPixmap>
#include <string>
#include <vector>

#include "platform/qt/qt_canvas.h"

namespace plenova::dialogs {

namespace {

using platform::Canvas;
using platform::PointD;

constexpr platform::Color kOutline = 0;
// With 255 as red, the lowest byte of a colour number is its red part.
constexpr platform::Color kDimension = 255;  // red
constexpr double kArrow = 3;                 // arrow length, picture units

// A dimension over a … b at `at` (horizontal: x from a to b at y = at; vertical: y from a to b
// at x = at), its extension lines from `from`, the name beside the line on the far side.
void Dimension(Canvas& c, bool horizontal, double a, double b, double from, double at,
               const std::string& name) {
    // Takes coordinates along and across the dimension, so the lines below are written once for
    // both directions; for a vertical dimension x and y change places.
    auto line = [&](double x1, double y1, double x2, double y2) {
        if (horizontal)
            c.drawLine(x1, y1, x2, y2, kDimension);
        else
            c.drawLine(y1, x1, y2, x2, kDimension);
    };
    // Tells on which side of the outline the dimension lies. With from 23 and at 14 it is -1, and
    // the extension lines run on to 12, 2 past the dimension line.
    const double away = at < from ? -1 : 1;
    line(a, from, a, at + away * 2);
    line(b, from, b, at + away * 2);
    line(a, at, b, at);
    // Both arrowheads lie inside the span and are 3 long, so b - a should be at least 6; the
    // narrowest span drawn here, 25 to 32, has 7.
    line(a, at, a + kArrow, at - kArrow / 2);
    line(a, at, a + kArrow, at + kArrow / 2);
    line(b, at, b - kArrow, at - kArrow / 2);
    line(b, at, b - kArrow, at + kArrow / 2);
    c.setForeColor(kDimension);
    // Measured with the current font and used as picture units, so scale and font size must be set
    // before a dimension is drawn.
    const double tw = c.textWidth(name), th = c.textHeight(name);
    if (horizontal) {
        // The text is placed by its top edge, so above the line its own height has to be taken off
        // as well.
        const double y = away < 0 ? at - 2 - th : at + 2;
        c.drawText((a + b) / 2 - tw / 2, y, name);
    } else {
        const double x = away < 0 ? at - 2 - tw : at + 2;
        c.drawText(x, (a + b) / 2 - th / 2, name);
    }
}

// The colour is set again for each outline because Dimension() leaves the drawing colour red.
void Outline(Canvas& c, const std::vector<PointD>& points) {
    c.setForeColor(kOutline);
    c.drawPolygon(points);
}

std::vector<PointD> Rect(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

}  // namespace

// For None the canvas is still cleared and set up, which DrawPlanSizePicture() uses before it
// draws its own box or circle.
void DrawSectionPicture(Canvas& c, SectionShape shape, bool elevation) {
    c.setBackColor(0xFFFFFF);
    c.clear();
    c.setScale(0, 0, 100, 100);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::DrawStyle::Solid);
    c.setFillStyle(platform::FillStyle::Solid);
    c.setFillColor(0xC0C0C0);
    c.setFontSize(9);
    c.setFontTransparent(true);
    switch (shape) {
        case SectionShape::None:
            return;
        case SectionShape::Box:
            if (elevation) {  // lying on its side: D across, B down
                Outline(c, Rect(25, 38, 75, 62));
                Dimension(c, true, 25, 75, 36, 24, "D");
                Dimension(c, false, 38, 62, 23, 12, "B");
            } else {
                Outline(c, Rect(34, 25, 66, 75));
                Dimension(c, true, 34, 66, 23, 14, "B");
                Dimension(c, false, 25, 75, 32, 20, "D");
            }
            return;
        case SectionShape::Circle:
            c.setForeColor(kOutline);
            // Centre 50 and radius 22 reach from x 28 to 72, the ends of the dimension below, so
            // the two must change together.
            c.drawEllipse(50, 55, 22, 22, kOutline);
            Dimension(c, true, 28, 72, 53, 24, "Φ");
            return;
        case SectionShape::HSection:
            // Flanges across, the web upright.
            Outline(c, {{28, 25},
                        {72, 25},
                        {72, 32},
                        {54, 32},
                        {54, 68},
                        {72, 68},
                        {72, 75},
                        {28, 75},
                        {28, 68},
                        {46, 68},
                        {46, 32},
                        {28, 32}});
            // The dimensions repeat corner coordinates of the outline: Tf spans the upper flange,
            // y 25 to 32, and Tw the web, x 46 to 54.
            Dimension(c, true, 28, 72, 23, 14, "B");
            Dimension(c, false, 25, 75, 26, 17, "H");
            Dimension(c, false, 25, 32, 74, 84, "Tf");
            Dimension(c, true, 46, 54, 77, 87, "Tw");
            return;
        case SectionShape::HSectionTurned:
            // The quarter turn: flanges upright, the web across.
            Outline(c, {{25, 28},
                        {32, 28},
                        {32, 46},
                        {68, 46},
                        {68, 28},
                        {75, 28},
                        {75, 72},
                        {68, 72},
                        {68, 54},
                        {32, 54},
                        {32, 72},
                        {25, 72}});
            // The outline is the upright one with x and y exchanged, so each dimension changes
            // direction too: H now runs across and B down.
            Dimension(c, true, 25, 75, 26, 14, "H");
            Dimension(c, false, 28, 72, 23, 14, "B");
            Dimension(c, true, 25, 32, 74, 84, "Tf");
            Dimension(c, false, 46, 54, 77, 87, "Tw");
            return;
    }
}

void DrawPlanSizePicture(Canvas& c, SectionShape shape) {
    // A turned H-section is drawn upright here and keeps the names B, H, Tf and Tw; only box and
    // circle are named X and Y.
    if (shape == SectionShape::HSection || shape == SectionShape::HSectionTurned) {
        DrawSectionPicture(c, SectionShape::HSection, false);
        return;
    }
    DrawSectionPicture(c, SectionShape::None, false);
    if (shape == SectionShape::Box) {
        Outline(c, Rect(28, 30, 72, 75));
        Dimension(c, true, 28, 72, 28, 18, "X");
        Dimension(c, false, 30, 75, 26, 16, "Y");
    } else if (shape == SectionShape::Circle) {
        c.setForeColor(kOutline);
        c.drawEllipse(50, 52, 22, 22, kOutline);
        // The extension lines start about halfway along the circle, at its outermost points:
        // radius 22 around (50, 52) gives 28 to 72 across and 30 to 74 down.
        Dimension(c, true, 28, 72, 52, 18, "X");
        Dimension(c, false, 30, 74, 50, 16, "Y");
    }
}

QIcon SectionIcon(SectionShape shape) {
    QPixmap pixmap(28, 28);
    // A new QPixmap has undefined content until it is filled.
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::black);
    switch (shape) {
        case SectionShape::None:
            break;
        case SectionShape::Box:
            p.setBrush(Qt::NoBrush);
            p.drawRect(6, 4, 16, 20);
            break;
        case SectionShape::Circle:
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(14, 14), 10, 10);
            break;
        case SectionShape::HSection:
            // Without a pen the filled rectangles keep their exact size, and the web from y 8 to
            // 20 meets both flanges without a gap.
            p.setPen(Qt::NoPen);
            p.drawRect(4, 4, 20, 4);
            p.drawRect(4, 20, 20, 4);
            p.drawRect(12, 8, 4, 12);
            break;
        case SectionShape::HSectionTurned:
            p.setPen(Qt::NoPen);
            p.drawRect(4, 4, 4, 20);
            p.drawRect(20, 4, 4, 20);
            p.drawRect(8, 12, 12, 4);
            break;
    }
    // The painter has to let go of the pixmap before the icon is made from it.
    p.end();
    return QIcon(pixmap);
}

SectionPicture::SectionPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("PictureSize");
    setFixedSize(130, 130);
}

// None hides the widget, so it takes no room in its layout. update() only queues a repaint, which
// is why shape and mode are stored for paintEvent() to read.
void SectionPicture::showShape(SectionShape shape, bool elevation) {
    shape_ = shape;
    elevation_ = elevation;
    setVisible(shape != SectionShape::None);
    update();
}

// Qt allows painting on a widget only while its paint event is handled, so the canvas is made here
// each time and is gone on return.
void SectionPicture::paintEvent(QPaintEvent*) {
    platform::QtCanvas canvas(this);
    DrawSectionPicture(canvas, shape_, elevation_);
}

}  // namespace plenova::dialogs
