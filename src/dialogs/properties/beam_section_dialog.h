#pragma once
// One beam reinforcement section ("梁　配筋断面設定設定"): name, width and depth, bar sizes,
// stirrup and tie types, covers, and per cross-section (start, centre, end) the bars per layer
// and the stirrup pitch. The arrow buttons step through the list; past its end a new entry
// starts. Cancel puts the list back as it was when the dialog opened.

#include <QDialog>
#include <memory>

#include "dialogs/properties/dialog_fields.h"
#include "platform/ui.h"
#include "properties/beam_sections.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace plenova::dialogs {

class BeamSectionPicture;

class BeamSectionDialog : public QDialog {
  public:
    BeamSectionDialog(properties::HaikinHariDanmenList& list, int16_t setNo, QWidget* owner,
                      platform::Ui* ui = nullptr);
    ~BeamSectionDialog() override;

    int16_t SetNo() const { return editor_->SetNo(); }
    // A field left: its number checked, clamped and shown as used.
    void fieldLeft(QLineEdit* field);
    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void show_();
    void showSection();
    void chooseMode(int mode);
    void step(bool forward);
    void redraw();

    std::unique_ptr<properties::BeamSectionEditor> editor_;
    platform::Ui* ui_;
    bool loading_ = false;
    QLabel* no_;
    QLineEdit* name_;
    std::vector<std::pair<QLineEdit*, properties::BeamField>> fields_;  // in the Enter order
    QComboBox* sizes_[4];
    QComboBox* stpType_;
    QComboBox* habaType_;
    QRadioButton* modes_[3];
    QTabBar* tabs_;
    QPushButton* copy_;
    QPushButton* paste_;
    QPushButton* previous_;
    QPushButton* next_;
    BeamSectionPicture* picture_;
};

}  // namespace plenova::dialogs
