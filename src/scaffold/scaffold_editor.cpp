/*
 * Edits one scaffold record in place from mouse input given in elevation coordinates, and keeps
 * undo and redo steps as files holding whole records. A left press starts tracking and the release
 * does the work of the cell and delete tools; moving a stair end instead takes a right press to
 * pick the flight, a menu call and a second left press. The picked flight, the fixed end and the
 * saved tool carry that move from call to call. Undo steps are saved before the record is changed,
 * since they hold its state at that moment. Stair heights are stored relative to DanH(0), so the
 * code adds that level to compare with the mouse and subtracts it to store.
 */
#include "scaffold/scaffold_editor.h"

#include <cmath>
#include <cstdio>
#include <system_error>

#include "document/binary_io.h"
#include "document/file_helpers.h"
#include "document/scaffold_tables.h"
#include "geometry/plane_geometry.h"

namespace plenova::scaffold {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads 0 for an index the list does not hold, so stair lists of unequal length can be read
// without a bounds failure.
float At(const platform::BoundedArray<float>& v, int i) {
    return v.contains(i) ? v(i) : 0.0f;
}

}  // namespace

std::filesystem::path Ashiba_StepFile(const std::filesystem::path& folder, bool redo,
                                      int32_t depth) {
    // The longest name, with a ten-digit depth, takes 20 characters and the terminator, so it is
    // not cut off.
    char name[32];
    std::snprintf(name, sizeof name, "%s%09d.@@@", redo ? "A_Redo" : "A_Undo", depth);
    return folder / name;
}

// The record is held by reference and must outlive the editor. With an empty folder no steps are
// written or read, but editing still works. The mirror state is worked out once, here.
AshibaEditor::AshibaEditor(AshibaData& edit, std::filesystem::path undoFolder)
    : EditAshiba(edit), folder_(std::move(undoFolder)) {
    mirror_ = Ashiba_Mirrored(edit);
}

void AshibaEditor::setTool(const std::string& tag) {
    tool_ = tag;
    twoClick_ = false;
}

Color AshibaEditor::bandColor() const {
    if (tool_ == kToolOn || tool_ == kToolSheetOn) return kBandFrameColor;
    if (tool_ == kToolOff || tool_ == kToolDel) return kBandDeleteColor;
    return -1;
}

// ---- Undo files ----

bool AshibaEditor::writeStep(bool redo, int32_t depth) {
    if (folder_.empty()) return false;
    return document::WriteFileAtomic(Ashiba_StepFile(folder_, redo, depth).string(),
                                     document::EncodeValue(EditAshiba));
}

bool AshibaEditor::readStep(bool redo, int32_t depth) {
    if (folder_.empty()) return false;
    const auto bytes = document::ReadWholeFile(Ashiba_StepFile(folder_, redo, depth).string());
    if (!bytes) return false;
    document::BinaryReader r(*bytes);
    // Decodes into a separate record, so a failed read or bound check leaves the edited one
    // untouched.
    AshibaData rec;
    if (!r.read(rec)) return false;
    // A damaged step asks only for what it holds, and one whose run the program never lays is
    // skipped like one that cannot be read.
    if (!document::Bound_AshibaRead(rec)) return false;
    EditAshiba = std::move(rec);
    return true;
}

void AshibaEditor::deleteFiles(const char* prefix) {
    std::error_code ec;
    if (folder_.empty() || !std::filesystem::is_directory(folder_, ec)) return;
    // Names are collected first and removed afterwards, because deleting files during a directory
    // walk may disturb the walk. Errors go into ec and a file that cannot be removed is passed
    // over.
    std::vector<std::filesystem::path> doomed;
    for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && EndsWith(name, ".@@@")) doomed.push_back(e.path());
    }
    for (const auto& p : doomed) std::filesystem::remove(p, ec);
}

