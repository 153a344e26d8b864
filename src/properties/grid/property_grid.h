#pragma once
// The object property grid ("オブジェクト  プロパティ一覧設定") without its window: a working copy
// of the current page, the rows listed by the search conditions (one object per row, the last
// drawn first), the cells each row shows, the editing rules of the cells (refusals, typed
// values, checks, the check-all commands, copying one cell and pasting it over a range of rows),
// the object dialogs opened from a cell's button, and OK / 適用, which put the working
// page into the document in one undo step and rebuild the selection with the groups.
//
// Data rows are numbered from 0 here; the window shows them below its two header rows.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "billboards/billboard_settings.h"
#include "document/undo.h"
#include "plan/workspace.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"
#include "properties/grid/grid_rows.h"
#include "properties/grid/grid_write.h"

namespace plenova::properties::grid {

// The search conditions (frame "一覧表示条件"), kept by the caller between openings.
struct SearchConditions {
    bool sitei = true;    // "指定"
    bool siteiOn = true;  // "ﾁｪｯｸ有" (else "ﾁｪｯｸ無")
    bool view = true;     // "表示"
    bool viewOn = true;
    bool name = false;  // "名前"
    std::string keywords;
    bool orMode = false;    // "OR" (else "AND")
    bool level = false;     // "最下面ﾚﾍﾞﾙ"
    int16_t levelKai = -1;  // the chosen level index; -1 none
    // The name chosen in the name filter's drop-down (`SetName`); empty: its first name.
    std::string chosenName;
    bool operator==(const SearchConditions&) const = default;
};

struct GridRow {
    int16_t drawNo = 0;  // draw-order position in the working page
    std::array<CellView, kColumnCount> cells;
    bool hidden = false;
};

// The machine dialog ("種別/機種"): kind, model, outrigger width (`Length`), boom, jib and
// whether a tower crane's base is drawn (0 drawn).
struct MachineDialogValues {
    int16_t Syubetsu = 0, Kisyu = 0;
    float Length = 0;
    float BoomLength = 0;
    int16_t BoomAngle = 0;
    float JibuLength = 0;
    int16_t JibuAngle = 0;
    uint8_t TowerKadai = 0;
};

// The font dialog of a text figure ("フォント設定"), with the frame settings when
// `WakuSetteiSw` is -1. A value of -99 comes back when the user left it unchosen.
struct FontSetChoice {
    std::string Font_Name;
    float Font_Size = 0;
    int16_t Font_Bold = 0, Font_Italic = 0;
    int32_t Font_Cr = 0;
    int16_t WakuSetteiSw = -1;
    int16_t Font_Waku = 0;  // 0 none, 1 rectangle, 2 circle
    int32_t WakuColor = 0;
};

// The colour picker of a line colour ("ライン色設定"; "仮囲い色設定" with the fill patterns of
// an enclosure).
struct LineColourChoice {
    std::string Caption;
    bool StyleNashi = true;  // no patterns
    bool ToumeiAri = false;  // the transparent pattern is offered
    int32_t SetPColor = 0;
    int16_t SetPStyle = 0;
};

// The editors of the grid besides the property dialogs. Each shows its dialog modally and
// gives true when the user confirmed it (the values then hold the answer).
class GridEditors {
  public:
    virtual ~GridEditors() = default;
    virtual bool editMachine(MachineDialogValues& v) = 0;
    virtual bool editBillboard(billboards::BillBordValues& v) = 0;
    // The scaffold elevation editor on a copy of the scaffold record.
    virtual bool editScaffold(document::AshibaData& a) = 0;
    virtual bool chooseFont(FontSetChoice& f) = 0;
    virtual bool chooseLineColour(LineColourChoice& c) = 0;
    // The level list editor on the document's current page; true when it changed the list.
    virtual bool editLevelList() = 0;
};

// The question of "ﾚﾍﾞﾙﾘｽﾄ" when edits are waiting.
inline constexpr const char* kApplyFirstQuestion =
    "変更されたオブジェクトの内容は適用されますが、よろしいですか?";

// The messages of the fill.
inline constexpr const char* kNoDataMessage = "表示できる指定されたデータがありません。";
inline constexpr const char* kStoppedMessage =
    "途中で中断されましたので、検索されたオブジェクトの一部のみ表示されます。";

class PropertyGrid {
  public:
    struct Env {
        plan::Workspace& ws;
        document::UndoHistory* undo = nullptr;
        const shell::PresetList* lineWidths = nullptr;
        float customWidth = 0;             // the tool bar's own pen width ("PenWidth99")
        TextFrames* textFrames = nullptr;  // none: text frames are not measured again
        std::string planFontName = "ＭＳ Ｐゴシック";
        float planFontSize = 10;
        std::string defaultFontName = "ＭＳ ゴシック";
        GridEditors* editors = nullptr;  // none: no editor opens
        platform::Ui* ui = nullptr;      // asks the question of "ﾚﾍﾞﾙﾘｽﾄ"
    };
    enum class FillResult { Empty, Done, Stopped };
    enum class EditorKind { Refused, Text, Check, DropDown, Button };
    struct Editor {
        EditorKind kind = EditorKind::Refused;
        std::string list;  // drop-down items "#data;text|…"
    };

