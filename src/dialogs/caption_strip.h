#pragma once
// The title bar of a window without a control box. Window managers differ in what they make of
// a request for a title bar without buttons (some draw close, minimise and maximise anyway), so
// such a window asks for no frame at all and draws its own: a caption strip with the window's
// title and nothing else, which moves the window when dragged, and a thin border.

#include <QWidget>

namespace plenova::dialogs {

class CaptionStrip : public QWidget {
public:
    // Puts the strip on top of `window` (already made frameless) and keeps it there: it follows
    // the window's width and title, and the window's contents start below it. A `sizable`
    // window also gets a size grip in its lower right corner, since no frame resizes it.
    static CaptionStrip* Attach(QWidget& window, bool sizable = false);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    explicit CaptionStrip(QWidget& window);
    void place();

    QWidget& window_;
    QWidget* grip_ = nullptr;  // the size grip of a sizable window
    QPoint grab_;  // where a drag that the window system does not move started
    bool dragging_ = false;
};

}  // namespace plenova::dialogs
