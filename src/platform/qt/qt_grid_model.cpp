#include "platform/qt/qt_grid_model.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace plenova::platform {

namespace {
QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

Qt::Alignment ToQtAlignment(GridModel::Align align) {
    switch (align) {
        case GridModel::Align::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case GridModel::Align::Center:
            return Qt::AlignCenter;
        case GridModel::Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case GridModel::Align::General:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The editor of a button cell: the text and the "..." button beside it.
class ButtonCellEditor : public QWidget {
  public:
    explicit ButtonCellEditor(QWidget* parent) : QWidget(parent) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        edit = new QLineEdit(this);
        button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        layout->addWidget(edit, 1);
        layout->addWidget(button);
        setFocusProxy(edit);
    }
    QLineEdit* edit;
    QToolButton* button;
};
}  // namespace

namespace {

// A value a user reads in a cell: a text with a digit ("1700", "-3,500.5", "2F(4000)",
// "10段目"). Cutting one shows another value.
bool IsValue(const QString& text) {
    for (const QChar ch : text)
        if (ch.isDigit()) return true;
    return false;
}

// What a view of a table keeps whole: the widths its value cells need, by column.
struct WholeValues {
    std::vector<int> need;  // by column: the widest value cell's width (0: none)
    bool pending = false;
};

// The widths the value cells of each shown column need (rows beyond the first five hundred
// are not measured). A column grows to them up to half the screen's width.
void MeasureValues(QTableView* view, WholeValues& whole) {
    QAbstractItemModel* model = view->model();
    whole.need.assign(model ? static_cast<size_t>(model->columnCount()) : 0, 0);
    if (!model) return;
    const QScreen* screen = view->screen();
    const int most = screen ? screen->availableGeometry().width() / 2 : 800;
    const int rows = std::min(model->rowCount(), 500);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view->isColumnHidden(c)) continue;
        int need = 0;
        for (int r = 0; r < rows; ++r) {
            if (view->isRowHidden(r)) continue;
            const QModelIndex index = model->index(r, c);
            if (IsValue(index.data(Qt::DisplayRole).toString()))
                need = std::max(need, view->sizeHintForIndex(index).width());
        }
        whole.need[static_cast<size_t>(c)] = std::min(need, most);
    }
}

// Whether the header sizes column `c` to the view's width (a stretched section).
bool Stretched(const QHeaderView* header, int c) {
    if (header->sectionResizeMode(c) == QHeaderView::Stretch) return true;
    if (!header->stretchLastSection()) return false;
    for (int v = header->count() - 1; v >= 0; --v) {
        const int logical = header->logicalIndex(v);
        if (!header->isSectionHidden(logical)) return logical == c;
    }
    return false;
}

// Whether column `c` shows anything: a heading or a cell with a text (rows beyond the first five
// hundred are not looked at).
bool ColumnShowsText(const QTableView* view, int c) {
    const QAbstractItemModel* model = view->model();
    if (!model) return false;
    if (!model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty()) return true;
    const int rows = std::min(model->rowCount(), 500);
    for (int r = 0; r < rows; ++r)
        if (!view->isRowHidden(r) && !model->index(r, c).data(Qt::DisplayRole).toString().isEmpty())
            return true;
    return false;
}

// The view made at least as wide as its shown columns up to the last that shows a text (with its
// row header, frame and vertical scroll bar), at most three quarters of the screen: a window's
// layout then holds those columns, and no cell is cut by the view's edge into another value
// ("1700" read as "170"). A stretched column counts with the width its heading and values need
// (it takes the rest); blank columns after the last text are left to the scroll bar.
void HoldColumns(QTableView* view, const WholeValues& whole) {
    const QHeaderView* header = view->horizontalHeader();
    int last = -1;  // the visual index of the last shown column with a text
    for (int v = header->count() - 1; v >= 0 && last < 0; --v) {
        const int c = header->logicalIndex(v);
        if (!header->isSectionHidden(c) && ColumnShowsText(view, c)) last = v;
    }
    int width = 2 * view->frameWidth();
    if (!view->verticalHeader()->isHidden()) width += view->verticalHeader()->sizeHint().width();
    if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    for (int v = 0; v <= last; ++v) {
        const int c = header->logicalIndex(v);
        if (header->isSectionHidden(c)) continue;
        if (Stretched(header, c)) {
            const int need =
                c < static_cast<int>(whole.need.size()) ? whole.need[static_cast<size_t>(c)] : 0;
            width += std::max({header->sectionSizeHint(c), header->minimumSectionSize(), need});
        } else {
            width += header->sectionSize(c);
        }
    }
    const QScreen* screen = view->screen();
    if (screen) width = std::min(width, screen->availableGeometry().width() * 3 / 4);
    if (width > view->minimumWidth()) view->setMinimumWidth(width);
}

