#pragma once
// The property category editor window ("分類リスト登録"): one tab per category over a grid of
// its value names, the edit buttons and menu (削除, 切り取り, コピー, 貼り付け, 1行挿入, 1行削除,
// 1行上移動, 1行下移動), "分類項目名変更", OK and ｷｬﾝｾﾙ. The rules live in the core's
// CategoryEditor; values that objects use are shown grey.

#include <QDialog>
#include <memory>

#include "platform/grid_model.h"
#include "properties/grid/category_editor.h"

class QTabBar;
class QTableView;
class QPushButton;

namespace plenova::platform {
class QtGridModel;
}

namespace plenova::dialogs {

class CategoryEditorDialog : public QDialog, private platform::GridEditEvents {
    Q_OBJECT

  public:
    CategoryEditorDialog(document::Document& doc, platform::Ui& ui, platform::Clipboard& clipboard,
                         QWidget* parent = nullptr);
    ~CategoryEditorDialog() override;

    properties::grid::CategoryEditor& core() { return editor_; }
    QTabBar* tabs() const { return tabs_; }
    QTableView* table() const { return table_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* renameButton() const { return rename_; }
    QPushButton* editButton(int action) const;

    // Runs an edit action (button, menu item or key) and shows the grid again.
    void run(properties::grid::CategoryEditor::Action action);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool beforeEdit(int r, int c) override;
    void afterEdit(int r, int c) override;
    void colourRows();
    void fitNames();

    properties::grid::CategoryEditor editor_;
    std::unique_ptr<platform::QtGridModel> qtModel_;
    QTabBar* tabs_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton *ok_ = nullptr, *cancel_ = nullptr, *rename_ = nullptr;
    QPushButton* edits_[9] = {};
};

}  // namespace plenova::dialogs
