/*
 * Edits a page's level list in a grid and writes it back to the page. LoadLevelGrid puts the
 * highest level number on top and stores the old number in a hidden index column for levels that
 * objects use. That column drives the rest: it colours and protects rows, goes along when they are
 * sorted, and tells BuildLevelList which old number became which new one. LevelListOk is the exit:
 * it checks the rows, builds the list, stops if nothing differs, saves undo data and only then
 * changes the page.
 */
#include "levels/level_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "document/levels.h"
#include "document/page_mapping.h"
#include "document/str_conv.h"
#include "draw/grid_helpers.h"
#include "plan/undo_steps.h"
#include "plan/workspace.h"
#include "platform/text_helpers.h"

namespace plenova::levels {

using document::LevelData;
using document::PageData;
using platform::MsgButtons;
using platform::MsgIcon;

// ---- Text helpers ---------------------------------------------------------------------------

double LeadingNumber(std::string_view text) {
    return platform::LeadingValue(text, platform::kSpacesAndTabs);
}

std::string Trimmed(std::string_view text) {
    return std::string(platform::TrimWhitespace(text, platform::kSpaces));
}

std::string PlainDecimal(double v) {
    // Zero is handled apart because to_chars would write negative zero as -0. Otherwise the
    // shortest digits that identify the double are written without an exponent; a number too long
    // for the buffer falls back to 0.
    if (!std::isfinite(v) || v == 0) return "0";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

std::string PlainDecimal(float v) {
    // The float overload matters for heights stored as float: 0.1f comes out as 0.1, while
    // widening it to double first would give 0.10000000149011612.
    if (!std::isfinite(v)) return "0";
    if (v == 0) return "0";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

std::string HeightFormat(double v) {
    return document::Format_Num(v, "#0.00");
}

std::string RangeMessage(double lower, double upper) {
    return document::Format_Num(lower, "#0.00") + "～" + document::Format_Num(upper, "#0.00") +
           "の間の値を入力してください。";
}

// ---- The grid -----------------------------------------------------------------------------

std::vector<int16_t> UsedLevels(const PageData& page) {
    const int16_t count = std::max<int16_t>(0, page.KaiCount);
    // Indexed by level number; -1 marks a used level and 0 a free one. The mark helper ignores
    // numbers outside 1 to count, so an object pointing beyond the list cannot write past the end.
    std::vector<int16_t> used(static_cast<std::size_t>(count) + 1, 0);
    auto mark = [&](int16_t k) {
        if (k >= 1 && k <= count) used[k] = -1;
    };
    const int n = page.ObjList.isSized() ? std::min<int>(page.ObjCount, page.ObjList.ubound()) : 0;
    for (int p = 1; p <= n; ++p) {
        if (!page.ObjList.contains(p)) continue;
        const auto& item = page.ObjList(p);
        const int no = item.No;
        if (item.Kind == document::ObjectKind::Zukei && page.Zu.contains(no)) {
            document::Collect_ZukeiLevels(page.Zu(no), count, used);
        } else if (item.Kind == document::ObjectKind::Ashiba && page.As.contains(no)) {
            mark(page.As(no).Kai);
        } else if (item.Kind == document::ObjectKind::Karikakoi && page.Kk.contains(no)) {
            mark(page.Kk(no).Kai);
        } else if (item.Kind == document::ObjectKind::Gate && page.Gt.contains(no)) {
            mark(page.Gt(no).Kai);
        } else if (item.Kind == document::ObjectKind::Machine && page.Mc.contains(no)) {
            const auto& m = page.Mc(no);
            mark(m.Kai1);
            // The second level counts only for a tower; for other machines Kai2 does not protect a
            // level.
            if (m.Syubetsu == document::MachineData::SyubetsuTower) mark(m.Kai2);
        } else if (item.Kind == document::ObjectKind::Ritsumen && page.Rt.contains(no)) {
            const auto& sheet = page.Rt(no);
            mark(sheet.Kai);
            // A level can be in use through a sheet's contents alone, so the level of each figure
            // on the sheet is marked besides the sheet's own.
            if (sheet.Zu.isSized())
                for (int i = sheet.Zu.lbound(); i <= sheet.Zu.ubound(); ++i)
                    mark(sheet.Zu(i).Levellayer);
        }
    }
    used[0] = 0;
    return used;
}

void LoadLevelGrid(GridModel& grid, const PageData& page) {
    const int count = std::max<int>(0, page.KaiCount);
    const int spare = count > 19 ? 50 : 200;
    grid.setRedraw(false);
    grid.setRows(0);
    grid.setCols(5);
    grid.setRows(1 + count + spare);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    grid.setTextMatrix(0, kColName, "レベル名称");
    grid.setTextMatrix(0, kColHeight, "G.L.からの\rレベル\r(G.L. + ㎜)");
    grid.setTextMatrix(0, kColIndex, "index");
    grid.setColAlignment(kColNo, GridModel::Align::Center);
    grid.setColAlignment(kColName, GridModel::Align::Left);
    grid.setColAlignment(kColHeight, GridModel::Align::Right);
    grid.setColAlignment(kColIndex, GridModel::Align::Right);
    for (int c = 0; c < 5; ++c) grid.setCellAlignment(0, c, GridModel::Align::Center);
    grid.setColHidden(kColSide, true);
    grid.setColHidden(kColIndex, true);
    grid.setRowHeight(0, GridModel::kDefaultRowHeight * 4 * 2 / 3);

    const std::vector<int16_t> used = UsedLevels(page);
    // With 3 levels, level 3 goes to row 1 and level 1 to row 3. A missing level still takes up
    // its row and leaves it blank, so the others keep their places.
    for (int k = count, r = 1; k >= 1; --k, ++r) {
        if (!page.Kai.contains(k)) continue;
        const LevelData& level = page.Kai(k);
        grid.setTextMatrix(r, kColName, level.KaiName);
        grid.setTextMatrix(r, kColHeight, PlainDecimal(level.Takasa));
        // Only used levels get an index. The others look like newly typed rows from here on, so
        // they can be renamed or deleted.
        if (used[k]) grid.setTextMatrix(r, kColIndex, std::to_string(k));
    }
    grid.select(1, kColName, 1, kColName);
    PaintLevelGrid(grid);
    grid.setRedraw(true);
}

void PaintLevelGrid(GridModel& grid) {
    if (grid.rows() < 2) return;
    grid.setBackColor(0, 0, 0, grid.cols() - 1, GridModel::kNoColor);
    // White goes over the whole body first, because a cell may still have the used colour of a
    // level that has since moved; the name cells are then coloured afresh from the index column.
    grid.setBackColor(1, 0, grid.rows() - 1, grid.cols() - 1, kWhite);
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setTextMatrix(r, kColNo, std::to_string(r));
        if (RowHoldsUsedLevel(grid, r)) grid.setCellBackColor(r, kColName, kUsedNameColor);
    }
}

bool RowHoldsUsedLevel(const GridModel& grid, int r, int indexCol) {
    return !Trimmed(grid.textMatrix(r, indexCol)).empty();
}

GridModel::CellRange EditBlock(const GridModel& grid) {
    // The clamping keeps the cell commands out of the header, the fixed columns and the hidden
    // index column. A selection lying wholly outside is moved to the nearest name or height cell.
    GridModel::CellRange b = grid.selection();
    b.c1 = std::clamp(b.c1, kColName, kColHeight);
    b.c2 = std::clamp(b.c2, kColName, kColHeight);
    if (b.c1 > b.c2) std::swap(b.c1, b.c2);
    b.r1 = std::max(b.r1, 1);
    b.r2 = std::max(b.r2, b.r1);
    return b;
}

namespace {

bool BlockHoldsUsedLevel(const GridModel& grid, const GridModel::CellRange& b,
                         int indexCol = kColIndex) {
    // Looks at whole rows: a block covering just heights is refused too when one of its rows holds
    // a used level, and a single such row refuses the entire command.
    for (int r = b.r1; r <= b.r2; ++r)
        if (RowHoldsUsedLevel(grid, r, indexCol)) return true;
    return false;
}

void Refuse(platform::Ui& ui, const char* text) {
    ui.message(text, "", MsgButtons::Ok, MsgIcon::None);
}

void ClearBlock(GridModel& grid, const GridModel::CellRange& b) {
    for (int r = b.r1; r <= b.r2; ++r)
        for (int c = b.c1; c <= b.c2; ++c) grid.setTextMatrix(r, c, "");
}

// The block as clip text (cells by TAB, rows by CR), the grid's selection left as it was.
std::string BlockText(const GridModel& grid, const GridModel::CellRange& b) {
    std::string out;
    for (int r = b.r1; r <= b.r2; ++r) {
        if (r > b.r1) out += '\r';
        for (int c = b.c1; c <= b.c2; ++c) {
            if (c > b.c1) out += '\t';
            out += grid.textMatrix(r, c);
        }
    }
    return out;
}

}  // namespace

bool LevelCellEditable(const GridModel& grid, int r, int c) {
    if (c != kColName && c != kColHeight) return false;
    // A used level keeps its name, but its height can still be typed over.
    if (c == kColName && RowHoldsUsedLevel(grid, r)) return false;
    return true;
}

void LevelCellEdited(GridModel& grid, int r, int c, platform::Ui& ui) {
    std::string text = grid.textMatrix(r, c);
    // A blanked cell is accepted as it is, without a range check and without spreading the blank
    // over the selection.
    if (Trimmed(text).empty()) return;
    const GridModel::CellRange sel = grid.selection();
    if (c == kColHeight) {
        const double v = LeadingNumber(text);
        if (v >= -kHeightLimit && v <= kHeightLimit) {
            text = HeightFormat(v);
        } else {
            ui.message(RangeMessage(-kHeightLimit, kHeightLimit), "", MsgButtons::Ok,
                       MsgIcon::Critical);
            text = grid.editStartText();
        }
        grid.setTextMatrix(r, c, text);
    }
    if (sel.r1 != sel.r2 && r >= sel.r1 && r <= sel.r2) {
        for (int other = sel.r1; other <= sel.r2; ++other)
            if (other != r) grid.setTextMatrix(other, c, text);
    }
}

bool LevelDeleteCells(GridModel& grid, platform::Ui& ui, int indexCol) {
    const auto b = EditBlock(grid);
    if (BlockHoldsUsedLevel(grid, b, indexCol)) {
        Refuse(ui, kMsgUsedNoDelete);
        return false;
    }
    ClearBlock(grid, b);
    return true;
}

bool LevelCutCells(GridModel& grid, platform::Clipboard& clipboard, platform::Ui& ui,
                   int indexCol) {
    const auto b = EditBlock(grid);
    if (BlockHoldsUsedLevel(grid, b, indexCol)) {
        Refuse(ui, kMsgUsedNoDelete);
        return false;
    }
    clipboard.clear();
    clipboard.setText(BlockText(grid, b));
    ClearBlock(grid, b);
    return true;
}

void LevelCopyCells(GridModel& grid, platform::Clipboard& clipboard) {
    clipboard.clear();
    clipboard.setText(BlockText(grid, EditBlock(grid)));
}

bool LevelPasteCells(GridModel& grid, platform::Clipboard& clipboard, platform::Ui& ui,
                     int indexCol) {
    const std::string raw = clipboard.text();
    if (Trimmed(raw).empty()) return false;
    // Rows end with CR, CR LF or LF (a final break starts no row); cells are split by TAB.
    std::vector<std::vector<std::string>> rows(1);
    // The parser appends to the last cell of the last row, so each row must start with one empty
    // cell. An empty line inside the text thus becomes a row with one blank cell, which blanks its
    // target.
    rows.back().emplace_back();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char ch = raw[i];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            if (i + 1 >= raw.size()) break;
            rows.emplace_back(1);
        } else if (ch == '\t') {
            rows.back().emplace_back();
        } else {
            rows.back().back() += ch;
        }
    }
    const int textRows = static_cast<int>(rows.size());
    const int textCols = static_cast<int>(rows.front().size());

