/*
 * Lists the object names of a page with a tick for shown or hidden, and applies the ticks to every
 * object of a name. load() gathers the names from WorkPage and keeps a second copy of the list for
 * cancelling. Searching and the two list options only hide rows through filter(); a hidden row
 * keeps its tick and still counts in apply(). apply() carries the ticks into names_ and from there
 * into WorkPage, then either closes the dialog or writes the page to the document at once. names_
 * and find_ belong to the caller and must outlive the dialog, and through them the list and the
 * search text remain after it closes.
 */
#include "dialogs/levels/dlg_level_list_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

#include "dialogs/dialog_helpers.h"
#include "draw/grid_helpers.h"
#include "levels/visibility.h"
#include "plan/undo_steps.h"
#include "plan/workspace.h"
#include "platform/qt/qt_grid_model.h"

namespace plenova::dialogs {

namespace {
constexpr int kColName = 1, kColTick = 3, kColCount = 4;
constexpr int32_t kNameColour = 0xFFFFD0;
constexpr const char* kMsgNoneTicked = "[表示]のチェックがされていません。";
}  // namespace

using platform::GridModel;

DlgLevelListView::DlgLevelListView(plan::Workspace& ws, document::UndoHistory& undo,
                                   platform::Ui& ui, document::ObjNameList& names,
                                   std::string& find, QWidget* parent)
    : QDialog(parent), ws_(ws), undo_(undo), ui_(ui), names_(names), find_(find) {
    setWindowTitle(Q("オブジェクトの表示･非表示の一括設定"));
    auto* v = new QVBoxLayout(this);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName("TabStrip1");
    tabs_->addTab(Q("名前別 "));
    tabs_->setIconSize(QSize(16, 16));
    v->addWidget(tabs_);
    auto* search = new QGridLayout;
    text_ = new QLineEdit(this);
    text_->setObjectName("Text1");
    search_ = new QRadioButton(Q("名前検索"), this);
    search_->setObjectName("Option2_0");
    all_ = new QRadioButton(Q("全リスト表示"), this);
    all_->setObjectName("Option2_1");
    all_->setToolTip(Q("全リストアップ"));
    // Radio buttons with the same parent exclude one another by default. The two button groups
    // separate them, so that choosing AND or OR does not clear the choice between search and full
    // list.
    auto* searchGroup = new QButtonGroup(this);
    searchGroup->addButton(search_);
    searchGroup->addButton(all_);
    and_ = new QRadioButton(Q("AND"), this);
    and_->setObjectName("Option3_0");
    or_ = new QRadioButton(Q("OR"), this);
    or_->setObjectName("Option3_1");
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(and_);
    modeGroup->addButton(or_);
    and_->setChecked(true);
    onlyTicked_ = new QCheckBox(Q("ﾁｪｯｸされたﾘｽﾄのみ表示"), this);
    onlyTicked_->setObjectName("Check1_0");
    onlyUnticked_ = new QCheckBox(Q("未ﾁｪｯｸﾘｽﾄのみ表示"), this);
    onlyUnticked_->setObjectName("Check1_1");
    search->addWidget(text_, 0, 0, 1, 2);
    search->addWidget(search_, 0, 2);
    search->addWidget(all_, 0, 3);
    search->addWidget(and_, 1, 0);
    search->addWidget(or_, 1, 1);
    search->addWidget(onlyTicked_, 1, 2);
    search->addWidget(onlyUnticked_, 1, 3);
    v->addLayout(search);

    v->addWidget(table_.view, 1);
    auto* note =
        new QLabel(Q("(グルーピングされているオブジェクトの場合、その中の1つのオブジェクトが表示に"
                     "なっていたら、すべて「表示」に設定します。)"),
                   this);
    note->setWordWrap(true);
    v->addWidget(note);
    auto* ticks = new QHBoxLayout;
    auto* tickAllButton = new QPushButton(Q("全ﾁｪｯｸ"), this);
    tickAllButton->setObjectName("Command2_0");
    auto* untickAll = new QPushButton(Q("全解除"), this);
    untickAll->setObjectName("Command2_1");
    ticks->addWidget(tickAllButton);
    ticks->addWidget(untickAll);
    ticks->addStretch();
    auto* ok = new QPushButton(Q("O K"), this);
    ok->setObjectName("Command1_0");
    auto* apply = new QPushButton(Q("適用"), this);
    apply->setObjectName("Command1_2");
    auto* cancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("Command1_1");
    for (QPushButton* b : {tickAllButton, untickAll, ok, apply, cancel}) b->setAutoDefault(false);
    ticks->addWidget(ok);
    ticks->addWidget(apply);
    ticks->addWidget(cancel);
    v->addLayout(ticks);

    connect(text_, &QLineEdit::textEdited, this, [this] {
        search_->setAutoExclusive(false);
        search_->setChecked(false);
        search_->setAutoExclusive(true);
        // A text of nothing but blanks leaves nothing to search for. Typing does not filter the
        // rows yet; that waits for a click on one of the buttons.
        search_->setEnabled(!text_->text().trimmed().isEmpty());
    });
    connect(search_, &QRadioButton::clicked, this, [this] {
        // The text is remembered in the caller's string only when a search is made, not while it
        // is typed.
        find_ = S(text_->text());
        filter();
    });
    connect(all_, &QRadioButton::clicked, this, &DlgLevelListView::filter);
    // AND and OR apply the name search at once, as "名前検索" does (the text is remembered).
    for (QRadioButton* mode : {and_, or_}) {
        connect(mode, &QRadioButton::clicked, this, [this] {
            search_->setChecked(true);
            find_ = S(text_->text());
            filter();
        });
    }
    // The two list options exclude each other, yet both may be off, which a radio group would not
    // allow. setChecked() does not emit clicked, so clearing the other box does not run its
    // handler and filter() runs once.
    connect(onlyTicked_, &QCheckBox::clicked, this, [this] {
        if (onlyTicked_->isChecked()) onlyUnticked_->setChecked(false);
        filter();
    });
    connect(onlyUnticked_, &QCheckBox::clicked, this, [this] {
        if (onlyUnticked_->isChecked()) onlyTicked_->setChecked(false);
        filter();
    });
    // After 全ﾁｪｯｸ and 全解除 the tab's picture follows the ticks: it shows only while some but
    // not all names are ticked.
    connect(tickAllButton, &QPushButton::clicked, this, [this] {
        tickAll(true);
        markTab(false);
    });
    connect(untickAll, &QPushButton::clicked, this, [this] {
        tickAll(false);
        markTab(false);
    });
    // Written with this-> because the local button pointer apply would otherwise hide the method
    // of the same name.
    connect(ok, &QPushButton::clicked, this, [this] { this->apply(true); });
    connect(apply, &QPushButton::clicked, this, [this] { this->apply(false); });
    connect(cancel, &QPushButton::clicked, this, &DlgLevelListView::cancel);

    grid_.setEditEvents(this);
    resize(460, 520);
}

// Only the tick column can be edited, and only in rows with an object count; ticked() and
// tickAll() pass over rows without one by the same test.
bool DlgLevelListView::beforeEdit(int r, int c) {
    return c == kColTick && !grid_.textMatrix(r, kColCount).empty();
}

DlgLevelListView::~DlgLevelListView() = default;

// Collects the names, fills the grid and resets the search controls. WorkPage must hold the page
// before this runs, as the names, counts and flags are taken from it.
void DlgLevelListView::load() {
    Ok = 0;
    if (SetTab == 0) SetTab = 1;
    const document::Document& doc = ws_.document();
    document::Collect_ObjNames(doc.Catalogue, WorkPage, names_);
    // Taken before the user can change a tick; reject() puts this copy back.
    reference_ = names_;
    busy_ = true;
    grid_.setRedraw(false);
    grid_.setRows(0);
    grid_.setCols(5);
    grid_.setRows(1 + static_cast<int>(names_.Items.size()));
    grid_.setFixedRows(1);
    grid_.setFixedCols(1);
    grid_.setTextMatrix(0, kColName, "名前");
    grid_.setTextMatrix(0, kColTick, "表示");
    grid_.setTextMatrix(0, kColCount, "ｵﾌﾞｼﾞｪｸﾄの数");
    grid_.setColHidden(2, true);
    grid_.setColAlignment(0, GridModel::Align::Center);
    grid_.setColAlignment(kColName, GridModel::Align::Left);
    grid_.setColAlignment(kColTick, GridModel::Align::Center);
    for (std::size_t i = 0; i < names_.Items.size(); ++i) {
        const int r = 1 + static_cast<int>(i);
        const auto& e = names_.Items[i];
        grid_.setTextMatrix(r, 0, std::to_string(r));
        grid_.setTextMatrix(r, kColName, e.Name);
        grid_.setTextMatrix(r, kColCount, std::to_string(e.Count));
        grid_.setCellBackColor(r, kColName, kNameColour);
        // Flag 0 means shown and gives a tick, any other value gives none. apply() writes the
        // opposite way: 0 for a tick, 1 for none.
        grid_.setCellChecked(
            r, kColTick,
            e.Flag == 0 ? GridModel::CellCheck::Checked : GridModel::CellCheck::Unchecked);
    }
    grid_.setRedraw(true);
    table_.model->attachView(table_.view);
    // Each column as wide as its cells and its heading ("ｵﾌﾞｼﾞｪｸﾄの数") need.
    table_.model->fitColumns();
    connect(table_.view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) {
                // The view's sections leave out the grid's fixed column, so section 0 is grid
                // column 1, the name.
                draw::Flex_SortColumn(grid_, static_cast<int16_t>(section + grid_.fixedCols()), 0);
                table_.model->fitColumns();  // the heading with its mark
            });
    text_->setText(Q(find_));
    // setText() does not emit textEdited, so the handler that enables the search button does not
    // run here and its work is done by hand.
    search_->setEnabled(!text_->text().trimmed().isEmpty());
    // The dialog opens with the full list even when a remembered search text is filled in.
    all_->setChecked(true);
    onlyTicked_->setChecked(false);
    onlyUnticked_->setChecked(false);
    busy_ = false;
    tabs_->setCurrentIndex(0);
    markTab(false);
    filter();
    if (meWidth > 0 && meHeight > 0)
        resize(meWidth * logicalDpiX() / 1440, meHeight * logicalDpiY() / 1440);
    loaded_ = true;
}