// Writes the record as it is now, so call it before the change. The depth moves only after a
// successful write; callers go on with their edit even when it fails. A new edit passes clear =
// true, because redo steps no longer follow from the changed record; redo passes false to keep the
// steps still waiting.
bool AshibaEditor::undoSave(bool clear) {
    bool saved = false;
    if (undoDepth_ < INT32_MAX && writeStep(false, undoDepth_ + 1)) {
        ++undoDepth_;
        saved = true;
    }
    if (clear && redoDepth_ > 0) {
        redoDepth_ = 0;
        deleteFiles("A_Redo");
    }
    return saved;
}

bool AshibaEditor::redoSave() {
    if (redoDepth_ == INT32_MAX || !writeStep(true, redoDepth_ + 1)) return false;
    ++redoDepth_;
    return true;
}

bool AshibaEditor::undo() {
    if (undoDepth_ <= 0) return false;
    // The current record must be written before readStep overwrites it, or redo could not return
    // to it. From undo depth 3 with no redo steps, this writes redo step 1, loads undo step 3 and
    // leaves depth 2.
    redoSave();
    if (!readStep(false, undoDepth_)) return false;
    --undoDepth_;
    return true;
}

bool AshibaEditor::redo() {
    if (redoDepth_ <= 0) return false;
    // The mirror image of undo: the current record becomes an undo step first, without clearing
    // the redo files that are about to be read.
    undoSave(false);
    if (!readStep(true, redoDepth_)) return false;
    --redoDepth_;
    return true;
}

// ---- Mouse ----

bool AshibaEditor::leftPress(double x, double y, bool ctrlOnly, double t) {
    tracking_ = true;
    pressX_ = x;
    pressY_ = y;
    // Ctrl switches to the delete tool for good: the release does not bring the former tool back.
    if (ctrlOnly) tool_ = kToolDel;
    if (tool_ != kToolKaidan) return false;

    // The second point of a stair-end move: a lift height and a point of the run.
    tracking_ = false;
    int lift = -1, point = -1;
    // Starting at the tolerance means a level farther than t from the press is not taken, and lift
    // then stays -1. On a tie the higher index wins. The run points below are searched the same
    // way.
    double best = t;
    for (int i = 0; i <= EditAshiba.Dansu && EditAshiba.DanH.contains(i); ++i) {
        const double d = std::abs(DanHAt(EditAshiba, i) - y);
        if (d <= best) {
            best = d;
            lift = i;
        }
    }
    best = t;
    for (int k = 0; k <= EditAshiba.PointNum; ++k) {
        const double d = std::abs(Ashiba_Dist(EditAshiba, k) - x);
        if (d <= best) {
            best = d;
            point = k;
        }
    }
    // A press that misses leaves the move pending, so the user can press again.
    if (lift < 0 || point < 0) return false;
    const double sx = Ashiba_Dist(EditAshiba, point), sy = DanHAt(EditAshiba, lift);
    bool changed = false;
    const int i = pickedStair_;
    // The new end must differ from the fixed one in both directions, so a level or upright flight
    // is not made. Such a press still ends the move, without an undo step.
    if (sx != firstX_ && sy != firstY_ && i >= 1 && i <= EditAshiba.KaidanNum &&
        EditAshiba.KaidanX1.contains(i) && EditAshiba.KaidanX2.contains(i) &&
        EditAshiba.KaidanY1.contains(i) && EditAshiba.KaidanY2.contains(i)) {
        undoSave(true);
        const double base = DanHAt(EditAshiba, 0);
        // The fixed end is stored as end 1 and the new one as end 2, whichever end was picked.
        // With DanH(0) at 200, a level of 1900 is stored as 1700.
        EditAshiba.KaidanX1(i) = static_cast<float>(firstX_);
        EditAshiba.KaidanY1(i) = static_cast<float>(firstY_ - base);
        EditAshiba.KaidanX2(i) = static_cast<float>(sx);
        EditAshiba.KaidanY2(i) = static_cast<float>(sy - base);
        changed = true;
    }
    twoClick_ = false;
    pickedStair_ = 0;
    tool_ = savedTool_;
    return changed;
}

