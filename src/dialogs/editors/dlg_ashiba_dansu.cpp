/*
 * Edits the number of scaffold lifts and their heights, with table_ holding the data and the
 * widgets only showing it. Every change, whether typed, pasted or made by the check box, is handed
 * to table_, and refresh() then rewrites the grid from its rows. Two flags keep the dialog from
 * taking its own actions for input: filling_ while the grid is written and checking_ while the
 * count is examined. load() runs once, at the latest on the first show, and OK hands the result to
 * table_.apply().
 */
#include "dialogs/editors/dlg_ashiba_dansu.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "dialogs/dialog_helpers.h"
#include "dialogs/select_on_focus.h"
#include "platform/qt/qt_grid_model.h"

namespace plenova::dialogs {

namespace {

// Background of the label and level columns, which cannot be edited.
const QColor kFixedColour(0xF0, 0xF0, 0xF0);

// The height column's editor: the standard frame heights on lift rows, free text on the jack
// base row (the last row).
class HeightDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The last row is worked out each time an editor opens, so it follows changes of the lift
    // count: with six rows, row 5 gets the text editor. The combo box is not editable, which
    // limits lift rows to the listed heights.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.row() == index.model()->rowCount() - 1)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->addItems(QString::fromUtf8(scaffold::kStandardFrameHeights).split('|'));
        return box;
    }
    // A height that is not in the list makes findText() return -1, and the editor then looks for
    // 1700 instead.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const int i = box->findText(index.data().toString());
            box->setCurrentIndex(i >= 0 ? i : box->findText(QStringLiteral("1700")));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    // Setting the model data makes the grid send cellChanged, which is how the picked height
    // reaches cellEdited().
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, box->currentText());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

}  // namespace

DlgAshibaDansu::DlgAshibaDansu(QWidget* parent, document::AshibaData& work, platform::Ui& ui)
    : QDialog(parent), WorkAshiba(work), ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QStringLiteral("足場段数設定"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("段数"), this));
    count_ = new QLineEdit(this);
    count_->setObjectName(QStringLiteral("Text1_0"));
    count_->setAlignment(Qt::AlignRight);
    // Lets only digits and dots be typed, but an empty text or "1.2.3" still passes, so the real
    // check is left to table_.countEntered().
    count_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), count_));
    count_->installEventFilter(this);
    top->addWidget(count_);
    top->addStretch();
    layout->addLayout(top);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Grd1"));
    grid_->setColumnCount(3);
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("段"), QStringLiteral("高さ(mm)"), QStringLiteral("レベル(mm)")});
    grid_->verticalHeader()->hide();
    const int c = fontMetrics().horizontalAdvance(QLatin1Char('C'));
    grid_->setColumnWidth(0, 20 * c);
    grid_->setColumnWidth(1, 12 * c);
    platform::KeepNumbersWhole(grid_);
    grid_->setItemDelegateForColumn(1, new HeightDelegate(grid_));
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->installEventFilter(this);
    layout->addWidget(grid_);

    check_ = new QCheckBox(QStringLiteral("3D描画時、ｼﾞｬｯｷﾍﾞｰｽ形状を表現する。"), this);
    check_->setObjectName(QStringLiteral("Check1"));
    layout->addWidget(check_);

    auto* buttons = new QHBoxLayout;
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1_1"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("Command1_0"));
    LeavesWithoutCheck(cancel);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        DlgOkSw = 0;
        reject();
    });
    OnLeave(count_, this, [this] { countChecked(); });
    connect(grid_, &QTableWidget::cellChanged, this,
            [this](int row, int column) { cellEdited(row, column); });
    // The mixed state only reflects loaded data: the first click ends it, and from then on the box
    // is simply on or off. The clicked signal is used because load() sets the state in code, which
    // must not count as a user's choice.
    connect(check_, &QCheckBox::clicked, this, [this] {
        check_->setTristate(false);
        if (check_->checkState() == Qt::PartiallyChecked) check_->setCheckState(Qt::Checked);
        table_.jackClicked(check_->checkState() == Qt::Checked);
        refresh();
    });
    // The menu and its actions exist only while it is open, so the copy and paste keys are handled
    // separately in eventFilter().
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("コピー(&C)"), QKeySequence::Copy, this,
                       [this] { copyCells(); });
        menu.addAction(QStringLiteral("貼り付け(&P)"), QKeySequence::Paste, this,
                       [this] { pasteCells(); });
        menu.exec(grid_->viewport()->mapToGlobal(p));
    });
}

// Loading waits for the first show because the switches given to table_.load() are not constructor
// arguments and can still be set until then. loaded_ keeps a later show from discarding edits.
void DlgAshibaDansu::showEvent(QShowEvent* e) {
    if (!loaded_) load();
    QDialog::showEvent(e);
}

