/*
 * Lists the pages in a borderless window and emits the number of the one picked. Each show
 * rebuilds the list from the document, ritsumenMode and TabPageNo, so the caller sets those fields
 * before showing it. Mouse and keyboard choices both go through chooseRow, which turns a row back
 * into a page with the same two fields; if they change while the list is open, refill must run
 * again or rows and pages no longer match.
 */
#include "dialogs/frm_page.h"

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

FrmPage::FrmPage(const document::Document& doc, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), doc_(doc) {
    setObjectName(QStringLiteral("frmPage"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    list_ = new QListWidget(this);
    v->addWidget(list_);
    // The window is opened for its keys: they act on the list.
    setFocusProxy(list_);
    // Enter or a double click on an entry.
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { chooseRow(list_->row(item)); });
}

void FrmPage::refill() {
    int current = -1;
    list_->clear();
    int widest = 0;
    QFontMetrics fm(list_->font());
    for (const std::string& e : shell::PageSelectEntries(doc_, ritsumenMode, TabPageNo, current)) {
        list_->addItem(Q(e));
        widest = std::max(widest, fm.horizontalAdvance(Q(e)));
    }
    list_->setCurrentRow(current);
    // The height allows one spare row and stops at 400, after which the list scrolls: with a font
    // height of 20, ten entries give 228 and nineteen already reach the limit.
    resize(widest + fm.horizontalAdvance(QStringLiteral("CC")) + 8,
           std::min(400, fm.height() * (list_->count() + 1) + 8));
}

void FrmPage::chooseRow(int row) {
    // currentRow() is -1 when the list has no current entry. Valid rows count from 0, while the
    // lookup below is given row + 1.
    if (row < 0 || row >= list_->count()) return;
    int16_t page = document::Get_PlanPageNo(ritsumenMode, TabPageNo, static_cast<int16_t>(row + 1));
    emit chosen(page);
    close();
}

void FrmPage::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    refill();
    // The arrows, Enter and Esc work at once, without a click into the list first.
    activateWindow();
    list_->setFocus(Qt::ActiveWindowFocusReason);
}

void FrmPage::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        chooseRow(list_->currentRow());
    } else if (e->key() == Qt::Key_Escape) {
        // Esc closes without emitting chosen, so the caller's page stays as it is.
        close();
    } else {
        QWidget::keyPressEvent(e);
    }
}

}  // namespace plenova::dialogs
