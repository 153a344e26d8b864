/*
 * Copies the selected plan objects into a clip buffer and pastes such a buffer into the current
 * page. ClipDataSet stores records, groups, levels and categories with item and group numbers
 * local to the buffer. Obj_Paste turns the buffer's numbers into the page's own, going through
 * levels, corner, objects and groups in that order because later stages use the maps of earlier
 * ones. Edit_Copy and Edit_Paste put the clip file and the system clipboard around these two.
 * Obj_Paste rewrites level numbers inside the buffer, so the buffer must be filled afresh before
 * the next paste.
 */
#include "plan/edit/clip_paste.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "document/figure_shape.h"
#include "document/levels.h"
#include "document/object_kinds.h"
#include "document/object_names.h"
#include "document/str_conv.h"
#include "plan/draw_order.h"
#include "plan/page_objects.h"
#include "plan/selection.h"

namespace plenova::plan::edit {

using document::ClipBuffer;

namespace {

// True when the clip file names the copy of `item` by the word "TEXT" (a text figure).
bool IsTextItem(const DrawOrderItem& item, const document::PageData& page) {
    if (item.Kind != document::ObjectKind::Zukei) return false;
    if (const auto* z = ListItem(page.Zu, page.ZuCount, item.No))
        if (z->Syu == ZukeiData::SyuText || (z->Syu == ZukeiData::SyuText2 && !z->Name.empty()))
            return true;
    return false;
}

// The key serves comparison alone: names that differ in letter case or in character width are
// meant to match, while the level keeps its name as written.
std::string LevelKey(const std::string& name) {
    return document::StrConv_Safe(name, document::StrConvUpperCase | document::StrConvWide);
}

// Model names are matched more loosely than level names, as ideographic spaces are removed
// wherever they stand. The removal comes after the width conversion, so it also catches spaces
// that this conversion produces. The search starts again from the front after an erase and ends
// when no space is left.
std::string ModelKey(const std::string& name) {
    std::string k = LevelKey(name);
    const std::string ideographicSpace = "\xE3\x80\x80";
    for (std::size_t at = k.find(ideographicSpace); at != std::string::npos;
         at = k.find(ideographicSpace))
        k.erase(at, ideographicSpace.size());
    return k;
}

// An entry without a kind compares unequal and gives false.
bool IsFigureWord(document::EntryKind w) {
    return w == document::ObjectKind::Zukei;
}

// True when the clip names entry i by the word "TEXT".
bool TextWord(const ClipBuffer& clip, int i) {
    return clip.ClipTextWord.contains(i) && clip.ClipTextWord(i) != 0;
}

bool SyuIn(uint8_t syu, std::initializer_list<int> set) {
    for (int s : set)
        if (s == syu) return true;
    return false;
}

// Calls fn(kai, lvl*) for every level reference of a figure (lvl null where no offset goes
// with it); a figure without a level list first gets the entries 0 and 1, both 0.
template <class Fn>
void FigureLevelRefs(ZukeiData& z, Fn&& fn) {
    // A polyline refers to levels twice per point, through Kai and TopKai. Missing lists are not
    // created for it; absent entries are passed over.
    if (z.Syu == ZukeiData::SyuPolyline) {
        for (int l = 1; l <= z.PointNum; ++l) {
            if (z.Kai.contains(l)) fn(z.Kai(l), z.Lvl.contains(l) ? &z.Lvl(l) : nullptr);
            if (z.TopKai.contains(l))
                fn(z.TopKai(l), z.TopLvl.contains(l) ? &z.TopLvl(l) : nullptr);
        }
        return;
    }
    // The new list has the indexes 1 and 2, and an existing Lvl is kept as it is. The callback may
    // write through its arguments, so the figure itself changes.
    if (!z.Kai.isSized()) {
        z.Kai.redim(1, 2);
        if (!z.Lvl.isSized()) z.Lvl.redim(1, 2);
    }
    for (int l = z.Kai.lbound(); l <= z.Kai.ubound(); ++l)
        fn(z.Kai(l), z.Lvl.contains(l) ? &z.Lvl(l) : nullptr);
}

// The selection is keyed by position and kind together. The test of kind has to come first,
// because an entry without one has no value to read.
bool Selected(const Workspace& ws, int16_t pos, const document::EntryKind kind) {
    return kind && ws.SelectObjects.contains(SelectKey{pos, *kind});
}

}  // namespace

// Item i of the clip has its record at index i of its kind's clip array, and the other arrays per
// item run in parallel. The document is left unchanged. Without a current page or a selection the
// clip stays empty.
void ClipDataSet(const Workspace& ws, ClipBuffer& clip) {
    clip.clear();
    const document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const int n = static_cast<int>(ws.SelectObjects.size());
    if (n == 0) return;
    const document::PageData& page = doc.curPage();
    // The arrays are sized for the whole selection up front, while ClipObjNum counts the entries
    // really found. It can end below n when a selected position no longer matches an entry.
    clip.resize(static_cast<int16_t>(n));
    clip.ClipObjNum = 0;
    const document::PageViewData* views =
        doc.DocPageViews.contains(doc.CurPageNo) ? &doc.DocPageViews(doc.CurPageNo) : nullptr;
    // Without views this is 0, so the range test on group numbers below fails before views is
    // dereferenced.
    const int groups = views ? std::max<int>(views->GroupCount, 0) : 0;
    std::vector<bool> used(groups + 1, false);
    std::vector<int16_t> newNumber(groups + 1, 0);
    if (doc.BunruiNum > 0) {
        clip.ClipBunrui.redim(1, doc.BunruiNum);
        for (int i = 1; i <= doc.BunruiNum; ++i)
            if (doc.BunruiList.contains(i)) clip.ClipBunrui(i) = doc.BunruiList(i);
        clip.ClipBunruiNum = doc.BunruiNum;
    }
    // The page's whole level list goes along, used or not. The copied records can then keep their
    // level numbers, which index this list; Obj_Paste picks out the levels that are needed.
    if (page.KaiCount > 0) {
        clip.ClipLevel.redim(1, page.KaiCount);
        for (int k = 1; k <= page.KaiCount; ++k)
            if (page.Kai.contains(k)) clip.ClipLevel(k) = page.Kai(k);
        clip.ClipLevelNum = page.KaiCount;
    }
    // Maps a page position to its clip item, with 0 for an object that is not copied. The group
    // members are translated through it below.
    std::vector<int16_t> itemOfPos(page.ObjCount + 1, 0);
    // The walk follows the draw order and not the order of selection, so the copies keep their
    // stacking. It stops early once n items are found.
    for (int32_t pos = 1; pos <= page.ObjCount && clip.ClipObjNum < n; ++pos) {
        const DrawOrderItem* src = DrawOrderEntry(page, pos);
        if (!src || !Selected(ws, pos, src->Kind)) continue;
        const int16_t i = ++clip.ClipObjNum;
        itemOfPos[pos] = i;
        DrawOrderItem& item = clip.ClipObjList(i);
        item.No = i;
        for (int l = 1; l <= src->GroupNum && src->GroupNo.contains(l); ++l) {
            // Groups whose GroupFlg is not 1 are left behind. The number stored here is still the
            // page's; the last loop of this function replaces it when the clip numbers are known.
            const int16_t g = src->GroupNo(l);
            if (g < 1 || g > groups || !views->Group.contains(g) || views->Group(g).GroupFlg != 1)
                continue;
            used[g] = true;
            ++item.GroupNum;
            item.GroupNo.redimPreserve(item.GroupNum);
            item.GroupNo(item.GroupNum) = g;
        }
        item.Kind = src->Kind;
        clip.ClipTextWord(i) = IsTextItem(*src, page) ? 1 : 0;
        const int no = src->No;
        if (src->Kind == document::ObjectKind::Zukei) {
            if (const auto* r = ListItem(page.Zu, page.ZuCount, no)) clip.ClipZukei(i) = *r;
        } else if (src->Kind == document::ObjectKind::Machine) {
            if (const auto* r = ListItem(page.Mc, page.McCount, no)) {
                clip.ClipMachine(i) = *r;
                const auto& cat = doc.Catalogue;
                // Machines with Syubetsu 4 or more name a catalogue model through Kisyu. The model
                // itself is copied too, because the paste looks it up by name instead of relying
                // on the number.
                if (r->Syubetsu >= 4 && r->Kisyu >= 1 && r->Kisyu <= cat.BuhinNum &&
                    cat.BuhinList.contains(r->Kisyu))
                    clip.ClipBuhin(i) = cat.BuhinList(r->Kisyu);
            }
        } else if (src->Kind == document::ObjectKind::Ritsumen) {
            if (const auto* r = ListItem(page.Rt, page.RtCount, no)) clip.ClipRitsumen(i) = *r;
        } else if (src->Kind == document::ObjectKind::Ashiba) {
            if (const auto* r = ListItem(page.As, page.AsCount, no)) clip.ClipAshiba(i) = *r;
        } else if (src->Kind == document::ObjectKind::Karikakoi) {
            if (const auto* r = ListItem(page.Kk, page.KkCount, no)) clip.ClipKarikakoi(i) = *r;
        } else if (src->Kind == document::ObjectKind::Gate) {
            if (const auto* r = ListItem(page.Gt, page.GtCount, no)) clip.ClipGate(i) = *r;
        }
    }
    for (int g = 1; g <= groups; ++g) {
        if (!used[g]) continue;
        const document::GroupData& source = views->Group(g);
        document::GroupData copy;
        copy.GroupFlg = 1;
        copy.MemberNum = source.MemberNum;
        if (copy.MemberNum > 0) copy.Member.redim(1, copy.MemberNum);
        for (int k = 1; k <= copy.MemberNum; ++k) {
            // MemberNum keeps its full size and members outside the selection become 0. Example:
            // with group members 2, 5 and 7, of which 2 and 7 are copied as items 1 and 2, the
            // copy holds 1, 0, 2.
            const int16_t m = source.Member.contains(k) ? source.Member(k) : int16_t{0};
            copy.Member(k) = m >= 1 && m <= page.ObjCount ? itemOfPos[m] : int16_t{0};
        }
        newNumber[g] =
            document::AppendListItem(clip.ClipGroupe.Group, clip.ClipGroupe.GroupCount, copy);
    }
    for (int i = 1; i <= clip.ClipObjNum; ++i) {
        DrawOrderItem& item = clip.ClipObjList(i);
        // A group was marked as used when its number was stored, so the group loop has given it a
        // new one. Page groups 3 and 5 become clip groups 1 and 2.
        for (int l = 1; l <= item.GroupNum; ++l) item.GroupNo(l) = newNumber[item.GroupNo(l)];
    }
}

// Leaves the pasted objects selected in place of the earlier selection. PasteX and PasteY both 0
// keep the copied coordinates; otherwise the corner of the pasted objects moves to that point.
// PenNotEdit -1 leaves pen figures out. The counters belong to the caller and carry over from one
// paste to the next.
void Obj_Paste(Workspace& ws, ClipBuffer& clip, PasteCounters& counters, int16_t PenNotEdit,
               bool UndoF, float PasteX, float PasteY, const EditServices& services) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const bool elevation = ws.RitsumenMode == -1;
    // The snapshot has to come first, because the level stage already changes the page before an
    // object is added.
    if (UndoF) services.saveUndo({"ALLOBJECT_1"}, 0);
    document::PageData& page = doc.curPage();
    // This resets the flags in the records; the selection set itself is emptied by SelectClear
    // further down.
    for (const SelectEntry& e : ws.SelectObjects) {
        if (const auto* item = DrawOrderEntry(page, e.ObjNo))
            VisitObject(page, item->Kind, item->No, [](auto& r) { r.SelFlg = 0; });
    }
    const int n = std::max<int>(clip.ClipObjNum, 0);
    auto itemOk = [&](int i) { return clip.ClipObjList.contains(i); };
    auto figure = [&](int i) -> ZukeiData* {
        return clip.ClipZukei.contains(i) ? &clip.ClipZukei(i) : nullptr;
    };
    // Which items are pasted, and which take part in each pass of the elevation mode.
    auto pasted = [&](int i, std::initializer_list<int> elevationKinds) {
        // elevationKinds matters in the elevation mode alone, where other objects and unlisted
        // figure kinds are refused. Outside it, each item present passes unless it is a pen figure
        // that PenNotEdit excludes.
        if (!itemOk(i)) return false;
        const document::EntryKind w = clip.ClipObjList(i).Kind;
        const ZukeiData* z = figure(i);
        if (PenNotEdit == -1 && w == document::ObjectKind::Zukei && !TextWord(clip, i) && z &&
            z->Syu == ZukeiData::SyuPen)
            return false;
        if (!elevation) return true;
        return IsFigureWord(w) && z && SyuIn(z->Syu, elevationKinds);
    };
    // The three stages accept different figure kinds in the elevation mode. Kind 20 counts for the
    // corner and is pasted, but its levels are not collected. Kind 4 is pasted without a say in
    // the corner.
    const std::initializer_list<int> collectKinds = {2, 3, 5, 6, 7, 8};
    const std::initializer_list<int> cornerKinds = {2, 3, 5, 6, 7, 8, 20};
    const std::initializer_list<int> pasteKinds = {2, 3, 4, 5, 6, 7, 8, 20};
    const int L = std::max<int>(clip.ClipLevelNum, 0);

