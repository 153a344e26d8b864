#pragma once
// What the placement-level dialogs share: a name row, the tab "3D レベル" with level frames
// (level list + offset) and further number fields, the tab "色" with fill and line frames, and
// the range check of every field. Each dialog adds its own frames and calls finish().

#include <QDialog>
#include <functional>
#include <vector>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/dialog_pictures.h"
#include "dialogs/properties/dialog_rows.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace plenova::dialogs {

class PlacementForm : public QDialog {
  public:
    // The number a field's text begins with (0 when none).
    static double Leading(const QString& text);
    // Checks a field as on leaving it; false (message shown, text restored) when refused.
    bool checkField(QLineEdit* field);
    void accept() override;
    // Enter anywhere in the form: every visible field is checked in order as on leaving it;
    // the first refusal ends the key, otherwise the dialog confirms.
    void enterPressed();
    // "レベルリスト登録...": the level list editor it opens (the button stays disabled without
    // one, as from the object property list); after the editor applied a changed list every
    // level list is filled again.
    void setLevelList(LevelListEditor* editor);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    PlacementForm(const char* objectName, const char* caption, const properties::DialogContext& c,
                  ColourPalette& palette, properties::IdentityValues& identity, QWidget* owner,
                  platform::Ui* ui);

    // A level frame: its level list and offset; `label` names the field in the range message
    // and `clamp` clamps the offset to the range on OK.
    void addLevel(const QString& caption, properties::LevelValue& level, double lo, double hi,
                  const QString& label, bool clamp);
    void addNumber(const QString& caption, properties::DialogValue<float>& value, double lo,
                   double hi, const QString& label);
    // The fill frame; `enclosure` uses the enclosure's coding (0 no fill, 1 solid).
    void addFill(const QString& caption, properties::DialogValue<int32_t>& colour,
                 properties::DialogValue<int16_t>& style, bool enclosure);
    void addLine(properties::DialogValue<int32_t>& colour);
    void addLayer(properties::DialogValue<int16_t>& layer);
    // The picture of the object that names its values.
    void addPicture(PlacementSketch sketch);
    void finish(int tab);

  public:
    // The colour buttons' work after the picker (the fill style in the picker's coding).
    void setFill(int32_t colour, int16_t pickerStyle);
    void setLineColour(int32_t colour);

  private:
    struct Level {
        properties::LevelValue* value;
        QComboBox* combo;
        QLineEdit* field;
        bool clamp;
    };
    struct Number {
        properties::DialogValue<float>* value;
        QLineEdit* field;
    };
    void showSamples();

    properties::DialogContext context_;
    ColourPalette& palette_;
    platform::Ui* ui_;
    properties::IdentityValues* identity_;
    bool loaded_ = false;
    QTabWidget* tabs_;
    QVBoxLayout* levelPage_;
    QVBoxLayout* colourPage_;
    QComboBox* name_;
    QPushButton* levelListButton_;
    QComboBox* layerCombo_ = nullptr;
    properties::DialogValue<int16_t>* layer_ = nullptr;
    std::vector<Level> levels_;
    std::vector<Number> numbers_;
    properties::DialogValue<int32_t>* fillCr_ = nullptr;
    properties::DialogValue<int16_t>* fillStyle_ = nullptr;
    bool enclosure_ = false;
    properties::DialogValue<int32_t>* lineCr_ = nullptr;
    ColourSample* fillSample_ = nullptr;
    ColourSample* lineSample_ = nullptr;
};

}  // namespace plenova::dialogs
