#include "app/plan_surface.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "platform/qt/qt_canvas.h"
#include "shell/shell.h"

namespace plenova::app {

PlanSurface::PlanSurface(shell::Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
    setObjectName("Plan");
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 48);
    painter_ = PaintBackgroundOnly;
}

void PlanSurface::PaintBackgroundOnly(shell::Shell& shell, platform::Canvas& canvas) {
    canvas.setBackColor(shell.doc.PlanBackColor);
    canvas.clear();
}

void PlanSurface::repaintPage() {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (retained_.size() != size) {
        retained_ = QImage(size, QImage::Format_RGB32);
        retained_.fill(Qt::white);
    }
    shell_.ws.PlanSurfaceWidth = size.width();
    shell_.ws.PlanSurfaceHeight = size.height();
    {
        platform::QtCanvas canvas(&retained_);
        if (painter_) painter_(shell_, canvas);
    }
    shell_.ws.RefreshFlg = 0;
    ++fullRepaints_;
    if (afterRepaint) afterRepaint();
}

void PlanSurface::paintEvent(QPaintEvent*) {
    if (shell_.ws.RefreshFlg != 0 || retained_.size() != size()) {
        if (shell_.ws.LoadSw == 0 || retained_.isNull()) repaintPage();
    }
    QPainter p(this);
    p.drawImage(0, 0, retained_);
    if (painted) painted();
}

void PlanSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shell_.ws.PlanSurfaceWidth = width();
    shell_.ws.PlanSurfaceHeight = height();
    if (shell_.ws.LoadSw == 0) shell_.ws.ZoomRefresh = -1;
    shell_.ws.RefreshFlg = -1;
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
