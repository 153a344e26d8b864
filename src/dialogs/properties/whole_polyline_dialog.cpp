/*
 * Sets the section shape, sizes, point levels and colours of a whole polyline in one dialog. The
 * constructor fills the controls from values_, and accept() checks the sizes and writes the
 * controls back, the grid's rows into the figure itself. The point grid and the colour tab exist
 * only when the figure has at least one point, so code that uses grid_ depends on hasGrid_ or
 * tests the pointer. The grid holds two rows for each point under a hidden heading row; editing,
 * copying, cutting and pasting all rely on that layout. loaded_ separates the filling of the form
 * from the user's changes.
 */
#include "dialogs/properties/whole_polyline_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"
#include "dialogs/properties/dialog_pictures.h"
#include "dialogs/properties/dialog_rows.h"
#include "dialogs/properties/section_picture.h"
#include "document/levels.h"
#include "document/object_names.h"
#include "platform/grid_model.h"
#include "properties/point_level_grid.h"
#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_merged_header.h"

namespace plenova::dialogs {

namespace {

// Columns 0 and 1 hold the point's name and the label of its level. The two named here hold the
// data, and copy and paste confine themselves to them.
constexpr int kLevelColumn = 2, kOffsetColumn = 3;

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The level column is edited through a list of the level entries.
class LevelListDelegate : public QStyledItemDelegate {
  public:
    // The entries are a copy taken when the grid is built, so the editor offers that list for as
    // long as the delegate lives.
    LevelListDelegate(QStringList entries, QObject* parent)
        : QStyledItemDelegate(parent), entries_(std::move(entries)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->addItems(entries_);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        // A cell text that is not among the entries gives -1, so the editor opens without a
        // choice.
        box->setCurrentIndex(box->findText(index.data().toString()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        // Without a choice the cell keeps its text, so opening and leaving the editor does not
        // wipe out an unknown level.
        if (box->currentIndex() >= 0) model->setData(index, box->currentText());
    }

  private:
    QStringList entries_;
};

// The selection as one rectangle (the bounds of every selected range); the current cell when
// nothing is selected.
QTableWidgetSelectionRange Selection(const QTableWidget* grid) {
    const auto ranges = grid->selectedRanges();
    // The current cell can itself be missing, which makes the range start at row -1;
    // copySelection() and cutSelection() test for that.
    if (ranges.isEmpty())
        return QTableWidgetSelectionRange(grid->currentRow(), grid->currentColumn(),
                                          grid->currentRow(), grid->currentColumn());
    int top = ranges[0].topRow(), left = ranges[0].leftColumn();
    int bottom = ranges[0].bottomRow(), right = ranges[0].rightColumn();
    // The rectangle can cover cells that were not selected: ranges at rows 1 to 2 of column 3 and
    // at row 5 of column 2 become rows 1 to 5, columns 2 to 3.
    for (const auto& r : ranges) {
        top = std::min(top, r.topRow());
        left = std::min(left, r.leftColumn());
        bottom = std::max(bottom, r.bottomRow());
        right = std::max(right, r.rightColumn());
    }
    return QTableWidgetSelectionRange(top, left, bottom, right);
}

}  // namespace

WholePolylineDialog::WholePolylineDialog(properties::WholePolylineDialog& values,
                                         const properties::DialogContext& c, ColourPalette& palette,
                                         QWidget* owner, platform::Ui* ui)
    : QDialog(owner),
      values_(values),
      colours_(values.Colours),
      context_(c),
      palette_(palette),
      ui_(ui),
      elevation_(c.elevationMode),
      hasGrid_(values.Figure.PointNum >= 1) {
    setObjectName("DlgLevel_Lines_All");
    setWindowTitle(U(elevation_ ? "折れ線形状/水平位置　一括設定" : "折れ線形状/レベル　一括設定"));
    setSizeGripEnabled(true);
    const bool selected = values.Identity.ComboSetSw != 0;
    auto* guard = new FieldFocusGuard(this);

    QWidget* nameRow = MakeNameRow(name_, selected);
    QGroupBox* layerFrame = MakeLayerFrame(layer_, elevation_);

    // Shape and sizes.
    auto* shapePage = new QWidget;
    auto* shapeRow = new QHBoxLayout;
    AddShapeButtons(shapeRow, "OptionKeijyo_", shapes_);
    for (int k = 0; k < 3; ++k)
        connect(shapes_[k], &QToolButton::clicked, this, [this, k] {
            chooseShape(k);
            if (loaded_) values_.Keijyo.Sw = 0;
        });
    // The third shape is offered only to a figure that already has it; the filling below shows the
    // button again.
    shapes_[2]->hide();
    shapeRow->addStretch();
    const char* names[4] = {"TextWidth", "TextThick", "TextTf", "TextTw"};
    auto* sizeGrid = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        sizes_[k] = MakeNumberField(names[k], guard);
        QLineEdit* f = sizes_[k];
        OnLeave(f, this, [this, f] {
            if (loaded_) checkField(f);
        });
    }
    sizeLabel_[0] = new QLabel(U("Ｂ(mm)"));
    sizeLabel_[1] = new QLabel(U("Ｄ(mm)"));
    sizeGrid->addWidget(sizeLabel_[0], 0, 0);
    sizeGrid->addWidget(sizes_[0], 0, 1);
    sizeGrid->addWidget(sizeLabel_[1], 1, 0);
    sizeGrid->addWidget(sizes_[1], 1, 1);
    // These two fields are never shown here, yet they are filled and read back like the others, so
    // their values pass through the dialog.
    sizes_[2]->hide();
    sizes_[3]->hide();
    // Beside the size fields, the picture of the chosen section with its sizes marked.
    section_ = new SectionPicture;
    section_->hide();
    auto* sizeAndPicture = new QHBoxLayout;
    sizeAndPicture->addLayout(sizeGrid);
    sizeAndPicture->addWidget(section_);
    sizeAndPicture->addStretch();
    auto* shapeLayout = new QVBoxLayout(shapePage);
    shapeLayout->addLayout(shapeRow);
    shapeLayout->addLayout(sizeAndPicture);
    shapeLayout->addStretch();

    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    tabs_->setObjectName("TabStrip1");
    tabs_->addTab(shapePage, U("形状・サイズ"));
    // Without points the dialog has the shape tab alone: grid_ is not created and the colours are
    // not attached.
    if (hasGrid_) {
        auto* gridPage = new QWidget;
        grid_ = new QTableWidget;
        grid_->setObjectName("Grid1");
        // The heading row stays above the points while they scroll: the header shows it, its
        // "ポイント" over the two label columns.
        platform::QtMergedHeader::install(grid_);
        grid_->verticalHeader()->hide();
        grid_->setContextMenuPolicy(Qt::CustomContextMenu);
        platform::KeepNumbersWhole(grid_);
        connect(grid_, &QWidget::customContextMenuRequested, this,
                &WholePolylineDialog::showContextMenu);
        // The menu's commands belong to the grid, so that their keys (Ctrl+P pastes, as the
        // menu says) work without the menu; cut stays off in the level column, where the menu
        // does not offer it.
        auto command = [this](const char* caption, const char* keys, auto run) {
            auto* a = new QAction(U(caption), grid_);
            a->setShortcut(QKeySequence(keys));
            // The keys work while the grid or one of its children has the focus and leave the
            // other fields of the form alone.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            connect(a, &QAction::triggered, this, run);
            grid_->addAction(a);
            return a;
        };
        cut_ = command("切り取り(&T)", "Ctrl+X", [this] {
            if (grid_->currentColumn() != kLevelColumn) cutSelection();
        });
        copy_ = command("コピー(&C)", "Ctrl+C",
                        [this] { QGuiApplication::clipboard()->setText(copySelection()); });
        paste_ = command("貼り付け(&P)", "Ctrl+P",
                         [this] { paste(QGuiApplication::clipboard()->text()); });
        pictureLabel_ = new CanvasPicture("PicturePoint");
        pictureNote_ = new QLabel;
        auto* gridLayout = new QHBoxLayout(gridPage);
        gridLayout->addWidget(grid_, 1);
        auto* side = new QVBoxLayout;
        side->addWidget(pictureLabel_);
        side->addWidget(pictureNote_);
        side->addStretch();
        gridLayout->addLayout(side);
        tabs_->addTab(gridPage, U(elevation_ ? "ポイント水平位置" : "3D ポイントレベル"));

        const ColourPage colours = MakeColourPage();
        QWidget* colourPage = colours.page;
        const ColourFrame &fill = colours.fill, &line = colours.line;
        QVBoxLayout* colourLayout = colours.layout;
        colourLayout->addStretch();
        colours_.attach(this, palette_, fill, line, {}, [] { return false; });
        tabs_->addTab(colourPage, U("色"));
    }