    GridModel::CellRange target = EditBlock(grid);
    const bool block = !grid.selection().single();
    // From a single selected cell the target grows to the size of the text, with the first text
    // row giving the width, and stops at the grid's last row and the height column. Three text
    // rows pasted at row 5 cover rows 5 to 7. A selected block keeps its own size and cuts longer
    // text off.
    if (!block) {
        target.r2 = std::min(target.r1 + textRows - 1, grid.rows() - 1);
        target.c2 = std::min(target.c1 + textCols - 1, kColHeight);
    }
    // Tested after the target has its final size, so rows reached only through the length of the
    // text are protected as well.
    if (BlockHoldsUsedLevel(grid, target, indexCol)) {
        Refuse(ui, kMsgUsedNoChange);
        return false;
    }
    grid.setEditable(false);  // no input while the paste runs
    if (block && textRows == 1 && textCols == 1) {
        for (int r = target.r1; r <= target.r2; ++r)
            for (int c = target.c1; c <= target.c2; ++c) grid.setTextMatrix(r, c, rows[0][0]);
    } else {
        for (int i = 0; i < textRows && target.r1 + i <= target.r2; ++i)
            for (int j = 0; j < static_cast<int>(rows[i].size()) && target.c1 + j <= target.c2; ++j)
                grid.setTextMatrix(target.r1 + i, target.c1 + j, rows[i][j]);
    }
    grid.setEditable(true);
    return true;
}

