/*
 * Moves a widget to just below and right of the mouse pointer, within the free area of the
 * pointer's screen.
 */
#include "dialogs/editors/beside_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace plenova::dialogs {

void PlaceBesideCursor(QWidget& w) {
    // Settles the size first, as the limits below depend on it.
    w.adjustSize();
    QPoint p = QCursor::pos() + QPoint(20, 20);
    if (const QScreen* s = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect r = s->availableGeometry();
        // For a widget wider than the screen, max() keeps the upper limit from dropping below the
        // lower one, which std::clamp does not allow; the left edge then stays visible.
        p.setX(std::clamp(p.x(), r.left(), std::max(r.left(), r.right() - w.width())));
        p.setY(std::clamp(p.y(), r.top(), std::max(r.top(), r.bottom() - w.height())));
    }
    w.move(p);
}

}  // namespace plenova::dialogs
