/*
 * Turns labels moved about a grid of levels into a source-to-target level map, then copies the
 * selected objects onto the target levels once or several times. BuildLevelCopyGrid places the
 * labels, the move functions shift them, and CheckLevelCopy turns the grid into the map or refuses
 * it. RunLevelCopy pastes the selection, and MoveCopyToLevels rewrites each copy's level numbers
 * through the map before it recomputes heights and colour. For repetitions, SuccessorMap extends
 * the map so that a pass carries on from the levels the last one reached. In the maps, level 0 is
 * the ground and -1 means no target.
 */
#include "levels/copy_levels.h"

#include <algorithm>

#include "document/levels.h"
#include "levels/renumber.h"

namespace plenova::levels {

using document::PageData;
using document::ZukeiData;

namespace {

// Visits every level reference an object is copied by.
template <class Page, class F>
void ForCopyLevels(Page& page, int pos, F&& fn) {
    if (!page.ObjList.contains(pos)) return;
    const auto& item = page.ObjList(pos);
    const int no = item.No;
    // Array entries that do not exist are skipped, so an object with fewer level entries than its
    // kind allows is still visited. With a non-const page fn gets a reference into the object;
    // MoveCopyToLevels relies on this to rewrite levels in place.
    auto entry = [&](auto& arr, int j) {
        if (arr.contains(j)) fn(arr(j));
    };
    if (item.Kind == document::ObjectKind::Zukei && page.Zu.contains(no)) {
        auto& f = page.Zu(no);
        switch (f.Syu) {
            case ZukeiData::SyuLine:
            case ZukeiData::SyuDimension:
            case ZukeiData::SyuStairs:
            case ZukeiData::SyuBillboard:
                entry(f.Kai, 1);
                entry(f.Kai, 2);
                break;
            case ZukeiData::SyuText:
            case ZukeiData::SyuText2:
                entry(f.Kai, 1);
                break;
            case ZukeiData::SyuBox:
            case ZukeiData::SyuCylinder:
            case ZukeiData::SyuPolygon:
                // A figure with a slope carries four level entries, a flat one two. Entries 3 and
                // 4 must be remapped with the others, or the sloped top would stay tied to the
                // source levels.
                for (int j = 1; j <= (f.Koubai != 0 ? 4 : 2); ++j) entry(f.Kai, j);
                break;
            case ZukeiData::SyuPolyline:
                for (int j = 1; j <= f.PointNum; ++j) {
                    entry(f.Kai, j);
                    entry(f.TopKai, j);
                }
                break;
            default:
                break;  // pens are never copied
        }
    } else if (item.Kind == document::ObjectKind::Machine && page.Mc.contains(no)) {
        auto& m = page.Mc(no);
        fn(m.Kai1);
        if (m.Syubetsu == document::MachineData::SyubetsuTower) fn(m.Kai2);
    } else if (item.Kind == document::ObjectKind::Ashiba && page.As.contains(no)) {
        fn(page.As(no).Kai);
    } else if (item.Kind == document::ObjectKind::Karikakoi && page.Kk.contains(no)) {
        fn(page.Kk(no).Kai);
    } else if (item.Kind == document::ObjectKind::Gate && page.Gt.contains(no)) {
        fn(page.Gt(no).Kai);
    } else if (item.Kind == document::ObjectKind::Ritsumen && page.Rt.contains(no)) {
        fn(page.Rt(no).Kai);
    }
}

// Level 0 and numbers outside 1..KaiCount count as height 0, which lets the ground sort among the
// real levels.
float LevelHeight(const PageData& page, int16_t k) {
    return k >= 1 && k <= page.KaiCount && page.Kai.contains(k) ? page.Kai(k).Takasa : 0.0f;
}

bool IsPenAt(const PageData& page, int pos) {
    if (!page.ObjList.contains(pos)) return true;
    const auto& item = page.ObjList(pos);
    return item.Kind == document::ObjectKind::Zukei && page.Zu.contains(item.No) &&
           page.Zu(item.No).Syu == ZukeiData::SyuPen;
}

// The selection's draw-order positions in draw order, pens left out.
std::vector<int> SelectedPositions(const plan::Workspace& ws) {
    // An entry counts only while the object at its position still has the kind recorded in the
    // selection. The result is sorted because RunLevelCopy pairs copies with sources by index
    // alone.
    const PageData& page = ws.document().curPage();
    std::vector<int> out;
    for (const plan::SelectEntry& e : ws.SelectObjects)
        if (page.ObjList.contains(e.ObjNo) && page.ObjList(e.ObjNo).Kind == e.Kind &&
            !IsPenAt(page, e.ObjNo))
            out.push_back(e.ObjNo);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// Levels come in visiting order and may repeat, for instance when both ends of a line lie on one
// level; SourceLevels removes the duplicates.
std::vector<int16_t> CopyLevelsOf(const PageData& page, int pos) {
    std::vector<int16_t> out;
    ForCopyLevels(page, pos, [&](int16_t k) { out.push_back(k); });
    return out;
}

std::vector<int16_t> SourceLevels(const PageData& page, const plan::SelectCollection& selection) {
    std::vector<int16_t> out;
    for (const plan::SelectEntry& e : selection) {
        if (!page.ObjList.contains(e.ObjNo) || page.ObjList(e.ObjNo).Kind != e.Kind) continue;
        for (int16_t k : CopyLevelsOf(page, e.ObjNo))
            if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
    }
    // Lowest level first. SuccessorMap takes front() as the lowest source and back() as the
    // highest, so this order must hold. Levels of equal height stay in the order they were met.
    std::stable_sort(out.begin(), out.end(), [&](int16_t a, int16_t b) {
        return LevelHeight(page, a) < LevelHeight(page, b);
    });
    return out;
}

// Shifts one or two channels of the colour by Purasu, chosen by ct in a cycle of six. Red is the
// low byte, then green, then blue.
int32_t GetNewColor(int32_t cR, int16_t Purasu, int16_t ct) {
    int r = cR & 0xFF, g = (cR >> 8) & 0xFF, b = (cR >> 16) & 0xFF;
    auto add = [&](int& v) {
        v += Purasu;
        // Wraps by 255, not 256: 230 + 50 = 280 becomes 25, and exactly 256 becomes 1. A negative
        // result wraps from the top, so -10 becomes 245.
        if (v >= 256) v -= 255;
        if (v < 0) v = 255 - (-v);
    };
    switch (ct % 6) {
        case 1:
            add(r);
            break;
        case 2:
            add(b);
            break;
        case 3:
            add(g);
            break;
        case 4:
            add(r);
            add(b);
            break;
        case 5:
            add(b);
            add(g);
            break;
        default:
            add(r);
            add(g);
            break;
    }
    // One wrap is not enough for a large step: 255 + 300 = 555 becomes 300. Without the clip the
    // excess would spill into the next channel when the bytes are combined.
    auto clip = [](int v) { return std::clamp(v, 0, 255); };
    return clip(r) + 256 * clip(g) + 65536 * clip(b);
}

std::string CopySheetName(const std::string& name, int ct) {
    static const std::string mark = "～コピー";
    // Cuts the name at the last copy mark before adding a new one, so marks do not pile up over
    // repetitions: "A～コピー1" with ct 2 gives "A～コピー2".
    const std::size_t at = name.rfind(mark);
    return (at == std::string::npos ? name : name.substr(0, at)) + mark + std::to_string(ct);
}

// ---- The grid ---------------------------------------------------------------------------------

LevelCopyGrid BuildLevelCopyGrid(const PageData& page, const std::vector<int16_t>& sources) {
    LevelCopyGrid g;
    // Bottom-up: levels 1..KaiCount with "G.L." before the first level of height 0 or more.
    bool ground = false;
    for (int32_t k = 1; k <= page.KaiCount; ++k) {
        // The ground goes in once. Heights -3, 0 and 4 give the order 1, 0, 2, 3; when every level
        // lies below 0, the ground is added on top after the loop.
        if (!ground && LevelHeight(page, k) >= 0) {
            g.kaiJun.push_back(0);
            ground = true;
        }
        g.kaiJun.push_back(k);
    }
    if (!ground) g.kaiJun.push_back(0);
    // Rows 0 and 1 stand for no level; row 1 is the unregistered row above the top level. From row
    // 2 on the levels run top-down, the reverse of kaiJun.
    g.rowLevel = {-1, -1};
    for (auto it = g.kaiJun.rbegin(); it != g.kaiJun.rend(); ++it) g.rowLevel.push_back(*it);
    g.label.assign(g.rowLevel.size(), kNoLabel);
    int first = 0;
    for (int16_t s : sources) {
        const auto it = std::find(g.rowLevel.begin() + 2, g.rowLevel.end(), s);
        if (it == g.rowLevel.end()) continue;
        // The label starts one row above its own level, so the default is a copy one level up.
        // With levels 1 to 3 above the ground, rowLevel is -1, -1, 3, 2, 1, 0: source 1 sits at
        // index 4 and its label goes to row 3, level 2. The label of the top level lands in row 1,
        // which CheckLevelCopy refuses until it is moved.
        const int row = static_cast<int>(it - g.rowLevel.begin()) - 1;
        g.label[row] = s;
        if (!first) first = row;
    }
    g.current = first ? first : 1;
    return g;
}

std::string LevelCopyRowText(const PageData& page, const LevelCopyGrid& g, int row) {
    if (row == 1) return kUnregisteredRowText;
    if (row < 2 || row >= g.rows()) return {};
    const int16_t k = g.rowLevel[row];
    if (k == 0 || !page.Kai.contains(k)) return "G.L.";
    return document::Get_LevelComboText(page.Kai(k));
}

void SetLevelCopyCurrent(LevelCopyGrid& g, int row) {
    // Only a row that holds a label can become current; any other request leaves the grid as it
    // was.
    if (row >= 1 && row < g.rows() && g.label[row] != kNoLabel) g.current = row;
}

bool CanMoveLabelUp(const LevelCopyGrid& g) {
    // A free row anywhere above is enough, since MoveLabelUp pushes the labels in between along
    // with the current one. Row 1 is the upper limit.
    if (g.current <= 1) return false;
    for (int r = 1; r < g.current; ++r)
        if (g.label[r] == kNoLabel) return true;
    return false;
}

bool CanMoveLabelDown(const LevelCopyGrid& g) {
    if (g.current >= g.rows() - 1) return false;
    for (int r = g.current + 1; r < g.rows(); ++r)
        if (g.label[r] == kNoLabel) return true;
    return false;
}

void MoveLabelUp(LevelCopyGrid& g) {
    if (!CanMoveLabelUp(g)) return;
    // Finds the nearest free row above; the check before guarantees there is one, so the search
    // ends before row 0.
    int empty = g.current - 1;
    while (g.label[empty] != kNoLabel) --empty;
    // The labels between the free row and the current one all move up one row, which keeps their
    // order. With labels in rows 3 and 4, row 4 current and row 2 free, they end in rows 2 and 3
    // and row 3 becomes current. Going upwards in r reads each label before it is overwritten.
    for (int r = empty; r < g.current; ++r) g.label[r] = g.label[r + 1];
    g.label[g.current] = kNoLabel;
    --g.current;
}

void MoveLabelDown(LevelCopyGrid& g) {
    if (!CanMoveLabelDown(g)) return;
    int empty = g.current + 1;
    while (g.label[empty] != kNoLabel) ++empty;
    // Mirror of MoveLabelUp: r runs from the free row back towards the current one, so that no
    // label is overwritten before it has been moved.
    for (int r = empty; r > g.current; --r) g.label[r] = g.label[r - 1];
    g.label[g.current] = kNoLabel;
    ++g.current;
}

std::optional<std::vector<int16_t>> CheckLevelCopy(LevelCopyGrid& g, int16_t kaiCount,
                                                   platform::Ui& ui) {
    // Indexed by source level, with one extra entry because level 0, the ground, can be a source
    // too.
    std::vector<int16_t> map(static_cast<std::size_t>(std::max<int16_t>(0, kaiCount)) + 1, -1);
    if (g.rows() > 1 && g.label[1] != kNoLabel) {
        ui.message(kMsgUnregisteredTarget, "", platform::MsgButtons::Ok,
                   platform::MsgIcon::Exclamation);
        return std::nullopt;
    }
    // Runs from the bottom row up, so the lowest label still on its own level is the one reported
    // and made current for the user to move.
    for (int r = g.rows() - 1; r >= 2; --r) {
        const int16_t source = g.label[r];
        if (source == kNoLabel) continue;
        const int16_t target = g.rowLevel[r];
        if (target == source) {
            ui.message(kMsgSameLevel, "", platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
            g.current = r;
            return std::nullopt;
        }
        if (source >= 0 && source < static_cast<int>(map.size())) map[source] = target;
    }
    return map;
}

// Gives the level that follows each level when the copy is repeated. The chosen targets are kept,
// and the step of one source to its target is carried on along kaiJun. With order 0, 1, 2, 3, 4
// and level 1 going to 2, the result adds 2 to 3 and 3 to 4; level 4 keeps -1, which ends the
// repetitions.
std::vector<int16_t> SuccessorMap(const LevelCopyGrid& g, const std::vector<int16_t>& sources,
                                  const std::vector<int16_t>& newKaiNo) {
    std::vector<int16_t> next = newKaiNo;
    if (sources.empty()) return next;
    auto target = [&](int16_t s) {
        return s >= 0 && s < static_cast<int>(newKaiNo.size()) ? newKaiNo[s] : int16_t(-1);
    };
    // The step is taken from the source at the leading edge: the highest when copying upwards, the
    // lowest otherwise. The entries filled in then lie beyond the sources and do not replace the
    // targets chosen for them.
    int16_t s = sources.front(), t = target(s);
    const bool upward = t > s;
    if (upward) {
        s = sources.back();
        t = target(s);
    }
    auto position = [&](int16_t k) {
        return static_cast<int>(std::find(g.kaiJun.begin(), g.kaiJun.end(), k) - g.kaiJun.begin());
    };
    const int ps = position(s), pt = position(t), n = static_cast<int>(g.kaiJun.size());
    // A source without a target has t = -1, which is not in kaiJun, so its position equals n and
    // there is no step to extend.
    if (ps >= n || pt >= n) return next;
    for (int k = 1;; ++k) {
        const int a = upward ? ps + k : ps - k, b = upward ? pt + k : pt - k;
        if (a < 0 || b < 0 || a >= n || b >= n) break;
        const int16_t from = g.kaiJun[a];
        if (from >= 0 && from < static_cast<int>(next.size())) next[from] = g.kaiJun[b];
    }
    return next;
}

// ---- The copies ---------------------------------------------------------------------------------

void MoveCopyToLevels(PageData& page, int copyPos, int sourcePos,
                      const std::vector<int16_t>& newKaiNo, const LevelCopyOptions& options,
                      int16_t purasu, int16_t ct) {
    // The levels must be rewritten first, since the heights below are computed from them. A level
    // without a target in the map stays as it is.
    ForCopyLevels(page, copyPos, [&](int16_t& k) {
        if (k >= 0 && k < static_cast<int>(newKaiNo.size()) && newKaiNo[k] >= 0) k = newKaiNo[k];
    });
    if (!page.ObjList.contains(copyPos) || !page.ObjList.contains(sourcePos)) return;
    const auto& item = page.ObjList(copyPos);
    const auto& sourceItem = page.ObjList(sourcePos);
    const int no = item.No;
    auto h = [&](int16_t k, float off) { return document::Level_Kai(page, k, off); };
    // Flag 1 sets one fixed colour and flag 2 derives it from the source object's colour; with any
    // other value the copy keeps the colour it was pasted with.
    auto colour = [&](int32_t& field, int32_t sourceColour) {
        if (options.CopyPaintFlg == 1) field = options.CopyPaintColor;
        if (options.CopyPaintFlg == 2) field = GetNewColor(sourceColour, purasu, ct);
    };
    if (item.Kind == document::ObjectKind::Zukei && page.Zu.contains(no)) {
        ZukeiData& f = page.Zu(no);
        const int32_t sourceColour =
            page.Zu.contains(sourceItem.No) ? page.Zu(sourceItem.No).PaintCr : f.PaintCr;
        auto height = [&](int j) {
            if (f.Kai.contains(j) && f.Lvl.contains(j) && f.Takasa.contains(j))
                f.Takasa(j) = h(f.Kai(j), f.Lvl(j));
        };
        if (f.Syu == ZukeiData::SyuPolyline) {
            for (int j = 1; j <= f.PointNum; ++j) {
                height(j);
                if (f.TopKai.contains(j) && f.TopLvl.contains(j) && f.TopTakasa.contains(j))
                    f.TopTakasa(j) = h(f.TopKai(j), f.TopLvl(j));
            }
        } else if (f.Syu == ZukeiData::SyuText || f.Syu == ZukeiData::SyuText2) {
            height(1);
        } else {
            height(1);
            height(2);
            const bool sloped = (f.Syu == ZukeiData::SyuBox || f.Syu == ZukeiData::SyuCylinder ||
                                 f.Syu == ZukeiData::SyuPolygon) &&
                                f.Koubai != 0;
            // Only heights 1 and 2 are set directly; the top of a sloped figure is rebuilt from
            // the levels already remapped.
            if (sloped) RebuildSlopedTop(page, f, SlopeRule::Copied);
        }
        colour(f.PaintCr, sourceColour);
    } else if (item.Kind == document::ObjectKind::Machine && page.Mc.contains(no)) {
        auto& m = page.Mc(no);
        const int32_t sourceColour =
            page.Mc.contains(sourceItem.No) ? page.Mc(sourceItem.No).PaintCr : m.PaintCr;
        document::Set_MachineHeights(page, m);
        colour(m.PaintCr, sourceColour);
    } else if (item.Kind == document::ObjectKind::Ashiba && page.As.contains(no)) {
        auto& a = page.As(no);
        const int32_t sourceColour =
            page.As.contains(sourceItem.No) ? page.As(sourceItem.No).SheetCr : a.SheetCr;
        if (a.DanH.contains(0)) {
            const int top = std::min<int>(a.Dansu, a.DanH.ubound());
            std::vector<float> lift;
            // The stage heights are absolute, so their differences are saved before the base is
            // overwritten. Heights 0, 1.7, 3.4 on a new base of 3 become 3, 4.7, 6.4.
            for (int j = 1; j <= top; ++j) lift.push_back(a.DanH(j) - a.DanH(j - 1));
            a.DanH(0) = h(a.Kai, a.Lvl);
            for (int j = 1; j <= top; ++j) a.DanH(j) = a.DanH(j - 1) + lift[j - 1];
        }
        colour(a.SheetCr, sourceColour);
    } else if (item.Kind == document::ObjectKind::Karikakoi && page.Kk.contains(no)) {
        auto& k = page.Kk(no);
        const int32_t sourceColour =
            page.Kk.contains(sourceItem.No) ? page.Kk(sourceItem.No).LineCr : k.LineCr;
        // The rise has to be read before H[0] changes, or the height of the object would be lost.
        const float rise = k.H[1] - k.H[0];
        k.H[0] = h(k.Kai, k.Lvl);
        k.H[1] = k.H[0] + rise;
        colour(k.LineCr, sourceColour);
    } else if (item.Kind == document::ObjectKind::Gate && page.Gt.contains(no)) {
        auto& gt = page.Gt(no);
        const int32_t sourceColour =
            page.Gt.contains(sourceItem.No) ? page.Gt(sourceItem.No).LineCr : gt.LineCr;
        gt.H[0] = h(gt.Kai, gt.Lvl);
        // Unlike the case above, the upper height comes from the stored GateTakasa, not from the
        // old difference.
        gt.H[1] = gt.H[0] + gt.GateTakasa;
        colour(gt.LineCr, sourceColour);
    } else if (item.Kind == document::ObjectKind::Ritsumen && page.Rt.contains(no)) {
        auto& sheet = page.Rt(no);
        sheet.Name = CopySheetName(sheet.Name, ct);
        // Within a sheet only colours change. Each figure takes its colour from the figure at the
        // same index in the source sheet, or from itself when there is none.
        if (options.CopyPaintFlg != 0 && sheet.Zu.isSized()) {
            const auto* source =
                page.Rt.contains(sourceItem.No) ? &page.Rt(sourceItem.No) : nullptr;
            for (int i = sheet.Zu.lbound(); i <= sheet.Zu.ubound(); ++i) {
                const int32_t sourceColour =
                    source && source->Zu.contains(i) ? source->Zu(i).PaintCr : sheet.Zu(i).PaintCr;
                colour(sheet.Zu(i).PaintCr, sourceColour);
            }
        }
    }
}

int RunLevelCopy(plan::Workspace& ws, plan::edit::ClipCommands& clip,
                 const plan::edit::EditServices& services, platform::Ui& ui, const LevelCopyGrid& g,
                 const std::vector<int16_t>& sources, const std::vector<int16_t>& newKaiNo,
                 const LevelCopyOptions& options) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return 0;
    const int16_t kaiCount = doc.curPage().KaiCount;
    // Successors are needed only when more than one repetition is asked for.
    const std::vector<int16_t> next =
        options.CopyKaisu > 1 ? SuccessorMap(g, sources, newKaiNo) : newKaiNo;
    std::vector<int16_t> map = newKaiNo;
    int16_t ct = 0, purasu = 0;
    // The objects first selected are the sources of every repetition: the automatic colour of
    // repetition k steps from their colour, not from the copies of repetition k - 1. Each
    // repetition still copies the selection it finds (the copies of the one before).
    const std::vector<int> sourcePositions = SelectedPositions(ws);
    for (;;) {
        if (sourcePositions.empty() || SelectedPositions(ws).empty()) break;
        plan::edit::Edit_Copy(ws, clip, ui);
        plan::edit::PasteCounters counters;
        plan::edit::Obj_Paste(ws, clip.clip, counters, -1, true, 0, 0, services);
        ++ct;
        // The colour step grows by 50 at the start of each cycle of six: repetitions 1 to 6 use
        // 50, 7 to 12 use 100. GetNewColor picks other channels within a cycle, so the repetitions
        // differ in colour.
        if (ct % 6 == 1) purasu = static_cast<int16_t>(purasu + 50);
        // After the paste the selection is taken to be the new copies; sorted by position, copy k
        // is matched with source k.
        const std::vector<int> copies = SelectedPositions(ws);
        PageData& page = doc.curPage();
        for (std::size_t k = 0; k < copies.size() && k < sourcePositions.size(); ++k)
            MoveCopyToLevels(page, copies[k], sourcePositions[k], map, options, purasu, ct);
        // Tested after the paste, so a count of 0 or 1 still makes one copy.
        if (ct >= options.CopyKaisu) break;
        // The next map is keyed by the levels the copies now stand on. If map[1] is 2 and next[2]
        // is 3, following[2] becomes 3.
        std::vector<int16_t> following(map.size(), -1);
        bool leaves = false;
        for (int16_t t : map) {
            if (t < 0) continue;
            const int16_t n = t < static_cast<int>(next.size()) ? next[t] : int16_t(-1);
            // One level without a successor stops the whole run, so no repetition is made with
            // only part of the objects moved on. The copies made so far remain, and the message
            // gives their number of repetitions.
            if (n < 0 || n > kaiCount) {
                leaves = true;
                break;
            }
            following[t] = n;
        }
        if (leaves) {
            ui.message(std::to_string(ct) +
                           "回までコピーしました。\r登録されているレベルの最大値に達してしまった"
                           "ので、コピーを中止します。",
                       "", platform::MsgButtons::Ok, platform::MsgIcon::Information);
            break;
        }
        map = std::move(following);
    }
    doc.markChanged();
    return ct;
}

}  // namespace plenova::levels
