/*
 * Creates Qt controls, lays them out and hands raw pointers back to the dialog, and carries values
 * between such controls and DialogValue objects. The controls start without a parent and get one
 * once their layout belongs to a widget, which then deletes them. Level lists hold the level
 * number as item data, which is read back when the dialog collects its values. ColourEdit refers
 * to values kept elsewhere: the pickers wired in attach write them through setLine or setFill,
 * which also redraw the samples.
 */
#include "dialogs/properties/dialog_rows.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "dialogs/form_keys.h"
#include "dialogs/select_on_focus.h"
#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/section_picture.h"
#include "document/levels.h"
#include "document/object_names.h"

namespace plenova::dialogs {

QComboBox* AddNameRow(QHBoxLayout* row) {
    auto* name = new QComboBox;
    name->setObjectName("ComboName");
    name->setEditable(true);
    row->addWidget(new QLabel(QString::fromUtf8("名前:")));
    row->addWidget(name, 1);
    return name;
}

QWidget* MakeNameRow(QComboBox*& name, bool shown) {
    auto* widget = new QWidget;
    // The layout belongs to the widget from the start, so the label and list added to it become
    // the widget's children.
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    name = AddNameRow(row);
    widget->setVisible(shown);
    return widget;
}

QGroupBox* MakeLayerFrame(QComboBox*& layer, bool elevation) {
    layer = new QComboBox;
    layer->setObjectName("ComboLayer");
    auto* frame = new QGroupBox(QString::fromUtf8("レベル"));
    (new QHBoxLayout(frame))->addWidget(layer);
    frame->setVisible(elevation);
    return frame;
}

void AddLevelRow(QHBoxLayout* row, QComboBox* level, QLineEdit* offset, bool elevation, bool mm) {
    row->addWidget(level, 1);
    auto* plus = new QLabel("+");
    row->addWidget(plus);
    row->addWidget(offset);
    if (mm) row->addWidget(new QLabel("(mm)"));
    level->setVisible(!elevation);
    plus->setVisible(!elevation);
}

QPushButton* MakeLevelListButton() {
    auto* button = new QPushButton(QString::fromUtf8("レベルリスト登録..."));
    button->setObjectName("PushLevelList");
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press this one and open
    // the editor.
    button->setAutoDefault(false);
    button->setEnabled(false);
    return button;
}

// The lambda outlives this call, so it holds its own copy of the context and of the list of boxes.
// The editor and the boxes themselves are plain pointers and must live as long as the button can
// be clicked.
void ConnectLevelListButton(QPushButton* button, const properties::DialogContext& c,
                            std::vector<QComboBox*> levels, LevelListEditor* editor) {
    button->setEnabled(editor != nullptr);
    if (!editor) return;
    QObject::connect(button, &QPushButton::clicked, button,
                     [button, c, levels = std::move(levels), editor] {
                         if (editor->openLevelList(button->window())) RefillLevelLists(c, levels);
                     });
}

void RefillLevelLists(const properties::DialogContext& c, const std::vector<QComboBox*>& levels) {
    // Without a document, or when the current page number has no page, the lists stay as they are.
    if (!c.doc || !c.doc->hasPage(c.doc->CurPageNo)) return;
    for (QComboBox* box : levels) {
        // The shown text is taken before clear() wipes it. The lookup goes by text, as a number
        // kept from before the edit may now belong to another level.
        const document::ListItems items =
            document::Set_LevelComboSel(c.page(), box->currentText().toStdString());
        // Filling the list is no choice of the user's: no switch changes.
        box->clear();
        for (const auto& item : items.Items)
            box->addItem(QString::fromStdString(item.Text), item.ItemData);
        // Qt makes the first item added to an empty box current, so the index has to be set after
        // the filling; -1 then leaves nothing chosen.
        box->setCurrentIndex(items.ListIndex);
    }
}

// Writes Value alone and never ends a mixed state. A dialog must therefore clear that state when
// the user picks a level, as ElevationSheetDialog does in its activated handler; otherwise the
// pick is ignored here.
void ReadLevelList(const QComboBox* level, properties::DialogValue<int16_t>& kai) {
    if (!kai.mixed() && level->currentIndex() >= 0)
        kai.Value = static_cast<int16_t>(level->currentData().toInt());
}

// Unlike ReadLevelList, this does not look at the earlier state: a chosen entry is set even over a
// mixed value, and an empty choice makes the value mixed through Sw = -1.
void ReadLayerList(const QComboBox* layer, properties::DialogValue<int16_t>& value) {
    if (layer->currentIndex() < 0)
        value.Sw = -1;
    else
        value.set(static_cast<int16_t>(layer->currentData().toInt()));
}

// The number k is the shape's value as well as its place in `shapes`, while the loop order only
// decides the place on screen. With prefix "Opt" the row reads Opt1 (○), Opt0 (□), Opt2 (H), yet
// shapes[0] is still the box.
void AddShapeButtons(QHBoxLayout* row, const char* prefix, QToolButton* (&shapes)[3], bool icons) {
    const char* tips[3] = {"ボックス形状", "円筒状", "H形状"};
    const char* glyphs[3] = {"□", "○", "H"};
    // Tips, glyphs and sections are all indexed by the shape number, so the three arrays must keep
    // the same order.
    const SectionShape sections[3] = {SectionShape::Box, SectionShape::Circle,
                                      SectionShape::HSection};
    for (int k : {1, 0, 2}) {
        shapes[k] = new QToolButton;
        shapes[k]->setObjectName(QString("%1%2").arg(QString::fromUtf8(prefix)).arg(k));
        shapes[k]->setCheckable(true);
        shapes[k]->setText(QString::fromUtf8(glyphs[k]));
        if (icons) {
            shapes[k]->setIcon(SectionIcon(sections[k]));
            shapes[k]->setIconSize(QSize(28, 28));
        }
        shapes[k]->setToolTip(QString::fromUtf8(tips[k]));
        row->addWidget(shapes[k]);
    }
}

namespace {

// The layout is built on the frame, so the frame owns the sample and the button; the returned
// struct only points at them and can be copied freely. The sample takes the spare width.
ColourFrame MakeColourFrame(const QString& caption, const char* sampleName,
                            const char* buttonName) {
    ColourFrame f;
    f.frame = new QGroupBox(caption);
    f.sample = new ColourSample;
    f.sample->setObjectName(sampleName);
    f.button = new QPushButton("...");
    f.button->setObjectName(buttonName);
    f.row = new QHBoxLayout(f.frame);
    f.row->addWidget(f.sample, 1);
    f.row->addWidget(f.button);
    return f;
}

}  // namespace

ColourFrame MakeFillFrame(const QString& caption) {
    return MakeColourFrame(caption, "PicPaint", "CommandPaint");
}

ColourFrame MakeLineFrame() {
    return MakeColourFrame(QString::fromUtf8("線"), "PicLine", "CommandLine");
}

// The fill counts as mixed when either its colour or its style differs: objects with one colour
// but two styles show a mixed fill.
void ShowColourSamples(ColourSample* fill, ColourSample* line,
                       const properties::ColourValues& colours) {
    line->showLine(colours.LineCr.Value, colours.LineCr.mixed());
    fill->showFill(colours.PaintCr.Value, colours.PaintStyle.Value,
                   colours.PaintCr.mixed() || colours.PaintStyle.mixed());
}

// The owner is the context of both connections, so they end with it. Until then the lambdas use
// this object and the palette by address, and both must stay alive. The samples are not drawn
// here; the dialog calls show() for the first display.
void ColourEdit::attach(QWidget* owner, ColourPalette& palette, const ColourFrame& fill,
                        const ColourFrame& line, MixedStart start,
                        std::function<bool()> toumeiAri) {
    fillSample_ = fill.sample;
    lineSample_ = line.sample;
    // The start value applies only to a mixed value: with a start of 255, a mixed colour opens the
    // picker on 255, while a common colour of 10 opens it on 10.
    auto startOn = [](const auto& value, const auto& mixed) {
        return value.mixed() && mixed ? *mixed : value.Value;
    };
    QObject::connect(line.button, &QPushButton::clicked, owner,
                     [this, owner, &palette, start, startOn] {
                         // The picker works on a local copy, stored only when it reports a choice,
                         // so a cancelled picker leaves a mixed value mixed.
                         int32_t cr = startOn(lineCr_, start.line);
                         if (PickLineColour(owner, palette, QString::fromUtf8("ライン色設定"), cr,
                                            lineCr_.mixed()))
                             setLine(cr);
                     });
    QObject::connect(fill.button, &QPushButton::clicked, owner,
                     [this, owner, &palette, start, startOn, toumeiAri = std::move(toumeiAri)] {
                         // Colour and style start separately, since one may be mixed while the
                         // other is not, but a choice sets both together.
                         int32_t cr = startOn(paintCr_, start.fill);
                         int16_t st = startOn(paintStyle_, start.style);
                         if (PickFill(owner, palette, toumeiAri(), cr, st, paintCr_.mixed()))
                             setFill(cr, st);
                     });
}

void ColourEdit::setLine(int32_t colour) {
    lineCr_.set(colour);
    show();
}

void ColourEdit::setFill(int32_t colour, int16_t style) {
    paintCr_.set(colour);
    paintStyle_.set(style);
    show();
}

// Doing nothing before attach lets setLine and setFill work in a dialog without samples. The
// braces fill a temporary ColourValues by position: line colour, fill colour, fill style.
void ColourEdit::show() const {
    if (!fillSample_ || !lineSample_) return;
    ShowColourSamples(fillSample_, lineSample_, {lineCr_, paintCr_, paintStyle_});
}

// Passing Sw along with the name lets the list tell a mixed name from a real one. The local
// `names` is dropped after the call; only the returned items reach the list.
void FillNameList(QComboBox* list, const document::Document& doc,
                  const properties::DialogValue<std::string>& name) {
    document::ObjNameList names;
    FillCombo(list, document::Set_ObjNameCombo(doc, names, name.Value, name.Sw, true));
}

QHBoxLayout* MakeOkCancelRow(QDialog* dialog, bool okDefault, bool named) {
    auto* ok = new QPushButton("OK");
    if (okDefault) MakeDefault(ok);
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"));
    LeavesWithoutCheck(cancel);
    if (named) {
        ok->setObjectName("Command1_1");
        cancel->setObjectName("Command1_0");
    }
    // accept is virtual: the dialog's own check runs.
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    // Cancel goes to reject, so whatever a dialog reads from its controls in accept() is not read.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // The row is returned without a parent; the caller adds it to its own layout.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

ColourPage MakeColourPage() {
    // The layout starts as null because it needs the page widget, which exists only once this
    // initialiser has run.
    ColourPage c{new QWidget, nullptr, MakeFillFrame(), MakeLineFrame()};
    c.layout = new QVBoxLayout(c.page);
    c.layout->addWidget(c.fill.frame);
    c.layout->addWidget(c.line.frame);
    return c;
}

}  // namespace plenova::dialogs
