/*
 * Edits the caller's list of beam sections in a table with spare empty rows for new entries. The
 * list is written while the dialog is still open: on leaving the beam tab, before a detail dialog
 * opens, and finally on OK. The copy of the entries taken at construction is what lets Cancel undo
 * those writes. filling_ marks text set by the program, so that the cellChanged handler reacts to
 * the user's typing.
 */
#include "dialogs/properties/beam_section_list_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/beam_section_dialog.h"
#include "dialogs/properties/dialog_rows.h"
#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_merged_header.h"

namespace plenova::dialogs {

namespace {

// Empty rows kept below the last entry: 5 entries give a grid of 35 rows.
constexpr int kSpareRows = 30;
// The values serve as column indexes, so their order must match the captions and widths in
// MakeGrid.
enum Column { No, Name, B, D, Detail };

QString U(const char* s) {
    return QString::fromUtf8(s);
}

QTableWidget* MakeGrid(QWidget* parent) {
    auto* grid = new QTableWidget(parent);
    grid->setColumnCount(5);
    // Two fixed rows head the grid: the captions, and an empty row below them.
    grid->setHorizontalHeaderLabels(
        {"No\n", U("名称\n"), U("幅B(㎜)\n"), U("成D(㎜)\n"), U("配筋詳細\n")});
    platform::QtMergedHeader::install(grid);
    grid->verticalHeader()->hide();
    // Widths are counted in letters, so they follow the font: with a 9 pixel C the name column
    // gets 8 * 9 = 72 pixels.
    const int c = grid->fontMetrics().horizontalAdvance('C');
    const int widths[5] = {4, 8, 8, 8, 40};
    for (int k = 0; k < 5; ++k) grid->setColumnWidth(k, widths[k] * c);
    platform::KeepNumbersWhole(grid);
    return grid;
}

}  // namespace

// list is held by reference and must outlive the dialog. saved_ is copied here, before any handler
// can alter the entries.
BeamSectionListDialog::BeamSectionListDialog(properties::HaikinHariDanmenList& list, QWidget* owner,
                                             platform::Ui* ui)
    : QDialog(owner), list_(list), saved_(list.Entries), ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("Dlg_HaikinHariDanmenList");
    setWindowTitle(U("柱・梁配筋断面リスト設定"));
    grid_ = MakeGrid(this);
    grid_->setObjectName("Flex");
    auto* columns = MakeGrid(this);  // "柱配筋": shown, nothing kept
    columns->setRowCount(kSpareRows);
    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    tabs_->addTab(grid_, U("梁配筋"));
    tabs_->addTab(columns, U("柱配筋"));
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        // Stores the rows without the check that accept makes, so incomplete rows pass here
        // without a message.
        if (i != 0) properties::StoreBeamRows(list_, rows());
    });
    connect(grid_, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (filling_ || (c != B && c != D)) return;
        QTableWidgetItem* item = grid_->item(r, c);
        if (!item || item->text().isEmpty()) return;
        // setText emits cellChanged again; without the blocker the handler would call itself.
        const QSignalBlocker block(grid_);
        item->setText(Q(properties::BeamNumberCell(S(item->text()))));
    });
    QHBoxLayout* buttons = MakeOkCancelRow(this, false, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    build();
}

// Runs at construction and again when the list has outgrown the grid. Items and buttons already
// present are kept, apart from the row numbers, so the second run fills in the added rows and then
// shows all entries anew.
void BeamSectionListDialog::build() {
    filling_ = true;
    const int count = static_cast<int>(list_.Entries.size()) + kSpareRows;
    const std::vector<properties::BeamRow> kept = rows();
    grid_->setRowCount(count);
    for (int r = 0; r < count; ++r) {
        auto* no = new QTableWidgetItem(QString::number(r + 1));
        // Leaving out the editable flag makes the number read-only.
        no->setFlags(Qt::ItemIsEnabled);
        no->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(r, No, no);
        for (int c : {Name, B, D})
            if (!grid_->item(r, c)) grid_->setItem(r, c, new QTableWidgetItem);
        if (!grid_->item(r, Detail)) {
            auto* detail = new QTableWidgetItem;
            detail->setFlags(Qt::ItemIsEnabled);
            grid_->setItem(r, Detail, detail);
        }
        if (!grid_->cellWidget(r, Detail)) {
            auto* button = new QPushButton("...");
            button->setObjectName(QString("Detail_%1").arg(r + 1));
            button->setMaximumWidth(button->fontMetrics().horizontalAdvance("....") + 8);
            // The row is captured by value. Rows are added at the end, so the number stays right
            // for the life of the button.
            connect(button, &QPushButton::clicked, this, [this, r] { detailClicked(r + 1); });
            auto* cell = new QWidget;
            auto* row = new QHBoxLayout(cell);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch();
            row->addWidget(button);
            grid_->setCellWidget(r, Detail, cell);
        }
    }
    for (std::size_t n = 0; n < list_.Entries.size(); ++n) showEntry(n);
    filling_ = false;
}

