#pragma once
// "場面登録": where the current machine poses are registered. Over the selected scene, as a new
// scene, or into the scene chosen in the list.

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace plenova::dialogs {

class SceneSaveDialog : public QDialog {
  public:
    // `setNo`: the selected scene (0 or less: none); `names`: every scene's name, 1..n;
    // `canAppend`: whether a new scene may still be added.
    SceneSaveDialog(QWidget* parent, int16_t setNo, const std::vector<std::string>& names,
                    bool canAppend);

    // The target: unchanged (over the selected; -1 when none was selected), 0 new, or the
    // chosen scene's number.
    int16_t SetNo = 0;
    // -1 after a save button, 0 after Cancel.
    int16_t Ok = 0;

    QComboBox* combo() const { return combo_; }

  private:
    void save(int button);
    QComboBox* combo_ = nullptr;
};

}  // namespace plenova::dialogs
