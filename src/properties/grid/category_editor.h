#pragma once
// The property category editor ("分類リスト登録") without its window: one tab per category, a
// grid of the category's value names (column 1) with each value's index at opening hidden
// beside it (column 2), the edit actions of the grid, renaming a category, and OK, which
// stores the edited lists and renumbers the values held by every draw-order entry of every
// page so that each object keeps its value through renaming, moving and inserting, and loses it
// when the value was deleted. Values that objects use cannot be typed over, cleared, cut,
// pasted over or deleted. Cancel puts the categories back as they were.

#include <cstdint>
#include <string>
#include <vector>

#include "document/document.h"
#include "platform/clipboard.h"
#include "platform/grid_model.h"
#include "platform/ui.h"

namespace plenova::properties::grid {

inline constexpr const char* kCategoryInUseMessage =
    "オブジェクトに既に設定されている名称は、変更できません。";
inline constexpr int32_t kCategoryInUseColor = 192 + 256 * 192 + 65536 * 192;

class CategoryEditor {
  public:
    enum Action : int {
        Delete = 0,
        Cut = 1,
        Copy = 2,
        Paste = 3,
        InsertRow = 5,
        DeleteRow = 6,
        RowUp = 7,
        RowDown = 8,
    };

    CategoryEditor(document::Document& doc, platform::Ui& ui, platform::Clipboard& clipboard);

    // Takes the backup, sets up the position maps, marks the values in use and shows tab 1.
    void load();

    int tabCount() const { return categoriesAtLoad_; }
    std::string tabCaption(int c) const;
    int currentTab() const { return current_; }
    // Shows category c, storing the grid of the current one first when it changed.
    void chooseTab(int c);

    platform::GridModel& grid() { return grid_; }
    const platform::GridModel& grid() const { return grid_; }
    // Whether value `value` (index at opening) of category c is used by some object.
    bool inUse(int c, int value) const;
    // Whether the grid row holds a value in use (it is shown grey).
    bool rowInUse(int row) const;

    // Starting an edit of a name cell: false refuses it (Enter was the last key, which moves
    // the cursor down instead, or the value is in use).
    bool beforeEdit(int row);
    void afterEdit(int row, const std::string& text);
    // Enter on the grid (the next edit start moves down instead); any other key clears it.
    void keyEnter() { enterPressed_ = true; }
    void keyOther() { enterPressed_ = false; }

    // The edit actions on the rows from the cursor row to the end of the selection.
    void edit(Action action);
    // Pastes the clipboard's text into the names (column 1 only).
    void paste();
    // "分類項目名変更": the input box's answer renames the current category (empty: nothing).
    void rename();

    // OK: stores and renumbers when anything changed; Ok becomes -1.
    void ok();
    // ｷｬﾝｾﾙ: the categories as they were at opening; Ok stays 0.
    void cancel();

    int16_t Ok = 0;
    bool changed() const { return anyChanged_; }

  private:
    struct PositionMap {
        int16_t number = 0;  // the category's number at opening
        int16_t count = 0;   // its value count at opening
        std::vector<int16_t>
            item;  // item[j]: index at opening of the value at position j (1-based)
    };

    void setFlex(int c);
    void setFlexToData(int c);
    bool anyInUse(int r1, int r2) const;
    void refuse();
    void markChanged() {
        gridChanged_ = true;
        anyChanged_ = true;
    }
    void renumberRows();

    document::Document& doc_;
    platform::Ui& ui_;
    platform::Clipboard& clipboard_;
    platform::GridModel grid_;
    int categoriesAtLoad_ = 0;
    platform::BoundedArray<document::BunruiData> backup_;
    std::vector<PositionMap> maps_;              // 1..N as [0..N-1]
    std::vector<std::vector<bool>> inUseTable_;  // [c-1][value]
    int current_ = 0;
    bool gridChanged_ = false;
    bool anyChanged_ = false;
    bool enterPressed_ = false;
    std::string editText_;
};

}  // namespace plenova::properties::grid