void BeamSectionListDialog::showEntry(std::size_t n) {
    const properties::BeamRow row = properties::RowOf(list_.Entries[n]);
    const int r = static_cast<int>(n);
    grid_->item(r, Name)->setText(Q(row.Name));
    grid_->item(r, B)->setText(Q(row.B));
    grid_->item(r, D)->setText(Q(row.D));
    grid_->item(r, Detail)->setText(Q(row.Detail));
}

// Returns one element per grid row, blank spare rows included, so that an index in the result is
// also a grid row. Text is trimmed, and a cell without an item reads as empty.
std::vector<properties::BeamRow> BeamSectionListDialog::rows() const {
    std::vector<properties::BeamRow> out;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        auto text = [&](int c) {
            QTableWidgetItem* item = grid_->item(r, c);
            return item ? S(item->text().trimmed()) : std::string();
        };
        out.push_back({text(Name), text(B), text(D), text(Detail)});
    }
    return out;
}

bool BeamSectionListPorts::openDetail(QWidget* owner, properties::HaikinHariDanmenList& list,
                                      int16_t setNo, platform::Ui* ui) {
    BeamSectionDialog d(list, setNo, owner, ui);
    return d.exec() == QDialog::Accepted;
}

// The pointer is kept without taking ownership, so a registered object must stay alive as long as
// the dialog may open details.
void BeamSectionListDialog::registerPorts(BeamSectionListPorts* ports) {
    ports_ = ports ? ports : &screenPorts_;
}

// The entry number and the stored rows come from the same reading of the grid, and the rows are
// stored first so that the detail dialog works on what was typed. If the detail is cancelled, the
// grid is left as it stands.
void BeamSectionListDialog::detailClicked(int row) {
    const std::vector<properties::BeamRow> now = rows();
    const int16_t setNo = properties::BeamEntryForRow(now, row);
    properties::StoreBeamRows(list_, now);
    if (!ports_->openDetail(this, list_, setNo, ui_)) return;
    // The grid grows with the list (30 spare rows below it).
    if (static_cast<int>(list_.Entries.size()) + kSpareRows > grid_->rowCount()) build();
    // All entries are shown again, not just the one clicked, because the detail dialog can step to
    // others and change them too.
    filling_ = true;
    for (std::size_t n = 0; n < list_.Entries.size(); ++n) showEntry(n);
    filling_ = false;
}

// An empty message means that the rows pass. Otherwise the dialog stays open and this call stores
// nothing, so the user can correct the rows.
void BeamSectionListDialog::accept() {
    const std::vector<properties::BeamRow> now = rows();
    const std::string message = properties::CheckBeamRows(now);
    if (!message.empty()) {
        if (ui_)
            ui_->message(message, S(windowTitle()), platform::MsgButtons::Ok,
                         platform::MsgIcon::None);
        else
            QMessageBox(QMessageBox::NoIcon, windowTitle(), Q(message), QMessageBox::Ok, this)
                .exec();
        return;
    }
    properties::StoreBeamRows(list_, now);
    QDialog::accept();
}

void BeamSectionListDialog::reject() {
    // Replaces everything stored since the dialog opened, confirmed details included.
    list_.Entries = saved_;
    QDialog::reject();
}

}  // namespace plenova::dialogs
