#pragma once
// The slope dialog of boxes, cylinders and polygons ("勾配設定"; "傾き設定" in the elevation
// mode): the bottom face level, the slope start and end levels or the start level and a ratio,
// an optional thickness, or no slope at all. The numbers are taken as typed.

#include <QDialog>

#include "dialogs/properties/dialog_fields.h"
#include "properties/dialog_port.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace plenova::dialogs {

class SlopeDialog : public QDialog {
  public:
    SlopeDialog(properties::SlopeDialog& values, const properties::DialogContext& c,
                QWidget* owner);

    void accept() override;
    // The illustration shown now: "slope", "thick" or "flat".
    QString picture() const { return picture_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void thicknessClicked();
    void noSlopeClicked();
    void showPictures();

    properties::SlopeDialog& values_;
    properties::DialogContext context_;
    bool elevation_;
    bool loading_ = true;
    QString picture_;
    class CanvasPicture* slopePicture_ = nullptr;
    QTabWidget* tabs_;
    QComboBox* level_[4];  // Combo1(0) bottom, (1) Z1, (2) Z2, (3) Z1 on the ratio tab
    QLineEdit* text1_[5];  // Text1(0) Z1, (1) Z2, (2) Z1 on the ratio tab, (3) R, (4) bottom
    QLineEdit* thick_;     // Text2
    QCheckBox* check1_;    // "厚さを設定する"
    QCheckBox* check2_;    // "勾配無しにする"
    QLabel* thickLabel_;
    QLabel* z1Label_[2];
    QLabel* z2Label_;
    QLabel* rLabel_;
    QLabel* rNote_;
    QWidget* bottomRow_;
};

}  // namespace plenova::dialogs