    // Enter anywhere, a focused button included (a colour, ｷｬﾝｾﾙ), checks the boxes and
    // confirms; only the point grid keeps Enter for its cells.
    FormSeesEnterFirst(this);
    QHBoxLayout* buttons = MakeOkCancelRow(this, false, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameRow);
    layout->addWidget(tabs_, 1);
    layout->addWidget(layerFrame);
    layout->addLayout(buttons);

    // Filling.
    if (!values.Keijyo.mixed()) {
        // The value is brought into 0 to 2 before it is used as an index into the shape buttons.
        const int shape = std::clamp<int>(values.Keijyo.Value, 0, 2);
        if (shape == 2) shapes_[2]->show();
        chooseShape(shape);
    }
    const properties::DialogValue<float>* sized[4] = {&values.Width, &values.Thick, &values.SizeTf,
                                                      &values.SizeTw};
    for (int k = 0; k < 4; ++k)
        if (!sized[k]->mixed()) sizes_[k]->setText(FormatNum1(std::fabs(sized[k]->Value)));
    // chooseShape() has already run, but before the sizes were filled and with loaded_ still
    // false, so the default thickness of a box has to be put in here.
    if (shape_ == 0) {
        const QString t = sizes_[1]->text().trimmed();
        if (t.isEmpty() || t.toDouble() == 0)
            sizes_[1]->setText(DefaultThickText(values_.DefaultThick));
    }
    if (c.doc) {
        if (elevation_) {
            FillCombo(layer_, document::Set_LevelCombo(c.page()));
            if (!values.Levellayer.mixed()) SelectData(layer_, values.Levellayer.Value);
        }
        if (selected) FillNameList(name_, *c.doc, values.Identity.Name);
    }
    // This signal also comes when the list is filled by code, hence the test of loaded_.
    connect(name_, &QComboBox::editTextChanged, this, [this] {
        if (loaded_) values_.Identity.Name.Sw = 0;
    });
    // Taken after the defaults are in, so that accept() can tell an untouched field from an edited
    // one.
    for (QLineEdit* f : sizes_) RememberText(f);
    if (hasGrid_) {
        buildGrid();
        colours_.show();
        // Any stored tab other than 0 and 1 opens the colour tab.
        tabs_->setCurrentIndex(values.Tab == 0 ? 0 : values.Tab == 1 ? 1 : 2);
    }
    loaded_ = true;
}

QStringList WholePolylineDialog::levelEntries() const {
    QStringList out;
    // Without a document the list is empty, and paste() then refuses everything aimed at the level
    // column.
    if (!context_.doc) return out;
    for (const auto& item : document::Set_LevelCombo(context_.page()).Items) out << Q(item.Text);
    return out;
}

void WholePolylineDialog::buildGrid() {
    const auto& z = values_.Figure;
    const int points = std::max(0, static_cast<int>(z.PointNum));
    grid_->clear();
    grid_->setColumnCount(4);
    // One heading row and two rows for each point: point n has rows 2n-1 and 2n, so three points
    // make 7 rows, with P3 in rows 5 and 6.
    grid_->setRowCount(1 + 2 * points);
    auto fixed = [this](int r, int c, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // Enabled and nothing more: heading and label cells can be neither selected nor edited.
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(r, c, item);
    };
    // Row 0 is the grid's fixed heading row; the view shows it as its header, which never
    // scrolls away with the points, and keeps the row itself hidden.
    const QStringList heading = {U("ポイント"), U("ポイント"), U("ﾚﾍﾞﾙﾘｽﾄ"), U("±(㎜)")};
    for (int c = 0; c < 4; ++c) fixed(0, c, heading[c]);
    grid_->setHorizontalHeaderLabels(heading);
    grid_->setRowHidden(0, true);
    std::vector<properties::PointLevelRow> rows;
    if (context_.doc) rows = properties::PointLevelRows(context_.page(), z);
    for (int n = 1; n <= points; ++n) {
        const int r = 2 * n - 1;
        fixed(r, 0, "P" + QString::number(n));
        // The name goes into the second row too, although the span covers it, because rowChanged()
        // reads it from whichever row is current.
        fixed(r + 1, 0, "P" + QString::number(n));
        grid_->setSpan(r, 0, 2, 1);
        fixed(r, 1, U(elevation_ ? "位置1" : "Lv1"));
        fixed(r + 1, 1, U(elevation_ ? "位置2" : "Lv2"));
        for (int k = 0; k < 2; ++k) {
            // The data has no heading row, so its index is one less than the grid's: P2 starts at
            // grid row 3 and takes entries 2 and 3. Entries that are missing leave blank cells.
            const std::size_t i = static_cast<std::size_t>(r - 1 + k);
            for (int col : {kLevelColumn, kOffsetColumn}) {
                auto* item = new QTableWidgetItem(
                    i < rows.size() ? Q(col == kLevelColumn ? rows[i].Level : rows[i].Offset)
                                    : QString());
                item->setTextAlignment(Qt::AlignCenter);
                grid_->setItem(r + k, col, item);
            }
        }
    }
    grid_->setItemDelegateForColumn(kLevelColumn, new LevelListDelegate(levelEntries(), grid_));
    // The level column is hidden in the elevation mode but still exists, so the column numbers
    // stay the same in both modes.
    grid_->setColumnHidden(kLevelColumn, elevation_);
    grid_->resizeColumnsToContents();
    // Connected only after the cells are filled, or each of them would go through the check as if
    // it had been typed.
    connect(grid_, &QTableWidget::cellChanged, this, &WholePolylineDialog::cellChanged);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { rowChanged(); });
    // Starts in the offset column, which is visible in both modes.
    if (points > 0) grid_->setCurrentCell(1, kOffsetColumn);
    rowChanged();
}

// Redraws the picture and the note for the current point. It runs when the current cell moves and
// also from chooseShape(), because the note depends on the shape.
void WholePolylineDialog::rowChanged() {
    if (!grid_) return;
    const int points = static_cast<int>(values_.Figure.PointNum);
    const int row = std::max(1, grid_->currentRow());
    QTableWidgetItem* label = grid_->item(row, 0);
    // The number follows the "P", so "P12" gives 12. The constructor's first chooseShape() comes
    // before the grid has cells; point 1 stands in then.
    const int n = label ? label->text().mid(1).toInt() : 1;
    // With three points, rows 1 and 2 are the first point and rows 5 and 6 the last. Rows 3 and 4
    // are the middle one, with the picture "middle: P2 P1 P3".
    const bool first = row <= 2, last = row >= 2 * points - 1;
    std::vector<std::string> labels;
    if (first || last) {
        const QString neighbour = "P" + QString::number(first ? n + 1 : n - 1);
        picture_ = "end: P" + QString::number(n) + U(" 端 ") + neighbour;
        labels = {"P" + std::to_string(n), "端", S(neighbour)};
        // The level at the free end and the one where the run leaves, exchanged at the last.
        const std::string free = elevation_ ? "位置1" : "Lv1", run = elevation_ ? "位置2" : "Lv2";
        labels.push_back(first ? free : run);
        labels.push_back(first ? run : free);
    } else {
        picture_ = "middle: P" + QString::number(n) + " P" + QString::number(n - 1) + " P" +
                   QString::number(n + 1);
        labels = {"P" + std::to_string(n), "P" + std::to_string(n - 1),
                  "P" + std::to_string(n + 1)};
    }
    pictureLabel_->setDrawing(
        [end = first || last, labels](platform::Canvas& c) { DrawPointPicture(c, end, labels); });
    pictureNote_->setText(U(shape_ == 1  ? "パイプ型:芯合わせ"
                            : elevation_ ? "角型:+側合わせ"
                                         : "角型:上端合わせ"));
}

void WholePolylineDialog::cellChanged(int row, int column) {
    // A paste puts its offsets in order itself; checking them here as well could bring up a
    // message for one cell after another.
    if (pasting_ || column != kOffsetColumn || row < 1) return;
    QTableWidgetItem* item = grid_->item(row, column);
    if (!item) return;
    const std::optional<double> v = properties::CellNumber(S(item->text()));
    const double lim = properties::kPointOffsetLimit;
    // The corrected text is also a change of the cell; without the block it would call this
    // function again.
    QSignalBlocker block(grid_);
    if (v && *v >= -lim && *v <= lim) {
        item->setText(Q(properties::CellNumberText(*v)));
        return;
    }
    ShowError(ui_, this,
              QString::number(-lim, 'f', 0) + U("～") + QString::number(lim, 'f', 0) +
                  U("の間の値を入力してください。"));
    // A refused entry becomes 0 and does not return to the earlier number.
    item->setText("0");
}

QString WholePolylineDialog::copySelection() const {
    if (!grid_) return {};
    const QTableWidgetSelectionRange r = Selection(grid_);
    if (r.topRow() < 0) return {};
    std::vector<std::vector<std::string>> cells;
    // Starts below the heading and to the right of the labels, so a selection over columns 0 to 3
    // copies only the level and the offset.
    for (int row = std::max(1, r.topRow()); row <= r.bottomRow(); ++row) {
        cells.emplace_back();
        for (int col = std::max(kLevelColumn, r.leftColumn()); col <= r.rightColumn(); ++col) {
            QTableWidgetItem* item = grid_->item(row, col);
            cells.back().push_back(item ? S(item->text()) : std::string());
        }
    }
    return Q(properties::GridText(cells));
}

void WholePolylineDialog::cutSelection() {
    const QTableWidgetSelectionRange r = Selection(grid_);
    if (r.topRow() < 0) return;
    // A selection in the level column alone is refused. One that covers both columns goes on, and
    // only its offsets are cut.
    if (std::max(kLevelColumn, r.leftColumn()) == kLevelColumn && r.rightColumn() == kLevelColumn) {
        ShowError(ui_, this, U("レベルリストは削除できません。"));
        return;
    }
    // Only the offsets are cut.
    grid_->clearSelection();
    // The selection is narrowed first because copySelection() reads it: the clipboard then holds
    // exactly the cells that are emptied below.
    grid_->setRangeSelected(QTableWidgetSelectionRange(std::max(1, r.topRow()), kOffsetColumn,
                                                       r.bottomRow(), kOffsetColumn),
                            true);
    QGuiApplication::clipboard()->setText(copySelection());
    // Keeps cellChanged() from checking the cells as they are emptied.
    QSignalBlocker block(grid_);
    for (int row = std::max(1, r.topRow()); row <= r.bottomRow(); ++row)
        if (QTableWidgetItem* item = grid_->item(row, kOffsetColumn)) item->setText({});
}

void WholePolylineDialog::paste(const QString& text) {
    if (!grid_ || text.trimmed().isEmpty()) return;
    const QTableWidgetSelectionRange sel = Selection(grid_);
    // The target is forced into the data cells: below the heading, between the level and offset
    // columns, and at least one cell in size.
    const int top = std::max(1, sel.topRow());
    const int left = std::max(kLevelColumn, sel.leftColumn());
    const int bottom = std::max(top, sel.bottomRow());
    const int right = std::max(left, std::min(kOffsetColumn, sel.rightColumn()));
    const auto data = platform::ClipCells(S(text));
    if (left == kLevelColumn) {
        const QStringList entries = levelEntries();
        // All rows are checked before the first cell is written, so one unknown level refuses the
        // whole paste and leaves the grid as it was.
        for (const auto& row : data)
            if (!entries.contains(Q(row.front()))) {
                ShowError(
                    ui_, this,
                    U("ﾚﾍﾞﾙﾘｽﾄへの貼り付けデータに、\n登録されているリスト内容と違ったデータが"
                      "含まれていますので、\n貼り付けできません。"));
                return;
            }
    }
    // Holds off cellChanged() until the offsets have been put in range further down.
    pasting_ = true;
    const bool hadFocus = grid_->hasFocus();
    grid_->setEnabled(false);
    const int lastRow = grid_->rowCount() - 1;
    const bool one = top == bottom && left == right;
    int r0 = top, r1 = bottom, c0 = left, c1 = right;
    // From a single cell the data spreads over its own size, cut off at the grid's edge: 3 rows of
    // 2 values pasted at row 5, column 2 fill rows 5 to 7 and columns 2 to 3.
    if (one) {
        r1 = std::min(lastRow, top + static_cast<int>(data.size()) - 1);
        std::size_t widest = 0;
        for (const auto& row : data) widest = std::max(widest, row.size());
        c1 = std::min(kOffsetColumn, left + static_cast<int>(widest) - 1);
    }
    auto cellText = [&](int r, int c) -> std::optional<std::string> {
        const std::size_t dr = static_cast<std::size_t>(r - r0),
                          dc = static_cast<std::size_t>(c - c0);
        // In a larger selection a single value fills every cell, and a single pair fills every row
        // when both columns are selected. Other data goes cell by cell, and cells beyond it get
        // nothing: 2 values over 4 rows change the first 2.
        if (!one && data.size() == 1 && data[0].size() == 1) return data[0][0];
        if (!one && data.size() == 1 && data[0].size() == 2 && c1 - c0 == 1) return data[0][dc];
        if (dr < data.size() && dc < data[dr].size()) return data[dr][dc];
        return std::nullopt;
    };
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const std::optional<std::string> t = cellText(r, c);
            QTableWidgetItem* item = grid_->item(r, c);
            if (!t || !item) continue;
            if (c == kLevelColumn && !levelEntries().contains(Q(*t))) continue;
            item->setText(Q(*t));
        }
    grid_->clearSelection();
    grid_->setRangeSelected(QTableWidgetSelectionRange(r0, c0, r1, c1), true);
    // The pasted offsets as numbers within their range.
    if (c1 == kOffsetColumn)
        for (int r = r0; r <= r1; ++r)
            if (QTableWidgetItem* item = grid_->item(r, kOffsetColumn)) {
                const double lim = properties::kPointOffsetLimit;
                const double v =
                    std::clamp(properties::CellNumber(S(item->text())).value_or(0), -lim, lim);
                item->setText(Q(properties::CellNumberText(v)));
            }
    // The grid has to be enabled before it is given the focus, which a disabled widget cannot
    // take.
    grid_->setEnabled(true);
    // Disabling the grid moved the focus on to the buttons; it comes back to the grid, where the
    // user pasted (Enter would otherwise press a button).
    if (hadFocus) grid_->setFocus();
    pasting_ = false;
}