void LevelInsertRow(GridModel& grid) {
    const int r = std::max(1, grid.row());
    grid.addItem("", r);
    grid.setRow(r);
    PaintLevelGrid(grid);
}

void LevelDeleteRow(GridModel& grid, platform::Ui& ui) {
    const auto b = EditBlock(grid);
    if (BlockHoldsUsedLevel(grid, b)) {
        Refuse(ui, kMsgUsedNoChange);
        return;
    }
    const int r = grid.row();
    if (r < 1) return;
    if (!Trimmed(grid.textMatrix(r, kColName)).empty() ||
        !Trimmed(grid.textMatrix(r, kColHeight)).empty()) {
        if (ui.message("指定行にデータがあります。\rよろしいですか？", "行削除", MsgButtons::YesNo,
                       MsgIcon::Question) != platform::MsgAnswer::Yes)
            return;
    }
    grid.removeItem(r);
    // A blank row at the end makes up for the removed one, so the row count stays the same.
    grid.addItem("");
    grid.setRow(r);
    PaintLevelGrid(grid);
}

void LevelRowUp(GridModel& grid) {
    draw::Flex_RowUp(grid);
}

void LevelRowDown(GridModel& grid) {
    draw::Flex_RowDown(grid);
}

void LevelSortRows(GridModel& grid) {
    struct Taken {
        double height;
        std::string name, heightText, index;
    };
    std::vector<Taken> taken;
    for (int r = 1; r < grid.rows(); ++r) {
        std::string name = grid.textMatrix(r, kColName), h = grid.textMatrix(r, kColHeight),
                    index = grid.textMatrix(r, kColIndex);
        if (name.empty() && h.empty() && index.empty()) continue;
        // The braces evaluate left to right, so the number is read from h before h is moved away.
        taken.push_back({LeadingNumber(h), std::move(name), std::move(h), std::move(index)});
    }
    // Stable, so levels of equal height keep their grid order. The index goes along with its row,
    // which preserves the link to the old level number.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const Taken& a, const Taken& b) { return a.height > b.height; });
    grid.setRedraw(false);
    for (int r = 1; r < grid.rows(); ++r) {
        const bool filled = r - 1 < static_cast<int>(taken.size());
        grid.setTextMatrix(r, kColName, filled ? taken[r - 1].name : "");
        grid.setTextMatrix(r, kColHeight, filled ? taken[r - 1].heightText : "");
        grid.setTextMatrix(r, kColIndex, filled ? taken[r - 1].index : "");
    }
    PaintLevelGrid(grid);
    grid.setRedraw(true);
}

