/*
 * Edits the shape, sizes, end levels, colours, arrows and dimension of lines on three tabs, either
 * for selected objects or for the input defaults. Values on which the objects differ are mixed and
 * shown blank or undecided; touching such a control sets its Sw to 0, and accept writes only
 * values that are not mixed. The constructor builds the widgets, fills them from values_ and sets
 * loaded_ last, so that filling does not count as a user's change. chooseShape decides which
 * sizes, captions and pictures are on view. Enter and OK both end in accept, which checks the
 * changed fields before it writes sizes and levels.
 */
#include "dialogs/properties/line_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"
#include "dialogs/placement.h"
#include "dialogs/properties/beam_section_list_dialog.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/dialog_pictures.h"
#include "dialogs/properties/dialog_rows.h"
#include "dialogs/properties/font_dialog.h"
#include "dialogs/properties/property_dialogs.h"
#include "dialogs/properties/section_picture.h"
#include "document/levels.h"
#include "document/object_names.h"
#include "document/page_mapping.h"
#include "plan/input/popup_menus.h"

namespace plenova::dialogs {

namespace {

// Largest size, level or length accepted. Six digits is also the most that QString::number shows
// by default without an exponent, so the range message in checkField prints it as 999999.
constexpr double kBig = 999999;
constexpr const char* kArrowSizeNames[3] = {" 小", " 中", " 大"};

QString Num1(double v) {
    return Q(document::Format_Num1(v));
}

// The button value of a shape as shown: in the elevation mode the two H-sections exchange.
int Shown(int keijyo, bool elevation) {
    // The exchange is its own inverse, so the same function serves both directions: in the
    // elevation mode a stored 2 presses button 3, and shapeValue turns button 3 back into 2. Every
    // other value passes unchanged.
    if (elevation && keijyo == 2) return 3;
    if (elevation && keijyo == 3) return 2;
    return keijyo;
}

}  // namespace

// The steps have an order: widgets and connections, then filling, then the snapshot of the field
// texts, then loaded_. A new control should be filled before the snapshot and its handler should
// test loaded_ if its signal also fires on changes made by code.
LineDialog::LineDialog(properties::LineDialog& values, const properties::DialogContext& c,
                       ColourPalette& palette, QWidget* owner, platform::Ui* ui)
    : QDialog(owner),
      values_(values),
      colours_(values.Colours),
      context_(c),
      palette_(palette),
      ui_(ui),
      elevation_(c.elevationMode) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("dlgLevel_Line");
    setWindowTitle(QString::fromUtf8(elevation_ ? "線分　形状・サイズ・色/水平位置設定"
                                                : "線分　形状・サイズ・色/3D レベルの設定"));
    const bool selected = values.Identity.ComboSetSw != 0;
    // Limits the characters only, not the form or the range of the number. It serves the beam
    // fields and the arrow size; the range of the arrow size is kept by arrowSizeLeft.
    auto* numbers = new QRegularExpressionValidator(QRegularExpression("[-0-9.]*"), this);
    auto* guard = new FieldFocusGuard(this);
    // Makes a number field that is checked when left. An empty field is not checked, because empty
    // stands for "leave the value alone", both for mixed values and for fields the user cleared.
    auto field = [&](const char* name) {
        QLineEdit* e = MakeNumberField(name, guard);
        OnLeave(e, this, [this, e] {
            if (loaded_ && !e->text().trimmed().isEmpty()) checkField(e);
        });
        e->installEventFilter(this);  // Enter is the form's, not the field's
        return e;
    };

    QWidget* nameRow = MakeNameRow(name_, selected);
    QGroupBox* layerFrame = MakeLayerFrame(layer_, elevation_);

    // Tab 0: shape and sizes.
    auto* shapePage = new QWidget;
    auto* shapeRow = new QHBoxLayout;
    auto* shapeGroup = new QButtonGroup(this);
    struct ShapeButton {
        int value;
        const char* tip;
        const char* glyph;
    } buttons[] = {{1, "円筒状", "○"},
                   {0, "ボックス形状", "□"},
                   {2, "H形状", "H"},
                   {3, "H形状", "工"},
                   {4, "梁配筋形状", "梁"}};
    for (const ShapeButton& b : buttons) {
        auto* t = new QToolButton;
        const SectionShape icons[5] = {SectionShape::Box, SectionShape::Circle,
                                       SectionShape::HSection, SectionShape::HSectionTurned,
                                       SectionShape::None};
        // The button value is the index into icons. The beam button, value 4, has no icon and
        // keeps its glyph.
        if (b.value < 4) {
            t->setIcon(SectionIcon(icons[b.value]));
            t->setIconSize(QSize(28, 28));
        }
        t->setObjectName(QString("OptionKeijyo_%1").arg(b.value));
        t->setCheckable(true);
        t->setText(QString::fromUtf8(b.glyph));
        t->setToolTip(QString::fromUtf8(b.tip));
        shapeGroup->addButton(t);
        // clicked comes from the user only, not from setChecked, so the filling further down has
        // to call chooseShape itself after pressing a button.
        connect(t, &QToolButton::clicked, this, [this, v = b.value] {
            chooseShape(v);
            if (loaded_) values_.Keijyo.Sw = 0;
        });
        shapes_[b.value] = t;
        shapeRow->addWidget(t);
    }
    // The second H button is offered for selected objects only; for the input defaults the filling
    // below maps it to button 2.
    shapes_[3]->setVisible(selected);
    shapes_[4]->setVisible(false);  // only a line that has the beam shape shows it
    shapeRow->addStretch();
    width_ = field("TextWidth");
    thick_ = field("TextThick");
    tf_ = field("TextTf");
    tw_ = field("TextTw");
    auto* sizeGrid = new QGridLayout;
    QLineEdit* sizes[4] = {width_, thick_, tf_, tw_};
    const char* firstLabels[4] = {"幅(mm)", "Ｄ(mm)", "Tf(mm)", "Tw(mm)"};
    for (int k = 0; k < 4; ++k) {
        sizeLabel_[k] = new QLabel(QString::fromUtf8(firstLabels[k]));
        sizeGrid->addWidget(sizeLabel_[k], k, 0);
        sizeGrid->addWidget(sizes[k], k, 1);
        // Only the first size is on view until chooseShape runs. With mixed shapes no button is
        // pressed and the dialog opens in this state, with the neutral caption for width.
        if (k > 0) {
            sizeLabel_[k]->hide();
            sizes[k]->hide();
        }
    }
    sizes_ = new QWidget;
    auto* sizeAndPicture = new QHBoxLayout(sizes_);
    sizeAndPicture->setContentsMargins(0, 0, 0, 0);
    sizeAndPicture->addLayout(sizeGrid);
    picture_ = new SectionPicture;
    picture_->hide();
    sizeAndPicture->addWidget(picture_);

