#pragma once
// The mouse-wheel hook of one window: turns the wheel and the middle button of a widget into
// this object's signals, leaving every event to the widget as well (nothing is swallowed). A
// widget is hooked by at most one object.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace plenova::app {

class WheelMouse : public QObject {
    Q_OBJECT
  public:
    WheelMouse() = default;
    ~WheelMouse() override { Terminate(); }

    // -1 when the widget is now hooked; 0 when this object is already hooked, the widget is
    // null or another object hooks it.
    int16_t Initialize(QWidget* owner);
    // Unhooks; the widget's events reach only the widget again.
    void Terminate();
    QWidget* Owner() const { return owner_; }
    bool hooked() const { return !owner_.isNull(); }

    // Twips per pixel of the screen (1440 / logical dots per inch).
    static double TwipsPerPixel(const QWidget* w);

  signals:
    // +1 for a wheel turn away from the user, -1 towards.
    void MouseWheel(int16_t vector);
    // The middle button, at a point in twips of the widget's client area.
    void MouseWheelButtonDown(float x, float y);
    void MouseWheelButtonUp(float x, float y);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> owner_;
    bool busy_ = false;
};

}  // namespace plenova::app