int LastNamedRow(const GridModel& grid) {
    for (int r = grid.rows() - 1; r >= 1; --r)
        if (!grid.textMatrix(r, kColName).empty()) return r;
    return 0;
}

// ---- OK ----------------------------------------------------------------------------------------

bool CheckLevelRows(GridModel& grid, platform::Ui& ui) {
    struct Filled {
        int row;
        std::string upperName;
    };
    std::vector<Filled> filled;
    double previousHeight = 0;
    bool unsorted = false;
    for (int r = 1; r < grid.rows(); ++r) {
        const std::string name = Trimmed(grid.textMatrix(r, kColName));
        const std::string height = Trimmed(grid.textMatrix(r, kColHeight));
        if (name.empty() != height.empty()) {
            ui.message(kMsgBothNeeded, "", MsgButtons::Ok, MsgIcon::Exclamation);
            const int c = name.empty() ? kColName : kColHeight;
            grid.select(r, c, r, c);
            return false;
        }
        if (name.empty()) continue;
        const double h = LeadingNumber(height);
        // Equal heights count as sorted; only a row higher than the filled row above it sets the
        // flag, as the third row does in 7000, 0, 3500. The test for an empty list keeps the first
        // row from being compared with the initial 0.
        if (!filled.empty() && h > previousHeight) unsorted = true;
        // Names are compared in upper case, so 1f and 1F count as the same name.
        const std::string upper = document::StrConv_Safe(name, document::StrConvUpperCase);
        for (const Filled& f : filled) {
            if (f.upperName == upper) {
                ui.message("同じレベル名称は、登録できません。(No." + std::to_string(f.row) +
                               "とNo." + std::to_string(r) + ")",
                           "", MsgButtons::Ok, MsgIcon::Exclamation);
                grid.select(r, kColName, r, kColName);
                return false;
            }
        }
        filled.push_back({r, upper});
        previousHeight = h;
    }
    // Sorting waits until all rows have passed, so the row numbers in the messages match what the
    // user sees. BuildLevelList relies on the resulting order, as it numbers the rows from the
    // bottom.
    if (!filled.empty() && unsorted) {
        ui.message(kMsgSorted, "", MsgButtons::Ok, MsgIcon::Information);
        LevelSortRows(grid);
    }
    return true;
}

