/*
 * Edits a caller-owned value set through three tabs: shape and size, levels or depths, and colours
 * and line. The constructor builds the controls and fills them from the values, with mixed values
 * mostly left blank, and sets loaded_ last so that the filling marks nothing as edited. Afterwards
 * an edit sets the value's Sw to 0, and accept() skips the numbers, name and category that are
 * still mixed. Number fields pass through checkField() both on leaving them and on OK. The shape
 * decides which size value each size field stands for, so chooseShape(), checkField() and accept()
 * must agree on that mapping.
 */
#include "dialogs/properties/figure_level_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/dialog_pictures.h"
#include "dialogs/properties/dialog_rows.h"
#include "dialogs/properties/section_picture.h"
#include "document/category_queries.h"
#include "document/levels.h"
#include "document/object_names.h"
#include "document/page_mapping.h"
#include "plan/input/popup_menus.h"

namespace plenova::dialogs {

namespace {

// Levels may lie below zero, so this one limit is applied on both sides, -999999 to 999999, while
// a size starts at 1.
constexpr double kLevelLimit = 999999;
constexpr double kSizeMin = 1, kSizeMax = 999999;
// Paired by index with plan::input::kLineWidthList when the width box is filled, so the order and
// the count of five must match that list.
constexpr const char* kWidthNames[5] = {" 極細", " 細", " 中", " 太", " 極太"};

// "#0" when whole, else with the given decimals.
QString Num(double v, int decimals) {
    // The test is made on the unrounded value: 1200.0 gives "1200", but 2.999 with 2 decimals
    // gives "3.00".
    if (v == std::trunc(v)) return QString::number(static_cast<long long>(v));
    return QString::number(v, 'f', decimals);
}

}  // namespace

// The values are held by reference and must outlive the dialog; the context is copied. The filling
// at the end depends on its order: lists before selections, shape before sizes, and the remembered
// texts after the fields have theirs.
FigureLevelDialog::FigureLevelDialog(properties::FigureLevelDialog& values,
                                     const properties::DialogContext& c, ColourPalette& palette,
                                     QWidget* owner, platform::Ui* ui)
    : QDialog(owner),
      values_(values),
      colours_(values.Colours),
      context_(c),
      palette_(palette),
      ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("dlgLevel");
    const bool elevation = c.elevationMode;
    setWindowTitle(
        QString::fromUtf8(elevation ? "サイズ・色/奥行き設定" : "サイズ・色/3D レベルの設定"));
    auto* guard = new FieldFocusGuard(this);
    auto field = [&](const char* name) {
        QLineEdit* e = MakeNumberField(name, guard);
        // Leaving a field runs the same check as OK. The loaded_ test keeps it quiet while the
        // constructor is still filling.
        OnLeave(e, this, [this, e] {
            if (loaded_) checkField(e);
        });
        return e;
    };

    // Name and category.
    name_ = new QComboBox;
    name_->setObjectName("ComboName_0");
    name_->setEditable(true);
    bui_ = new QComboBox;
    bui_->setObjectName("ComboName_1");
    bui_->setEditable(true);
    // The category label takes its name from category list 1. With no document, or no such list,
    // just the colon is shown.
    std::string buiCaption;
    if (c.doc && c.doc->BunruiNum >= 1 && c.doc->BunruiList.contains(1))
        buiCaption = c.doc->BunruiList(1).BunruiName;
    auto* identity = new QHBoxLayout;
    identity->addWidget(new QLabel(QString::fromUtf8("名前:")));
    identity->addWidget(name_, 1);
    identity->addSpacing(4);  // 60 twips
    identity->addWidget(new QLabel(Q(buiCaption) + ":"));
    identity->addWidget(bui_, 1);

    QGroupBox* layerFrame = MakeLayerFrame(layer_, elevation);

