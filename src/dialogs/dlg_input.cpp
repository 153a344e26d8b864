/*
 * Takes the rounding angle as text in a single box. exec() calls load() to show DataM and then
 * runs the modal loop; OK stores the box's text back in DataM, while a cancel leaves it as the
 * caller set it. The value stays a string throughout, so reading it as a number is left to the
 * caller.
 */
#include "dialogs/dlg_input.h"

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
#include "dialogs/spin_field.h"
#include "document/page_mapping.h"
#include "geometry/numeric.h"
#include "dialogs/form_keys.h"

namespace plenova::dialogs {

DlgInput::DlgInput(QWidget* parent) : QDialog(parent) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QStringLiteral("丸め角度"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("まるめ角度を設定してください。"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("角度"), this));
    box_ = new QLineEdit(this);
    box_->setAlignment(Qt::AlignRight);
    MakeNumberBox(box_);
    row->addWidget(box_);
    row->addWidget(new QLabel(QStringLiteral("度"), this));
    v->addLayout(row);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = AddButton(bb, "OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKButton"));
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    // Enter anywhere means "OK", also with the focus on ｷｬﾝｾﾙ: the form takes it first and its
    // default button (OK) is pressed.
    MakeDefault(ok);
    FormSeesEnterFirst(this);
    v->addWidget(bb);
    connect(bb, &QDialogButtonBox::accepted, this, &DlgInput::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgInput::load() {
    // Cleared at each showing, so that a dialog object confirmed once and cancelled the next time
    // does not still report the first OK.
    Ok = 0;
    box_->setText(Q(DataM));
    box_->selectAll();
    box_->setFocus();
}

// The text is taken as it stands, without a range check: an empty box gives an empty DataM with Ok
// at -1. Both fields are set before accept(), which emits the accepted and finished signals, so a
// slot on either already reads the new values.
void DlgInput::confirm() {
    Ok = -1;
    DataM = S(box_->text());
    accept();
}

int DlgInput::exec() {
    load();
    return QDialog::exec();
}

}  // namespace plenova::dialogs