    // The beam reinforcement panel (the beam shape only).
    beamPanel_ = new QGroupBox(QString::fromUtf8("梁配筋"));
    beamPanel_->setObjectName("FrameHaikin");
    beamSection_ = new QComboBox;
    beamSection_->setObjectName("ComboDanmen");
    auto* listButton = new QPushButton(QString::fromUtf8("ﾘｽﾄ登録"));
    listButton->setObjectName("CommandDanmenList");
    connect(listButton, &QPushButton::clicked, this, [this] { editBeamSections(); });
    beamHint_ = new QLabel(QString::fromUtf8("※梁配筋断面ﾘｽﾄを登録して下さい。↑"));
    beamHint_->setObjectName("LabelDanmenHint");
    beamHint_->setStyleSheet("color: red;");
    beamLO_ = new QComboBox;
    beamLO_->setObjectName("ComboLO");
    // The item data, 4 or 3, is the value that accept stores; the position in the list is only
    // used to show it.
    beamLO_->addItem(QString::fromUtf8("通常:4"), 4);
    beamLO_->addItem(QString::fromUtf8("片持:3"), 3);
    auto* beamGrid = new QGridLayout(beamPanel_);
    beamGrid->addWidget(new QLabel(QString::fromUtf8("断面:")), 0, 0);
    beamGrid->addWidget(beamSection_, 0, 1, 1, 3);
    beamGrid->addWidget(listButton, 0, 4);
    beamGrid->addWidget(beamHint_, 1, 0, 1, 5);
    beamGrid->addWidget(new QLabel("LO"), 2, 0);
    beamGrid->addWidget(beamLO_, 2, 1);
    for (int k = 0; k < 4; ++k) {
        beamL_[k] = new QLineEdit;
        beamL_[k]->setObjectName(QString("TextSTeiL_%1").arg(k + 1));
        beamV_[k] = new QLineEdit;
        beamV_[k]->setObjectName(QString("TextETeiL_%1").arg(k + 1));
        // These fields are not made by the field helper, so they have no range check on leaving,
        // but they need the event filter so that Enter reaches enterPressed.
        for (QLineEdit* e : {beamL_[k], beamV_[k]}) {
            e->setValidator(numbers);
            e->installEventFilter(this);
        }
        beamT_[k] = new QComboBox;
        beamT_[k]->setObjectName(QString("ComboAnkerType_%1").arg(k + 1));
        for (const char* t : {"延長", "上曲げ", "下曲げ"}) beamT_[k]->addItem(QString::fromUtf8(t));
        beamGrid->addWidget(new QLabel(QString("L%1").arg(k + 1)), 3 + k, 0);
        beamGrid->addWidget(beamL_[k], 3 + k, 1);
        beamGrid->addWidget(new QLabel(QString("V%1").arg(k + 1)), 3 + k, 2);
        beamGrid->addWidget(beamV_[k], 3 + k, 3);
        beamGrid->addWidget(new QLabel(QString("T%1").arg(k + 1)), 3 + k, 4);
        beamGrid->addWidget(beamT_[k], 3 + k, 5);
    }
    beamPanel_->hide();

    auto* shapeLayout = new QVBoxLayout(shapePage);
    shapeLayout->addLayout(shapeRow);
    shapeLayout->addWidget(sizes_);
    shapeLayout->addWidget(beamPanel_);
    shapeLayout->addStretch();

