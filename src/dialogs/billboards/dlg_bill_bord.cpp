/*
 * Lets the user edit the values of billboards held in a BillBordValues. The constructor builds the
 * tabs, wires them and loads the values; loaded_ becomes true last, so that changes made while
 * loading do not count as edits. Most values have a switch that is -1 while the value is
 * undetermined: an edit sets it to 0, and accept() stores box values whose switch is not -1.
 * Picture number, fill and line go into v_ as soon as they are chosen, so after a cancel the
 * caller has to go by v_.Ok.
 */
#include "dialogs/billboards/dlg_bill_bord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/select_on_focus.h"
#include "document/levels.h"
#include "document/object_names.h"
#include "draw/pictures.h"
#include "platform/qt/qt_image_codec.h"

namespace plenova::dialogs {

namespace {

constexpr int kPreviewSize = 160;

QString Swatch(int32_t colour) {
    const QColor c = ToQColor(colour);
    return QString("background:%1; border:1px solid black;").arg(c.name());
}

}  // namespace

Dlg_BillBord::Dlg_BillBord(billboards::BillBordValues& values, document::Document& doc,
                           ColourPalette& palette, platform::ImageCodec& codec, platform::Ui* ui,
                           Ports& ports, QWidget* owner)
    : QDialog(owner),
      v_(values),
      doc_(doc),
      palette_(palette),
      codec_(codec),
      ui_(ui),
      ports_(ports) {
    setObjectName("Dlg_BillBord");
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QString::fromUtf8(billboards::kBillBordCaption));
    auto* top = new QVBoxLayout(this);
    auto* nameFrame = new QHBoxLayout;
    nameFrame->addWidget(new QLabel(QString::fromUtf8("名前:")));
    name_ = new QComboBox;
    name_->setObjectName("ComboName_0");
    name_->setEditable(true);
    nameFrame->addWidget(name_, 1);
    top->addLayout(nameFrame);

    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    tabs_->setObjectName("SSTab1");
    top->addWidget(tabs_);

