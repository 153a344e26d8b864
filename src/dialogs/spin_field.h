#pragma once
// A number box with spin buttons, and the filter that makes a line edit a number box: keys
// and pasted text limited to digits, ".", ",", "-" and Backspace.

#include <QWidget>
#include <cstdint>

class QLineEdit;
class QToolButton;

namespace plenova::dialogs {

// A number box with up and down buttons: the buttons step the value inside lo..hi and write it
// into the box; leaving the box takes the whole part of its number, clamped.
class SpinField : public QWidget {
    Q_OBJECT
  public:
    SpinField(int lo, int hi, QWidget* parent = nullptr);
    int value() const { return value_; }
    void setValue(int v);  // clamped; shown in the box
    QLineEdit* box() const { return box_; }
    // What leaving the box does.
    void commitText();

  signals:
    void valueChanged(int v);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int lo_, hi_, value_;
    QLineEdit* box_;
    QToolButton* up_;
    QToolButton* down_;
};

// Makes a line edit a number box (keys and pasted text filtered).
void MakeNumberBox(QLineEdit* box);

}  // namespace plenova::dialogs
