/*
 * Paints one page image stretched over the widget and turns left-button mouse events into signals,
 * leaving the response to whoever is connected.
 */
#include "dialogs/preview_paper.h"

#include <QMouseEvent>
#include <QPainter>

namespace plenova::dialogs {

PreviewPaperWidget::PreviewPaperWidget(int index, QWidget* parent)
    : QWidget(parent), index_(index) {
    // paintEvent covers the whole rectangle itself, so Qt need not clear it first; the white fill
    // keeps this true while picture is null.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("Paper%1").arg(index));
}

void PreviewPaperWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!picture.isNull()) p.drawImage(rect(), picture);
}

void PreviewPaperWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit pressed(index_, e->globalPosition().toPoint());
}

void PreviewPaperWidget::mouseMoveEvent(QMouseEvent* e) {
    // A move event has no button of its own, so the held buttons are tested.
    if (e->buttons() & Qt::LeftButton) emit dragged(e->globalPosition().toPoint());
}

void PreviewPaperWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit released();
}

void PreviewPaperWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked(index_);
}

}  // namespace plenova::dialogs
