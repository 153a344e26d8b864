/*
 * Shows the levels of the current page as a grid and carries each change straight back to the
 * page. FlexSet builds one row per level and keeps the level's key in a hidden column; apply and
 * openNames read that key back to find the level behind a row. A changed check runs through
 * afterEdit to apply, which ends in a rebuild, while a row's button runs through cellButton to
 * openNames. building_ makes afterEdit return early while code here fills the grid itself. The
 * constructor leaves the grid without rows, so FlexSet has to run before there is anything to
 * show.
 */
#include "dialogs/levels/dlg_level_layer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMetaMethod>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "dialogs/levels/dlg_level_layer_object.h"
#include "document/levels.h"
#include "levels/visibility.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "plan/workspace.h"
#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_merged_header.h"

namespace plenova::dialogs {

namespace {
// kColLevel is hidden from the user and holds the level key as decimal text.
constexpr int kColCheck = 0, kColName = 1, kColLevel = 2, kColStatus = 3, kColButton = 4;
// The window's design size in pixels: the smallest size its layout follows and hands back.
constexpr int kDesignWidth = 420, kDesignHeight = 360;
// Back colour of the check and name cells in the row of level 0.
constexpr int32_t kGroundColour = 0xFFFFC0;
}  // namespace

using platform::GridModel;

DlgLevelLayer::DlgLevelLayer(plan::Workspace& ws, document::UndoHistory& undo, platform::Ui& ui,
                             QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      undo_(undo),
      ui_(ui) {
    setWindowTitle(Q("表示レベル設定"));
    NoControlBox(*this, Qt::Tool, true);  // only "閉じる" ends it; the user sizes it
    auto* v = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto* all = new QPushButton(Q("全ﾁｪｯｸ"), this);
    all->setObjectName("Command2_0");
    auto* none = new QPushButton(Q("全解除"), this);
    none->setObjectName("Command2_1");
    auto* close = new QPushButton(Q("閉じる"), this);
    close->setObjectName("Command1_1");
    for (QPushButton* b : {all, none, close}) {
        // Without this, Enter in the dialog could press one of these buttons, for instance setting
        // or clearing every check.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(all, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { checkAll(false); });
    connect(close, &QPushButton::clicked, this, [this] {
        Ok = 0;
        // The window does not hide itself here: the receiver of the signal has to do it, since
        // reject() is overridden to do nothing.
        emit closeRequested();
    });
    // The headings over two columns are one heading.
    platform::QtMergedHeader::install(*table_.model, table_.view);
    v->addWidget(table_.view, 1);
    v->addLayout(buttons);

    grid_.setEditEvents(this);
    resize(kDesignWidth, kDesignHeight);
}

// Only the checks and the buttons accept input; names are changed through openNames, and the
// status is derived from the page on each rebuild.
bool DlgLevelLayer::beforeEdit(int, int c) {
    return c == kColCheck || c == kColButton;
}

void DlgLevelLayer::afterEdit(int r, int c) {
    if (building_ || c != kColCheck) return;
    // A block dragged over several rows takes the same check.
    const GridModel::CellRange sel = grid_.selection();
    const auto [top, bottom] = levels::CheckSpan(sel.r1, sel.r2, r);
    // Read before the loop, which may overwrite cells on both sides of the edited row.
    const auto state = grid_.cellChecked(r, c);
    // The span may reach into the heading rows, which are skipped because they carry no level.
    for (int row = top; row <= bottom; ++row)
        if (row >= grid_.fixedRows()) grid_.setCellChecked(row, kColCheck, state);
    apply();
}

void DlgLevelLayer::cellButton(int r, int) {
    openNames(r);
}

DlgLevelLayer::~DlgLevelLayer() = default;

void DlgLevelLayer::FlexSet() {
    building_ = true;
    const document::Document& doc = ws_.document();
    document::PageData empty;
    const document::PageData& page = doc.hasPage(doc.CurPageNo) ? doc.curPage() : empty;
    const std::vector<uint8_t> status = levels::LevelStatuses(page, ws_.RitsumenMode);
    const std::vector<int16_t> order = levels::LevelDisplayOrder(page);
    // Taken before the rows are dropped below, so that the rebuild can return to the same
    // position.
    const int keepRow = grid_.row();
    grid_.setRedraw(false);
    grid_.setRows(0);
    grid_.setCols(5);
    // Two heading rows come first: three levels give five rows, with the data in rows 2 to 4.
    grid_.setRows(2 + static_cast<int>(order.size()));
    grid_.setFixedRows(2);
    grid_.setFixedCols(0);
    const char* row0[5] = {"表示レベルの選択", "表示レベルの選択", "", "ｵﾌﾞｼﾞｪｸﾄ毎の表示ﾌﾗｸﾞ",
                           "ｵﾌﾞｼﾞｪｸﾄ毎の表示ﾌﾗｸﾞ"};
    const char* row1[5] = {"選択", "レベル名称", "", "表示状況", "設定"};
    for (int c = 0; c < 5; ++c) {
        grid_.setTextMatrix(0, c, row0[c]);
        grid_.setTextMatrix(1, c, row1[c]);
    }
    grid_.setColHidden(kColLevel, true);
    grid_.setColComboList(kColButton, std::string(GridModel::kButtonList));
    grid_.setColAlignment(kColCheck, GridModel::Align::Center);
    grid_.setColAlignment(kColStatus, GridModel::Align::Center);
    grid_.setColAlignment(kColButton, GridModel::Align::Center);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int r = 2 + static_cast<int>(i);
        const int16_t k = order[i];
        // A level with no entry in Kai counts as shown.
        const bool shown = page.Kai.contains(k) ? page.Kai(k).ShowFlg != 0 : true;
        grid_.setCellChecked(
            r, kColCheck, shown ? GridModel::CellCheck::Checked : GridModel::CellCheck::Unchecked);
        grid_.setTextMatrix(r, kColName,
                            k == 0 || !page.Kai.contains(k)
                                ? std::string("G.L.")
                                : document::Get_LevelComboText(page.Kai(k)));
        grid_.setTextMatrix(r, kColLevel, std::to_string(k));
        // The key itself indexes the status list, not the row position. A key past its end, such
        // as 5 in a list of 3, takes status 0.
        grid_.setTextMatrix(r, kColStatus,
                            levels::LevelStatusText(k < int(status.size()) ? status[k] : 0));
        if (k == 0) grid_.setBackColor(r, kColCheck, r, kColName, kGroundColour);
    }
    // The position is kept, not the level: if the order changed, another level may now be current.
    // A row beyond the new end is not restored.
    if (keepRow >= 2 && keepRow < grid_.rows()) grid_.setRow(keepRow);
    grid_.setRedraw(true);
    table_.model->attachView(table_.view);
    table_.setColumnWidths({{kColCheck, 4}, {kColStatus, 6}, {kColButton, 3}}, kColName);
    table_.setDataRowHeights(1.5);
    table_.view->horizontalHeader()->setStretchLastSection(false);
    // FlexSet runs after every change, so the flag limits the connections to the first run; each
    // repeat would add one more markSelection call per selection change.
    if (!selectionFollowed_) {
        // After the grid took the view's selection (the model's own handler runs first).
        selectionFollowed_ = true;
        connect(table_.view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &DlgLevelLayer::markSelection);
        connect(table_.view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &DlgLevelLayer::markSelection);
    }
    building_ = false;
    markSelection();
}

void DlgLevelLayer::markSelection() {
    levels::MarkSelectedRows(grid_, kColName, kColStatus, levels::kSelectedLevelRowsColour);
}

void DlgLevelLayer::apply() {
    document::Document& doc = ws_.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    std::vector<std::pair<int16_t, bool>> rows;
    // The leading "0" lets an empty cell read as 0 where std::stoi would throw, and "012" still
    // reads as 12. It relies on keys not being negative. Any check state other than Unchecked
    // counts as shown.
    for (int r = 2; r < grid_.rows(); ++r)
        rows.push_back({static_cast<int16_t>(std::stoi("0" + grid_.textMatrix(r, kColLevel))),
                        grid_.cellChecked(r, kColCheck) != GridModel::CellCheck::Unchecked});
    // With RitsumenMode at -1, the plan page kept in PlanPages is handed over along with the
    // current page; otherwise this stays null.
    document::PageData* parked = nullptr;
    if (ws_.RitsumenMode == -1 && ws_.PlanPages.contains(ws_.PlanCurPageNo))
        parked = &ws_.PlanPages(ws_.PlanCurPageNo);
    // Level visibility records no undo step and leaves the document unchanged.
    levels::ApplyLevelFlags(doc.curPage(), rows, parked);
    // What a hidden level governs is no longer selectable: it leaves the selection.
    plan::SelectDropOnHiddenLevels(ws_);
    // A connected receiver is expected to rebuild this grid as part of its refresh, so FlexSet is
    // called directly only when nobody listens.
    if (isSignalConnected(QMetaMethod::fromSignal(&DlgLevelLayer::refreshRequested)))
        emit refreshRequested();
    else
        FlexSet();
}

void DlgLevelLayer::checkAll(bool on) {
    // Holding afterEdit off lets the whole column change first, so apply runs once at the end and
    // not on a half-changed column.
    building_ = true;
    for (int r = 2; r < grid_.rows(); ++r)
        grid_.setCellChecked(r, kColCheck,
                             on ? GridModel::CellCheck::Checked : GridModel::CellCheck::Unchecked);
    building_ = false;
    apply();
}

void DlgLevelLayer::openNames(int gridRow) {
    if (gridRow < 2 || gridRow >= grid_.rows()) return;
    // A level without objects has nothing to open, and the status text in the row is what tells.
    if (grid_.textMatrix(gridRow, kColStatus) == levels::LevelStatusText(levels::NoObjects)) return;
    document::Document& doc = ws_.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    DlgLevelLayerObject names(doc, ui_, this);
    // The dialog edits a copy of the page, so cancelling it leaves the document untouched.
    names.WorkPage = doc.curPage();
    names.Select_Level =
        static_cast<int16_t>(std::stoi("0" + grid_.textMatrix(gridRow, kColLevel)));
    names.ritsumenMode = ws_.RitsumenMode;
    names.exec();
    if (names.Ok == -1) {
        doc.markChanged();
        // Must come before the assignment below, while the document still holds the page as it was
        // before the dialog.
        plan::UndoData_Save(ws_, undo_, {"ALLOBJECT_1"});
        doc.curPage() = names.WorkPage;
        emit refreshRequested();
    }
    // Runs after a cancel too, and also covers an accepted change when refreshRequested has no
    // receiver.
    FlexSet();
}

void DlgLevelLayer::resizeEvent(QResizeEvent* event) {
    // Pixels divided by the dots per inch and multiplied by 1440 give units of 1/1440 inch: 420
    // pixels at 96 dpi become 6300. Each direction is tested alone, so a 500 by 300 window updates
    // meWidth and keeps the old meHeight.
    QDialog::resizeEvent(event);
    // The size handed back follows only while it is at least the design size, in each
    // direction.
    if (event->size().width() >= kDesignWidth)
        meWidth = event->size().width() * 1440 / std::max(1, logicalDpiX());
    if (event->size().height() >= kDesignHeight)
        meHeight = event->size().height() * 1440 / std::max(1, logicalDpiY());
}

void DlgLevelLayer::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Without this check every repaint would pull the focus back from the buttons.
    if (painted_) return;
    // The first paint gives the grid the focus.
    painted_ = true;
    table_.view->setFocus();
}

}  // namespace plenova::dialogs