// Widens the shown columns that are narrower than their value cells need.
void GrowColumnsForValues(QTableView* view, WholeValues& whole) {
    MeasureValues(view, whole);
    const QHeaderView* header = view->horizontalHeader();
    for (int c = 0; c < static_cast<int>(whole.need.size()); ++c) {
        if (view->isColumnHidden(c) || Stretched(header, c)) continue;
        const int need = whole.need[static_cast<size_t>(c)];
        if (need > view->columnWidth(c)) view->setColumnWidth(c, need);
    }
}

}  // namespace

void KeepNumbersWhole(QTableView* view) {
    auto whole = std::make_shared<WholeValues>();
    // The values are measured once after a burst of changes (a layout sets every column in
    // turn), a turn of the event loop later (never while the view goes: a table's own model
    // resets as the table is destroyed).
    auto later = [view, whole] {
        if (whole->pending) return;
        whole->pending = true;
        QTimer::singleShot(0, view, [view, whole] {
            GrowColumnsForValues(view, *whole);
            HoldColumns(view, *whole);
            whole->pending = false;
        });
    };
    // The view's width follows every column at once, so a dialog takes its first size with
    // them.
    auto sized = [view, whole, later] {
        HoldColumns(view, *whole);
        later();
    };
    QHeaderView* header = view->horizontalHeader();
    QObject::connect(header, &QHeaderView::sectionResized, view, sized);
    QObject::connect(header, &QHeaderView::sectionCountChanged, view, sized);
    if (QAbstractItemModel* model = view->model()) {
        QObject::connect(model, &QAbstractItemModel::dataChanged, view, later);
        QObject::connect(model, &QAbstractItemModel::modelReset, view, later);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, view, later);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, view, later);
        QObject::connect(model, &QAbstractItemModel::columnsInserted, view, later);
    }
    sized();
}

QtGridModel::QtGridModel(GridModel& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    grid_.setObserver(this);
}

QtGridModel::~QtGridModel() {
    grid_.setObserver(nullptr);
}

int QtGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, grid_.rows() - grid_.fixedRows());
}

int QtGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, grid_.cols() - grid_.fixedCols());
}

QVariant QtGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int r = gridRow(index), c = gridCol(index);
    switch (role) {
        case Qt::DisplayRole:
            return ToQString(grid_.displayText(r, c));
        case Qt::EditRole:
            return ToQString(grid_.textMatrix(r, c));
        case Qt::CheckStateRole:
            switch (grid_.cellChecked(r, c)) {
                case GridModel::CellCheck::Checked:
                    return Qt::Checked;
                case GridModel::CellCheck::Unchecked:
                    return Qt::Unchecked;
                case GridModel::CellCheck::None:
                    return {};
            }
            return {};
        case Qt::BackgroundRole: {
            std::int32_t rgb = grid_.cellBackColor(r, c);
            if (rgb == GridModel::kNoColor) return {};
            return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
        case Qt::ForegroundRole: {
            std::int32_t rgb = grid_.cellForeColor(r, c);
            if (rgb == GridModel::kNoColor) return {};
            return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(ToQtAlignment(grid_.cellAlignment(r, c)));
        case Qt::FontRole: {
            if (!grid_.cellFontBold(r, c)) return {};
            QFont font = view_ ? view_->font() : QFont();
            font.setBold(true);
            return font;
        }
        default:
            return {};
    }
}

bool QtGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !grid_.editable()) return false;
    const int r = gridRow(index), c = gridCol(index);
    if (role == Qt::CheckStateRole) {
        bool wantChecked = value.toInt() == Qt::Checked;
        bool isChecked = grid_.cellChecked(r, c) == GridModel::CellCheck::Checked;
        return wantChecked == isChecked || grid_.toggleCheck(r, c);
    }
    if (role != Qt::EditRole) return false;
    grid_.finishEdit(r, c, value.toString().toStdString());
    return true;
}