    // Tab 1: levels of both points and their end cuts.
    auto* levelPage = new QWidget;
    auto* levelLayout = new QVBoxLayout(levelPage);
    levelPicture_ = new CanvasPicture("PictureLevel");
    levelLayout->addWidget(levelPicture_);
    const char* cuts[3] = {"垂直", "水平", "部材に直角"};
    auto* cutFrame = new QGroupBox(QString::fromUtf8("小口形状(斜材時)"));
    auto* cutGrid = new QGridLayout(cutFrame);
    for (int k = 0; k < 2; ++k) {
        levelFrame_[k] = new QGroupBox;
        level_[k] = new QComboBox;
        level_[k]->setObjectName(QString("ComboKai_%1").arg(k + 1));
        offset_[k] = field(k == 0 ? "TextLvl_1" : "TextLvl_2");
        AddLevelRow(new QHBoxLayout(levelFrame_[k]), level_[k], offset_[k], elevation_);
        connect(level_[k], &QComboBox::activated, this, [this, k] {
            if (loaded_) (k == 0 ? values_.Level1 : values_.Level2).Kai.Sw = 0;
        });
        levelLayout->addWidget(levelFrame_[k]);
        // The button ids 0 to 2 are the stored cut values, so filling and accept use them without
        // a table.
        koguchi_[k] = new QButtonGroup(this);
        cutGrid->addWidget(new QLabel(k == 0 ? "P1" : "P2"), k, 0);
        for (int i = 0; i < 3; ++i) {
            auto* r = new QRadioButton(QString::fromUtf8(cuts[i]));
            r->setObjectName(QString("OptionKoguchi%1_%2").arg(k + 1).arg(i));
            koguchi_[k]->addButton(r, i);
            cutGrid->addWidget(r, k, i + 1);
        }
        // idClicked is sent for clicks only, never for the setChecked of the filling, which is why
        // this handler does without a test of loaded_.
        connect(koguchi_[k], &QButtonGroup::idClicked, this,
                [this, k] { (k == 0 ? values_.Koguchi1 : values_.Koguchi2).Sw = 0; });
    }
    // The level list button: plan mode only (the elevation mode sets no levels here).
    levelListButton_ = MakeLevelListButton();
    levelListButton_->setVisible(!elevation_);
    levelLayout->addWidget(levelListButton_, 0, Qt::AlignLeft);
    cutFrame->setVisible(!elevation_);
    levelLayout->addWidget(cutFrame);
    levelLayout->addStretch();

    // Tab 2: colours, arrows, dimension, font and length.
    auto* colourPage = new QWidget;
    const ColourFrame fill = MakeFillFrame(), line = MakeLineFrame();
    colours_.attach(this, palette_, fill, line, {0, 1, 1}, [] { return true; });

