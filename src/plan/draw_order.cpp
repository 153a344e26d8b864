/*
 * Maintains the current page's draw order, in which an entry names an object by its kind and its
 * index in that kind's list. Object_Add appends or fills the last entry. DeleteObj drops the
 * selected entries and then rebuilds record lists, groups and group members, so that the numbers
 * they hold about each other agree again. Its maps from old to new numbers use 0 for "gone", which
 * works because entries, records and groups are numbered from 1. Get_Obj_MinMax changes nothing on
 * the page and feeds object coordinates to an extent.
 */
#include "plan/draw_order.h"

#include <string>
#include <vector>

#include "plan/page_objects.h"
#include "plan/selection.h"

namespace plenova::plan {

namespace {

// Rebuilds one kind's list from the records the surviving draw-order entries name, in draw
// order; the entries' indexes are rewritten.
template <class Rec>
struct ListRebuild {
    BoundedArray<Rec> list;
    int16_t count = 0;
    // Returns the record's new index, counted from 1, which becomes the No of the entry that names
    // it: the third record appended gets 3.
    int16_t append(const Rec& r) {
        list.append(r);
        return ++count;
    }
    // Call this once, after the last append, because the list is moved out. Records that no
    // surviving entry named were not appended, so they vanish with the old list.
    void storeInto(BoundedArray<Rec>& target, int16_t& targetCount) {
        if (count == 0) {
            target.erase();
        } else {
            target = std::move(list);
        }
        targetCount = count;
    }
};

}  // namespace

// setFlg 0 runs both blocks: the first appends a blank entry, the second fills the last one. A
// call with 1 followed by a call with 2 therefore gives the same entry as one call with 0. Without
// a current page nothing happens.
void Object_Add(Workspace& ws, document::EntryKind Syu, int16_t SyuNum, uint8_t setFlg,
                int16_t sBui) {
    Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    if (setFlg == 0 || setFlg == 1) {
        // The list is cut to its count first, so a stale tail never becomes the new entry.
        page.ObjList.redimPreserve(page.ObjCount < 0 ? 0 : page.ObjCount);
        document::DrawOrderItem item;
        const int16_t categories = doc.BunruiNum;
        if (categories > 0) item.Bui.redim(1, categories);
        page.ObjList.append(std::move(item));
        // The count is read back from the list, so the two agree even if ObjCount was negative
        // before.
        page.ObjCount = static_cast<int16_t>(page.ObjList.ubound());
    }
    if ((setFlg == 0 || setFlg == 2) && page.ObjCount >= 1 &&
        page.ObjList.contains(page.ObjCount)) {
        document::DrawOrderItem& item = page.ObjList(page.ObjCount);
        item.No = SyuNum;
        item.Kind = Syu;
        item.Bui.redim(1, 1);
        item.Bui(1) = sBui;
        item.GroupNum = 0;
        item.GroupNo.erase();
    }
}

// Marks what goes, renumbers the groups, rebuilds lists and entries, and rewrites the group
// members last, since they need the finished positionMap. Example: with position 2 of 4 deleted,
// positionMap holds 1, 0, 2, 3 for positions 1 to 4, so a group member 4 becomes 3.
void DeleteObj(Workspace& ws) {
    Document& doc = ws.document();
    if (ws.SelectObjects.empty() || !doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    const int objCount = page.ObjCount;
    const bool hasView = doc.DocPageViews.contains(doc.CurPageNo);
    document::PageViewData* view = hasView ? &doc.DocPageViews(doc.CurPageNo) : nullptr;
    // Without a view the count is 0, so the range tests below reject whatever group number an
    // entry holds and the surviving entries lose their groups.
    const int groupCount = view ? std::max<int>(0, view->GroupCount) : 0;

    // Doomed positions and groups.
    std::vector<bool> doomed(static_cast<std::size_t>(std::max(objCount, 0)) + 1, false);
    std::vector<bool> groupDoomed(static_cast<std::size_t>(groupCount) + 1, false);
    for (const SelectEntry& e : ws.SelectObjects) {
        // The position is used as an index into doomed right after this test, so a stale position
        // must come back as null here.
        const auto* item = DrawOrderEntry(page, e.ObjNo);
        if (!item) continue;
        doomed[static_cast<std::size_t>(e.ObjNo)] = true;
        if (item->Kind == document::ObjectKind::Zukei) {
            const auto* z = ListItem(page.Zu, page.ZuCount, item->No);
            // Deleting a pen figure resets this flag, just as PenTool::release does when it adds
            // one.
            if (z && z->Syu == document::ZukeiData::SyuPen) page.GroundTexFlg = 0;
        }
        // One deleted member is enough to dissolve a group.
        for (int16_t g : item->GroupNo) {
            if (g >= 1 && g <= groupCount) groupDoomed[static_cast<std::size_t>(g)] = true;
        }
    }
    // The selection holds old positions, so it is emptied after the loop that reads it and before
    // the positions change.
    SelectClear(ws);

    // Groups: survivors keep their order and are numbered by their place among them.
    std::vector<int16_t> groupMap(static_cast<std::size_t>(groupCount) + 1, 0);
    if (view) {
        BoundedArray<document::GroupData> groups;
        int16_t kept = 0;
        for (int g = 1; g <= groupCount && view->Group.contains(g); ++g) {
            if (groupDoomed[static_cast<std::size_t>(g)]) continue;
            groups.append(view->Group(g));
            // With group 2 of 3 doomed, the map holds 1, 0, 2 for groups 1 to 3.
            groupMap[static_cast<std::size_t>(g)] = ++kept;
        }
        if (kept == 0) groups.erase();
        view->Group = std::move(groups);
        view->GroupCount = kept;
    }
    // Released groups.
    if (doc.DocPageGroupeOff.contains(doc.CurPageNo)) {
        document::IntListData& off = doc.DocPageGroupeOff(doc.CurPageNo);
        BoundedArray<int16_t> items;
        int16_t n = 0;
        // Released groups are stored by number too, so they go through the same map; dissolved
        // ones drop out of the list.
        for (int i = 1; i <= off.Count && off.Item.contains(i); ++i) {
            int16_t g = off.Item(i);
            if (g < 1 || g > groupCount || groupMap[static_cast<std::size_t>(g)] == 0) continue;
            items.append(groupMap[static_cast<std::size_t>(g)]);
            ++n;
        }
        if (n == 0) items.erase();
        off.Item = std::move(items);
        off.Count = n;
    }

    // Objects, in draw order.
    const bool elevation = ws.RitsumenMode == -1;
    ListRebuild<document::ZukeiData> zu;
    ListRebuild<document::MachineData> mc;
    ListRebuild<document::RitsumenData> rt;
    ListRebuild<document::AshibaData> as;
    ListRebuild<document::KarikakoiData> kk;
    ListRebuild<document::GateData> gt;
    BoundedArray<document::DrawOrderItem> order;
    int16_t newCount = 0;
    std::vector<int16_t> positionMap(doomed.size(), 0);
    for (int i = 1; i <= objCount && page.ObjList.contains(i); ++i) {
        if (doomed[static_cast<std::size_t>(i)]) continue;
        document::DrawOrderItem item = page.ObjList(i);
        int16_t newNo = 0;
        const bool isFigure = item.Kind == document::ObjectKind::Zukei;
        if (elevation && !isFigure) {
            // The working pages of the elevation mode hold figures only; other lists stay as
            // they are and so do their entries.
            if (!VisitObject(page, item.Kind, item.No, [](const auto&) {})) continue;
            // The VisitObject call above serves as an existence test alone. The index stays valid
            // because the list it points into is not rebuilt in this mode.
            newNo = item.No;
        } else {
            // The callback is compiled once per record type, and the type picks the list that
            // receives the copy. The lists thus fill in draw order, and newNo is the record's
            // index in its new list.
            bool found = VisitObject(page, item.Kind, item.No, [&](const auto& r) {
                using R = std::decay_t<decltype(r)>;
                if constexpr (std::is_same_v<R, document::ZukeiData>) newNo = zu.append(r);
                if constexpr (std::is_same_v<R, document::MachineData>) newNo = mc.append(r);
                if constexpr (std::is_same_v<R, document::RitsumenData>) newNo = rt.append(r);
                if constexpr (std::is_same_v<R, document::AshibaData>) newNo = as.append(r);
                if constexpr (std::is_same_v<R, document::KarikakoiData>) newNo = kk.append(r);
                if constexpr (std::is_same_v<R, document::GateData>) newNo = gt.append(r);
            });
            // An entry whose record cannot be found is dropped like a deleted one.
            if (!found) continue;
        }
        item.No = newNo;
        BoundedArray<int16_t> groupNo;
        int16_t groupNum = 0;
        for (int k = 1; k <= item.GroupNum && item.GroupNo.contains(k); ++k) {
            int16_t g = item.GroupNo(k);
            if (g < 1 || g > groupCount || groupMap[static_cast<std::size_t>(g)] == 0) continue;
            groupNo.append(groupMap[static_cast<std::size_t>(g)]);
            ++groupNum;
        }
        item.GroupNo = std::move(groupNo);
        item.GroupNum = groupNum;
        order.append(std::move(item));
        // This is the one place that sets the map, so 0 means the entry is gone, whether it was
        // selected or had lost its record.
        positionMap[static_cast<std::size_t>(i)] = ++newCount;
    }

    zu.storeInto(page.Zu, page.ZuCount);
    // In the elevation mode these five rebuild lists received nothing, and storing them would
    // erase the page's own lists.
    if (!elevation) {
        mc.storeInto(page.Mc, page.McCount);
        rt.storeInto(page.Rt, page.RtCount);
        as.storeInto(page.As, page.AsCount);
        kk.storeInto(page.Kk, page.KkCount);
        gt.storeInto(page.Gt, page.GtCount);
    }
    if (newCount == 0) order.erase();
    page.ObjList = std::move(order);
    page.ObjCount = newCount;

    // Members of the surviving groups follow their objects.
    if (view) {
        for (auto& group : view->Group) {
            BoundedArray<int16_t> members;
            int16_t n = 0;
            // Members that were dropped are left out and the count shrinks, so a surviving group
            // holds no zeros from this step.
            for (int k = 1; k <= group.MemberNum && group.Member.contains(k); ++k) {
                int16_t m = group.Member(k);
                if (m < 1 || m > objCount) continue;
                int16_t to = positionMap[static_cast<std::size_t>(m)];
                if (to == 0) continue;
                members.append(to);
                ++n;
            }
            if (n == 0) members.erase();
            group.Member = std::move(members);
            group.MemberNum = n;
        }
    }
}

// The result covers what the extent held before the call too, so true does not prove that the page
// has objects.
bool Get_Obj_MinMax(const document::PageData& page, int16_t ritsumenMode, PlanExtent& extent) {
    for (int i = 1; i <= page.ZuCount && page.Zu.contains(i); ++i) {
        const auto& z = page.Zu(i);
        for (int k = 1; k <= z.PointNum && z.X.contains(k) && z.Y.contains(k); ++k) {
            extent.add(z.X(k), z.Y(k));
        }
    }
    if (ritsumenMode == 0) {
        for (int i = 1; i <= page.RtCount && page.Rt.contains(i); ++i) {
            const auto& rt = page.Rt(i);
            for (int j = 1; j <= rt.ZuCount && rt.Zu.contains(j); ++j) {
                const auto& z = rt.Zu(j);
                // A sheet's figures are stored relative to the sheet: a point at 1000 on a sheet
                // with X1 5000 counts as 6000. Widths and heights come from different arrays that
                // may differ in length, hence the separate addX and addY.
                for (int k = 1; k <= z.PointNum && z.X.contains(k); ++k)
                    extent.addX(rt.X1 + z.X(k));
                if (z.Lvl.isSized()) {
                    for (int k = 1; k <= z.Lvl.ubound(); ++k) {
                        if (z.Lvl.contains(k)) extent.addY(rt.Y1 + z.Lvl(k));
                    }
                }
            }
        }
        for (int i = 1; i <= page.McCount && page.Mc.contains(i); ++i) {
            const auto& m = page.Mc(i);
            extent.add(double(m.X1) - 2000, double(m.Y1) - 2000);
            extent.add(double(m.X1) + 2000, double(m.Y1) + 2000);
        }
        for (int i = 1; i <= page.AsCount && page.As.contains(i); ++i) {
            const auto& a = page.As(i);
            // Scaffold points are numbered from 0, so 0 and PointNum are the two ends. Points in
            // between do not widen the extent.
            for (int k : {0, static_cast<int>(a.PointNum)}) {
                if (a.X.contains(k) && a.Y.contains(k)) extent.add(a.X(k), a.Y(k));
                if (a.OutX.contains(k) && a.OutY.contains(k)) extent.add(a.OutX(k), a.OutY(k));
            }
        }
        for (int i = 1; i <= page.KkCount && page.Kk.contains(i); ++i) {
            const auto& k = page.Kk(i);
            extent.add(k.X[0], k.Y[0]);
            extent.add(k.X[1], k.Y[1]);
        }
        for (int i = 1; i <= page.GtCount && page.Gt.contains(i); ++i) {
            const auto& g = page.Gt(i);
            extent.add(g.X[0], g.Y[0]);
            extent.add(g.X[1], g.Y[1]);
        }
    }
    return !extent.empty();
}

int16_t Get_Obj_MinMax(const document::PageData& page, int16_t ritsumenMode, float& Minx,
                       float& Maxx, float& MinY, float& MaxY) {
    PlanExtent e;
    // The given values go in as two opposite corners, so the page can widen the old extent but not
    // shrink it.
    if (Minx != 0 || Maxx != 0 || MinY != 0 || MaxY != 0) {
        e.add(Minx, MinY);
        e.add(Maxx, MaxY);
    }
    Get_Obj_MinMax(page, ritsumenMode, e);
    // The two axes are written back separately, because elevation-sheet figures can supply an X
    // without a Y.
    if (e.XSet) {
        Minx = e.MinX;
        Maxx = e.MaxX;
    }
    if (e.YSet) {
        MinY = e.MinY;
        MaxY = e.MaxY;
    }
    return e.empty() ? 0 : -1;
}

}  // namespace plenova::plan
