#pragma once
// Copy to other levels ("レベルリスト対応コピー", `Dlg_V_Copy`): the source levels of the
// selection as labels beside their target levels, moved up and down; OK asks for the options
// and runs the repetitions through the plan editor's copy and paste (levels/copy_levels.h).

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

#include "dialogs/levels/grid_table.h"
#include "levels/copy_levels.h"
#include "platform/grid_model.h"
#include "platform/ui.h"

class QMenu;
class QPushButton;
class QTableView;

namespace plenova::platform {
class QtGridModel;
}

namespace plenova::dialogs {

// What the vertical copy dialog asks of the program: the level list editor and the options
// dialog. The defaults answer "cancelled".
class DlgVCopyPorts {
  public:
    virtual ~DlgVCopyPorts() = default;
    // Opens the level list editor over `owner`; true when it applied a changed list.
    virtual bool openLevelList(QWidget* owner);
    // Asks for the options; false when cancelled.
    virtual bool askOptions(QWidget* owner, levels::LevelCopyOptions& options);
};

class DlgVCopy : public QDialog {
    Q_OBJECT
  public:
    DlgVCopy(plan::Workspace& ws, plan::edit::ClipCommands& clip,
             const plan::edit::EditServices& services, platform::Ui& ui, QWidget* parent = nullptr);
    ~DlgVCopy() override;

    int16_t Ok = 0;
    // The level list editor and the options dialog (null: both cancelled).
    void registerPorts(DlgVCopyPorts* ports);

    // Collects the source levels and rebuilds the grid.
    void LevSet();
    void moveLabel(bool up);
    void pushLevelList();
    void confirm();

    platform::GridModel& grid() { return grid_; }
    const levels::LevelCopyGrid& copyGrid() const { return g_; }
    QPushButton* moveButton(int i) const { return move_[i]; }
    QTableView* view() const { return table_.view; }
    // The pop-up menu "移動" ("mnuMove") with "↑上へ移動" and "↓下へ移動" ("menuRowMove_0/1"),
    // each enabled like its button; a press of any mouse button on a label opens it when one
    // of them is enabled.
    QMenu* moveMenu() const { return moveMenu_; }
    bool prepareMoveMenu();
    int exec() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DlgVCopyPorts noPorts_;
    DlgVCopyPorts* ports_ = &noPorts_;
    void SetFlex();
    void currentChanged();

    plan::Workspace& ws_;
    plan::edit::ClipCommands& clip_;
    const plan::edit::EditServices& services_;
    platform::Ui& ui_;
    platform::GridModel grid_;
    GridTable table_{grid_, this};
    QPushButton* move_[2] = {};
    QMenu* moveMenu_ = nullptr;
    std::vector<int16_t> sources_;
    levels::LevelCopyGrid g_;
    levels::LevelCopyOptions options_;
    bool optionsRemembered_ = false;
    bool inCurrent_ = false;
    bool loaded_ = false;
};

}  // namespace plenova::dialogs
