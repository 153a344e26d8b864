/*
 * Builds and runs a two-tab form over values that belong to the caller: the add methods create the
 * widgets and keep pointers to those values, so the values must outlive the dialog. Once the
 * frames are in place, finish() loads the texts and lists, records the starting texts and turns on
 * change tracking. From then on an edit clears the switch of the value it concerns, and colour
 * choices are written to their values at once. Levels, numbers, the name and the layer are written
 * only in accept(), after the changed fields have passed their range check.
 */
#include "dialogs/properties/placement_form.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/dialog_rows.h"
#include "document/levels.h"
#include "document/object_names.h"
#include "document/page_mapping.h"

namespace plenova::dialogs {

namespace {

// The enclosure's fill coding and the picker's: 0 and 1 exchanged.
int16_t SwapNoFill(int16_t s) {
    // The swap is its own inverse, so it serves both directions: a stored 0 goes to the picker as
    // 1 and a returned 1 is stored as 0 again, while 2 and above pass unchanged.
    return s == 0 ? 1 : s == 1 ? 0 : s;
}

// The text as filled (a caller's value is not refused unless the user changes it) and the
// text restored after a refused entry.
void Remember(QLineEdit* f) {
    f->setProperty("remembered", f->text());
    f->setProperty("filled", f->text());
}

// True when the text differs from the last one filled in or accepted. checkField() moves this
// baseline after a success, so a field checked on leaving is not checked again by accept().
bool Changed(const QLineEdit* f) {
    return f->text() != f->property("filled").toString();
}

}  // namespace

// Reads only the leading number and ignores what follows: "12.5mm" gives 12.5, "-.5" gives -0.5,
// "1,200" gives 1 and "abc" gives 0. Text without a number therefore counts as 0 and passes
// wherever the range includes 0.
double PlacementForm::Leading(const QString& text) {
    static const QRegularExpression lead("^\\s*-?(\\d+\\.?\\d*|\\.\\d+)");
    const QRegularExpressionMatch m = lead.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

PlacementForm::PlacementForm(const char* objectName, const char* caption,
                             const properties::DialogContext& c, ColourPalette& palette,
                             properties::IdentityValues& identity, QWidget* owner, platform::Ui* ui)
    : QDialog(owner), context_(c), palette_(palette), ui_(ui), identity_(&identity) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName(objectName);
    setWindowTitle(QString::fromUtf8(caption));
    auto* nameFrame = new QGroupBox;
    nameFrame->setObjectName("FrameName");
    name_ = AddNameRow(new QHBoxLayout(nameFrame));
    nameFrame->setVisible(identity.ComboSetSw != 0);

    auto* levelPage = new QWidget;
    levelPage_ = new QVBoxLayout(levelPage);
    auto* colourPage = new QWidget;
    colourPage_ = new QVBoxLayout(colourPage);
    levelListButton_ = MakeLevelListButton();
    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    tabs_->addTab(levelPage, QString::fromUtf8("3D レベル"));
    tabs_->addTab(colourPage, QString::fromUtf8("色"));

    // Enter anywhere, a focused button included (the level list, a colour "...", ｷｬﾝｾﾙ), checks
    // the shown boxes and confirms as OK.
    FormSeesEnterFirst(this);
    QHBoxLayout* okRow = MakeOkCancelRow(this, true, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameFrame);
    layout->addWidget(tabs_);
    layout->addLayout(okRow);
}

// Stores the range and label as dynamic properties on the field, where checkField() reads them
// back. A field made another way would have the limits 0 and 0.
static QLineEdit* NumberField(const QString& name, double lo, double hi, const QString& label) {
    auto* guard = new FieldFocusGuard(nullptr);
    QLineEdit* f = MakeNumberField(name.toUtf8().constData(), guard);
    // The guard has to exist before the field does, so it starts without a parent and is handed to
    // the field here, which then deletes it.
    guard->setParent(f);
    f->setAlignment(Qt::AlignRight);
    f->setProperty("lo", lo);
    f->setProperty("hi", hi);
    f->setProperty("label", label);
    return f;
}

// Call before finish(), which fills the list and the offset. The position in levels_ gives the
// object names their suffix, so the order of the calls decides them: the first frame gets
// TextLevel_0.
void PlacementForm::addLevel(const QString& caption, properties::LevelValue& level, double lo,
                             double hi, const QString& label, bool clamp) {
    const int k = static_cast<int>(levels_.size());
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(QString("FrameLevel_%1").arg(k));
    auto* combo = new QComboBox;
    combo->setObjectName(QString("ComboLevel_%1").arg(k));
    QLineEdit* field = NumberField(QString("TextLevel_%1").arg(k), lo, hi, label);
    AddLevelRow(new QHBoxLayout(frame), combo, field, false);
    levelPage_->addWidget(frame);
    OnLeave(field, this, [this, field] {
        if (!field->text().trimmed().isEmpty()) checkField(field);
    });
    // The handler holds the caller's level and not the entry in levels_, because entries move when
    // the vector grows. The activated signal comes only from a user's choice, so filling the list
    // by code does not clear the switch.
    connect(combo, &QComboBox::activated, this, [this, &level](int i) {
        if (loaded_ && i >= 0) level.Kai.Sw = 0;
    });
    levels_.push_back({&level, combo, field, clamp});
}

void PlacementForm::addNumber(const QString& caption, properties::DialogValue<float>& value,
                              double lo, double hi, const QString& label) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption));
    QLineEdit* field = NumberField(QString("TextNumber_%1").arg(numbers_.size()), lo, hi, label);
    row->addWidget(field);
    levelPage_->addLayout(row);
    OnLeave(field, this, [this, field] {
        if (!field->text().trimmed().isEmpty()) checkField(field);
    });
    numbers_.push_back({&value, field});
}