    arrowFrame_ = new QGroupBox(QString::fromUtf8("矢印"));
    arrows_ = new QButtonGroup(this);
    auto* arrowRow = new QHBoxLayout;
    const char* arrowNames[4] = {"なし", "始点", "終点", "両端"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(arrowNames[i]));
        r->setObjectName(QString("OptionYa_%1").arg(i));
        arrows_->addButton(r, i);
        arrowRow->addWidget(r);
    }
    connect(arrows_, &QButtonGroup::idClicked, this, [this](int id) {
        chooseArrow(id);
        if (loaded_) values_.YaSyu.Sw = 0;
    });
    arrowSizeFrame_ = new QGroupBox(QString::fromUtf8("サイズ"));
    arrowSizes_ = new QButtonGroup(this);
    auto* sizeRow = new QHBoxLayout(arrowSizeFrame_);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kArrowSizeNames[i]));
        r->setObjectName(QString("OptionYaSize_%1").arg(i));
        arrowSizes_->addButton(r, i);
        sizeRow->addWidget(r);
    }
    arrowSize_ = new QLineEdit;
    arrowSize_->setObjectName("TextYaSize");
    arrowSize_->setValidator(numbers);
    sizeRow->addWidget(arrowSize_);
    sizeRow->addWidget(new QLabel("mm"));
    // A preset button only writes its size into the text field. accept reads the size from the
    // text alone, so the buttons and the field cannot disagree about what is stored.
    connect(arrowSizes_, &QButtonGroup::idClicked, this, [this](int id) {
        arrowSize_->setText(FormatNum1(plan::input::kYaSizeList[id]));
        if (loaded_) values_.YaSize.Sw = 0;
    });
    connect(arrowSize_, &QLineEdit::textEdited, this, [this] {
        if (loaded_) values_.YaSize.Sw = 0;
    });
    OnLeave(arrowSize_, this, [this] { arrowSizeLeft(); });
    auto* arrowBox = new QVBoxLayout(arrowFrame_);
    arrowBox->addLayout(arrowRow);
    arrowBox->addWidget(arrowSizeFrame_);

    sunpou_ = new QCheckBox(QString::fromUtf8("寸法表示"));
    sunpou_->setObjectName("CheckSunpou");
    // The third state exists only to show a mixed value. The first click moves the box from partly
    // checked to checked, and dropping tristate then stops the user from cycling back to the
    // undecided state.
    connect(sunpou_, &QCheckBox::clicked, this, [this] {
        sunpou_->setTristate(false);
        if (loaded_) values_.Sunpou.Sw = 0;
    });
    auto* fontFrame = new QGroupBox(QString::fromUtf8("寸法フォント"));
    auto* fontGrid = new QGridLayout(fontFrame);
    for (int k = 0; k < 4; ++k) {
        fontLabel_[k] = new QLabel;
        fontLabel_[k]->setObjectName(QString("LabelFont_%1").arg(k));
        fontGrid->addWidget(fontLabel_[k], k / 2, k % 2);
    }
    auto* fontButton = new QPushButton(QString::fromUtf8("ﾌｫﾝﾄ..."));
    fontButton->setObjectName("CommandFont");
    fontGrid->addWidget(fontButton, 2, 0);
    connect(fontButton, &QPushButton::clicked, this, [this] {
        // Mixed parts are left at the defaults of FontValues, so the picker does not present one
        // object's font as that of all. On OK all four parts are handed back together, and they go
        // into values_ at once, not in accept.
        FontValues f;
        if (!values_.FontName.mixed()) f.Font_Name = values_.FontName.Value;
        if (!values_.FontSize.mixed()) f.Font_Size = values_.FontSize.Value;
        if (!values_.FontBold.mixed()) f.Font_Bold = values_.FontBold.Value;
        if (!values_.FontItalic.mixed()) f.Font_Italic = values_.FontItalic.Value;
        FontDialog dialog(f, this);
        PlaceWindow(dialog, Placement::besideCursor());
        if (dialog.exec() == QDialog::Accepted) setDimensionFont(f);
    });
    nagasa_ = field("TextNagasa");
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(QString::fromUtf8("長さ(mm)")));
    lengthRow->addWidget(nagasa_);
    auto* colourLayout = new QVBoxLayout(colourPage);
    colourLayout->addWidget(fill.frame);
    colourLayout->addWidget(line.frame);
    colourLayout->addWidget(arrowFrame_);
    colourLayout->addWidget(sunpou_);
    colourLayout->addWidget(fontFrame);
    colourLayout->addLayout(lengthRow);

    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    tabs_->addTab(shapePage, QString::fromUtf8("形状・サイズ"));
    tabs_->addTab(levelPage,
                  QString::fromUtf8(elevation_ ? "立面ラインからの水平位置" : "3D レベル"));
    tabs_->addTab(colourPage, QString::fromUtf8("色・矢印・寸法"));
    // Works out anew on each tab change whether the arrow frame can be used, since the shape is
    // chosen on another tab.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { enableArrows(); });

    // Enter anywhere, a focused button included, checks the boxes of the tab and confirms.
    FormSeesEnterFirst(this);
    QHBoxLayout* okRow = MakeOkCancelRow(this, true, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameRow);
    layout->addWidget(layerFrame);
    layout->addWidget(tabs_);
    layout->addLayout(okRow);

    // Filling: no switch changes.
    if (context_.doc) {
        const document::ListItems levels = document::Set_LevelCombo(context_.page());
        // The layer box lists the same levels as the two point boxes; it is read and filled with a
        // value only in the elevation mode.
        for (QComboBox* box : {level_[0], level_[1], layer_}) FillCombo(box, levels);
        if (selected) FillNameList(name_, *context_.doc, values.Identity.Name);
    }
    if (!values.Keijyo.mixed()) {
        int k = Shown(values.Keijyo.Value, elevation_);
        // Button 3 is hidden for the input defaults, so an H-section that would press it presses
        // button 2 instead, and OK stores the value button 2 stands for. In the plan mode a
        // default of 3 therefore comes back as 2.
        if (k == 3 && !selected) k = 2;
        if (k == 4 && !selected) k = -1;  // the input defaults offer no beam shape
        if (k >= 0 && k <= 4) {
            shapes_[k]->setChecked(true);
            // Runs while the size fields are still empty, so for every shape but the circle and
            // the beam it puts the default depth into thick_. The lines below must come later to
            // overwrite it with the real value. If Thick is mixed, the default stays on view but
            // is not stored unless checkField has cleared the mark.
            chooseShape(k);
        }
    }
    for (int k = 0; k < 2; ++k) {
        const properties::LevelValue& lv = k == 0 ? values.Level1 : values.Level2;
        if (!elevation_ && !lv.Kai.mixed())
            level_[k]->setCurrentIndex(level_[k]->findData(lv.Kai.Value));
        if (!lv.Lvl.mixed()) offset_[k]->setText(Num1(lv.Lvl.Value));
        const properties::DialogValue<int16_t>& cut = k == 0 ? values.Koguchi1 : values.Koguchi2;
        if (!cut.mixed() && cut.Value >= 0 && cut.Value <= 2)
            koguchi_[k]->button(cut.Value)->setChecked(true);
    }
    if (!values.Width.mixed()) width_->setText(Num1(values.Width.Value));
    // Shown without its sign, and accept drops the sign too: a stored -250 appears as 250 and is
    // written back as 250.
    if (!values.Thick.mixed()) thick_->setText(Num1(std::fabs(values.Thick.Value)));
    if (!values.SizeTf.mixed()) tf_->setText(Num1(values.SizeTf.Value));
    if (!values.SizeTw.mixed()) tw_->setText(Num1(values.SizeTw.Value));
    if (!values.YaSyu.mixed()) {
        // A value outside 0 to 3 has no button, so it is shown as 0, no arrow.
        const int ya = values.YaSyu.Value >= 0 && values.YaSyu.Value <= 3 ? values.YaSyu.Value : 0;
        arrows_->button(ya)->setChecked(true);
        chooseArrow(ya);
    }
    if (!values.YaSize.mixed()) {
        arrowSize_->setText(QString::number(values.YaSize.Value));
        // Presses the preset equal to the stored size. When none is equal, no button is down and
        // the text alone shows the size.
        for (int i = 0; i < 3; ++i)
            if (plan::input::kYaSizeList[i] == values.YaSize.Value)
                arrowSizes_->button(i)->setChecked(true);
    }
    if (values.Sunpou.mixed()) {
        sunpou_->setTristate(true);
        sunpou_->setCheckState(Qt::PartiallyChecked);
    } else {
        sunpou_->setChecked(values.Sunpou.Value != 0);
    }
    colours_.show();
    showFont();
    if (!values.Nagasa.mixed()) nagasa_->setText(Num1(values.Nagasa.Value));
    if (elevation_ && !values.Levellayer.mixed())
        layer_->setCurrentIndex(layer_->findData(values.Levellayer.Value));
    // Taken after every setText above. "remembered" is the text handed to RefuseEntry when an
    // entry is refused; "filled" is what accept compares with to find the fields the user changed.
    // Setting it earlier would make the filling look like an edit.
    for (QLineEdit* f : {offset_[0], offset_[1], width_, thick_, tf_, tw_, nagasa_}) {
        f->setProperty("remembered", f->text());
        f->setProperty("filled", f->text());
    }
    connect(name_, &QComboBox::editTextChanged, this, [this] {
        if (loaded_) values_.Identity.Name.Sw = 0;
    });
    // Brings an out-of-range tab number to the nearest of the three tabs.
    tabs_->setCurrentIndex(std::clamp<int>(values.Tab, 0, 2));
    if (values.GridLayout) {
        // The object property grid edits shape, size, colours and dimension only.
        setWindowTitle(QString::fromUtf8("線分　形状・サイズの設定"));
        tabs_->setTabVisible(1, false);
    }
    enableArrows();
    // From here on the handlers treat changes as the user's. Set earlier, the filling could clear
    // Sw marks and mixed values would then be overwritten on OK.
    loaded_ = true;
}