    // Levels: the clip levels the pasted objects refer to, found on the page by height and
    // name or appended.
    std::vector<int16_t> levelMap(L + 1, 0);
    if (L > 0) {
        std::vector<int16_t> usedLevel(L + 1, 0);
        // Numbers outside 1 to L are ignored, which includes the 0 of an object that refers to no
        // level in the list.
        auto mark = [&](int16_t k) {
            if (k >= 1 && k <= L) usedLevel[k] = -1;
        };
        for (int i = 1; i <= n; ++i) {
            if (!pasted(i, collectKinds)) continue;
            const document::EntryKind w = clip.ClipObjList(i).Kind;
            if (IsFigureWord(w)) {
                if (ZukeiData* z = figure(i)) document::Collect_ZukeiLevels(*z, L, usedLevel);
            } else if (w == document::ObjectKind::Ritsumen && clip.ClipRitsumen.contains(i)) {
                const auto& r = clip.ClipRitsumen(i);
                mark(r.Kai);
                for (int f = 1; f <= r.ZuCount; ++f)
                    if (r.Zu.contains(f)) mark(r.Zu(f).Levellayer);
            } else if (w == document::ObjectKind::Machine && clip.ClipMachine.contains(i)) {
                const auto& m = clip.ClipMachine(i);
                mark(m.Kai1);
                // Kai2 counts for Syubetsu 1 alone. The renumbering and the translation below make
                // the same test, and the three must stay in step.
                if (m.Syubetsu == 1) mark(m.Kai2);
            } else if (w == document::ObjectKind::Ashiba && clip.ClipAshiba.contains(i)) {
                mark(clip.ClipAshiba(i).Kai);
            } else if (w == document::ObjectKind::Karikakoi && clip.ClipKarikakoi.contains(i)) {
                mark(clip.ClipKarikakoi(i).Kai);
            } else if (w == document::ObjectKind::Gate && clip.ClipGate.contains(i)) {
                mark(clip.ClipGate(i).Kai);
            }
        }
        // m keeps the count from before the appending, so the search for a match runs over the
        // levels the page had at the start.
        const int m = page.KaiCount;
        std::vector<std::string> keys(m + 1);
        for (int k = 1; k <= m; ++k)
            if (page.Kai.contains(k)) keys[k] = LevelKey(page.Kai(k).KaiName);
        bool appended = false;
        for (int j = 1; j <= L; ++j) {
            if (usedLevel[j] == 0 || !clip.ClipLevel.contains(j)) continue;
            const document::LevelData& cl = clip.ClipLevel(j);
            const std::string key = LevelKey(cl.KaiName);
            for (int k = 1; k <= m; ++k) {
                if (!page.Kai.contains(k)) continue;
                const float h = page.Kai(k).Takasa;
                // The search relies on the page's levels being sorted by height and gives up at
                // the first higher one. Example: for a clip level at 3000 and page levels at 0,
                // 3000 and 6000, the second is compared by name; if the name differs, the third
                // ends the search and the level is appended. Heights must be exactly equal.
                if (h != cl.Takasa) {
                    if (h > cl.Takasa) break;
                    continue;
                }
                if (keys[k] == key) {
                    levelMap[j] = static_cast<int16_t>(k);
                    break;
                }
            }
            if (levelMap[j] != 0) continue;
            auto clashes = [&](const std::string& name) {
                const std::string k2 = LevelKey(name);
                for (int k = 1; k <= m; ++k)
                    if (keys[k] == k2) return true;
                return false;
            };
            std::string name = cl.KaiName;
            // The same name at another height needs a new name. Example: a clip level "2F" at 3500
            // meets a page level "2F" at 3000 and is appended as "2F1", or as "2F2" if "2F1" is
            // taken too.
            if (clashes(name)) {
                int suffix = 1;
                while (suffix < 32000 && clashes(cl.KaiName + std::to_string(suffix))) ++suffix;
                name = cl.KaiName + std::to_string(suffix);
            }
            document::LevelData level;
            level.KaiName = name;
            level.ShowFlg = cl.ShowFlg != 0 ? -1 : 0;
            level.KaiYobi = 0;
            level.Takasa = cl.Takasa;
            ++page.KaiCount;
            // The array may be longer than KaiCount, so it grows only when the new count passes
            // its upper bound.
            if (!page.Kai.isSized() || page.Kai.ubound() < page.KaiCount)
                page.Kai.redimPreserve(page.KaiCount, 0);
            page.Kai(page.KaiCount) = level;
            // This is the number at the end of the list, and it holds only until the sort below.
            levelMap[j] = page.KaiCount;
            appended = true;
        }
        if (appended) {
            // Re-sort the levels by height (the earlier position breaks ties).
            const int count = page.KaiCount;
            // order lists old numbers by new place, and oldToNew is its inverse. Example: heights
            // 0, 3000 and 6000 with 4500 appended as level 4 give the order 1, 2, 4, 3, so old
            // level 3 becomes 4 and old level 4 becomes 3.
            std::vector<int> order(count);
            std::iota(order.begin(), order.end(), 1);
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return page.Kai(a).Takasa < page.Kai(b).Takasa; });
            std::vector<int16_t> oldToNew(count + 1, 0);
            std::vector<document::LevelData> sorted(count);
            for (int p = 0; p < count; ++p) {
                oldToNew[order[p]] = static_cast<int16_t>(p + 1);
                sorted[p] = page.Kai(order[p]);
            }
            // The sorted copy is complete before the first write, since writing in place would
            // overwrite levels still to be read.
            for (int p = 0; p < count; ++p) page.Kai(p + 1) = sorted[p];
            // Matched and appended levels alike may have moved, so the map from clip to page is
            // passed through the sort as well.
            for (int j = 1; j <= L; ++j)
                if (levelMap[j] >= 1 && levelMap[j] <= count) levelMap[j] = oldToNew[levelMap[j]];
            auto renumber = [&](int16_t& k) {
                if (k >= 1 && k <= count) k = oldToNew[k];
            };
            // At this point the page holds its earlier objects and nothing pasted, so these are
            // the records that still carry old level numbers. The clip's records get theirs from
            // levelMap. An object skipped here would silently move to another level.
            for (int pos = 1; pos <= page.ObjCount; ++pos) {
                const DrawOrderItem* item = DrawOrderEntry(page, pos);
                if (!item) continue;
                const document::EntryKind kind = item->Kind;
                if (kind == document::ObjectKind::Ritsumen) {
                    if (auto* r = ListItem(page.Rt, page.RtCount, item->No)) {
                        renumber(r->Kai);
                        for (int f = 1; f <= r->ZuCount; ++f)
                            if (r->Zu.contains(f)) renumber(r->Zu(f).Levellayer);
                    }
                } else if (kind == document::ObjectKind::Zukei) {
                    auto* z = ListItem(page.Zu, page.ZuCount, item->No);
                    if (!z) continue;
                    // In the elevation mode a figure's Levellayer is renumbered, while its Kai
                    // entries are left alone.
                    if (elevation) {
                        renumber(z->Levellayer);
                    } else if (z->Syu == ZukeiData::SyuPolyline) {
                        for (int l = 1; l <= z->PointNum; ++l) {
                            if (z->Kai.contains(l)) renumber(z->Kai(l));
                            if (z->TopKai.contains(l)) renumber(z->TopKai(l));
                        }
                    } else if (z->Syu != ZukeiData::SyuPen) {
                        // upto is the number of level references to renumber: one by default, two
                        // for kinds 2 and 3, four for the kinds listed below.
                        int upto = 1;
                        if (z->Syu == 2 || z->Syu == 3) upto = 2;
                        if (SyuIn(z->Syu, {5, 6, 8, 10, 20})) {
                            upto = 4;
                            // A four-reference figure that stores two gets the missing ones from
                            // its second: levels 1, 3 become 1, 3, 3, 3. This happens before the
                            // renumbering, so the added entries are converted along with the
                            // others.
                            if (z->Kai.isSized() && z->Kai.ubound() == 2) {
                                z->Kai.redimPreserve(4);
                                z->Kai(3) = z->Kai(4) = z->Kai(2);
                                if (z->Lvl.contains(2)) {
                                    z->Lvl.redimPreserve(4);
                                    z->Lvl(3) = z->Lvl(4) = z->Lvl(2);
                                }
                            }
                        }
                        for (int l = 1; l <= upto; ++l)
                            if (z->Kai.contains(l)) renumber(z->Kai(l));
                    }
                } else if (kind == document::ObjectKind::Machine) {
                    if (auto* m = ListItem(page.Mc, page.McCount, item->No)) {
                        renumber(m->Kai1);
                        if (m->Syubetsu == 1) renumber(m->Kai2);
                    }
                } else if (kind == document::ObjectKind::Ashiba) {
                    if (auto* a = ListItem(page.As, page.AsCount, item->No)) renumber(a->Kai);
                } else if (kind == document::ObjectKind::Karikakoi) {
                    if (auto* k = ListItem(page.Kk, page.KkCount, item->No)) renumber(k->Kai);
                } else if (kind == document::ObjectKind::Gate) {
                    if (auto* g = ListItem(page.Gt, page.GtCount, item->No)) renumber(g->Kai);
                }
            }
        }
    }

    // The lower-left corner of what is pasted, and the level references into the page's list
    // (a level not collected becomes "G.L." with its height added to the offset).
    bool anyCorner = false;
    float MinX = 0, MinY = 0;
    auto corner = [&](float x, float y) {
        // The first point is taken as it is. Starting from the initial 0, 0 would pull the corner
        // of objects with positive coordinates to the origin.
        if (!anyCorner) {
            MinX = x;
            MinY = y;
            anyCorner = true;
            return;
        }
        MinX = std::min(MinX, x);
        MinY = std::min(MinY, y);
    };
    auto translate = [&](int16_t& k, float* lvl) {
        // Example: a level at height 3000 that was not collected, with an offset of 200, becomes
        // level 0 with offset 3200, so the object stays at its height. Where lvl is null, the
        // number alone changes. Number 0 and numbers beyond the clip's list are left as they are.
        if (k < 1 || k > L) return;
        const int16_t to = levelMap[k];
        if (to == 0 && lvl && clip.ClipLevel.contains(k)) *lvl += clip.ClipLevel(k).Takasa;
        k = to;
    };
    for (int i = 1; i <= n; ++i) {
        if (!pasted(i, cornerKinds)) continue;
        const document::EntryKind w = clip.ClipObjList(i).Kind;
        if ((w == document::ObjectKind::Gate && clip.ClipGate.contains(i)) ||
            (w == document::ObjectKind::Karikakoi && clip.ClipKarikakoi.contains(i))) {
            auto visit = [&](auto& r) {
                corner(r.X[0], r.Y[0]);
                corner(r.X[1], r.Y[1]);
                translate(r.Kai, &r.Lvl);
            };
            if (w == document::ObjectKind::Gate)
                visit(clip.ClipGate(i));
            else
                visit(clip.ClipKarikakoi(i));
        } else if (w == document::ObjectKind::Ashiba && clip.ClipAshiba.contains(i)) {
            auto& a = clip.ClipAshiba(i);
            // The two ends of the scaffold count, on the inner and the outer line, as in
            // Get_Obj_MinMax.
            for (int l : {0, static_cast<int>(a.PointNum)}) {
                if (a.X.contains(l) && a.Y.contains(l)) corner(a.X(l), a.Y(l));
                if (a.OutX.contains(l) && a.OutY.contains(l)) corner(a.OutX(l), a.OutY(l));
            }
            translate(a.Kai, &a.Lvl);
        } else if (w == document::ObjectKind::Ritsumen && clip.ClipRitsumen.contains(i)) {
            auto& r = clip.ClipRitsumen(i);
            corner(r.X1, r.Y1);
            corner(r.X2, r.Y2);
            translate(r.Kai, &r.Lvl);
            for (int f = 1; f <= r.ZuCount; ++f)
                if (r.Zu.contains(f)) translate(r.Zu(f).Levellayer, nullptr);
        } else if (w == document::ObjectKind::Machine && clip.ClipMachine.contains(i)) {
            auto& m = clip.ClipMachine(i);
            corner(m.X1, m.Y1);
            translate(m.Kai1, &m.Lvl1);
            if (m.Syubetsu == 1) translate(m.Kai2, &m.Lvl2);
        } else if (ZukeiData* z = figure(i); z && IsFigureWord(w)) {
            // A figure counts by its first point and a machine by its X1, Y1. The corner is
            // therefore a reference point, and parts of the objects may lie to the left of it or
            // below it.
            if (z->X.contains(1) && z->Y.contains(1)) corner(z->X(1), z->Y(1));
            FigureLevelRefs(*z, translate);
        }
    }
    // ct counts pastes in a row with the same corner: the first gives 1, a repeat gives 2. A
    // corner at exactly 0, 0 looks the same as having no memory, so the count restarts at 1 there.
    if (MinX != counters.MaeMinX || MinY != counters.MaeMinY ||
        (counters.MaeMinX == 0 && counters.MaeMinY == 0)) {
        counters.ct = 0;
        counters.MaeMinX = MinX;
        counters.MaeMinY = MinY;
    }
    ++counters.ct;
    float dx = 0, dy = 0;
    // With the corner at X 1000 and PasteX 5000, dx is 4000 and applies to all pasted objects,
    // which keeps their distances.
    if (PasteX != 0 || PasteY != 0) {
        dx = PasteX - MinX;
        dy = PasteY - MinY;
    }

    SelectClear(ws);
    const document::PageViewData* viewsConst =
        doc.DocPageViews.contains(doc.CurPageNo) ? &doc.DocPageViews(doc.CurPageNo) : nullptr;
    // Clip group g will become page group groupBase + g: with 3 groups on the page, clip group 2
    // becomes 5. This is fixed before the groups exist, so they have to be appended in clip order
    // at the end.
    const int16_t groupBase = viewsConst ? viewsConst->GroupCount : 0;
    // Maps a clip item to its new draw-order position. It stays 0 for items left out, and the
    // group members rely on that.
    std::vector<int16_t> newPos(n + 1, 0);
    // Names given during this paste are added to the list too, so two sheets in the same clip
    // cannot end up with one name.
    std::vector<std::string> sheetNames;
    for (int r = 1; r <= page.RtCount; ++r)
        if (page.Rt.contains(r)) sheetNames.push_back(page.Rt(r).Name);
    auto& cat = doc.Catalogue;
    for (int i = 1; i <= n; ++i) {
        if (!pasted(i, pasteKinds)) continue;
        const DrawOrderItem& ci = clip.ClipObjList(i);
        const document::EntryKind w = ci.Kind;
        // An item the page has no room for is left out (its group members become 0), rather
        // than wrapping the 16-bit counts of the page's lists.
        if (!w || !document::RoomForOneMore(page, *w)) continue;
        document::EntryKind kind;
        int16_t no = 0;
        // Every pasted object is selected and appended to its kind's list.
        auto take = [&](auto r, auto& list, int16_t& count, document::ObjectKind code) {
            r.SelFlg = -1;
            no = document::AppendListItem(list, count, std::move(r));
            kind = code;
        };
        // The record is passed by value, so the clip keeps its own coordinates.
        auto moved = [&](auto r) {
            TranslateRecord(r, dx, dy);
            return r;
        };
        if (w == document::ObjectKind::Gate && clip.ClipGate.contains(i)) {
            take(moved(clip.ClipGate(i)), page.Gt, page.GtCount, document::ObjectKind::Gate);
        } else if (w == document::ObjectKind::Karikakoi && clip.ClipKarikakoi.contains(i)) {
            take(moved(clip.ClipKarikakoi(i)), page.Kk, page.KkCount,
                 document::ObjectKind::Karikakoi);
        } else if (w == document::ObjectKind::Ashiba && clip.ClipAshiba.contains(i)) {
            take(moved(clip.ClipAshiba(i)), page.As, page.AsCount, document::ObjectKind::Ashiba);
        } else if (w == document::ObjectKind::Ritsumen && clip.ClipRitsumen.contains(i)) {
            auto r = moved(clip.ClipRitsumen(i));
            r.Name = document::Make_UniqueName(r.Name, sheetNames);
            sheetNames.push_back(r.Name);
            take(std::move(r), page.Rt, page.RtCount, document::ObjectKind::Ritsumen);
        } else if (w == document::ObjectKind::Machine && clip.ClipMachine.contains(i)) {
            auto r = moved(clip.ClipMachine(i));
            // Kisyu is an index into the catalogue the copy came from, and the number may mean
            // another model here. The first model with the same key is used; without one, the
            // copied model joins the catalogue and its new index is taken. Later machines in the
            // clip then find it by name.
            if (r.Syubetsu > 3 && clip.ClipBuhin.contains(i)) {
                const document::BuhinData& model = clip.ClipBuhin(i);
                const std::string key = ModelKey(model.KisyuName);
                int16_t found = 0;
                for (int b = 1; b <= cat.BuhinNum && found == 0; ++b)
                    if (cat.BuhinList.contains(b) && ModelKey(cat.BuhinList(b).KisyuName) == key)
                        found = static_cast<int16_t>(b);
                if (found == 0)
                    found = static_cast<int16_t>(
                        document::AppendListItem(cat.BuhinList, cat.BuhinNum, model));
                r.Kisyu = found;
            }
            r.MacCtlNo = 0;
            take(std::move(r), page.Mc, page.McCount, document::ObjectKind::Machine);
        } else if (ZukeiData* zc = figure(i); zc && IsFigureWord(w)) {
            ZukeiData z = *zc;
            // The elevation mode replaces level references by plain heights. For a reference whose
            // height works out as 3200, Takasa and Lvl both become 3200 and Kai becomes 0. The
            // height must be computed before Kai is cleared, since Level_Kai needs the number.
            if (elevation) {
                auto absolute = [&](BoundedArray<float>& takasa, BoundedArray<int16_t>& kai,
                                    BoundedArray<float>& lvl, int from, int to) {
                    for (int l = from; l <= to; ++l) {
                        if (!kai.contains(l)) continue;
                        const float off = lvl.contains(l) ? lvl(l) : 0.0f;
                        const float h = document::Level_Kai(page, kai(l), off);
                        if (takasa.contains(l)) takasa(l) = h;
                        kai(l) = 0;
                        if (lvl.contains(l)) lvl(l) = h;
                    }
                };
                if (z.Syu == ZukeiData::SyuPolyline) {
                    absolute(z.Takasa, z.Kai, z.Lvl, 1, z.PointNum);
                    absolute(z.TopTakasa, z.TopKai, z.TopLvl, 1, z.PointNum);
                } else if (z.Kai.isSized()) {
                    // Takasa is brought to the length of Kai first, because heights without a slot
                    // are passed over in absolute.
                    z.Takasa.redimPreserve(z.Kai.ubound());
                    absolute(z.Takasa, z.Kai, z.Lvl, z.Kai.lbound(), z.Kai.ubound());
                }
            }
            if (z.Syu == ZukeiData::SyuText) {
                // A text is placed by two points: the first is its start, the second gives its
                // direction and length.
                for (int l = 1; l <= 2; ++l) {
                    if (z.X.contains(l)) z.X(l) += dx;
                    if (z.Y.contains(l)) z.Y(l) += dy;
                }
                // The text is measured again after the move. Without a measuring function, or when
                // measuring fails, it keeps the shifted end point and its stored size.
                const TextMeasureFn measure = services.textMeasure();
                if (measure && z.X.contains(2) && z.Y.contains(2)) {
                    const TextMeasure m = measure(z);
                    if (m.measured) {
                        // The direction is kept and the length becomes the measured width.
                        // Example: from 0, 0 to 300, 400 the direction is 0.6, 0.8, so a width of
                        // 1000 puts the end at 600, 800.
                        double ux = z.X(2) - z.X(1), uy = z.Y(2) - z.Y(1);
                        const double len = std::hypot(ux, uy);
                        if (len > 0) {
                            ux /= len;
                            uy /= len;
                        } else {
                            // Two equal points give no direction, and dividing by the length would
                            // fail, so the text runs along the positive X axis.
                            ux = 1;
                            uy = 0;
                        }
                        z.X(2) = static_cast<float>(z.X(1) + m.W * ux);
                        z.Y(2) = static_cast<float>(z.Y(1) + m.W * uy);
                        z.TextW = m.TextW;
                        z.TextH = m.TextH;
                    }
                }
            } else if (z.Syu == ZukeiData::SyuLine || z.Syu == ZukeiData::SyuDimension) {
                for (int l = 1; l <= z.PointNum; ++l) {
                    if (z.X.contains(l)) z.X(l) += dx;
                    if (z.Y.contains(l)) z.Y(l) += dy;
                }
                // The outline is made after the points have moved, since it depends on them.
                document::Make_LineFigureOutline(z);
            } else {
                TranslateRecord(z, dx, dy);
            }
            take(std::move(z), page.Zu, page.ZuCount, document::ObjectKind::Zukei);
        } else {
            // An item whose record is missing in the clip gets neither an entry nor a position.
            continue;
        }
        // The record has to be in its list already, because the entry stores its index. The new
        // entry is the last one, so ObjCount is its position.
        Object_Add(ws, kind, no, 0, 0);
        const int16_t pos = page.ObjCount;
        newPos[i] = pos;
        DrawOrderItem& item = page.ObjList(pos);
        item.GroupNum = 0;
        item.GroupNo.erase();
        for (int l = 1; l <= ci.GroupNum && ci.GroupNo.contains(l); ++l) {
            const int16_t g = ci.GroupNo(l);
            if (g < 1 || g > clip.ClipGroupe.GroupCount) continue;
            ++item.GroupNum;
            item.GroupNo.redimPreserve(item.GroupNum);
            // Group numbers can be stored before the groups themselves are appended because
            // groupBase is fixed.
            item.GroupNo(item.GroupNum) = static_cast<int16_t>(groupBase + g);
        }
        if (!elevation) {
            // The level of a pasted object is switched on, so the new selection does not sit on a
            // hidden level. A negative result leaves the levels alone.
            const int16_t level = document::Get_ObjLevelNoAt(page, pos);
            if (level >= 0 && level <= page.KaiCount && page.Kai.contains(level))
                page.Kai(level).ShowFlg = -1;
        }
        int16_t p = pos, none = 0;
        ObjSelectSet(ws, kind, p, "", none);
    }
    // Groups come last because their members are looked up in newPos, which has to be complete.
    // Members that were not pasted become 0 and MemberNum keeps its size, as in the clip.
    if (clip.ClipGroupe.GroupCount > 0 && doc.DocPageViews.contains(doc.CurPageNo)) {
        document::PageViewData& views = doc.DocPageViews(doc.CurPageNo);
        for (int g = 1; g <= clip.ClipGroupe.GroupCount; ++g) {
            if (!clip.ClipGroupe.Group.contains(g)) continue;
            const document::GroupData& cg = clip.ClipGroupe.Group(g);
            document::GroupData ng;
            ng.GroupFlg = 1;
            ng.MemberNum = cg.MemberNum;
            if (ng.MemberNum > 0) ng.Member.redim(1, ng.MemberNum);
            for (int l = 1; l <= ng.MemberNum; ++l) {
                const int16_t m = cg.Member.contains(l) ? cg.Member(l) : int16_t{0};
                ng.Member(l) = m >= 1 && m <= n ? newPos[m] : int16_t{0};
            }
            document::AppendListItem(views.Group, views.GroupCount, std::move(ng));
        }
    }
    ws.RefreshFlg = -1;
}

