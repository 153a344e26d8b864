#pragma once
// The two other font pickers ("フォント設定"): the one of text objects and the print settings
// (name, style, size, text colour and, when asked for, the text frame and its colour), and the
// one of the import settings (name and size; bold and italic pass through). Mixed values are
// -99: no entry is chosen for them and they come back as -99 unless the user chooses.

#include <QDialog>
#include <string>
#include <vector>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/font_dialog.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

namespace plenova::dialogs {

struct FontSetValues {
    std::string Font_Name;
    float Font_Size = -99;  // points; -99 none
    int16_t Font_Bold = 0;  // -1, 0, -99 mixed
    int16_t Font_Italic = 0;
    int32_t Font_Cr = -99;     // text colour; -99 mixed
    int16_t WakuSetteiSw = 0;  // -1 shows the text-frame part
    int16_t Font_Waku = -99;   // 0 none, 1 "四角枠", 2 "丸枠"; -99 mixed
    int32_t WakuColor = 0;
};

class FontSetDialog : public QDialog {
  public:
    // `fonts`: the installed font names (vertical-writing variants, "@…", are left out).
    FontSetDialog(FontSetValues& values, const std::vector<std::string>& fonts,
                  ColourPalette& palette, QWidget* owner);
    void accept() override;
    void setTextColour(int32_t colour);
    void setFrameColour(int32_t colour);

  private:
    FontSetValues& values_;
    ColourPalette& palette_;
    QComboBox* font_;
    QComboBox* style_;
    QComboBox* size_;
    QButtonGroup* frames_;
    QLabel* frameColourLabel_;
    QPushButton* frameColour_;
    QPushButton* textColour_;
};

class ImportFontDialog : public QDialog {
  public:
    // `fonts`: the installed font names (listed in descending order). A stored name not among
    // them shows the installed family that draws it (the first entry when that is not listed
    // either), and OK with that entry still chosen keeps the stored name.
    ImportFontDialog(FontValues& values, const std::vector<std::string>& fonts, QWidget* owner);
    void accept() override;

  private:
    FontValues& values_;
    QComboBox* font_;
    // The entry shown for a stored name that is not in the list (-1 when it is listed).
    int standIn_ = -1;
    QComboBox* style_;  // hidden: the style passes through
    QComboBox* size_;
};

// The size in a size box's text: -99 when it is not a positive number.
float FontSizeOf(const QString& text);
// Wires a size combo: a chosen entry gives the text, leaving the text chooses its entry.
void WireFontSizeBox(QComboBox* size);

}  // namespace plenova::dialogs
