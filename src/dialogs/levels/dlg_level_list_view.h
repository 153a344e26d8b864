#pragma once
// Show and hide by name ("オブジェクトの表示･非表示の一括設定", `Dlg_LevelListView`): every
// display name of the current page once, with a "表示" tick and its object count; the list is
// filtered by keywords and by tick, and "O K" or "適用" shows the ticked names and hides the rest
// (groups and elevation sheets kept together, levels/visibility.h).

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/levels/grid_table.h"
#include "document/object_names.h"
#include "document/undo.h"
#include "platform/grid_model.h"
#include "platform/ui.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QResizeEvent;
class QTabBar;
class QTableView;

namespace plenova::plan {
struct Workspace;
}
namespace plenova::platform {
class QtGridModel;
}

namespace plenova::dialogs {

class DlgLevelListView : public QDialog, private platform::GridEditEvents {
    Q_OBJECT
  public:
    // `names` and `find` are the run's shared name list and search text.
    DlgLevelListView(plan::Workspace& ws, document::UndoHistory& undo, platform::Ui& ui,
                     document::ObjNameList& names, std::string& find, QWidget* parent = nullptr);
    ~DlgLevelListView() override;

    int16_t Ok = 0;
    uint8_t SetTab = 1;
    int32_t meWidth = 0, meHeight = 0;
    // The opener's copy of the current page; after "O K" the opener writes it back.
    document::PageData WorkPage;

    void load();
    void filter();
    void tickAll(bool on);
    // "O K" (close) or "適用" (stay open); false when no name is ticked.
    bool apply(bool close);
    void cancel();
    void reject() override;

    platform::GridModel& grid() { return grid_; }
    QLineEdit* searchBox() const { return text_; }
    QRadioButton* searchOption() const { return search_; }
    QRadioButton* andOption() const { return and_; }
    QRadioButton* orOption() const { return or_; }
    QCheckBox* onlyTicked() const { return onlyTicked_; }
    QCheckBox* onlyUnticked() const { return onlyUnticked_; }
    QTabBar* tabs() const { return tabs_; }
    int exec() override;

  signals:
    // After "適用": the plan or the 3D view redrawn.
    void applied();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool beforeEdit(int r, int c) override;
    void afterEdit(int r, int c) override { ticked(r, c); }
    void ticked(int r, int c);
    // The tab's picture: shown while some but not all names are ticked, and after any change
    // of a tick.
    void markTab(bool changed);

    plan::Workspace& ws_;
    document::UndoHistory& undo_;
    platform::Ui& ui_;
    document::ObjNameList& names_;
    document::ObjNameList reference_;
    std::string& find_;
    platform::GridModel grid_;
    GridTable table_{grid_, this};
    QTabBar* tabs_ = nullptr;
    QLineEdit* text_ = nullptr;
    QRadioButton* search_ = nullptr;
    QRadioButton* all_ = nullptr;
    QRadioButton* and_ = nullptr;
    QRadioButton* or_ = nullptr;
    QCheckBox* onlyTicked_ = nullptr;
    QCheckBox* onlyUnticked_ = nullptr;
    bool loaded_ = false;
    bool busy_ = false;
};

}  // namespace plenova::dialogs
