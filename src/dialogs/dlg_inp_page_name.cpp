/*
 * Asks for a page name in one text box and stays open until the name passes the check or the user
 * cancels. exec() runs load(), which fills the box from PageName; confirm() hands the typed text
 * and the caller's tab data to shell::CheckPageName. The constructor sets no window title, so the
 * caller gives one before exec(), as the caption and the warning both use it.
 */
#include "dialogs/dlg_inp_page_name.h"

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
#include "dialogs/question_caption.h"
#include "document/page_mapping.h"
#include "geometry/numeric.h"
#include "shell/input_dialogs_model.h"
#include "dialogs/form_keys.h"

namespace plenova::dialogs {

DlgInpPageName::DlgInpPageName(platform::Ui* ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    auto* v = new QVBoxLayout(this);
    question_ = new QLabel(this);
    question_->setObjectName(QStringLiteral("LabelCaption"));
    question_->hide();
    v->addWidget(question_);
    box_ = new QLineEdit(this);
    v->addWidget(box_);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = AddButton(bb, "OK", QDialogButtonBox::AcceptRole);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    MakeDefault(ok);
    v->addWidget(bb);
    connect(bb, &QDialogButtonBox::accepted, this, &DlgInpPageName::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgInpPageName::load() {
    Ok = 0;
    // The caption tells what the name is for ("新規 : ページ名の設定"): read whole in the title
    // bar or, where no window manager gives one, above the box.
    ShowQuestionCaption(*this, *question_);
    box_->setText(Q(PageName));
    // setText() drops a selection, so this comes after it; typing then replaces the old name at
    // once.
    box_->selectAll();
    box_->setFocus();
}

void DlgInpPageName::confirm() {
    // A result without a value is a refusal: PageName keeps its old text and Ok stays at the 0
    // load() gave it, so a cancel after a refusal changes nothing for the caller.
    auto name = shell::CheckPageName(S(box_->text()), TabCaptions, SelectedTab, ShinkiFlg != 0);
    if (!name) {
        Warn(ui_, this, shell::kDuplicatePageNameMessage, windowTitle());
        return;  // stays open
    }
    Ok = -1;
    // Taken from the check's result, not from the box, so the caller gets the name as the check
    // returned it.
    PageName = *name;
    accept();
}

int DlgInpPageName::exec() {
    load();
    return QDialog::exec();
}

}  // namespace plenova::dialogs
