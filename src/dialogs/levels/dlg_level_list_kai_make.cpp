/*
 * Shows generated floor levels in a grid where floor heights can be edited and the levels are
 * computed from them. The caller fills levels before load() or the first exec(); writeOut()
 * replaces it with the levels to write. Edits of single cells go through the grid's edit events,
 * while block edits go through editOperation(), which recomputes the levels itself. Ok tells the
 * caller which way the dialog ended, because going back and writing both close it by accept().
 */
#include "dialogs/levels/dlg_level_list_kai_make.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "levels/level_list.h"
#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_merged_header.h"

namespace plenova::dialogs {

DlgLevelListKaiMake::DlgLevelListKaiMake(platform::Ui& ui, platform::Clipboard& clipboard,
                                         QWidget* parent)
    : QDialog(parent), ui_(ui), clipboard_(clipboard) {
    setWindowTitle(Q("階高設定　ﾚﾍﾞﾙ自動生成"));
    auto* v = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    editMenu_ = bar->addMenu(Q("編集(&E)"));
    QAction* copy = editMenu_->addAction(Q("コピー(&C)"));
    // Copy and paste get their keys from these actions, which is why eventFilter() only has to
    // deal with Delete.
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, [this] { editOperation(2); });
    QAction* paste = editMenu_->addAction(Q("貼り付け(&P)"));
    paste->setShortcut(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, [this] { editOperation(3); });
    v->setMenuBar(bar);

    table_.view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_.view, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& p) { editMenu_->popup(table_.view->viewport()->mapToGlobal(p)); });
    // The header's line breaks show (the level column's heading is three lines); neighbouring
    // rows of one floor side share one "地上階" / "地下階" label.
    platform::QtMergedHeader::install(*table_.model, table_.view);
    platform::QtMergedHeader::install(*table_.model, table_.view, Qt::Vertical);
    table_.view->installEventFilter(this);
    v->addWidget(table_.view, 1);

    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(Q("戻る"), this);
    back->setObjectName("Command2");
    auto* write = new QPushButton(Q("登録ﾚﾍﾞﾙﾘｽﾄに書き出し"), this);
    write->setObjectName("Command1_0");
    write->setToolTip(Q("作成した階レベルを登録リストに書き出します"));
    auto* cancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("Command1_1");
    for (QPushButton* b : {back, write, cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);
    // Closes like a normal confirmation; the 999 in Ok is what makes the level list ask for the
    // floor counts again.
    connect(back, &QPushButton::clicked, this, [this] {
        Ok = 999;
        accept();
    });
    connect(write, &QPushButton::clicked, this, &DlgLevelListKaiMake::writeOut);
    connect(cancel, &QPushButton::clicked, this, [this] {
        Ok = 0;
        reject();
    });

    grid_.setEditEvents(this);
    // The pressed signal brings an index of the view's model, which is converted to the row and
    // column numbers of the grid before use.
    connect(table_.view, &QTableView::pressed, this, [this](const QModelIndex& index) {
        cellClicked(table_.model->gridRow(index), table_.model->gridCol(index));
    });
    resize(420, 480);
}

DlgLevelListKaiMake::~DlgLevelListKaiMake() = default;

bool DlgLevelListKaiMake::beforeEdit(int r, int c) {
    return levels::FloorCellEditable(grid_, r, c);
}

void DlgLevelListKaiMake::afterEdit(int r, int c) {
    levels::FloorCellEdited(grid_, r, c, ui_);
}

// Builds the grid from levels, so levels must be filled by then. exec() calls this only once; a
// later change of levels does not reach the grid by itself.
void DlgLevelListKaiMake::load() {
    Ok = 0;
    levels::LoadFloorHeightGrid(grid_, levels);
    table_.model->attachView(table_.view);
    table_.view->resizeColumnsToContents();
    loaded_ = true;
}

int DlgLevelListKaiMake::exec() {
    if (!loaded_) load();
    return QDialog::exec();
}

// Replaces the generated input with the levels read back from the grid. If none are left, Ok is 0
// as after a cancel, and the caller appends nothing, though the dialog still closes by accept().
void DlgLevelListKaiMake::writeOut() {
    // The member and the namespace share the name levels; before :: the compiler looks only for
    // namespaces and types, so the member does not get in the way.
    levels = levels::FloorLevelsToWrite(grid_);
    Ok = levels.empty() ? 0 : -1;
    accept();
}

// Uses the operation numbers of the level list, but only 0 to 3; others return at once.
void DlgLevelListKaiMake::editOperation(int i) {
    bool changed = false;
    switch (i) {
        case 0:
            changed = levels::LevelDeleteCells(grid_, ui_, levels::kFloorColIndex);
            break;
        case 1:
            changed = levels::LevelCutCells(grid_, clipboard_, ui_, levels::kFloorColIndex);
            break;
        case 2:
            levels::LevelCopyCells(grid_, clipboard_);
            break;
        case 3:
            changed = levels::LevelPasteCells(grid_, clipboard_, ui_, levels::kFloorColIndex);
            break;
        default:
            return;
    }
    // Cut, delete and paste can alter floor heights, so the levels built on them must be computed
    // again. A copy leaves changed false and skips this.
    if (changed) levels::RecomputeFromFloorHeights(grid_);
    table_.view->resizeColumnsToContents();
}

// Reacts only to the computed level column. The pressed signal also comes for the right button,
// which opens the context menu, so that press must not bring up the question as well.
void DlgLevelListKaiMake::cellClicked(int gridRow, int gridCol) {
    if (gridCol != levels::kFloorColLevel) return;
    if (QGuiApplication::mouseButtons() & Qt::RightButton) return;
    if (levels::AskBaseLevel(grid_, gridRow, ui_)) table_.view->resizeColumnsToContents();
}

bool DlgLevelListKaiMake::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_.view && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            const auto mods =
                key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            // Delete clears the cells; with Shift, Ctrl or Alt it cuts them, which the menu does
            // not offer.
            editOperation(mods ? 1 : 0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace plenova::dialogs
