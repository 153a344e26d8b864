#pragma once
// The floor heights of the automatic floor levels ("階高設定　ﾚﾍﾞﾙ自動生成",
// `Dlg_LevelList_KaiMake`): the generated floors with their floor heights and computed levels,
// adjusted by editing floor heights or entering a base level (levels/floor_levels.h).

#include <QDialog>
#include <cstdint>
#include <vector>

#include "dialogs/levels/grid_table.h"
#include "levels/floor_levels.h"
#include "platform/clipboard.h"
#include "platform/grid_model.h"
#include "platform/ui.h"

class QMenu;
class QTableView;

namespace plenova::platform {
class QtGridModel;
}

namespace plenova::dialogs {

class DlgLevelListKaiMake : public QDialog, private platform::GridEditEvents {
    Q_OBJECT
  public:
    DlgLevelListKaiMake(platform::Ui& ui, platform::Clipboard& clipboard,
                        QWidget* parent = nullptr);
    ~DlgLevelListKaiMake() override;

    // In: the generated levels, lowest first; out after "登録ﾚﾍﾞﾙﾘｽﾄに書き出し": the levels to
    // write.
    std::vector<levels::GeneratedLevel> levels;
    // -1 written, 999 "戻る", 0 cancelled (or nothing to write).
    int16_t Ok = 0;

    void load();
    void writeOut();
    // Delete (0), cut (1), copy (2), paste (3), as in the level list.
    void editOperation(int i);
    // A click on a computed level asks for the base level.
    void cellClicked(int gridRow, int gridCol);

    platform::GridModel& grid() { return grid_; }
    QTableView* view() const { return table_.view; }
    int exec() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool beforeEdit(int r, int c) override;
    void afterEdit(int r, int c) override;

    platform::Ui& ui_;
    platform::Clipboard& clipboard_;
    platform::GridModel grid_;
    GridTable table_{grid_, this};
    QMenu* editMenu_ = nullptr;
    bool loaded_ = false;
};

}  // namespace plenova::dialogs
