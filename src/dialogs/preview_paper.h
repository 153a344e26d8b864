#pragma once
// One paper picture of the print preview: the page drawn at the preview's zoom, and the mouse
// on it (choosing the current page, double-click zoom, panning with the hand cursor) handed
// to the preview window.

#include <QImage>
#include <QWidget>
#include <functional>

namespace plenova::dialogs {

class PreviewPaperWidget : public QWidget {
    Q_OBJECT
  public:
    PreviewPaperWidget(int index, QWidget* parent);
    int index() const { return index_; }

    int16_t page = 0;
    QImage picture;

  signals:
    // The left button's press, drag (with the button held), release and double click.
    void pressed(int index, QPoint global);
    void dragged(QPoint global);
    void released();
    void doubleClicked(int index);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    int index_;
};

}  // namespace plenova::dialogs
