#pragma once
// The name dialog of one level ("レベル内オブジェクト名別　表示フラグ一括設定",
// `Dlg_LevelLayer_Object`): the objects of the level grouped by name, with "表示" and "非表示"
// checks per name; "設定する" shows or hides every object of the checked names in `WorkPage`.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "dialogs/levels/grid_table.h"
#include "document/document.h"
#include "levels/visibility.h"
#include "platform/grid_model.h"
#include "platform/ui.h"

class QLabel;
class QPushButton;
class QTableView;

namespace plenova::platform {
class QtGridModel;
}

namespace plenova::dialogs {

class DlgLevelLayerObject : public QDialog, private platform::GridEditEvents {
    Q_OBJECT
  public:
    DlgLevelLayerObject(const document::Document& doc, platform::Ui& ui, QWidget* parent = nullptr);
    ~DlgLevelLayerObject() override;

    int16_t Ok = 0;
    int16_t Select_Level = 0;
    int16_t ritsumenMode = 0;
    // The opener's copy of the current page; written back by the opener after "設定する".
    document::PageData WorkPage;

    void load();
    void confirm();
    platform::GridModel& grid() { return grid_; }
    QPushButton* setButton() const { return set_; }
    int exec() override;

  private:
    bool beforeEdit(int r, int c) override;
    void afterEdit(int r, int c) override { checkChanged(r, c); }
    void checkChanged(int r, int c);

    const document::Document& doc_;
    platform::Ui& ui_;
    platform::GridModel grid_;
    GridTable table_{grid_, this};
    QLabel* levelName_ = nullptr;
    QLabel* empty_ = nullptr;
    QPushButton* set_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::vector<levels::LevelObjectName> names_;
    // A selection reaching from the left into the 非表示 column stops at the 表示 column; the
    // selected rows show their number, name and count in red and bold.
    void followSelection();

    bool loaded_ = false;
    bool busy_ = false;
};

}  // namespace plenova::dialogs
