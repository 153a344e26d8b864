/*
 * Draws a scrollable grid of captioned pictures and reports which one is pressed or
 * double-clicked. The grid is not stored: cell size, columns and rows are worked out from the
 * screen resolution and the widget's size whenever they are needed. Painting goes from entry to
 * place through cellRect(), the mouse goes from place to entry through entryAt(), and both count
 * from first_. updateScrollBar() brings first_ and the bar back in line after the entries or the
 * size change.
 */
#include "dialogs/billboards/thumbnail_pane.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QWheelEvent>
#include <algorithm>

#include "billboards/picture_library.h"

namespace plenova::dialogs {

namespace {

// At 96 dpi a millimetre is about 3.78 pixels, so a cell is 132 pixels wide on a row pitch of 105,
// with 83 for the picture and 18 for the caption. The fractions are cut off.
constexpr double kCellWidthMm = 35;
constexpr double kPictureMm = 22;
constexpr double kCaptionMm = 5;
constexpr double kRowPitchMm = 28;
const QColor kDarkGrey(128, 128, 128);  // QBColor 8
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);  // QBColor 12

}  // namespace

ThumbnailPane::ThumbnailPane(bool pictureTab, QWidget* parent)
    : QWidget(parent), pictureTab_(pictureTab) {
    // Without tracking, moves arrive only while a button is held, and the hover frame would not
    // follow the pointer.
    setMouseTracking(true);
    setMinimumSize(cellWidth() + 2, cellHeight() + 2);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

double ThumbnailPane::pixelsPerMm() const {
    return logicalDpiX() / 25.4;
}
int ThumbnailPane::cellWidth() const {
    // At least 1, because columns() divides by this value.
    return std::max(1, static_cast<int>(kCellWidthMm * pixelsPerMm()));
}
int ThumbnailPane::cellHeight() const {
    return std::max(1, static_cast<int>(kRowPitchMm * pixelsPerMm()));
}
int ThumbnailPane::columns() const {
    // A pane narrower than a cell still counts one column, which keeps the divisions in cellRect()
    // and setFirst() valid.
    return std::max(1, width() / cellWidth());
}
int ThumbnailPane::rows() const {
    return std::max(1, height() / cellHeight());
}

void ThumbnailPane::setEntries(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    // The new entries must be in place first, since the limits come from count(). A selection
    // still in range is kept, otherwise entry 1 is taken. The inner max keeps the clamp bounds in
    // order when there are no entries.
    setSelected(selected_);
    first_ = std::clamp(first_, 1, std::max(1, count()));
    updateScrollBar();
    update();
}

void ThumbnailPane::setSelected(int n) {
    if (n < 1 || n > count()) n = count() > 0 ? 1 : 0;
    selected_ = n;
    update();
}

void ThumbnailPane::setFirst(int first) {
    first_ = std::max(1, first);
    if (bar_) {
        // The bar can only name a row: with 3 columns, entry 8 gives 7 / 3 + 1 = row 3. Unblocked,
        // its valueChanged handler would replace first_ with the entry it derives from that row.
        const QSignalBlocker quiet(bar_.data());
        bar_->setValue((first_ - 1) / columns() + 1);
    }
    update();
}

void ThumbnailPane::setScrollBar(QScrollBar* bar) {
    bar_ = bar;
    if (!bar) return;
    // The bar keeps its place beside the pane while it is hidden, so that the pane's columns
    // do not change with it; like the form's bar it takes the focus by Tab and by a click.
    QSizePolicy keep = bar->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(keep);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setSingleStep(1);
    connect(bar, &QScrollBar::valueChanged, this, [this](int v) {
        first_ = billboards::FirstShownEntry(v, columns());
        update();
    });
    updateScrollBar();
}

void ThumbnailPane::updateScrollBar() {
    if (!bar_) return;
    const billboards::PaneScroll s = billboards::PaneScrollRange(count(), columns(), rows());
    {
        // A new range can shift the bar's value. Its signal is held back so that first_ is set
        // just once, below, when range and value are final.
        const QSignalBlocker quiet(bar_.data());
        bar_->setRange(s.min, s.max);
        bar_->setPageStep(rows());
        if (!s.visible) bar_->setValue(1);
    }
    bar_->setVisible(s.visible);
    // The first entry shown follows the bar's value in the columns there are now.
    first_ = billboards::FirstShownEntry(bar_->value(), columns());
    update();
}

void ThumbnailPane::resizeEvent(QResizeEvent*) {
    // The columns and rows that fit change with the size: so do the bar's range and the first
    // entry of its row. (The size is known only once the dialog is laid out.)
    updateScrollBar();
}

void ThumbnailPane::wheelEvent(QWheelEvent* e) {
    if (bar_ && bar_->isVisible()) {
        // The bar scrolls by its own wheel rules and reports back through valueChanged. With no
        // bar showing, the event is ignored so that the parent can use it.
        QCoreApplication::sendEvent(bar_.data(), e);
        return;
    }
    e->ignore();
}

QRect ThumbnailPane::cellRect(int n) const {
    // With first_ 4 and 3 columns, entry 8 has k = 4, which is column 1 of row 1, counted from 0.
    const int k = n - first_;
    if (n < 1 || n > count() || k < 0 || k >= columns() * rows()) return {};
    return QRect((k % columns()) * cellWidth(), (k / columns()) * cellHeight(), cellWidth(),
                 static_cast<int>((kPictureMm + kCaptionMm) * pixelsPerMm()));
}

int ThumbnailPane::entryAt(const QPoint& p) const {
    return billboards::EntryAt(p.x() + 1, p.y() + 1, cellWidth(), cellHeight(), first_, columns(),
                               rows(), count());
}

void ThumbnailPane::paintEvent(QPaintEvent*) {
    QPainter g(this);
    const double mm = pixelsPerMm();
    const int pictureH = static_cast<int>(kPictureMm * mm);
    const int captionH = static_cast<int>(kCaptionMm * mm);
    for (int n = first_; n <= count(); ++n) {
        const QRect cell = cellRect(n);
        // Cells are laid out in order, so after the first one that does not fit no later one does
        // either.
        if (cell.isEmpty()) break;
        const Entry& e = entries_[static_cast<std::size_t>(n - 1)];
        const QRect area(cell.left(), cell.top(), cell.width(), pictureH);
        if (!e.picture.isNull()) {
            QSize s = e.picture.size();
            // Pictures are only ever shrunk: in an area of 132 × 83, one of 400 × 300 becomes 110
            // × 83 and is centred 11 pixels in, while a smaller one keeps its size.
            if (s.width() > area.width() || s.height() > area.height())
                s.scale(area.size(), Qt::KeepAspectRatio);
            const QRect target(area.left() + (area.width() - s.width()) / 2,
                               area.top() + (area.height() - s.height()) / 2, s.width(),
                               s.height());
            g.drawImage(target, e.picture);
        }
        const QRect band(cell.left(), cell.top() + pictureH, cell.width(), captionH);
        QFont f = font();
        if (pictureTab_) {
            f.setPointSize(e.bold ? 10 : 9);
            f.setBold(e.bold);
            g.setPen(e.bold ? Qt::black : kDarkGrey);
        } else {
            f.setPointSize(8);
            g.setPen(Qt::black);
        }
        g.setFont(f);
        g.drawText(band, Qt::AlignCenter, e.caption);
        g.setPen(QPen(kDarkGrey, 1, Qt::DotLine));
        g.drawLine(band.topLeft(), band.topRight());
        g.setPen(QPen(kDarkGrey, pictureTab_ ? 2 : 1));
        g.drawRect(cell.adjusted(0, 0, -1, -1));
        if (n == hover_) {
            g.setPen(QPen(kRed, 1));
            g.drawRect(band.adjusted(1, 1, -2, -2));
        }
        // Drawn last, so that the selection frame lies over the cell border and the hover frame.
        if (n == selected_) {
            g.setPen(QPen(kBlue, 3));
            g.drawRect(cell.adjusted(1, 1, -2, -2));
        }
    }
}

void ThumbnailPane::mousePressEvent(QMouseEvent* e) {
    const int n = entryAt(e->position().toPoint());
    if (n == 0) return;
    selected_ = n;
    update();
    emit selectedChanged(n);
}

void ThumbnailPane::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends this event in place of the second press, so the entry is selected here too, and
    // selectedChanged goes out before doubleClicked.
    mousePressEvent(e);
    if (selected_ > 0) emit doubleClicked();
}

void ThumbnailPane::mouseMoveEvent(QMouseEvent* e) {
    const int n = entryAt(e->position().toPoint());
    if (n != hover_) {
        hover_ = n;
        update();
    }
}

void ThumbnailPane::leaveEvent(QEvent*) {
    hover_ = 0;
    update();
}

}  // namespace plenova::dialogs
