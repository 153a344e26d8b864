/*
 * Asks where the displayed page goes and whether it is copied or moved; the document is only read,
 * and the caller carries out the choice. exec() runs load(), which lists the positions, marks the
 * current page and enables the move button as the page count allows. Both action buttons end in
 * choose(), which stores the kind of action in Copy and the 1-based position in Ichi.
 */
#include "dialogs/dlg_page_copy.h"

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

DlgPageCopy::DlgPageCopy(const document::Document& doc, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QStringLiteral("ページの移動・コピー"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("表示ページを移動またはコピーします。"), this));
    v->addWidget(new QLabel(QStringLiteral("挿入先を選択してください。"), this));
    auto* cur = new QHBoxLayout;
    cur->addWidget(new QLabel(QStringLiteral("表示ページ："), this));
    current_ = new QLabel(this);
    cur->addWidget(current_);
    cur->addStretch();
    v->addLayout(cur);
    v->addWidget(new QLabel(QStringLiteral("挿入先："), this));
    list_ = new QListWidget(this);
    v->addWidget(list_);
    auto* bb = new QDialogButtonBox(this);
    // The button box emits neither accepted nor rejected for an ActionRole button, so copy and
    // move are each connected through their own clicked signal below.
    QPushButton* copy = AddButton(bb, "コピー", QDialogButtonBox::ActionRole);
    move_ = AddButton(bb, "移動", QDialogButtonBox::ActionRole);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    v->addWidget(bb);
    connect(copy, &QPushButton::clicked, this, [this] { choose(true); });
    connect(move_, &QPushButton::clicked, this, [this] { choose(false); });
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgPageCopy::load() {
    Ok = 0;
    current_->setText(Q(CurrentPageText));
    list_->clear();
    int widest = 0;
    QFontMetrics fm(list_->font());
    for (const std::string& e : shell::PageCopyEntries(doc_)) {
        list_->addItem(Q(e));
        widest = std::max(widest, fm.horizontalAdvance(Q(e)));
    }
    // Page numbers start at 1 and rows at 0: page 3 selects row 2, and a page number of 0 is held
    // at row 0 instead of -1.
    list_->setCurrentRow(std::max(0, doc_.CurPageNo - 1));
    // With a single page there is no other place to move it to; copying stays possible.
    move_->setEnabled(doc_.DocPageCount > 1);
    // The width of two capitals is added as a margin around the longest entry. If that entry takes
    // 300 pixels and "CC" 20, a list narrower than 320 gets 320 as its minimum; a wider one is
    // left alone.
    int need = widest + fm.horizontalAdvance(QStringLiteral("CC"));
    if (need > list_->width()) list_->setMinimumWidth(need);
}

void DlgPageCopy::choose(bool copy) {
    int row = list_->currentRow();
    // No row is current when the list is empty or the selection is lost; the dialog then stays
    // open with Ok still 0.
    if (row < 0) return;
    Ok = -1;
    Copy = copy ? -1 : 0;
    // Ichi is a byte, so the position is capped before the cast: row 299 gives 255, where a plain
    // cast of 300 would wrap to 44.
    Ichi = static_cast<uint8_t>(std::min(row + 1, 255));
    accept();
}

int DlgPageCopy::exec() {
    load();
    return QDialog::exec();
}

}  // namespace plenova::dialogs