// The system clipboard is emptied first, so that text from an earlier copy does not take
// precedence over the objects in Edit_Paste.
void Edit_Copy(Workspace& ws, ClipCommands& cc, platform::Ui& ui) {
    if (cc.clipboard) cc.clipboard->clear();
    ClipDataSet(ws, cc.clip);
    // A single text figure also goes to the clipboard as plain text, which lets other programs
    // paste it. Edit_Paste recognises this case by comparing the text with the figure's Name.
    if (cc.clipboard && cc.clip.ClipObjNum == 1 && ws.SelectObjects.size() == 1 &&
        cc.clip.ClipObjList(1).Kind == document::ObjectKind::Zukei && TextWord(cc.clip, 1))
        cc.clipboard->setText(cc.clip.ClipZukei(1).Name);
    // An empty clip is not written, so the clip file keeps what an earlier copy put there.
    if (cc.clip.ClipObjNum > 0) {
        document::ClipFileContext ctx;
        ctx.ui = &ui;
        ctx.ClipObjPath = cc.clipPath;
        ctx.catalogue = &ws.document().Catalogue;
        ctx.modelNames = &cc.modelNames;
        document::ClipFile_ReadWrite(cc.clip, cc.list, ctx, "O", "CLIP", 0, 0, "", "");
    }
}

