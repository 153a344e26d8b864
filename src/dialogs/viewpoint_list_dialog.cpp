/*
 * Lets the user edit a page's viewpoint list in a grid, working on an editor object rather than on
 * the page itself. Tools and clipboard commands change the editor's rows, after which fill()
 * rebuilds the grid from them. Typed names and cursor moves travel the other way, from the grid's
 * signals into the editor, and filling_ keeps a rebuild from being taken for such input. done()
 * passes the page to the editor's close() and leaves the outcome in DlgOkSw.
 */
#include "dialogs/viewpoint_list_dialog.h"

#include <QAction>
#include <QHeaderView>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <string_view>

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_grid_model.h"

namespace plenova::dialogs {

namespace {

// Twips of the dialog's fixed size (4005 × 5325) at 15 twips per pixel.
constexpr int kWidth = 4005 / 15;
// Both divisions are exact: 4005 / 15 = 267 pixels wide and 5325 / 15 = 355 pixels high.
constexpr int kHeight = 5325 / 15;

}  // namespace

// The reference to `views` is kept and used again in done(), so the page data must outlive the
// dialog.
ViewpointListDialog::ViewpointListDialog(document::PageViewData& views, QWidget* parent)
    : QDialog(parent), views_(views), editor_(views) {
    setObjectName("dlgWalktroughVpList");
    setWindowTitle(QString::fromUtf8("視点リスト編集"));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* menuBar = new QMenuBar(this);
    QMenu* edit = menuBar->addMenu(QString::fromUtf8("編集"));
    QAction* cut =
        edit->addAction(QString::fromUtf8("切り取り(&T)"), this, [this] { cutCopy(true); });
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* copy =
        edit->addAction(QString::fromUtf8("コピー(&C)"), this, [this] { cutCopy(false); });
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* pasteAction =
        edit->addAction(QString::fromUtf8("貼り付け(&P)"), this, [this] { paste(); });
    pasteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    layout->setMenuBar(menuBar);

    // The band's tools stand on two rows: at the dialog's fixed width one row would hide OK and
    // Cancel behind the bar's overflow button.
    auto* bar = new QToolBar(QString::fromUtf8("編集"), this);
    auto* closing = new QToolBar(QString::fromUtf8("編集"), this);
    struct Tool {
        const char* name;
        const char* caption;
        const char* tip;
    };
    const Tool tools[] = {{"Add", "追加", "視点を追加します。"},
                          {"Delete", "削除", "視点を削除します。"},
                          {"Up", "上へ移動", "視点を一つ前に移動します。"},
                          {"Down", "下へ移動", "視点を次へ移動します。"},
                          {"OK", "OK", ""},
                          {"Cancel", "ｷｬﾝｾﾙ", ""}};
    for (const Tool& t : tools) {
        // string_view compares the characters; == between two const char* would compare addresses.
        const bool closes = std::string_view(t.name) == "OK" || std::string_view(t.name) == "Cancel";
        QAction* a = (closes ? closing : bar)->addAction(QString::fromUtf8(t.caption));
        a->setObjectName(t.name);
        a->setToolTip(QString::fromUtf8(t.tip));
        // The action's handler outlives `tools`, a local array, so it captures its own copy of the
        // name.
        const QString name = t.name;
        connect(a, &QAction::triggered, this, [this, name] { runTool(name); });
    }
    layout->addWidget(bar);
    layout->addWidget(closing);

    grid_ = new QTableWidget(this);
    grid_->setObjectName("Grd1");
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels({"No", QString::fromUtf8("視点名称")});
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // With a single contiguous block, selection() can work from the first range alone.
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    platform::KeepNumbersWhole(grid_);
    layout->addWidget(grid_);
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != 1) return;
        editor_.setName(item->row(), item->text().toStdString());
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // The editor's add(), remove(), up() and down() take no row, so the editor must already
        // know where the cursor stands.
        if (!filling_) editor_.setCurrent(row);
    });
    fill();
    // As the grid opens, its cursor stands on the first row's name (the number column is fixed).
    if (grid_->rowCount() > 0) grid_->setCurrentCell(0, 1);
}

void ViewpointListDialog::fill() {
    // Resizing, setting items and moving the cursor make the grid emit the same signals as the
    // user does; the flag must be up before the first of them.
    filling_ = true;
    grid_->setEnabled(false);
    const auto& rows = editor_.rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* no = new QTableWidgetItem(QString::number(i + 1));
        no->setFlags(no->flags() & ~Qt::ItemIsEditable);
        // The table takes ownership of the new items and deletes those they replace.
        grid_->setItem(i, 0, no);
        grid_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(rows[i].name)));
    }
    if (editor_.current() >= 0) grid_->setCurrentCell(editor_.current(), 1);
    grid_->setEnabled(true);
    // Disabled while it was filled, the grid lost the keyboard, and the tools of the bar take
    // none: the keys go on in the grid, at its current row (a row just added, moved or pasted).
    grid_->setFocus(Qt::OtherFocusReason);
    filling_ = false;
}

void ViewpointListDialog::runTool(const QString& name) {
    if (name == "Add") {
        editor_.add();
    } else if (name == "Delete") {
        editor_.remove();
    } else if (name == "Up") {
        editor_.up();
    } else if (name == "Down") {
        editor_.down();
    } else if (name == "OK") {
        // ok_ must be set before accept(), which runs done() at once, where it is read.
        ok_ = true;
        accept();
        return;
    } else if (name == "Cancel") {
        reject();
        return;
    }
    fill();
}

// Gives the cursor cell and the opposite corner of the selected block. Without a selected range
// both corners are the cursor cell; if the cursor lies outside the block, its top left and bottom
// right are used.
view3d::core::ViewpointListEditor::CellSelection ViewpointListDialog::selection() const {
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    view3d::core::ViewpointListEditor::CellSelection s{r, c, r, c};
    const auto ranges = grid_->selectedRanges();
    if (ranges.isEmpty()) return s;
    // The current cell is one corner of the selected block; the other corner is opposite it.
    const QTableWidgetSelectionRange b = ranges.front();
    if (r < b.topRow() || r > b.bottomRow() || c < b.leftColumn() || c > b.rightColumn())
        return {b.topRow(), b.leftColumn(), b.bottomRow(), b.rightColumn()};
    // For a block of rows 2 to 4 with the cursor on row 2, rowSel is 4; with the cursor on row 4
    // it is 2. Columns work alike.
    s.rowSel = r == b.topRow() ? b.bottomRow() : b.topRow();
    s.colSel = c == b.leftColumn() ? b.rightColumn() : b.leftColumn();
    return s;
}

void ViewpointListDialog::cutCopy(bool cut) {
    platform::QtClipboard clipboard;
    // Copying skips fill(), so the selected block stays as it is in the grid.
    if (!cut) {
        editor_.copyCells(selection(), clipboard);
        return;
    }
    editor_.cutCells(selection(), clipboard);
    fill();
}

void ViewpointListDialog::paste() {
    platform::QtClipboard clipboard;
    editor_.pasteCells(selection(), clipboard);
    fill();
}

// accept() and reject() both end here. DlgOkSw is set before QDialog::done() ends exec(), so the
// caller finds it ready.
void ViewpointListDialog::done(int r) {
    DlgOkSw = editor_.close(ok_ && r == QDialog::Accepted, views_) ? -1 : 0;
    QDialog::done(r);
}

}  // namespace plenova::dialogs
