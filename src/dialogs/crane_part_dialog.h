#pragma once
// The crane part dialogs: kind and model ("種別・機種変更"), boom ("ブーム変更"), boom and jib
// ("ジブ変更"), outrigger ("アウトリガー変更") and all of them for one machine ("種別/機種").
// The caller sets the public members (-99: mixed, nothing chosen), shows the dialog modally and
// reads them back when `Ok` is -1.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

#include "document/catalogue.h"
#include "machines/crane_parts.h"
#include "platform/ui.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace plenova::dialogs {

// The preset lengths the dialogs offer.
struct CranePartLists {
    std::vector<machines::PartLength> Boom;
    std::vector<machines::PartLength> Jib;
    std::vector<machines::PartLength> Outrigger;
    // The boom lengths of a kind and model: the combined dialog's boom list follows the kind
    // and model chosen in it (none: it keeps `Boom`).
    std::function<std::vector<machines::PartLength>(int kind, int model)> BoomOf;
};

class CranePartDialog : public QDialog {
  public:
    CranePartDialog(QWidget* parent, machines::CranePartForm form,
                    const document::Catalogues& catalogue, const CranePartLists& lists,
                    platform::Ui& ui);

    // In and out (see the form): kind and model; `Length` the boom length of the boom dialog
    // and the outrigger width elsewhere; `Angle` the boom angle of the boom dialog.
    int16_t Syubetsu = machines::kMixed;
    int16_t Kisyu = machines::kMixed;
    float Length = machines::kMixed;
    int16_t Angle = machines::kMixed;
    float BoomLength = machines::kMixed;
    int16_t BoomAngle = machines::kMixed;
    float JibuLength = machines::kMixed;  // -99 also: no jib
    int16_t JibuAngle = machines::kMixed;
    uint8_t TowerKadai = 0;  // 0 the tower crane's base is shown
    // -1 after a valid OK.
    int16_t Ok = 0;

    // Makes the starting choices from the members (called when first shown).
    void load();
    // OK: the checks in order; false (the message shown, the focus on the control) on a refusal.
    bool accept2();

    QComboBox* kindCombo() const { return kind_; }
    QListWidget* modelList() const { return model_; }
    QComboBox* lengthCombo(int i) const { return length_[i]; }
    QComboBox* angleCombo(int i) const { return angle_[i]; }
    QGroupBox* frame(int i) const { return frames_[i]; }
    QCheckBox* baseCheck() const { return base_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void kindChanged();
    void fillModels(bool selectFirst);
    void buildFrames();
    void jibChanged();
    void boomFollowsModel();
    machines::CranePartFrames frames() const;

    machines::CranePartForm form_;
    const document::Catalogues& catalogue_;
    CranePartLists lists_;
    platform::Ui& ui_;
    std::vector<machines::PartItem> kinds_, models_, lengths_[3], angles_;
    QComboBox* kind_ = nullptr;
    QListWidget* model_ = nullptr;
    QComboBox* length_[3] = {};  // boom, jib, outrigger
    QComboBox* angle_[2] = {};   // boom, jib
    QGroupBox* frames_[5] = {};  // kind, boom, jib, outrigger, tower base
    QCheckBox* base_ = nullptr;
    bool loaded_ = false;
    bool filling_ = false;
};

}  // namespace plenova::dialogs
