#pragma once
// A GridModel shown in a QTableView: the cells below the fixed rows and right of the fixed
// columns are the table's cells, the fixed rows and columns its headers. Changes made through
// the GridModel reach the view, edits and selections made in the view reach the GridModel.
// The view gets the grid's cell formats (check boxes, back colours, alignment, hidden rows),
// its editors (a drop-down for a list cell, a line edit with a "..." button for a button cell),
// block selection, and Enter moving the cursor down; every edit passes the grid's edit rules.

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include "platform/grid_model.h"

namespace plenova::platform {

class QtGridModel : public QAbstractTableModel, private GridObserver {
    Q_OBJECT

  public:
    // `grid` must outlive this model.
    explicit QtGridModel(GridModel& grid, QObject* parent = nullptr);
    ~QtGridModel() override;

    GridModel& grid() { return grid_; }
    // When on, the back colours of the fixed column's cells colour the row headers (off by
    // default: other grids keep the view's own header colour).
    void setFixedCellColours(bool on) { fixedCellColours_ = on; }

    // Shows the grid in the view: sets this model, the column widths and hidden columns, the
    // row heights, and keeps the selections of view and grid the same.
    void attachView(QTableView* view);

    // Column `gridCol` (a column right of the fixed ones) made as wide as its widest shown cell
    // and its heading need, at least `least` and at most `most` pixels (either 0: no bound).
    // The grid keeps the width (twips), so every later layout of the view keeps it too.
    void fitColumn(int gridCol, int least = 0, int most = 0);
    // Every column right of the fixed ones fitted so.
    void fitColumns(int least = 0, int most = 0);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The grid row and column of a model index.
    int gridRow(const QModelIndex& index) const { return index.row() + grid_.fixedRows(); }
    int gridCol(const QModelIndex& index) const { return index.column() + grid_.fixedCols(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void gridChanged(GridModel::Change change, int r1, int c1, int r2, int c2) override;
    void applyLayout();
    void selectionToView();
    void selectionFromView();

    GridModel& grid_;
    QPointer<QTableView> view_;
    bool syncing_ = false;
    bool fixedCellColours_ = false;
};

// Keeps the values a table view shows whole (texts with a digit: "1700", "2F(4000)"): whenever
// a column is sized, or the cells change, a shown column narrower than one of its value cells
// needs grows to that cell's width (a column that cuts "1700" after its third digit shows
// another number), and the view is made at least as wide as its shown columns up to the last
// that shows a text (at most three quarters of the screen), so the window it sits in holds them
// and no value is cut at the view's edge. Columns keep the widths given them where those hold their values; other texts
// are cut as before.
void KeepNumbersWhole(QTableView* view);

// The editors of a grid view: a drop-down of the cell's list items, a line edit with a "..."
// button for a button cell, a line edit otherwise. No editor opens when the grid refuses the
// edit (GridModel::startEdit).
class QtGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    QtGridDelegate(QtGridModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

  private:
    QtGridModel& model_;
};

}  // namespace plenova::platform