void LineDialog::setLevelList(LevelListEditor* editor) {
    ConnectLevelListButton(levelListButton_, context_, {level_[0], level_[1]}, editor);
}

// The list arrives after the constructor, which may already have chosen the beam shape and filled
// the panel without one, so the panel is filled again. Only the pointer is kept: the list belongs
// to the caller, must outlive the dialog and is the one editBeamSections changes.
void LineDialog::setBeamSections(properties::HaikinHariDanmenList* list) {
    beams_ = list;
    if (shape_ == 4) fillBeamPanel();
}

// Fills the whole panel from the section list and from beam, replacing what the controls held.
// With no list or an empty one, the inputs are disabled and the red hint asks the user to register
// sections.
void LineDialog::fillBeamPanel() {
    beamSection_->clear();
    const bool any = beams_ && !beams_->Entries.empty();
    if (beams_) {
        // Entries are numbered from 1 in list order, and that number is the item data. The text is
        // made of the name and the first section's sizes, such as "G1(300×600)".
        int16_t no = 1;
        for (const properties::Haikin_HariDanmen& e : beams_->Entries)
            beamSection_->addItem(Q(e.HariName) + "(" + QString::number(e.Danmen[0].B, 'g', 7) +
                                      QString::fromUtf8("×") +
                                      QString::number(e.Danmen[0].D, 'g', 7) + ")",
                                  no++);
    }
    beamSection_->setCurrentIndex(-1);
    // An index of 0 is shown as the first entry. A number beyond the list is not found, findData
    // gives -1 and nothing is chosen.
    if (any && !beam.DanmenIndex.mixed())
        beamSection_->setCurrentIndex(
            beamSection_->findData(beam.DanmenIndex.Value == 0 ? 1 : beam.DanmenIndex.Value));
    for (int k = 0; k < 4; ++k) {
        const auto& l = beam.STeiL[std::size_t(k)];
        const auto& v = beam.ETeiL[std::size_t(k)];
        const auto& t = beam.AnkerType[std::size_t(k)];
        beamL_[k]->setText(l.mixed() ? QString() : FormatNum1(l.Value));
        beamV_[k]->setText(v.mixed() ? QString() : FormatNum1(v.Value));
        // The type is kept as a float but stands for the position in the box, so it is rounded to
        // a whole index; -1 shows no choice for a mixed value.
        beamT_[k]->setCurrentIndex(t.mixed() ? -1 : static_cast<int>(std::lround(t.Value)));
    }
    if (!beam.DanmenLO.mixed()) beamLO_->setCurrentIndex(beam.DanmenLO.Value == 3 ? 1 : 0);
    for (QWidget* w : std::initializer_list<QWidget*>{beamSection_, beamLO_}) w->setEnabled(any);
    for (int k = 0; k < 4; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{beamL_[k], beamV_[k], beamT_[k]})
            w->setEnabled(any);
    beamHint_->setVisible(!any);
}

void LineDialog::editBeamSections() {
    // The button does nothing until setBeamSections has supplied a list. After OK the panel is
    // filled again because names, sizes and the number of entries may have changed.
    if (!beams_) return;
    BeamSectionListDialog list(*beams_, this, ui_);
    if (list.exec() == QDialog::Accepted) fillBeamPanel();
}

// Gives the pressed button as a stored shape value, undoing the elevation mode's exchange, or -1
// when no shape has been chosen.
int LineDialog::shapeValue() const {
    return shape_ < 0 ? -1 : Shown(shape_, elevation_);
}

