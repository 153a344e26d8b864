/*
 * Paints a frozen picture of the screen with crosshair lines through the pointer and lets a drag
 * cut a part out of it; a small second dialog asks what to do with a picture. The mouse handlers
 * hand widget coordinates to drag_, which decides the rectangle, while pointer_ and hasPointer_
 * serve the painting alone. The release hides the window before it emits chosen, so whoever
 * listens runs with the capture window already gone from view. The dialog leaves its answer in Ok,
 * which stays None unless one of its buttons is clicked.
 */
#include "dialogs/frm_capture.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/placement.h"

namespace plenova::dialogs {

namespace {

QColor LineColor() {
    return QColor(200, 50, 50);
}

}  // namespace

FrmCapture::FrmCapture(QImage screen, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), screen_(std::move(screen)) {
    // Closing leaves the object alive, so its owner has to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("frmCapture"));
    setCursor(Qt::CrossCursor);
    // Without tracking, Qt sends moves only while a button is held, and the crosshair would not
    // follow the pointer before the drag.
    setMouseTracking(true);
}

void FrmCapture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, screen_);
    if (!hasPointer_) return;
    p.setPen(QPen(LineColor(), 1));
    p.drawLine(pointer_.x(), 0, pointer_.x(), height());
    p.drawLine(0, pointer_.y(), width(), pointer_.y());
    if (auto band = drag_.band(pointer_.x(), pointer_.y())) {
        p.setPen(QPen(LineColor(), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(band->left, band->top), QPoint(band->right, band->bottom)));
    }
}

void FrmCapture::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    drag_.press(at.x(), at.y());
}

void FrmCapture::mouseMoveEvent(QMouseEvent* e) {
    pointer_ = e->position().toPoint();
    hasPointer_ = true;
    update();
}

void FrmCapture::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    const std::optional<shell::CaptureRect> r = drag_.release(at.x(), at.y());
    hasPointer_ = false;
    update();
    hide();
    if (r) {
        // The drag counts logical pixels but QImage::copy counts the image's own: at a ratio of
        // 1.5, a left of 100 and a width of 200 are cut at 150 with a width of 300.
        const qreal ratio = screen_.devicePixelRatio();
        emit chosen(screen_.copy(QRect(QPoint(int(r->left * ratio), int(r->top * ratio)),
                                    QSize(int(r->width() * ratio), int(r->height() * ratio)))));
    }
    close();
}

DlgCaptureSave::DlgCaptureSave(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("Dlg_Capture_Save"));
    setWindowTitle(Q(shell::kCaptureTitle));
    auto* row = new QHBoxLayout(this);
    const struct {
        const char* caption;
        const char* name;
        shell::CaptureChoice choice;
    } buttons[] = {{"コピー", "CaptureCopy", shell::CaptureChoice::Copy},
                   {"保存...", "CaptureSave", shell::CaptureChoice::Save},
                   {"印刷...", "CapturePrint", shell::CaptureChoice::Print}};
    for (const auto& button : buttons) {
        const shell::CaptureChoice choice = button.choice;  // a plain variable: lambdas can capture it on every compiler
        auto* b = new QPushButton(Q(button.caption), this);
        b->setObjectName(QString::fromLatin1(button.name));
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, choice] {
            Ok = choice;
            accept();
        });
    }
    // A fixed tool window of 3510 × 840 twips (larger only where its buttons need more).
    const double tpp = TwipsPerPixel(*this);
    // At 15 twips per pixel this comes to 234 × 56 pixels.
    setFixedSize(QSize(static_cast<int>(std::lround(3510 / tpp)),
                       static_cast<int>(std::lround(840 / tpp)))
                     .expandedTo(minimumSizeHint()));
}

}  // namespace plenova::dialogs
