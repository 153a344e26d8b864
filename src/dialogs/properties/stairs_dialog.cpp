/*
 * Builds the stairs dialog, fills it and keeps the shown rise and tread in step with the controls.
 * The caller's values are worked on while the dialog is open: a choice or an edited number sets
 * the Sw of its value to 0, and accept() then writes the Value parts. Numbers pass through
 * fieldLeft(), which rounds them to whole numbers unless touched() finds the text still as filled;
 * in that case the stored value survives unrounded. showRise() computes the label from a copy
 * whenever a number, a level or the kind changes.
 */
#include "dialogs/properties/stairs_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/dialog_rows.h"
#include "document/levels.h"
#include "document/object_names.h"
#include "properties/stairs.h"

namespace plenova::dialogs {

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The field's number rounded to a 32-bit integer.
int32_t Rounded(const QString& text) {
    // Halves round away from zero, so 2.5 gives 3. The clamp works on doubles before the cast,
    // because casting a double outside the int32_t range is undefined; 3000000000 becomes
    // 2147483647.
    const double v = std::round(LeadingNumber(text));
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

// "#": a whole number, 0 as an empty field.
QString Hash(double v) {
    const long long n = std::llround(v);
    return n == 0 ? QString() : QString::number(n);
}

}  // namespace

StairsDialog::StairsDialog(properties::StairsDialog& values, const properties::DialogContext& c,
                           ColourPalette& palette, QWidget* owner, platform::Ui* ui)
    : QDialog(owner),
      values_(values),
      colours_(values.SetLCr, values.SetPCr, values.SetPStyle),
      context_(c),
      palette_(palette),
      ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("Dlg_SetKaidanData");
    setWindowTitle(U("階段(スロープ)情報設定"));
    auto* guard = new FieldFocusGuard(this);
    for (int k = 0; k < 5; ++k) {
        text1_[k] = MakeNumberField(QString("Text1_%1").arg(k).toUtf8().constData(), guard);
        QLineEdit* f = text1_[k];
        OnLeave(f, this, [this, f] { fieldLeft(f); });
        // textEdited comes from typing and not from setText(), so texts set by the dialog itself
        // do not count as typed.
        connect(f, &QLineEdit::textEdited, this, [this, k] { typed_[k] = true; });
        // textChanged comes from setText() as well, so the filling below already calls showRise().
        // The label and both level lists must therefore exist before a field gets its first text.
        connect(f, &QLineEdit::textChanged, this, [this] { showRise(); });
    }

    auto* nameRow = new QHBoxLayout;
    name_ = AddNameRow(nameRow);

    // The stairs page.
    auto* stairsPage = new QWidget;
    option_[0] = new QRadioButton(U("階段"));
    option_[0]->setObjectName("Option1_0");
    option_[1] = new QRadioButton(U("スロープ"));
    option_[1]->setObjectName("Option1_1");
    kozo_ = new QComboBox;
    kozo_->setObjectName("Combo1_0");
    // The item order matters: the filling selects by Value - 1, so 1 picks RC at index 0 and 2
    // picks S at index 1.
    kozo_->addItem("RC", 1);
    kozo_->addItem("S", 2);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(option_[0]);
    kindRow->addWidget(option_[1]);
    kindRow->addSpacing(12);
    kindRow->addWidget(new QLabel(U("構造:")));
    kindRow->addWidget(kozo_);
    kindRow->addStretch();
    stairsFrame_ = new QGroupBox;
    auto* stairsGrid = new QGridLayout(stairsFrame_);
    stairsGrid->addWidget(new QLabel(U("段数")), 0, 0);
    stairsGrid->addWidget(text1_[0], 0, 1);
    stairsGrid->addWidget(new QLabel(U("ササラ幅(mm)")), 1, 0);
    stairsGrid->addWidget(text1_[1], 1, 1);
    treads_ = new QCheckBox(U("踏み板のみ"));
    treads_->setObjectName("Check1");
    stairsGrid->addWidget(treads_, 2, 0, 1, 2);
    rise_ = new QLabel;
    rise_->setObjectName("LabelKeage");
    stairsGrid->addWidget(rise_, 3, 0, 1, 2);
    slopeFrame_ = new QGroupBox;
    auto* slopeGrid = new QGridLayout(slopeFrame_);
    slopeGrid->addWidget(new QLabel(U("スロープ厚(mm)")), 0, 0);
    slopeGrid->addWidget(text1_[4], 0, 1);
    slopeFrame_->hide();
    auto* stairsLayout = new QVBoxLayout(stairsPage);
    stairsLayout->addLayout(kindRow);
    stairsLayout->addWidget(stairsFrame_);
    stairsLayout->addWidget(slopeFrame_);
    stairsLayout->addStretch();