void DlgAshibaDansu::load() {
    loaded_ = true;
    table_.load(WorkAshiba, WakuSetteiSw, BaseSetteiSw, AshibaDanHeight);
    count_->setText(Q(table_.countText));
    if (table_.checkState == 2) {
        check_->setTristate(true);
        check_->setCheckState(Qt::PartiallyChecked);
    } else {
        check_->setCheckState(table_.checkState == 1 ? Qt::Checked : Qt::Unchecked);
    }
    refresh();
}

// Writes all rows of table_ into the grid, reusing the items already there. Rows marked hidden are
// kept and only concealed, so a grid row always has the same index in table_.
void DlgAshibaDansu::refresh() {
    // Each setText() below sends cellChanged; without the flag, cellEdited() would take it for an
    // edit and call refresh() again.
    filling_ = true;
    const auto& rows = table_.rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QString texts[3] = {Q(rows[r].label), Q(rows[r].height), Q(rows[r].level)};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* item = grid_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                grid_->setItem(r, c, item);
            }
            item->setText(texts[c]);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == 1) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (c != 1) item->setBackground(kFixedColour);
            item->setTextAlignment(c == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        }
        grid_->setRowHidden(r, rows[r].hidden);
    }
    filling_ = false;
}

// Hands the typed count to table_, which returns a message when it refuses it. In both cases the
// box then shows table_'s own text.
void DlgAshibaDansu::countChecked() {
    if (checking_) return;
    // The message box can take the focus from the count box and so start this check a second time.
    checking_ = true;
    if (auto msg = table_.countEntered(S(count_->text()))) {
        ui_.message(*msg, S(windowTitle()), platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        count_->setText(Q(table_.countText));
        KeysBackAfterRefusal(count_);
    } else {
        count_->setText(Q(table_.countText));
        refresh();
    }
    checking_ = false;
}

// Returns the rows in ascending order and once each, however many of their cells are selected:
// cells in rows 4, 2 and 2 give 2, 4.
std::vector<int> DlgAshibaDansu::selectedRows() const {
    std::set<int> rows;
    for (const QModelIndex& i : grid_->selectionModel()->selectedIndexes()) rows.insert(i.row());
    return {rows.begin(), rows.end()};
}

void DlgAshibaDansu::cellEdited(int row, int column) {
    if (filling_ || column != 1) return;
    const std::string text = S(grid_->item(row, column)->text());
    std::vector<int> rows = selectedRows();
    // An edit inside the selection is passed on for all selected rows, one outside it for its own
    // row only: with rows 1 to 3 selected, editing row 2 hands over 1, 2, 3, and editing row 5
    // just 5.
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows = {row};
    table_.heightEdited(row, rows, text);
    // The cell ends up showing what table_ made of the text, which need not be what was typed.
    refresh();
}

// Puts the first selected block on the clipboard in the form spreadsheets use, with tabs between
// cells and CR LF between rows. Further blocks are left out, and a cell without an item gives an
// empty text.
void DlgAshibaDansu::copyCells() {
    const auto ranges = grid_->selectedRanges();
    if (ranges.isEmpty()) return;
    const QTableWidgetSelectionRange r = ranges.first();
    QStringList lines;
    for (int row = r.topRow(); row <= r.bottomRow(); ++row) {
        QStringList cells;
        for (int c = r.leftColumn(); c <= r.rightColumn(); ++c)
            cells << (grid_->item(row, c) ? grid_->item(row, c)->text() : QString());
        lines << cells.join('\t');
    }
    QGuiApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}

void DlgAshibaDansu::pasteCells() {
    // currentRow() is -1 when no cell is current, and pasting then starts at the top.
    const int row = grid_->currentRow() >= 0 ? grid_->currentRow() : 0;
    table_.paste(row, S(QGuiApplication::clipboard()->text()));
    refresh();
}

void DlgAshibaDansu::cutCells() {
    // The copy reads the grid, so it has to come before the heights are cleared.
    copyCells();
    table_.clearHeights(selectedRows());
    refresh();
}

void DlgAshibaDansu::ok() {
    if (S(count_->text()) != table_.countText) countChecked();
    if (S(count_->text()) != table_.countText) return;  // refused: the dialog stays
    DlgOkSw = -1;
    // The results are handed over before accept() ends the dialog, so the caller finds them ready.
    table_.apply(WorkAshiba, AshibaDanHeight);
    accept();
}

// Returning true for copy and paste keeps the table's own key handling away, which would copy just
// the current cell.
bool DlgAshibaDansu::eventFilter(QObject* o, QEvent* e) {
    if (o == count_ && GainsFocus(o, e)) {
        table_.countFocused();
        SelectAllAfterFocus(count_);
    } else if (o == grid_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Copy)) {
            copyCells();
            return true;
        }
        if (k->matches(QKeySequence::Paste)) {
            pasteCells();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace plenova::dialogs