    // "画像"
    auto* pictureTab = new QWidget;
    auto* pictureGrid = new QGridLayout(pictureTab);
    auto* pictureFrame = new QGroupBox(QString::fromUtf8("ビルボード画像"));
    auto* pf = new QVBoxLayout(pictureFrame);
    auto* choose = new QPushButton(QString::fromUtf8("画像選択"));
    choose->setObjectName("Push_GazouListSelect");
    preview_ = new QLabel;
    preview_->setObjectName("Pic");
    preview_->setFixedSize(kPreviewSize, kPreviewSize);
    preview_->setAlignment(Qt::AlignCenter);
    // A QLabel has no click signal, so the eyedropper's presses on the preview are caught in
    // eventFilter().
    preview_->installEventFilter(this);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(QString::fromUtf8("画像ｻｲｽﾞ(wxh):")));
    sizeText_ = new QLabel;
    sizeText_->setObjectName("Label2_7");
    sizeRow->addWidget(sizeText_, 1);
    pf->addWidget(choose);
    pf->addWidget(preview_);
    pf->addLayout(sizeRow);
    pictureGrid->addWidget(pictureFrame, 0, 0, 3, 1);

    auto* sizeFrame = new QGroupBox(QString::fromUtf8("サイズ"));
    auto* sf = new QGridLayout(sizeFrame);
    height_ = new QLineEdit;
    height_->setObjectName("Text1_1");
    width_ = new QLineEdit;
    width_->setObjectName("Text1_0");
    lock_ = new QCheckBox(QString::fromUtf8("画像の縦/横比に合わせる"));
    lock_->setObjectName("Check2");
    sf->addWidget(new QLabel(QString::fromUtf8("高さ:")), 0, 0);
    sf->addWidget(height_, 0, 1);
    sf->addWidget(new QLabel("(mm)"), 0, 2);
    sf->addWidget(new QLabel(QString::fromUtf8("幅:")), 1, 0);
    sf->addWidget(width_, 1, 1);
    sf->addWidget(new QLabel("(mm)"), 1, 2);
    sf->addWidget(lock_, 2, 0, 1, 3);
    pictureGrid->addWidget(sizeFrame, 0, 1);

    auto* colourFrame = new QGroupBox(QString::fromUtf8("透過にする色"));
    auto* cf = new QHBoxLayout(colourFrame);
    swatch_ = new QLabel;
    swatch_->setObjectName("LabelColor");
    swatch_->setFixedSize(40, 20);
    eyedropper_ = new QPushButton(QString::fromUtf8("ｽﾎﾟｲﾄ"));
    eyedropper_->setObjectName("Check1");
    eyedropper_->setCheckable(true);
    eyedropper_->setToolTip(
        QString::fromUtf8("スポイトで画像上の透過にしたい色の所をクリックします。"));
    auto* other = new QPushButton(QString::fromUtf8("他の色"));
    other->setObjectName("Command2");
    other->setToolTip(
        QString::fromUtf8("透過にする色を設定しない場合、画像上にない他の色を設定します。"));
    cf->addWidget(swatch_);
    cf->addWidget(eyedropper_);
    cf->addWidget(other);
    pictureGrid->addWidget(colourFrame, 1, 1);

    auto* styleFrame = new QGroupBox(QString::fromUtf8("3D表示スタイル"));
    facing_ = new QCheckBox(QString::fromUtf8("常に正面を向く。"));
    facing_->setObjectName("Check3");
    (new QVBoxLayout(styleFrame))->addWidget(facing_);
    pictureGrid->addWidget(styleFrame, 2, 1);
    tabs_->addTab(pictureTab, QString::fromUtf8("画像"));

    // "3D レベル"
    auto* levelTab = new QWidget;
    auto* lt = new QVBoxLayout(levelTab);
    auto* levelFrame = new QGroupBox(QString::fromUtf8("設置レベル"));
    auto* lf = new QHBoxLayout(levelFrame);
    level_ = new QComboBox;
    level_->setObjectName("Combo1");
    offset_ = new QLineEdit;
    offset_->setObjectName("Text1_2");
    auto* levelList = new QPushButton(QString::fromUtf8("レベルリスト登録..."));
    levelList->setObjectName("PushLevelList");
    levelList->setEnabled(ports_.offersLevelList());
    lf->addWidget(level_, 1);
    lf->addWidget(new QLabel("+"));
    lf->addWidget(offset_);
    lf->addWidget(new QLabel("(mm)"));
    lt->addWidget(levelFrame);
    lt->addWidget(levelList);
    lt->addStretch();
    tabs_->addTab(levelTab, QString::fromUtf8("3D レベル"));

    // "2D表示色"
    auto* colourTab = new QWidget;
    auto* ct = new QVBoxLayout(colourTab);
    auto* fillFrame = new QGroupBox(QString::fromUtf8("塗りつぶし"));
    auto* ff = new QHBoxLayout(fillFrame);
    fillSample_ = new ColourSample;
    fillSample_->setObjectName("Picture1_0");
    auto* fillButton = new QPushButton("...");
    fillButton->setObjectName("Push_0");
    ff->addWidget(fillSample_, 1);
    ff->addWidget(fillButton);
    auto* lineFrame = new QGroupBox(QString::fromUtf8("線"));
    auto* lnf = new QHBoxLayout(lineFrame);
    lineSample_ = new ColourSample;
    lineSample_->setObjectName("Picture1_1");
    auto* lineButton = new QPushButton("...");
    lineButton->setObjectName("Push_1");
    lnf->addWidget(lineSample_, 1);
    lnf->addWidget(lineButton);
    ct->addWidget(fillFrame);
    ct->addWidget(lineFrame);
    ct->addStretch();
    tabs_->addTab(colourTab, QString::fromUtf8("2D表示色"));

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QString::fromUtf8("OK"));
    ok->setObjectName("Command1_0");
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"));
    cancel->setObjectName("Command1_1");
    LeavesWithoutCheck(cancel);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);

    // The three number boxes share eventFilter(), which filters their keys and checks their text
    // when the focus leaves.
    for (QLineEdit* box : {height_, width_, offset_}) box->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(choose, &QPushButton::clicked, this, [this] { choosePicture(); });
    // clicked, not toggled: setBoxes() sets this check box from code, and that must not start
    // another calculation.
    connect(lock_, &QCheckBox::clicked, this, [this](bool on) {
        if (!on) return;
        billboards::SizeBoxes b = boxes();
        // The false says that the width was not the box entered, the same way leaveBox() reports
        // an entry in the height.
        billboards::HabaTakaseSet(b, false, pictureSize_.width(), pictureSize_.height());
        setBoxes(b);
    });
    // toggled, not clicked, so that the cursor also goes back to the arrow when pickColourAt()
    // releases the button from code.
    connect(eyedropper_, &QPushButton::toggled, this,
            [this](bool on) { preview_->setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor); });
    connect(other, &QPushButton::clicked, this, [this] {
        // The picker works on a copy, so cancelling it leaves toukaColor_ alone. The colour
        // reaches the picture in accept().
        int32_t c = toukaColor_;
        if (PickLineColour(this, palette_, QString::fromUtf8("他の色設定"), c, false)) {
            toukaColor_ = c;
            swatch_->setStyleSheet(Swatch(toukaColor_));
        }
    });
    connect(fillButton, &QPushButton::clicked, this, [this] {
        // An undetermined colour or style starts the picker at 1; the last argument of PickFill
        // tells it that the colour was undetermined.
        int32_t c = v_.SetPCrSW == -1 ? 1 : v_.SetPCr;
        int16_t st = v_.SetPStyleSW == -1 ? 1 : v_.SetPStyle;
        if (!PickFill(this, palette_, true, c, st, v_.SetPCrSW == -1)) return;
        v_.SetPCr = c;
        v_.SetPStyle = st;
        // The picker returns colour and style together, so both count as set even if one was
        // undetermined before.
        v_.SetPCrSW = v_.SetPStyleSW = 0;
        showSwatches();
    });
    connect(lineButton, &QPushButton::clicked, this, [this] {
        // An undetermined line colour starts the picker at 0. v_ is changed only after the picker
        // was confirmed.
        int32_t c = v_.SetLCrSW == -1 ? 0 : v_.SetLCr;
        if (!PickLineColour(this, palette_, QString::fromUtf8("ライン色設定"), c,
                            v_.SetLCrSW == -1))
            return;
        v_.SetLCr = c;
        v_.SetLCrSW = 0;
        showSwatches();
    });
    connect(levelList, &QPushButton::clicked, this, [this] {
        // The combo is refilled only when the port reports true; the current text goes along so
        // that the selection can be found again in the new list.
        if (ports_.levelList()) fillLevels(S(level_->currentText()));
    });
    // activated comes from the user's choice and not from setCurrentIndex(), so filling the combo
    // does not mark the level as set.
    connect(level_, &QComboBox::activated, this, [this] {
        if (loaded_) v_.KaiSW = 0;
    });
    // This signal also comes from setEditText() during loading, so without the loaded_ test
    // opening the dialog would mark the name as set.
    connect(name_, &QComboBox::editTextChanged, this, [this] {
        if (loaded_) v_.sNamesw = 0;
    });
    connect(facing_, &QCheckBox::clicked, this, [this] {
        if (loaded_) v_.ViewStyleSW = 0;
        // A click on the half-checked box makes it checked. Taking the third state away then keeps
        // further clicks between on and off.
        facing_->setTristate(false);
    });

    // Load.
    fillLevels("");
    // findData() gives -1 for a level that is not in the list. The combo then shows no selection,
    // and accept() leaves SetKai as it was.
    if (v_.KaiSW != -1) level_->setCurrentIndex(level_->findData(v_.SetKai));
    if (doc_.hasPage(doc_.CurPageNo)) {
        document::ObjNameList names;
        const document::ListItems items =
            document::Set_ObjNameCombo(doc_, names, v_.sName, v_.sNamesw, true);
        for (const auto& item : items.Items) name_->addItem(Q(item.Text), item.ItemData);
        name_->setCurrentIndex(items.ListIndex);
        // The text is set after the index, since selecting an item replaces the text in the edit
        // field.
        name_->setEditText(Q(items.Text));
    }
    showSwatches();
    if (v_.LvlSW != -1) offset_->setText(Q(billboards::GeneralNumber(v_.SetLev)));
    // Has to run before OpeningSizes() below, which needs the pictureSize_ found here.
    showPicture();
    if (v_.ViewStyleSW == -1) {
        // An undetermined style shows as half checked; the third state is allowed only for this
        // case.
        facing_->setTristate(true);
        facing_->setCheckState(Qt::PartiallyChecked);
    } else {
        facing_->setChecked(v_.ViewStyle == 1);
    }
    setBoxes(billboards::OpeningSizes(v_, pictureSize_.width(), pictureSize_.height()));
    // The starting texts are remembered so that leaving a box unchanged does not run its check.
    for (QLineEdit* box : {height_, width_, offset_}) remembered_[box] = box->text();
    loaded_ = true;
}

