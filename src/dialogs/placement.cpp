#include "dialogs/placement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "document/page_mapping.h"

namespace plenova::dialogs {

namespace {

QScreen* ScreenOf(const QWidget& w, QPoint at) {
    if (QScreen* s = QGuiApplication::screenAt(at)) return s;
    if (QScreen* s = w.screen()) return s;
    return QGuiApplication::primaryScreen();
}

// The window frame around the client area (nothing before a window manager has framed it).
QMargins FrameOf(const QWidget& w) {
    const QRect frame = w.frameGeometry(), inner = w.geometry();
    const QMargins m{inner.left() - frame.left(), inner.top() - frame.top(),
                     frame.right() - inner.right(), frame.bottom() - inner.bottom()};
    // While a window manager takes the window into its frame, the window system can report the
    // frame for a moment as a pixel at the screen's corner, smaller than the window: that is no
    // frame yet. (Taken as one, the frame came out as hundreds of pixels less than nothing, and
    // a dialog placed again by it stood half below the screen.)
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
    return m;
}

bool Guarded(const QWidget& w) {
    if (!w.isWindow()) return false;
    const Qt::WindowType type = w.windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) return false;
    return !(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// Runs its placement again once the window it watches has a frame, then goes; it also goes
// when the window hides or when no frame came within a short while of its showing.
class FrameWatch : public QObject {
  public:
    FrameWatch(QWidget& w, std::function<void()> place)
        : QObject(&w), window_(&w), place_(std::move(place)) {
        setObjectName(QStringLiteral("plenovaFrameWatch"));
        w.installEventFilter(this);
        // A window placed before it shows (a modal dialog placed, then run) waits from its
        // showing on.
        if (w.isVisible()) startWaiting();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != window_ || done_) return false;
        const QEvent::Type t = e->type();
        if (t == QEvent::Show) {
            startWaiting();
        } else if (t == QEvent::Hide) {
            done_ = true;
            deleteLater();
        } else if ((t == QEvent::Move || t == QEvent::Resize || t == QEvent::Paint ||
                    t == QEvent::WindowActivate) &&
                   !FrameOf(*window_).isNull()) {
            done_ = true;
            // After the event: the window system's move that came with the frame is handled
            // first, then the window goes to its place. The watch goes only then, so that
            // whoever asks whether the window still waits for its place is told so until it
            // stands there.
            QTimer::singleShot(0, this, [this] {
                if (window_ && window_->isVisible()) place_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    void startWaiting() {
        if (waiting_) return;
        waiting_ = true;
        // Where another window of the program already has a frame, a window manager runs and
        // frames this one too, however late a busy machine lets it come; without one no frame
        // comes, and the watch gives up soon.
        bool managed = false;
        for (const QWidget* other : QApplication::topLevelWidgets())
            if (other != window_ && other->isVisible() && !FrameOf(*other).isNull()) managed = true;
        QTimer::singleShot(managed ? kManagedFrameWaitMs : kFrameWaitMs, this,
                           [this] { deleteLater(); });
    }
    static constexpr int kFrameWaitMs = 3000;
    static constexpr int kManagedFrameWaitMs = 30000;
    QPointer<QWidget> window_;
    std::function<void()> place_;
    bool done_ = false;
    bool waiting_ = false;
};

class ScreenKeeper : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if ((t == QEvent::Show || t == QEvent::Resize) && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (Guarded(*w) && (t == QEvent::Show || w->isVisible())) KeepOnScreen(*w);
        }
        return false;
    }
};

}  // namespace

QRect KeptInside(const QRect& frame, const QRect& area, const QSize& minimum) {
    if (area.isEmpty()) return frame;
    QSize size = frame.size();
    if (size.width() > area.width()) size.setWidth(std::max(area.width(), minimum.width()));
    if (size.height() > area.height()) size.setHeight(std::max(area.height(), minimum.height()));
    const int x = std::clamp(frame.x(), area.left(),
                             std::max(area.left(), area.left() + area.width() - size.width()));
    const int y = std::clamp(frame.y(), area.top(),
                             std::max(area.top(), area.top() + area.height() - size.height()));
    return {QPoint(x, y), size};
}

void KeepOnScreen(QWidget& w) {
    const QRect frame = w.frameGeometry();
    const QScreen* screen = ScreenOf(w, frame.center());
    if (!screen) return;
    const QMargins extra = FrameOf(w);
    const QSize minimum = w.minimumSize().grownBy(extra);
    const QRect kept = KeptInside(frame, screen->availableGeometry(), minimum);
    if (kept == frame) return;
    if (kept.size() != frame.size()) w.resize(kept.size().shrunkBy(extra));
    w.move(kept.topLeft());
}

double TwipsPerPixel(const QWidget& w) {
    const int dpi = w.logicalDpiX();
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

namespace {

// PlaceWindow with the cursor at `cursor` (global pixels).
void PlaceWindowAt(QWidget& w, const Placement& how, QPoint cursor) {
    // The size the window will open with: the one it was given, else the one its layout asks.
    if (!w.isVisible()) {
        if (!w.testAttribute(Qt::WA_Resized))
            w.adjustSize();
        else if (w.layout())
            w.layout()->activate();
    }
    const QSize outer = w.size().grownBy(FrameOf(w));
    QPoint topLeft = how.at;
    const QScreen* screen = ScreenOf(w, how.from == Placement::From::Stored ? how.at : cursor);
    if (!screen) {
        w.move(topLeft);
        return;
    }
    const QRect area = screen->availableGeometry();
    if (how.from != Placement::From::Stored) {
        // Worked out in twips over the available area, as the dialogs' margins are given.
        const double twipsPerPixel = TwipsPerPixel(w);
        const auto twips = [twipsPerPixel](int px) {
            return static_cast<int32_t>(std::lround(px * twipsPerPixel));
        };
        const document::TwipPoint c{twips(cursor.x() - area.left()),
                                    twips(cursor.y() - area.top())};
        const document::TwipSize dialog{twips(outer.width()), twips(outer.height())};
        const document::TwipSize screenSize{twips(area.width()), twips(area.height())};
        const document::TwipPoint p =
            how.from == Placement::From::BesideCursor
                ? document::Get_DlgPosAtCursor(c, dialog, screenSize, how.margin)
                : document::Get_DlgPosAtCursor2(c, dialog, screenSize, how.margin, how.h, how.v);
        topLeft = area.topLeft() + QPoint(static_cast<int>(std::lround(p.x / twipsPerPixel)),
                                          static_cast<int>(std::lround(p.y / twipsPerPixel)));
    }
    // A dialog wider or taller than the screen's free area still opens with its corner inside.
    const QRect kept = KeptInside(QRect(topLeft, outer), area, outer);
    w.move(kept.topLeft());
}

}  // namespace

void PlaceWindow(QWidget& w, const Placement& how) {
    const QPoint cursor = QCursor::pos();
    PlaceWindowAt(w, how, cursor);
    // Placed by the cursor before a window manager framed it, the window was measured without
    // the title bar the frame adds: its middle would stand half a title bar below the cursor's
    // height. Once framed it is placed again, by the same cursor point, with its frame counted.
    if (how.from != Placement::From::Stored && w.isWindow())
        PlaceAgainWhenFramed(w, [window = QPointer<QWidget>(&w), how, cursor] {
            if (window && window->isVisible()) PlaceWindowAt(*window, how, cursor);
        });
}

void PlaceAgainWhenFramed(QWidget& w, std::function<void()> place) {
    if (!w.isWindow() || !FrameOf(w).isNull()) return;  // framed already: its place was right
    // A window without a frame of the window manager's (the bands, the forms that draw their
    // own caption) gets none: there is nothing to wait for.
    if (w.windowFlags().testFlag(Qt::FramelessWindowHint) ||
        w.windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
        return;
    // The latest placement is the one run again.
    delete w.findChild<QObject*>(QStringLiteral("plenovaFrameWatch"), Qt::FindDirectChildrenOnly);
    new FrameWatch(w, std::move(place));
}

void ShowMaximized(QWidget& w) {
    w.showMaximized();
    const auto waitUntil = [](const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    };
    waitUntil([&w] { return !w.windowHandle() || w.windowHandle()->isExposed(); });
    if (!FrameOf(w).isNull()) return;  // a window manager framed it, and maximised it
    const QScreen* screen = ScreenOf(w, w.frameGeometry().center());
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    if (w.geometry() == area) return;
    w.setGeometry(area);
    waitUntil([&w, area] { return w.geometry() == area; });
}

QObject* KeepWindowsOnScreen() {
    if (!qApp) return nullptr;
    static QPointer<ScreenKeeper> keeper;  // one guard for the application
    if (!keeper) {
        keeper = new ScreenKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    return keeper;
}

}  // namespace plenova::dialogs
