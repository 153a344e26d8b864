/*
 * Edits the shape, sizes, level, colours and name shared by a set of polylines, on three tabs. The
 * constructor builds the widgets and fills them from values_, the caller's own struct, leaving a
 * size or offset field empty where its value is mixed. From then on a user's change clears the Sw
 * of that value at once, in the signal handlers or in checkField(), while shape, sizes, level and
 * name are written only by accept(), which passes over what is still mixed. loaded_ keeps the
 * filling from counting as a user's change, and chooseShape() keeps labels, size rows and pictures
 * in step with the shape.
 */
#include "dialogs/properties/polyline_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"
#include "dialogs/properties/dialog_pictures.h"
#include "dialogs/properties/dialog_rows.h"
#include "dialogs/properties/section_picture.h"
#include "document/levels.h"
#include "document/object_names.h"

namespace plenova::dialogs {

namespace {

// Range limit, in both directions, of the level offset and of the second to fourth size fields;
// the first one has a tighter range, set in checkField().
constexpr double kBig = 999999;

QString U(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

PolylineDialog::PolylineDialog(properties::PolylineDialog& values,
                               const properties::DialogContext& c, ColourPalette& palette,
                               QWidget* owner, platform::Ui* ui)
    : QDialog(owner),
      values_(values),
      colours_(values.Colours),
      context_(c),
      palette_(palette),
      ui_(ui),
      elevation_(c.elevationMode) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("dlgLevel_Lines");
    setWindowTitle(U("折れ線　形状・サイズ/3D レベルの設定"));
    const bool selected = values.Identity.ComboSetSw != 0;
    auto* guard = new FieldFocusGuard(this);
    // Until loaded_ is set the leave handler does nothing, because checkField() would clear Sw
    // switches of values the user never touched.
    auto field = [&](const char* name) {
        QLineEdit* e = MakeNumberField(name, guard);
        OnLeave(e, this, [this, e] {
            if (loaded_) checkField(e);
        });
        // eventFilter() sees the keys before the line edit does, which is what turns Enter in a
        // field into the dialog's Enter.
        e->installEventFilter(this);
        return e;
    };

    QWidget* nameRow = MakeNameRow(name_, selected);
    QGroupBox* layerFrame = MakeLayerFrame(layer_, elevation_);

    // Shape and sizes.
    auto* shapePage = new QWidget;
    auto* shapeRow = new QHBoxLayout;
    AddShapeButtons(shapeRow, "OptionKeijyo_", shapes_, true);
    // setChecked() doesn't emit clicked, so the button changes inside chooseShape() can't start
    // this handler again.
    for (int k = 0; k < 3; ++k)
        connect(shapes_[k], &QToolButton::clicked, this, [this, k] {
            chooseShape(k);
            if (loaded_) values_.Keijyo.Sw = 0;
        });
    // The H-section is offered only when the polylines already have it.
    shapes_[2]->hide();
    shapeRow->addStretch();
    const char* names[4] = {"TextWidth", "TextThick", "TextTf", "TextTw"};
    const char* labels[4] = {"Ｂ(mm)", "Ｄ(mm)", "Tf(mm)", "Tw(mm)"};
    auto* sizeGrid = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        sizes_[k] = field(names[k]);
        sizeLabel_[k] = new QLabel(U(labels[k]));
        sizeGrid->addWidget(sizeLabel_[k], k, 0);
        sizeGrid->addWidget(sizes_[k], k, 1);
    }
    picture_ = new SectionPicture;
    picture_->hide();
    auto* sizeAndPicture = new QHBoxLayout;
    sizeAndPicture->addLayout(sizeGrid);
    sizeAndPicture->addWidget(picture_);
    auto* shapeLayout = new QVBoxLayout(shapePage);
    shapeLayout->addLayout(shapeRow);
    shapeLayout->addLayout(sizeAndPicture);
    shapeLayout->addStretch();

    // The level of the whole polyline.
    auto* levelPage = new QWidget;
    auto* levelLayout = new QVBoxLayout(levelPage);
    // The level of the whole polyline ("折れ線全体のレベル"; "折れ線全体の水平位置" in the
    // elevation mode): the centre or top line of the polyline's section.
    levelPicture_ = new CanvasPicture("PictureLevel");
    levelFrame_ = new QGroupBox;
    level_ = new QComboBox;
    level_->setObjectName("ComboKai");
    offset_ = field("TextLvl");
    AddLevelRow(new QHBoxLayout(levelFrame_), level_, offset_, elevation_, false);
    // activated comes from a choice by the user, not from an index changed in code, so filling or
    // refilling the list leaves Sw alone.
    connect(level_, &QComboBox::activated, this, [this] {
        if (loaded_) values_.Level.Kai.Sw = 0;
    });
    levelLayout->addWidget(levelPicture_);
    levelLayout->addWidget(levelFrame_);
    // The level list button: plan mode only.
    levelListButton_ = MakeLevelListButton();
    levelListButton_->setVisible(!elevation_);
    levelLayout->addWidget(levelListButton_, 0, Qt::AlignLeft);
    levelLayout->addStretch();

