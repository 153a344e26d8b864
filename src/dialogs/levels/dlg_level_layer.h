#pragma once
// The display levels window ("表示レベル設定", `Dlg_LevelLayer`): a modeless tool window with a
// check per level of the current page (shown or not), the state of the level's objects and a
// "..." button per level that opens the name dialog of that level. Every change applies at once.

#include <QDialog>
#include <cstdint>
#include <functional>

#include "dialogs/levels/grid_table.h"
#include "document/undo.h"
#include "platform/grid_model.h"
#include "platform/ui.h"

class QTableView;

namespace plenova::plan {
struct Workspace;
}
namespace plenova::platform {
class QtGridModel;
}

namespace plenova::dialogs {

class DlgLevelLayer : public QDialog, private platform::GridEditEvents {
    Q_OBJECT
  public:
    DlgLevelLayer(plan::Workspace& ws, document::UndoHistory& undo, platform::Ui& ui,
                  QWidget* parent = nullptr);
    ~DlgLevelLayer() override;

    int16_t Ok = 0;
    int32_t meWidth = 0, meHeight = 0;
    // Builds the grid from the current page.
    void FlexSet();
    // Writes the checks into the page's level flags, then refreshes.
    void apply();
    void checkAll(bool on);
    // The "..." of a row: the name dialog of its level.
    void openNames(int gridRow);

    platform::GridModel& grid() { return grid_; }
    QTableView* view() const { return table_.view; }

  public slots:
    // Only "閉じる" closes the window (through its opener): Esc and the window manager's close
    // leave it open. A window hidden behind its opener's back could never be shown again.
    void reject() override {}

  signals:
    // "REFRESH" of the main window: display lists dropped, the plan repainted, this grid
    // rebuilt (without a receiver the grid is rebuilt alone).
    void refreshRequested();
    // "CLOSE" of the main window.
    void closeRequested();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool beforeEdit(int r, int c) override;
    void afterEdit(int r, int c) override;
    void cellButton(int r, int c) override;

    plan::Workspace& ws_;
    document::UndoHistory& undo_;
    platform::Ui& ui_;
    platform::GridModel grid_;
    GridTable table_{grid_, this};
    // The selected rows' names and states in blue and bold, the others black.
    void markSelection();

    bool building_ = false;
    bool painted_ = false;
    bool selectionFollowed_ = false;
};

}  // namespace plenova::dialogs