// Puts a check mark on the tab after a change by hand, or while the ticks are mixed. Of 5 names, 2
// ticked give the mark, while 0 or 5 ticked give none unless changed is true. Rows hidden by the
// filter are counted too.
void DlgLevelListView::markTab(bool changed) {
    int ticks = 0, rows = 0;
    for (int r = 1; r < grid_.rows(); ++r) {
        ++rows;
        if (grid_.cellChecked(r, kColTick) == GridModel::CellCheck::Checked) ++ticks;
    }
    const bool mark = changed || (ticks > 0 && ticks < rows);
    if (!mark) {
        tabs_->setTabIcon(0, QIcon());
        return;
    }
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawLine(3, 8, 7, 12);
    p.drawLine(7, 12, 13, 3);
    p.end();
    tabs_->setTabIcon(0, QIcon(picture));
}

// Keeps the last size in twips for the next opening, in both directions and without a lower limit;
// at 96 DPI, 460 pixels become 460 * 1440 / 96 = 6900. Sizes before the end of load() are not
// recorded.
void DlgLevelListView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!loaded_) return;
    meWidth = event->size().width() * 1440 / std::max(1, logicalDpiX());
    meHeight = event->size().height() * 1440 / std::max(1, logicalDpiY());
}

int DlgLevelListView::exec() {
    if (!loaded_) load();
    table_.view->setFocus();
    return QDialog::exec();
}