// Puts the dialog into the state of one shape button, numbered as shown and not as stored. It is
// called both by the filling and by clicks, so it leaves the Sw marks to its callers.
void LineDialog::chooseShape(int button) {
    shape_ = button;
    if (button == 4) {
        // The beam panel stands in for the sizes.
        sizes_->hide();
        fillBeamPanel();
        beamPanel_->show();
        enableArrows();
        return;
    }
    beamPanel_->hide();
    sizes_->show();
    const SectionShape pictures[4] = {SectionShape::Box, SectionShape::Circle,
                                      SectionShape::HSection, SectionShape::HSectionTurned};
    picture_->showShape(button >= 0 && button <= 3 ? pictures[button] : SectionShape::None,
                        elevation_);
    // The drawing gets its own copies of the two flags, so it does not depend on locals of this
    // call when it is run later.
    levelPicture_->setDrawing([circle = button == 1, elevation = elevation_](platform::Canvas& c) {
        DrawLevelPicture(c, circle, elevation);
    });
    const bool circle = button == 1;
    const char* captions[2][2] = {{"P1-Lv1(上端合わせ)", "P2-Lv2(上端合わせ)"},
                                  {"P1-Lv1(芯合わせ)", "P2-Lv2(芯合わせ)"}};
    const char* elevationCaptions[2][2] = {{"P1-(+側面合わせ)", "P2-(+側面合わせ)"},
                                           {"P1-(芯合わせ)", "P2-(芯合わせ)"}};
    // The captions tell what the level refers to: the centre for a circle, otherwise the top edge,
    // or the side face in the elevation mode.
    for (int k = 0; k < 2; ++k)
        levelFrame_[k]->setTitle(
            QString::fromUtf8((elevation_ ? elevationCaptions : captions)[circle ? 1 : 0][k]));
    QLineEdit* sizes[4] = {width_, thick_, tf_, tw_};
    // Everything but the first size is hidden first, and each shape then shows what it needs: a
    // circle nothing more, a box the depth, an H-section depth, Tf and Tw. The hidden fields keep
    // their texts, so going back to an earlier shape brings its sizes back.
    for (int k = 1; k < 4; ++k) {
        sizeLabel_[k]->hide();
        sizes[k]->hide();
    }
    if (circle) {
        sizeLabel_[0]->setText(QString::fromUtf8("Φ(mm)"));
    } else {
        const bool h = button >= 2;
        sizeLabel_[0]->setText(QString::fromUtf8("Ｂ(mm)"));
        sizeLabel_[1]->setText(QString::fromUtf8(h ? "Ｈ(mm)" : "Ｄ(mm)"));
        for (int k = 1; k < (h ? 4 : 2); ++k) {
            sizeLabel_[k]->show();
            sizes[k]->show();
        }
        // An empty or zero depth would give a box or H-section without height, so the default is
        // put in. A depth already entered is kept.
        const QString t = thick_->text().trimmed();
        if (t.isEmpty() || t.toDouble() == 0)
            thick_->setText(DefaultThickText(values_.DefaultThick));
        // Empty or zero plate thicknesses start at a fifteenth of the depth, cut to a whole
        // number: a depth of 200 gives 13 and one of 300 gives 20. This has to follow the default
        // for the depth, because it reads that field's text.
        if (h) {
            const QString third = QString::number(
                static_cast<long long>(std::trunc(std::fabs(thick_->text().toDouble()) / 15)));
            for (QLineEdit* f : {tf_, tw_})
                if (f->text().trimmed().isEmpty() || f->text().toDouble() == 0) f->setText(third);
        }
    }
    enableArrows();
}

void LineDialog::chooseArrow(int yaSyu) {
    arrowSizeFrame_->setEnabled(yaSyu != 0);
}

void LineDialog::enableArrows() {
    // The elevation mode leaves the arrow frame as it is. In the plan mode the two H-sections have
    // no arrows; accept stores 0 for them in any case.
    if (elevation_) return;
    arrowFrame_->setEnabled(shape_ != 2 && shape_ != 3);
}

// Brings the typed size into 1 to 9999 and matches the preset buttons to it: 0.5 becomes 1. An
// empty field is left alone, so the stored size stays.
void LineDialog::arrowSizeLeft() {
    const QString t = arrowSize_->text().trimmed();
    if (t.isEmpty()) return;
    float v = static_cast<float>(t.toDouble());
    // Clamp_Value changes v itself; the lines below rely on the clamped value.
    document::Clamp_Value(v, 1, 9999);
    arrowSize_->setText(FormatNum1(v));
    // An exclusive group does not let its pressed button be released by code. Exclusivity is
    // lifted for the loop so that a size that is no preset can leave all three buttons up.
    arrowSizes_->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        arrowSizes_->button(i)->setChecked(plan::input::kYaSizeList[i] == v);
    arrowSizes_->setExclusive(true);
}

// Mixed parts show their caption with nothing after it, so a blank means that the objects differ,
// while "×" means off.
void LineDialog::showFont() {
    const auto& v = values_;
    auto yesNo = [](const properties::DialogValue<int16_t>& b) {
        return b.mixed() ? QString() : QString::fromUtf8(b.Value != 0 ? "○" : "×");
    };
    fontLabel_[0]->setText(QString::fromUtf8("ﾌｫﾝﾄ:") +
                           (v.FontName.mixed() ? QString() : Q(v.FontName.Value)));
    fontLabel_[1]->setText(QString::fromUtf8("ｻｲｽﾞ:") +
                           (v.FontSize.mixed() ? QString() : FormatNum1(v.FontSize.Value)));
    fontLabel_[2]->setText(QString::fromUtf8("太字:") + yesNo(v.FontBold));
    fontLabel_[3]->setText(QString::fromUtf8("ｲﾀﾘｯｸ:") + yesNo(v.FontItalic));
}

