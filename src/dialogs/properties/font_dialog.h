#pragma once
// "フォントセット": font name, size, bold and italic (the font button of the line dialog and the
// font command of text figures).

#include <QDialog>
#include <cstdint>
#include <string>

#include "platform/ui.h"

class QComboBox;
class QToolButton;

namespace plenova::dialogs {

struct FontValues {
    std::string Font_Name;
    float Font_Size = 0;
    int16_t Font_Bold = 0;    // -1 bold, 0 not
    int16_t Font_Italic = 0;  // -1 italic, 0 not
};

class FontDialog : public QDialog {
  public:
    FontDialog(FontValues& values, QWidget* owner, platform::Ui* ui = nullptr);

    // The size steps: the whole part of the text (1 when not above 0), one up or one down
    // (never below 1).
    static int StepSize(const QString& text, bool up);
    void accept() override;

  private:
    FontValues& values_;
    platform::Ui* ui_;
    QComboBox* font_;
    QComboBox* size_;
    QToolButton* bold_;
    QToolButton* italic_;
};

}  // namespace plenova::dialogs
