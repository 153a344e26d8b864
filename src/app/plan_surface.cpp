#include "app/plan_surface.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>

#include "plan/scale_window.h"
#include "plan/input/plan_input.h"
#include "plan/repaint.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_input.h"
#include "platform/recording_canvas.h"
#include "shell/shell.h"

namespace plenova::app {

PlanSurface::PlanSurface(shell::Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
    setObjectName("Plan");
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 48);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Whatever the user does anywhere in the program (a tool clicked, a key) counts as work on
    // the plan: see followSize.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool PlanSurface::eventFilter(QObject* watched, QEvent* event) {
    // Only what comes from the window system (the user's own presses, keys and wheel turns) to
    // the main window, its bands and menus: the answers given to the dialogs of start-up (the
    // start dialog, the backup offer) or to the dialogs of a command come before the page they
    // lead to is shown and its bands settle.
    const QEvent::Type t = event->type();
    if (!worked_ && event->spontaneous() &&
        (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
         t == QEvent::KeyPress || t == QEvent::Wheel) &&
        watched->isWidgetType() &&
        !qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window()))
        worked_ = true;
    return QWidget::eventFilter(watched, event);
}

void PlanSurface::setInput(plan::input::PlanInput* input) {
    input_ = input;
    if (input_) input_->resize(width(), height(), logicalDpiX());
}

void PlanSurface::sendMouse(QMouseEvent* event, int action) {
    if (!input_) return;
    platform::MouseEvent e;
    e.action = static_cast<platform::MouseAction>(action);
    e.button = action == static_cast<int>(platform::MouseAction::Move)
                   ? 0
                   : platform::ButtonMask(event->button());
    e.buttons = platform::ButtonMask(event->buttons());
    e.modifiers = platform::ModifierMask(event->modifiers());
    e.px = event->position().x();
    e.py = event->position().y();
    const platform::PointD p = input_->toPlan(e.px, e.py);
    e.x = p.x;
    e.y = p.y;
    input_->mouse(e);
    event->accept();
}

void PlanSurface::mousePressEvent(QMouseEvent* event) {
    setFocus();
    worked_ = true;
    sendMouse(event, static_cast<int>(platform::MouseAction::Press));
}

void PlanSurface::mouseMoveEvent(QMouseEvent* event) {
    sendMouse(event, static_cast<int>(platform::MouseAction::Move));
}

void PlanSurface::mouseReleaseEvent(QMouseEvent* event) {
    sendMouse(event, static_cast<int>(platform::MouseAction::Release));
}

void PlanSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    sendMouse(event, static_cast<int>(platform::MouseAction::DoubleClick));
}

void PlanSurface::wheelEvent(QWheelEvent* event) {
    // One notch per 120 units of vertical angle; events without a vertical delta are ignored.
    const int dy = event->angleDelta().y();
    if (!input_ || dy == 0) return;
    worked_ = true;
    const int notches = platform::WheelNotches(wheelRest_, dy);
    if (notches == 0) return;
    platform::WheelEvent e;
    e.notches = notches;
    e.modifiers = platform::ModifierMask(event->modifiers());
    const platform::PointD p = input_->toPlan(event->position().x(), event->position().y());
    e.x = p.x;
    e.y = p.y;
    input_->wheel(e);
    event->accept();
}

