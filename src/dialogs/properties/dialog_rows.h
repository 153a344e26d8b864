#pragma once
// Rows the property dialogs build alike: the name row, the "レベル" frame of the level layer
// (elevation mode), a level list with "+" and its offset field, the shape buttons (□ ○ H), the
// fill and line colour frames and the OK / ｷｬﾝｾﾙ row. The controls keep their names; each
// dialog connects them to its own values.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "properties/dialog_port.h"

namespace plenova::document {
struct Document;
}

class QComboBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace plenova::dialogs {

class ColourSample;
struct ColourPalette;

// Puts "名前:" and a new editable name list ("ComboName") on `row`; returns the list.
QComboBox* AddNameRow(QHBoxLayout* row);
// The name row as a widget of its own (no margins), shown when `shown`.
QWidget* MakeNameRow(QComboBox*& name, bool shown);

// The "レベル" frame of the level layer list ("ComboLayer"), shown in the elevation mode only.
QGroupBox* MakeLayerFrame(QComboBox*& layer, bool elevation);

// Puts a level list, "+", its offset field and, when `mm`, "(mm)" on `row`. In the elevation
// mode the list and the "+" are hidden: only the offset is set there.
void AddLevelRow(QHBoxLayout* row, QComboBox* level, QLineEdit* offset, bool elevation,
                 bool mm = true);
// "レベルリスト登録..." ("PushLevelList"): disabled until the dialog is given the level list
// editor (see LevelListEditor).
QPushButton* MakeLevelListButton();
// The page's level list editor as the property dialogs open it over `owner`: true when the
// editor applied a changed list (the page's levels, and the levels of its objects, may then be
// renumbered). The program's property binding implements it.
class LevelListEditor {
  public:
    virtual ~LevelListEditor() = default;
    virtual bool openLevelList(QWidget* owner) = 0;
};
// Wires `button` to `editor` (enabled only with one), opened over the button's window: when
// the editor applied a changed list, every list of `levels` is filled again from the current
// page, keeping the entry whose text it showed.
void ConnectLevelListButton(QPushButton* button, const properties::DialogContext& c,
                            std::vector<QComboBox*> levels, LevelListEditor* editor);
// Fills each of `levels` again from the current page, choosing the entry of the text it showed
// (by name when the level's height changed; none when the level is gone).
void RefillLevelLists(const properties::DialogContext& c, const std::vector<QComboBox*>& levels);
// The chosen level's number into `kai`, unless the selection's levels differ or none is chosen.
void ReadLevelList(const QComboBox* level, properties::DialogValue<int16_t>& kai);
// The chosen level layer into `layer`; none chosen leaves it mixed.
void ReadLayerList(const QComboBox* layer, properties::DialogValue<int16_t>& value);

// The checkable shape buttons ○ □ H on `row`, named prefix + shape (0 box "□",
// 1 cylinder "○", 2 H-section "H") with their tips; with `icons`, each shows its section.
void AddShapeButtons(QHBoxLayout* row, const char* prefix, QToolButton* (&shapes)[3],
                     bool icons = false);

// A colour frame: its sample and its "..." button on one row.
struct ColourFrame {
    QGroupBox* frame;
    ColourSample* sample;
    QPushButton* button;
    QHBoxLayout* row;  // what else the frame shows (a line width) goes here
};
// The fill frame (caption, "PicPaint", "CommandPaint").
ColourFrame MakeFillFrame(const QString& caption = QString::fromUtf8("塗りつぶし"));
// The line frame ("線", "PicLine", "CommandLine").
ColourFrame MakeLineFrame();
// The colour page of a dialog: the fill frame above the line frame; what else the page shows
// goes into `layout` below them.
struct ColourPage {
    QWidget* page;
    QVBoxLayout* layout;
    ColourFrame fill, line;
};
ColourPage MakeColourPage();

// Shows the line colour and the fill of `colours` in their samples, mixed values as such.
void ShowColourSamples(ColourSample* fill, ColourSample* line,
                       const properties::ColourValues& colours);

// The line colour and the fill a dialog edits: shown in the samples of its colour frames and
// chosen with their "..." pickers.
class ColourEdit {
  public:
    // What a mixed value starts its picker on; none: the value as it stands.
    struct MixedStart {
        std::optional<int32_t> line, fill;
        std::optional<int16_t> style;
    };

    ColourEdit(properties::DialogValue<int32_t>& lineCr, properties::DialogValue<int32_t>& paintCr,
               properties::DialogValue<int16_t>& paintStyle)
        : lineCr_(lineCr), paintCr_(paintCr), paintStyle_(paintStyle) {}
    explicit ColourEdit(properties::ColourValues& c)
        : ColourEdit(c.LineCr, c.PaintCr, c.PaintStyle) {}
    ColourEdit(const ColourEdit&) = delete;
    ColourEdit& operator=(const ColourEdit&) = delete;

    // Takes the samples of `fill` and `line` and wires their "..." buttons: the line picker
    // "ライン色設定", and the fill picker, which offers 透明 when `toumeiAri` says so as it opens.
    void attach(QWidget* owner, ColourPalette& palette, const ColourFrame& fill,
                const ColourFrame& line, MixedStart start, std::function<bool()> toumeiAri);
    // A colour chosen: the value set and shown.
    void setLine(int32_t colour);
    void setFill(int32_t colour, int16_t style);
    // The values in the samples taken (a dialog without its colour page has none).
    void show() const;

  private:
    properties::DialogValue<int32_t>& lineCr_;
    properties::DialogValue<int32_t>& paintCr_;
    properties::DialogValue<int16_t>& paintStyle_;
    ColourSample* fillSample_ = nullptr;
    ColourSample* lineSample_ = nullptr;
};

// The name list: the document's object names, `name` chosen (or blank when mixed).
void FillNameList(QComboBox* list, const document::Document& doc,
                  const properties::DialogValue<std::string>& name);

// OK (the default button when `okDefault`) and ｷｬﾝｾﾙ at the right, wired to the dialog's
// accept and reject; named "Command1_1" and "Command1_0" when `named`.
QHBoxLayout* MakeOkCancelRow(QDialog* dialog, bool okDefault, bool named);

}  // namespace plenova::dialogs
