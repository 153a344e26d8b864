#pragma once
// The level list editor ("レベルリストの登録", `Dlg_LevelList`): the current page's levels in
// one editable grid with the edit buttons and menu, the automatic floor levels and a print
// preview; OK checks the rows and applies a changed list (levels/level_list.h).

#include <QDialog>
#include <cstdint>

#include "dialogs/levels/grid_table.h"
#include "document/undo.h"
#include "levels/floor_levels.h"
#include "platform/clipboard.h"
#include "platform/grid_model.h"
#include "platform/ui.h"

class QMenu;
class QTableView;

namespace plenova::plan {
struct Workspace;
}
namespace plenova::platform {
class QtGridModel;
}

namespace plenova::dialogs {

class DlgLevelList : public QDialog, private platform::GridEditEvents {
    Q_OBJECT
  public:
    DlgLevelList(plan::Workspace& ws, document::UndoHistory& undo, platform::Ui& ui,
                 platform::Clipboard& clipboard, QWidget* parent = nullptr);
    ~DlgLevelList() override;

    // -1 after OK applied a changed list.
    int16_t Ok = 0;
    // The size to open with (twips) when both are above 0; they follow the dialog's size.
    int32_t meWidth = 0, meHeight = 0;

    // Fills the grid from the current page (done by exec as well).
    void load();
    // Edit operation i of the buttons and the menu (0 delete … 9 sort).
    void editOperation(int i);
    // "階ﾚﾍﾞﾙ自動一括生成".
    void makeFloors();
    // "O K".
    void confirm();
    // "印刷(&P)...".
    void printGrid();

    platform::GridModel& grid() { return grid_; }
    QTableView* view() const { return table_.view; }
    int exec() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool beforeEdit(int r, int c) override;
    void afterEdit(int r, int c) override;

    plan::Workspace& ws_;
    document::UndoHistory& undo_;
    platform::Ui& ui_;
    platform::Clipboard& clipboard_;
    platform::GridModel grid_;
    GridTable table_{grid_, this};
    QMenu* editMenu_ = nullptr;
    levels::FloorCounts floors_;
    bool loaded_ = false;
};

}  // namespace plenova::dialogs