NewLevelList BuildLevelList(const GridModel& grid, const PageData& oldPage) {
    NewLevelList out;
    const int16_t oldCount = std::max<int16_t>(0, oldPage.KaiCount);
    out.renumbering.oldCount = oldCount;
    out.renumbering.map.assign(static_cast<std::size_t>(oldCount) + 1, 0);
    std::vector<LevelData> levels;
    int last = 0;
    for (int r = 1; r < grid.rows(); ++r)
        if (!Trimmed(grid.textMatrix(r, kColName)).empty() ||
            !Trimmed(grid.textMatrix(r, kColHeight)).empty())
            last = r;
    // Walks upward so that the lowest filled row becomes level 1. Blank rows use up no number, and
    // the cap keeps n within int16_t.
    for (int r = last; r >= 1 && levels.size() < 32767; --r) {
        const std::string name = Trimmed(grid.textMatrix(r, kColName));
        const std::string height = Trimmed(grid.textMatrix(r, kColHeight));
        if (name.empty() && height.empty()) continue;
        LevelData level;
        level.KaiName = name;
        level.Takasa = static_cast<float>(LeadingNumber(height));
        level.ShowFlg = -1;
        const int16_t n = static_cast<int16_t>(levels.size() + 1);
        const std::string index = Trimmed(grid.textMatrix(r, kColIndex));
        const double k = LeadingNumber(index);
        // An index counts only if it is the whole number of an existing old level. When old level
        // 2 is now the third filled row from the bottom, map[2] becomes 3, and ShowFlg and KaiYobi
        // come along from the old record. Old levels that no row claims stay at 0 in the map.
        if (!index.empty() && k >= 1 && k <= oldCount && k == std::floor(k) &&
            oldPage.Kai.contains(static_cast<int>(k))) {
            out.renumbering.map[static_cast<std::size_t>(k)] = n;
            level.ShowFlg = oldPage.Kai(static_cast<int>(k)).ShowFlg;
            level.KaiYobi = oldPage.Kai(static_cast<int>(k)).KaiYobi;
            out.carriesOldIndex = true;
        }
        levels.push_back(std::move(level));
    }
    out.count = static_cast<int16_t>(levels.size());
    out.kai.redim(0, out.count);
    // Slot 0 has no grid row; only its ShowFlg is carried over, or set to -1 when the old page has
    // no such slot.
    out.kai(0).ShowFlg = oldPage.Kai.contains(0) ? oldPage.Kai(0).ShowFlg : int16_t(-1);
    for (int32_t n = 1; n <= out.count; ++n) out.kai(n) = std::move(levels[n - 1]);
    return out;
}

bool SameLevels(const NewLevelList& list, const PageData& page) {
    if (list.count != std::max<int16_t>(0, page.KaiCount)) return false;
    for (int k = 1; k <= list.count; ++k) {
        if (!page.Kai.contains(k)) return false;
        // Heights are compared exactly. This works for untouched rows because PlainDecimal writes
        // enough digits to identify the stored value.
        if (list.kai(k).KaiName != page.Kai(k).KaiName || list.kai(k).Takasa != page.Kai(k).Takasa)
            return false;
    }
    return true;
}

void ApplyLevelList(PageData& page, const NewLevelList& list) {
    page.GroundTexFlg = 0;
    // Renumbering runs when a row kept a valid old index or when the count is unchanged. Otherwise
    // just the list and its count are replaced, and the level numbers stored in the objects are
    // left as they are.
    if (list.carriesOldIndex || list.count == list.renumbering.oldCount) {
        RenumberObjectLevels(page, list.kai, list.count, list.renumbering);
    } else {
        page.Kai = list.kai;
        page.KaiCount = list.count;
    }
}

// Returns -1 when the page was changed and 0 otherwise; refused, which may be null, tells rejected
// rows apart from a missing page or an unchanged list. The grid may have been sorted even when the
// result is 0.
int16_t LevelListOk(plan::Workspace& ws, document::UndoHistory& undo, GridModel& grid,
                    platform::Ui& ui, bool* refused) {
    if (refused) *refused = false;
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return 0;
    if (!CheckLevelRows(grid, ui)) {
        if (refused) *refused = true;
        return 0;
    }
    NewLevelList list = BuildLevelList(grid, doc.curPage());
    if (SameLevels(list, doc.curPage())) return 0;
    doc.markChanged();
    // Must run while the page still holds the old list; after ApplyLevelList the old state would
    // be gone.
    plan::UndoData_Save(ws, undo, {"AllObject_1"});
    ApplyLevelList(doc.curPage(), list);
    return -1;
}

}  // namespace plenova::levels
