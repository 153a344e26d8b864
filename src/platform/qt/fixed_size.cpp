#include "platform/qt/fixed_size.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace plenova::platform {

namespace {

// Watches the window: its size each time it shows, and the layout's needs while it is up.
class FixedSizeKeeper : public QObject {
  public:
    explicit FixedSizeKeeper(QWidget& w) : QObject(&w), window_(w) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != &window_) return false;
        if (e->type() == QEvent::Show) {
            // The smallest size the window asked for itself since it last showed (a caption's
            // width) stands; the size fixed then does not.
            const QSize asked = window_.minimumSize();
            if (fixed_.isValid()) {
                window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                window_.setMinimumSize(asked == fixed_ ? ownMinimum_ : asked);
            } else {
                ownMinimum_ = asked;
            }
            // The window's own show step first: it may ask for a size of its own (the width of
            // the question in its caption). Then the size is fixed, before the window maps, so
            // that the window manager sees it fixed when it frames the window.
            static_cast<QObject&>(window_).event(e);
            if (QLayout* l = window_.layout()) l->activate();
            opened_ = opened_.isValid() ? opened_.expandedTo(window_.minimumSize())
                                        : window_.size();
            apply();
            return true;  // delivered above
        }
        if (e->type() == QEvent::LayoutRequest && fixed_.isValid())
            apply();  // the layout has taken the change already
        return false;
    }

  private:
    void apply() {
        const QSize want = opened_.expandedTo(window_.minimumSizeHint());
        if (window_.minimumSize() != want || window_.maximumSize() != want)
            window_.setFixedSize(want);
        fixed_ = want;
    }

    QWidget& window_;
    QSize ownMinimum_;  // the window's own smallest size, before it was first fixed
    QSize opened_;      // the size it opened with, grown by what it asked for since
    QSize fixed_;       // the size it was fixed at last
};

}  // namespace

void FixedSize(QWidget& w) {
    w.installEventFilter(new FixedSizeKeeper(w));
}

}  // namespace plenova::platform
