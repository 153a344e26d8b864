/*
 * Edits one signed distance as two parts, a pair of exclusive sign buttons and a field for the
 * magnitude. The constructor splits Su into them, leaving the field normalises its text, and
 * accept joins them again. Only accept writes to the caller's values, so Cancel leaves Su as it
 * was.
 */
#include "dialogs/properties/level_shift_dialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dialogs/properties/dialog_rows.h"
#include "dialogs/dialog_helpers.h"

namespace plenova::dialogs {

LevelShiftDialog::LevelShiftDialog(properties::LevelShiftDialog& values, QWidget* owner)
    : QDialog(owner), values_(values) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("dlgLevel_Soutai");
    setWindowTitle(
        QString::fromUtf8(values.elevationMode ? "3D奥行きの増減設定" : "3Dレベルの増減設定"));
    auto* label =
        new QLabel(QString::fromUtf8(values.elevationMode ? "奥行き変更量:" : "レベル変更量:"));
    // The sign: two push-style option buttons, one of them down.
    plus_ = new QToolButton;
    minus_ = new QToolButton;
    auto* signs = new QButtonGroup(this);
    signs->setExclusive(true);
    int k = 0;
    for (QToolButton* b : {plus_, minus_}) {
        b->setObjectName(QStringLiteral("Option1_%1").arg(k++));
        b->setText(QString::fromUtf8(b == plus_ ? "＋" : "－"));
        b->setCheckable(true);
        signs->addButton(b);
    }
    (values.Su < 0 ? minus_ : plus_)->setChecked(true);
    text_ = new QLineEdit;
    text_->setObjectName("Text1");
    // Zero leaves the field empty; on OK the empty text is normalised to "0" and gives 0 again.
    if (values.Su != 0) text_->setText(QString::number(std::abs(values.Su)));
    OnLeave(text_, this, [this] { text_->setText(NormalisedText(text_->text())); });

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(plus_);
    row->addWidget(minus_);
    row->addWidget(text_);
    row->addWidget(new QLabel(QString::fromUtf8("㎜")));
    QHBoxLayout* buttons = MakeOkCancelRow(this, false, true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    text_->setFocus();
}

QString LevelShiftDialog::NormalisedText(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return "0";
    // "-12.7" becomes "12": the fraction is cut, not rounded, and a typed minus never changes the
    // sign buttons.
    return QString::number(static_cast<long long>(std::fabs(std::trunc(v))));
}

void LevelShiftDialog::accept() {
    // Normalised here again, since OK by keyboard need not leave the field first.
    const double v = NormalisedText(text_->text()).toDouble();
    // Keeps the cast within int32_t: 3000000000 ends as 2147483647, whose negative fits as well.
    const double clamped = std::min(v, 2147483647.0);
    const int32_t su = static_cast<int32_t>(std::lround(clamped));
    values_.Su = minus_->isChecked() ? -su : su;
    QDialog::accept();
}

}  // namespace plenova::dialogs
