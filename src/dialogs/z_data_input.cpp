/*
 * Asks for one number in a small modal-style dialog. The caller sets Prompt, InputData and Fmt
 * before showing it; the first show event puts them into the title and the box. confirm() writes
 * the typed number back to InputData, and DlgOkSw tells the caller whether that happened.
 */
#include "dialogs/z_data_input.h"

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
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "dialogs/question_caption.h"
#include "dialogs/spin_field.h"
#include "document/page_mapping.h"
#include "geometry/numeric.h"
#include "shell/input_dialogs_model.h"
#include "dialogs/form_keys.h"

namespace plenova::dialogs {

ZDataInput::ZDataInput(QWidget* parent) : QDialog(parent) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QStringLiteral("数値入力"));
    auto* v = new QVBoxLayout(this);
    question_ = new QLabel(this);
    question_->setObjectName(QStringLiteral("LabelPrompt"));
    question_->hide();
    v->addWidget(question_);
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("Text1"));
    box_->setAlignment(Qt::AlignRight);
    box_->setMaxLength(16);
    MakeNumberBox(box_);
    v->addWidget(box_);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = AddButton(bb, "OK", QDialogButtonBox::AcceptRole);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    MakeDefault(ok);
    v->addWidget(bb);
    // Both buttons go to the dialog's own slots, since a plain accept() would close it without
    // reading the box.
    connect(bb, &QDialogButtonBox::accepted, this, &ZDataInput::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &ZDataInput::cancel);
}

void ZDataInput::activateFirst() {
    // Starting from 0 means that closing by a way other than confirm() reads as cancelled.
    DlgOkSw = 0;
    setWindowTitle(Q(Prompt));
    // The caption is the question ("実寸(㎜)を入力してください。"), read whole in the title bar or,
    // where no window manager gives one, above the box.
    ShowQuestionCaption(*this, *question_);
    box_->setText(Q(shell::FormatNumber(InputData, Fmt)));
    // With the old number selected, the first key typed replaces it.
    box_->selectAll();
    box_->setFocus();
}

void ZDataInput::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A further show event without a hide in between must not overwrite what has been typed.
    if (!shownOnce_) {
        shownOnce_ = true;
        activateFirst();
    }
}

void ZDataInput::hideEvent(QHideEvent* e) {
    shownOnce_ = false;  // the next showing takes the new prompt and number
    QDialog::hideEvent(e);
}

// The text is trimmed and converted, and both results are stored before done() closes the dialog
// and lets the caller read them.
void ZDataInput::confirm() {
    std::string t = S(box_->text().trimmed());
    DlgOkSw = -1;
    InputData = geometry::Val_NumText(t);
    done(QDialog::Accepted);
}

// InputData is left alone, so the caller keeps the number it passed in.
void ZDataInput::cancel() {
    DlgOkSw = 0;
    done(QDialog::Rejected);
}

}  // namespace plenova::dialogs