// Refills the level combo from the current page. An empty `keepText` takes the page's default
// selection, otherwise that text decides it. Without a current page the combo stays empty.
void Dlg_BillBord::fillLevels(const std::string& keepText) {
    level_->clear();
    if (!doc_.hasPage(doc_.CurPageNo)) return;
    const document::ListItems list = keepText.empty()
                                         ? document::Set_LevelCombo(doc_.curPage())
                                         : document::Set_LevelComboSel(doc_.curPage(), keepText);
    for (const auto& item : list.Items) level_->addItem(Q(item.Text), item.ItemData);
    level_->setCurrentIndex(list.ListIndex);
}

void Dlg_BillBord::showSwatches() {
    // The sample shows the fill as undetermined when either its colour or its style is.
    fillSample_->showFill(v_.SetPCr, v_.SetPStyle, v_.SetPCrSW == -1 || v_.SetPStyleSW == -1);
    lineSample_->showLine(v_.SetLCr, v_.SetLCrSW == -1);
}

void Dlg_BillBord::showPicture() {
    // Everything is reset first, so that a missing or unreadable picture leaves an empty size and
    // a null picture_, which pickColourAt() tests for.
    pictureSize_ = QSize();
    picture_ = QImage();
    preview_->clear();
    sizeText_->clear();
    const int16_t n = v_.SelectGazouNo;
    // Shown when there is no picture or when its ToukaColor is negative, as kNoToukaColor is.
    toukaColor_ = billboards::kNoToukaSwatch;
    if (n >= 1 && n <= doc_.TextureNum && doc_.TextureList.contains(n)) {
        const document::TextureData& t = doc_.TextureList(n);
        platform::Image image;
        platform::PictureSize own;
        // Decoded as small as the preview shows it (as the picture list's thumbnail, which the
        // codec keeps): the eyedropper picks from the preview's pixels, and a phone photo
        // decoded at the plan's size took most of a second before the dialog showed.
        if (draw::Load_PictureBytes(codec_, image, t.GazouData.elements(),
                                    draw::kSmallPictureSide, &own) == -1) {
            // The picture is kept at the size it is shown; its size is the picture's own.
            picture_ = platform::QImageFromImage(image);
            pictureSize_ = QSize(own.width, own.height);
            sizeText_->setText(
                QString("%1x%2 ").arg(pictureSize_.width()).arg(pictureSize_.height()) +
                QString::fromUtf8("(ﾋﾟｸｾﾙ)"));
            // The shown size comes from the picture's own size, not from the decoded one.
            // 4000x3000 shrinks to 160x120, while 100x50 is not enlarged.
            QSize s = pictureSize_;
            if (s.width() > kPreviewSize || s.height() > kPreviewSize)
                s.scale(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio);
            preview_->setPixmap(QPixmap::fromImage(picture_.scaled(s)));
        }
        // Taken from the picture's data even when its bytes could not be decoded.
        if (t.ToukaColor >= 0) toukaColor_ = t.ToukaColor;
    }
    swatch_->setStyleSheet(Swatch(toukaColor_));
}

