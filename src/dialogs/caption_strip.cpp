#include "dialogs/caption_strip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QTimer>
#include <QWindow>

namespace plenova::dialogs {

namespace {
constexpr int kBorder = 1;  // the window's own border, drawn on every side
}

CaptionStrip* CaptionStrip::Attach(QWidget& window, bool sizable) {
    auto* strip = new CaptionStrip(window);
    if (sizable) {
        strip->grip_ = new QSizeGrip(&window);
        strip->grip_->setObjectName(QStringLiteral("SizeGrip"));
        strip->grip_->resize(strip->grip_->sizeHint());
    }
    const QMargins m = window.contentsMargins();
    window.setContentsMargins(m.left() + kBorder, m.top() + kBorder + strip->sizeHint().height(),
                              m.right() + kBorder, m.bottom() + kBorder);
    window.installEventFilter(strip);
    strip->place();
    return strip;
}

CaptionStrip::CaptionStrip(QWidget& window) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("CaptionStrip"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CaptionStrip::sizeHint() const {
    return {window_.width(), fontMetrics().height() + 8};
}

void CaptionStrip::place() {
    setGeometry(kBorder, kBorder, std::max(0, window_.width() - 2 * kBorder),
                sizeHint().height());
    raise();
    if (grip_) {
        grip_->move(window_.width() - kBorder - grip_->width(),
                    window_.height() - kBorder - grip_->height());
        grip_->raise();
    }
}

bool CaptionStrip::eventFilter(QObject* watched, QEvent* e) {
    if (watched == &window_) {
        switch (e->type()) {
        case QEvent::Resize:
            place();
            break;
        case QEvent::Show:
            place();
            // A window manager stacks a window without a frame as it likes: openbox puts such a
            // window opened from another dialog under the main window, where nothing of it can
            // be clicked. Raised once it is mapped, it stands over its owner as a framed one.
            QTimer::singleShot(0, this, [this] {
                if (!window_.isVisible()) return;
                window_.raise();
                window_.activateWindow();
            });
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            update();
            break;
        case QEvent::Paint: {
            // The border, under whatever the window paints itself.
            QPainter p(&window_);
            p.setPen(window_.palette().color(QPalette::Dark));
            p.drawRect(window_.rect().adjusted(0, 0, -1, -1));
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void CaptionStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool active = window_.isActiveWindow();
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    p.fillRect(rect(), palette().color(group, QPalette::Highlight));
    p.setPen(palette().color(group, QPalette::HighlightedText));
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    const QRect text = rect().adjusted(6, 0, -6, 0);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(f).elidedText(window_.windowTitle(), Qt::ElideRight, text.width()));
}

void CaptionStrip::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // The window system moves the window where it can; elsewhere the strip follows the pointer.
    if (QWindow* w = window_.windowHandle(); w && w->startSystemMove()) return;
    dragging_ = true;
    grab_ = e->globalPosition().toPoint() - window_.frameGeometry().topLeft();
}

void CaptionStrip::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) window_.move(e->globalPosition().toPoint() - grab_);
}

void CaptionStrip::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

}  // namespace plenova::dialogs