    // Tab 0: shape and size.
    auto* sizePage = new QWidget;
    auto* shapeFrame = new QGroupBox(QString::fromUtf8("2D形状/サイズ"));
    auto* shapeRow = new QHBoxLayout;
    shapeRow->addWidget(new QLabel(QString::fromUtf8("形状:")));
    AddShapeButtons(shapeRow, "Option2_", shapes_, true);
    // The button index is the shape number that chooseShape() takes and shape_ keeps.
    for (int k = 0; k < 3; ++k)
        connect(shapes_[k], &QToolButton::clicked, this, [this, k] { chooseShape(k); });
    shapeRow->addStretch();
    sizeX_ = field("Text1_2");
    sizeY_ = field("Text1_3");
    tw_ = field("Text1_5");
    tf_ = field("Text1_6");
    sizeXLabel_ = new QLabel(QString::fromUtf8("長さ X(㎜)："));
    sizeYLabel_ = new QLabel(QString::fromUtf8("長さ Y(㎜)："));
    auto* sizeGrid = new QGridLayout;
    sizeGrid->addWidget(sizeXLabel_, 0, 0);
    sizeGrid->addWidget(sizeX_, 0, 1);
    sizeGrid->addWidget(sizeYLabel_, 1, 0);
    sizeGrid->addWidget(sizeY_, 1, 1);
    hFields_ = new QWidget;
    auto* hGrid = new QGridLayout(hFields_);
    hGrid->setContentsMargins(0, 0, 0, 0);
    hGrid->addWidget(new QLabel("Tw(mm)："), 0, 0);
    hGrid->addWidget(tw_, 0, 1);
    hGrid->addWidget(new QLabel("Tf(mm)："), 1, 0);
    hGrid->addWidget(tf_, 1, 1);
    // The web and flange fields stay hidden until chooseShape() is called with the H-section.
    hFields_->hide();
    auto* shapeBox = new QVBoxLayout(shapeFrame);
    shapeBox->addLayout(shapeRow);
    shapeBox->addLayout(sizeGrid);
    shapeBox->addWidget(hFields_);
    sizePicture_ = new CanvasPicture("PictureSize");
    sizePicture_->hide();
    shapeBox->addWidget(sizePicture_);
    auto* sizeNotice = new QLabel(QString::fromUtf8("※設定できません。"));
    sizeNotice->setObjectName("NoticeSize");
    auto* sizeLayout = new QVBoxLayout(sizePage);
    sizeLayout->addWidget(shapeFrame);
    sizeLayout->addWidget(sizeNotice);
    // One flag drives both the disabled frame and the notice, so the user sees why the size cannot
    // be edited.
    shapeFrame->setEnabled(!values.PolygonNotice);
    sizeNotice->setVisible(values.PolygonNotice);

    // Tab 1: levels (depths).
    auto* levelPage = new QWidget;
    auto* levelLayout = new QVBoxLayout(levelPage);
    levelCaption_[0] = QString::fromUtf8(elevation ? "面1" : "下端レベル_Lv2");
    levelCaption_[1] = QString::fromUtf8(elevation ? "面2" : "上端レベル_Lv1");
    auto* levelFrames = new QWidget;
    auto* framesBox = new QVBoxLayout(levelFrames);
    framesBox->setContentsMargins(0, 0, 0, 0);
    // Counting down puts the frame of Level2 above that of Level1, so in plan mode the top level
    // stands over the bottom one. The indices still follow the values: 0 is Level1 and 1 is
    // Level2.
    for (int k : {1, 0}) {
        auto* frame = new QGroupBox(levelCaption_[k]);
        level_[k] = new QComboBox;
        level_[k]->setObjectName(QString("Combo2_%1").arg(k));
        offset_[k] = field(k == 0 ? "Text1_0" : "Text1_1");
        AddLevelRow(new QHBoxLayout(frame), level_[k], offset_[k], elevation);
        // The activated signal comes from a choice by the user, even of the entry already shown,
        // and not from a selection made in code. Choosing an entry therefore settles a mixed
        // level.
        connect(level_[k], &QComboBox::activated, this, [this, k] {
            if (loaded_) (k == 0 ? values_.Level1 : values_.Level2).Kai.Sw = 0;
        });
        framesBox->addWidget(frame);
    }
    if (!elevation) {
        // The bottom (Lv2) and top (Lv1) of the figure.
        auto* levelPicture = new CanvasPicture("PictureLevel");
        levelPicture->setDrawing(
            [](platform::Canvas& c) { DrawPlacementPicture(c, PlacementSketch::Box); });
        levelLayout->addWidget(levelPicture);
    }
    levelLayout->addWidget(levelFrames);
    // The level list button: plan mode only (the elevation mode sets depths here).
    levelListButton_ = MakeLevelListButton();
    levelListButton_->setVisible(!elevation);
    levelLayout->addWidget(levelListButton_, 0, Qt::AlignLeft);
    auto* slopeNotice = new QLabel(QString::fromUtf8("※勾配は設定できません。"));
    slopeNotice->setObjectName("NoticeSlope");
    levelFrames->setEnabled(!values.SlopeNotice);
    slopeNotice->setVisible(values.SlopeNotice);
    levelLayout->addWidget(slopeNotice);
    levelLayout->addStretch();

