/*
 * Paints the same vector drawing once per pixel size and collects the results in one QIcon, so
 * that small sizes are drawn rather than shrunk from a larger bitmap.
 */
#include "dialogs/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace plenova::dialogs {

namespace {

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the corners outside the rounded face must be
    // cleared.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale with the coordinates: at size 16 the factor is 0.5 and the 2.6 wide frame
    // pen comes out 1.3 pixels wide.
    p.scale(size / 32.0, size / 32.0);  // drawn on a 32 × 32 grid
    QPainterPath face;
    face.addRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    p.fillPath(face, QColor(192, 192, 255));  // the splash's colour
    p.setPen(QPen(QColor(40, 40, 120), 1.2));
    p.drawPath(face);
    QPen frame(QColor(30, 50, 140), 2.6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(frame);
    for (double x : {9.0, 23.0}) p.drawLine(QPointF(x, 5), QPointF(x, 27));  // standards
    for (double y : {8.0, 16.0, 24.0}) p.drawLine(QPointF(7, y), QPointF(25, y));  // ledgers
    p.setPen(QPen(QColor(200, 60, 40), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 24), QPointF(23, 8));  // the brace
    return image;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(DrawIcon(size)));
    return icon;
}

}  // namespace plenova::dialogs