    explicit PropertyGrid(Env env);

    // Takes a copy of the current page and of the selection. In the 3D view the conditions
    // are taken as handed in; in the plan view the search starts with the selected objects.
    void load(const SearchConditions& handedIn, bool view3D);

    SearchConditions search;

    // Lists the rows by the search conditions. `progress` (done, total) is asked after every
    // candidate; false stops the fill, keeping the rows found so far.
    FillResult fill(const std::function<bool(int, int)>& progress = {});
    // The number of candidates the next fill walks: the selection's size when it lists the
    // selected objects, else the page's object count.
    int candidateCount() const;

    const std::vector<GridRow>& rows() const { return rows_; }
    const ColumnFlags& shownColumns() const { return shown_; }
    bool okEnabled() const { return okEnabled_; }
    document::PageData& workPage() { return work_; }
    const plan::SelectCollection& selection() const { return sel_; }
    const GridContext& gridContext() const { return ctx_; }
    platform::Ui* ui() const { return env_.ui; }
    // The level list of the level drop-downs.
    std::string levelList() const { return LevelItemList(work_); }

    // The object of a row, as GetRowProp reads it.
    RowProp read(int row);
    // Shows the cell from the record, and writes the column into the object.
    void show(int row, int col, const RowProp& p);
    void write(int row, int col, const RowProp& p);

    // Editing a cell: which editor it gets (or the refusal), then the edit's end with the
    // text typed or chosen (for a drop-down its data).
    Editor beforeEdit(int row, int col);
    void afterEdit(int row, int col, const std::string& text);
    // A check box of columns 1 and 2 switched by the user.
    void setCheck(int row, int col, bool on);
    // "全指定"/"全表示" (on) and "全解除" (off) on every row that is not hidden.
    void checkAll(int col, bool on);
    // A double click on the header of a check column: flips every row from the first one's state.
    void headerDoubleClick(int col);

    // The cell menu: offered on the cell, copy, and whether the range paste is possible there.
    bool menuOffered(int row, int col) const;
    void copyCell(int row, int col);
    bool canRangePaste(int row, int col);
    // Pastes the copied cell into rows r1..r2 (either order) of column col.
    void rangePaste(int col, int r1, int r2);

    // The object dialog of a cell's button; true when confirmed and written.
    bool cellButton(int row, int col, PropertyDialogs& dialogs);

    // OK (apply false: the caller then closes) and 適用 (apply true: fill again afterwards).
    void commit(bool apply);

    // "ﾚﾍﾞﾙﾘｽﾄ": with edits waiting, asks whether to apply them first (Cancel: nothing
    // happens) and applies them (`applied` runs then); then the level list editor. When it
    // changed the list the grid takes the changed page, OK and 適用 are off, and the caller
    // lists the rows again (fill).
    enum class LevelListResult { Cancelled, Unchanged, Changed };
    LevelListResult levelListButton(const std::function<void()>& applied = {});

  private:
    void drawRow(int row, const RowProp& p);
    int editorButton(int row, int col, RowProp& p, PropertyDialogs& dialogs,
                     std::vector<int>& shows, std::vector<int>& writes);
    bool pasteInto(int row, int col);
    void enable() { okEnabled_ = true; }

    Env env_;
    GridContext ctx_;
    document::PageData work_;
    plan::SelectCollection sel_;
    std::vector<GridRow> rows_;
    ColumnFlags shown_{};
    bool okEnabled_ = false;
    struct Copied {
        int col = 0;
        std::string kindName;
        RowProp p;
        bool check = false;
        std::string text;
    };
    std::optional<Copied> copied_;
    WriteContext write_;  // what every write-back needs
    RowProp pasteRow_;
};

// The leading number of a text (0 when it has none).
double LeadingNumber(const std::string& text);

}  // namespace plenova::properties::grid
