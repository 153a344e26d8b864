#pragma once
// Objects put on a test page as the program keeps them: the record appended to its kind's
// list, the count set to the list's new end and the record's entry (its kind and number)
// appended to the draw order. A list or draw order that has run ahead of its count is cut back
// to it first.

#include <cstdint>

#include "document/document.h"
#include "document/scaffold_tables.h"

namespace plenova::testing {

// Appends `r` to `list` (counted by `count`) and its entry to the draw order of `owner` (a page
// or an elevation sheet); the entry's draw-order position.
template <class Owner, class Rec>
int16_t AppendObject(Owner& owner, document::BoundedArray<Rec>& list, int16_t& count, const Rec& r,
                     plenova::document::ObjectKind kind) {
    list.redimPreserve(count);
    list.append(r);
    count = static_cast<int16_t>(list.ubound());
    document::DrawOrderItem item;
    item.Kind = kind;
    item.No = count;
    owner.ObjList.redimPreserve(owner.ObjCount);
    owner.ObjList.append(item);
    owner.ObjCount = static_cast<int16_t>(owner.ObjList.ubound());
    return owner.ObjCount;
}

// The same by the record's kind.
inline int16_t AddObject(document::PageData& page, const document::ZukeiData& z) {
    return AppendObject(page, page.Zu, page.ZuCount, z, document::KindZukei);
}
inline int16_t AddObject(document::PageData& page, const document::MachineData& m) {
    return AppendObject(page, page.Mc, page.McCount, m, document::KindMachine);
}
inline int16_t AddObject(document::PageData& page, const document::RitsumenData& r) {
    return AppendObject(page, page.Rt, page.RtCount, r, document::KindRitsumen);
}
inline int16_t AddObject(document::PageData& page, const document::AshibaData& a) {
    return AppendObject(page, page.As, page.AsCount, a, document::KindAshiba);
}
inline int16_t AddObject(document::PageData& page, const document::KarikakoiData& k) {
    return AppendObject(page, page.Kk, page.KkCount, k, document::KindKarikakoi);
}
inline int16_t AddObject(document::PageData& page, const document::GateData& g) {
    return AppendObject(page, page.Gt, page.GtCount, g, document::KindGate);
}

// Nine spans of 1800 from (12000, 15000) eastwards, ten lifts of 1700 on a 200 jack base.
inline document::AshibaData SiteScaffold() {
    document::AshibaData a;
    a.Name = "北側足場";
    a.PointNum = 9;
    a.Dansu = 10;
    a.X.redim(0, 9);
    a.Y.redim(0, 9);
    a.OutX.redim(0, 9);
    a.OutY.redim(0, 9);
    for (int k = 0; k <= 9; ++k) {
        a.X(k) = a.OutX(k) = 12000.0f + 1800.0f * k;
        a.Y(k) = 15000;
        a.OutY(k) = 14400;
    }
    a.DanH.redim(0, 10);
    for (int k = 1; k <= 10; ++k) a.DanH(k) = a.DanH(k - 1) + 1700 + (k == 1 ? 200 : 0);
    document::Resize_AshibaDanTable(a, 0);
    return a;
}

}  // namespace plenova::testing
