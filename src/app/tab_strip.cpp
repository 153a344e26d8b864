#include "app/tab_strip.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTime>
#include <QToolButton>

#include "shell/shell.h"

namespace plenova::app {

namespace {

int ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

bool CtrlOnly(Qt::KeyboardModifiers m) {
    return (m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

// A small mark for the current tab: a filled square for a plan page, a filled triangle (a
// view from the side) for an elevation sheet.
QIcon TabMark(bool elevation) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 96, 192));
    if (elevation)
        p.drawPolygon(QPolygon({QPoint(1, 11), QPoint(6, 1), QPoint(11, 11)}));
    else
        p.drawRect(2, 2, 8, 8);
    p.end();
    return QIcon(pixmap);
}

double SecondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace

PageTabBar::PageTabBar(shell::Shell& shell, QWidget* parent) : QTabBar(parent), shell_(shell) {
    setObjectName("TabStrip1");
    setExpanding(false);
    setUsesScrollButtons(true);
    setDrawBase(false);
    setMouseTracking(false);
}

shell::TabHit PageTabBar::hitAt(int x) const {
    std::vector<std::pair<float, float>> tabs;
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        tabs.emplace_back(static_cast<float>(r.left()), static_cast<float>(r.width()));
    }
    return shell::GetTabIchi(static_cast<float>(x), tabs);
}

void PageTabBar::showMarker(int x, bool ctrlOnly) {
    if (!marker) return;
    const shell::TabHit hit = hitAt(x);
    marker->setText(QString::fromUtf8(shell::DragMarkerCaption(ctrlOnly, shell_.ws.RitsumenMode)));
    marker->adjustSize();
    QWidget* plan = marker->parentWidget();
    const QPoint at = plan->mapFromGlobal(mapToGlobal(QPoint(static_cast<int>(hit.left), 0)));
    marker->move(std::max(0, at.x() - 7), plan->height() - marker->height());
    marker->show();
    marker->raise();
}

void PageTabBar::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled()) return;
    const int x = static_cast<int>(event->position().x());
    const int16_t n = hitAt(x).position;
    const shell::TabPress press = shell::TabStrip_MouseDown(
        shell_, mouse_, ButtonOf(event->button()), n, SecondsSinceMidnight());
    switch (press) {
        case shell::TabPress::PopupPage: {
            const QPoint p = event->globalPosition().toPoint();
            shell_.tools.band("PopupPage").popup(p.x(), p.y());
            break;
        }
        case shell::TabPress::StartDrag:
            setCursor(Qt::DragMoveCursor);
            showMarker(x, CtrlOnly(event->modifiers()));
            break;
        default:
            break;
    }
}

void PageTabBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second press: handled as a press (the page name command comes from its timing).
    mousePressEvent(event);
}

void PageTabBar::mouseMoveEvent(QMouseEvent* event) {
    if (mouse_.dragState == 0 || event->buttons() == Qt::NoButton) {
        mouse_.dragState = 0;
        if (marker) marker->hide();
        unsetCursor();
        return;
    }
    mouse_.dragState = 2;
    showMarker(static_cast<int>(event->position().x()), CtrlOnly(event->modifiers()));
}

void PageTabBar::mouseReleaseEvent(QMouseEvent* event) {
    unsetCursor();
    if (marker) marker->hide();
    const int x = std::max(0, static_cast<int>(event->position().x()));
    shell::TabStrip_MouseUp(shell_, mouse_, CtrlOnly(event->modifiers()), hitAt(x).position);
}

void PageTabBar::wheelEvent(QWheelEvent*) {}

void PageTabBar::keyPressEvent(QKeyEvent* event) {
    // The tabs never move by themselves: the arrows and every other key act as on the window.
    if (forwardKey) forwardKey(event);
    event->accept();
}

TabStrip::TabStrip(shell::Shell& shell, QWidget* parent)
    : QWidget(parent),
      shell_(shell),
      tabs_(new PageTabBar(shell, this)),
      pageMark_(TabMark(false)),
      sheetMark_(TabMark(true)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* frame = new QWidget(this);
    frame->setObjectName("FrameScroll");
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    const Qt::ArrowType arrows[4] = {Qt::LeftArrow, Qt::LeftArrow, Qt::RightArrow, Qt::RightArrow};
    const char* texts[4] = {"|◀", "◀", "▶", "▶|"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(frame);
        b->setObjectName(QString("TabScrooll%1").arg(i));
        b->setText(QString::fromUtf8(texts[i]));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        (void)arrows;
        connect(b, &QToolButton::clicked, this, [this, i] { shell::TabScrooll_Click(shell_, i); });
        frameLayout->addWidget(b);
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    layout->addWidget(frame);
    layout->addWidget(tabs_, 1);
}

void TabStrip::apply(const shell::TabStripState& state) {
    const QSignalBlocker block(tabs_);
    tabs_->setEnabled(false);
    while (tabs_->count() > static_cast<int>(state.captions.size()))
        tabs_->removeTab(tabs_->count() - 1);
    for (std::size_t i = 0; i < state.captions.size(); ++i) {
        const QString caption = QString::fromUtf8(state.captions[i]);
        if (static_cast<int>(i) < tabs_->count()) {
            if (tabs_->tabText(static_cast<int>(i)) != caption)
                tabs_->setTabText(static_cast<int>(i), caption);
        } else {
            tabs_->addTab(caption);
        }
    }
    if (state.current >= 1 && state.current <= tabs_->count())
        tabs_->setCurrentIndex(state.current - 1);
    // The current tab carries the mark of the mode (a page of the plan or an elevation sheet);
    // every other tab none.
    const QIcon& mark = state.elevation ? sheetMark_ : pageMark_;
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabIcon(i, i == state.current - 1 ? mark : QIcon());
    // The bar is left usable once rebuilt. A slide show disables the whole strip (tabs and
    // scroll buttons) and enables it again when it ends; a bar disabled here while the show's
    // page changes rebuild it would stay greyed after the show wherever no repaint rebuilds it
    // again (the 3D view).
    tabs_->setEnabled(true);
    for (int i = 0; i < 4; ++i) buttons_[static_cast<std::size_t>(i)]->setEnabled(state.scroll[i]);
}

}  // namespace plenova::app
