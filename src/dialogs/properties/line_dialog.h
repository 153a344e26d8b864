#pragma once
// The property dialog of lines and dimension lines ("線分　形状・サイズ・色/3D レベルの設定";
// "線分　形状・サイズ・色/水平位置設定" in the elevation mode): the 3D section shape and its
// sizes, the levels of both end points and their end cuts, colours, arrow heads, the
// dimension, the length and the name.

#include <QDialog>
#include <array>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/dialog_rows.h"
#include "dialogs/properties/font_dialog.h"
#include "platform/ui.h"
#include "properties/beam_sections.h"
#include "properties/dialog_port.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace plenova::dialogs {

// The values of the beam reinforcement shape: the section of the list (1-based), the ratio
// denominator LO and per end the horizontal and vertical anchorage lengths and anchor types.
// No record keeps them: the dialog shows and returns them.
struct LineBeamValues {
    properties::DialogValue<int16_t> DanmenIndex;
    properties::DialogValue<int16_t> DanmenLO;              // 4 "通常:4", 3 "片持:3"
    std::array<properties::DialogValue<float>, 4> STeiL{};  // L1..L4
    std::array<properties::DialogValue<float>, 4> ETeiL{};  // V1..V4
    std::array<properties::DialogValue<float>, 4>
        AnkerType{};  // T1..T4: 0 "延長", 1 "上曲げ", 2 "下曲げ"
};

class LineDialog : public QDialog {
  public:
    LineDialog(properties::LineDialog& values, const properties::DialogContext& c,
               ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr);

    // The beam reinforcement values and the section list the beam shape offers ("ﾘｽﾄ登録"
    // edits it); without a list the beam shape has no sections.
    LineBeamValues beam;
    void setBeamSections(properties::HaikinHariDanmenList* list);
    // "ﾘｽﾄ登録": the section list dialog; on its OK the panel is filled again.
    void editBeamSections();

    // "レベルリスト登録...": the level list editor it opens (the button stays disabled without
    // one); after the editor applied a changed list both level lists are filled again.
    void setLevelList(LevelListEditor* editor);

    // Checks a field as on leaving it; false (message shown, text restored) when refused.
    bool checkField(QLineEdit* field);
    void accept() override;
    // Enter anywhere in the form, before the focused field sees it: the visible fields of the
    // current tab are checked (the level offsets on the level tab, the sizes on the shape tab);
    // the first refusal ends the key, otherwise the dialog confirms.
    void enterPressed();

    void setLineColour(int32_t colour);
    void setFill(int32_t colour, int16_t style);
    // What the font dialog confirmed: the four font values, their switches cleared.
    void setDimensionFont(const FontValues& f);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void chooseShape(int button);  // the button's own value 0..4 (as shown)
    void fillBeamPanel();
    void chooseArrow(int yaSyu);
    void arrowSizeLeft();
    void showFont();
    void enableArrows();
    int shapeValue() const;  // the Keijyo the chosen button stands for, -1 none
    QString fieldName(QLineEdit* f) const;

    properties::LineDialog& values_;
    ColourEdit colours_;
    properties::DialogContext context_;
    ColourPalette& palette_;
    platform::Ui* ui_;
    bool loaded_ = false;
    bool elevation_;
    int shape_ = -1;  // the button chosen (its shown value), -1 none
    QTabWidget* tabs_;
    QComboBox* name_;
    QComboBox* layer_;
    QComboBox* level_[2];
    QLineEdit* offset_[2];
    QGroupBox* levelFrame_[2];
    QPushButton* levelListButton_;
    QAbstractButton* shapes_[5];
    properties::HaikinHariDanmenList* beams_ = nullptr;
    QGroupBox* beamPanel_;
    QComboBox* beamSection_;
    QLabel* beamHint_;
    QComboBox* beamLO_;
    QLineEdit* beamL_[4];
    QLineEdit* beamV_[4];
    QComboBox* beamT_[4];
    QWidget* sizes_;
    class SectionPicture* picture_;
    class CanvasPicture* levelPicture_;
    QLabel* sizeLabel_[4];
    QLineEdit* width_;
    QLineEdit* thick_;
    QLineEdit* tf_;
    QLineEdit* tw_;
    QButtonGroup* koguchi_[2];
    QGroupBox* arrowFrame_;
    QButtonGroup* arrows_;
    QGroupBox* arrowSizeFrame_;
    QButtonGroup* arrowSizes_;
    QLineEdit* arrowSize_;
    QCheckBox* sunpou_;
    QLabel* fontLabel_[4];
    QLineEdit* nagasa_;
};

}  // namespace plenova::dialogs
