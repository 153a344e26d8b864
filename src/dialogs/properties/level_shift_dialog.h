#pragma once
// "3Dレベルの増減設定" ("3D奥行きの増減設定" in the elevation mode): the signed distance by
// which the selected objects are raised or lowered. The sign comes from the option buttons
// "＋" and "－" only; the field holds the whole number of millimetres.

#include <QDialog>

#include "properties/dialog_port.h"

class QLineEdit;
class QToolButton;

namespace plenova::dialogs {

class LevelShiftDialog : public QDialog {
  public:
    LevelShiftDialog(properties::LevelShiftDialog& values, QWidget* owner);

    // The field's text as the dialog keeps it: the absolute whole part of the number typed,
    // "0" for anything that is not a number.
    static QString NormalisedText(const QString& text);

    void accept() override;

  private:
    properties::LevelShiftDialog& values_;
    QLineEdit* text_;
    QToolButton* plus_;
    QToolButton* minus_;
};

}  // namespace plenova::dialogs