void WholePolylineDialog::showContextMenu(const QPoint& at) {
    // The actions belong to the grid, so they outlive this menu and keep their shortcuts.
    QMenu menu(this);
    if (grid_->currentColumn() != kLevelColumn) menu.addAction(cut_);
    menu.addAction(copy_);
    menu.addAction(paste_);
    // The position is given in the viewport's coordinates, so it is the viewport that maps it to
    // the screen.
    menu.exec(grid_->viewport()->mapToGlobal(at));
}

void WholePolylineDialog::chooseShape(int shape) {
    shape_ = shape;
    // The buttons are kept exclusive by hand: exactly the chosen one ends up checked.
    for (int k = 0; k < 3; ++k) shapes_[k]->setChecked(k == shape);
    const bool box = shape == 0;
    // The circle has its Φ picture and the box its own (lying on its side in the elevation
    // mode); the H-section shows its width field alone, without a picture.
    section_->showShape(box          ? SectionShape::Box
                        : shape == 1 ? SectionShape::Circle
                                     : SectionShape::None,
                        elevation_ && box);
    // The circle reuses the width field as its diameter. checkField() takes the name in its
    // message from this label, so the message follows the shape.
    sizeLabel_[0]->setText(U(shape == 1 ? "Φ(mm)" : "Ｂ(mm)"));
    sizeLabel_[1]->setVisible(box);
    sizes_[1]->setVisible(box);
    // Switching to the box brings back a thickness field that may be blank or 0, so the default
    // goes in. During filling the constructor does this itself, once the sizes are there.
    if (box && loaded_) {
        const QString t = sizes_[1]->text().trimmed();
        if (t.isEmpty() || t.toDouble() == 0)
            sizes_[1]->setText(DefaultThickText(values_.DefaultThick));
    }
    if (grid_) rowChanged();
}

