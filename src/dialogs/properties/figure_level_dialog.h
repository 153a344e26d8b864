#pragma once
// The property dialog of boxes, cylinders, H-section boxes and polygons
// ("サイズ・色/3D レベルの設定"; "サイズ・色/奥行き設定" in the elevation mode): 2D shape and
// plan size, bottom and top levels (depths), fill and line colour, line width, name and
// category, and the level layer in the elevation mode.

#include <QDialog>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/dialog_rows.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace plenova::dialogs {

class FigureLevelDialog : public QDialog {
  public:
    // Messages go through ui when one is given (tests), else through a message box.
    FigureLevelDialog(properties::FigureLevelDialog& values, const properties::DialogContext& c,
                      ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr);

    // Checks a field as on leaving it; false (message shown, text restored) when refused.
    bool checkField(QLineEdit* field);
    void accept() override;
    // "レベルリスト登録...": the level list editor it opens (the button stays disabled without
    // one); after the editor applied a changed list both level lists are filled again.
    void setLevelList(LevelListEditor* editor);

    // The colour buttons' work, after the picker: what a confirmed pick sets.
    void setLineColour(int32_t colour);
    void setFill(int32_t colour, int16_t style);

  private:
    void chooseShape(int shape);  // 0 box, 1 cylinder, 2 H-section
    void fillLevels();
    QString frameCaption(QLineEdit* field) const;

    properties::FigureLevelDialog& values_;
    ColourEdit colours_;
    properties::DialogContext context_;
    ColourPalette& palette_;
    platform::Ui* ui_;
    bool loaded_ = false;
    int shape_ = -1;  // the shape option shown last (-1 none chosen)
    QTabWidget* tabs_;
    QComboBox* name_;
    QComboBox* bui_;
    QString buiShown_;  // the category text as the dialog opened
    QComboBox* layer_;
    QComboBox* level_[2];
    QPushButton* levelListButton_;
    QLineEdit* offset_[2];  // Text1(0), Text1(1)
    QLineEdit* sizeX_;      // Text1(2)
    QLineEdit* sizeY_;      // Text1(3)
    QString sizeShown_[2];  // the texts SizeX and SizeY were shown with
    QLineEdit* tw_;         // Text1(5)
    QLineEdit* tf_;         // Text1(6)
    QLabel* sizeXLabel_;
    QLabel* sizeYLabel_;
    QWidget* hFields_;
    class CanvasPicture* sizePicture_;
    QToolButton* shapes_[3];
    QComboBox* lineWidth_;
    QString levelCaption_[2];
};

}  // namespace plenova::dialogs