// The handler reads the colour and style through the stored pointers at the time of the click, so
// a second opening starts from the last choice.
void PlacementForm::addFill(const QString& caption, properties::DialogValue<int32_t>& colour,
                            properties::DialogValue<int16_t>& style, bool enclosure) {
    fillCr_ = &colour;
    fillStyle_ = &style;
    enclosure_ = enclosure;
    const ColourFrame fill = MakeFillFrame(caption);
    fillSample_ = fill.sample;
    colourPage_->addWidget(fill.frame);
    connect(fill.button, &QPushButton::clicked, this, [this] {
        // A mixed value has no single colour or style to show, so the picker gets fixed starting
        // values: colour 1, and style 1 or, for an enclosure, 0. They reach the caller's values
        // only if the picker is confirmed.
        int32_t cr = fillCr_->mixed() ? 1 : fillCr_->Value;
        int16_t st = fillStyle_->mixed() ? 1 : fillStyle_->Value;
        if (enclosure_) st = fillStyle_->mixed() ? 0 : SwapNoFill(fillStyle_->Value);
        if (PickFill(this, palette_, true, cr, st, fillCr_->mixed())) setFill(cr, st);
    });
}

void PlacementForm::addLine(properties::DialogValue<int32_t>& colour) {
    lineCr_ = &colour;
    const ColourFrame line = MakeLineFrame();
    lineSample_ = line.sample;
    colourPage_->addWidget(line.frame);
    connect(line.button, &QPushButton::clicked, this, [this] {
        int32_t cr = lineCr_->mixed() ? 0 : lineCr_->Value;
        if (PickLineColour(this, palette_, QString::fromUtf8("ライン色設定"), cr, lineCr_->mixed()))
            setLineColour(cr);
    });
}

void PlacementForm::addLayer(properties::DialogValue<int16_t>& layer) {
    layer_ = &layer;
    layerCombo_ = new QComboBox;
    layerCombo_->setObjectName("ComboLevelLayer");
    auto* frame = new QGroupBox(QString::fromUtf8("レベル"));
    (new QHBoxLayout(frame))->addWidget(layerCombo_);
    levelPage_->addWidget(frame);
}

// The sketch is captured by value because the drawing function runs long after this call has
// returned.
void PlacementForm::addPicture(PlacementSketch sketch) {
    auto* picture = new CanvasPicture("PicturePlacement");
    picture->setDrawing([sketch](platform::Canvas& c) { DrawPlacementPicture(c, sketch); });
    levelPage_->addWidget(picture);
}

// Call once, after the last add method: the list button and the stretches go below whatever the
// pages already hold, and only fields registered by now are filled.
void PlacementForm::finish(int tab) {
    levelPage_->addWidget(levelListButton_, 0, Qt::AlignLeft);
    levelPage_->addStretch();
    colourPage_->addStretch();
    document::ListItems list;
    if (context_.doc) list = document::Set_LevelCombo(context_.page());
    auto fill = [&](QComboBox* box) {
        for (const auto& item : list.Items) box->addItem(Q(item.Text), item.ItemData);
        // A combo box selects its first item by itself when items are added to an empty one.
        // Clearing the selection keeps a mixed value from showing as the first level.
        box->setCurrentIndex(-1);
    };
    for (Level& l : levels_) {
        fill(l.combo);
        // findData() gives -1 for a value that is not in the list, which leaves the box without a
        // selection.
        if (!l.value->Kai.mixed()) l.combo->setCurrentIndex(l.combo->findData(l.value->Kai.Value));
        if (!l.value->Lvl.mixed()) l.field->setText(Q(document::Format_Num1(l.value->Lvl.Value)));
    }
    for (Number& n : numbers_)
        if (!n.value->mixed()) n.field->setText(Q(document::Format_Num1(n.value->Value)));
    if (identity_->ComboSetSw != 0 && context_.doc)
        FillNameList(name_, *context_.doc, identity_->Name);
    connect(name_, &QComboBox::editTextChanged, this, [this] {
        if (loaded_) identity_->Name.Sw = 0;
    });
    if (layerCombo_) {
        layerCombo_->parentWidget()->setVisible(context_.elevationMode);
        fill(layerCombo_);
        if (context_.elevationMode && !layer_->mixed())
            layerCombo_->setCurrentIndex(layerCombo_->findData(layer_->Value));
    }
    // The baselines are taken after the texts are set; taken earlier, each filled field would
    // count as changed in accept().
    for (Level& l : levels_) Remember(l.field);
    for (Number& n : numbers_) Remember(n.field);
    showSamples();
    // Limits the caller's tab to the two pages: 5 opens the colour tab, -1 the level tab.
    tabs_->setCurrentIndex(std::clamp(tab, 0, 1));
    loaded_ = true;
}

