/*
 * Keeps an integer and the text of a line edit in step. The buttons, the program and the text
 * typed by the user all end in setValue, which clamps, rewrites the text and signals a real
 * change.
 */
#include "dialogs/spin_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "document/page_mapping.h"
#include "geometry/numeric.h"
#include "shell/input_dialogs_model.h"

namespace plenova::dialogs {

void MakeNumberBox(QLineEdit* box) {
    // The pattern limits the characters, not their order: an empty text or "1-2,," passes, so the
    // text needs parsing when it is committed. The validator is a child of the box and is deleted
    // with it.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,\\-]*")), box));
}

// value_ starts at lo, so the closing setValue(lo) fills the box without a signal. lo must not
// exceed hi, as std::clamp requires.
SpinField::SpinField(int lo, int hi, QWidget* parent)
    : QWidget(parent), lo_(lo), hi_(hi), value_(lo) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    box_ = new QLineEdit(this);
    box_->setAlignment(Qt::AlignRight);
    MakeNumberBox(box_);
    box_->installEventFilter(this);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setAutoRepeat(true);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setAutoRepeat(true);
    buttons->addWidget(up_);
    buttons->addWidget(down_);
    row->addWidget(box_);
    row->addLayout(buttons);
    connect(up_, &QToolButton::clicked, this, [this] { setValue(value_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(value_ - 1); });
    OnLeave(box_, this, [this] { commitText(); });
    setValue(lo);
}

void SpinField::setValue(int v) {
    int c = std::clamp(v, lo_, hi_);
    bool changed = c != value_;
    value_ = c;
    // The text is written even if the value is unchanged: with a range of 1 to 10 and value 10, a
    // typed 11 turns back into 10 without a signal.
    box_->setText(QString::number(c));
    if (changed) emit valueChanged(c);
}

void SpinField::commitText() {
    setValue(shell::ClampSpinText(S(box_->text()), lo_, hi_));
}

bool SpinField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::FocusOut) commitText();
    // The event is only observed; the box still does its own focus handling.
    return QWidget::eventFilter(watched, event);
}

}  // namespace plenova::dialogs
