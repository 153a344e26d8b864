#pragma once
// The dialog of several polylines or of the input defaults of polylines
// ("折れ線　形状・サイズ/3D レベルの設定"): the 3D section (box, round, H-section when given) and
// its sizes, one level for the whole polyline, fill and line colour, name and, in the
// elevation mode, the level layer.

#include <QDialog>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/dialog_rows.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace plenova::dialogs {

class PolylineDialog : public QDialog {
  public:
    PolylineDialog(properties::PolylineDialog& values, const properties::DialogContext& c,
                   ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr);

    // Checks a field as on leaving it; false (message shown, text restored) when refused.
    bool checkField(QLineEdit* field);
    void accept() override;
    // "レベルリスト登録...": the level list editor it opens (the button stays disabled without
    // one); after the editor applied a changed list the level lists are filled again.
    void setLevelList(LevelListEditor* editor);
    void chooseShape(int shape);  // 0 box, 1 round, 2 H-section
    void setLineColour(int32_t colour);
    void setFill(int32_t colour, int16_t style);
    QString levelCaption() const;

  protected:
    // Enter in a field is the form's (checked as by Enter anywhere), not the field's.
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    properties::PolylineDialog& values_;
    ColourEdit colours_;
    properties::DialogContext context_;
    ColourPalette& palette_;
    platform::Ui* ui_;
    bool loaded_ = false;
    bool elevation_;
    int shape_ = -1;
    QTabWidget* tabs_;
    QComboBox* name_;
    QComboBox* layer_;
    QComboBox* level_;
    QPushButton* levelListButton_;
    QLineEdit* offset_;
    QGroupBox* levelFrame_;
    QToolButton* shapes_[3];
    QLabel* sizeLabel_[4];
    class SectionPicture* picture_;
    class CanvasPicture* levelPicture_;
    QLineEdit* sizes_[4];  // width or diameter, depth or height, Tf, Tw
};

}  // namespace plenova::dialogs