// Copies the combo boxes known at this moment, so levels must be added first. The layer list is
// not among them.
void PlacementForm::setLevelList(LevelListEditor* editor) {
    std::vector<QComboBox*> combos;
    for (const Level& l : levels_) combos.push_back(l.combo);
    ConnectLevelListButton(levelListButton_, context_, std::move(combos), editor);
}

// Safe to call with only one of the two frames present, since a sample pointer stays null until
// its frame is added.
void PlacementForm::showSamples() {
    if (fillSample_) {
        int16_t st = fillStyle_->Value;
        if (enclosure_) st = st == 0 ? 1 : st == 1 ? 0 : st;  // no fill, or solid
        fillSample_->showFill(fillCr_->Value, st, fillCr_->mixed() || fillStyle_->mixed());
    }
    if (lineSample_) lineSample_->showLine(lineCr_->Value, lineCr_->mixed());
}

void PlacementForm::setFill(int32_t colour, int16_t pickerStyle) {
    fillCr_->set(colour);
    fillStyle_->set(enclosure_ ? SwapNoFill(pickerStyle) : pickerStyle);
    showSamples();
}

void PlacementForm::setLineColour(int32_t colour) {
    lineCr_->set(colour);
    showSamples();
}

// An empty field passes and keeps its switch, so a mixed value left blank stays mixed. An accepted
// text is rewritten in the standard format, and its value's switch is cleared even if the number
// is the same; the number itself is stored later, by accept().
bool PlacementForm::checkField(QLineEdit* field) {
    const QString text = field->text().trimmed();
    if (text.isEmpty()) return true;
    const double v = Leading(text);
    const double lo = field->property("lo").toDouble(), hi = field->property("hi").toDouble();
    // Both limits are accepted: the message names them as the range, so refusing the upper
    // one (99999 for a placement offset, height or panel width) would contradict it.
    if (v < lo || v > hi) {
        // QString::number() writes six significant digits by default: 99999 appears as typed, but
        // a limit of 1000000 would appear as 1e+06.
        const QString message = field->property("label").toString() + QString::fromUtf8("は、") +
                                QString::number(lo) + QString::fromUtf8("～") +
                                QString::number(hi) +
                                QString::fromUtf8("の間の値を入力してください。");
        RefuseEntry(field, message, field->property("remembered").toString(), ui_, this);
        return false;
    }
    field->setText(FormatNum1(v));
    field->setProperty("filled", field->text());
    if (loaded_) {
        for (Level& l : levels_)
            if (l.field == field) l.value->Lvl.Sw = 0;
        for (Number& n : numbers_)
            if (n.field == field) n.value->Sw = 0;
    }
    return true;
}

void PlacementForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        enterPressed();
        // Returning here keeps QDialog from handling Enter as well, which would press the default
        // button a second time.
        return;
    }
    QDialog::keyPressEvent(e);
}

// isHidden() is true only for a field that was itself hidden, so fields on the tab not in front
// are checked too.
void PlacementForm::enterPressed() {
    for (Level& l : levels_)
        if (!l.field->isHidden() && !checkField(l.field)) return;
    for (Number& n : numbers_)
        if (!n.field->isHidden() && !checkField(n.field)) return;
    accept();
}

// Works in two passes: all changed fields are checked before the first value is written, so a
// refusal leaves the dialog open with the caller's levels, numbers and name untouched.
void PlacementForm::accept() {
    for (Level& l : levels_)
        if (Changed(l.field) && !checkField(l.field)) return;
    for (Number& n : numbers_)
        if (Changed(n.field) && !checkField(n.field)) return;
    for (Level& l : levels_) {
        // Mixed values and empty fields are skipped, so the caller's number survives. Clearing a
        // field that held 300 leaves 300 in place, not 0.
        if (!l.value->Lvl.mixed() && !l.field->text().trimmed().isEmpty()) {
            float v = static_cast<float>(Leading(l.field->text()));
            if (l.clamp) document::Clamp_Value(v, -999999, 999999);
            l.value->Lvl.Value = v;
        }
        ReadLevelList(l.combo, l.value->Kai);
    }
    for (Number& n : numbers_)
        if (!n.value->mixed() && !n.field->text().trimmed().isEmpty())
            n.value->Value = static_cast<float>(Leading(n.field->text()));
    if (identity_->ComboSetSw != 0 && !identity_->Name.mixed())
        identity_->Name.Value = S(name_->currentText());
    // The layer frame is hidden outside the elevation mode, and its list has no selection then, so
    // it is not read.
    if (layerCombo_ && context_.elevationMode) ReadLayerList(layerCombo_, *layer_);
    QDialog::accept();
}

}  // namespace plenova::dialogs