    // The colour page.
    const ColourPage colours = MakeColourPage();
    QWidget* colourPage = colours.page;
    const ColourFrame &fill = colours.fill, &line = colours.line;
    QVBoxLayout* colourLayout = colours.layout;
    colourLayout->addStretch();
    colours_.attach(this, palette_, fill, line, {.style = 1}, [] { return true; });
    auto* tabs = new QTabWidget;
    WholeTabCaptions(tabs);
    tabs->addTab(stairsPage, U("階段"));
    tabs->addTab(colourPage, U("色"));

    // The levels.
    auto* levelFrame = new QGroupBox(U("レベル"));
    auto* levelGrid = new QGridLayout(levelFrame);
    upper_ = new QComboBox;
    upper_->setObjectName("Combo1_3");
    lower_ = new QComboBox;
    lower_->setObjectName("Combo1_2");
    levelGrid->addWidget(new QLabel(U("上端(P3-P4)")), 0, 0);
    levelGrid->addWidget(upper_, 0, 1);
    levelGrid->addWidget(new QLabel("+"), 0, 2);
    levelGrid->addWidget(text1_[3], 0, 3);
    levelGrid->addWidget(new QLabel("(mm)"), 0, 4);
    levelGrid->addWidget(new QLabel(U("下端(P1-P2)")), 1, 0);
    levelGrid->addWidget(lower_, 1, 1);
    levelGrid->addWidget(new QLabel("+"), 1, 2);
    levelGrid->addWidget(text1_[2], 1, 3);
    levelGrid->addWidget(new QLabel("(mm)"), 1, 4);

