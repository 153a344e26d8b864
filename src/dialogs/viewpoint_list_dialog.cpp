#include "dialogs/viewpoint_list_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace plenova::dialogs {

namespace {

// Twips of the dialog's fixed size (4005 × 5325) at 15 twips per pixel.
constexpr int kWidth = 4005 / 15;
constexpr int kHeight = 5325 / 15;

}  // namespace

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

    auto* bar = new QToolBar(QString::fromUtf8("編集"), this);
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
        QAction* a = bar->addAction(QString::fromUtf8(t.caption));
        a->setObjectName(t.name);
        a->setToolTip(QString::fromUtf8(t.tip));
        const QString name = t.name;
        connect(a, &QAction::triggered, this, [this, name] { runTool(name); });
    }
    layout->addWidget(bar);

    grid_ = new QTableWidget(this);
    grid_->setObjectName("Grd1");
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels({"No", QString::fromUtf8("視点名称")});
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    layout->addWidget(grid_);
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != 1) return;
        editor_.setName(item->row(), item->text().toStdString());
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!filling_) editor_.setCurrent(row);
    });
    fill();
}

void ViewpointListDialog::fill() {
    filling_ = true;
    grid_->setEnabled(false);
    const auto& rows = editor_.rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* no = new QTableWidgetItem(QString::number(i + 1));
        no->setFlags(no->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(i, 0, no);
        grid_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(rows[i].name)));
    }
    if (editor_.current() >= 0) grid_->setCurrentCell(editor_.current(), 1);
    grid_->setEnabled(true);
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
        ok_ = true;
        accept();
        return;
    } else if (name == "Cancel") {
        reject();
        return;
    }
    fill();
}

void ViewpointListDialog::cutCopy(bool cut) {
    const auto ranges = grid_->selectedRanges();
    if (ranges.isEmpty()) return;
    const QTableWidgetSelectionRange r = ranges.front();
    QStringList lines;
    for (int row = r.topRow(); row <= r.bottomRow(); ++row) {
        QStringList cells;
        for (int col = r.leftColumn(); col <= r.rightColumn(); ++col) {
            QTableWidgetItem* item = grid_->item(row, col);
            cells << (item ? item->text() : QString());
            if (cut && col == 1) editor_.setName(row, "");
        }
        lines << cells.join('\t');
    }
    QApplication::clipboard()->setText(lines.join("\r\n"));
    if (cut) {
        editor_.markChanged();
        fill();
    }
}

void ViewpointListDialog::paste() {
    const int row = grid_->currentRow();
    editor_.pasteNames(row < 0 ? 0 : row, QApplication::clipboard()->text().toStdString());
    fill();
}

void ViewpointListDialog::done(int r) {
    DlgOkSw = editor_.close(ok_ && r == QDialog::Accepted, views_) ? -1 : 0;
    QDialog::done(r);
}

}  // namespace plenova::dialogs