void AshibaEditor::move(bool leftDown) {
    if (!leftDown) tracking_ = false;
}

bool AshibaEditor::release(double x, double y, double t, Highlight* outlined) {
    // Without a tracked press there is nothing to finish, for instance after a stair-end press or
    // a move reported with the button up.
    if (!tracking_) return false;
    tracking_ = false;
    AshibaData& a = EditAshiba;
    // For the cell tools the slightest movement counts as a drag and selects by box; the delete
    // tool uses the tolerance t instead.
    const bool drag = x != pressX_ || y != pressY_;
    int16_t code = -1;
    Color color = kHandrailColor;
    if (tool_ == kToolOn) {
        code = 1;
    } else if (tool_ == kToolOff) {
        code = 0;
    } else if (tool_ == kToolSheetOn) {
        code = 2;
        color = kBandFrameColor;
    }
    if (code >= 0) {
        // The step is saved before the cells are looked up, so a release that hits no cell still
        // adds one and returns true.
        undoSave(true);
        std::vector<std::pair<int, int>> cells;
        if (drag) {
            cells = Ashiba_CellsInBox(a, pressX_, pressY_, x, y);
        } else {
            int span = 0, lift = 0;
            if (Ashiba_CellAt(a, x, y, span, lift)) cells.emplace_back(span, lift);
        }
        for (const auto& [g, m] : cells) a.setWaku(g, m, code);
        if (outlined) *outlined = Highlight{cells, color, drag};
        return true;
    }
    if (tool_ != kToolDel) return false;

    bool saved = false;
    if (std::abs(x - pressX_) <= t && std::abs(y - pressY_) <= t) {
        if (const int h = Ashiba_HandrailAt(a, x, y, t)) {
            // undoSave stands on the left so that it runs even when saved is already true. A click
            // that hits both a handrail and a stair thus makes two steps, undone one at a time.
            saved = undoSave(true) || saved;
            Ashiba_RemoveHandrail(a, h);
        }
        if (const int s = Ashiba_StairAt(a, x, y, t)) {
            saved = undoSave(true) || saved;
            Ashiba_RemoveStair(a, s);
        }
        return saved;
    }
    saved = undoSave(true);
    double x1 = pressX_, y1 = pressY_, x2 = x, y2 = y;
    // Sorts the corners so that the box works for a drag in any direction.
    geometry::Sort_ArrayMinMax(x1, x2);
    geometry::Sort_ArrayMinMax(y1, y2);
    // Whatever lies in the box goes in one pass for each list (one by one, every removal
    // copied the whole list).
    Ashiba_RemoveHandrailsIf(a, [&](int i) {
        const int c = a.tesuriPos(i);
        const double px = Ashiba_Dist(a, c % 1000), y0 = DanHAt(a, c / 1000 - 1);
        return geometry::Check_RectInRect(px, y0, px, y0 + 1500, x1, y1, x2, y2);
    });
    const double base = DanHAt(a, 0);
    Ashiba_RemoveStairsIf(a, [&](int i) {
        return geometry::Check_RectInRect(At(a.KaidanX1, i), At(a.KaidanY1, i) + base,
                                          At(a.KaidanX2, i), At(a.KaidanY2, i) + base, x1, y1,
                                          x2, y2);
    });
    return saved;
}

