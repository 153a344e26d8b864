#pragma once
// "視点リスト編集": the viewpoints of the current page in a grid, reordered, renamed, added and
// deleted; written back into the page only when closed with OK after a change.

#include <QDialog>

#include "view3d/core/walkthrough.h"

class QTableWidget;

namespace plenova::dialogs {

class ViewpointListDialog : public QDialog {
    Q_OBJECT
  public:
    ViewpointListDialog(document::PageViewData& views, QWidget* parent = nullptr);

    // -1 when the list was written back, 0 otherwise (read after the dialog closed).
    int DlgOkSw = 0;

    // The tools by name: "Add", "Delete", "Up", "Down", "OK", "Cancel".
    void runTool(const QString& name);
    QTableWidget* grid() const { return grid_; }
    const view3d::core::ViewpointListEditor& editor() const { return editor_; }

  protected:
    void done(int r) override;

  private:
    void fill();
    // The menu's clipboard commands on the grid's selected cells.
    void cutCopy(bool cut);
    void paste();
    view3d::core::ViewpointListEditor::CellSelection selection() const;

    document::PageViewData& views_;
    view3d::core::ViewpointListEditor editor_;
    QTableWidget* grid_ = nullptr;
    bool filling_ = false;
    bool ok_ = false;
};

}  // namespace plenova::dialogs
