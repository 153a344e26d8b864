#pragma once
// The picture of the scaffold editor: the elevation painted into a retained image (redrawn only
// when marked), with the rubber band, the outlines of changed cells and a picked stair flight
// drawn over it. Mouse events reach the editor window in drawing units.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/qt_canvas.h"
#include "scaffold/scaffold_editor.h"

namespace plenova::dialogs {

class ElevationPicture : public QWidget {
    Q_OBJECT
  public:
    explicit ElevationPicture(QWidget* parent = nullptr);

    void setEditor(scaffold::AshibaEditor* editor) { editor_ = editor; }
    // The box to show (mm); the window follows the widget's size.
    void setBox(const scaffold::ViewBox& box);
    const scaffold::ViewBox& window() const { return window_; }
    // Marks the elevation for repainting.
    void invalidate();
    // Widget pixels to drawing units, and the pick tolerance (5 points) in drawing units.
    std::pair<double, double> toDrawing(QPointF p) const;
    QPointF toWidget(double x, double y) const;
    double tolerance() const;

    // Overlays.
    void setBand(std::optional<std::pair<QPointF, QPointF>> corners, int32_t colour);
    void setHighlight(const scaffold::AshibaEditor::Highlight& h) {
        highlight_ = h;
        update();
    }
    void clearHighlight();
    void setPickedStair(int i) {
        picked_ = i;
        update();
    }
    // The retained elevation (after a paint).
    QImage image() const;

  signals:
    // Presses, moves and releases (button, drawing x, y, modifiers).
    void pressed(Qt::MouseButton button, double x, double y, Qt::KeyboardModifiers modifiers);
    void moved(Qt::MouseButtons buttons, double x, double y);
    void released(Qt::MouseButton button, double x, double y);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void rescale();
    void redraw();
    void setWindowOn(platform::Canvas& c) const;

    scaffold::AshibaEditor* editor_ = nullptr;
    scaffold::ViewBox box_;
    scaffold::ViewBox window_;
    std::unique_ptr<platform::QtCanvas> canvas_;
    bool repaintNeeded_ = true;
    std::optional<std::pair<QPointF, QPointF>> band_;
    int32_t bandColour_ = 0;
    scaffold::AshibaEditor::Highlight highlight_;
    int picked_ = 0;
};

}  // namespace plenova::dialogs
