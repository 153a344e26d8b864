/*
 * Lists the object names of one level in a grid and shows or hides every object of a name at once.
 * load() collects the names and gives name i the grid row i + 1, an order that confirm() relies on
 * when it reads the rows back. Edits arrive through the grid's edit events in checkChanged(),
 * which keeps the two checks of a row exclusive and switches the set button. confirm() turns the
 * checks into one state per name and applies them to WorkPage, so WorkPage, Select_Level and
 * ritsumenMode must be set before load() or the first exec().
 */
#include "dialogs/levels/dlg_level_layer_object.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "document/levels.h"
#include "levels/visibility.h"
#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_merged_header.h"

namespace plenova::dialogs {

namespace {
constexpr int kColName = 1, kColCount = 2, kColShow = 3, kColHide = 4, kColIndex = 5;
constexpr int32_t kNameColour = 0xFAFAC8;
constexpr int32_t kCheckedColour = 0xFFFF00;
constexpr int32_t kWhite = 0xFFFFFF;
}  // namespace

using platform::GridModel;

DlgLevelLayerObject::DlgLevelLayerObject(const document::Document& doc, platform::Ui& ui,
                                         QWidget* parent)
    : QDialog(parent), doc_(doc), ui_(ui) {
    setWindowTitle(Q("レベル内オブジェクト名別　表示フラグ一括設定"));
    auto* v = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(Q("選択レベル："), this));
    levelName_ = new QLabel(this);
    levelName_->setObjectName("LabelKai");
    head->addWidget(levelName_, 1);
    v->addLayout(head);
    v->addWidget(new QLabel(
        Q("選択されたレベルのオブジェクトについて、同じ名前のオブジェクトの表示フラグを一括"
          "で設定して、表示状態を変更します。"),
        this));
    v->addWidget(
        new QLabel(Q("[表示]または[非表示] をチェックして(どちらもチェックしない場合は変更なし)、"
                     "[設定する]をクリックしてください。"),
                   this));
    // The headings over two columns are one heading.
    platform::QtMergedHeader::install(*table_.model, table_.view);
    v->addWidget(table_.view, 1);
    empty_ = new QLabel(Q("選択されたレベルには、オブジェクトがありません。"), this);
    empty_->setObjectName("Label3");
    empty_->hide();
    v->addWidget(empty_);
    auto* buttons = new QHBoxLayout;
    set_ = new QPushButton(Q("設定する"), this);
    set_->setObjectName("Command1_0");
    // Nothing is checked at the start; checkChanged() enables the button with the first check and
    // disables it when the last one goes.
    set_->setEnabled(false);
    cancel_ = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
    cancel_->setObjectName("Command1_1");
    buttons->addWidget(set_);
    buttons->addWidget(cancel_);
    v->addLayout(buttons);
    connect(set_, &QPushButton::clicked, this, &DlgLevelLayerObject::confirm);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    grid_.setEditEvents(this);
    resize(460, 380);
}

// Only the two check columns accept edits, so checkChanged() can treat its column as one or the
// other.
bool DlgLevelLayerObject::beforeEdit(int, int c) {
    return c == kColShow || c == kColHide;
}

DlgLevelLayerObject::~DlgLevelLayerObject() = default;

