/*
 * Shows the elevation in two layers: a retained canvas holding the slow drawing, and overlays
 * painted straight onto the widget at each paint. A change of box or size recomputes the window
 * and marks the canvas through invalidate(), while the overlay setters just ask for a paint, so
 * dragging a band does not redraw the scaffold. Both layers use the same window, and mouse
 * positions are converted through it before they are emitted.
 */
#include "dialogs/editors/elevation_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace plenova::dialogs {

ElevationPicture::ElevationPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pict"));
    setMinimumSize(320, 240);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ElevationPicture::setBox(const scaffold::ViewBox& box) {
    box_ = box;
    rescale();
}

// The mirror state is read here and not when the editor is set, so setEditor() has to come before
// setBox() for the first window to take it into account.
void ElevationPicture::rescale() {
    const bool mirror = editor_ && editor_->mirror();
    window_ = scaffold::Ashiba_ScaleSet(box_.left, box_.bottom, box_.right, box_.top,
                                        std::max(1, width()), std::max(1, height()), mirror);
    invalidate();
}

void ElevationPicture::invalidate() {
    repaintNeeded_ = true;
    update();
}

void ElevationPicture::setWindowOn(platform::Canvas& c) const {
    c.setScale(window_.left, window_.top, window_.right, window_.bottom);
}

// Linear mapping from pixels to the window. With a window from 0 to 8000 across 400 pixels, pixel
// 100 gives 2000; if it runs from 8000 to 0, the same pixel gives 6000.
std::pair<double, double> ElevationPicture::toDrawing(QPointF p) const {
    const double w = std::max(1, width()), h = std::max(1, height());
    return {window_.left + (window_.right - window_.left) * p.x() / w,
            window_.top + (window_.bottom - window_.top) * p.y() / h};
}

QPointF ElevationPicture::toWidget(double x, double y) const {
    const double w = std::max(1, width()), h = std::max(1, height());
    return {(x - window_.left) / (window_.right - window_.left) * w,
            (y - window_.top) / (window_.bottom - window_.top) * h};
}

// Five points are 6.67 pixels at 96 dpi; with 8000 units across 400 pixels that is about 133
// units. The absolute value keeps the result positive when the window runs right to left.
double ElevationPicture::tolerance() const {
    const double pixels = 5.0 * logicalDpiX() / 72.0;
    return std::abs(window_.right - window_.left) / std::max(1, width()) * pixels;
}

void ElevationPicture::setBand(std::optional<std::pair<QPointF, QPointF>> corners, int32_t colour) {
    band_ = corners;
    bandColour_ = colour;
    update();
}

void ElevationPicture::clearHighlight() {
    highlight_ = {};
    update();
}

void ElevationPicture::redraw() {
    const int w = std::max(1, width()), h = std::max(1, height());
    // The canvas is reused until the widget's size changes, so that its image covers the widget
    // exactly.
    if (!canvas_ || canvas_->deviceWidth() != w || canvas_->deviceHeight() != h)
        canvas_ = std::make_unique<platform::QtCanvas>(w, h, logicalDpiX());
    canvas_->setBackColor(0xFFFFFF);
    setWindowOn(*canvas_);
    if (editor_) scaffold::Ashiba_DrawElevation(*canvas_, editor_->EditAshiba, editor_->mirror());
    repaintNeeded_ = false;
}

QImage ElevationPicture::image() const {
    return canvas_ && canvas_->image() ? *canvas_->image() : QImage();
}

void ElevationPicture::paintEvent(QPaintEvent*) {
    if (repaintNeeded_ || !canvas_) redraw();
    QPainter p(this);
    if (const QImage* img = canvas_->image()) p.drawImage(0, 0, *img);
    platform::QtCanvas over(&p, width(), height(), logicalDpiX());
    setWindowOn(over);
    // Flights count from 1; 0 means that none is picked.
    if (editor_ && picked_ > 0)
        scaffold::Ashiba_DrawStair(over, editor_->EditAshiba, picked_, scaffold::kPickedStairColor,
                                   3);
    if (editor_ && !highlight_.cells.empty()) {
        over.setDrawWidth(3);
        over.setFillStyle(platform::FillStyle::Transparent);
        const auto& a = editor_->EditAshiba;
        // Cells are numbered from 1 and their edges from 0, so cell (1, 1) lies between edges 0
        // and 1 in both directions.
        for (const auto& [g, m] : highlight_.cells)
            over.drawRect(scaffold::Ashiba_Dist(a, g - 1), scaffold::DanHAt(a, m - 1),
                          scaffold::Ashiba_Dist(a, g), scaffold::DanHAt(a, m), highlight_.color,
                          false);
    }
    // A negative colour hides the band even when corners are set. The corners are in drawing
    // units, not pixels.
    if (band_ && bandColour_ >= 0) {
        over.setDrawWidth(1);
        over.setDrawStyle(platform::DrawStyle::Dash);
        over.setFillStyle(platform::FillStyle::Transparent);
        over.drawRect(band_->first.x(), band_->first.y(), band_->second.x(), band_->second.y(),
                      bandColour_, false);
        over.setDrawStyle(platform::DrawStyle::Solid);
    }
}

void ElevationPicture::resizeEvent(QResizeEvent*) {
    rescale();
}

void ElevationPicture::mousePressEvent(QMouseEvent* e) {
    const auto [x, y] = toDrawing(e->position());
    emit pressed(e->button(), x, y, e->modifiers());
}

void ElevationPicture::mouseMoveEvent(QMouseEvent* e) {
    const auto [x, y] = toDrawing(e->position());
    emit moved(e->buttons(), x, y);
}

void ElevationPicture::mouseReleaseEvent(QMouseEvent* e) {
    const auto [x, y] = toDrawing(e->position());
    emit released(e->button(), x, y);
}

}  // namespace plenova::dialogs
