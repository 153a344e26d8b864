#pragma once
// A pane of picture thumbnails in cells of 35 × 27 mm (a 22 mm picture area over a 5 mm caption
// band) on a row pitch of 28 mm, as many columns and rows as fit. Shows the entries from a
// first entry on; a press selects the entry under it, a double click asks to confirm it. Its
// scroll bar shows only while there are more entries than cells, and its range follows the
// entries and the pane's size as it is laid out and every time it changes.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <vector>

class QScrollBar;

namespace plenova::dialogs {

class ThumbnailPane : public QWidget {
    Q_OBJECT
  public:
    struct Entry {
        QImage picture;  // null: the cell stays blank
        QString caption;
        bool bold = false;  // the picture tab's pictures in use
    };

    explicit ThumbnailPane(bool pictureTab, QWidget* parent = nullptr);

    void setEntries(std::vector<Entry> entries);
    int count() const { return static_cast<int>(entries_.size()); }
    // The selected entry (1-based, 0 none); kept within 1..count (0 without entries).
    void setSelected(int n);
    int selected() const { return selected_; }
    // The first entry shown (the scroll bar follows it).
    void setFirst(int first);
    int first() const { return first_; }
    // The bar that scrolls the pane by rows: its value picks the first row shown; the wheel
    // over the pane turns it, and it takes the keys once it has the focus.
    void setScrollBar(QScrollBar* bar);

    int columns() const;
    int rows() const;
    int cellWidth() const;
    int cellHeight() const;
    // The cell of entry n (1-based) as drawn now; empty when it is not shown.
    QRect cellRect(int n) const;

  signals:
    // A press selected entry n; a double click asks to confirm the selected entry.
    void selectedChanged(int n);
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    double pixelsPerMm() const;
    int entryAt(const QPoint& p) const;
    // The bar's range and visibility for the entries and the cells that fit now.
    void updateScrollBar();

    bool pictureTab_;
    std::vector<Entry> entries_;
    int selected_ = 0;
    int first_ = 1;
    int hover_ = 0;
    QPointer<QScrollBar> bar_;
};

}  // namespace plenova::dialogs
