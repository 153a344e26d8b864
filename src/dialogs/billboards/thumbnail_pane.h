#pragma once
// A pane of picture thumbnails in cells of 35 × 27 mm (a 22 mm picture area over a 5 mm caption
// band) on a row pitch of 28 mm, as many columns and rows as fit. Shows the entries from a
// first entry on; a press selects the entry under it, a double click asks to confirm it.

#include <QImage>
#include <QWidget>
#include <vector>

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
    void setFirst(int first);
    int first() const { return first_; }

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

  private:
    double pixelsPerMm() const;
    int entryAt(const QPoint& p) const;

    bool pictureTab_;
    std::vector<Entry> entries_;
    int selected_ = 0;
    int first_ = 1;
    int hover_ = 0;
};

}  // namespace plenova::dialogs
