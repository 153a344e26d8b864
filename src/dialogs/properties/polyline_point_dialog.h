#pragma once
// The levels at one vertex of a polyline ("P" + n + " ポイントレベルの設定") or at the two ends
// of one of its segments ("3D 折れ線　ライン毎のレベル設定"): two level frames, each a level
// list and an offset, with a picture of the point and its neighbours.

#include <QDialog>

#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/dialog_rows.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plenova::dialogs {

class PolylinePointDialog : public QDialog {
  public:
    PolylinePointDialog(properties::PolylinePointDialog& values, const properties::DialogContext& c,
                        QWidget* owner, platform::Ui* ui = nullptr);

    bool checkField(QLineEdit* field);
    void accept() override;
    // "レベルリスト登録...": the level list editor it opens (the button stays disabled without
    // one); after the editor applied a changed list the level lists are filled again.
    void setLevelList(LevelListEditor* editor);
    QString frameCaption(int k) const;  // 0 first level, 1 second
    // The picture shown: "end" or "middle", and "tube" or "bar".
    QString picture() const { return picture_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void chooseShape(int keijyo);

    properties::PolylinePointDialog& values_;
    platform::Ui* ui_;
    bool segment_;
    double limit_;
    QString picture_;
    properties::DialogContext context_;
    QComboBox* level_[2];
    QPushButton* levelListButton_;
    QLineEdit* offset_[2];
    QLineEdit* thick_;  // hidden
    QComboBox* shape_;  // hidden
    QGroupBox* frame_[2];
};

}  // namespace plenova::dialogs