QVariant QtGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::BackgroundRole && orientation == Qt::Vertical && fixedCellColours_ &&
        grid_.fixedCols() > 0) {
        const std::int32_t rgb = grid_.cellBackColor(section + grid_.fixedRows(), 0);
        if (rgb == GridModel::kNoColor) return {};
        return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    // A row header shows the text colour and bold of its first fixed cell.
    if (orientation == Qt::Vertical && grid_.fixedCols() > 0) {
        const int r = section + grid_.fixedRows();
        if (role == Qt::ForegroundRole) {
            const std::int32_t rgb = grid_.cellForeColor(r, 0);
            if (rgb == GridModel::kNoColor) return {};
            return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
        if (role == Qt::FontRole) {
            if (!grid_.cellFontBold(r, 0)) return {};
            QFont font = view_ ? view_->font() : QFont();
            font.setBold(true);
            return font;
        }
    }
    if (role != Qt::DisplayRole) return {};
    // The fixed rows stack up in a column's header, one line each; the fixed columns stand side
    // by side in a row's header, on the one line its height has room for. Hidden ones are not
    // shown (a hidden fixed column would give a row header a second, empty line that pushes
    // its number half out of the row).
    QStringList parts;
    if (orientation == Qt::Horizontal) {
        for (int r = 0; r < grid_.fixedRows(); ++r)
            if (!grid_.rowHidden(r))
                parts << ToQString(grid_.textMatrix(r, section + grid_.fixedCols()));
        return parts.join(QLatin1Char('\n'));
    }
    for (int c = 0; c < grid_.fixedCols(); ++c) {
        const QString text = ToQString(grid_.textMatrix(section + grid_.fixedRows(), c));
        if (!grid_.colHidden(c) && !text.isEmpty()) parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

Qt::ItemFlags QtGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!grid_.editable()) return f;
    if (grid_.cellChecked(gridRow(index), gridCol(index)) != GridModel::CellCheck::None)
        f |= Qt::ItemIsUserCheckable;
    else
        f |= Qt::ItemIsEditable;
    return f;
}

bool QtGridModel::eventFilter(QObject* watched, QEvent* event) {
    if (view_ && watched == view_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter moves the cursor down only while no cell is being edited: the Enter that ends
        // an edit also reaches the view (the editor passes it on after queueing its commit),
        // and moving the cursor then would close the editor before that commit, which Qt
        // reports as an editor that does not belong to the view.
        const QWidget* focus = QApplication::focusWidget();
        const bool editing = focus && focus != view_ && view_->viewport()->isAncestorOf(focus);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !editing &&
            grid_.keyEnter()) {
            return true;
        }
    }
    return QAbstractTableModel::eventFilter(watched, event);
}

void QtGridModel::gridChanged(GridModel::Change change, int r1, int c1, int r2, int c2) {
    switch (change) {
        case GridModel::Change::Cells: {
            int fr = grid_.fixedRows(), fc = grid_.fixedCols();
            int top = std::max(std::min(r1, r2), fr) - fr;
            int bottom = std::max(r1, r2) - fr;
            int left = std::max(std::min(c1, c2), fc) - fc;
            int right = std::max(c1, c2) - fc;
            if (std::min(r1, r2) < fr) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
            if (std::min(c1, c2) < fc) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
            if (bottom >= top && right >= left) {
                emit dataChanged(index(top, left), index(bottom, right));
            }
            break;
        }
        case GridModel::Change::Structure:
            beginResetModel();
            endResetModel();
            applyLayout();
            selectionToView();
            break;
        case GridModel::Change::Selection:
            selectionToView();
            break;
        case GridModel::Change::Layout:
            applyLayout();
            break;
    }
}

void QtGridModel::attachView(QTableView* view) {
    view_ = view;
    view->setModel(this);
    view->setItemDelegate(new QtGridDelegate(*this, view));
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->installEventFilter(this);
    KeepNumbersWhole(view);
    applyLayout();
    selectionToView();
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selectionFromView(); });
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { selectionFromView(); });
}