    // Tab 2: colours and line.
    const ColourPage colours = MakeColourPage();
    QWidget* colourPage = colours.page;
    const ColourFrame &fill = colours.fill, &line = colours.line;
    lineWidth_ = new QComboBox;
    lineWidth_->setObjectName("ComboLineW");
    line.row->addWidget(new QLabel(QString::fromUtf8("太さ:")));
    line.row->addWidget(lineWidth_);
    QVBoxLayout* colourLayout = colours.layout;
    colourLayout->addStretch();
    colours_.attach(this, palette_, fill, line, {0, 1, 1},
                    [this] { return values_.SetToumeiAri != 0; });

    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    tabs_->addTab(sizePage, QString::fromUtf8("サイズ"));
    tabs_->addTab(levelPage, QString::fromUtf8(elevation ? "奥行き" : "レベル"));
    tabs_->addTab(colourPage, QString::fromUtf8("色・線"));

    // Enter anywhere, a focused button included, is OK (which checks both offsets first).
    FormSeesEnterFirst(this);
    QHBoxLayout* buttons = MakeOkCancelRow(this, true, true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(identity);
    layout->addWidget(layerFrame);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    // Filling the controls changes no switch.
    fillLevels();
    // The level lists must already be filled here, because this loop selects entries in them. A
    // mixed offset stays empty, which checkField() and accept() both take as unchanged.
    for (int k = 0; k < 2; ++k) {
        const properties::LevelValue& lv = k == 0 ? values.Level1 : values.Level2;
        if (!lv.Lvl.mixed()) offset_[k]->setText(Num(lv.Lvl.Value, 1));
        if (!elevation && !lv.Kai.mixed()) SelectData(level_[k], lv.Kai.Value);
    }
    // Each entry carries its width as item data, and accept() reads that number back, not the
    // caption.
    for (int i = 0; i < 5; ++i)
        lineWidth_->addItem(QString::fromUtf8(kWidthNames[i]),
                            static_cast<int>(plan::input::kLineWidthList[i]));
    if (!values.LineWidth.mixed()) {
        int at = lineWidth_->findData(static_cast<int>(values.LineWidth.Value));
        // A width outside the five presets gets an entry of its own, so that an untouched OK hands
        // the same width back.
        if (at < 0) {
            lineWidth_->addItem(QString::number(values.LineWidth.Value) + QString::fromUtf8("㎜"),
                                static_cast<int>(values.LineWidth.Value));
            at = lineWidth_->count() - 1;
        }
        lineWidth_->setCurrentIndex(at);
    } else {
        // No selection stands for a mixed width; accept() turns it back into the switch -1.
        lineWidth_->setCurrentIndex(-1);
    }
    if (c.doc) {
        FillNameList(name_, *c.doc, values.Identity.Name);
        FillCombo(bui_, document::Set_BunruiList(*c.doc, 1, values.Identity.Bui.Value,
                                                 values.Identity.Bui.Sw));
        if (values.Identity.Bui.mixed()) bui_->setEditText({});
    }
    // Taken once the box is filled, so that accept() can tell a changed category from an untouched
    // one.
    buiShown_ = bui_->currentText();
    // Name and category are connected after they are filled, and the handlers test loaded_ as
    // well. The first real edit clears the switch, which makes accept() take the text over.
    connect(name_, &QComboBox::editTextChanged, this, [this] {
        if (loaded_) values_.Identity.Name.Sw = 0;
    });
    connect(bui_, &QComboBox::editTextChanged, this, [this] {
        if (loaded_) values_.Identity.Bui.Sw = 0;
    });
    if (!values.SizeTw.mixed()) tw_->setText(Num(values.SizeTw.Value, 2));
    if (!values.SizeTf.mixed()) tf_->setText(Num(values.SizeTf.Value, 2));
    // With both Tw and Tf mixed no shape is chosen: shape_ stays -1, no shape picture appears, and
    // accept() hands back CircleBoxFlg 0 with both switches at -1.
    if (!(values.SizeTw.mixed() && values.SizeTf.mixed())) {
        if (values.CircleBoxFlg == 1 || values.CircleBoxFlg == 2) {
            // Ready for a switch to the H-section: the line-member flange and web defaults.
            tw_->setText(Num(values.LineTw, 2));
            tf_->setText(Num(values.LineTf, 2));
        }
        // The stored numbers differ from the button order: 1 is the cylinder (button 1), 2 the box
        // (button 0) and 3 the H-section (button 2). accept() holds the inverse, so both must
        // change together.
        if (values.CircleBoxFlg >= 1 && values.CircleBoxFlg <= 3)
            chooseShape(values.CircleBoxFlg == 1 ? 1 : values.CircleBoxFlg == 2 ? 0 : 2);
    }
    // For an H-section the two fields trade values: the upper one, labelled Ｈ, shows SizeY and the
    // lower one, labelled Ｂ, shows SizeX. SizeX 200 and SizeY 400 thus read Ｈ 400 and Ｂ 200. This
    // needs shape_, so it comes after chooseShape().
    const bool h = shape_ == 2;
    if (!values.SizeX.mixed()) (h ? sizeY_ : sizeX_)->setText(Num(values.SizeX.Value, 2));
    if (!values.SizeY.mixed()) (h ? sizeX_ : sizeY_)->setText(Num(values.SizeY.Value, 2));
    // Indexed by value, not by field: entry 0 is the text of SizeX wherever it is shown. The
    // comparison in accept() therefore still holds after a change of shape has swapped the two
    // fields.
    sizeShown_[0] = (h ? sizeY_ : sizeX_)->text();
    sizeShown_[1] = (h ? sizeX_ : sizeY_)->text();
    if (elevation && !values.Levellayer.mixed()) SelectData(layer_, values.Levellayer.Value);
    // Two copies of each text are kept for different ends: the remembered one is put back when an
    // entry is refused, and "filled" lets accept() see whether a size was changed since the dialog
    // opened.
    for (QLineEdit* f : {offset_[0], offset_[1], sizeX_, sizeY_, tw_, tf_}) {
        RememberText(f);
        f->setProperty("filled", f->text());
    }
    colours_.show();
    // A stored tab number outside 0 to 2 goes to the nearer end, so 5 opens the colour tab.
    tabs_->setCurrentIndex(std::clamp<int>(values.Tab, 0, 2));
    if (values.SizeOnly) {
        // The object property grid edits the shape, the size and the name only.
        tabs_->setTabVisible(1, false);
        tabs_->setTabVisible(2, false);
    }
    // Last on purpose: from here on, leaving a field or choosing an entry counts as an edit.
    loaded_ = true;
}

// Both level boxes and the layer box share one list, read from the context's page. Without a
// document they stay empty.
void FigureLevelDialog::fillLevels() {
    if (!context_.doc) return;
    const document::ListItems levels = document::Set_LevelCombo(context_.page());
    for (QComboBox* box : {level_[0], level_[1], layer_}) FillCombo(box, levels);
}

// Serves both the constructor and the shape buttons. Besides the button states it keeps the size
// texts, labels, web and flange fields and picture in step with the shape.
void FigureLevelDialog::chooseShape(int shape) {
    // Sets the state of each button, so that exactly the chosen one ends up down whether the call
    // came from a click or from code.
    for (int k = 0; k < 3; ++k) shapes_[k]->setChecked(k == shape);
    const bool wasH = shape_ == 2, isH = shape == 2;
    // The texts change places when the shape turns into or out of an H-section, so each number
    // stays with its value: a box with X 200 and Y 400 becomes Ｈ 400 and Ｂ 200. Box to cylinder
    // swaps nothing, nor does the first call, where shape_ is still -1 and the sizes are not yet
    // filled.
    if (shape_ >= 0 && wasH != isH) {
        const QString x = sizeX_->text();
        sizeX_->setText(sizeY_->text());
        sizeY_->setText(x);
    }
    shape_ = shape;
    sizeXLabel_->setText(QString::fromUtf8(isH ? "Ｈ(㎜):" : "長さ X(㎜):"));
    sizeYLabel_->setText(QString::fromUtf8(isH ? "Ｂ(㎜):" : "長さ Y(㎜):"));
    hFields_->setVisible(isH);
    const SectionShape pictures[3] = {SectionShape::Box, SectionShape::Circle,
                                      SectionShape::HSection};
    const SectionShape picture = shape >= 0 && shape <= 2 ? pictures[shape] : SectionShape::None;
    // The picture is captured by value because the drawing runs later, when this local is gone.
    sizePicture_->setDrawing([picture](platform::Canvas& c) { DrawPlanSizePicture(c, picture); });
    sizePicture_->setVisible(picture != SectionShape::None);
}

void FigureLevelDialog::setLineColour(int32_t colour) {
    colours_.setLine(colour);
}

void FigureLevelDialog::setFill(int32_t colour, int16_t style) {
    colours_.setFill(colour, style);
}

// Any field other than the first offset gets the second caption, so call it for the two level
// fields alone.
QString FigureLevelDialog::frameCaption(QLineEdit* field) const {
    return field == offset_[0] ? levelCaption_[0] : levelCaption_[1];
}

// Works on the text and the switch alone; the number itself is stored later by accept(). An
// accepted entry is rewritten in its short form and its value marked as set, while a refused one
// leaves the switch as it was.
bool FigureLevelDialog::checkField(QLineEdit* field) {
    const QString text = field->text().trimmed();
    const bool level = field == offset_[0] || field == offset_[1];
    // An empty field means unchanged.
    if (text.isEmpty()) return true;
    bool ok = false;
    const double v = text.toDouble(&ok);
    const double lo = level ? -kLevelLimit : kSizeMin, hi = level ? kLevelLimit : kSizeMax;
    if (!ok || !std::isfinite(v) || v < lo || v > hi) {
        const QString name =
            level ? frameCaption(field) + QString::fromUtf8("(㎜)") : QString::fromUtf8("サイズ");
        RefuseEntry(field, RangeMessage(name, lo, hi), RememberedText(field), ui_, this);
        return false;
    }
    // Rounds what is shown to two decimals, so a typed 12.3456 becomes 12.35, and that is the
    // number accept() reads.
    field->setText(Num(v, 2));
    if (field == offset_[0]) values_.Level1.Lvl.Sw = 0;
    if (field == offset_[1]) values_.Level2.Lvl.Sw = 0;
    // In an H-section the upper field holds SizeY and the lower one SizeX, so the switches are
    // crossed like the texts.
    if (field == sizeX_) (shape_ == 2 ? values_.SizeY : values_.SizeX).Sw = 0;
    if (field == sizeY_) (shape_ == 2 ? values_.SizeX : values_.SizeY).Sw = 0;
    if (field == tw_) values_.SizeTw.Sw = 0;
    if (field == tf_) values_.SizeTf.Sw = 0;
    return true;
}

void FigureLevelDialog::setLevelList(LevelListEditor* editor) {
    ConnectLevelListButton(levelListButton_, context_, {level_[0], level_[1]}, editor);
}

// Checks first, stores afterwards: a refusal returns before any level or size number is written
// and leaves the dialog open, though fields checked earlier in the loop may already have had their
// switch cleared.
void FigureLevelDialog::accept() {
    // The level offsets are checked as on leaving them; a size is checked only when it was
    // typed (a caller's size left as it was, such as the 0 of a polygon whose size cannot be
    // set here, is only clamped below and must not block the dialog).
    for (QLineEdit* f : {offset_[0], offset_[1], sizeX_, sizeY_, tw_, tf_}) {
        // Outside the H-section these two fields are hidden, so a bad text in them must not stop
        // OK.
        if ((f == tw_ || f == tf_) && shape_ != 2) continue;
        const bool size = f != offset_[0] && f != offset_[1];
        if (size && f->text() == f->property("filled").toString()) continue;
        if (!checkField(f)) return;  // the refused field has the keys, on its tab
    }
    // An empty text leaves the value alone; otherwise the number is brought into range. In an
    // H-section whose Tw was filled as 0 and not touched, the check above is skipped and the clamp
    // makes it 1.
    auto number = [](QLineEdit* f, double lo, double hi, float& out) {
        const QString t = f->text().trimmed();
        if (t.isEmpty()) return;
        float v = static_cast<float>(t.toDouble());
        out = document::Clamp_Value(v, static_cast<float>(lo), static_cast<float>(hi));
    };
    // An offset typed over a mixed one is read here because the check above has just cleared its
    // switch. The level lists are read in plan mode alone, since the elevation mode never selects
    // an entry in them.
    for (int k = 0; k < 2; ++k) {
        properties::LevelValue& lv = k == 0 ? values_.Level1 : values_.Level2;
        if (!lv.Lvl.mixed()) number(offset_[k], -kLevelLimit, kLevelLimit, lv.Lvl.Value);
        if (!context_.elevationMode) ReadLevelList(level_[k], lv.Kai);
    }
    const bool h = shape_ == 2;
    // A size still showing the text it was filled with hands back the size it was filled from:
    // a box drawn by clicks measures 19417.4837 mm, shown as 19417.48, and reading the shown
    // text back would move its corners on an untouched OK.
    QLineEdit* const sizeField[2] = {h ? sizeY_ : sizeX_, h ? sizeX_ : sizeY_};
    // Same order as sizeField and sizeShown_: index 0 is SizeX, 1 is SizeY.
    properties::DialogValue<float>* const size[2] = {&values_.SizeX, &values_.SizeY};
    for (int k = 0; k < 2; ++k)
        if (!size[k]->mixed() && sizeField[k]->text() != sizeShown_[k])
            number(sizeField[k], kSizeMin, kSizeMax, size[k]->Value);
    if (lineWidth_->currentIndex() >= 0)
        values_.LineWidth.set(static_cast<int16_t>(lineWidth_->currentData().toInt()));
    else
        values_.LineWidth.Sw = -1;
    if (!values_.Identity.Name.mixed()) values_.Identity.Name.Value = S(name_->currentText());
    // The category as shown is kept as it is: looking its text up again could give another
    // value of the same name, or none for a value the list cannot show.
    if (!values_.Identity.Bui.mixed() && context_.doc && bui_->currentText() != buiShown_)
        values_.Identity.Bui.Value = document::Find_BunruiItem(
            *context_.doc, 1, S(bui_->currentText().trimmed()), values_.Identity.Bui.Sw);
    // Web and flange are taken from the fields for an H-section alone. A box or cylinder stores 0
    // for both, and with no shape chosen both go back as mixed, the state in which the constructor
    // chooses no shape.
    if (h) {
        if (!values_.SizeTw.mixed()) number(tw_, kSizeMin, kSizeMax, values_.SizeTw.Value);
        if (!values_.SizeTf.mixed()) number(tf_, kSizeMin, kSizeMax, values_.SizeTf.Value);
    } else if (shape_ >= 0) {
        values_.SizeTw.set(0);
        values_.SizeTf.set(0);
    } else {
        values_.SizeTw.Sw = values_.SizeTf.Sw = -1;
    }
    // Inverse of the mapping in the constructor: cylinder 1, box 2, H-section 3, and 0 while no
    // shape is chosen.
    values_.CircleBoxFlg = static_cast<int16_t>(shape_ == 1   ? 1
                                                : shape_ == 0 ? 2
                                                : shape_ == 2 ? 3
                                                              : 0);
    if (context_.elevationMode) ReadLayerList(layer_, values_.Levellayer);
    // Kept in the values, so a dialog opened again on them starts on the same tab.
    values_.Tab = static_cast<int16_t>(tabs_->currentIndex());
    QDialog::accept();
}

}  // namespace plenova::dialogs
