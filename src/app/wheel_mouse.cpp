/*
 * Watches one widget through a Qt event filter and turns its wheel turns and middle-button presses
 * and releases into signals. Initialize claims the widget and Terminate releases it. Between the
 * two, eventFilter emits the signals and lets each event travel on to the widget.
 */
#include "app/wheel_mouse.h"

#include <QMouseEvent>
#include <QVariant>
#include <QWheelEvent>

namespace plenova::app {

namespace {
// The widget property naming the object that hooks it.
constexpr const char* kHookProperty = "plenovaWheelHook";
}  // namespace

// Twips are 1/1440 inch, so 96 dpi gives 15 per pixel, also the fallback without a widget.
double WheelMouse::TwipsPerPixel(const QWidget* w) {
    const double dpi = w ? w->logicalDpiX() : 96;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

// Returns -1 once hooked, 0 when refused: already hooked, null owner, or another object named in
// the property.
int16_t WheelMouse::Initialize(QWidget* owner) {
    if (hooked() || !owner) return 0;
    const QVariant other = owner->property(kHookProperty);
    if (other.isValid() && other.value<QObject*>() != nullptr) return 0;
    owner_ = owner;
    owner->setProperty(kHookProperty, QVariant::fromValue<QObject*>(this));
    owner->installEventFilter(this);
    return -1;
}

void WheelMouse::Terminate() {
    if (owner_) {
        owner_->removeEventFilter(this);
        // An invalid QVariant removes the dynamic property, so another object can hook the widget.
        owner_->setProperty(kHookProperty, QVariant());
    }
    owner_ = nullptr;
}

bool WheelMouse::eventFilter(QObject* watched, QEvent* event) {
    // Events arriving while a slot is still running are not signalled again.
    if (watched != owner_ || busy_) return false;
    busy_ = true;
    switch (event->type()) {
        case QEvent::Wheel: {
            const auto* e = static_cast<QWheelEvent*>(event);
            // Horizontal movement counts only when there is no vertical; -240 still emits a single
            // -1.
            const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
            if (delta != 0) emit MouseWheel(delta < 0 ? -1 : 1);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::MiddleButton) break;
            const double t = TwipsPerPixel(owner_);
            const auto x = static_cast<float>(e->position().x() * t);
            const auto y = static_cast<float>(e->position().y() * t);
            if (event->type() == QEvent::MouseButtonPress)
                emit MouseWheelButtonDown(x, y);
            else
                emit MouseWheelButtonUp(x, y);
            break;
        }
        default:
            break;
    }
    busy_ = false;
    return false;
}

}  // namespace plenova::app