    // Colours.
    const ColourPage colours = MakeColourPage();
    QWidget* colourPage = colours.page;
    const ColourFrame &fill = colours.fill, &line = colours.line;
    QVBoxLayout* colourLayout = colours.layout;
    colourLayout->addStretch();
    colours_.attach(this, palette_, fill, line, {.style = 0}, [] { return false; });

    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    // The order is used by index: values.Tab counts 0 shape, 1 level, 2 colours, and the property
    // grid case below hides page 1.
    tabs_->addTab(shapePage, U("形状・サイズ"));
    tabs_->addTab(levelPage, U("3D レベル"));
    tabs_->addTab(colourPage, U("色"));

    // Enter anywhere, a focused button included, checks the boxes and confirms.
    FormSeesEnterFirst(this);
    QHBoxLayout* buttons = MakeOkCancelRow(this, false, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameRow);
    layout->addWidget(layerFrame);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    // Filling.
    if (c.doc) {
        const document::ListItems levels = document::Set_LevelCombo(c.page());
        FillCombo(level_, levels);
        FillCombo(layer_, levels);
        if (selected) FillNameList(name_, *c.doc, values.Identity.Name);
    }
    int shape = 0;
    // Clamped because it indexes shapes_: a stored 5 is shown as 2, a -1 as 0. With mixed shapes
    // it stays 0, so no button is checked here and the H-section button stays hidden.
    if (!values.Keijyo.mixed()) shape = std::clamp<int>(values.Keijyo.Value, 0, 2);
    if (!values.Keijyo.mixed()) shapes_[shape]->setChecked(true);
    if (shape == 2) shapes_[2]->show();
    const properties::DialogValue<float>* sized[4] = {&values.Width, &values.Thick, &values.SizeTf,
                                                      &values.SizeTw};
    // Sizes are shown without their sign, so a stored -300 appears as 300; accept() stores the
    // magnitude too.
    for (int k = 0; k < 4; ++k)
        if (!sized[k]->mixed()) sizes_[k]->setText(FormatNum1(std::fabs(sized[k]->Value)));
    // Has to follow the size texts: chooseShape() puts the default into an empty or zero second
    // field and would otherwise judge a field not filled yet.
    chooseShape(values.Keijyo.mixed() ? -1 : shape);
    if (!values.Level.Kai.mixed()) SelectData(level_, values.Level.Kai.Value);
    if (!values.Level.Lvl.mixed()) offset_->setText(FormatNum1(values.Level.Lvl.Value));
    if (elevation_ && !values.Levellayer.mixed()) SelectData(layer_, values.Levellayer.Value);
    // Unlike activated, editTextChanged is also emitted when code changes the text, so the loaded_
    // test is needed here.
    connect(name_, &QComboBox::editTextChanged, this, [this] {
        if (loaded_) values_.Identity.Name.Sw = 0;
    });
    // Taken after chooseShape(), so a default thickness it filled in counts as unchanged and
    // accept() doesn't treat it as an edit.
    for (QLineEdit* f : sizes_) RememberText(f);
    RememberText(offset_);
    colours_.show();
    tabs_->setCurrentIndex(std::clamp<int>(values.Tab, 0, 2));
    if (values.GridLayout) {
        // The object property grid edits shape, size and colours only.
        setWindowTitle(U("折れ線　形状・サイズの設定"));
        // The page is only hidden: offset_ keeps its text and still takes part in accept().
        tabs_->setTabVisible(1, false);
    }
    loaded_ = true;
}

// Called while filling and from the shape buttons. -1 means mixed shapes: the section picture is
// hidden, and the size labels and rows stay as they are.
void PolylineDialog::chooseShape(int shape) {
    shape_ = shape;
    for (int k = 0; k < 3; ++k) shapes_[k]->setChecked(k == shape);
    const bool round = shape == 1, h = shape == 2;
    if (elevation_)
        levelFrame_->setTitle(U(round ? "芯合わせ(mm)_位置1" : "+側合わせ(mm)_位置1"));
    else
        levelFrame_->setTitle(U(round ? "芯合わせ(mm)_Lv1" : "上端合わせ(mm)_Lv1"));
    const SectionShape pictures[3] = {SectionShape::Box, SectionShape::Circle,
                                      SectionShape::HSection};
    // Only the box has a picture of its own in the elevation mode.
    picture_->showShape(shape >= 0 && shape <= 2 ? pictures[shape] : SectionShape::None,
                        elevation_ && shape == 0);
    // The lambda holds its own copies of round and the mode, so it draws the same whatever the
    // dialog's members hold later.
    if (shape >= 0)
        levelPicture_->setDrawing([round, elevation = elevation_](platform::Canvas& c) {
            DrawLevelPicture(c, round, elevation);
        });
    if (shape < 0) return;  // mixed shapes: every size field stays
    sizeLabel_[0]->setText(U(round ? "Φ(mm)" : "Ｂ(mm)"));
    sizeLabel_[1]->setText(U(h ? "Ｈ(mm)" : "Ｄ(mm)"));
    // Row 0 is shown for every shape. A box adds row 1, a round section adds nothing because its
    // first field is the diameter, and the H-section shows all four.
    for (int k = 1; k < 4; ++k) {
        const bool shown = k == 1 ? !round : h;
        sizeLabel_[k]->setVisible(shown);
        sizes_[k]->setVisible(shown);
    }
    if (!round) {
        const QString t = sizes_[1]->text().trimmed();
        if (t.isEmpty() || t.toDouble() == 0)
            sizes_[1]->setText(DefaultThickText(values_.DefaultThick));
    }
}

QString PolylineDialog::levelCaption() const {
    return levelFrame_->title();
}

void PolylineDialog::setLineColour(int32_t colour) {
    colours_.setLine(colour);
}

void PolylineDialog::setFill(int32_t colour, int16_t style) {
    colours_.setFill(colour, style);
}

// The first two sizes take their name from the labels, which change with the shape, so a refused
// diameter is reported as Φ and not as Ｂ.
bool PolylineDialog::checkField(QLineEdit* f) {
    double lo = -kBig, hi = kBig;
    QString name;
    if (f == offset_) name = U("P1ﾚﾍﾞﾙ(㎜)");
    if (f == sizes_[0]) {
        lo = 1;
        hi = 99999;
        name = sizeLabel_[0]->text();
    }
    if (f == sizes_[1]) name = sizeLabel_[1]->text();
    if (f == sizes_[2]) name = "Tf(mm)";
    if (f == sizes_[3]) name = "Tw(mm)";
    // An accepted empty field returns before the Sw lines: a mixed value whose field was left
    // blank has to stay mixed.
    const bool filled = !f->text().trimmed().isEmpty();
    if (!CheckRange(f, lo, hi, name, ui_, this)) return false;
    if (!filled) return true;
    if (f == offset_) values_.Level.Lvl.Sw = 0;
    if (f == sizes_[0]) values_.Width.Sw = 0;
    if (f == sizes_[1]) values_.Thick.Sw = 0;
    if (f == sizes_[2]) values_.SizeTf.Sw = 0;
    if (f == sizes_[3]) values_.SizeTw.Sw = 0;
    return true;
}

// Enter is handed straight to keyPressEvent() and reported as handled, so the line edit doesn't
// act on it and it isn't processed a second time on its way up to the dialog.
bool PolylineDialog::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(o)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            keyPressEvent(k);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void PolylineDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // offset_ is checked whichever tab is in front, edited or not. isVisibleTo() is false
        // while another tab hides the shape page; the first size is then left to accept(), which
        // checks it if it was edited.
        if (!checkField(offset_)) return;
        if (sizes_[0]->isVisibleTo(this) && !checkField(sizes_[0])) return;
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Only level_ is handed over for refilling: layer_ is read in the elevation mode, where this
// button is hidden.
void PolylineDialog::setLevelList(LevelListEditor* editor) {
    ConnectLevelListButton(levelListButton_, context_, {level_}, editor);
}

void PolylineDialog::accept() {
    // Fields that are hidden or unedited are skipped, so a stored value outside the range doesn't
    // block OK when nobody touched it. isHidden() is true for rows chooseShape() hid, but not for
    // fields on a tab that isn't in front. checkField() also clears Sw here, so a number typed
    // over a mixed value is written below.
    for (QLineEdit* f : {offset_, sizes_[0], sizes_[1], sizes_[2], sizes_[3]}) {
        if (f->isHidden() || f->text() == RememberedText(f)) continue;
        if (!checkField(f)) return;  // the refused field has the keys
    }
    auto& v = values_;
    if (!v.Keijyo.mixed() && shape_ >= 0) v.Keijyo.Value = static_cast<int16_t>(shape_);
    properties::DialogValue<float>* sized[4] = {&v.Width, &v.Thick, &v.SizeTf, &v.SizeTw};
    // Hidden rows are written as well, so a change to round keeps the second size. A -150 typed
    // there passes the range check and is stored as 150.
    for (int k = 0; k < 4; ++k) {
        if (sized[k]->mixed() || sizes_[k]->text().trimmed().isEmpty()) continue;
        sized[k]->Value = static_cast<float>(std::fabs(LeadingNumber(sizes_[k]->text())));
    }
    // With no entry chosen currentData() would convert to 0, a level nobody picked, so Value is
    // kept and Sw is set to -1 instead.
    if (!v.Level.Kai.mixed() && !elevation_ && level_->isEnabled()) {
        if (level_->currentIndex() < 0)
            v.Level.Kai.Sw = -1;
        else
            v.Level.Kai.Value = static_cast<int16_t>(level_->currentData().toInt());
    }
    // Unlike the sizes, the offset keeps its sign.
    if (!v.Level.Lvl.mixed() && !offset_->text().trimmed().isEmpty())
        v.Level.Lvl.Value = static_cast<float>(LeadingNumber(offset_->text()));
    if (v.Identity.ComboSetSw != 0 && !v.Identity.Name.mixed())
        v.Identity.Name.Value = S(name_->currentText());
    if (elevation_) ReadLayerList(layer_, v.Levellayer);
    // Comes last, when values_ is complete: it closes the dialog with the Accepted result.
    QDialog::accept();
}

}  // namespace plenova::dialogs