void QtGridModel::applyLayout() {
    if (!view_) return;
    const double pxPerTwip = view_->logicalDpiX() / 1440.0;
    for (int c = 0; c < columnCount(); ++c) {
        int gc = c + grid_.fixedCols();
        view_->setColumnHidden(c, grid_.colHidden(gc));
        view_->setColumnWidth(c, static_cast<int>(grid_.colWidth(gc) * pxPerTwip));
    }
    for (int r = 0; r < rowCount(); ++r) {
        int gr = r + grid_.fixedRows();
        view_->setRowHidden(r, grid_.rowHidden(gr));
        view_->setRowHeight(r, static_cast<int>(grid_.rowHeight(gr) * pxPerTwip));
    }
    // A grid that extends its last column: the last shown column takes the rest of the view's
    // width again (the widths set above gave it the grid's own width).
    QHeaderView* header = view_->horizontalHeader();
    header->setStretchLastSection(false);
    header->setStretchLastSection(grid_.extendLastCol());
}

void QtGridModel::fitColumn(int gridCol, int least, int most) {
    const int c = gridCol - grid_.fixedCols();
    if (!view_ || c < 0 || c >= columnCount() || grid_.colHidden(gridCol)) return;
    // A view's own fit (resizeColumnToContents) would last only until the next layout, which
    // takes the widths the grid keeps.
    int px = std::max(static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(c),
                      view_->horizontalHeader()->sectionSizeHint(c));
    if (least > 0) px = std::max(px, least);
    if (most > 0) px = std::min(px, most);
    const double dpi = view_->logicalDpiX() > 0 ? view_->logicalDpiX() : 96;
    // Rounded up, so that the pixels the view gives back are not one short.
    grid_.setColWidth(gridCol, static_cast<int>(std::ceil(px * 1440.0 / dpi)));
}

void QtGridModel::fitColumns(int least, int most) {
    for (int c = grid_.fixedCols(); c < grid_.cols(); ++c) fitColumn(c, least, most);
}

void QtGridModel::selectionToView() {
    if (!view_ || syncing_ || !view_->selectionModel()) return;
    syncing_ = true;
    int fr = grid_.fixedRows(), fc = grid_.fixedCols();
    QModelIndex current = index(grid_.row() - fr, grid_.col() - fc);
    QModelIndex other = index(grid_.rowSel() - fr, grid_.colSel() - fc);
    auto* sel = view_->selectionModel();
    if (current.isValid() && other.isValid()) {
        sel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        sel->select(QItemSelection(current, other), QItemSelectionModel::ClearAndSelect);
    } else {
        sel->clearSelection();
    }
    syncing_ = false;
}

void QtGridModel::selectionFromView() {
    if (!view_ || syncing_) return;
    syncing_ = true;
    auto* sel = view_->selectionModel();
    QModelIndex current = sel->currentIndex();
    int fr = grid_.fixedRows(), fc = grid_.fixedCols();
    if (current.isValid()) {
        int r = current.row(), c = current.column();
        int rs = r, cs = c;
        const QItemSelection selection = sel->selection();
        if (!selection.isEmpty()) {
            const QItemSelectionRange& range = selection.first();
            rs = r == range.top() ? range.bottom() : range.top();
            cs = c == range.left() ? range.right() : range.left();
        }
        grid_.select(r + fr, c + fc, rs + fr, cs + fc);
    }
    syncing_ = false;
}

QtGridDelegate::QtGridDelegate(QtGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QWidget* QtGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    GridModel& grid = model_.grid();
    const int r = model_.gridRow(index), c = model_.gridCol(index);
    if (!grid.startEdit(r, c)) return nullptr;
    if (grid.cellHasDropDown(r, c)) {
        auto* combo = new QComboBox(parent);
        for (const auto& item : GridModel::ParseComboList(grid.comboList(r, c)))
            combo->addItem(ToQString(item.text), ToQString(item.data));
        return combo;
    }
    if (grid.cellHasButton(r, c)) {
        auto* editor = new ButtonCellEditor(parent);
        QtGridModel* model = &model_;
        connect(editor->button, &QToolButton::clicked, editor,
                [model, r, c] { model->grid().pressCellButton(r, c); });
        return editor;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void QtGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        int i = combo->findData(text);
        combo->setCurrentIndex(i);
        return;
    }
    if (auto* button = dynamic_cast<ButtonCellEditor*>(editor)) {
        button->edit->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void QtGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->currentIndex() >= 0) model->setData(index, combo->currentData(), Qt::EditRole);
        return;
    }
    if (auto* button = dynamic_cast<ButtonCellEditor*>(editor)) {
        model->setData(index, button->edit->text(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace plenova::platform
