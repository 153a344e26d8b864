/*
 * Asks how many times a copy to other levels is repeated and how the copies are coloured. The
 * public fields carry the values both ways: the caller fills them, load shows them, and confirm
 * writes the count and the colour choice back. The colour itself is stored as soon as it is
 * picked, so it changes even if the dialog is cancelled afterwards.
 */
#include "dialogs/levels/dlg_v_copy_sub.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/levels/up_down.h"
#include "levels/level_list.h"

namespace plenova::dialogs {

DlgVCopySub::DlgVCopySub(QWidget* parent) : QDialog(parent) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(Q("レベルリスト対応コピー　オプション"));
    auto* v = new QVBoxLayout(this);
    auto* frame1 = new QGroupBox(Q("上レベルへの連続コピー"), this);
    auto* f1 = new QGridLayout(frame1);
    f1->addWidget(new QLabel(Q("コピー回数:"), frame1), 0, 0);
    count_ = new QLineEdit(frame1);
    count_->setObjectName("Text1");
    count_->setAlignment(Qt::AlignCenter);
    count_->setMaxLength(3);
    count_->installEventFilter(this);
    f1->addWidget(count_, 0, 1);
    f1->addWidget(UpDownFor(frame1, "UpDown1", count_, 1, 999), 0, 2);
    f1->addWidget(new QLabel(Q("回"), frame1), 0, 3);
    v->addWidget(frame1);
    auto* frame2 = new QGroupBox(Q("コピー後のペイント色"), this);
    auto* f2 = new QGridLayout(frame2);
    const char* captions[3] = {"コピー元と同一色", "指定色⇒", "自動色"};
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(Q(captions[i]), frame2);
        options_[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        f2->addWidget(options_[i], i, 0);
    }
    swatch_ = new QLabel(frame2);
    swatch_->setObjectName("Labelcolor");
    swatch_->setMinimumSize(40, 16);
    swatch_->setAutoFillBackground(true);
    f2->addWidget(swatch_, 1, 1);
    auto* push = new QPushButton(Q("..."), frame2);
    push->setObjectName("Push");
    f2->addWidget(push, 1, 2);
    connect(push, &QPushButton::clicked, this, &DlgVCopySub::chooseColour);
    v->addWidget(frame2);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = AddButton(bb, "OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("Command1_0");
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole)->setObjectName("Command1_1");
    v->addWidget(bb);
    connect(ok, &QPushButton::clicked, this, &DlgVCopySub::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, [this] {
        Ok = 0;
        reject();
    });
}

// Fill the public fields before this runs, since later changes to them are not shown. A count of 0
// appears as 1, and a colour choice above 2 is taken as 2, which keeps the index within the three
// buttons.
void DlgVCopySub::load() {
    Ok = 0;
    count_->setText(CopyKaisu == 0 ? QStringLiteral("1") : QString::number(CopyKaisu));
    options_[std::min<int>(CopyPaintFlg, 2)]->setChecked(true);
    showColour();
    loaded_ = true;
}

int DlgVCopySub::exec() {
    if (!loaded_) load();
    return QDialog::exec();
}

void DlgVCopySub::showColour() {
    QPalette p = swatch_->palette();
    // The colour holds red in its lowest byte, then green, then blue. 0xFF8000 is therefore red
    // 0x00, green 0x80 and blue 0xFF, a blue tone and not an orange one.
    p.setColor(QPalette::Window, QColor(CopyPaintColor & 0xFF, (CopyPaintColor >> 8) & 0xFF,
                                        (CopyPaintColor >> 16) & 0xFF));
    swatch_->setPalette(p);
}

void DlgVCopySub::countLeft() {
    double v = std::trunc(levels::LeadingNumber(S(count_->text())));
    if (v <= 1) v = 2;
    if (v > 1000) v = 999;
    count_->setText(QString::number(static_cast<int>(v)));
}

void DlgVCopySub::chooseColour() {
    // The picker gets a local copy, so a cancelled choice leaves the colour, the swatch and the
    // selected option untouched. An accepted one also selects the "given colour" option, without
    // which it would have no effect.
    int32_t colour = CopyPaintColor;
    // The picker keeps its own caption: this dialog names none.
    if (!PickLineColour(this, palette, QString(), colour, false)) return;
    CopyPaintColor = colour;
    showColour();
    options_[1]->setChecked(true);
}

void DlgVCopySub::confirm() {
    Ok = -1;
    const double v = std::trunc(levels::LeadingNumber(S(count_->text())));
    // The value is limited to the range of int16_t before the cast, since converting a double that
    // does not fit is undefined.
    CopyKaisu = static_cast<int16_t>(std::clamp(v, 0.0, 32767.0));
    CopyPaintFlg = options_[1]->isChecked() ? 1 : options_[2]->isChecked() ? 2 : 0;
    accept();
}

// The event is only observed and goes on to the box, which still does its own work on losing the
// focus.
bool DlgVCopySub::eventFilter(QObject* watched, QEvent* event) {
    if (watched == count_ && event->type() == QEvent::FocusOut) countLeft();
    return QDialog::eventFilter(watched, event);
}

}  // namespace plenova::dialogs
