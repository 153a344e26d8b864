#pragma once
// One polyline at once ("折れ線形状/レベル　一括設定"; "折れ線形状/水平位置　一括設定" in the
// elevation mode): its 3D section and sizes, both levels of every point in a grid, its colours,
// name and level layer. The grid's cells can be cut, copied and pasted as text.

#include <QDialog>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/dialog_rows.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace plenova::dialogs {

class WholePolylineDialog : public QDialog {
  public:
    WholePolylineDialog(properties::WholePolylineDialog& values, const properties::DialogContext& c,
                        ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr);

    void accept() override;
    void chooseShape(int shape);  // 0 box, 1 round, 2 H-section
    bool checkField(QLineEdit* field);
    void setLineColour(int32_t colour);
    void setFill(int32_t colour, int16_t style);

    // The grid's cell work on its selection (the data columns only).
    QString copySelection() const;
    void cutSelection();
    void paste(const QString& text);
    QTableWidget* grid() const { return grid_; }
    // The picture for the current row: "end" or "middle" with its labels ("P1 端 P2").
    QString picture() const { return picture_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void buildGrid();
    void cellChanged(int row, int column);
    void rowChanged();
    void showContextMenu(const QPoint& at);
    QStringList levelEntries() const;

    properties::WholePolylineDialog& values_;
    ColourEdit colours_;
    properties::DialogContext context_;
    ColourPalette& palette_;
    platform::Ui* ui_;
    bool loaded_ = false;
    bool elevation_;
    bool pasting_ = false;
    bool hasGrid_;
    int shape_ = -1;
    QString picture_;
    QTabWidget* tabs_;
    QComboBox* name_;
    QComboBox* layer_;
    QToolButton* shapes_[3];
    QLabel* sizeLabel_[2];
    QLineEdit* sizes_[4];  // width or diameter, depth, Tf, Tw (the last two hidden)
    QTableWidget* grid_ = nullptr;
    // The grid's menu commands; their keys work on the grid whether the menu is open or not.
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    class SectionPicture* section_;
    class CanvasPicture* pictureLabel_ = nullptr;
    QLabel* pictureNote_ = nullptr;
};

}  // namespace plenova::dialogs