bool WholePolylineDialog::checkField(QLineEdit* f) {
    const bool width = f == sizes_[0];
    const QString name = width            ? sizeLabel_[0]->text()
                         : f == sizes_[1] ? sizeLabel_[1]->text()
                         : f == sizes_[2] ? QString("Tf(mm)")
                                          : QString("Tw(mm)");
    const bool filled = !f->text().trimmed().isEmpty();
    // The width has to be 1 to 99999, while the other sizes may run from -999999 to 999999.
    if (!CheckRange(f, width ? 1 : -999999, width ? 99999 : 999999, name, ui_, this)) return false;
    // A blank field that passes is not marked as set, so a mixed size stays mixed.
    if (!filled) return true;
    if (f == sizes_[0]) values_.Width.Sw = 0;
    if (f == sizes_[1]) values_.Thick.Sw = 0;
    return true;
}

void WholePolylineDialog::setLineColour(int32_t colour) {
    colours_.setLine(colour);
}

void WholePolylineDialog::setFill(int32_t colour, int16_t style) {
    colours_.setFill(colour, style);
}

// Enter from a box (or a button-less control) checks the shown size boxes in order, a refusal
// ending the key, then confirms as OK. On the grid Enter is the grid's (it ends a cell edit).
void WholePolylineDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return QDialog::keyPressEvent(e);
    QWidget* focus = QApplication::focusWidget();
    // While a cell is being edited the focus is on an editor inside the grid, so its descendants
    // count as the grid too.
    if (grid_ && focus && (focus == grid_ || grid_->isAncestorOf(focus))) return;
    for (QLineEdit* f : sizes_) {
        // Fields on a tab that is not showing are passed over here; accept() still checks the
        // width and the thickness.
        if (!f->isVisible()) continue;
        if (!checkField(f)) return;  // the refused field has the keys
    }
    accept();
}