// Decides anew for each row below the heading whether it is listed, from its name, its tick and
// the state of the controls. Changing a tick does not call this, so a row stays in view until the
// next filtering even if it no longer fits the chosen option.
void DlgLevelListView::filter() {
    const WaitCursor hourglass;
    const bool searching = search_->isChecked();
    const std::vector<std::string> words = document::Split_Keywords(S(text_->text()));
    for (int r = 1; r < grid_.rows(); ++r) {
        const bool tick = grid_.cellChecked(r, kColTick) == GridModel::CellCheck::Checked;
        grid_.setRowHidden(
            r, !levels::NameRowListed(grid_.textMatrix(r, kColName), tick, searching, words,
                                      and_->isChecked(), onlyTicked_->isChecked(),
                                      onlyUnticked_->isChecked()));
    }
}

// Passes a new tick on to the selected rows when the changed row lies within a selection of
// several cells. With rows 3 to 6 selected and row 5 hidden, ticking row 4 also ticks 3 and 6.
// Skipping hidden rows matters, since the user could not see them change. busy_ stops calls caused
// by the writes made here.
void DlgLevelListView::ticked(int r, int c) {
    if (busy_) return;
    busy_ = true;
    const auto state = grid_.cellChecked(r, c);
    const GridModel::CellRange sel = grid_.selection();
    if (!sel.single() && r >= sel.r1 && r <= sel.r2) {
        for (int row = std::max(1, sel.r1); row <= sel.r2; ++row)
            if (!grid_.rowHidden(row) && !grid_.textMatrix(row, kColCount).empty())
                grid_.setCellChecked(row, kColTick, state);
    }
    markTab(true);
    busy_ = false;
}