void PlanSurface::keyPressEvent(QKeyEvent* event) {
    const int code = platform::KeyCodeOf(event);
    if (!input_ || code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    input_->key(platform::KeyEvent{code, platform::ModifierMask(event->modifiers())});
    event->accept();
}

namespace {

// A surface without a window to paint for shows the page's background colour.
void PaintBackgroundOnly(shell::Shell& shell, platform::Canvas& canvas) {
    canvas.setBackColor(shell.doc.PlanBackColor);
    canvas.clear();
}

}  // namespace

std::unique_ptr<platform::Canvas> PlanSurface::measuringSurface() const {
    auto surface = std::make_unique<platform::QtCanvas>(std::max(1, width()), std::max(1, height()),
                                                        logicalDpiX());
    const plan::Workspace& ws = shell_.ws;
    surface->setScale(ws.ScaleX1, ws.ScaleY2, ws.ScaleX2, ws.ScaleY1);  // none while unmapped
    return surface;
}

void PlanSurface::repaintPage() {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (retained_.size() != size) {
        retained_ = QImage(size, QImage::Format_RGB32);
        retained_.fill(Qt::white);
    }
    {
        platform::QtCanvas canvas(&retained_);
        if (host_)
            plan::Form_Paint(shell_.ws, canvas, *host_);
        else
            PaintBackgroundOnly(shell_, canvas);
    }
    shell_.ws.RefreshFlg = 0;
    ++fullRepaints_;
    if (input_) input_->repainted();
    emit repainted();
}

void PlanSurface::drawRetained(const std::function<void(platform::Canvas&)>& draw) {
    if (retained_.isNull()) return;
    {
        platform::QtCanvas canvas(&retained_);
        const auto& ws = shell_.ws;
        canvas.setScale(ws.ScaleX1, ws.ScaleY2, ws.ScaleX2, ws.ScaleY1);
        draw(canvas);
    }
    update();
}

void PlanSurface::paintEvent(QPaintEvent*) {
    // A picture of another size than the surface's is a full repaint due, whether or not the
    // request is still standing: a size that changed while the last repaint ran (its tool
    // refresh can show or hide a band) had its request cleared by that repaint, and a new
    // picture left undrawn would show the plan blank.
    const bool resized = retained_.size() != size();
    if (resized && shell_.ws.LoadSw == 0) shell_.ws.RefreshFlg = -1;
    if (shell_.ws.RefreshFlg != 0 || resized) {
        if (shell_.ws.LoadSw == 0 || retained_.isNull()) repaintPage();
    }
    QPainter p(this);
    p.drawImage(0, 0, retained_);
    // The input's feedback over the page, in copy mode, never kept in the retained image.
    if (input_ && !input_->overlay().ops().empty()) {
        platform::QtCanvas canvas(&p, width(), height(), logicalDpiX());
        const auto& ws = shell_.ws;
        canvas.setScale(ws.ScaleX1, ws.ScaleY2, ws.ScaleX2, ws.ScaleY1);
        platform::ReplayOps(input_->overlay().ops(), canvas);
    }
    emit painted();
}

void PlanSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followSize(event->oldSize());
}

void PlanSurface::followSize(QSize old) {
    plan::Workspace& ws = shell_.ws;
    // The plan's size in twips, the surface's own unit that the zoom, the 100 % view's snap
    // distance and the ground texture's zoom are reckoned in.
    const double dpiX = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const double dpiY = logicalDpiY() > 0 ? logicalDpiY() : 96;
    ws.PlanSurfaceWidth = width() * 1440.0 / dpiX;
    ws.PlanSurfaceHeight = height() * 1440.0 / dpiY;

    // When the main window itself changes size the page is shown whole again, and so it is
    // while the user has done nothing yet in the program (the bands settle after the first
    // page is shown). Later, when only the plan changes inside an unchanged window (a band that
    // comes or goes with a tool the user clicked, the first one after the document given at
    // start-up was read too, a band docked or floated), the page keeps its
    // scale and its place on the screen: the window onto the page grows or shrinks with the
    // plan, so nothing moves under the pointer, where the user aims from the picture shown, and
    // a length measured on the page stays true (a band row that comes above the plan covers the
    // strip of the page it takes). Either way the window is never stretched onto the new size,
    // which would make clicks land elsewhere than where they were given. A change that comes
    // while a repaint runs (its tool refresh can show or hide a band) is followed too.
    const QSize outer = window()->size();
    const bool windowResized = outer != lastOuter_;
    lastOuter_ = outer;
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const QPoint shift = origin - lastOrigin_;
    lastOrigin_ = origin;
    ws.PlanPixelX = origin.x();
    ws.PlanPixelY = origin.y();
    ws.PlanPixelWidth = width();
    ws.PlanPixelHeight = height();
    if (ws.LoadSw == 0 || ws.PaintBusy != 0) {
        if (windowResized || !worked_ || old.width() <= 0 || old.height() <= 0 ||
            width() <= 0 || height() <= 0)
            ws.ZoomRefresh = -1;
        else
            plan::KeepScaleOnResize(ws, old.width(), old.height(), width(), height(), shift.x(),
                                    shift.y());
    }
    if (input_) input_->resize(width(), height(), logicalDpiX());
    ws.RefreshFlg = -1;
    update();
}

std::vector<std::string> DroppedFiles(const QDropEvent* event) {
    std::vector<std::string> files;
    if (!event->mimeData() || !event->mimeData()->hasUrls()) return files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toUtf8().toStdString());
    return files;
}

void PlanSurface::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData() && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void PlanSurface::dropEvent(QDropEvent* event) {
    const auto files = DroppedFiles(event);
    event->acceptProposedAction();
    shell::DropFiles(shell_, files, true);
}

}  // namespace plenova::app