void WholePolylineDialog::accept() {
    for (QLineEdit* f : {sizes_[0], sizes_[1]}) {
        // isHidden() is true only for a field hidden by the shape and not for one on another tab,
        // so a bad size is caught from any tab. An unchanged text is not checked, so a size that
        // was stored out of range does not hold up OK.
        if (f->isHidden() || f->text() == RememberedText(f)) continue;
        if (!checkField(f)) return;  // the refused field has the keys, on its tab
    }
    auto& v = values_;
    if (hasGrid_ && context_.doc) {
        std::vector<properties::PointLevelRow> rows;
        // Skips the heading and collects two entries for each point, in the order in which
        // buildGrid() laid them out; WritePointLevels() gets them as one flat list.
        for (int r = 1; r < grid_->rowCount(); ++r) {
            QTableWidgetItem* level = grid_->item(r, kLevelColumn);
            QTableWidgetItem* offset = grid_->item(r, kOffsetColumn);
            rows.push_back({level ? S(level->text()) : std::string(),
                            offset ? S(offset->text()) : std::string()});
        }
        properties::WritePointLevels(context_.page(), rows, elevation_, v.Figure);
    }
    if (!v.Keijyo.mixed() && shape_ >= 0) v.Keijyo.Value = static_cast<int16_t>(shape_);
    properties::DialogValue<float>* sized[4] = {&v.Width, &v.Thick, &v.SizeTf, &v.SizeTw};
    // A size that is mixed or blank keeps its value, so clearing a field does not store 0.
    for (int k = 0; k < 4; ++k)
        if (!sized[k]->mixed() && !sizes_[k]->text().trimmed().isEmpty())
            sized[k]->Value = static_cast<float>(std::fabs(LeadingNumber(sizes_[k]->text())));
    // The name is written back only for a selected object, the same condition under which its list
    // was filled, and only when it is not mixed.
    if (v.Identity.ComboSetSw != 0 && !v.Identity.Name.mixed())
        v.Identity.Name.Value = S(name_->currentText());
    if (elevation_) ReadLayerList(layer_, v.Levellayer);
    QDialog::accept();
}

}  // namespace plenova::dialogs
