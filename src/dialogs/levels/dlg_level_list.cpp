/*
 * Edits the levels of the current page in a grid and hands the result to the document when
 * confirmed. Buttons, menu, context menu and keys all lead to editOperation(), which picks the
 * grid operation by its index in kEditOps and then refits the columns. makeFloors() runs two
 * further dialogs in a loop and appends the levels they produce to the grid. Until confirm() the
 * work stays in the grid, so cancelling needs no undo here. The dialog's size is kept in twips in
 * meWidth and meHeight, which load() reads and resizeEvent() writes.
 */
#include "dialogs/levels/dlg_level_list.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "dialogs/levels/dlg_kai_jido.h"
#include "dialogs/levels/dlg_level_list_kai_make.h"
#include "dialogs/placement.h"
#include "levels/level_list.h"
#include "plan/workspace.h"
#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_merged_header.h"

namespace plenova::dialogs {

namespace {

// The dialog's design size in pixels.
constexpr int kDesignWidth = 520, kDesignHeight = 560;

// One edit command: the tooltip is also the button's text, and a null tooltip marks the separator.
// The position in the table is the number that editOperation() switches on, so entries and cases
// must be moved together.
struct EditOp {
    const char* tooltip;
    const char* menu;
};
// Edit operations by index; 4 is the menu's separator.
constexpr EditOp kEditOps[10] = {
    {"削除", "削除(&D)"},
    {"切り取り", "切り取り(&T)"},
    {"コピー", "コピー(&C)"},
    {"貼り付け", "貼り付け(&P)"},
    {nullptr, nullptr},
    {"1行挿入", "1行挿入(&I)"},
    {"1行削除", "1行削除(&R)"},
    {"1行上移動", "1行上移動(&U)"},
    {"1行下移動", "1行下移動(&S)"},
    {"レベル降順ソート", "ソート(&S)"},
};

}  // namespace

DlgLevelList::DlgLevelList(plan::Workspace& ws, document::UndoHistory& undo, platform::Ui& ui,
                           platform::Clipboard& clipboard, QWidget* parent)
    : QDialog(parent), ws_(ws), undo_(undo), ui_(ui), clipboard_(clipboard) {
    setWindowTitle(Q("レベルリストの登録"));
    NoControlBox(*this, Qt::Dialog, true);  // "O K" and "ｷｬﾝｾﾙ" end it; the user sizes it
    auto* v = new QVBoxLayout(this);

    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(Q("ﾌｧｲﾙ(&F)"));
    QAction* print = file->addAction(Q("印刷(&P)..."));
    print->setObjectName("menufile_6");
    connect(print, &QAction::triggered, this, &DlgLevelList::printGrid);
    editMenu_ = bar->addMenu(Q("編集(&E)"));
    v->setMenuBar(bar);

    auto* tools = new QHBoxLayout;
    // Each entry yields a menu action and a tool button that call the same operation. The lambdas
    // take i by value, because the loop variable is gone when they run.
    for (int i = 0; i < 10; ++i) {
        if (!kEditOps[i].tooltip) {
            editMenu_->addSeparator();
            tools->addSpacing(8);
            continue;
        }
        QAction* a = editMenu_->addAction(Q(kEditOps[i].menu));
        a->setObjectName(QStringLiteral("MenuEdit_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { editOperation(i); });
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("PushEdit_%1").arg(i));
        b->setText(Q(kEditOps[i].tooltip));
        b->setToolTip(Q(kEditOps[i].tooltip));
        connect(b, &QToolButton::clicked, this, [this, i] { editOperation(i); });
        tools->addWidget(b);
    }
    tools->addStretch();
    auto* kaiMake = new QPushButton(Q("階ﾚﾍﾞﾙ自動一括生成"), this);
    kaiMake->setObjectName("Push_KaiMake");
    connect(kaiMake, &QPushButton::clicked, this, &DlgLevelList::makeFloors);
    tools->addWidget(kaiMake);
    v->addLayout(tools);

    table_.view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_.view, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& p) { editMenu_->popup(table_.view->viewport()->mapToGlobal(p)); });
    // The header's line breaks show (the height column's heading is three lines).
    platform::QtMergedHeader::install(*table_.model, table_.view);
    // The dialog sees the view's key presses first, so eventFilter() can turn Delete and the
    // clipboard keys into edit operations before the table handles them.
    table_.view->installEventFilter(this);
    v->addWidget(table_.view, 1);

    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = AddButton(bb, "O K", QDialogButtonBox::AcceptRole);
    ok->setObjectName("Command1_0");
    QPushButton* cancel = AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    cancel->setObjectName("Command1_1");
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    v->addWidget(bb);
    connect(ok, &QPushButton::clicked, this, &DlgLevelList::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    grid_.setEditEvents(this);
    resize(kDesignWidth, kDesignHeight);
}

DlgLevelList::~DlgLevelList() = default;

bool DlgLevelList::beforeEdit(int r, int c) {
    return levels::LevelCellEditable(grid_, r, c);
}

void DlgLevelList::afterEdit(int r, int c) {
    levels::LevelCellEdited(grid_, r, c, ui_);
}

// Fills the grid from the current page, or from an empty page when the document has none under the
// current number.
void DlgLevelList::load() {
    Ok = 0;
    const document::Document& doc = ws_.document();
    document::PageData empty;
    levels::LoadLevelGrid(grid_, doc.hasPage(doc.CurPageNo) ? doc.curPage() : empty);
    // The height column reaches the grid's right edge: the grid says so itself, so that it holds
    // through every later layout of the view (a paste, a moved or inserted row).
    grid_.setExtendLastCol(true);
    table_.model->attachView(table_.view);
    table_.model->fitColumns();
    // Twips are 1/1440 inch, so at 96 DPI a width of 7800 gives 7800 * 96 / 1440 = 520 pixels.
    // Unless both values are above 0, the size set in the constructor stays.
    if (meWidth > 0 && meHeight > 0)
        resize(meWidth * logicalDpiX() / 1440, meHeight * logicalDpiY() / 1440);
    loaded_ = true;
}

int DlgLevelList::exec() {
    if (!loaded_) load();
    table_.view->setFocus();
    return QDialog::exec();
}

// Operations that ran end with a column refit, as the cell texts may have changed. The separator's
// index 4 and unknown numbers return without touching anything.
void DlgLevelList::editOperation(int i) {
    switch (i) {
        case 0:
            levels::LevelDeleteCells(grid_, ui_);
            break;
        case 1:
            levels::LevelCutCells(grid_, clipboard_, ui_);
            break;
        case 2:
            levels::LevelCopyCells(grid_, clipboard_);
            break;
        case 3:
            levels::LevelPasteCells(grid_, clipboard_, ui_);
            break;
        case 5:
            levels::LevelInsertRow(grid_);
            break;
        case 6:
            levels::LevelDeleteRow(grid_, ui_);
            break;
        case 7:
            levels::LevelRowUp(grid_);
            break;
        case 8:
            levels::LevelRowDown(grid_);
            break;
        case 9:
            levels::LevelSortRows(grid_);
            break;
        default:
            return;
    }
    table_.model->fitColumns();
}

// Asks for the floor counts, then for the floor heights, and repeats both when the second dialog
// ends with 999, its way back. Both dialogs are built anew in each round, so going back keeps the
// counts but generates the heights afresh.
void DlgLevelList::makeFloors() {
    for (;;) {
        DlgKaiJido counts(this);
        counts.counts = floors_;
        counts.exec();
        if (counts.Ok != -1) return;
        // Kept in the member, so the next round, or the next use of the button, starts from the
        // last accepted counts; cancelling the first dialog leaves them as they were.
        floors_ = counts.counts;
        DlgLevelListKaiMake heights(ui_, clipboard_, this);
        heights.levels = levels::GenerateFloorLevels(floors_);
        heights.exec();
        if (heights.Ok == 999) continue;
        if (heights.Ok == -1) {
            levels::AppendLevelsToLevelGrid(grid_, heights.levels, ui_);
            table_.model->fitColumns();
        }
        return;
    }
}

// Ok takes the result of the check even when the rows are refused, but only an accepted list
// closes the dialog. Callers should therefore look at Ok for what was applied, not just at the
// return value of exec().
void DlgLevelList::confirm() {
    bool refused = false;
    Ok = levels::LevelListOk(ws_, undo_, grid_, ui_, &refused);
    if (refused) {
        // The dialog stays open with the cursor on the faulty cell: the keys go there, so that
        // what is typed next fills the cell (and Enter does not press O K again).
        table_.view->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

// Shows the rows up to the last named one in a print preview. The drawing happens in the
// paintRequested handler, which Qt calls again whenever the preview needs new pages, so it has to
// start from the top each time and change no state of the dialog.
void DlgLevelList::printGrid() {
    const int last = levels::LastNamedRow(grid_);
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(Q("印刷プレビュー"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, last](QPrinter* p) {
        QPainter painter(p);
        const QRect page = painter.viewport();
        // A row takes one and a half font heights. With a font height of 20 the step is 30: the
        // title sits at 30 and the heading row at 90. On a page 1000 high the last row goes to
        // 960, since 990 is beyond 1000 - 30 and starts a new page.
        const int line = painter.fontMetrics().height() * 3 / 2;
        int y = line;
        painter.drawText(0, y, windowTitle());
        y += line * 2;
        for (int r = 0; r <= last; ++r) {
            if (y > page.height() - line) {
                p->newPage();
                y = line;
            }
            QString name = Q(grid_.textMatrix(r, levels::kColName));
            // The height column's heading is broken with carriage returns; as blanks they let it
            // print on one line.
            QString height = Q(grid_.textMatrix(r, levels::kColHeight)).replace('\r', ' ');
            painter.drawText(0, y, Q(r == 0 ? "" : grid_.textMatrix(r, levels::kColNo)));
            painter.drawText(page.width() / 8, y, name);
            painter.drawText(page.width() / 2, y, height);
            y += line;
        }
    });
    ShowMaximized(preview);
    preview.exec();
    levels::PaintLevelGrid(grid_);
}

// Delete alone clears the cells, while Delete with Shift, Ctrl or Alt cuts them. X, C and V count
// only with Ctrl as the sole one of these modifiers, so Ctrl+Shift+C goes on to the table.
// Returning true ends the event, otherwise the table would act on the same key too.
bool DlgLevelList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_.view && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (key->key() == Qt::Key_Delete) {
            editOperation(mods ? 1 : 0);
            return true;
        }
        if (mods == Qt::ControlModifier) {
            switch (key->key()) {
                case Qt::Key_X:
                    editOperation(1);
                    return true;
                case Qt::Key_C:
                    editOperation(2);
                    return true;
                case Qt::Key_V:
                    editOperation(3);
                    return true;
                default:
                    break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Records the size for the next opening, but not before load() has finished. At 96 DPI a resize to
// 500 x 600 leaves meWidth alone, as 500 is below 520, and sets meHeight to 600 * 1440 / 96 =
// 9000.
void DlgLevelList::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!loaded_) return;
    // The size is kept only while it is at least the design size, in each direction.
    if (event->size().width() >= kDesignWidth)
        meWidth = event->size().width() * 1440 / std::max(1, logicalDpiX());
    if (event->size().height() >= kDesignHeight)
        meHeight = event->size().height() * 1440 / std::max(1, logicalDpiY());
}

}  // namespace plenova::dialogs