// Decides between the clip's objects and the system clipboard. Format 0 leads to the objects, 1 to
// text and 2 to a message that pictures are not pasted. Any n other than 1 does nothing.
void Edit_Paste(Workspace& ws, ClipCommands& cc, platform::Ui& ui, const EditServices& services,
                int16_t n) {
    if (n != 1) return;
    const int16_t F = cc.clipboard ? document::Get_ClipboardFormat(*cc.clipboard) : int16_t{0};
    document::ClipFileContext ctx;
    ctx.ui = &ui;
    ctx.ClipObjPath = cc.clipPath;
    ctx.catalogue = &ws.document().Catalogue;
    ctx.modelNames = &cc.modelNames;
    // The buffer is refilled from the clip file at each paste, which also undoes the level numbers
    // an earlier Obj_Paste wrote into it. Without a path it stays empty.
    cc.clip.clear();
    if (!cc.clipPath.empty())
        document::ClipFile_ReadWrite(cc.clip, cc.list, ctx, "I", "CLIP", 0, 0, "", "");
    if (F == 0 && cc.clip.ClipObjNum <= 0) {
        ui.message(kMsgNothingCopied, "", platform::MsgButtons::Ok);
        return;
    }
    const std::string text = F == 1 && cc.clipboard ? cc.clipboard->text() : std::string();
    // Clipboard text equal to the Name of the clip's one text figure is taken to come from
    // Edit_Copy, so the figure is pasted with its properties. Example: after copying a text "A"
    // the object is pasted; if another program then puts "B" on the clipboard, "B" is pasted as
    // plain text.
    const bool buffer = F == 0 || (cc.clip.ClipObjNum == 1 && cc.clip.ClipObjList.contains(1) &&
                                   cc.clip.ClipObjList(1).Kind == document::ObjectKind::Zukei &&
                                   TextWord(cc.clip, 1) && cc.clip.ClipZukei.contains(1) &&
                                   text == cc.clip.ClipZukei(1).Name);
    if (buffer) {
        // The zeros for PasteX and PasteY keep the copied coordinates, so the paste lands on the
        // originals' place. Obj_Paste saves the undo state itself here but leaves marking the
        // document to its caller.
        Obj_Paste(ws, cc.clip, cc.counters, 0, true, 0, 0, services);
        ws.document().markChanged();
        return;
    }
    if (F == 1) {
        const document::Document& doc = ws.document();
        // These checks stand before the undo snapshot, so a paste that cannot happen neither adds
        // an undo step nor marks the document as changed.
        if (!cc.textPaste || !doc.hasPage(doc.CurPageNo) ||
            !document::RoomForOneMore(doc.curPage(), document::ObjectKind::Zukei))
            return;
        services.saveUndo({"Zukei_2"}, 0);
        ws.document().markChanged();
        SelectClear(ws);
        cc.textPaste->pasteText(text);
        ws.RefreshFlg = -1;
    } else if (F == 2) {
        ui.message(kMsgNoPicturePaste, "", platform::MsgButtons::Ok);
    }
}

}  // namespace plenova::plan::edit