bool AshibaEditor::rightPress(double x, double y, double t) {
    // During a stair-end move a right press only cancels and restores the former tool; it does not
    // pick a flight.
    if (twoClick_) {
        twoClick_ = false;
        tool_ = savedTool_;
        return false;
    }
    pickedStair_ = 0;
    pickedEnd_ = 0;
    const int i = Ashiba_StairAt(EditAshiba, x, y, t);
    if (i == 0) return false;
    pickedStair_ = i;
    const double base = DanHAt(EditAshiba, 0);
    const double x1 = At(EditAshiba.KaidanX1, i), h1 = At(EditAshiba.KaidanY1, i) + base;
    const double x2 = At(EditAshiba.KaidanX2, i), h2 = At(EditAshiba.KaidanY2, i) + base;
    // End 1 wins when both ends lie within t. A hit away from both leaves 0, so the menu can
    // delete the flight but startStairEndMove does nothing.
    if (std::hypot(x - x1, y - h1) <= t)
        pickedEnd_ = 1;
    else if (std::hypot(x - x2, y - h2) <= t)
        pickedEnd_ = 2;
    return true;
}

void AshibaEditor::startStairEndMove() {
    const int i = pickedStair_;
    if (i < 1 || pickedEnd_ == 0) return;
    savedTool_ = tool_;
    tool_ = kToolKaidan;
    twoClick_ = true;
    const double base = DanHAt(EditAshiba, 0);
    // Remembers the end that stays put, which is the opposite of the picked one, with its height
    // turned back into an elevation level for leftPress to compare.
    if (pickedEnd_ == 1) {
        firstX_ = At(EditAshiba.KaidanX2, i);
        firstY_ = At(EditAshiba.KaidanY2, i) + base;
    } else {
        firstX_ = At(EditAshiba.KaidanX1, i);
        firstY_ = At(EditAshiba.KaidanY1, i) + base;
    }
}

void AshibaEditor::deleteStair() {
    if (pickedStair_ < 1) return;
    undoSave(true);
    Ashiba_RemoveStair(EditAshiba, pickedStair_);
    // The number is dropped because it no longer stands for the removed flight.
    pickedStair_ = 0;
}

// ---- Options ----

void AshibaEditor::setFoot(uint8_t jackFlg) {
    undoSave(true);
    AshibaData& a = EditAshiba;
    // Frame heights are taken while the old flag still applies, then the levels are rebuilt from
    // DanH(0) upwards. With DanH(0) = 0, two frames of 1700 and a jack of 200, flag 0 gives 1900
    // and 3600, flag 1 gives 1700 and 3400.
    const std::vector<double> heights = Ashiba_LiftHeights(a);
    a.JackFlg = jackFlg;
    for (int k = 1; k <= static_cast<int>(heights.size()); ++k) {
        double h = heights[k - 1];
        if (k == 1 && a.JackFlg == 0) h += a.JackTakasa;
        a.DanH(k) = static_cast<float>(DanHAt(a, k - 1) + h);
    }
}

void AshibaEditor::setLineColor(int32_t color) {
    undoSave(true);
    EditAshiba.LineCr = color;
}

void AshibaEditor::setSheet(int32_t color, int16_t style) {
    undoSave(true);
    if (style == 0) style = 1;
    EditAshiba.SheetStyle = static_cast<uint8_t>(style);
    EditAshiba.SheetCr = color;
}

void AshibaEditor::setName(const std::string& name) {
    EditAshiba.Name = name;
}

void AshibaEditor::applyWidthPitch(int16_t width, int16_t pitch) {
    undoSave(true);
    document::Set_AshibaHabaPitch(EditAshiba, width, pitch);
}

void AshibaEditor::applyLifts(const AshibaData& work) {
    undoSave(true);
    // Replaces the whole record, so work must start as a copy of it or the other fields are lost.
    EditAshiba = work;
}

void AshibaEditor::fillDefaultName() {
    if (EditAshiba.Name.empty()) EditAshiba.Name = kDefaultScaffoldName;
}

void AshibaEditor::close() {
    // The derived fields are brought up to date before the step files go; after this no earlier
    // state can be read back.
    Ashiba_CloseUpdate(EditAshiba);
    deleteFiles("A_Undo");
    deleteFiles("A_Redo");
}

}  // namespace plenova::scaffold