billboards::SizeBoxes Dlg_BillBord::boxes() const {
    return {S(width_->text()), S(height_->text()), lock_->isChecked()};
}

void Dlg_BillBord::setBoxes(const billboards::SizeBoxes& b) {
    width_->setText(Q(b.width));
    height_->setText(Q(b.height));
    lock_->setChecked(b.lock);
}

void Dlg_BillBord::choosePicture() {
    // The number is tested against the list as it stands after the call, since the picture dialog
    // can add and delete pictures. A result outside the list leaves the dialog as it was.
    const int16_t n = ports_.pictureList(v_.SelectGazouNo);
    if (n < 1 || n > doc_.TextureNum || !doc_.TextureList.contains(n)) return;
    // Has to be set before showPicture(), which reads the number from v_.
    v_.SelectGazouNo = n;
    showPicture();
    const document::TextureData& t = doc_.TextureList(n);
    // A picture that brings its own height fills the height box and switches the lock on, and the
    // other side is then worked out from the picture's proportions. With 0 the sizes stay as
    // entered.
    if (t.Takasa > 0) {
        height_->setText(Q(billboards::GeneralNumber(t.Takasa)));
        lock_->setChecked(true);
        billboards::SizeBoxes b = boxes();
        billboards::HabaTakaseSet(b, false, pictureSize_.width(), pictureSize_.height());
        setBoxes(b);
    }
    // Style 1 faces the viewer and 2 stands fixed; any other value leaves the check box as it is.
    if (t.Style == 1) facing_->setChecked(true);
    if (t.Style == 2) facing_->setChecked(false);
}