// Touches only the rows the filter has left visible, so a search followed by 全ﾁｪｯｸ ticks just the
// names found and keeps the other ticks.
void DlgLevelListView::tickAll(bool on) {
    for (int r = 1; r < grid_.rows(); ++r)
        if (!grid_.rowHidden(r) && !grid_.textMatrix(r, kColCount).empty())
            grid_.setCellChecked(
                r, kColTick, on ? GridModel::CellCheck::Checked : GridModel::CellCheck::Unchecked);
}

// Returns false, with the dialog still open, when no name at all is ticked; otherwise applies the
// ticks and returns true. The hourglass is held in an optional so that it can be ended before the
// message, ahead of the end of the scope.
bool DlgLevelListView::apply(bool close) {
    std::optional<WaitCursor> hourglass(std::in_place);
    // The ticks into the list, by name (the grid may have been sorted).
    bool any = false;
    for (int r = 1; r < grid_.rows(); ++r) {
        const bool tick = grid_.cellChecked(r, kColTick) == GridModel::CellCheck::Checked;
        if (auto* e = names_.find(grid_.textMatrix(r, kColName))) e->Flag = tick ? 0 : 1;
        any = any || tick;
    }
    // The flags in names_ have already been overwritten here, but the page has not; a later cancel
    // restores them from reference_.
    if (!any) {
        hourglass.reset();  // not over a message that waits for the user
        ui_.message(kMsgNoneTicked, "", platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return false;
    }
    document::Document& doc = ws_.document();
    doc.markChanged();
    // The undo step has to be saved before the document's page is overwritten further down, or it
    // would hold the new state instead of the old one.
    plan::UndoData_Save(ws_, undo_, {"ALL_1"});
    // The page may have no view data, in which case a null pointer is passed on.
    const document::PageViewData* view =
        doc.DocPageViews.contains(doc.CurPageNo) ? &doc.DocPageViews(doc.CurPageNo) : nullptr;
    levels::ApplyShowByName(doc, WorkPage, view, names_);
    // On closing, the result stays in WorkPage and Ok is -1; the document's page is not written
    // here. With 適用 the page is written at once and applied() is emitted, while the dialog stays
    // open and Ok is left alone.
    if (close) {
        Ok = -1;
        accept();
    } else {
        if (doc.hasPage(doc.CurPageNo)) doc.curPage() = WorkPage;
        emit applied();
    }
    return true;
}

void DlgLevelListView::cancel() {
    reject();
}

// Overrides the dialog's own reject() because Esc calls it directly, without passing through
// cancel(). Only the name list is put back; a page already written by 適用 is not changed here.
void DlgLevelListView::reject() {
    // "ｷｬﾝｾﾙ", and Esc the same way: the ticks of the opening come back.
    names_ = reference_;
    Ok = 0;
    QDialog::reject();
}

}  // namespace plenova::dialogs
