#include "platform/qt/fixed_size.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace plenova::platform {

namespace {

// Watches the window: its size at the first show, and the layout's needs from then on.
class FixedSizeKeeper : public QObject {
  public:
    explicit FixedSizeKeeper(QWidget& w) : QObject(&w), window_(w) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != &window_) return false;
        if (e->type() == QEvent::Show && !opened_.isValid()) {
            // Before the window maps: the window manager sees the fixed size when it frames it.
            if (QLayout* l = window_.layout()) l->activate();
            opened_ = window_.size();
            apply();
        } else if (e->type() == QEvent::LayoutRequest && opened_.isValid()) {
            apply();  // the layout has taken the change already
        }
        return false;
    }

  private:
    void apply() {
        const QSize want = opened_.expandedTo(window_.minimumSizeHint());
        if (window_.minimumSize() != want || window_.maximumSize() != want)
            window_.setFixedSize(want);
    }

    QWidget& window_;
    QSize opened_;
};

}  // namespace

void FixedSize(QWidget& w) {
    w.installEventFilter(new FixedSizeKeeper(w));
}

}  // namespace plenova::platform