void LineDialog::setDimensionFont(const FontValues& f) {
    values_.FontName.set(f.Font_Name);
    values_.FontSize.set(f.Font_Size);
    values_.FontBold.set(f.Font_Bold);
    values_.FontItalic.set(f.Font_Italic);
    showFont();
}

void LineDialog::setLineColour(int32_t colour) {
    colours_.setLine(colour);
}

void LineDialog::setFill(int32_t colour, int16_t style) {
    colours_.setFill(colour, style);
}

// For the first two sizes the message takes the caption now on view, so that the same field is
// called Φ for a circle and Ｂ for a box. Any field not listed here is taken for the length.
QString LineDialog::fieldName(QLineEdit* f) const {
    if (f == offset_[0]) return QString::fromUtf8("P1ﾚﾍﾞﾙ(㎜)");
    if (f == offset_[1]) return QString::fromUtf8("P2ﾚﾍﾞﾙ(㎜)");
    if (f == width_) return sizeLabel_[0]->text();
    if (f == thick_) return sizeLabel_[1]->text();
    if (f == tf_) return "Tf(mm)";
    if (f == tw_) return "Tw(mm)";
    return QString::fromUtf8("長さ(mm)");
}

// Returns true when the field may be left: it is empty, or holds a number within its range. Levels
// and depth run from -999999 to 999999, the width from 1 to 9999 and the others from 1 to 999999.
// A width of 10000 is thus refused, and RefuseEntry receives the remembered text.
bool LineDialog::checkField(QLineEdit* f) {
    const QString text = f->text().trimmed();
    if (text.isEmpty()) return true;
    double lo = 1, hi = kBig;
    if (f == offset_[0] || f == offset_[1] || f == thick_) lo = -kBig;
    if (f == width_) hi = 9999;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < lo || v > hi) {
        const QString message = fieldName(f) + QString::fromUtf8("は、") + QString::number(lo) +
                                QString::fromUtf8("～") + QString::number(hi) +
                                QString::fromUtf8("の間の値を入力してください。");
        RefuseEntry(f, message, f->property("remembered").toString(), ui_, this);
        return false;
    }
    f->setText(FormatNum1(v));
    // Taken after the reformatting, so accept sees the field as unchanged and does not check it a
    // second time.
    f->setProperty("filled", f->text());
    // A number that passed the check counts as the user's choice, so the value stops being mixed
    // and accept will store it.
    if (f == offset_[0]) values_.Level1.Lvl.Sw = 0;
    if (f == offset_[1]) values_.Level2.Lvl.Sw = 0;
    if (f == width_) values_.Width.Sw = 0;
    if (f == thick_) values_.Thick.Sw = 0;
    if (f == tf_) values_.SizeTf.Sw = 0;
    if (f == tw_) values_.SizeTw.Sw = 0;
    if (f == nagasa_) values_.Nagasa.Sw = 0;
    return true;
}

// Enter in a number field goes to enterPressed, and returning true ends the event there. Passed
// on, it could also reach the dialog's own Enter handling and confirm twice.
bool LineDialog::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(o)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void LineDialog::keyPressEvent(QKeyEvent* e) {
    // Catches Enter from the other controls before QDialog does, which would click its default
    // button and pass over the checks of the current tab.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        enterPressed();
        return;
    }
    QDialog::keyPressEvent(e);
}

void LineDialog::enterPressed() {
    // Only the fields of the current tab are checked here, even unchanged ones. The third tab has
    // none in this list; its length field is checked by accept if it was changed.
    std::vector<QLineEdit*> fields;
    if (tabs_->currentIndex() == 1)
        fields = {offset_[0], offset_[1]};
    else if (tabs_->currentIndex() == 0)
        fields = {width_, thick_, tf_, tw_};
    for (QLineEdit* f : fields) {
        if (f->isHidden()) continue;
        if (!checkField(f)) return;  // the refused field has the keys
    }
    accept();
}