    QHBoxLayout* buttons = MakeOkCancelRow(this, false, true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(tabs);
    layout->addWidget(levelFrame);
    layout->addLayout(buttons);

    // Filling.
    if (c.doc) {
        FillNameList(name_, *c.doc, values.BuiName);
        const document::ListItems levels = document::Set_LevelCombo(c.page());
        FillCombo(lower_, levels);
        FillCombo(upper_, levels);
    }
    if (!values.Lower.Kai.mixed()) SelectData(lower_, values.Lower.Kai.Value);
    if (!values.Upper.Kai.mixed()) SelectData(upper_, values.Upper.Kai.Value);
    // Flat stairs are proposed to climb 3000 mm.
    if (values.Lower.common() && values.Upper.common() &&
        values.Lower.Kai.Value == values.Upper.Kai.Value &&
        values.Lower.Lvl.Value == values.Upper.Lvl.Value)
        values.Upper.Lvl.Value = values.Lower.Lvl.Value + 3000;
    if (!values.Kozo.mixed())
        kozo_->setCurrentIndex(values.Kozo.Value - 1);
    else
        kozo_->setCurrentIndex(-1);
    if (!values.DanNum.mixed()) text1_[0]->setText(Hash(values.DanNum.Value));
    if (!values.SasaraB.mixed()) text1_[1]->setText(Hash(values.SasaraB.Value));
    if (!values.Lower.Lvl.mixed()) text1_[2]->setText(FormatNum1(values.Lower.Lvl.Value));
    if (!values.Upper.Lvl.mixed()) text1_[3]->setText(FormatNum1(values.Upper.Lvl.Value));
    if (!values.T.mixed()) text1_[4]->setText(QString::number(std::llround(values.T.Value)));
    // Taken before chooseStairs() below, which may propose numbers where a field holds none. A
    // proposal then differs from the filled text, counts as touched and is stored by accept().
    for (int k = 0; k < 5; ++k) filled_[k] = text1_[k]->text();
    if (values.HumiitaOnlySw.mixed()) {
        treads_->setTristate(true);
        treads_->setCheckState(Qt::PartiallyChecked);
    } else {
        treads_->setChecked(values.HumiitaOnlySw.Value != 0);
    }
    // A step count of 1 or more means stairs, 0 a slope. With a mixed count neither button is
    // ticked here; if that stays so, accept() leaves the Value of steps, stringer and thickness
    // alone.
    if (!values.DanNum.mixed()) chooseStairs(values.DanNum.Value >= 1);
    for (QLineEdit* f : text1_) RememberText(f);
    colours_.show();
    showRise();

    connect(option_[0], &QRadioButton::clicked, this, [this] { chooseStairs(true); });
    connect(option_[1], &QRadioButton::clicked, this, [this] { chooseStairs(false); });
    connect(kozo_, &QComboBox::activated, this, [this] { values_.Kozo.Sw = 0; });
    connect(lower_, &QComboBox::activated, this, [this] {
        values_.Lower.Kai.Sw = 0;
        showRise();
    });
    connect(upper_, &QComboBox::activated, this, [this] {
        values_.Upper.Kai.Sw = 0;
        showRise();
    });
    // editTextChanged also fires when code changes the text, so this connection must stay after
    // FillNameList(); otherwise merely opening the dialog could set BuiName.Sw to 0.
    connect(name_, &QComboBox::editTextChanged, this, [this] { values_.BuiName.Sw = 0; });
    connect(treads_, &QCheckBox::clicked, this, [this] {
        treads_->setTristate(false);
        values_.HumiitaOnlySw.Sw = 0;
    });
    loading_ = false;
}

// Also called from the constructor, where loading_ keeps Sw as it is, so that opening the dialog
// marks nothing as chosen. setChecked() does not emit clicked, so the call does not come back
// here.
void StairsDialog::chooseStairs(bool stairs) {
    option_[stairs ? 0 : 1]->setChecked(true);
    stairsFrame_->setVisible(stairs);
    slopeFrame_->setVisible(!stairs);
    if (stairs) {
        // Steps are proposed if the field holds none: one per 250 of Length, cut down to a whole
        // number, so 3600 gives 14.4 and then 14. A length under 250 gives 0, which is an empty
        // field.
        if (LeadingNumber(text1_[0]->text()) <= 0) {
            values_.DanNum.Value = static_cast<int16_t>(std::clamp(
                std::trunc(static_cast<double>(values_.Length.Value) / 250), 0.0, 32767.0));
            text1_[0]->setText(Hash(values_.DanNum.Value));
        }
        if (LeadingNumber(text1_[1]->text()) <= 0) text1_[1]->setText("100");
        if (!loading_) values_.DanNum.Sw = values_.SasaraB.Sw = 0;
    } else {
        if (LeadingNumber(text1_[4]->text()) <= 0) text1_[4]->setText("200");
        // A slope has no steps: the step count of every selected stairs becomes 0.
        if (!loading_) values_.T.Sw = values_.DanNum.Sw = 0;
    }
    showRise();
}

// Both tests are needed: the text catches numbers proposed by the dialog, the flag catches the
// same digits typed on purpose. A stringer width of 100.4 is shown as 100; left alone it stays
// 100.4, typed again it becomes 100.
bool StairsDialog::touched(int k) const {
    return typed_[k] || text1_[k]->text() != filled_[k];
}

// Runs when a field is left, on Enter, and for the five fields at the start of accept(). An empty
// field is ignored, so emptying one does not set its Sw to 0.
void StairsDialog::fieldLeft(QLineEdit* f) {
    const QString text = f->text().trimmed();
    if (text.isEmpty()) return;
    // A field left as it was filled keeps its value: a level of 1234.56 mm set elsewhere is not
    // rounded to whole millimetres only because the field was passed through.
    for (int k = 0; k < 5; ++k)
        if (f == text1_[k] && !touched(k)) return;
    // A typed 1234.56 becomes 1235. A typed 0 turns into an empty field through Hash(), yet its Sw
    // is still set to 0 below.
    f->setText(Hash(Rounded(text)));
    RememberText(f);
    if (loading_) return;
    if (f == text1_[0]) values_.DanNum.Sw = 0;
    if (f == text1_[1]) values_.SasaraB.Sw = 0;
    if (f == text1_[4]) values_.T.Sw = 0;
    if (f == text1_[2]) values_.Lower.Lvl.Sw = 0;
    if (f == text1_[3]) values_.Upper.Lvl.Sw = 0;
    showRise();
}

// Works on a copy, so half-typed numbers reach the label but not values_. Without a document there
// is no page to compute for, and the label stays as it is.
void StairsDialog::showRise() {
    if (!context_.doc) return;
    // The label follows what the controls hold now.
    properties::StairsDialog now = values_;
    now.Lower.Kai.Value =
        static_cast<int16_t>(lower_->currentIndex() < 0 ? 0 : lower_->currentData().toInt());
    now.Upper.Kai.Value =
        static_cast<int16_t>(upper_->currentIndex() < 0 ? 0 : upper_->currentData().toInt());
    now.Lower.Lvl.Value = static_cast<float>(LeadingNumber(text1_[2]->text()));
    now.Upper.Lvl.Value = static_cast<float>(LeadingNumber(text1_[3]->text()));
    now.DanNum.Value = static_cast<int16_t>(
        std::clamp<long long>(std::llround(LeadingNumber(text1_[0]->text())), -32768, 32767));
    rise_->setText(Q(properties::Kaidan_KeageFumizura(context_.page(), now)));
}

QString StairsDialog::riseAndTread() const {
    return rise_->text();
}

void StairsDialog::setLineColour(int32_t colour) {
    colours_.setLine(colour);
}

void StairsDialog::setFill(int32_t colour, int16_t style) {
    colours_.setFill(colour, style);
}

void StairsDialog::keyPressEvent(QKeyEvent* e) {
    // Enter only ends the field; Esc in a field puts its remembered text back.
    auto* f = qobject_cast<QLineEdit*>(focusWidget());
    if (f && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        fieldLeft(f);
        return;
    }
    if (f && e->key() == Qt::Key_Escape) {
        // setText() does not emit textEdited, so typed_ would stay true; the loop below clears it
        // if the remembered text is the filled one.
        f->setText(RememberedText(f));
        // Typing undone back to the filled text leaves the field untouched.
        for (int k = 0; k < 5; ++k)
            if (f == text1_[k] && f->text() == filled_[k]) typed_[k] = false;
        return;
    }
    QDialog::keyPressEvent(e);
}

void StairsDialog::accept() {
    for (QLineEdit* f : text1_) fieldLeft(f);
    const bool stairs = option_[0]->isChecked();
    const bool slope = option_[1]->isChecked();
    // Tested before the Value parts are stored: a slope without a thickness keeps the dialog open
    // with the focus on that field.
    if (slope && LeadingNumber(text1_[4]->text()) <= 0) {
        ShowError(ui_, this, U("スロープ厚を入力してください。"));
        text1_[4]->setFocus();
        return;
    }
    values_.BuiName.Value = S(name_->currentText());
    // This copy must be taken before the three values are zeroed, since untouched fields get their
    // stored number back from it. The zeroing removes what belongs to the other kind: stairs end
    // with T 0, a slope with DanNum and SasaraB 0.
    const properties::StairsDialog shown = values_;
    if (stairs || slope) {
        values_.DanNum.Value = 0;
        values_.SasaraB.Value = 0;
        values_.T.Value = 0;
    }
    // Each number as typed, rounded; a field left as it was filled hands back the value it was
    // filled from, unrounded.
    if (stairs) {
        values_.DanNum.Value = touched(0) ? static_cast<int16_t>(std::clamp<int32_t>(
                                                Rounded(text1_[0]->text()), -32768, 32767))
                                          : shown.DanNum.Value;
        values_.SasaraB.Value =
            touched(1) ? static_cast<float>(Rounded(text1_[1]->text())) : shown.SasaraB.Value;
    } else if (slope) {
        values_.T.Value =
            touched(4) ? static_cast<float>(Rounded(text1_[4]->text())) : shown.T.Value;
    }
    // A level list without a choice gives 0, while a structure list without one leaves Kozo as it
    // was.
    values_.Lower.Kai.Value = values_.Upper.Kai.Value = 0;
    if (kozo_->currentIndex() >= 0)
        values_.Kozo.Value = static_cast<int16_t>(kozo_->currentData().toInt());
    if (lower_->currentIndex() >= 0)
        values_.Lower.Kai.Value = static_cast<int16_t>(lower_->currentData().toInt());
    if (upper_->currentIndex() >= 0)
        values_.Upper.Kai.Value = static_cast<int16_t>(upper_->currentData().toInt());
    if (touched(2)) values_.Lower.Lvl.Value = static_cast<float>(LeadingNumber(text1_[2]->text()));
    if (touched(3)) values_.Upper.Lvl.Value = static_cast<float>(LeadingNumber(text1_[3]->text()));
    // Ticked is stored as -1, and the filling takes a nonzero value as ticked. A half-checked box
    // stores 0 here, but its Sw is left alone, because a click is what sets that to 0.
    values_.HumiitaOnlySw.Value = treads_->checkState() == Qt::Checked ? -1 : 0;
    QDialog::accept();
}

}  // namespace plenova::dialogs
