/*
 * Builds the slope dialog, fills it from the caller's values and writes the answers back into the
 * same object on OK; until then the dialog just reads that object, so Cancel leaves it as it was.
 * The slope start appears on both tabs, and its two copies are kept equal. Two check boxes steer
 * the rest: thicknessClicked() and noSlopeClicked() decide which fields can be used and end in
 * showPictures(). loading_ stays true through the constructor, so these methods can also set the
 * first state without treating it as a click.
 */
#include "dialogs/properties/slope_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/dialog_pictures.h"
#include "document/levels.h"

namespace plenova::dialogs {

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

// `values` is kept by reference and written in accept(), so it must outlive the dialog. The order
// below matters: widgets first, then the filling, then the record of the filled texts, then the
// first enabling, with loading_ going false last.
SlopeDialog::SlopeDialog(properties::SlopeDialog& values, const properties::DialogContext& c,
                         QWidget* owner)
    : QDialog(owner), values_(values), context_(c), elevation_(c.elevationMode) {
    setObjectName("dlgKoubai");
    setWindowTitle(U(elevation_ ? "傾き設定" : "勾配設定"));
    NoControlBox(*this);  // "OK" and "ｷｬﾝｾﾙ" end it
    auto* guard = new FieldFocusGuard(this);
    for (int k = 0; k < 4; ++k) {
        level_[k] = new QComboBox;
        level_[k]->setObjectName(QString("Combo1_%1").arg(k));
        level_[k]->setVisible(!elevation_);
    }
    for (int k = 0; k < 5; ++k)
        text1_[k] = MakeNumberField(QString("Text1_%1").arg(k).toUtf8().constData(), guard);
    thick_ = MakeNumberField("Text2", guard);

    auto plus = [this] {
        auto* l = new QLabel(U("＋"));
        l->setVisible(!elevation_);
        return l;
    };
    // Tab 0: the slope start and end as levels.
    auto* actual = new QWidget;
    auto* actualGrid = new QGridLayout(actual);
    z2Label_ = new QLabel(U("Z2 (mm)"));
    z1Label_[0] = new QLabel(U("Z1 (mm)"));
    z1Label_[0]->setObjectName("LabelZ1_0");
    actualGrid->addWidget(z2Label_, 0, 0);
    actualGrid->addWidget(level_[2], 0, 1);
    actualGrid->addWidget(plus(), 0, 2);
    actualGrid->addWidget(text1_[1], 0, 3);
    actualGrid->addWidget(z1Label_[0], 1, 0);
    actualGrid->addWidget(level_[1], 1, 1);
    actualGrid->addWidget(plus(), 1, 2);
    actualGrid->addWidget(text1_[0], 1, 3);
    actualGrid->setRowStretch(2, 1);
    // Tab 1: the slope start and the ratio.
    auto* ratio = new QWidget;
    auto* ratioGrid = new QGridLayout(ratio);
    rLabel_ = new QLabel("R");
    rNote_ = new QLabel(U(">0:登り / <0:降り"));
    z1Label_[1] = new QLabel(U("Z1 (mm)"));
    z1Label_[1]->setObjectName("LabelZ1_1");
    ratioGrid->addWidget(rLabel_, 0, 0);
    ratioGrid->addWidget(text1_[3], 0, 1, 1, 2);
    ratioGrid->addWidget(rNote_, 0, 3);
    ratioGrid->addWidget(z1Label_[1], 1, 0);
    ratioGrid->addWidget(level_[3], 1, 1);
    ratioGrid->addWidget(text1_[2], 1, 2, 1, 2);
    ratioGrid->setRowStretch(2, 1);
    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    tabs_->setObjectName("SSTab1");
    // The order of the two addTab() calls fixes the tab numbers: 0 for the levels, 1 for the
    // ratio. values.Tab and the ratioTab test in accept() depend on it.
    tabs_->addTab(actual, U(elevation_ ? "実際の位置で設定" : "実際のレベルで設定"));
    tabs_->addTab(ratio, U(elevation_ ? "勾配開始位置と比率設定" : "勾配下方レベルと比率設定"));

    // The lower frame: bottom face and thickness.
    auto* lower = new QGroupBox;
    auto* lowerBox = new QVBoxLayout(lower);
    bottomRow_ = new QWidget;
    auto* bottomLine = new QHBoxLayout(bottomRow_);
    bottomLine->setContentsMargins(0, 0, 0, 0);
    bottomLine->addWidget(new QLabel(U(elevation_ ? "面2(㎜)" : "Lv2 (mm)")));
    bottomLine->addWidget(level_[0], 1);
    bottomLine->addWidget(plus());
    bottomLine->addWidget(text1_[4]);
    bottomLine->addWidget(new QLabel(U(elevation_ ? " - 垂直面の位置" : " - 下端面レベル")));
    check1_ = new QCheckBox(U("厚さを設定する"));
    check1_->setObjectName("Check1");
    thickLabel_ = new QLabel(U("T (mm)"));
    auto* thickLine = new QHBoxLayout;
    thickLine->addWidget(check1_);
    thickLine->addWidget(thickLabel_);
    thickLine->addWidget(thick_);
    thickLine->addStretch();
    lowerBox->addWidget(bottomRow_);
    lowerBox->addLayout(thickLine);
    thickLabel_->setEnabled(false);
    thick_->setEnabled(false);

    check2_ = new QCheckBox(U("勾配無しにする"));
    check2_->setObjectName("Check2");
    auto* ok = new QPushButton("OK");
    ok->setObjectName("Command1_1");
    auto* cancel = new QPushButton(U("ｷｬﾝｾﾙ"));
    cancel->setObjectName("Command1_0");
    connect(ok, &QPushButton::clicked, this, &SlopeDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(check2_);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    slopePicture_ = new CanvasPicture("PictureSlope");
    auto* tabRow = new QHBoxLayout;
    tabRow->addWidget(tabs_, 1);
    tabRow->addWidget(slopePicture_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tabRow);
    layout->addWidget(lower);
    layout->addLayout(bottom);

    // The slope start is one value on both tabs.
    connect(level_[1], &QComboBox::activated, this, [this](int i) {
        if (!loading_) level_[3]->setCurrentIndex(i);
    });
    connect(level_[3], &QComboBox::activated, this, [this](int i) {
        if (!loading_) level_[1]->setCurrentIndex(i);
    });
    // The text is copied as it stands, unparsed. Both fields were filled with the same text, so a
    // copy of an untouched field still counts as untouched in accept().
    OnLeave(text1_[0], this,
            [this] { text1_[2]->setText(text1_[0]->text()); });
    OnLeave(text1_[2], this,
            [this] { text1_[0]->setText(text1_[2]->text()); });
    connect(check1_, &QCheckBox::clicked, this, &SlopeDialog::thicknessClicked);
    connect(check2_, &QCheckBox::clicked, this, &SlopeDialog::noSlopeClicked);

    // Filling.
    if (!elevation_ && c.doc) {
        const document::ListItems levels = document::Set_LevelCombo(c.page());
        for (QComboBox* box : level_) FillCombo(box, levels);
        if (!values.Bottom.Kai.mixed()) SelectData(level_[0], values.Bottom.Kai.Value);
        if (!values.SlopeStart.Kai.mixed()) SelectData(level_[1], values.SlopeStart.Kai.Value);
        level_[3]->setCurrentIndex(level_[1]->currentIndex());
        if (!values.SlopeEnd.Kai.mixed()) SelectData(level_[2], values.SlopeEnd.Kai.Value);
    }
    // A mixed value leaves its field empty, and accept() skips an empty field, so the value stays
    // as it is unless the user types a number.
    if (!values.Bottom.Lvl.mixed()) text1_[4]->setText(FormatNum1(values.Bottom.Lvl.Value));
    if (!values.SlopeStart.Lvl.mixed()) {
        text1_[0]->setText(FormatNum1(values.SlopeStart.Lvl.Value));
        text1_[2]->setText(text1_[0]->text());
    }
    if (!values.SlopeEnd.Lvl.mixed()) text1_[1]->setText(FormatNum1(values.SlopeEnd.Lvl.Value));
    if (!values.Ratio.mixed()) text1_[3]->setText(QString::number(values.Ratio.Value, 'f', 2));
    if (!values.Thick.mixed() && values.Thick.Value != 0)
        thick_->setText(FormatNum1(values.Thick.Value));
    // ThickCheck is 0 for off, 1 for on and 2 for undecided, which is shown as a half-checked box.
    if (values.ThickCheck == 2) {
        check1_->setTristate(true);
        check1_->setCheckState(Qt::PartiallyChecked);
    } else {
        check1_->setChecked(values.ThickCheck == 1);
    }
    check2_->setChecked(values.RemoveSlope);
    // What each field shows as filled: a value shown rounded (the ratio to two decimals, an
    // offset to two) and left as it is goes back as it was, not as the rounded text.
    for (QLineEdit* f : {text1_[0], text1_[1], text1_[2], text1_[3], text1_[4], thick_})
        f->setProperty("filled", f->text());
    tabs_->setCurrentIndex(std::clamp<int>(values.Tab, 0, 1));
    // Sets the first enabled state and picture. loading_ is still true here, so a half-checked box
    // stays half-checked and the thickness field does not take the focus.
    if (values.RemoveSlope)
        noSlopeClicked();
    else
        thicknessClicked();
    loading_ = false;
}

// No slope wins over thickness, and a half-checked thickness box counts as unchecked, giving the
// plain slope picture.
void SlopeDialog::showPictures() {
    if (check2_->isChecked())
        picture_ = "flat";
    else
        picture_ = check1_->checkState() == Qt::Checked ? "thick" : "slope";
    const SlopeCase which = picture_ == "flat"    ? SlopeCase::Flat
                            : picture_ == "thick" ? SlopeCase::Thick
                                                  : SlopeCase::Slope;
    slopePicture_->setDrawing([which, elevation = elevation_](platform::Canvas& c) {
        DrawSlopePicture(c, which, elevation);
    });
}

// Runs on a click of the thickness box, but also from the constructor and from noSlopeClicked()
// when a slope is allowed, so it reads both check boxes afresh instead of relying on what was
// clicked.
void SlopeDialog::thicknessClicked() {
    // A grey box the user clicks becomes a plain one.
    if (!loading_ && check1_->isTristate()) {
        check1_->setTristate(false);
        if (check1_->checkState() == Qt::PartiallyChecked) check1_->setCheckState(Qt::Checked);
    }
    const bool t = check1_->checkState() == Qt::Checked;
    const bool slope = !check2_->isChecked();
    // Thickness and bottom level exclude each other: with the thickness ticked and a slope wanted,
    // its field is open and the bottom row grey; in the other three combinations it is the
    // reverse.
    thickLabel_->setEnabled(t && slope);
    thick_->setEnabled(t && slope);
    bottomRow_->setEnabled(!t || !slope);
    showPictures();
    if (t && slope && !loading_) thick_->setFocus();
}

// Without a slope the tabs hold just one level, the slope start. Its label changes to Lv1 (面1 in
// the elevation mode) and its fields stay usable on both tabs, while the slope end, the ratio and
// the thickness box are greyed.
void SlopeDialog::noSlopeClicked() {
    const bool none = check2_->isChecked();
    // setCheckState() does not emit clicked, so this does not run thicknessClicked(); the branch
    // below greys the thickness field itself. The tick is not put back when the slope returns.
    if (none && check1_->checkState() == Qt::Checked) check1_->setCheckState(Qt::Unchecked);
    const QString z1 = none ? U(elevation_ ? "面1(mm)" : "Lv1(mm)") : U("Z1(mm)");
    for (QLabel* l : z1Label_) l->setText(z1);
    for (QWidget* w : std::initializer_list<QWidget*>{z2Label_, level_[2], text1_[1], check1_,
                                                      rLabel_, text1_[3], rNote_})
        w->setEnabled(!none);
    if (none) {
        thickLabel_->setEnabled(false);
        thick_->setEnabled(false);
        bottomRow_->setEnabled(true);
        showPictures();
    } else {
        thicknessClicked();
    }
}

void SlopeDialog::keyPressEvent(QKeyEvent* e) {
    // Enter in a field is dropped; Esc cancels.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        qobject_cast<QLineEdit*>(focusWidget()))
        return;
    QDialog::keyPressEvent(e);
}

// Copies the controls into values_ and closes; no input is refused. Greyed fields are taken as
// well, and ThickCheck and RemoveSlope are stored beside them.
void SlopeDialog::accept() {
    // A field left as it was filled keeps its value exactly.
    auto touched = [](const QLineEdit* f) { return f->text() != f->property("filled").toString(); };
    // The level is written whenever the list has a choice, changed or not, but the offset needs a
    // text that differs from the filled one. An offset changed and then typed back counts as
    // unchanged.
    auto level = [this, touched](properties::LevelValue& lv, QComboBox* box, QLineEdit* field) {
        if (!elevation_ && box->currentIndex() >= 0)
            lv.Kai.set(static_cast<int16_t>(box->currentData().toInt()));
        // An empty field leaves the offset as it was.
        if (!field->text().trimmed().isEmpty() && touched(field))
            lv.Lvl.set(static_cast<float>(LeadingNumber(field->text())));
    };
    level(values_.Bottom, level_[0], text1_[4]);
    // The slope start as shown on the tab in front (both tabs show one value).
    const bool ratioTab = tabs_->currentIndex() == 1;
    level(values_.SlopeStart, level_[ratioTab ? 3 : 1], text1_[ratioTab ? 2 : 0]);
    level(values_.SlopeEnd, level_[2], text1_[1]);
    // A ratio of 0.123 is shown as "0.12"; left alone it stays 0.123, while typing "0.13" stores
    // 0.13.
    if (!text1_[3]->text().trimmed().isEmpty() && touched(text1_[3]))
        values_.Ratio.set(static_cast<float>(LeadingNumber(text1_[3]->text())));
    // isChecked() is true for a half-checked box too, so the half-checked state has to be tested
    // first or it would be stored as 1.
    values_.ThickCheck = check1_->checkState() == Qt::PartiallyChecked ? 2
                         : check1_->isChecked()                        ? 1
                                                                       : 0;
    if (!thick_->text().trimmed().isEmpty() && touched(thick_))
        values_.Thick.set(static_cast<float>(LeadingNumber(thick_->text())));
    values_.RemoveSlope = check2_->isChecked();
    values_.Tab = static_cast<int16_t>(tabs_->currentIndex());
    QDialog::accept();
}

}  // namespace plenova::dialogs