// Refusals come first: each return before the writing part leaves the dialog open with sizes,
// levels and shape not yet stored. The part below no longer refuses anything, it only clamps.
void LineDialog::accept() {
    const bool beamShape = shape_ == 4;
    if (beamShape && (!beams_ || beams_->Entries.empty())) {
        const char* message =
            "梁配筋断面リストの登録がありません。梁配筋断面形状には、設定できません。";
        if (ui_)
            ui_->message(message, S(windowTitle()), platform::MsgButtons::Ok,
                         platform::MsgIcon::None);
        else
            QMessageBox::information(this, windowTitle(), QString::fromUtf8(message));
        return;
    }
    // Fields the user changed are checked as on leaving them; a caller's value left as it
    // was is only clamped below.
    for (QLineEdit* f : {offset_[0], offset_[1], width_, thick_, tf_, tw_, nagasa_}) {
        // isHidden is true only for a field hidden itself, not for one on a tab in the background,
        // so changes on the other tabs are checked too. The sizes that the chosen shape does not
        // use are passed over.
        if (f->isHidden() || f->text() == f->property("filled").toString()) continue;
        if (!checkField(f)) return;  // the refused field has the keys
    }
    // OK by keyboard may come while the arrow size still has the focus, so its clamping is done
    // here once more.
    arrowSizeLeft();
    // Moves a field's number into a value: empty text leaves the value as it was, and anything
    // outside the limits is pulled to the nearer one. With absolute set, "-50" gives 50 before the
    // limits apply.
    auto number = [](QLineEdit* f, double lo, double hi, bool absolute, float& out) {
        const QString t = f->text().trimmed();
        if (t.isEmpty()) return;
        double v = t.toDouble();
        if (absolute) v = std::fabs(v);
        float f32 = static_cast<float>(v);
        out = document::Clamp_Value(f32, static_cast<float>(lo), static_cast<float>(hi));
    };
    auto& v = values_;
    const int keijyo = shapeValue();
    // Written before the arrows, whose rule reads the new shape back from Keijyo.
    if (!v.Keijyo.mixed() && keijyo >= 0) v.Keijyo.Value = static_cast<int16_t>(keijyo);
    for (int k = 0; k < 2; ++k) {
        properties::LevelValue& lv = k == 0 ? v.Level1 : v.Level2;
        if (!elevation_) ReadLevelList(level_[k], lv.Kai);
        if (!lv.Lvl.mixed()) number(offset_[k], -kBig, kBig, false, lv.Lvl.Value);
        properties::DialogValue<int16_t>& cut = k == 0 ? v.Koguchi1 : v.Koguchi2;
        if (!cut.mixed() && koguchi_[k]->checkedId() >= 0)
            cut.Value = static_cast<int16_t>(koguchi_[k]->checkedId());
    }
    if (!beamShape) {
        // Wider than the 9999 that checkField allows for typed widths: a caller's 20000 that the
        // user left alone passes, while a typed 20000 is refused above.
        if (!v.Width.mixed()) number(width_, 1, 99999, true, v.Width.Value);
        // The sign is dropped before clamping, so the negative lower limit has no effect here and
        // 0 remains possible.
        if (!v.Thick.mixed()) number(thick_, -kBig, kBig, true, v.Thick.Value);
        if (!v.SizeTf.mixed()) number(tf_, -kBig, kBig, true, v.SizeTf.Value);
        if (!v.SizeTw.mixed()) number(tw_, -kBig, kBig, true, v.SizeTw.Value);
    }
    const int16_t shapeNow = v.Keijyo.Value;
    if (!v.YaSyu.mixed()) {
        const int ya = arrows_->checkedId();
        // Only the shapes 0 and 1 carry arrows. For an H-section or a beam 0 is stored, whichever
        // arrow button is down.
        v.YaSyu.Value = static_cast<int16_t>(shapeNow <= 1 && ya >= 0 ? ya : 0);
    }
    // Without an arrow the stored size is kept rather than replaced. The cast cuts off any
    // fraction, and the limit of 9999 fits int16_t.
    if (!v.YaSize.mixed() && v.YaSyu.Value != 0 && !arrowSize_->text().trimmed().isEmpty()) {
        float size = static_cast<float>(arrowSize_->text().toDouble());
        v.YaSize.Value = static_cast<int16_t>(document::Clamp_Value(size, 1, 9999));
    }
    // A box still partly checked means the user never decided, so the value is not written.
    if (!v.Sunpou.mixed() && sunpou_->checkState() != Qt::PartiallyChecked)
        v.Sunpou.Value = sunpou_->isChecked() ? 1 : 0;
    if (!v.Nagasa.mixed()) number(nagasa_, 1, kBig, false, v.Nagasa.Value);
    // Names, beam data and the layer belong to selected objects; for the input defaults none of
    // them is written.
    if (v.Identity.ComboSetSw != 0) {
        if (!v.Identity.Name.mixed()) v.Identity.Name.Value = S(name_->currentText());
        if (beamShape) {
            // Turns the row back into the number counted from 1 that fillBeamPanel gave it: the
            // third row stores 3.
            if (!beam.DanmenIndex.mixed())
                beam.DanmenIndex.Value = static_cast<int16_t>(beamSection_->currentIndex() + 1);
            for (std::size_t k = 0; k < 4; ++k) {
                if (!beam.STeiL[k].mixed())
                    beam.STeiL[k].Value =
                        static_cast<float>(beamL_[k]->text().trimmed().toDouble());
                if (!beam.ETeiL[k].mixed())
                    beam.ETeiL[k].Value =
                        static_cast<float>(beamV_[k]->text().trimmed().toDouble());
                if (!beam.AnkerType[k].mixed() && beamT_[k]->currentIndex() >= 0)
                    beam.AnkerType[k].Value = static_cast<float>(beamT_[k]->currentIndex());
            }
            // The item data is stored, not the row. With nothing chosen the index is -1, and max
            // makes it the first entry, which stores 4.
            if (!beam.DanmenLO.mixed() && beamLO_->isEnabled())
                beam.DanmenLO.Value = static_cast<int16_t>(
                    beamLO_->itemData(std::max(0, beamLO_->currentIndex())).toInt());
        }
        if (elevation_) ReadLayerList(layer_, v.Levellayer);
    }
    QDialog::accept();
}

}  // namespace plenova::dialogs