// Takes the transparent colour from the picture pixel under p, given in the preview's coordinates.
// Presses beside the picture are ignored and leave the eyedropper active.
void Dlg_BillBord::pickColourAt(const QPoint& p) {
    if (picture_.isNull()) return;
    const QPixmap shown = preview_->pixmap();
    if (shown.isNull()) return;
    // The label centres its pixmap. A 160x120 pixmap in the 160x160 preview starts at (0, 20), so
    // a press at y = 80 is row 60 of the pixmap.
    const QPoint origin((preview_->width() - shown.width()) / 2,
                        (preview_->height() - shown.height()) / 2);
    const QPoint inShown = p - origin;
    if (inShown.x() < 0 || inShown.y() < 0 || inShown.x() >= shown.width() ||
        inShown.y() >= shown.height())
        return;
    // Maps from the shown size to the decoded picture: with 160 shown and 320 decoded columns,
    // column 80 becomes 160. Rounding down together with the test above keeps the point inside
    // picture_.
    const QPoint src(inShown.x() * picture_.width() / shown.width(),
                     inShown.y() * picture_.height() / shown.height());
    toukaColor_ = FromQColor(picture_.pixelColor(src));
    swatch_->setStyleSheet(Swatch(toukaColor_));
    // One pick ends the eyedropper; releasing the button also restores the cursor.
    eyedropper_->setChecked(false);
}

// Checks a number box and puts the checked text back into it; false when the entry was refused. An
// accepted entry marks its value as set.
bool Dlg_BillBord::leaveBox(QLineEdit* box) {
    const std::string text = S(box->text());
    if (box == offset_) {
        const auto checked = billboards::CheckLevelText(text);
        if (!checked) {
            // The refusal gets the last remembered text of the box along with the message.
            RefuseEntry(box, Q(billboards::LevelRangeMessage()), remembered_[box], ui_, this);
            return false;
        }
        box->setText(Q(*checked));
        remembered_[box] = box->text();
        // An emptied offset does not mark the level as set, so an undetermined level stays
        // undetermined.
        if (!checked->empty()) v_.LvlSW = 0;
        return true;
    }
    const auto checked = billboards::CheckSizeText(text);
    if (!checked) {
        RefuseEntry(box, Q(billboards::SizeRangeMessage()), remembered_[box], ui_, this);
        return false;
    }
    box->setText(Q(*checked));
    (box == width_ ? v_.Rsw : v_.Hsw) = 0;
    // Read after the checked text was put back, so that the calculation works with the corrected
    // number. The second argument below tells which side was entered and therefore leads.
    billboards::SizeBoxes b = boxes();
    billboards::HabaTakaseSet(b, box == width_, pictureSize_.width(), pictureSize_.height());
    setBoxes(b);
    // Both texts are remembered, because the calculation may have rewritten the box that was not
    // entered.
    remembered_[width_] = width_->text();
    remembered_[height_] = height_->text();
    return true;
}