void DlgLevelLayerObject::load() {
    Ok = 0;
    // Level 0, and a number for which the page has no level, are both shown as G.L.
    levelName_->setText(Q(Select_Level == 0 || !WorkPage.Kai.contains(Select_Level)
                              ? std::string("G.L.")
                              : WorkPage.Kai(Select_Level).KaiName));
    names_ = levels::CollectLevelObjectNames(doc_, WorkPage, Select_Level, ritsumenMode);
    // Without names the dialog is only a notice with a close button. The return comes before the
    // grid is filled and before the selection signals are connected.
    if (names_.empty()) {
        table_.view->hide();
        empty_->show();
        set_->hide();
        cancel_->setText(Q("閉じる"));
        cancel_->setObjectName("Command3");
        loaded_ = true;
        return;
    }
    grid_.setRedraw(false);
    grid_.setRows(0);
    grid_.setCols(6);
    grid_.setRows(1 + static_cast<int>(names_.size()));
    grid_.setFixedRows(1);
    grid_.setFixedCols(1);
    // Columns 3 and 4 carry the same text, which the merged header shows as one heading.
    const char* header[6] = {"", "名前", "数", "表示フラグの一括設定", "表示フラグの一括設定", ""};
    for (int c = 0; c < 6; ++c) grid_.setTextMatrix(0, c, header[c]);
    grid_.setColHidden(kColIndex, true);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const int r = 1 + static_cast<int>(i);
        grid_.setTextMatrix(r, 0, std::to_string(r));
        grid_.setTextMatrix(r, kColName, names_[i].name);
        grid_.setTextMatrix(r, kColCount, std::to_string(names_[i].count));
        grid_.setTextMatrix(r, kColShow, "表示");
        grid_.setTextMatrix(r, kColHide, "非表示");
        grid_.setTextMatrix(r, kColIndex, std::to_string(i));
        grid_.setCellChecked(r, kColShow, GridModel::CellCheck::Unchecked);
        grid_.setCellChecked(r, kColHide, GridModel::CellCheck::Unchecked);
        grid_.setBackColor(r, kColName, r, kColCount, kNameColour);
    }
    grid_.setRedraw(true);
    table_.model->attachView(table_.view);
    table_.setColumnWidths({{0, 2}, {kColCount, 2}, {kColShow, 6}, {kColHide, 6}}, kColName);
    table_.setDataRowHeights(1.5);
    // Qt gives a view a new selection model when a model is set on it, so these connections are
    // made after attachView() and not in the constructor.
    connect(table_.view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DlgLevelLayerObject::followSelection);
    connect(table_.view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DlgLevelLayerObject::followSelection);
    followSelection();
    loaded_ = true;
}

// Trims first and marks afterwards: a selection from column 1 to 4 is cut to 1 to 3, and the
// change signal calls this again, now with colSel() at 3, so the rows get marked. A selection that
// starts in column 4 is left as it is.
void DlgLevelLayerObject::followSelection() {
    if (grid_.col() < kColHide && grid_.colSel() >= kColHide) {
        grid_.select(grid_.row(), grid_.col(), grid_.rowSel(), kColShow);
        return;  // the grid's new selection comes back here
    }
    levels::MarkSelectedRows(grid_, 0, kColCount, levels::kSelectedNameRowsColour);
}

int DlgLevelLayerObject::exec() {
    if (!loaded_) load();
    return QDialog::exec();
}

// Spreads the check just made over the selected rows and brings colours and button in line with
// it. busy_ turns away calls that arrive while this method writes checks itself.
void DlgLevelLayerObject::checkChanged(int r, int c) {
    if (busy_) return;
    busy_ = true;
    const auto state = grid_.cellChecked(r, c);
    const GridModel::CellRange sel = grid_.selection();
    int top = r, bottom = r;
    // The whole selection follows only when the edited row is the current row. With rows 2 to 4
    // selected and row 2 current, checking 表示 in row 2 checks it in rows 2, 3 and 4; an edit in
    // row 7 changes row 7 alone.
    if (!sel.single() && r == grid_.row()) {
        top = sel.r1;
        bottom = sel.r2;
    }
    const int other = c == kColShow ? kColHide : kColShow;
    for (int row = std::max(1, top); row <= bottom; ++row) {
        grid_.setCellChecked(row, c, state);
        // Only setting a check clears its partner; removing one leaves the partner alone, so both
        // may be off, which means no change.
        if (state == GridModel::CellCheck::Checked)
            grid_.setCellChecked(row, other, GridModel::CellCheck::Unchecked);
        for (int col : {kColShow, kColHide})
            grid_.setCellBackColor(row, col,
                                   grid_.cellChecked(row, col) == GridModel::CellCheck::Checked
                                       ? kCheckedColour
                                       : kWhite);
    }
    bool any = false;
    for (int row = 1; row < grid_.rows(); ++row)
        for (int col : {kColShow, kColHide})
            any = any || grid_.cellChecked(row, col) == GridModel::CellCheck::Checked;
    set_->setEnabled(any);
    busy_ = false;
}

// One state per name, in the order of names_: 0 leaves the objects alone, 1 shows them, 2 hides
// them. Row r belongs to names_[r - 1], so the rows must not be reordered after load().
void DlgLevelLayerObject::confirm() {
    std::vector<uint8_t> states(names_.size(), 0);
    for (int r = 1; r < grid_.rows() && r - 1 < static_cast<int>(states.size()); ++r) {
        if (grid_.cellChecked(r, kColShow) == GridModel::CellCheck::Checked) states[r - 1] = 1;
        if (grid_.cellChecked(r, kColHide) == GridModel::CellCheck::Checked) states[r - 1] = 2;
    }
    levels::ApplyNameStates(WorkPage, names_, states);
    Ok = -1;
    accept();
}

}  // namespace plenova::dialogs
