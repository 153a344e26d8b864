/*
 * Lets the user pick a page from a combo box and refuses the document's current one. exec() calls
 * load() before the modal loop, so the list and starting row are built afresh at each showing;
 * confirm() turns the chosen row back into a page number in sPage.
 */
#include "dialogs/dlg_copy_gazou.h"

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
#include "document/document.h"
#include "document/page_mapping.h"
#include "geometry/numeric.h"
#include "shell/input_dialogs_model.h"

namespace plenova::dialogs {

DlgCopyGazou::DlgCopyGazou(const document::Document& doc, platform::Ui* ui, QWidget* parent)
    : QDialog(parent), doc_(doc), ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QStringLiteral("ページの選択"));
    auto* v = new QVBoxLayout(this);
    combo_ = new QComboBox(this);
    v->addWidget(combo_);
    auto* bb = new QDialogButtonBox(this);
    AddButton(bb, "OK", QDialogButtonBox::AcceptRole);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    v->addWidget(bb);
    connect(bb, &QDialogButtonBox::accepted, this, &DlgCopyGazou::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgCopyGazou::load() {
    Ok = 0;
    combo_->clear();
    for (const std::string& e : shell::CopyPictureEntries(doc_)) combo_->addItem(Q(e));
    // A row is the page number less 1, and sPage 0 starts at page 1. With 5 entries, sPage 9 gives
    // min(9, 5) - 1 = row 4; with no entries the index is -1, no selection, and confirm() then
    // does nothing.
    int page = sPage == 0 ? 1 : sPage;
    combo_->setCurrentIndex(std::min(page, combo_->count()) - 1);
}

void DlgCopyGazou::confirm() {
    int row = combo_->currentIndex();
    if (row < 0) return;
    // sPage is a byte: without the cap, row 255 would give 256 and wrap to 0. A refused page is
    // stored here too, so sPage counts only when Ok is -1.
    sPage = static_cast<uint8_t>(std::min(row + 1, 255));
    if (sPage == doc_.CurPageNo) {
        Ok = 0;
        Tell(ui_, this, shell::kSamePageMessage, windowTitle());
        return;  // stays open
    }
    Ok = -1;
    accept();
}

int DlgCopyGazou::exec() {
    load();
    return QDialog::exec();
}

}  // namespace plenova::dialogs