bool Dlg_BillBord::eventFilter(QObject* watched, QEvent* event) {
    // A press is used up only while the eyedropper is on; otherwise it goes on to the normal
    // handling.
    if (watched == preview_ && event->type() == QEvent::MouseButtonPress &&
        eyedropper_->isChecked()) {
        pickColourAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == width_ || box == height_ || box == offset_)) {
        if (GainsFocus(watched, event)) {
            // Remembers the text on entry, which is what the check on leaving compares against.
            remembered_[box] = box->text();
            SelectAllAfterFocus(box);
        } else if (event->type() == QEvent::FocusOut && loaded_ &&
                   box->text() != remembered_[box] &&
                   !LeavingForCancel(static_cast<QFocusEvent*>(event)->reason())) {
            // Reached only for a changed text after loading and when the box is not being left for
            // the cancel button, so that a wrong number does not hold up a cancel.
            leaveBox(box);
        } else if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            const QString t = k->text();
            // Keys without printable text, such as Backspace or the arrows, pass. A printable
            // character the boxes do not accept is swallowed by returning true.
            if (!t.isEmpty() && t[0].isPrint() &&
                !billboards::AcceptsBoxChar(static_cast<char32_t>(t[0].unicode())))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Dlg_BillBord::accept() {
    v_.Ok = -1;
    // The value is clamped here as well, so that SetLev stays between kMinBillLevel and
    // kMaxBillLevel whatever the box holds. The width and height below are treated the same way
    // with their own limits.
    if (v_.LvlSW != -1)
        v_.SetLev =
            static_cast<float>(std::clamp(billboards::BoxValue(S(offset_->text())),
                                          billboards::kMinBillLevel, billboards::kMaxBillLevel));
    // Without a selected entry SetKai keeps its old value instead of taking 0 from empty item
    // data.
    if (v_.KaiSW != -1 && level_->currentIndex() >= 0)
        v_.SetKai = static_cast<int16_t>(level_->currentData().toInt());
    if (v_.Rsw != -1)
        v_.SetR =
            static_cast<float>(std::clamp(billboards::BoxValue(S(width_->text())),
                                          billboards::kMinBillSize, billboards::kMaxBillSize));
    if (v_.Hsw != -1)
        v_.SetH =
            static_cast<float>(std::clamp(billboards::BoxValue(S(height_->text())),
                                          billboards::kMinBillSize, billboards::kMaxBillSize));
    // Stores 1 for facing and 2 for fixed, so the unset style 0 does not come out of this dialog.
    if (v_.ViewStyleSW != -1) v_.ViewStyle = facing_->checkState() == Qt::Unchecked ? 2 : 1;
    if (v_.sNamesw != -1) v_.sName = S(name_->currentText());
    const int16_t n = v_.SelectGazouNo;
    // The transparent colour belongs to the picture in the document and not to v_, so it changes
    // for all billboards that use this picture.
    if (n >= 1 && n <= doc_.TextureNum && doc_.TextureList.contains(n))
        doc_.TextureList(n).ToukaColor = toukaColor_;
    // Cleared before closing: the focus leaving a box as the dialog closes must not start another
    // check and its message.
    loaded_ = false;
    QDialog::accept();
}

void Dlg_BillBord::reject() {
    // The 0 tells the caller to disregard v_, which may already hold a new picture, fill or line
    // colour.
    v_.Ok = 0;
    loaded_ = false;
    QDialog::reject();
}

}  // namespace plenova::dialogs
