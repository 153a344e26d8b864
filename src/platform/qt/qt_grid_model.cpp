#include "platform/qt/qt_grid_model.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

namespace plenova::platform {

namespace {
QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
}  // namespace

QtGridModel::QtGridModel(GridModel& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    grid_.setListener([this](GridModel::Change change, int r1, int c1, int r2, int c2) {
        onGridChanged(change, r1, c1, r2, c2);
    });
}

QtGridModel::~QtGridModel() {
    grid_.setListener({});
}

int QtGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, grid_.rows() - grid_.fixedRows());
}

int QtGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, grid_.cols() - grid_.fixedCols());
}

QVariant QtGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return ToQString(
        grid_.textMatrix(index.row() + grid_.fixedRows(), index.column() + grid_.fixedCols()));
}

bool QtGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !grid_.editable()) return false;
    grid_.setTextMatrix(index.row() + grid_.fixedRows(), index.column() + grid_.fixedCols(),
                        value.toString().toStdString());
    return true;
}

QVariant QtGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    QStringList parts;
    if (orientation == Qt::Horizontal) {
        for (int r = 0; r < grid_.fixedRows(); ++r)
            parts << ToQString(grid_.textMatrix(r, section + grid_.fixedCols()));
    } else {
        for (int c = 0; c < grid_.fixedCols(); ++c)
            parts << ToQString(grid_.textMatrix(section + grid_.fixedRows(), c));
    }
    return parts.join(QLatin1Char('\n'));
}

Qt::ItemFlags QtGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_.editable()) f |= Qt::ItemIsEditable;
    return f;
}

void QtGridModel::onGridChanged(GridModel::Change change, int r1, int c1, int r2, int c2) {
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
        view_->setRowHeight(r,
                            static_cast<int>(grid_.rowHeight(r + grid_.fixedRows()) * pxPerTwip));
    }
    view_->horizontalHeader()->setStretchLastSection(grid_.extendLastCol());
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

}  // namespace plenova::platform
