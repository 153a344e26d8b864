#pragma once
// The pitch copy settings ("ピッチコピー", `Dlg_V_PitchCopy`): the horizontal part (pitch or
// rotation copy) and the vertical part (depth in the elevation mode) of the plan editor's
// pitch copy, checked on OK (levels/pitch_copy_settings.h).

#include <QDialog>
#include <cstdint>
#include <vector>

#include "dialogs/properties/dialog_pictures.h"
#include "levels/pitch_copy_settings.h"
#include "platform/ui.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace plenova::dialogs {

class DlgVPitchCopy : public QDialog {
    Q_OBJECT
  public:
    DlgVPitchCopy(platform::Ui& ui, bool boxLike, bool elevation, QWidget* parent = nullptr);

    // In: the remembered settings; out after a valid OK.
    plan::edit::PitchCopyParams params;
    int16_t Ok = 0;

    void load();
    void enable();
    void confirm();
    QCheckBox* check(int i) const { return check_[i]; }
    QRadioButton* pitchOrRotation(int i) const { return option2_[i]; }
    QRadioButton* levelOption(int i) const { return option1_[i]; }
    QLineEdit* interval(int i) const { return interval_[i]; }
    QLineEdit* angle() const { return angle_; }
    QLineEdit* rotationCount() const { return rotationCount_; }
    QLineEdit* verticalCount() const { return verticalCount_; }
    // The up-down arrows beside the angle (2), rotation count (3) and vertical count (1) boxes.
    QWidget* upDown(int no) const { return upDown_[no - 1]; }
    // The example picture ("PictureExample") and which example it shows.
    QWidget* examplePicture() const { return example_; }
    levels::PitchCopyExample exampleShown() const { return exampleShown_; }
    int exec() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    levels::PitchCopyForm form() const;

    platform::Ui& ui_;
    bool boxLike_, elevation_;
    QCheckBox* check_[2] = {};
    QRadioButton* option2_[2] = {};
    QRadioButton* option1_[2] = {};
    QLineEdit* interval_[2] = {};
    QLineEdit* angle_ = nullptr;
    QLineEdit* rotationCount_ = nullptr;
    QLineEdit* verticalCount_ = nullptr;
    // The labels and notes enabled with the horizontal interval, the rotation boxes, the
    // vertical interval and the vertical count.
    std::vector<QLabel*> intervalLabels_, rotationLabels_, vIntervalLabels_, vCountLabels_;
    QLabel* bothNote_ = nullptr;
    QLabel* downNote_ = nullptr;
    QWidget* upDown_[3] = {};
    QLabel* levelLabel_ = nullptr;
    CanvasPicture* example_ = nullptr;
    levels::PitchCopyExample exampleShown_ = levels::PitchCopyExample::None;
    bool loaded_ = false;
};

}  // namespace plenova::dialogs
